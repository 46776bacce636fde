// The area family's descriptor: makers of frame and handler, and geometry.
#include <memory>

#include "engine/charts/ChartFamily.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/area/AreaFrames.h"
#include "engine/charts/column/ColumnHandlers.h"
#include "engine/charts/layout/FamilyGeometry.h"
#include "engine/data/ChartModel.h"
#include "engine/document/ChartLayout.h"

namespace {

// The row's stack mode picks the leaf class. kNone gets a plain area frame, and so does any mode
// without a case.
std::unique_ptr<CChartFrame> MakeAreaFrame(const CBuildContext* pCtx,
                                           const charttype::TypeInfo& row)
{
    switch (row.stack) {
    case chartseries::Stack::kSum:
        return std::make_unique<CStackedAreaFrame>(pCtx);
    case chartseries::Stack::kPercent:
        return std::make_unique<CPercentAreaFrame>(pCtx);
    case chartseries::Stack::kNone:
        break;
    }
    return std::make_unique<CPlainAreaFrame>(pCtx);
}

// Every area row gets the clustered column handler, whatever the row holds.
std::unique_ptr<CChartHandler> MakeAreaHandler(IChartSession* pSession, const charttype::TypeInfo&)
{
    return std::make_unique<CClusteredColumnHandler>(pSession);
}

}  // namespace

// This descriptor pairs the area family's frame maker with its handler maker.
const CFamilyDescriptor chartfamily::kArea{&MakeAreaFrame, &MakeAreaHandler};

namespace {

// The areas' categories sit on the plot's edges: C - 1 cells across.
int AreaCells(const CChartModel& t)
{
    // Points sit on the category edges, so 5 categories give 4 cells and span x = 0 to 4. One
    // category gives 0 cells, and an empty table gives -1, which is passed on as it is.
    return t.GetCategoryCount() - 1;
}

CPlotMapping MapArea(const CChartModel& t, const CChartLayout& m, const chartlayout::PlotRect& rc)
{
    // Category mapping and placement both use AreaCells instead of the category count, so the
    // first and last points land on the plot edges.
    return chartgeometry::MapCategories(m, rc, AreaCells(t));
}

CPlotMapping MapPlacedArea(const CChartModel& t, const CChartLayout& m, const POINT& p1,
                           const POINT& p2)
{
    return chartgeometry::MapPlacedCategories(m, p1, p2, AreaCells(t));
}

chartlayout::PlotWorld AreaWorld(const CChartModel& t, const CChartLayout& m)
{
    return chartgeometry::CategoryWorld(m, AreaCells(t));
}

}  // namespace

// Area values run upward. Fit and placement use the shared flat routines, while the category
// mapping and the world are derived from AreaCells.
const CFamilyGeometry chartgeometry::kArea{
    CFamilyGeometry::Values::kUp, &chartgeometry::FitFlat, &MapArea,
    &chartgeometry::PlaceFlat,    &MapPlacedArea,          &AreaWorld};
