// Selection by left and right click on a clustered column chart (3 series x 4 categories).
#include "engine/entities/LineEntity.h"
#include "engine/entities/TextEntity.h"
#include "engine/entities/axes/GridLinesEntity.h"
#include "engine/window/ChartPaint.h"
#include "tests/handlers/HandlerFixture.h"

using namespace handlertest;

namespace {

class Selection : public ::testing::Test, protected ChartFixture {
protected:
    void SetUp() override { Build(1); }

    // A pixel of the entity of that kind (and index) that no earlier hit test claims.
    POINT LegendEntryText(int t)
    {
        const RECT rc = PixelBox(All(kKindLegendText)[t]);
        return POINT{rc.right - 4, (rc.top + rc.bottom) / 2};
    }
    CChartEntity* Point(int nSeries, int nCategory)
    {
        return wnd.GetLayers().FindDataPoint(nSeries, nCategory);
    }
};

TEST_F(Selection, LegendPartsOnlyOnceTheLegendIsSelected)
{
    // First click on an entry: the entry test fails, the legend box is selected.
    Click(LegendEntryText(1));
    ASSERT_EQ(Sel().GetCount(), 1);
    EXPECT_EQ(Head()->GetElementKind(), kKindLegend);
    EXPECT_EQ(Head()->GetSelectionState(), kSelSingle);
    EXPECT_EQ(H().GetSelectedElement(), Head());

    // Second click: the entry itself; it is not dragged.
    Click(LegendEntryText(1));
    ASSERT_EQ(Sel().GetCount(), 1);
    EXPECT_EQ(Head()->GetElementKind(), kKindLegendText);
    EXPECT_EQ(Head()->GetSeriesIndex(), 1);
    EXPECT_EQ(Head()->GetSelectionState(), kSelSingle);
    EXPECT_EQ(H().GetSelectedElement(), nullptr);
    EXPECT_EQ(First(kKindLegend)->GetSelectionState(), kSelNone);

    // While an entry is selected, a key is selected directly.
    Click(Centre(All(kKindLegendKey)[2]));
    EXPECT_EQ(Head()->GetElementKind(), kKindLegendKey);
    EXPECT_EQ(Head()->GetSeriesIndex(), 2);

    // After selecting something else, a key click selects the legend box again.
    Click(POINT{20, 20});
    EXPECT_EQ(Head()->GetElementKind(), kKindChartArea);
    Click(Centre(All(kKindLegendKey)[2]));
    EXPECT_EQ(Head()->GetElementKind(), kKindLegend);
}

TEST_F(Selection, SecondClickOnATitleStartsItsInPlaceEdit)
{
    for (int nKind : {kKindChartTitle, kKindValueAxisTitle, kKindCategoryAxisTitle}) {
        SCOPED_TRACE(nKind);
        CChartEntity* title = First(nKind);
        ASSERT_NE(title, nullptr);
        Click(POINT{20, 20});
        wnd.EndInplaceEdit();

        Click(Centre(title));
        EXPECT_EQ(Head(), title);
        EXPECT_EQ(title->GetSelectionState(), kSelSingle);
        EXPECT_EQ(H().GetSelectedElement(), title);
        EXPECT_EQ(wnd.GetEditEntity(), nullptr);

        const size_t shows = services.editorShows.size();
        Click(Centre(title));
        EXPECT_EQ(Head(), title);
        EXPECT_EQ(Sel().GetCount(), 1);
        EXPECT_EQ(title->GetSelectionState(), kSelEditing);
        // Being edited, the title is not dragged.
        EXPECT_EQ(H().GetSelectedElement(), nullptr);
        EXPECT_EQ(wnd.GetEditEntity(), title);
        EXPECT_EQ(wnd.GetEditTarget(), nKind);
        ASSERT_EQ(services.editorShows.size(), shows + 1);
        EXPECT_EQ(services.editorShows.back().text, static_cast<CTextEntity*>(title)->GetText());
    }
}

TEST_F(Selection, FirstClickSelectsTheSeriesTheSecondThePoint)
{
    Click(Centre(Point(1, 2)));
    ASSERT_EQ(Sel().GetCount(), 4);
    int nCategory = 0;
    for (CChartEntity* p : Sel()) {
        EXPECT_EQ(p->GetElementKind(), kKindDataPoint);
        EXPECT_EQ(p->GetSeriesIndex(), 1);
        EXPECT_EQ(p->GetCategoryIndex(), nCategory++);  // container order
        EXPECT_EQ(p->GetSelectionState(), kSelSeries);
    }
    EXPECT_EQ(H().GetSelectedElement(), nullptr);

    // Any point of the selected series is then selected alone.
    Click(Centre(Point(1, 0)));
    ASSERT_EQ(Sel().GetCount(), 1);
    EXPECT_EQ(Head(), Point(1, 0));
    EXPECT_EQ(Head()->GetSelectionState(), kSelSingle);
    EXPECT_EQ(H().GetSelectedElement(), Point(1, 0));
    EXPECT_EQ(Point(1, 2)->GetSelectionState(), kSelNone);

    // A point of another series selects that series.
    Click(Centre(Point(2, 3)));
    EXPECT_EQ(Sel().GetCount(), 4);
    EXPECT_EQ(Head()->GetSeriesIndex(), 2);
    EXPECT_EQ(Point(1, 0)->GetSelectionState(), kSelNone);
}

TEST(LineSelection, OnePointSelectedMarksOnlyThatPoint)
{
    // A line piece runs from the previous point to its own; only its own point may show as
    // selected, for the first point (a piece of no length) and the others alike.
    for (int nCategory : {0, 2}) {
        SCOPED_TRACE(nCategory);
        ChartFixture f;
        f.Build(16);
        auto* piece = dynamic_cast<CLineEntity*>(f.wnd.GetLayers().FindDataPoint(1, nCategory));
        ASSERT_NE(piece, nullptr);
        const POINT own = f.wnd.WorldToPixel(piece->GetPoint2());
        f.Click(own);  // the series
        f.Click(own);  // the point
        ASSERT_EQ(f.Sel().GetCount(), 1);
        ASSERT_EQ(f.Head(), piece);

        CRecordingDC dc(440, 300);
        PaintSelectionMarks(dc, f.wnd);
        EXPECT_EQ(dc.Count(DcOp::FrameRect), 0u);
        const auto handles = dc.RecordsOf(DcOp::FillRect);
        ASSERT_EQ(handles.size(), 1u);
        EXPECT_EQ(handles[0].rect.left + 3, own.x);
        EXPECT_EQ(handles[0].rect.top + 3, own.y);
    }
}

TEST_F(Selection, RightClickKeepsASelectedSeries)
{
    Click(Centre(Point(0, 1)));
    RightClick(Centre(Point(0, 3)));
    EXPECT_EQ(Sel().GetCount(), 4);
    EXPECT_EQ(Head()->GetSelectionState(), kSelSeries);

    // With one point selected, a right click selects the point under the mouse.
    Click(Centre(Point(0, 1)));
    ASSERT_EQ(Sel().GetCount(), 1);
    RightClick(Centre(Point(0, 3)));
    ASSERT_EQ(Sel().GetCount(), 1);
    EXPECT_EQ(Head(), Point(0, 3));
    EXPECT_EQ(H().GetSelectedElement(), Point(0, 3));

    // An unselected series is selected by a right click as by a left one.
    RightClick(Centre(Point(2, 0)));
    EXPECT_EQ(Sel().GetCount(), 4);
    EXPECT_EQ(Head()->GetSeriesIndex(), 2);
}

TEST_F(Selection, AxesAreHitThroughTheirTickLabels)
{
    const RECT values = PixelBox(First(kKindValueAxisLabels));
    Click(POINT{(values.left + values.right) / 2, (values.top + values.bottom) / 2});
    EXPECT_EQ(Head(), First(kKindValueAxis));
    EXPECT_EQ(Head()->GetSelectionState(), kSelSingle);

    const RECT categories = PixelBox(First(kKindCategoryAxisLabels));
    Click(POINT{categories.left + 40, (categories.top + categories.bottom) / 2});
    EXPECT_EQ(Head(), First(kKindCategoryAxis));

    // Without the axis entity the labels select nothing of their own.
    wnd.GetSelection().RemoveAll();
    wnd.GetLayers().DeleteAllOfKind(kKindValueAxis);
    Click(POINT{(values.left + values.right) / 2, (values.top + values.bottom) / 2});
    ASSERT_NE(Head(), nullptr);
    EXPECT_EQ(Head()->GetElementKind(), kKindChartArea);
}

TEST_F(Selection, GridlinesPlotAreaChartAreaAndNothing)
{
    auto* grid = dynamic_cast<CGridLinesEntity*>(First(kKindValueGridlines));
    ASSERT_NE(grid, nullptr);
    const auto lines = grid->GetLines(wnd.GetPaintContext());
    ASSERT_GE(lines.size(), 3u);
    // Between the first two column groups, on the second gridline.
    const POINT onGrid{145, lines[1].a.y};
    Click(onGrid);
    EXPECT_EQ(Head(), grid);
    EXPECT_EQ(H().GetSelectedElement(), nullptr);

    const POINT inPlot{145, (lines[lines.size() - 1].a.y + lines[lines.size() - 2].a.y) / 2};
    Click(inPlot);
    EXPECT_EQ(Head(), First(kKindPlotArea));
    EXPECT_EQ(H().GetSelectedElement(), First(kKindPlotArea));

    Click(POINT{20, 20});
    EXPECT_EQ(Head(), First(kKindChartArea));
    EXPECT_EQ(H().GetSelectedElement(), nullptr);

    // Outside every element the selection is emptied and its members deselected.
    CChartEntity* area = Head();
    Click(POINT{-5, -5});
    EXPECT_EQ(Sel().GetCount(), 0);
    EXPECT_EQ(area->GetSelectionState(), kSelNone);
}

TEST_F(Selection, PressRepaintsWithErasing)
{
    services.invalidations.clear();
    H().OnLButtonDown(kMkLButton, POINT{20, 20});
    EXPECT_TRUE(H().IsDragging());
    H().OnLButtonUp(0, POINT{20, 20});
    EXPECT_FALSE(H().IsDragging());
    ASSERT_FALSE(services.invalidations.empty());
    EXPECT_TRUE(services.invalidations.front());
}

TEST_F(Selection, PreviewHandlerIgnoresTheMouse)
{
    wnd.UsePassiveHandler();
    CInertHandler* h = wnd.GetHandler();
    ASSERT_EQ(wnd.GetChartHandler(), nullptr);
    const POINT title = Centre(First(kKindChartTitle));
    h->OnLButtonDown(kMkLButton, title);
    h->OnMouseMove(kMkLButton, POINT{title.x + 30, title.y + 30});
    h->OnLButtonUp(0, POINT{title.x + 30, title.y + 30});
    h->OnRButtonDown(kMkRButton, title);
    h->OnLButtonDblClk(kMkLButton, title);
    EXPECT_EQ(Sel().GetCount(), 0);
    EXPECT_TRUE(services.menus.empty());
    EXPECT_TRUE(services.invalidations.empty());
    // It still sets the cursor.
    h->OnSetCursor();
    EXPECT_EQ(services.cursors, std::vector<CursorKind>{CursorKind::Arrow});
}

}  // namespace
