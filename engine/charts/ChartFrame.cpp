/*
 * CChartFrame is the base of the chart frames. It reads a chart only through its build context:
 * model counts, layout units and sizes, margins and document texts and colours. It converts
 * between pixels and world units with the layout's mapping, and appends each new entity to the
 * scene's layers tagged with an element kind. Build first draws the chart area and stops if the
 * model has no table. Otherwise it walks BuildOrder(), skips any step whose show flag is off, and
 * calls that step's Build method. The base order and most base steps are empty. PieOrder,
 * LineOrder and the shared Add helpers are there for the family frames to use. One table-series
 * mode is kept for the whole process.
 */
#include "engine/charts/ChartFrame.h"

#include <algorithm>

#include "engine/charts/BuildContext.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/layout/ModelLayout.h"
#include "engine/data/ChartModel.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/RectEntity.h"
#include "engine/entities/TextEntity.h"
#include "engine/entities/axes/AxisEntity.h"
#include "engine/entities/axes/GridLinesEntity.h"
#include "engine/entities/axes/ScaleLabelsEntity.h"

namespace {

// Tick lengths as shares of the extent across the axis.
constexpr double kMajorTickShare = 0.02;
// Minor ticks are shorter than major ones: with a tick extent of 9 categories, a major tick is
// 0.18 and a minor tick 0.1 world units long.
constexpr double kMinorTickShare = 0.011111111111111112;  // 1/90

// White in COLORREF's 0x00BBGGRR layout; the legend box takes it whatever the document's colours
// are.
constexpr COLORREF kLegendBoxColor = 0x00FFFFFFu;
// Fraction of a pixel that keeps a point built from a pixel inside that pixel.
constexpr double kPixelNudge = 1e-3;

}  // namespace

// Only the pointer is stored, and every read below goes through it unchecked, so the context must
// outlive the frame.
CChartFrame::CChartFrame(const CBuildContext* pCtx) : m_pCtx(pCtx) {}

CChartFrame::~CChartFrame() = default;

// ---- Reading the chart ---------------------------------------------------------------------------

const CChartModel& CChartFrame::Model() const
{
    return *m_pCtx->GetModel();
}
const CChartLayout& CChartFrame::Layout() const
{
    return m_pCtx->Layout();
}
CLayeredEntityGroup& CChartFrame::Layers() const
{
    return m_pCtx->GetLayers();
}
bool CChartFrame::Shown(unsigned flag) const
{
    return m_pCtx->IsShown(flag);
}
int CChartFrame::Categories() const
{
    return Model().GetCategoryCount();
}
int CChartFrame::Series() const
{
    return Model().GetSeriesCount();
}
// + 0.0 turns -0 into 0, so an axis without negative ticks does not start at "-0".
double CChartFrame::ValueMin() const
{
    // The value range spans whole units: 2 negative and 4 positive units of 5 give ValueMin -10
    // and ValueMax 20.
    return -(Layout().GetNegUnits() * Layout().GetUnit()) + 0.0;
}
double CChartFrame::ValueMax() const
{
    return Layout().GetPosUnits() * Layout().GetUnit();
}
double CChartFrame::Unit() const
{
    return Layout().GetUnit();
}
int CChartFrame::TextHeight() const
{
    return m_pCtx->GetTextHeight();
}
int CChartFrame::ClientWidth() const
{
    return Layout().GetClientWidth();
}
int CChartFrame::ClientHeight() const
{
    return Layout().GetClientHeight();
}

// ---- Pixel and world ------------------------------------------------------------------------------

CGePoint2d CChartFrame::PixelToWorld(int x, int y) const
{
    return m_pCtx->PixelToWorld(POINT{x, y});
}

double CChartFrame::PixelsToWorldX(double n) const
{
    return m_pCtx->PixelsToWorldX(n);
}
double CChartFrame::PixelsToWorldY(double n) const
{
    return m_pCtx->PixelsToWorldY(n);
}
double CChartFrame::WorldToPixelsX(double length) const
{
    return m_pCtx->WorldToPixelsX(length);
}
namespace {
// One setting for the whole process, not per chart: after SetTableSeries, the next UsesTableSeries
// call of any frame sees the new mode.
CChartFrame::ETableSeries g_tableSeries = CChartFrame::ETableSeries::kAuto;
}  // namespace

