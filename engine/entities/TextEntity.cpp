#include "engine/entities/TextEntity.h"

#include <algorithm>
#include <cstring>

#include "engine/entities/EntityDrawFrame.h"
#include "engine/entities/PaintContext.h"
#include "engine/entities/TextMeasure.h"
#include "geodra/geodra.h"

namespace {
constexpr char kDefaultFace[] = "宋体";
// What a length converted to world units and back may differ by, in pixels.
constexpr double kPixelRounding = 1e-3;
// Half the side of a selection handle: handles this far outside a text box leave its text free.
constexpr int kHandleHalf = 3;
// The face name field never takes more than this many bytes.
constexpr std::size_t kMaxFaceBytes = 31;

// A font size from the mapping; a degenerate one (zero or non-finite scale) gives NaN or huge
// sizes, which read 0 or saturate instead of converting with undefined behaviour.
LONG FontSize(double v)
{
    if (!(v == v)) return 0;
    return static_cast<LONG>(std::clamp(v, -2147483648.0, 2147483647.0));
}
}  // namespace

LOGFONT DefaultEntityFont()
{
    LOGFONT lf{};
    lf.lfHeight = 5;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = GB2312_CHARSET;
    lf.lfPitchAndFamily = FF_SWISS;
    const std::size_t n = std::min(
        {sizeof(kDefaultFace) - 1, kMaxFaceBytes, static_cast<std::size_t>(LF_FACESIZE - 1)});
    std::memcpy(lf.lfFaceName, kDefaultFace, n);
    lf.lfFaceName[n] = '\0';
    return lf;
}

std::vector<std::string_view> TextLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

int WidestLineBytes(std::string_view text)
{
    int nBytes = 0;
    for (std::string_view line : TextLines(text)) nBytes = std::max(nBytes, TextByteCount(line));
    return nBytes;
}

SIZE WidestLineSize(const CPaintContext& ctx, std::string_view text, const LOGFONT& lf)
{
    SIZE widest{0, 0};
    if (!ctx.GetTextMeasurer()) return widest;
    for (std::string_view line : TextLines(text)) {
        const SIZE size = FittedTextSize(ctx, line, lf);
        widest.cx = std::max(widest.cx, size.cx);
        widest.cy = std::max(widest.cy, size.cy);
    }
    return widest;
}

// ---- CTextEntity: construction --------------------------------------------------------------

CTextEntity::CTextEntity(const CGePoint2d& corner1, const CGePoint2d& corner2,
                         const std::string& text)
    : CRectEntity(corner1, corner2),
      m_strText(text),
      m_font(DefaultEntityFont())
{
    // A text normally shows only its text.
    SetBorderShown(false);
    SetNoFill(true);
}

CTextEntity::CTextEntity(const CTextEntity& other)
    : CRectEntity(other),
      m_strText(other.m_strText),
      m_font(other.m_font),
      m_rgbText(other.m_rgbText),
      m_bOwnTextColor(other.m_bOwnTextColor),
      m_bTextOnly(other.m_bTextOnly)
{
}

std::unique_ptr<CChartEntity> CTextEntity::Clone() const
{
    return std::make_unique<CTextEntity>(*this);
}

const char* CTextEntity::GetClassName() const
{
    return "CTextEntity";
}

// ---- CTextEntity: box sizing ----------------------------------------------------------------

void CTextEntity::SetFontSize(double dHeight, const CPaintContext& ctx)
{
    m_font.lfHeight = FontSize(dHeight);
    const double cx = (m_pt1.x + m_pt2.x) / 2.0;
    const double cy = (m_pt1.y + m_pt2.y) / 2.0;
    // The text is drawn at the chart's text height: where the device draws it wider than the
    // chosen size gives, the box holds what is drawn.
    const int nBytes = WidestLineBytes(m_strText);
    const double nLines = static_cast<double>(TextLines(m_strText).size());
    double wpx = dHeight * nBytes * 0.5;
    double hpx = dHeight * nLines + 5.0;
    if (ctx.GetTextHeight() > 0) {
        // Never smaller than the box of an unformatted text: a size chosen on a small window is
        // below the text height of a large export or a printed page, which would lose glyphs.
        hpx = std::max(hpx, ctx.GetTextHeight() * nLines + 5.0);
        wpx = std::max(wpx, ctx.GetTextHeight() * nBytes * 0.5);
        if (ctx.GetTextMeasurer()) {
            LOGFONT drawn = m_font;
            drawn.lfHeight = ctx.GetTextHeight();
            // One pixel more: the box keeps its centre, and each corner may lose a fraction. A
            // height read back from the mapping may miss its whole pixel by a rounding error.
            const SIZE device = WidestLineSize(ctx, m_strText, drawn);
            if (device.cx > wpx + kPixelRounding) wpx = device.cx + 1.0;
            if (device.cy * nLines > hpx + kPixelRounding) hpx = device.cy * nLines + 1.0;
        }
    }
    const double w = ctx.PixelsToWorldX(wpx);
    const double h = ctx.PixelsToWorldY(hpx);
    m_pt1.Set(cx - w / 2.0, cy + h / 2.0);
    m_pt2.Set(cx + w / 2.0, cy - h / 2.0);
}

