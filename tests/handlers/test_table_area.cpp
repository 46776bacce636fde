// An area chart crowded beyond its plot's pixel columns draws each series from the table: a click
// selects the series, a second click makes and selects the piece of the point under the mouse,
// whose value is dragged into the table and back by undo; the hover and the arrow keys name and
// walk the points as they do on a chart with a piece per value.
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/charts/area/TableAreaEntity.h"
#include "engine/data/ChartModel.h"
#include "engine/entities/shapes/AreaBandEntity.h"
#include "engine/entities/shapes/AreaSegmentEntity.h"
#include "tests/handlers/HandlerFixture.h"

using namespace handlertest;

namespace {

class TableArea : public ::testing::Test, protected ChartFixture {
protected:
    // nSeries x nCategories of a slow wave, series 1 above series 0 around the middle (the
    // model takes the table directly, as a data file gives it).
    void BuildWave(int nType, int nSeries, int nCategories)
    {
        BuildTable(nType, nSeries, nCategories,
                   [](int j, int i) { return 50.0 + 30.0 * std::sin(i * 0.002 + j) + 10.0 * j; });
    }
    CTableAreaEntity* Series(int j) { return TableSeriesOf<CTableAreaEntity>(j); }
    // Within series 1 only, a little right of category i: above series 0's top on a plain
    // chart, between the two running sums on a stacked one.
    POINT InsideSeries1(int i)
    {
        const CChartModel& m = *wnd.GetModel();
        const double v0 = m.GetCell(0, i), v1 = m.GetCell(1, i);
        const bool bPlain = Series(1)->GetStack() == chartseries::Stack::kNone;
        double y;
        if (bPlain)
            y = (v0 + v1) / 2;
        else if (Series(1)->GetStack() == chartseries::Stack::kSum)
            y = v0 + v1 / 2;
        else
            y = 100.0 * (v0 + v1 / 2) / (std::fabs(v0) + std::fabs(v1));
        return wnd.GetPaintContext().WorldToPixel(i + 0.3, y);
    }
    // Where a press takes the value handle of a selected piece: as the column handler finds it.
    POINT ValueHandle(const CChartEntity* p)
    {
        CGePoint2d a, b;
        if (const auto* s = dynamic_cast<const CAreaSegmentEntity*>(p)) {
            a = s->GetPoint1();
            b = s->GetPoint2();
        } else {
            const auto* d = dynamic_cast<const CAreaBandEntity*>(p);
            a = d->GetPoint1();
            b = d->GetPoint2();
        }
        const POINT pa = wnd.WorldToPixel(a), pb = wnd.WorldToPixel(b);
        return POINT{(pa.x + pb.x) / 2, pa.y};
    }
};

TEST_F(TableArea, ClickSecondClickDragAndUndo)
{
    for (int nType : {21, 22, 23}) {
        SCOPED_TRACE(nType);
        BuildWave(nType, 2, 5000);
        ASSERT_EQ(All(kKindDataPoint).size(), 2u);
        CTableAreaEntity* pSeries = Series(1);
        ASSERT_NE(pSeries, nullptr);
        const POINT at = InsideSeries1(2500);

        // First click: the whole series, as one member.
        Click(at);
        ASSERT_EQ(Sel().GetCount(), 1);
        EXPECT_EQ(Head(), pSeries);
        EXPECT_EQ(Head()->GetSelectionState(), kSelSeries);

        // Second click: the piece under the mouse, an entity of its own in the scene, the one
        // a chart with a piece per value has there.
        Click(at);
        CChartEntity* pPoint = Head();
        ASSERT_NE(pPoint, nullptr);
        ASSERT_NE(pPoint, pSeries);
        EXPECT_EQ(pPoint->GetSelectionState(), kSelSingle);
        EXPECT_EQ(pPoint->GetSeriesIndex(), 1);
        const int i = pPoint->GetCategoryIndex();
        EXPECT_LE(std::abs(i - 2500), 20);
        EXPECT_TRUE(pPoint->HitTest(at.x, at.y, wnd.GetPaintContext()));
        EXPECT_EQ(wnd.GetLayers().FindDataPoint(1, i), pPoint);
        EXPECT_EQ(H().GetSelectedElement(), pPoint);
        EXPECT_EQ(dynamic_cast<CAreaSegmentEntity*>(pPoint) != nullptr, nType == 21);

        // The hover read-out names the same point.
        const auto info = wnd.HoverAt(at);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->nSeries, 1);
        EXPECT_EQ(info->nCategory, i);

        // A value drag of the point: into the table; the series is painted from it, and the
        // dragged point's piece stays selected. Undo takes the value back.
        const double before = wnd.GetModel()->GetCell(1, i);
        const POINT handle = ValueHandle(pPoint);
        Hover(handle);
        ASSERT_EQ(H().GetHandleCode(), kHandleValue);
        wnd.OnMouseDown(kMkLButton, handle);
        wnd.OnMouseMove(kMkLButton, POINT{handle.x, handle.y - 40});
        EXPECT_EQ(H().GetFeedback().GetCount(), 2);  // the piece and the value
        wnd.OnMouseUp(0, POINT{handle.x, handle.y - 40});
        const double after = wnd.GetModel()->GetCell(1, i);
        EXPECT_GT(after, before + 1.0);
        ASSERT_NE(Head(), nullptr);
        EXPECT_EQ(Head()->GetCategoryIndex(), i);
        EXPECT_EQ(Head()->GetSelectionState(), kSelSingle);
        EXPECT_DOUBLE_EQ(Head()->GetValue(), after);
        ASSERT_NE(Series(1), nullptr);
        EXPECT_DOUBLE_EQ(Series(1)->MakePoint(i)->GetValue(), after);
        ASSERT_TRUE(wnd.CanUndo());
        ASSERT_TRUE(wnd.Undo());
        EXPECT_DOUBLE_EQ(wnd.GetModel()->GetCell(1, i), before);
        ASSERT_NE(Series(1), nullptr);
        EXPECT_DOUBLE_EQ(Series(1)->MakePoint(i)->GetValue(), before);
        Sel().RemoveAll();
    }
}