void CChartFrame::SetTableSeries(ETableSeries use)
{
    g_tableSeries = use;
}

CChartFrame::ETableSeries CChartFrame::GetTableSeries()
{
    return g_tableSeries;
}

// In kAuto, table series are used once the categories outnumber the given pixels: 500 categories
// across 300 pixels answers true, 200 categories answer false.
bool CChartFrame::UsesTableSeries(double pixels) const
{
    switch (g_tableSeries) {
    case ETableSeries::kNever:
        return false;
    case ETableSeries::kAlways:
        return true;
    case ETableSeries::kAuto:
        break;
    }
    return Model().GetCategoryCount() > pixels;
}

bool CChartFrame::ThinsDataLabels() const
{
    const CChartModel& m = Model();
    return !IsDispatchTableSize(m.GetSeriesCount(), m.GetCategoryCount());
}

double CChartFrame::WorldToPixelsY(double length) const
{
    return m_pCtx->WorldToPixelsY(length);
}

// A step of n pixels both across and down, each converted to world units by its own axis of the
// mapping; the 3-D walls use it as their depth offset.
CGeVector2d CChartFrame::DiagonalPixels(double n) const
{
    return CGeVector2d(PixelsToWorldX(n), PixelsToWorldY(n));
}

// Every caller hands over an entity just made with new and deletes nothing afterward.
void CChartFrame::Append(CChartEntity* pEntity, int nKind)
{
    pEntity->SetElementKind(nKind);
    Layers().Add(pEntity);
}

// ---- Shared pieces --------------------------------------------------------------------------------

void CChartFrame::AddPlotArea(const CGePoint2d& c1, const CGePoint2d& c2)
{
    auto* p = new CRectEntity(c1, c2);
    p->SetFillColor(m_pCtx->GetDrawRgnBck());
    Append(p, kKindPlotArea);
}

void CChartFrame::AddAxis(const CGePoint2d& p1, const CGePoint2d& p2, double start, double end,
                          double unit, double tickExtent, int nKind)
{
    // The entity takes end before start, the reverse of this method's order; both tick lengths are
    // shares of tickExtent, the extent across the axis.
    Append(new CAxisEntity(p1, p2, end, start, unit, Layout().GetMinorUnit(),
                           kMajorTickShare * tickExtent, kMinorTickShare * tickExtent, 1, 0),
           nKind);
}

void CChartFrame::AddGridlines(const CGePoint2d& c1, const CGePoint2d& c2, double start, double end,
                               double step, int orientation, int nKind)
{
    // As with the axis, the gridlines entity takes end before start.
    Append(new CGridLinesEntity(c1, c2, end, start, step, orientation), nKind);
}

void CChartFrame::AddScaleLabels(const CGePoint2d& c1, const CGePoint2d& c2, double step,
                                 int layout, bool percent, int nKind)
{
    Append(new CScaleLabelsEntity(c1, c2, step, layout, percent), nKind);
}

void CChartFrame::AddValueLabelsLeft(bool percent)
{
    // x0 starts at the client's left edge, then moves right past the value-axis title's width and
    // a 10-pixel gap. The labels run from ValueMax down to ValueMin beside it.
    const double x0 =
        PixelToWorld(0, 0).x + PixelsToWorldX(m_pCtx->GetMargins().m_nDataAxisLabelWidth + 10);
    const double lw = PixelsToWorldX(m_pCtx->GetMargins().m_nDataAxisSignWidth);
    AddScaleLabels(CGePoint2d(x0, ValueMax()), CGePoint2d(x0 + lw, ValueMin()), Unit(), 4, percent,
                   kKindValueAxisLabels);
}

void CChartFrame::AddCategoryLabelsBelow(double cells, double x0)
{
    // The category labels' strip starts 10 pixels below the edge chartlayout reports and is one
    // text height tall.
    const double top = chartlayout::CategoryLabelsEdge(Layout()) - PixelsToWorldY(10);
    AddScaleLabels(CGePoint2d(x0, top), CGePoint2d(x0 + cells, top - PixelsToWorldY(TextHeight())),
                   1, 2, false, kKindCategoryAxisLabels);
}

