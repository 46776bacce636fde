// In-place title editing: CInplaceEdit and the window's BeginInplaceEdit / EndInplaceEdit.
#include "engine/window/InplaceEdit.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/entities/PaintContext.h"
#include "engine/entities/TextEntity.h"
#include "engine/window/ChartPaint.h"
#include "engine/window/ChartWnd.h"
#include "geodra/gebox2d.h"
#include "platform/dc.h"

namespace {

// Red frame drawn around the edited title, straight onto the window.
constexpr COLORREF kEditFrameColor = 0x000000FFu;
// The editor is wider than the title so that a longer text fits while it is typed.
constexpr int kEditorExtraWidth = 300;
// Room left after the text when the title box takes its new width.
constexpr int kCommitPadding = 10;

}  // namespace

// ---- CInplaceEdit ------------------------------------------------------------------------------

RECT CInplaceEdit::EditorRectFor(const RECT& rcText)
{
    RECT rc = rcText;
    rc.right += 1;
    rc.left += 3;
    rc.right += 3;
    return rc;
}

LOGFONT CInplaceEdit::EditorFont(int nHeight)
{
    LOGFONT lf{};
    lf.lfHeight = nHeight;
    lf.lfWidth = static_cast<LONG>(nHeight * 0.5);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = 0;
    lf.lfPitchAndFamily = FF_SWISS;
    SetLogFontFace(lf, "宋体");
    return lf;
}

void CInplaceEdit::Show(const std::string& text, const RECT& rect)
{
    m_rcText = rect;
    const RECT rcEditor = EditorRectFor(rect);
    // A title of several lines has a line's height and the box's 5 pixels of room per line.
    const int nLines = static_cast<int>(TextLines(text).size());
    const int nHeight = rcEditor.bottom - rcEditor.top;
    m_font = EditorFont(nLines > 1 ? (nHeight - 5) / nLines + 5 : nHeight);
    m_strText = text;
    m_bShown = true;
    if (IChartSurface* s = m_parent.GetSurface()) s->ShowInplaceEditor(rcEditor, m_font, text);
}

void CInplaceEdit::Hide()
{
    m_bShown = false;
    if (IChartSurface* s = m_parent.GetSurface()) s->HideInplaceEditor();
}

std::string CInplaceEdit::GetWindowText() const
{
    if (IChartSurface* s = m_parent.GetSurface()) {
        if (std::optional<std::string> text = s->GetInplaceEditorText()) return *text;
    }
    return m_strText;
}

void CInplaceEdit::SetWindowText(const std::string& text)
{
    m_strText = text;
    if (IChartSurface* s = m_parent.GetSurface()) s->SetInplaceEditorText(text);
}

int CInplaceEdit::TextWidth() const
{
    // A title box stretched to the pixel limits gives a font as wide: the product is kept within
    // the same limits instead of overflowing.
    constexpr long long kLimit = 134217727;
    // The widest line: a text typed with Enter keeps its line breaks.
    const int nBytes = WidestLineBytes(GetWindowText());
    const long long w = static_cast<long long>(nBytes) * m_font.lfWidth;
    return static_cast<int>(std::clamp(w, -kLimit, kLimit));
}

// ---- CChartWnd ---------------------------------------------------------------------------------

void CChartWnd::BeginInplaceEdit(CChartEntity* pEntity, int nTarget)
{
    // Only one edit at a time: a second start commits the first.
    if (m_pEditEntity && m_pEditEntity != pEntity) EndInplaceEdit();

    // Only titles are edited; anything else leaves the editor closed.
    auto* pText = dynamic_cast<CTextEntity*>(pEntity);
    if (!pText) {
        m_pEditEntity = nullptr;
        m_nEditTarget = 0;
        return;
    }
    m_pEditEntity = pEntity;
    m_nEditTarget = nTarget;

    // Paint the title in its editing state first: the editor takes the pixels under it as its
    // background.
    Invalidate(true);
    if (m_pSurface) m_pSurface->UpdateWindow();

    CGeBox2d box;
    pText->GetBoundingBox(box);
    RECT rc = WorldBoxToRect(box);
    rc.right += kEditorExtraWidth;
    m_edit.Show(pText->GetText(), rc);

    Invalidate(false);
    if (m_pSurface) m_pSurface->ReleaseCapture();

    if (CDeviceContext* pDC = m_pSurface ? m_pSurface->GetClientDC() : nullptr) {
        DrawInplaceEditFrame(*pDC, *this);
        m_pSurface->ReleaseClientDC(pDC);
    }
}