TEST_F(TableArea, ArrowKeysWalkTheCategories)
{
    BuildWave(22, 2, 5000);
    const POINT at = InsideSeries1(2500);
    Click(at);
    Click(at);
    const int i = Head()->GetCategoryIndex();
    ASSERT_GE(i, 1);
    ASSERT_TRUE(H().SelectNextPoint(false));
    EXPECT_EQ(Head()->GetCategoryIndex(), i + 1);
    EXPECT_EQ(Head()->GetSelectionState(), kSelSingle);
    ASSERT_TRUE(H().SelectNextPoint(true));
    ASSERT_TRUE(H().SelectNextPoint(true));
    EXPECT_EQ(Head()->GetCategoryIndex(), i - 1);
    // The piece of a point is made once: walking back finds it again.
    EXPECT_EQ(All(kKindDataPoint).size(), 5u);

    // A stacked area has no piece at category 0: the walk goes round from the last to the
    // first piece, category 1, and back, as it does with a piece per value.
    Sel().RemoveAll();
    Click(InsideSeries1(4990));
    Click(InsideSeries1(4990));
    ASSERT_EQ(Head()->GetSeriesIndex(), 1);
    while (Head()->GetCategoryIndex() != 4999) ASSERT_TRUE(H().SelectNextPoint(false));
    ASSERT_TRUE(H().SelectNextPoint(false));
    EXPECT_EQ(Head()->GetCategoryIndex(), 1);
    ASSERT_TRUE(H().SelectNextPoint(true));
    EXPECT_EQ(Head()->GetCategoryIndex(), 4999);
}

TEST_F(TableArea, SeriesSelectionHasFewHandles)
{
    BuildWave(21, 2, 5000);
    Click(InsideSeries1(100));
    ASSERT_EQ(Head(), Series(1));
    CRecordingDC dc(440, 300);
    Head()->DrawSelection(dc, wnd.GetPaintContext());
    const int nFills = static_cast<int>(dc.RecordsOf(DcOp::FillRect).size());
    EXPECT_GT(nFills, 2);
    EXPECT_LE(nFills, CTableAreaEntity::kMaxHandles);
}

}  // namespace
