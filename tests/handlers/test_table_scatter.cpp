// A scatter chart crowded beyond its plot's pixel columns draws each series' markers from the
// table: a click selects the series, a second click makes and selects the marker of the point
// under the mouse; dragging a point moves nothing, as on a small scatter; a drag of the plot's
// corner is undone; the hover and the arrow keys name and walk the points.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/charts/scatter/TableScatterEntity.h"
#include "engine/data/ChartModel.h"
#include "engine/entities/LineEntity.h"
#include "engine/entities/shapes/SeriesLineEntity.h"
#include "tests/handlers/HandlerFixture.h"

using namespace handlertest;

namespace {

class TableScatter : public ::testing::Test, protected ChartFixture {
protected:
    // nSeries bands of a slow wave, far apart on either side of 0 (the model takes the table directly, as a data
    // file gives it).
    void BuildBands(int nSeries, int nCategories)
    {
        BuildTable(24, nSeries, nCategories,
                   [](int j, int i) { return -20.0 + 60.0 * j + 10.0 * std::sin(i * 0.002); });
    }
    CTableScatterEntity* Series(int j) { return TableSeriesOf<CTableScatterEntity>(j); }
    POINT PixelOf(int j, int i)
    {
        return wnd.GetPaintContext().WorldToPixel(Series(j)->XAt(i), Series(j)->YAt(i));
    }
    RECT PlotRect() { return PixelBox(First(kKindPlotArea)); }
};

TEST_F(TableScatter, ClickSecondClickDragAndUndo)
{
    BuildBands(2, 5000);
    ASSERT_EQ(All(kKindDataPoint).size(), 2u);
    CTableScatterEntity* pSeries = Series(1);
    ASSERT_NE(pSeries, nullptr);
    const POINT at = PixelOf(1, 2500);

    // First click: the whole series, as one member.
    Click(at);
    ASSERT_EQ(Sel().GetCount(), 1);
    EXPECT_EQ(Head(), pSeries);
    EXPECT_EQ(Head()->GetSelectionState(), kSelSeries);

    // Second click: the marker of the point under the mouse, an entity of its own in the scene.
    Click(at);
    CChartEntity* pPoint = Head();
    ASSERT_NE(pPoint, nullptr);
    ASSERT_NE(pPoint, pSeries);
    EXPECT_EQ(pPoint->GetSelectionState(), kSelSingle);
    EXPECT_EQ(pPoint->GetSeriesIndex(), 1);
    const int i = pPoint->GetCategoryIndex();
    ASSERT_GE(i, 0);
    EXPECT_LE(std::abs(i - 2500), 40);
    EXPECT_EQ(PixelOf(1, i).x, at.x);
    EXPECT_EQ(PixelOf(1, i).y, at.y);
    EXPECT_EQ(wnd.GetLayers().FindDataPoint(1, i), pPoint);
    EXPECT_EQ(H().GetSelectedElement(), pPoint);
    auto* marker = dynamic_cast<CSeriesLineEntity*>(pPoint);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(wnd.WorldToPixel(marker->GetPoint1()).x, at.x);
    EXPECT_DOUBLE_EQ(pPoint->GetValue(), wnd.GetModel()->GetCell(1, i));

    // A third click on another point of the selected series picks that one.
    const POINT other = PixelOf(1, 4000);
    Click(other);
    ASSERT_NE(Head(), nullptr);
    EXPECT_EQ(Head()->GetSelectionState(), kSelSingle);
    EXPECT_LE(std::abs(Head()->GetCategoryIndex() - 4000), 40);
    EXPECT_EQ(PixelOf(1, Head()->GetCategoryIndex()).x, other.x);
    Click(at);
    EXPECT_EQ(Head(), pPoint);

    // The hover read-out names the same point.
    const auto info = wnd.HoverAt(at);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->nSeries, 1);
    EXPECT_EQ(info->nCategory, i);

    // Dragging a point moves nothing and changes no value.
    const double before = wnd.GetModel()->GetCell(1, i);
    Hover(at);
    EXPECT_EQ(H().GetHandleCode(), kHandleNone);
    wnd.OnMouseDown(kMkLButton, at);
    wnd.OnMouseMove(kMkLButton, POINT{at.x + 10, at.y - 20});
    EXPECT_EQ(H().GetFeedback().GetCount(), 0);
    wnd.OnMouseUp(0, POINT{at.x + 10, at.y - 20});
    EXPECT_EQ(wnd.GetModel()->GetCell(1, i), before);
    EXPECT_EQ(PixelOf(1, i).y, at.y);