void CTextEntity::FitFontToBox(const CPaintContext& ctx)
{
    SetFontSize(ctx.WorldToPixelsY(m_pt1.y - m_pt2.y), ctx);
}

void CTextEntity::MatchFontToBox(const CPaintContext& ctx)
{
    const double h = ctx.WorldToPixelsY(m_pt1.y - m_pt2.y);
    m_font.lfHeight = FontSize(h);
    m_font.lfWidth = FontSize(h * 0.5);
}

// ---- CTextEntity: drawing -------------------------------------------------------------------

void CTextEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    if (!IsVisible()) return;
    const PixelBox px = GetPixelBox(ctx);
    if (!m_bTextOnly && !IsNoFill()) DrawBox(dc, px.rc, nMode);

    // The text goes between the corners as they are (DrawText takes them unnormalised).
    RECT rc{px.corner1.x, px.corner1.y, px.corner2.x, px.corner2.y};

    // Every text is drawn at the chart's text height; the chosen size only sized the box.
    m_font.lfHeight = ctx.GetTextHeight();
    CEntityDrawFrame frame(dc, *this, nMode, GetLineColorRef());
    frame.SelectFont(m_font);
    frame.SelectPen();
    const COLORREF rgbOldText = dc.SetTextColor(m_rgbText);
    if (IsNoFill())
        frame.SetTransparent();
    else
        frame.SelectBrush();
    if (TextLines(m_strText).size() < 2) {
        dc.DrawText(m_strText, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else {
        // The lines one under the other, the block centred on the box as one line would be.
        RECT calc{0, 0, 0, 0};
        const int nBlock = dc.DrawText(m_strText, &calc, DT_CALCRECT);
        const int left = std::min(rc.left, rc.right);
        const int right = std::max(rc.left, rc.right);
        const int top = (rc.top + rc.bottom) / 2 - nBlock / 2;
        RECT block{left, top, right, top + nBlock};
        dc.DrawText(m_strText, &block, DT_CENTER | DT_NOCLIP);
    }
    dc.SetTextColor(rgbOldText);
}

void CTextEntity::DrawSelection(CDeviceContext& dc, const CPaintContext& ctx)
{
    const RECT rc = GetPixelRect(ctx);
    switch (GetSelectionState()) {
    case kSelSingle:
    case kSelSeries: {
        // A text box holds its text edge to edge (data labels and titles are measured to it):
        // handles centred on its edges covered the text's ends. They go round it instead.
        // A handle covers from 3 pixels before its point to 2 after it, and the box's own
        // right and bottom pixels are the box's.
        const RECT around{rc.left - kHandleHalf, rc.top - kHandleHalf, rc.right + kHandleHalf + 1,
                          rc.bottom + kHandleHalf + 1};
        DrawBoxHandles(dc, around);
        break;
    }
    case kSelEditing:
        dc.MoveTo(rc.left, rc.bottom);
        dc.LineTo(rc.right, rc.bottom);
        break;
    default:
        break;
    }
}

// ---- CLegendTextEntity ----------------------------------------------------------------------

CLegendTextEntity::CLegendTextEntity(const CGePoint2d& corner1, const CGePoint2d& corner2,
                                     const std::string& text)
    : CTextEntity(corner1, corner2, text)
{
}

CLegendTextEntity::CLegendTextEntity(const CLegendTextEntity& other) : CTextEntity(other) {}

std::unique_ptr<CChartEntity> CLegendTextEntity::Clone() const
{
    return std::make_unique<CLegendTextEntity>(*this);
}

const char* CLegendTextEntity::GetClassName() const
{
    return "CLegendTextEntity";
}

void CLegendTextEntity::DrawSelection(CDeviceContext& dc, const CPaintContext& ctx)
{
    // The row is wider than its text: handles on its own edges cover nothing of it.
    const int nState = GetSelectionState();
    if (nState == kSelSingle || nState == kSelSeries)
        DrawBoxHandles(dc, GetPixelRect(ctx));
    else
        CTextEntity::DrawSelection(dc, ctx);
}

void CLegendTextEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    if (!IsVisible()) return;
    const int nTextHeight = ctx.GetTextHeight();
    const PixelBox px = GetPixelBox(ctx);
    // Room for the legend key left of the text: the key spans 0.3 to 1.2 text heights of the
    // row, and the text keeps the key's own 0.3 from it. (From one text height on, the centred
    // text ran into the key wherever a name filled its row, as the one-digit names of the pies
    // do.)
    const int nIndent = nTextHeight * 3 / 2;
    // The widest name fills the room the legend has for it: centred without the padding, it
    // ran up to the border.
    RECT rc{px.corner1.x + nIndent, px.corner1.y + 2, px.corner2.x - RightPadding(nTextHeight),
            px.corner2.y};

    m_font.lfHeight = nTextHeight;
    CEntityDrawFrame frame(dc, *this, nMode, GetLineColorRef());
    frame.SelectFont(m_font);
    frame.SelectPenAndBrush();
    // Text colour and background mode stay as the paint left them, unless a font page gave
    // the entry a colour of its own.
    const COLORREF rgbOldText = m_bOwnTextColor ? dc.SetTextColor(m_rgbText) : dc.GetTextColor();
    dc.DrawText(m_strText, &rc, DT_CENTER | DT_VCENTER);
    if (m_bOwnTextColor) dc.SetTextColor(rgbOldText);
}
