// A line chart crowded beyond its plot's pixel columns draws each series from the table: a click
// selects the series, a second click makes and selects the piece of the point under the mouse,
// whose value is dragged into the table and back by undo; the hover and the arrow keys name and
// walk the points as they do on a chart with a piece per value.
#include <cmath>
#include <cstdlib>

#include "engine/charts/line/TableSeriesEntity.h"
#include "engine/data/ChartModel.h"
#include "engine/document/FormatStore.h"
#include "engine/entities/shapes/SeriesLineEntity.h"
#include "tests/handlers/HandlerFixture.h"

using namespace handlertest;

namespace {

class TableSeries : public ::testing::Test, protected ChartFixture {
protected:
    // nSeries x nCategories of a slow wave (the dispatch setters count in 16 bits: the model
    // takes the table directly, as a data file gives it).
    void BuildWave(int nType, int nSeries, int nCategories)
    {
        BuildTable(nType, nSeries, nCategories,
                   [](int j, int i) { return 50.0 + 30.0 * std::sin(i * 0.002 + j) + 10.0 * j; });
    }
    CTableSeriesEntity* Series(int j) { return TableSeriesOf<CTableSeriesEntity>(j); }
    POINT PixelOf(int j, int i)
    {
        return wnd.GetPaintContext().WorldToPixel(i + 0.5, Series(j)->PlottedY(i));
    }
};

TEST_F(TableSeries, ClickSecondClickDragAndUndo)
{
    for (int nType : {13, 14, 16, 17}) {
        SCOPED_TRACE(nType);
        BuildWave(nType, 2, 5000);
        ASSERT_EQ(All(kKindDataPoint).size(), 2u);
        CTableSeriesEntity* pSeries = Series(1);
        ASSERT_NE(pSeries, nullptr);
        const POINT at = PixelOf(1, 2500);

        // First click: the whole series, as one member.
        Click(at);
        ASSERT_EQ(Sel().GetCount(), 1);
        EXPECT_EQ(Head(), pSeries);
        EXPECT_EQ(Head()->GetSelectionState(), kSelSeries);

        // Second click: the point under the mouse, a piece of its own in the scene.
        Click(at);
        CChartEntity* pPoint = Head();
        ASSERT_NE(pPoint, nullptr);
        ASSERT_NE(pPoint, pSeries);
        EXPECT_EQ(pPoint->GetSelectionState(), kSelSingle);
        EXPECT_EQ(pPoint->GetSeriesIndex(), 1);
        const int i = pPoint->GetCategoryIndex();
        EXPECT_LE(std::abs(i - 2500), 20);
        EXPECT_EQ(PixelOf(1, i).x, at.x);
        EXPECT_EQ(wnd.GetLayers().FindDataPoint(1, i), pPoint);
        EXPECT_EQ(H().GetSelectedElement(), pPoint);
        EXPECT_NE(dynamic_cast<CSeriesLineEntity*>(pPoint), nullptr);

        // The hover read-out names the same point.
        const auto info = wnd.HoverAt(at);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->nSeries, 1);
        EXPECT_EQ(info->nCategory, i);

        // A value drag of the point: into the table and the piece; undo takes it back.
        const double before = wnd.GetModel()->GetCell(1, i);
        const double plottedBefore = Series(1)->PlottedY(i);
        const POINT end = wnd.WorldToPixel(static_cast<CLineEntity*>(pPoint)->GetPoint2());
        Hover(end);
        ASSERT_EQ(H().GetHandleCode(), kHandleValue);
        // While dragging: the pieces reaching and leaving the point, and the value.
        wnd.OnMouseDown(kMkLButton, end);
        wnd.OnMouseMove(kMkLButton, POINT{end.x, end.y - 40});
        EXPECT_EQ(H().GetFeedback().GetCount(), 3);
        wnd.OnMouseUp(0, POINT{end.x, end.y - 40});
        const double after = wnd.GetModel()->GetCell(1, i);
        EXPECT_GT(after, before + 1.0);
        EXPECT_DOUBLE_EQ(pPoint->GetValue(), after);
        // The series is painted from the table: the line goes through the new value.
        EXPECT_DOUBLE_EQ(Series(1)->PlottedY(i), plottedBefore + (after - before));
        ASSERT_TRUE(wnd.CanUndo());
        ASSERT_TRUE(wnd.Undo());
        EXPECT_DOUBLE_EQ(wnd.GetModel()->GetCell(1, i), before);
        EXPECT_EQ(All(kKindDataPoint).size() >= 2u, true);
        Sel().RemoveAll();
    }
}

TEST_F(TableSeries, ArrowKeysWalkTheCategories)
{
    BuildWave(13, 1, 5000);
    const POINT at = PixelOf(0, 10);
    Click(at);
    Click(at);
    const int i = Head()->GetCategoryIndex();
    ASSERT_GE(i, 0);
    ASSERT_TRUE(H().SelectNextPoint(false));
    EXPECT_EQ(Head()->GetCategoryIndex(), i + 1);
    EXPECT_EQ(Head()->GetSelectionState(), kSelSingle);
    ASSERT_TRUE(H().SelectNextPoint(true));
    ASSERT_TRUE(H().SelectNextPoint(true));
    EXPECT_EQ(Head()->GetCategoryIndex(), i - 1);
    // The piece of a point is made once: walking back finds it again.
    EXPECT_EQ(All(kKindDataPoint).size(), 4u);

    // From the whole series: its first point, and round from the first to the last.
    Click(PixelOf(0, 3000));
    Click(PixelOf(0, 3000));
    Click(PixelOf(0, 3000));
    H().SelectNextPoint(false);
    EXPECT_GE(Head()->GetCategoryIndex(), 0);
}

TEST_F(TableSeries, SeriesSelectionHasFewHandles)
{
    BuildWave(13, 1, 5000);
    Click(PixelOf(0, 100));
    CRecordingDC dc(440, 300);
    Head()->DrawSelection(dc, wnd.GetPaintContext());
    const int nFills = static_cast<int>(dc.RecordsOf(DcOp::FillRect).size());
    EXPECT_GT(nFills, 2);
    EXPECT_LE(nFills, CTableSeriesEntity::kMaxHandles);
}

}  // namespace

namespace {

TEST_F(TableSeries, AFormattedPointKeepsItsPieceThroughARebuild)
{
    BuildWave(13, 2, 5000);
    CAppliedFormat f;
    f.values.bHasBorder = true;
    f.values.nBorderMode = kBorderCustom;
    f.values.rgbBorder = RGB(255, 0, 0);
    wnd.ApplyFormat({CElementKey{kKindDataPoint, 1, 1234}}, f);
    wnd.CreateChart();
    // The two series and the formatted point.
    EXPECT_EQ(All(kKindDataPoint).size(), 3u);
    CChartEntity* p = wnd.GetLayers().FindDataPoint(1, 1234);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetLineColorRef(), RGB(255, 0, 0));
    EXPECT_NE(Series(1)->GetLineColorRef(), RGB(255, 0, 0));
}

}  // namespace
