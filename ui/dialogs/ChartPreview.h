// The chart-options dialog's preview: a small widget that is the preview chart's window. It
// paints the chart as the chart window does, repaints when the chart asks, and ignores the mouse.
#pragma once

#include <QWidget>

#include "engine/host/WindowServices.h"

class CChartWnd;

class CChartPreview : public QWidget, public IChartSurface {
public:
    // Becomes wnd's window until it is destroyed. It is only a surface: the preview runs no
    // dialog, writes no file and downloads nothing (the null roles).
    CChartPreview(CChartWnd& wnd, QWidget* parent);
    ~CChartPreview() override;

    // The chart as it was last painted (for tests).
    QImage Render() const;
    int RepaintRequests() const { return m_nRepaintRequests; }

    // ---- IChartSurface: only what a chart that ignores the mouse asks for ----------------------
    // The preview reports nothing: the source window has shown its own messages already.
    int MessageBox(const std::string& text, const std::string& caption, unsigned type,
                   bool bOwned) override;
    void Invalidate(bool bErase) override;
    // The preview keeps no painted chart: a new selection repaints it all.
    void InvalidateSelection(bool bErase) override { Invalidate(bErase); }
    SIZE GetClientSize() const override;
    void SetCapture() override {}
    void ReleaseCapture() override {}
    void SetCursor(CursorKind) override {}
    int TrackPopupMenu(int, POINT, unsigned) override { return 0; }
    int ShowContextMenu(const CPopupMenu&, POINT) override { return 0; }
    // Nothing is drawn on the preview at once, and it has no editor and no listener.
    CDeviceContext* GetClientDC() override { return nullptr; }
    void ReleaseClientDC(CDeviceContext*) override {}
    void UpdateWindow() override {}
    void ShowInplaceEditor(const RECT&, const LOGFONT&, const std::string&) override {}
    std::optional<std::string> GetInplaceEditorText() const override { return std::nullopt; }
    void SetInplaceEditorText(const std::string&) override {}
    void HideInplaceEditor() override {}
    void Notify(EChartChange) override {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CChartWnd& m_wnd;
    int m_nRepaintRequests = 0;
};