void CChartFrame::AddLeftValueTitle()
{
    const CBuildContext& w = *m_pCtx;
    // This is the middle pixel row between the top and bottom margins. A 400-pixel client with
    // margins of 40 and 60 gives 40 + 300 / 2 = 190.
    const int row =
        w.GetMargins().m_nMarginTop +
        (ClientHeight() - w.GetMargins().m_nMarginBottom - w.GetMargins().m_nMarginTop) / 2;
    const double cy = PixelToWorld(0, row).y;
    // World y grows upward, so cy + half is the box's top and cy - half its bottom: one text
    // height centred on that row.
    const double half = PixelsToWorldY(TextHeight()) / 2;
    const double left = PixelToWorld(10, 0).x;
    auto* p = new CTextEntity(
        CGePoint2d(left, cy + half),
        CGePoint2d(left + PixelsToWorldX(w.GetMargins().m_nDataAxisLabelWidth), cy - half),
        w.GetDataAxisLabel());
    Append(p, kKindValueAxisTitle);
    // The font is fitted through a paint context made here and dropped at once, since it refers to
    // the layout's mapping.
    p->FitFontToBox(m_pCtx->GetPaintContext());
}

void CChartFrame::AddBottomCategoryTitle()
{
    const CBuildContext& w = *m_pCtx;
    // This is the middle pixel column between the left and right margins, the horizontal
    // counterpart of the left title's row.
    const int col =
        w.GetMargins().m_nMarginLeft +
        (ClientWidth() - w.GetMargins().m_nMarginRight - w.GetMargins().m_nMarginLeft) / 2;
    const double cx = PixelToWorld(col, 0).x;
    const double half = PixelsToWorldX(w.GetMargins().m_nSortAxisLabelWidth) / 2;
    // The title's bottom edge sits 20 pixels above the client's bottom, and its box is one text
    // height tall above that.
    const double bottom = PixelToWorld(0, ClientHeight() - 20).y;
    auto* p = new CTextEntity(CGePoint2d(cx - half, bottom + PixelsToWorldY(TextHeight())),
                              CGePoint2d(cx + half, bottom), w.GetSortAxisLabel());
    Append(p, kKindCategoryAxisTitle);
    p->FitFontToBox(m_pCtx->GetPaintContext());
}

void CChartFrame::AddBottomValueTitle()
{
    const CBuildContext& w = *m_pCtx;
    // Centred on the plot, at the left margin plus half the layout's plot width, rather than
    // between the two margins. Its font is left as built, not fitted to the box.
    const int col = w.GetMargins().m_nMarginLeft + Layout().GetPlotWidth() / 2;
    const double cx = PixelToWorld(col, 0).x;
    const double half = PixelsToWorldX(w.GetMargins().m_nDataAxisLabelWidth) / 2;
    const double bottom = PixelToWorld(0, ClientHeight() - 20).y;
    Append(new CTextEntity(CGePoint2d(cx - half, bottom + PixelsToWorldY(TextHeight())),
                           CGePoint2d(cx + half, bottom), w.GetDataAxisLabel()),
           kKindValueAxisTitle);
}

void CChartFrame::AddLeftCategoryTitle()
{
    const CBuildContext& w = *m_pCtx;
    // Centred in world y at half the category count, the middle of a bar chart's category axis,
    // which runs from 0 to Categories() along y.
    const double cy = Categories() / 2.0;
    const double half = PixelsToWorldY(TextHeight()) / 2;
    const double left = PixelToWorld(10, 0).x;
    Append(new CTextEntity(
               CGePoint2d(left, cy + half),
               CGePoint2d(left + PixelsToWorldX(w.GetMargins().m_nSortAxisLabelWidth), cy - half),
               w.GetSortAxisLabel()),
           kKindCategoryAxisTitle);
}

void CChartFrame::AddColumnValueGridlines(double cells)
{
    // Value gridlines step by the layout's unit from ValueMin to ValueMax across the column plot,
    // from x 0 to cells.
    AddGridlines(CGePoint2d(0, ValueMax()), CGePoint2d(cells, ValueMin()), ValueMin(), ValueMax(),
                 Unit(), 2, kKindValueGridlines);
}

