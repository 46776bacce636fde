// CChartWindowWidget: the chart window on Qt. Hosts a CChartWnd and serves it as its window:
// message boxes, repaints, client size, mouse capture, cursors, context menus, the in-place
// title editor and immediate drawing. Mouse and keys go to the chart's input entry points; text
// is measured by the chart's measurer, kept at the widget's pixel ratio.
//
// Painting keeps two pictures at the device's resolution: the chart as last painted, and the
// "screen" (that chart with the selection marks and the editor's red frame over it, plus what is
// drawn on it at once: drag feedback). A paint renders the chart only when it was invalidated,
// lays the marks over a copy of it only when the selection changed, and otherwise shows the
// screen, so XOR feedback drawn twice restores the picture, a drag never redraws the chart and a
// click that selects draws only the marks. Hit tests and drags stay in logical pixels.
#pragma once

#include <QImage>
#include <QPlainTextEdit>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/ChartInput.h"
#include "engine/host/WindowServices.h"
#include "engine/window/ChartHover.h"
#include "platform/export.h"
#include "platform/net/Download.h"

class CBoundedPainterDC;
class CChartWnd;
class CQtTextMeasurer;
class QPainter;

// The in-place editor: a borderless multi-line edit over the title. Esc abandons the edit,
// losing the keyboard focus commits it (the window passes both on to the chart). Enter starts a
// new line: the editor grows downward from where it opened, so every line stays in view.
class CInplaceEditorWidget : public QPlainTextEdit {
public:
    explicit CInplaceEditorWidget(QWidget* parent);

    // Places the editor at rc, the least it covers while lines are typed.
    void Open(const QRect& rc);
    // Where the editor stands: rc of Open, grown by the lines typed. Its geometry may be less,
    // where rc exceeds what a widget can be.
    const QRect& Area() const { return m_rcArea; }

    std::function<void()> onEscape;
    std::function<void()> onFocusLost;
    // The editor changed its height: its background is to be laid anew.
    std::function<void()> onGrown;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void FitLines();

    QRect m_rcOpened;
    QRect m_rcArea;
};

class PLOTWELL_API CChartWindowWidget : public QWidget, public IWindowServices {
public:
    // pWnd: the chart this window shows (kept by the caller, who outlives the widget or calls
    // nothing on it after), made with the text measurer it is to be drawn by; null: the widget
    // makes and owns its own chart and its measurer.
    explicit CChartWindowWidget(CChartWnd* pWnd = nullptr, QWidget* parent = nullptr);
    ~CChartWindowWidget() override;

    CChartWnd& Chart() { return *m_pWnd; }
    CInplaceEditorWidget* Editor() const { return m_pEditor; }
    // The pictures of the last paint (for tests and picture checks): the chart alone, and the
    // screen with the marks and what was drawn at once.
    const QImage& ChartImage() const { return m_chartImage; }
    const QImage& ScreenImage() const { return m_screenImage; }
    // The chart with its marks as a repaint would show it now (nothing drawn at once).
    QImage MarkedChartImage() const;
    CursorKind CurrentCursorKind() const { return m_cursorKind; }
    // Number of times the chart was rendered (not just shown again).
    int ChartRenderCount() const { return m_nRenders; }
    // Counts the chart's invalidations: a reader of the picture's elements (the assistive tree)
    // knows by it that they may have been made anew.
    unsigned PictureChanges() const { return m_nPictureChanges; }

    // Hooks of a host (the control). onNotify hears what the end user changed. messageHandler,
    // when set, takes the chart's messages instead of the modal box: it gets text, caption and
    // the box type and answers with the button pressed (kIdOk, ...).
    std::function<void(EChartChange)> onNotify;
    std::function<int(const std::string& text, const std::string& caption, unsigned type)>
        messageHandler;
    void Notify(EChartChange kind) override;

    // ---- Hover read-out -------------------------------------------------------------------------
    // A plain mouse move (no button, no drag, no open editor) asks the chart what is under the
    // pointer: a new target shows its text as a tooltip at the pointer, leaving it (or the
    // window, or pressing a button) hides it. onHover hears each: entered true on arrival,
    // false on leaving; a change of target is a leave, then an enter.
    std::function<void(int series, int category, bool entered)> onHover;
    // The target under the pointer now, and the tooltip text shown for it (empty: none).
    const std::optional<CHoverInfo>& HoverTarget() const { return m_hover; }
    QString ShownToolTip() const { return m_toolTip; }