void CChartWnd::EndInplaceEdit()
{
    // The host ends an edit when the editor loses the focus: that is the user's input too.
    const CInputScope scope(*this);
    if (m_pEditEntity) {
        const std::string text = m_edit.GetWindowText();
        auto* pText = dynamic_cast<CTextEntity*>(m_pEditEntity);
        const bool bChanged = pText && pText->GetText() != text;
        if (bChanged) BeginEdit(EEditStep::kEditTitle);
        const bool bHadLines = pText && TextLines(pText->GetText()).size() > 1;
        if (pText) pText->SetText(text);
        switch (m_nEditTarget) {
        case kKindValueAxisTitle:
            m_doc.DataAxisLabel() = text;
            break;
        case kKindCategoryAxisTitle:
            m_doc.SortAxisLabel() = text;
            break;
        case kKindChartTitle:
            m_doc.ChartTitle() = text;
            break;
        default:
            break;
        }
        m_nEditTarget = 0;
        // The box takes the new text's width; its left edge, top and bottom stay.
        if (pText) {
            int w = m_edit.TextWidth() + kCommitPadding;
            // The title is drawn at the text height: where the window's device draws it wider,
            // the box holds what is drawn (one pixel more for the corner's truncation).
            const CPaintContext ctx = GetPaintContext();
            const std::vector<std::string_view> lines = TextLines(text);
            if (ctx.GetTextMeasurer() && m_layout.m_nTextHeight > 0) {
                LOGFONT drawn = pText->GetFont();
                drawn.lfHeight = m_layout.m_nTextHeight;
                const int device = WidestLineSize(ctx, text, drawn).cx;
                if (device >= w) w = device + 1;
            }
            const CGePoint2d c1 = pText->GetCorner1();
            CGePoint2d c2 = pText->GetCorner2();
            const double upp = m_layout.GetMapping().GetUnitsPerPixelX();
            // Lines typed with Enter each take a text height, as a rebuild gives them; the box
            // keeps its middle.
            if ((lines.size() > 1 || bHadLines) && m_layout.m_nTextHeight > 0) {
                const double middle = (c1.y + c2.y) / 2.0;
                const double half =
                    PixelsToWorldY(m_layout.m_nTextHeight * static_cast<double>(lines.size()) +
                                   5.0) /
                    2.0;
                const bool bUp = c1.y >= c2.y;  // corner 1 is the upper one in the world
                pText->SetCorner1(CGePoint2d(c1.x, bUp ? middle + half : middle - half));
                c2.y = bUp ? middle - half : middle + half;
            }
            pText->SetCorner2(CGePoint2d(c1.x + w * upp, c2.y));
        }
        // The title is selected as before the edit, without the editing underline.
        if (m_pEditEntity->GetSelectionState() == kSelEditing)
            m_pEditEntity->SetSelectionState(kSelSingle);
        m_pEditEntity = nullptr;
        m_edit.Hide();
        InvalidateSelection(false);
        if (bChanged) Notify(EChartChange::kTitleEdited);
        return;
    }
    m_edit.Hide();
}

void CChartWnd::CancelInplaceEdit()
{
    // The title stays selected as it was before the edit: the editing underline goes too.
    if (m_pEditEntity && m_pEditEntity->GetSelectionState() == kSelEditing)
        m_pEditEntity->SetSelectionState(kSelSingle);
    const bool bWasOpen = m_pEditEntity != nullptr;
    m_pEditEntity = nullptr;
    m_nEditTarget = 0;
    m_edit.Hide();
    if (bWasOpen) InvalidateSelection(false);
}

// ---- The editor's background ------------------------------------------------------------------

void PaintInplaceEditorBackground(CDeviceContext& dc, CChartWnd& wnd)
{
    // The title's text is put aside for the paint and given back after it.
    struct TextAside {
        CTextEntity* pText;
        std::string text;
        explicit TextAside(CTextEntity* p) : pText(p)
        {
            if (pText) {
                text = pText->GetText();
                pText->SetText(std::string());
            }
        }
        ~TextAside()
        {
            if (pText) pText->SetText(text);
        }
        TextAside(const TextAside&) = delete;
        TextAside& operator=(const TextAside&) = delete;
    };
    {
        const TextAside aside(dynamic_cast<CTextEntity*>(wnd.GetEditEntity()));
        PaintChartWindow(dc, wnd);
    }
    DrawInplaceEditFrame(dc, wnd);
}

void DrawInplaceEditFrame(CDeviceContext& dc, const CChartWnd& wnd)
{
    const CInplaceEdit& edit = wnd.GetInplaceEdit();
    if (!edit.IsShown()) return;
    const CBrush red(kEditFrameColor);
    dc.FrameRect(edit.GetTextRect(), &red);
}
