// CInplaceEdit: the engine half of the in-place title editor. The edit control itself belongs
// to the host (IChartSurface::ShowInplaceEditor ...); this keeps what the chart decides: where
// the editor goes, its font, and the text width the title box takes after a commit.
#pragma once

#include <string>

#include "platform/wintypes.h"

class CChartWnd;
class CDeviceContext;

class CInplaceEdit {
public:
    explicit CInplaceEdit(const CChartWnd& parent) : m_parent(parent) {}
    CInplaceEdit(const CInplaceEdit&) = delete;
    CInplaceEdit& operator=(const CInplaceEdit&) = delete;

    // Opens the editor over rect (client pixels): the editor rectangle is rect one pixel wider,
    // moved 3 pixels right; the font is as high as the editor and half as wide.
    void Show(const std::string& text, const RECT& rect);
    // Hides the editor; the host gives the keyboard focus back to the chart window.
    void Hide();

    // Bytes of the current text (double-byte count) times the font's character width.
    int TextWidth() const;
    // The editor's current text: the host's when it has an editor, else the text shown.
    std::string GetWindowText() const;
    void SetWindowText(const std::string& text);

    bool IsShown() const { return m_bShown; }
    const RECT& GetTextRect() const { return m_rcText; }
    RECT GetEditorRect() const { return EditorRectFor(m_rcText); }
    const LOGFONT& GetFont() const { return m_font; }

    static RECT EditorRectFor(const RECT& rcText);
    // The editor font for an editor nHeight pixels high.
    static LOGFONT EditorFont(int nHeight);

private:
    const CChartWnd& m_parent;
    LOGFONT m_font{};
    RECT m_rcText{0, 0, 0, 0};
    std::string m_strText;  // the text given to Show (or SetWindowText)
    bool m_bShown = false;
};

// The red frame around the edited title, while an edit is open. It is not part of the chart:
// the window draws it over the chart at once, and a host that keeps its screen as a picture
// draws it again over every new chart until the edit ends.
void DrawInplaceEditFrame(CDeviceContext& dc, const CChartWnd& wnd);

// The window as it shows under an open in-place editor, with the edited title's text left out:
// the chart, the selection marks (the title's underline among them) and the red frame around
// the title. The editor takes it as its background, so only what is typed shows, on the chart.
void PaintInplaceEditorBackground(CDeviceContext& dc, CChartWnd& wnd);