void CChartFrame::AddColumnCategoryGridlines(double cells)
{
    // Category gridlines step by 1 from 0 to cells, one line at each category boundary.
    AddGridlines(CGePoint2d(0, ValueMax()), CGePoint2d(cells, ValueMin()), 0, cells, 1, 1,
                 kKindCategoryGridlines);
}

namespace {

// The line, area and bar families and the 3-D columns and bars; the walls build nothing but in
// the 3-D families.
constexpr CBuildStep kLineOrder[] = {
    {EBuildStep::kPlotArea, kShowPlotArea},
    {EBuildStep::kBackWall, 0},
    {EBuildStep::kSideWall, 0},
    {EBuildStep::kValueGridlines, kShowValueGridlines},
    {EBuildStep::kCategoryGridlines, kShowCategoryGridlines},
    {EBuildStep::kSeries, 0},
    {EBuildStep::kDataLabels, kShowDataLabels},
    {EBuildStep::kValueAxis, kShowValueAxis},
    {EBuildStep::kCategoryAxis, kShowCategoryAxis},
    {EBuildStep::kValueAxisLabels, kShowValueAxisLabels},
    {EBuildStep::kCategoryAxisLabels, kShowCategoryAxisLabels},
    {EBuildStep::kChartTitle, kShowChartTitle},
    {EBuildStep::kValueAxisTitle, kShowValueAxisTitle},
    {EBuildStep::kCategoryAxisTitle, kShowCategoryAxisTitle},
    {EBuildStep::kLegend, kShowLegend},
};

// The pies: slices, their labels, the title and the legend.
constexpr CBuildStep kPieOrder[] = {
    {EBuildStep::kSeries, 0},
    {EBuildStep::kDataLabels, kShowDataLabels},
    {EBuildStep::kChartTitle, kShowChartTitle},
    {EBuildStep::kLegend, kShowLegend},
};

}  // namespace

// Build walks the steps in the array's order, so each step's entities join the layers after those
// of the steps before it.
std::span<const CBuildStep> CChartFrame::PieOrder()
{
    return kPieOrder;
}

std::span<const CBuildStep> CChartFrame::LineOrder()
{
    return kLineOrder;
}

void CChartFrame::AddBarPlotArea()
{
    // Bars swap the axes: values run along x from ValueMin to ValueMax, and categories run along y
    // from 0 to Categories().
    AddPlotArea(CGePoint2d(ValueMin(), Categories()), CGePoint2d(ValueMax(), 0));
}

void CChartFrame::AddBarValueAxis()
{
    // Ticks on a value axis lying along x are sized from the category count, which is the extent
    // across it.
    AddAxis(CGePoint2d(ValueMin(), 0), CGePoint2d(ValueMax(), 0), ValueMin(), ValueMax(), Unit(),
            Categories(), kKindValueAxis);
}

void CChartFrame::AddBarCategoryAxis()
{
    const double c = Categories();
    // One tick per category, each sized as a share of the whole value range.
    AddAxis(CGePoint2d(0, 0), CGePoint2d(0, c), 0, c, 1, ValueMax() - ValueMin(),
            kKindCategoryAxis);
}

void CChartFrame::AddBarValueLabels(bool percent)
{
    // The strip lies 10 pixels below y 0, where the value axis runs, and is one text height tall.
    const double top = -PixelsToWorldY(10);
    AddScaleLabels(CGePoint2d(ValueMin(), top),
                   CGePoint2d(ValueMax(), top - PixelsToWorldY(TextHeight())), Unit(), 1, percent,
                   kKindValueAxisLabels);
}

void CChartFrame::AddBarCategoryLabels()
{
    // Left of the plot, as the columns' labels stand under it.
    const double extent = ValueMax() - ValueMin();
    const double edge = chartlayout::CategoryLabelsEdge(Layout());
    // The labels' box lies between two fractions of the value range left of the edge, and spans
    // every category from Categories() down to 0.
    AddScaleLabels(CGePoint2d(edge - chartlayout::kBarCategoryLabelsFar * extent, Categories()),
                   CGePoint2d(edge - chartlayout::kBarCategoryLabelsNear * extent, 0), 1, 5, false,
                   kKindCategoryAxisLabels);
}

