/*
 * Lays out and draws a row or column of axis tick labels. ForEachCell walks the step values
 * between the corners for the entity's layout and hands each label's pixel rectangle, text and
 * DrawText flags to a callback. GetCells collects these into Cell records, and Draw passes them
 * straight to DrawText once font, pen, brush and text colour are set. Value layouts format each
 * step with FormatLabelNumber. Category layouts look up the category at the cell's index and skip
 * cells that have no label, and a layout code outside the four known ones yields no cells.
 */
#include "engine/entities/axes/ScaleLabelsEntity.h"

#include <cmath>
#include <string_view>

#include "engine/entities/EntityDrawFrame.h"
#include "engine/entities/axes/NumberFormat.h"
#include "engine/entities/shapes/ShapeDraw.h"

using shapedraw::Px;

namespace {

// The corners are converted as given and never reordered, so the rectangle keeps whatever
// orientation the world-to-pixel mapping produces.
RECT CellRect(const CPaintContext& ctx, double x1, double y1, double x2, double y2)
{
    const POINT a = Px(ctx, x1, y1);
    const POINT b = Px(ctx, x2, y2);
    return RECT{a.x, a.y, b.x, b.y};
}

// The category label at index v truncated; false when there is none.
bool CategoryLabel(const CPaintContext& ctx, double v, std::string_view& text, std::string& scratch)
{
    // trunc cuts towards zero, so any v in (-1, 0) becomes -0, passes the test below and names
    // category 0.
    const double i = std::trunc(v);
    // The negated comparison also rejects NaN. For example, with 3 labels, v = 2.9 gives index 2,
    // while v = 3 returns false.
    if (!(i >= 0.0) || i >= static_cast<double>(ctx.GetCategoryLabelCount())) return false;
    // The view is handed to fn in ForEachCell before the next lookup reuses scratch.
    text = ctx.GetCategoryLabelView(static_cast<int>(i), scratch);
    return true;
}

}  // namespace

// The stored text stays empty because the labels come from the step values and the categories.
CScaleLabelsEntity::CScaleLabelsEntity(const CGePoint2d& corner1, const CGePoint2d& corner2,
                                       double dStep, int nLayout, bool bPercent)
    : CTextEntity(corner1, corner2, std::string()),
      m_dStep(dStep),
      m_nLayout(nLayout),
      m_bPercent(bPercent)
{
    // Draw turns no-fill into a transparent background.
    SetNoFill(true);
}

CScaleLabelsEntity::CScaleLabelsEntity(const CScaleLabelsEntity& other) = default;

std::unique_ptr<CChartEntity> CScaleLabelsEntity::Clone() const
{
    return std::make_unique<CScaleLabelsEntity>(*this);
}

const char* CScaleLabelsEntity::GetClassName() const
{
    return "CScaleLabelsEntity";
}

// ---- Geometry -----------------------------------------------------------------------------------

template <typename Fn>
void CScaleLabelsEntity::ForEachCell(const CPaintContext& ctx, Fn&& fn) const
{
    const double x1 = m_pt1.x;
    const double y1 = m_pt1.y;
    const double x2 = m_pt2.x;
    const double y2 = m_pt2.y;
    const double step = m_dStep;
    // h is one text line in world units, giving each y label a band that tall.
    const double h = ctx.PixelsToWorldY(ctx.GetTextHeight());
    std::string_view text;
    std::string scratch;
    switch (m_nLayout) {
    case kLabelsValuesX:
        // Each tick gets a cell one step wide centred on it, e.g. step 10 at v = 20 spans x 15..25
        // over the full band height. The formatted temporary lives until the end of the full
        // expression, so the view stays valid during fn.
        for (double v : shapedraw::StepValues(x1, x2, step))
            fn(CellRect(ctx, v - step / 2, y1, v + step / 2, y2),
               std::string_view(FormatLabelNumber(v, m_bPercent)), DT_CENTER);
        break;
    case kLabelsCategoriesX:
        // A cell is named after the category at its centre: the columns' cells span their
        // categories, the areas' cells are centred on their points.
        for (double v : shapedraw::StepValues(x1, x2, step, true)) {
            // The category is named by the index at the cell's centre. The 1e-9 keeps a centre
            // that lands exactly on an integer from rounding down. For example, step 1 at v = 1.5
            // gives 2.0 and category 2, and at v = 2 it gives 2.5 and also category 2.
            if (CategoryLabel(ctx, std::floor(v + step / 2 + 1e-9), text, scratch))
                fn(CellRect(ctx, v, y1, v + step, y2), text, DT_CENTER);
        }
        break;
    case kLabelsValuesY:
        // Y values run from y2 towards y1. Each cell is h tall, centred on its tick, with v + h/2
        // as the first corner.
        for (double v : shapedraw::StepValues(y2, y1, step))
            fn(CellRect(ctx, x1, v + h / 2, x2, v - h / 2),
               std::string_view(FormatLabelNumber(v, m_bPercent)), DT_RIGHT | DT_VCENTER);
        break;
    case kLabelsCategoriesY:
        // The cell is h tall and centred on v + step/2, and the label comes from v itself. For
        // example, step 1, v = 2 and h = 0.4 give y 2.7..2.3 with category 2.
        for (double v : shapedraw::StepValues(y2, y1, step, true)) {
            if (CategoryLabel(ctx, v, text, scratch))
                fn(CellRect(ctx, x1, v + (h + step) / 2, x2, v + step / 2 - h / 2), text,
                   DT_RIGHT | DT_VCENTER);
        }
        break;
    default:
        break;
    }
}

std::vector<CScaleLabelsEntity::Cell> CScaleLabelsEntity::GetCells(const CPaintContext& ctx) const
{
    std::vector<Cell> cells;
    // The text is copied because the view may refer to a temporary or scratch string that does not
    // outlive the callback.
    ForEachCell(ctx, [&cells](const RECT& rc, std::string_view text, UINT format) {
        cells.push_back(Cell{rc, std::string(text), format});
    });
    return cells;
}

// ---- Drawing ------------------------------------------------------------------------------------

void CScaleLabelsEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    if (!IsVisible()) return;

    // The font height is refreshed on every draw, and a width of 0 lets GDI choose the width from
    // the height.
    m_font.lfHeight = ctx.GetTextHeight();
    m_font.lfWidth = 0;
    // Mode 0 brings the hollow brush; the other modes the mode's brush, if any.
    CEntityDrawFrame frame(dc, *this, nMode);
    frame.SelectFont(m_font);
    frame.SelectPen();
    // Only the hollow brush selected here is put back by this method.
    const CBrush* pOldBrush = nullptr;
    if (IsNoFill())
        frame.SetTransparent();
    else if (nMode == kDrawNormal)
        pOldBrush = dc.SelectObject(GetStockBrush(HOLLOW_BRUSH));
    else
        frame.SelectBrush();

    // The device context's text colour, unless a font page gave the labels their own.
    const COLORREF rgbOldText = m_bOwnTextColor ? dc.SetTextColor(m_rgbText) : dc.GetTextColor();
    // Straight from the labels: a crowded axis has a cell per category.
    ForEachCell(ctx, [&dc](RECT rc, std::string_view text, UINT format) {
        dc.DrawText(text, &rc, format);
    });
    // The previous colour is restored only when it was changed above.
    if (m_bOwnTextColor) dc.SetTextColor(rgbOldText);
    if (pOldBrush) dc.SelectObject(pOldBrush);
}
