// What the chart engine asks of the window that hosts it. The Qt widget implements it; tests use
// a scripted fake. A chart window without services (printing copies, tests) treats every
// request as a no-op.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/window/FormatDialogs.h"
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

class PLOTWELL_API IWindowServices {
public:
    virtual ~IWindowServices() = default;

    // Shows a modal message box and returns the button pressed (kIdOk, ...). bOwned: the chart
    // window owns the box (otherwise it has no owner window).
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned type,
                           bool bOwned) = 0;

    // Schedules a repaint of the whole client area (bErase: erase the background first).
    virtual void Invalidate(bool bErase) = 0;
    // The same where only the selection changed: the chart is as it was, only the selection
    // marks move. A host that keeps the painted chart redraws just the marks over it.
    virtual void InvalidateSelection(bool bErase) { Invalidate(bErase); }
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
    virtual int ShowContextMenu(const CPopupMenu& menu, POINT ptClient)
    {
        return TrackPopupMenu(menu.resource, ptClient, 0);
    }

    // A device context that draws on the window at once, outside painting (drag feedback, the
    // in-place editor's frame). XOR drawn twice through it restores what was there. Null when
    // the window cannot be drawn on; give it back with ReleaseClientDC.
    virtual CDeviceContext* GetClientDC() { return nullptr; }
    virtual void ReleaseClientDC(CDeviceContext* pDC) { (void)pDC; }

    // Paints pending invalidations at once (before the in-place editor copies the pixels).
    virtual void UpdateWindow() {}

    // ---- In-place editor: a borderless multi-line edit child of the chart window ---------------
    // Hosts without an editor keep these defaults; an edit then commits the text it was shown.

    // Shows the editor at rcEditor (client pixels) with text in font, its background the chart
    // pixels under it, and gives it the keyboard focus. Enter inserts a line break.
    virtual void ShowInplaceEditor(const RECT& rcEditor, const LOGFONT& font,
                                   const std::string& text)
    {
        (void)rcEditor;
        (void)font;
        (void)text;
    }
    // The editor's current text; nullopt when the host has no editor.
    virtual std::optional<std::string> GetInplaceEditorText() const { return std::nullopt; }
    virtual void SetInplaceEditorText(const std::string& text) { (void)text; }
    // Hides the editor (the chart window takes the focus back when the editor had it).
    virtual void HideInplaceEditor() {}

    // ---- Dialogs: hosts without dialogs keep these defaults and answer Cancel -----------------

    // Runs the format dialog of in.nResource modally, seeded from in. On OK fills out with the
    // page values and returns kIdOk; otherwise kIdCancel and out is untouched.
    virtual int RunFormatDialog(const CFormatTransfer& in, CFormatResult& out)
    {
        (void)in;
        (void)out;
        return kIdCancel;
    }
    // A file-open dialog offering filters in order ("Data Files (*.txt)", "All Files (*)"); the
    // chosen path, or false on Cancel. The dialog never creates the file.
    virtual bool GetOpenFilePath(const std::vector<std::string>& filters, std::string& path)
    {
        (void)filters;
        (void)path;
        return false;
    }

    // ---- Chart wizard, options, printing and export ------------------------------------------

    // Runs the chart wizard modally, its gallery opened on nChartType. Returns kIdOk ("完成") or
    // kIdWizardNext ("下一步") with nChosenType the gallery's committed choice (1..26), or
    // kIdCancel. The engine carries out the next step itself (CChartWnd::ChartType).
    virtual int RunChartWizard(int nChartType, int& nChosenType)
    {
        (void)nChartType;
        (void)nChosenType;
        return kIdCancel;
    }
    // Runs the chart-options dialog modally over opts: its pages act on opts, which holds the
    // preview window; the host shows that preview inside the dialog. kIdOk or kIdCancel.
    virtual int RunChartOptions(CChartOptions& opts)
    {
        (void)opts;
        return kIdCancel;
    }
    // The picture-size dialog ("图像尺寸"): kIdOk with the chosen size, else kIdCancel.
    virtual int RunPictureSizeDialog(int& nWidth, int& nHeight)
    {
        (void)nWidth;
        (void)nHeight;
        return kIdCancel;
    }
    // A Save As dialog offering filters in order, with a default extension (".bmp") and file
    // name; asks before overwriting. The chosen path (with the chosen filter's extension when the
    // name has none), or false on Cancel.
    virtual bool GetSaveFilePath(const std::vector<std::string>& filters, const std::string& defExt,
                                 const std::string& defName, std::string& path)
    {
        (void)filters;
        (void)defExt;
        (void)defName;
        (void)path;
        return false;
    }
    // Renders wnd (laid out and built at nWidth x nHeight) on white without selection marks and
    // writes it to path in the format of its extension (.bmp, .png, .svg, .pdf; others: BMP).
    // False when nothing was written.
    virtual bool WritePictureFile(const std::string& path, CChartWnd& wnd, int nWidth, int nHeight)
    {
        (void)path;
        (void)wnd;
        (void)nWidth;
        (void)nHeight;
        return false;
    }
    // Print preview ("Tabrix Chart打印预览") and printing (print dialog, then the job) of wnd;
    // neither changes wnd. Hosts without printing do nothing.
    virtual void PrintPreview(CChartWnd& wnd) { (void)wnd; }
    virtual void PrintChart(CChartWnd& wnd) { (void)wnd; }

    // The end user changed the chart (after the change is done). Hosts that do not listen keep
    // this default. A host must not rebuild or delete the chart from inside the call: the
    // engine is still in the middle of the user's action.
    virtual void Notify(EChartChange kind) { (void)kind; }

    // Resolves a web address against the host document and downloads it into a local file;
    // false (with the downloader's own messages shown) when that fails. Hosts that cannot
    // download keep this default.
    virtual bool DownloadDataFile(const std::string& url, std::string& localPath)
    {
        (void)url;
        (void)localPath;
        return false;
    }
    // Called once the file DownloadDataFile gave was read (loaded or not): the host removes it.
    virtual void DiscardDownloadedFile(const std::string& localPath) { (void)localPath; }
};
