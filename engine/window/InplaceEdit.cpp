// In-place title editing: CInplaceEdit and the window's BeginInplaceEdit / EndInplaceEdit.
#include "engine/window/InplaceEdit.h"

#include <algorithm>
#include <string>

#include "engine/entities/PaintContext.h"
#include "engine/entities/TextEntity.h"
#include "engine/entities/TextMeasure.h"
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
    m_font = EditorFont(rcEditor.bottom - rcEditor.top);
    m_strText = text;
    m_bShown = true;
    if (IWindowServices* s = m_parent.GetServices()) s->ShowInplaceEditor(rcEditor, m_font, text);
}

void CInplaceEdit::Hide()
{
    m_bShown = false;
    if (IWindowServices* s = m_parent.GetServices()) s->HideInplaceEditor();
}

std::string CInplaceEdit::GetWindowText() const
{
    if (IWindowServices* s = m_parent.GetServices()) {
        if (std::optional<std::string> text = s->GetInplaceEditorText()) return *text;
    }
    return m_strText;
}

void CInplaceEdit::SetWindowText(const std::string& text)
{
    m_strText = text;
    if (IWindowServices* s = m_parent.GetServices()) s->SetInplaceEditorText(text);
}

int CInplaceEdit::TextWidth() const
{
    // A title box stretched to the pixel limits gives a font as wide: the product is kept within
    // the same limits instead of overflowing.
    constexpr long long kLimit = 134217727;
    const long long w = static_cast<long long>(TextByteCount(GetWindowText())) * m_font.lfWidth;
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
    if (m_pServices) m_pServices->UpdateWindow();

    CGeBox2d box;
    pText->GetBoundingBox(box);
    RECT rc = WorldBoxToRect(box);
    rc.right += kEditorExtraWidth;
    m_edit.Show(pText->GetText(), rc);

    Invalidate(false);
    if (m_pServices) m_pServices->ReleaseCapture();

    if (CDeviceContext* pDC = m_pServices ? m_pServices->GetClientDC() : nullptr) {
        DrawInplaceEditFrame(*pDC, *this);
        m_pServices->ReleaseClientDC(pDC);
    }
}

void CChartWnd::EndInplaceEdit()
{
    if (m_pEditEntity) {
        const std::string text = m_edit.GetWindowText();
        auto* pText = dynamic_cast<CTextEntity*>(m_pEditEntity);
        const bool bChanged = pText && pText->GetText() != text;
        if (pText) pText->SetText(text);
        switch (m_nEditTarget) {
        case kKindValueAxisTitle:
            m_strDataAxisLabel = text;
            break;
        case kKindCategoryAxisTitle:
            m_strSortAxisLabel = text;
            break;
        case kKindChartTitle:
            m_strChartTitle = text;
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
            if (ctx.GetTextMeasurer() && m_nTextHeight > 0) {
                LOGFONT drawn = pText->GetFont();
                drawn.lfHeight = m_nTextHeight;
                const int device = FittedTextSize(ctx, text, drawn).cx;
                if (device >= w) w = device + 1;
            }
            const CGePoint2d c1 = pText->GetCorner1();
            const CGePoint2d c2 = pText->GetCorner2();
            const double upp = m_pModel->GetMapping().m_dUnitsPerPixelX;
            pText->SetCorner2(CGePoint2d(c1.x + w * upp, c2.y));
        }
        m_pEditEntity = nullptr;
        m_edit.Hide();
        if (bChanged) Notify(EChartChange::kTitleEdited);
        return;
    }
    m_edit.Hide();
}

void CChartWnd::CancelInplaceEdit()
{
    m_pEditEntity = nullptr;
    m_nEditTarget = 0;
    m_edit.Hide();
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