CGeVector2d CChartFrame::WallDepth(bool bCategoryAlongY) const
{
    // Wall depth shrinks as series are added: 1.5 / (Series() + 2) is 0.5 for one series and 0.25
    // for four. That depth is turned into pixels along the category axis, then into an equal pixel
    // step across and down.
    const double d = 1.5 / (Series() + 2);
    return DiagonalPixels(bCategoryAlongY ? WorldToPixelsY(d) : WorldToPixelsX(d));
}

// ---- Base build operations ----------------------------------------------------------------------

void CChartFrame::BuildChartArea()
{
    // A rectangle covers both of its corner pixels: the last pixel row and column of the client
    // hold the outline, which would otherwise fall one pixel outside every picture.
    const int right = std::max(ClientWidth() - 1, 0);
    // A client of zero or one pixel clamps both to 0 rather than reaching -1.
    const int bottom = std::max(ClientHeight() - 1, 0);
    // A thousandth of a pixel into the far corner's pixel keeps the truncating conversion back
    // to pixels from losing it to rounding.
    CGePoint2d far = PixelToWorld(right, bottom);
    far.x += PixelsToWorldX(kPixelNudge);
    // The nudge is subtracted from y because world y grows upward while pixel rows grow downward.
    far.y -= PixelsToWorldY(kPixelNudge);
    auto* p = new CRectEntity(PixelToWorld(0, 0), far);
    p->SetFillColor(m_pCtx->GetChartRgnBck());
    Append(p, kKindChartArea);
}

void CChartFrame::BuildPlotArea()
{
    AddPlotArea(CGePoint2d(0, ValueMax()), CGePoint2d(Categories(), ValueMin()));
}

// These base steps are empty, so a frame that brings none of its own builds nothing for series,
// data labels or gridlines.
void CChartFrame::BuildSeries() {}

void CChartFrame::BuildDataLabels() {}

void CChartFrame::BuildValueAxis()
{
    // The value axis stands at x 0, and its ticks are sized from the category count across it.
    AddAxis(CGePoint2d(0, ValueMin()), CGePoint2d(0, ValueMax()), ValueMin(), ValueMax(), Unit(),
            Categories(), kKindValueAxis);
}

void CChartFrame::BuildCategoryAxis()
{
    const double c = Categories();
    AddAxis(CGePoint2d(0, 0), CGePoint2d(c, 0), 0, c, 1, ValueMax() - ValueMin(),
            kKindCategoryAxis);
}

void CChartFrame::BuildValueGridlines() {}

void CChartFrame::BuildCategoryGridlines() {}

void CChartFrame::BuildChartTitle()
{
    // The title is centred across the client, 20 pixels from the top, as wide as the margins'
    // title width. A width of 600 and a title width of 200 place it from pixel 200 to 400.
    const int cw = ClientWidth();
    const int tw = m_pCtx->GetMargins().m_nChartTitleWidth;
    auto* p =
        new CTextEntity(PixelToWorld(cw / 2 - tw / 2, 20),
                        PixelToWorld(cw / 2 + tw / 2, 20 + TextHeight()), m_pCtx->GetChartTitle());
    Append(p, kKindChartTitle);
    p->FitFontToBox(m_pCtx->GetPaintContext());
}

// Build always passes false here; the base steps ignore the flag.
void CChartFrame::BuildValueAxisLabels(bool) {}

void CChartFrame::BuildCategoryAxisLabels(bool) {}

// The base titles stand as for columns: the value title at the left, the category title at the
// bottom.
void CChartFrame::BuildValueAxisTitle()
{
    AddLeftValueTitle();
}

void CChartFrame::BuildCategoryAxisTitle()
{
    AddBottomCategoryTitle();
}

