// A column or bar chart crowded beyond its plot's pixels along the category axis draws each
// series from the table: a click selects the series, a second click makes and selects the
// rectangle of the point under the mouse, whose value is dragged into the table and back by
// undo; the hover and the arrow keys name and walk the points as on a chart with one per value.
#include <cmath>
#include <cstdlib>

#include "engine/charts/column/TableColumnEntity.h"
#include "engine/data/ChartModel.h"
#include "engine/entities/RectEntity.h"
#include "tests/handlers/HandlerFixture.h"

using namespace handlertest;

namespace {

class TableColumn : public ::testing::Test, protected ChartFixture {
protected:
    // nSeries x nCategories of a slow wave (the dispatch setters count in 16 bits: the model
    // takes the table directly, as a data file gives it).
    void BuildWave(int nType, int nSeries, int nCategories)
    {
        BuildTable(nType, nSeries, nCategories,
                   [](int j, int i) { return 50.0 + 30.0 * std::sin(i * 0.002 + j) + 10.0 * j; });
    }
    CTableColumnEntity* Series(int j) { return TableSeriesOf<CTableColumnEntity>(j); }
    // A pixel just inside the value end of the rectangle of series j at category i.
    POINT NearValueEnd(int j, int i)
    {
        const CTableColumnEntity* p = Series(j);
        const RECT rc = p->PixelRect(i, wnd.GetPaintContext());
        if (p->IsBars()) return POINT{rc.right - 1, (rc.top + rc.bottom) / 2};
        return POINT{(rc.left + rc.right) / 2, rc.top + 1};
    }
};

TEST_F(TableColumn, ClickSecondClickDragAndUndo)
{
    for (int nType : {1, 2, 3, 7, 8, 9}) {
        SCOPED_TRACE(nType);
        const bool bBars = nType >= 7;
        BuildWave(nType, 2, 5000);
        ASSERT_EQ(All(kKindDataPoint).size(), 2u);
        CTableColumnEntity* pSeries = Series(1);
        ASSERT_NE(pSeries, nullptr);
        const POINT at = NearValueEnd(1, 2500);

        // First click: the whole series, as one member.
        Click(at);
        ASSERT_EQ(Sel().GetCount(), 1);
        EXPECT_EQ(Head(), pSeries);
        EXPECT_EQ(Head()->GetSelectionState(), kSelSeries);

        // Second click: the point under the mouse, a rectangle of its own in the scene.
        Click(at);
        CChartEntity* pPoint = Head();
        ASSERT_NE(pPoint, nullptr);
        ASSERT_NE(pPoint, pSeries);
        EXPECT_EQ(pPoint->GetSelectionState(), kSelSingle);
        EXPECT_EQ(pPoint->GetSeriesIndex(), 1);
        const int i = pPoint->GetCategoryIndex();
        EXPECT_LE(std::abs(i - 2500), 40);
        auto* pRect = dynamic_cast<CRectEntity*>(pPoint);
        ASSERT_NE(pRect, nullptr);
        const RECT rc = pRect->GetPixelRect(wnd.GetPaintContext());
        EXPECT_TRUE(at.x >= rc.left && at.x <= rc.right && at.y >= rc.top && at.y <= rc.bottom);
        EXPECT_EQ(wnd.GetLayers().FindDataPoint(1, i), pPoint);
        EXPECT_EQ(H().GetSelectedElement(), pPoint);
        EXPECT_DOUBLE_EQ(pPoint->GetValue(), wnd.GetModel()->GetCell(1, i));

        // The hover read-out names the same point.
        const auto info = wnd.HoverAt(at);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->nSeries, 1);
        EXPECT_EQ(info->nCategory, i);

        // A value drag of the point: into the table and the rectangle; undo takes it back.
        const double before = wnd.GetModel()->GetCell(1, i);
        const POINT end = wnd.WorldToPixel(pRect->GetCorner1());
        const POINT handle =
            bBars ? POINT{end.x, (rc.top + rc.bottom) / 2} : POINT{(rc.left + rc.right) / 2, end.y};
        Hover(handle);
        ASSERT_EQ(H().GetHandleCode(), kHandleValue);
        const POINT to = bBars ? POINT{handle.x + 30, handle.y} : POINT{handle.x, handle.y - 30};
        wnd.OnMouseDown(kMkLButton, handle);
        wnd.OnMouseMove(kMkLButton, to);
        // While dragging: the rectangle with its value end at the mouse, and the value.
        EXPECT_EQ(H().GetFeedback().GetCount(), 2);
        wnd.OnMouseUp(0, to);
        const double after = wnd.GetModel()->GetCell(1, i);
        EXPECT_GT(after, before + 1.0);
        EXPECT_DOUBLE_EQ(pPoint->GetValue(), after);
        // The series is painted from the table: its rectangle reaches the new value.
        CGePoint2d c1, c2;
        Series(1)->Corners(i, c1, c2);
        EXPECT_EQ(c1.x, pRect->GetCorner1().x);
        EXPECT_EQ(c1.y, pRect->GetCorner1().y);
        ASSERT_TRUE(wnd.CanUndo());
        ASSERT_TRUE(wnd.Undo());
        EXPECT_DOUBLE_EQ(wnd.GetModel()->GetCell(1, i), before);
        EXPECT_GE(All(kKindDataPoint).size(), 2u);
        Sel().RemoveAll();
    }
}

TEST_F(TableColumn, ArrowKeysWalkTheCategories)
{
    BuildWave(2, 2, 5000);
    const POINT at = NearValueEnd(1, 200);
    Click(at);
    Click(at);
    const int i = Head()->GetCategoryIndex();
    ASSERT_GE(i, 0);
    ASSERT_TRUE(H().SelectNextPoint(false));
    EXPECT_EQ(Head()->GetCategoryIndex(), i + 1);
    EXPECT_EQ(Head()->GetSeriesIndex(), 1);
    EXPECT_EQ(Head()->GetSelectionState(), kSelSingle);
    ASSERT_TRUE(H().SelectNextPoint(true));
    ASSERT_TRUE(H().SelectNextPoint(true));
    EXPECT_EQ(Head()->GetCategoryIndex(), i - 1);
    // The rectangle of a point is made once: walking back finds it again.
    EXPECT_EQ(All(kKindDataPoint).size(), 5u);
}

TEST_F(TableColumn, SeriesSelectionHasFewHandles)
{
    BuildWave(1, 1, 5000);
    Click(NearValueEnd(0, 100));
    ASSERT_EQ(Head(), Series(0));
    CRecordingDC dc(440, 300);
    Head()->DrawSelection(dc, wnd.GetPaintContext());
    const int nFills = static_cast<int>(dc.RecordsOf(DcOp::FillRect).size());
    EXPECT_GT(nFills, 2);
    EXPECT_LE(nFills, CTableColumnEntity::kMaxHandles);
}

}  // namespace
