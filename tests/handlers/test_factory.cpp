// The handler of every chart type and the shape of the chain.
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/charts/HandlerFactory.h"
#include "engine/charts/bar/BarHandlers.h"
#include "engine/charts/bar3d/Bar3DHandlers.h"
#include "engine/charts/column/ColumnHandlers.h"
#include "engine/charts/column3d/Column3DHandlers.h"
#include "engine/charts/line/LineHandlers.h"
#include "engine/charts/pie/PieHandlers.h"
#include "engine/charts/pie3d/Pie3DHandlers.h"
#include "tests/handlers/HandlerFixture.h"

using namespace handlertest;

namespace {

// The static asserts fix the class chain at compile time, so a change to it fails the build before
// any test runs. Every concrete handler must reach CChartHandler, and CChartHandler sits over
// CTrackingHandler and CInertHandler.
static_assert(std::is_base_of_v<CInertHandler, CTrackingHandler>);
static_assert(std::is_base_of_v<CTrackingHandler, CChartHandler>);
static_assert(std::is_base_of_v<CChartHandler, CColumnHandler>);
static_assert(std::is_base_of_v<CChartHandler, CColumn3DHandler>);
static_assert(std::is_base_of_v<CChartHandler, CBarHandler>);
static_assert(std::is_base_of_v<CChartHandler, CBar3DHandler>);
static_assert(std::is_base_of_v<CChartHandler, CLineHandler>);
static_assert(std::is_base_of_v<CChartHandler, CPieHandler>);
static_assert(std::is_base_of_v<CChartHandler, CPie3DHandler>);
// The 3-D pie handler stands beside the flat pie handler rather than under it, so neither takes
// the other's behaviour through inheritance.
static_assert(!std::is_base_of_v<CPieHandler, CPie3DHandler>);
static_assert(std::is_base_of_v<CColumnHandler, CPercentColumnHandler>);
static_assert(std::is_base_of_v<CBar3DHandler, CStackedBar3DHandler>);
static_assert(std::is_base_of_v<CLineHandler, CPercentLineHandler>);
static_assert(std::is_base_of_v<CPie3DHandler, CPie3DChartHandler>);

TEST(HandlerFactory, EveryTypeGetsTheHandlerOfItsTable)
{
    // Each row maps a set of type numbers to the exact class the factory must return. Numbers
    // outside every listed set, here 0, -1, 36 and 1000, must fall back to the plain
    // CChartHandler.
    const std::pair<std::vector<int>, const std::type_info*> table[] = {
        {{1, 21, 22, 23, 33, 34, 35}, &typeid(CClusteredColumnHandler)},
        {{2}, &typeid(CStackedColumnHandler)},
        {{3}, &typeid(CPercentColumnHandler)},
        {{4}, &typeid(CClusteredColumn3DHandler)},
        {{5}, &typeid(CStackedColumn3DHandler)},
        {{6}, &typeid(CPercentColumn3DHandler)},
        {{7}, &typeid(CClusteredBarHandler)},
        {{8}, &typeid(CStackedBarHandler)},
        {{9}, &typeid(CPercentBarHandler)},
        {{10}, &typeid(CClusteredBar3DHandler)},
        {{11}, &typeid(CStackedBar3DHandler)},
        {{12}, &typeid(CPercentBar3DHandler)},
        {{13, 16}, &typeid(CPlainLineHandler)},
        {{14, 17}, &typeid(CStackedLineHandler)},
        {{15, 18}, &typeid(CPercentLineHandler)},
        {{19, 24, 25, 26, 27, 28, 29, 30, 31, 32}, &typeid(CPieChartHandler)},
        {{20}, &typeid(CPie3DChartHandler)},
        {{0, -1, 36, 1000}, &typeid(CChartHandler)},
    };
    for (const auto& [types, type] : table)
        for (int t : types) {
            // The null second argument means this checks only the class chosen from t, not how a
            // handler is bound to a window.
            const std::unique_ptr<CChartHandler> h = CreateHandlerForType(t, nullptr);
            // typeid of the dereferenced pointer yields the most-derived class, so a handler that
            // only derives from the expected one still fails. Streaming t names the type number
            // that failed.
            EXPECT_EQ(typeid(*h), *type) << t;
        }
}

TEST(HandlerFactory, RebuildInstallsTheHandlerOfTheType)
{
    ChartFixture f;
    // Building type 20 installs the pie 3-D handler. Building again with type 8 must replace it
    // rather than keep the old one.
    f.Build(20);
    EXPECT_EQ(typeid(*f.wnd.GetHandler()), typeid(CPie3DChartHandler));
    // The window is compared through its IChartSession base, so the pointers agree only if the
    // handler was bound to this same window.
    EXPECT_EQ(f.wnd.GetChartHandler()->GetWnd(), static_cast<IChartSession*>(&f.wnd));
    f.Build(8);
    EXPECT_EQ(typeid(*f.wnd.GetHandler()), typeid(CStackedBarHandler));
}

TEST(HandlerFactory, ThreeDeeColumnsOfferNoValueHandle)
{
    ChartFixture f;
    f.Build(4);
    // Type 4 builds clustered 3-D columns; FindDataPoint returns null if no point exists at series
    // 1, category 1.
    CChartEntity* box = f.wnd.GetLayers().FindDataPoint(1, 1);
    ASSERT_NE(box, nullptr);
    const POINT pt = f.Centre(box);
    f.Click(pt);
    f.Click(pt);
    // After two clicks at the centre, the point must head the selection and be the handler's
    // selected element. Only then does the hover below test handle lookup on a selected 3-D
    // column.
    ASSERT_EQ(f.Head(), box);
    ASSERT_EQ(f.H().GetSelectedElement(), box);
    // The hover keeps the centre's x and moves to the top edge of the point's pixel box, where
    // kHandleNone must still be reported.
    f.Hover(POINT{pt.x, f.PixelBox(box).top});
    EXPECT_EQ(f.H().GetHandleCode(), kHandleNone);
}

}  // namespace