void CChartFrame::BuildLegend()
{
    const CBuildContext& w = *m_pCtx;
    // A row per category for the types LegendListsCategories accepts, a row per series otherwise;
    // each row is 1.5 text heights tall.
    const int n = charttype::LegendListsCategories(w.GetChartType()) ? Categories() : Series();
    const double h = PixelsToWorldY(1.5 * TextHeight());
    const double width = PixelsToWorldX(w.GetMargins().m_nLegendWidth);
    const int row =
        w.GetMargins().m_nMarginTop +
        (ClientHeight() - w.GetMargins().m_nMarginBottom - w.GetMargins().m_nMarginTop) / 2;
    // The box ends 10 pixels from the client's right edge and is centred on the same middle row as
    // the left value title. Four rows at text height 12 make it 72 pixels tall, 36 on each side.
    const CGePoint2d anchor = PixelToWorld(ClientWidth() - 10, row);
    const double left = anchor.x - width;
    const double top = anchor.y + n * h / 2;

    auto* box = new CRectEntity(CGePoint2d(left, top), CGePoint2d(anchor.x, anchor.y - n * h / 2));
    box->SetFillColor(kLegendBoxColor);
    Append(box, kKindLegend);

    // The key is square on screen: its side is the row height in pixels, taken along x.
    const double s = PixelsToWorldX(WorldToPixelsY(h));
    for (int t = 0; t < n; ++t) {
        auto* text =
            new CLegendTextEntity(CGePoint2d(left, top - t * h),
                                  CGePoint2d(anchor.x, top - (t + 1) * h), w.GetLegendName(t));
        // Text and key of row t both carry index t twice.
        text->SetIndices(t, t);
        // The text is filled from the default palette, while the key takes the document's legend
        // colour for the same index.
        text->SetFillColor(DefaultPaletteColor(t));
        Append(text, kKindLegendText);

        // The key fills the middle of a square of side s at the row's left, from 0.2 to 0.8 of the
        // way both across and down.
        auto* key = new CRectEntity(CGePoint2d(left + 0.2 * s, top - (t + 0.2) * h),
                                    CGePoint2d(left + 0.8 * s, top - (t + 0.8) * h));
        key->SetIndices(t, t);
        key->SetFillColor(w.GetLegendColor(t));
        Append(key, kKindLegendKey);
    }
}

bool CChartFrame::Build()
{
    BuildChartArea();
    // Without a table only the chart area is built, and false tells the caller that nothing past
    // it exists.
    if (Model().GetTable() == nullptr) return false;
    for (const CBuildStep& s : BuildOrder()) {
        // A step with flag 0 is always built; any other step is built only when the document shows
        // its flag.
        if (s.dwShow != 0 && !Shown(s.dwShow)) continue;
        switch (s.step) {
        case EBuildStep::kPlotArea:
            BuildPlotArea();
            break;
        case EBuildStep::kBackWall:
            BuildBackWall();
            break;
        case EBuildStep::kSideWall:
            BuildSideWall();
            break;
        case EBuildStep::kValueGridlines:
            BuildValueGridlines();
            break;
        case EBuildStep::kCategoryGridlines:
            BuildCategoryGridlines();
            break;
        case EBuildStep::kSeries:
            BuildSeries();
            break;
        case EBuildStep::kDataLabels:
            BuildDataLabels();
            break;
        case EBuildStep::kValueAxis:
            BuildValueAxis();
            break;
        case EBuildStep::kCategoryAxis:
            BuildCategoryAxis();
            break;
        case EBuildStep::kValueAxisLabels:
            BuildValueAxisLabels(false);
            break;
        case EBuildStep::kCategoryAxisLabels:
            BuildCategoryAxisLabels(false);
            break;
        case EBuildStep::kChartTitle:
            BuildChartTitle();
            break;
        case EBuildStep::kValueAxisTitle:
            BuildValueAxisTitle();
            break;
        case EBuildStep::kCategoryAxisTitle:
            BuildCategoryAxisTitle();
            break;
        case EBuildStep::kLegend:
            BuildLegend();
            break;
        }
    }
    return true;
}

std::span<const CBuildStep> CChartFrame::BuildOrder() const
{
    // Empty, so a plain CChartFrame builds the chart area alone.
    return {};
}

// The base frame builds no walls.
void CChartFrame::BuildBackWall() {}

void CChartFrame::BuildSideWall() {}
