// What the chart engine asks of the window that hosts it, split by role: the surface it is drawn
// on, the dialogs it runs, the files it writes and the data it downloads. The Qt widget, the
// command line and the tests' scripted fake serve every role (IWindowServices). A chart without
// a window (printing copies, tests) treats every surface request as a no-op and gets the null
// roles of NullChartHost.h for the others.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/FormatDialogs.h"
#include "platform/export.h"
#include "platform/wintypes.h"

class CDeviceContext;
class CChartWnd;
class CChartOptions;

// A context menu as the engine defines it: resource number and items in order.
struct CPopupMenuItem {
    int id = 0;        // command identifier; 0 for a separator
    std::string text;  // with its "&" accelerator marks
    bool enabled = true;
    bool separator = false;
};
struct CPopupMenu {
    int resource = 0;
    std::vector<CPopupMenuItem> items;
};

// Message-box button sets and answers (the values the dispatch interface and dialogs use).
enum : unsigned {
    kMbOk = 0x00000000u,
    kMbOkCancel = 0x00000001u,
    kMbYesNo = 0x00000004u,
    kMbIconWarning = 0x00000030u,
    kMbIconInformation = 0x00000040u,
};
enum : int {
    kIdOk = 1,
    kIdCancel = 2,
    kIdYes = 6,
    kIdNo = 7,
    kIdWizardNext = 3,  // the chart wizard closed with "下一步"
};

// Cursor kinds of the chart handlers: 0 arrow, 1 vertical double arrow, 2 horizontal double
// arrow, 3 diagonal top-left/bottom-right, 4 diagonal top-right/bottom-left, 5 four-way cross.
enum class CursorKind : int {
    Arrow = 0,
    SizeVertical = 1,
    SizeHorizontal = 2,
    SizeDiagonalDown = 3,
    SizeDiagonalUp = 4,
    Move = 5,
};

// What the end user changed, told to the host after the engine has done it.
enum class EChartChange : int {
    kValueDragged = 1,      // a value was dragged to a new size (the table changed)
    kTitleEdited = 2,       // a title's text was edited in place
    kSelectionChanged = 3,  // a click selected other elements (or none)
    kFormatChanged = 4,     // a format dialog or a clear command changed the picture
};

// ---- The roles of a host ----------------------------------------------------------------------
// Pure interfaces: a host states every answer it gives. A chart with no host for a role gets the
// null role of NullChartHost.h, which cancels on purpose.

// The window the chart is drawn on and talks to the user through: repaints, size, mouse,
// cursors, menus, immediate drawing, the in-place editor, message boxes and change notices.
class PLOTWELL_API IChartSurface {
public:
    virtual ~IChartSurface() = default;

    // Shows a modal message box and returns the button pressed (kIdOk, ...). bOwned: the chart
    // window owns the box (otherwise it has no owner window).
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned type,
                           bool bOwned) = 0;

    // Schedules a repaint of the whole client area (bErase: erase the background first).
    virtual void Invalidate(bool bErase) = 0;
    // The same where only the selection changed: the chart is as it was, only the selection
    // marks move. A host that keeps the painted chart redraws just the marks over it; others
    // repaint as Invalidate.
    virtual void InvalidateSelection(bool bErase) = 0;
    // Client size in pixels; (0, 0) for a window that does not exist.
    virtual SIZE GetClientSize() const = 0;

    virtual void SetCapture() = 0;
    virtual void ReleaseCapture() = 0;
    virtual void SetCursor(CursorKind kind) = 0;

    // Opens context menu nMenuId at a client position and runs it modally; returns the command
    // chosen (32768..32789) or 0 when dismissed. Hosts only return the command: the caller (the
    // handler) routes it to CChartWnd::OnCommand, so it is carried out once on every host.
    virtual int TrackPopupMenu(int nMenuId, POINT ptClient, unsigned flags) = 0;
    // Shows a context menu with its items; the answer as for TrackPopupMenu.
    virtual int ShowContextMenu(const CPopupMenu& menu, POINT ptClient) = 0;

    // A device context that draws on the window at once, outside painting (drag feedback, the
    // in-place editor's frame). XOR drawn twice through it restores what was there. Null when
    // the window cannot be drawn on; give it back with ReleaseClientDC.
    virtual CDeviceContext* GetClientDC() = 0;
    virtual void ReleaseClientDC(CDeviceContext* pDC) = 0;

    // Paints pending invalidations at once (before the in-place editor copies the pixels).
    virtual void UpdateWindow() = 0;

    // ---- In-place editor: a borderless multi-line edit child of the chart window ---------------
    // A host without an editor shows nothing and answers nullopt: an edit then commits the text
    // it was shown.

    // Shows the editor at rcEditor (client pixels) with text in font, its background the chart
    // pixels under it, and gives it the keyboard focus. Enter inserts a line break.
    virtual void ShowInplaceEditor(const RECT& rcEditor, const LOGFONT& font,
                                   const std::string& text) = 0;
    // The editor's current text; nullopt when the host has no editor.
    virtual std::optional<std::string> GetInplaceEditorText() const = 0;
    virtual void SetInplaceEditorText(const std::string& text) = 0;
    // Hides the editor (the chart window takes the focus back when the editor had it).
    virtual void HideInplaceEditor() = 0;

    // The end user changed the chart (after the change is done). A host must not rebuild or
    // delete the chart from inside the call: the engine is still in the middle of the user's
    // action.
    virtual void Notify(EChartChange kind) = 0;
};

