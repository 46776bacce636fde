// The chart-options dialog's preview: a small widget that is the preview chart's window. It
// paints the chart as the chart window does, repaints when the chart asks, and ignores the mouse.
#pragma once

#include <QWidget>

#include "engine/window/WindowServices.h"

class CChartWnd;

class CChartPreview : public QWidget, public IWindowServices {
public:
    // Becomes wnd's window until it is destroyed.
    CChartPreview(CChartWnd& wnd, QWidget* parent);
    ~CChartPreview() override;

    // The chart as it was last painted (for tests).
    QImage Render() const;
    int RepaintRequests() const { return m_nRepaintRequests; }

    // ---- IWindowServices: only what a chart that ignores the mouse asks for ---------------------
    // The preview reports nothing: the source window has shown its own messages already.
    int MessageBox(const std::string& text, const std::string& caption, unsigned type,
                   bool bOwned) override;
    void Invalidate(bool bErase) override;
    SIZE GetClientSize() const override;
    void SetCapture() override {}
    void ReleaseCapture() override {}
    void SetCursor(CursorKind) override {}
    int TrackPopupMenu(int, POINT, unsigned) override { return 0; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CChartWnd& m_wnd;
    int m_nRepaintRequests = 0;
};