    // ---- IWindowServices: every role ----------------------------------------------------------
    int MessageBox(const std::string& text, const std::string& caption, unsigned type,
                   bool bOwned) override;
    void Invalidate(bool bErase) override;
    void InvalidateSelection(bool bErase) override;
    SIZE GetClientSize() const override;
    void SetCapture() override;
    void ReleaseCapture() override;
    void SetCursor(CursorKind kind) override;
    // Without the items nothing can be shown: answers 0.
    int TrackPopupMenu(int nMenuId, POINT ptClient, unsigned flags) override;
    // A QMenu of the items ("&" marks mnemonics, disabled items greyed, separators); returns
    // the command chosen, 0 when dismissed. The caller routes the command.
    int ShowContextMenu(const CPopupMenu& menu, POINT ptClient) override;
    CDeviceContext* GetClientDC() override;
    void ReleaseClientDC(CDeviceContext* pDC) override;
    void UpdateWindow() override;
    void ShowInplaceEditor(const RECT& rcEditor, const LOGFONT& font,
                           const std::string& text) override;
    std::optional<std::string> GetInplaceEditorText() const override;
    void SetInplaceEditorText(const std::string& text) override;
    void HideInplaceEditor() override;
    // The Qt format dialogs and file dialog, modal over this window.
    int RunFormatDialog(const CFormatTransfer& in, CFormatResult& out) override;
    bool GetOpenFilePath(const std::vector<std::string>& filters, std::string& path) override;
    // Picture export and printing, modal over this window (control/ChartWindowOutputs.cpp).
    int RunPictureSizeDialog(int& nWidth, int& nHeight) override;
    bool GetSaveFilePath(const std::vector<std::string>& filters, const std::string& defExt,
                         const std::string& defName, std::string& path) override;
    bool WritePictureFile(const std::string& path, CChartWnd& wnd, int nWidth,
                          int nHeight) override;
    void PrintPreview(CChartWnd& wnd) override;
    void PrintChart(CChartWnd& wnd) override;
    // Ctrl+C: the exported picture on the application's clipboard as "image/png" (with a
    // QImage, application/x-qt-image) and "image/svg+xml".
    bool CopyPictureToClipboard(CChartWnd& wnd, int nWidth, int nHeight) override;
    // The chart wizard and the chart-options dialog, modal over this window.
    int RunChartWizard(int nChartType, int& nChosenType) override;
    int RunChartOptions(CChartOptions& opts) override;
    // Data download (control/ChartWindowDownload.cpp): web addresses are resolved against the
    // address of the document holding the control (empty by default) and fetched within the
    // limits into private files, removed once read.
    bool DownloadDataFile(const std::string& url, std::string& localPath) override;
    void DiscardDownloadedFile(const std::string& localPath) override;
    void SetDocumentUrl(const std::string& url);
    std::string GetDocumentUrl() const;
    void SetDownloadLimits(const CDownloadLimits& limits);
    // Where download files go; empty: the user's private default folder.
    void SetDownloadFolder(const std::string& folder);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

    // ---- Keyboard focus and Tab ----------------------------------------------------------------
    // The chart hears when the window gains and loses the focus (its focus mark); Tab and
    // Shift+Tab go to the chart before Qt's focus chain, which gets them when the chart does
    // not take them.
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The hover target after a mouse move; EndHover leaves the current one.
    void FollowHover(const QMouseEvent* event);
    void EndHover();

    // Renders the chart when it was invalidated (or the size or pixel ratio changed), and the
    // screen when the chart or the selection changed.
    void EnsureChartImage();
    // target := the chart with the selection marks and the edit frame over it; answers where
    // they lie (logical pixels).
    QRect ComposeScreen(QImage& target) const;
    // The marks and the edit frame over target; answers where they lie.
    QRect DrawMarks(QImage& target) const;
    // The chart's pixels back into target under a logical rectangle.
    void RestoreChart(QImage& target, const QRect& logical) const;
    // The screen shows the chart as it is now, at the window's size and ratio, and nothing is
    // being drawn at once: marks can be laid over it in place.
    bool ScreenIsCurrent() const;
    // Text is measured at the widget's current pixel ratio from now on.
    void FollowPixelRatio();
    // The chart under the open editor, where it stands now, as the editor's background.
    void LayInplaceEditorBackground();
    CDataDownloader& Downloader();

    std::unique_ptr<CQtTextMeasurer> m_pOwnedMeasurer;  // outlives the chart measured by it
    std::unique_ptr<CChartWnd> m_pOwnedWnd;
    CChartWnd* m_pWnd = nullptr;
    CInplaceEditorWidget* m_pEditor = nullptr;  // child; deleted with the widget
    bool m_bHidingEditor = false;

    QImage m_chartImage;
    QImage m_screenImage;
    bool m_bChartDirty = true;
    bool m_bMarksDirty = true;
    QRect m_marksBounds;  // where the screen's marks lie (logical pixels)
    int m_nRenders = 0;

    // The client device context lent out for immediate drawing (nested requests share it).
    std::unique_ptr<QPainter> m_pClientPainter;
    std::unique_ptr<CBoundedPainterDC> m_pClientDC;
    int m_nClientDCUsers = 0;

    CursorKind m_cursorKind = CursorKind::Arrow;
    std::unique_ptr<CDataDownloader> m_pDownloader;  // made on first use

    std::optional<CHoverInfo> m_hover;
    QString m_toolTip;
    unsigned m_nPictureChanges = 0;
};