// The modal dialogs the chart runs over its window. Cancel is kIdCancel or false, with the
// outputs untouched.
class PLOTWELL_API IChartDialogs {
public:
    virtual ~IChartDialogs() = default;

    // Runs the format dialog of in.nResource modally, seeded from in. On OK fills out with the
    // page values and returns kIdOk; otherwise kIdCancel and out is untouched.
    virtual int RunFormatDialog(const CFormatTransfer& in, CFormatResult& out) = 0;
    // A file-open dialog offering filters in order ("Data Files (*.txt)", "All Files (*)"); the
    // chosen path, or false on Cancel. The dialog never creates the file.
    virtual bool GetOpenFilePath(const std::vector<std::string>& filters, std::string& path) = 0;
    // Runs the chart wizard modally, its gallery opened on nChartType. Returns kIdOk ("完成") or
    // kIdWizardNext ("下一步") with nChosenType the gallery's committed choice (1..26), or
    // kIdCancel. The engine carries out the next step itself (CChartWnd::ChartType).
    virtual int RunChartWizard(int nChartType, int& nChosenType) = 0;
    // Runs the chart-options dialog modally over opts: its pages act on opts, which holds the
    // preview window; the host shows that preview inside the dialog. kIdOk or kIdCancel.
    virtual int RunChartOptions(CChartOptions& opts) = 0;
    // The picture-size dialog ("图像尺寸"): kIdOk with the chosen size, else kIdCancel.
    virtual int RunPictureSizeDialog(int& nWidth, int& nHeight) = 0;
    // A Save As dialog offering filters in order, with a default extension (".bmp") and file
    // name; asks before overwriting. The chosen path (with the chosen filter's extension when the
    // name has none), or false on Cancel.
    virtual bool GetSaveFilePath(const std::vector<std::string>& filters, const std::string& defExt,
                                 const std::string& defName, std::string& path) = 0;
    // Print preview ("Tabrix Chart打印预览") and printing (print dialog, then the job) of wnd;
    // neither changes wnd.
    virtual void PrintPreview(CChartWnd& wnd) = 0;
    virtual void PrintChart(CChartWnd& wnd) = 0;
};

// The files the chart writes without asking the user.
class PLOTWELL_API IChartOutputs {
public:
    virtual ~IChartOutputs() = default;

    // Renders wnd (laid out and built at nWidth x nHeight) on white without selection marks and
    // writes it to path in the format of its extension (.bmp, .png, .svg, .pdf; others: BMP).
    // False when nothing was written.
    virtual bool WritePictureFile(const std::string& path, CChartWnd& wnd, int nWidth,
                                  int nHeight) = 0;
    // Ctrl+C: puts wnd's exported picture (as WritePictureFile draws it, at nWidth x nHeight,
    // the window's size) on the clipboard as PNG and SVG. False when nothing was copied.
    virtual bool CopyPictureToClipboard(CChartWnd& wnd, int nWidth, int nHeight) = 0;
};

// Data files fetched from the network.
class PLOTWELL_API IChartDownloads {
public:
    virtual ~IChartDownloads() = default;

    // Resolves a web address against the host document and downloads it into a local file;
    // false (with the downloader's own messages shown) when that fails.
    virtual bool DownloadDataFile(const std::string& url, std::string& localPath) = 0;
    // Called once the file DownloadDataFile gave was read (loaded or not): the host removes it.
    virtual void DiscardDownloadedFile(const std::string& localPath) = 0;
};

// A host serving every role from one object: the Qt widget, the command line, the tests' fake.
class PLOTWELL_API IWindowServices : public IChartSurface,
                                     public IChartDialogs,
                                     public IChartOutputs,
                                     public IChartDownloads {
public:
    ~IWindowServices() override = default;
};