    // The plot's corner dragged inwards moves the points with it; undo puts both back.
    const RECT plot = PlotRect();
    // Between the bands, clear of the gridlines. The x axis goes: its ticks are as long as
    // the categories are many, and take clicks all over the plot.
    wnd.GetLayers().DeleteAllOfKind(kKindCategoryAxis);
    for (double v = 20.0; v < 36.0 && Head() != First(kKindPlotArea); v += 1.0)
        Click(wnd.GetPaintContext().WorldToPixel(Series(0)->XAt(1000), v));
    ASSERT_EQ(Head(), First(kKindPlotArea));
    Hover(POINT{plot.right, plot.bottom});
    ASSERT_EQ(H().GetHandleCode(), kHandleCorner2);
    Drag(POINT{plot.right, plot.bottom}, POINT{plot.right - 60, plot.bottom - 60});
    ASSERT_NE(PlotRect().right, plot.right);
    ASSERT_NE(Series(1), nullptr);
    EXPECT_NE(PixelOf(1, i).x, at.x);
    ASSERT_TRUE(wnd.CanUndo());
    ASSERT_TRUE(wnd.Undo());
    EXPECT_TRUE(SameRect(PlotRect(), plot));
    ASSERT_NE(Series(1), nullptr);
    EXPECT_EQ(PixelOf(1, i).x, at.x);
    EXPECT_EQ(PixelOf(1, i).y, at.y);
    EXPECT_EQ(wnd.GetModel()->GetCell(1, i), before);
}

TEST_F(TableScatter, RightClickKeepsTheSeriesAndArrowKeysWalkThePoints)
{
    BuildBands(1, 5000);
    const POINT at = PixelOf(0, 10);
    Click(at);
    wnd.OnRightButtonDown(kMkRButton, at);
    EXPECT_EQ(Head(), Series(0));
    EXPECT_EQ(Head()->GetSelectionState(), kSelSeries);
    Click(at);
    const int i = Head()->GetCategoryIndex();
    ASSERT_GE(i, 0);
    ASSERT_TRUE(H().SelectNextPoint(false));
    EXPECT_EQ(Head()->GetCategoryIndex(), i + 1);
    EXPECT_EQ(Head()->GetSelectionState(), kSelSingle);
    ASSERT_TRUE(H().SelectNextPoint(true));
    ASSERT_TRUE(H().SelectNextPoint(true));
    EXPECT_EQ(Head()->GetCategoryIndex(), i - 1);
    // The marker of a point is made once: walking back finds it again.
    EXPECT_EQ(All(kKindDataPoint).size(), 4u);
}

TEST_F(TableScatter, NothingUnderTheMouseHitsNoSeries)
{
    BuildBands(2, 5000);
    // Between the bands: no marker within reach.
    const POINT a = PixelOf(0, 2500), b = PixelOf(1, 2500);
    const POINT between{a.x, (a.y + b.y) / 2};
    const CPaintContext ctx = wnd.GetPaintContext();
    EXPECT_FALSE(Series(0)->HitTest(between.x, between.y, ctx));
    EXPECT_FALSE(Series(1)->HitTest(between.x, between.y, ctx));
    EXPECT_TRUE(Series(0)->HitTest(a.x + 1, a.y + 2, ctx));
    EXPECT_FALSE(Series(0)->HitTest(a.x + 2, a.y + 2, ctx) &&
                 Series(0)->HitTest(a.x + 40, a.y + 40, ctx));
    // The nearest point is found from anywhere: as near as the nearest of all of them.
    for (const POINT q : {between, a, POINT{a.x + 3, a.y - 1}, POINT{2, 2}}) {
        const auto dist = [&](int i) {
            const POINT p = PixelOf(0, i);
            const long long dx = p.x - q.x, dy = p.y - q.y;
            return dx * dx + dy * dy;
        };
        long long best = dist(0);
        for (int i = 1; i < 5000; ++i) best = std::min(best, dist(i));
        const int near = Series(0)->CategoryAt(q.x, q.y, ctx);
        ASSERT_GE(near, 0);
        EXPECT_EQ(dist(near), best);
    }
}

TEST_F(TableScatter, SeriesSelectionHasFewHandles)
{
    BuildBands(1, 5000);
    Click(PixelOf(0, 100));
    CRecordingDC dc(440, 300);
    Head()->DrawSelection(dc, wnd.GetPaintContext());
    const int nFills = static_cast<int>(dc.RecordsOf(DcOp::FillRect).size());
    EXPECT_GT(nFills, 2);
    EXPECT_LE(nFills, CTableScatterEntity::kMaxHandles);
}

}  // namespace
