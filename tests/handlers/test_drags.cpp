// Dragging titles, the legend and the plot area; the XOR feedback on the client device context;
// the layout into a pixel rectangle and the rescale after a value change.
#include <cmath>
#include <map>

#include "engine/charts/ChartFrame.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/layout/ModelLayout.h"
#include "engine/charts/scale/ValueScale.h"
#include "engine/data/ChartModel.h"
#include "engine/entities/axes/AxisEntity.h"
#include "engine/entities/axes/GridLinesEntity.h"
#include "engine/entities/axes/ScaleLabelsEntity.h"
#include "tests/handlers/HandlerFixture.h"

using namespace handlertest;

namespace {

void ExpectMovedBy(const RECT& before, const RECT& after, int dx, int dy, const char* what)
{
    SCOPED_TRACE(what);
    // World round trips may truncate one pixel either way.
    EXPECT_NEAR(after.left - before.left, dx, 1);
    EXPECT_NEAR(after.right - before.right, dx, 1);
    EXPECT_NEAR(after.top - before.top, dy, 1);
    EXPECT_NEAR(after.bottom - before.bottom, dy, 1);
}

class Drags : public ::testing::Test, protected ChartFixture {
protected:
    void SetUp() override { Build(1); }

    // Pixel boxes of every entity of the kinds, by identifier.
    std::map<int, RECT> Boxes(std::initializer_list<int> kinds)
    {
        std::map<int, RECT> m;
        for (CChartEntity* p : wnd.GetLayers())
            for (int k : kinds)
                if (p->GetElementKind() == k) m[p->GetId()] = PixelBox(p);
        return m;
    }
    RECT PlotRect() { return PixelBox(First(kKindPlotArea)); }
    void SelectPlot()
    {
        Click(POINT{145, 65});
        ASSERT_EQ(H().GetSelectedElement(), First(kKindPlotArea));
    }
    // Rectangle records of the client device context.
    std::vector<RECT> OutlinesDrawn()
    {
        std::vector<RECT> v;
        for (const DcRecord& r : clientDC.Records())
            if (r.op == DcOp::Rectangle) v.push_back(r.rect);
        return v;
    }
};

TEST_F(Drags, TitleMovesByTheDragVector)
{
    CChartEntity* title = First(kKindChartTitle);
    const RECT before = PixelBox(title);
    const auto others = Boxes({kKindChartArea, kKindPlotArea, kKindLegend, kKindValueAxisTitle});
    const POINT from = Centre(title);
    Drag(from, POINT{from.x + 40, from.y + 25});
    ExpectMovedBy(before, PixelBox(title), 40, 25, "chart title");
    for (const auto& [id, rc] :
         Boxes({kKindChartArea, kKindPlotArea, kKindLegend, kKindValueAxisTitle}))
        EXPECT_TRUE(SameRect(rc, others.at(id))) << id;
    EXPECT_EQ(Head(), title);
    EXPECT_FALSE(services.invalidations.empty());
    EXPECT_FALSE(services.invalidations.back());
}

TEST_F(Drags, ReleaseWithoutMovementAppliesNothing)
{
    CChartEntity* title = First(kKindValueAxisTitle);
    const RECT before = PixelBox(title);
    const POINT at = Centre(title);
    H().OnLButtonDown(kMkLButton, at);
    H().OnMouseMove(kMkLButton, POINT{at.x + 30, at.y});
    H().OnLButtonUp(0, at);  // back where it started
    EXPECT_TRUE(SameRect(PixelBox(title), before));
    EXPECT_FALSE(H().IsFeedbackShown());
}

TEST_F(Drags, FeedbackIsAnXorOutlineDrawnAgainToHideIt)
{
    CChartEntity* title = First(kKindChartTitle);
    const RECT box = PixelBox(title);
    const POINT from = Centre(title);
    H().OnLButtonDown(kMkLButton, from);
    EXPECT_TRUE(OutlinesDrawn().empty());

    H().OnMouseMove(kMkLButton, POINT{from.x + 10, from.y + 5});
    ASSERT_TRUE(H().IsFeedbackShown());
    std::vector<RECT> drawn = OutlinesDrawn();
    ASSERT_EQ(drawn.size(), 1u);
    const DcRecord& r = clientDC.Records().back();
    EXPECT_EQ(r.rop2, R2_XORPEN);
    EXPECT_EQ(r.pen.nStyle, PS_DOT);
    EXPECT_FALSE(r.HasFill());
    EXPECT_NEAR(drawn[0].left, box.left + 10, 1);
    EXPECT_NEAR(drawn[0].top, box.top + 5, 1);

    // The next move erases the old outline (same rectangle again), then draws the new one.
    H().OnMouseMove(kMkLButton, POINT{from.x + 20, from.y + 5});
    drawn = OutlinesDrawn();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_TRUE(SameRect(drawn[1], drawn[0]));
    EXPECT_NEAR(drawn[2].left, box.left + 20, 1);

    // The release erases the last one; every outline was drawn exactly twice.
    H().OnLButtonUp(0, POINT{from.x + 20, from.y + 5});
    drawn = OutlinesDrawn();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_TRUE(SameRect(drawn[3], drawn[2]));
    EXPECT_FALSE(H().IsFeedbackShown());
    EXPECT_EQ(H().GetFeedback().GetCount(), 0);
    for (const DcRecord& rec : clientDC.Records()) EXPECT_EQ(rec.rop2, R2_XORPEN);
    // Every client device context was given back.
    EXPECT_EQ(services.clientDCReleases, 4);
}

TEST_F(Drags, FeedbackWithoutAClientDeviceContextStillTracks)
{
    services.clientDC = nullptr;
    CChartEntity* title = First(kKindChartTitle);
    const RECT before = PixelBox(title);
    const POINT from = Centre(title);
    Drag(from, POINT{from.x - 30, from.y + 10});
    ExpectMovedBy(before, PixelBox(title), -30, 10, "chart title");
    EXPECT_EQ(services.clientDCReleases, 0);
}

TEST_F(Drags, LegendMovesWithItsEntriesAndKeys)
{
    const auto legend = Boxes({kKindLegend, kKindLegendText, kKindLegendKey});
    const auto rest = Boxes({kKindChartTitle, kKindPlotArea});
    const RECT box = PixelBox(First(kKindLegend));
    // A point of the legend box not on an entry's text: the key column.
    const POINT from = Centre(All(kKindLegendKey)[0]);
    Drag(from, POINT{from.x - 50, from.y + 30});
    ASSERT_EQ(Head(), First(kKindLegend));
    ExpectMovedBy(box, PixelBox(First(kKindLegend)), -50, 30, "legend box");
    for (const auto& [id, rc] : Boxes({kKindLegend, kKindLegendText, kKindLegendKey}))
        ExpectMovedBy(legend.at(id), rc, -50, 30, "legend part");
    for (const auto& [id, rc] : Boxes({kKindChartTitle, kKindPlotArea}))
        EXPECT_TRUE(SameRect(rc, rest.at(id)));
}

TEST_F(Drags, MovingThePlotAreaKeepsTitleLegendAndChartAreaInPlace)
{
    SelectPlot();
    const auto held =
        Boxes({kKindChartArea, kKindChartTitle, kKindLegend, kKindLegendText, kKindLegendKey});
    const auto moved = Boxes({kKindPlotArea, kKindValueAxis, kKindDataPoint, kKindValueAxisTitle});
    Drag(POINT{145, 65}, POINT{165, 90});
    EXPECT_FALSE(H().IsFeedbackShown());

    for (const auto& [id, rc] :
         Boxes({kKindChartArea, kKindChartTitle, kKindLegend, kKindLegendText, kKindLegendKey})) {
        SCOPED_TRACE(id);
        const RECT& b = held.at(id);
        EXPECT_TRUE(SameRect(rc, b))
            << rc.left << "," << rc.top << " was " << b.left << "," << b.top;
    }
    for (const auto& [id, rc] :
         Boxes({kKindPlotArea, kKindValueAxis, kKindDataPoint, kKindValueAxisTitle}))
        ExpectMovedBy(moved.at(id), rc, 20, 25, "plot element");
    // The plot area stays selected for the next drag.
    EXPECT_EQ(H().GetSelectedElement(), First(kKindPlotArea));
    EXPECT_EQ(wnd.LayoutResults().GetMapping().GetWorldOriginX(), -(H().GetDragVector().x));
}

TEST_F(Drags, RepeatedPlotDragsDoNotCreep)
{
    SelectPlot();
    const auto held =
        Boxes({kKindChartArea, kKindChartTitle, kKindLegend, kKindLegendText, kKindLegendKey});
    POINT at{145, 65};
    const POINT steps[] = {{7, 3}, {-13, 11}, {5, -9}, {-1, 17}, {23, -2}, {-3, -5}};
    for (const POINT& d : steps) {
        const POINT to{at.x + d.x, at.y + d.y};
        Drag(at, to);
        ASSERT_EQ(H().GetSelectedElement(), First(kKindPlotArea));
        at = to;
        // And a resize by the right edge.
        const RECT rc = PlotRect();
        const POINT edge{rc.right, (rc.top + rc.bottom) / 2};
        Hover(edge);
        ASSERT_EQ(H().GetHandleCode(), kHandleRight);
        Drag(edge, POINT{edge.x - d.y, edge.y});
        Hover(at);
    }
    for (const auto& [id, rc] :
         Boxes({kKindChartArea, kKindChartTitle, kKindLegend, kKindLegendText, kKindLegendKey}))
        EXPECT_TRUE(SameRect(rc, held.at(id))) << id;
}

TEST_F(Drags, HandlesOfTheSelectedPlotArea)
{
    // Without a selected plot area no handle is offered.
    const RECT rc = PlotRect();
    Hover(POINT{rc.right, rc.bottom});
    EXPECT_EQ(H().GetHandleCode(), kHandleNone);

    SelectPlot();
    const int mx = (rc.left + rc.right) / 2;
    const int my = (rc.top + rc.bottom) / 2;
    struct Case {
        POINT pt;
        int code;
        CursorKind cursor;
    };
    const Case cases[] = {
        {{rc.left, rc.top}, kHandleCorner1, CursorKind::SizeDiagonalDown},
        {{mx, rc.top}, kHandleTop, CursorKind::SizeVertical},
        {{rc.right, rc.top}, kHandleTopRight, CursorKind::SizeDiagonalUp},
        {{rc.right, my}, kHandleRight, CursorKind::SizeHorizontal},
        {{rc.right + 2, rc.bottom + 1}, kHandleCorner2, CursorKind::SizeDiagonalDown},
        {{mx - 1, rc.bottom - 2}, kHandleBottom, CursorKind::SizeVertical},
        {{rc.left, rc.bottom}, kHandleBottomLeft, CursorKind::SizeDiagonalUp},
        {{rc.left + 2, my}, kHandleLeft, CursorKind::SizeHorizontal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Hover(POINT{145, 65});
        EXPECT_EQ(H().GetHandleCode(), kHandleNone);
        EXPECT_EQ(H().GetCursorKind(), 0);
        services.cursors.clear();
        Hover(c.pt);
        EXPECT_EQ(H().GetHandleCode(), c.code);
        ASSERT_FALSE(services.cursors.empty());
        EXPECT_EQ(services.cursors.back(), c.cursor);
    }
    // Three pixels away is too far, and so are pointers dragged far outside the window (their
    // distance squared is past the int range).
    for (const POINT far : {POINT{rc.right + 3, rc.bottom}, POINT{rc.right, 89201},
                            POINT{-2000000000, rc.top}, POINT{2147483647, -2147483647}}) {
        Hover(far);
        EXPECT_EQ(H().GetHandleCode(), kHandleNone);
        EXPECT_EQ(services.cursors.back(), CursorKind::Arrow);
    }
}

TEST_F(Drags, CornerResizeLaysTheModelOutIntoTheNewRectangle)
{
    SelectPlot();
    const RECT before = PlotRect();
    const auto held = Boxes({kKindChartArea, kKindChartTitle, kKindLegend});
    Hover(POINT{before.right, before.bottom});
    ASSERT_EQ(H().GetHandleCode(), kHandleCorner2);

    const POINT to{before.right - 60, before.bottom - 40};
    H().OnLButtonDown(kMkLButton, POINT{before.right, before.bottom});
    EXPECT_EQ(Head(), First(kKindPlotArea));  // a press on a handle keeps the selection
    H().OnMouseMove(kMkLButton, to);
    // The feedback is the resized rectangle.
    ASSERT_FALSE(OutlinesDrawn().empty());
    const RECT outline = OutlinesDrawn().back();
    EXPECT_EQ(outline.left, before.left);
    EXPECT_NEAR(outline.right, to.x, 1);
    H().OnLButtonUp(0, to);

    const RECT after = PlotRect();
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_NEAR(after.right, to.x, 1);
    EXPECT_NEAR(after.bottom, to.y, 1);
    const CChartLayout& m = wnd.LayoutResults();
    EXPECT_NEAR(m.GetPlotWidth(), to.x - before.left, 1);
    EXPECT_NEAR(m.GetPlotHeight(), to.y - before.top, 1);
    EXPECT_EQ(m.GetMapping().GetWorldOriginX(), 0.0);
    for (const auto& [id, rc] : Boxes({kKindChartArea, kKindChartTitle, kKindLegend}))
        EXPECT_TRUE(SameRect(rc, held.at(id))) << id;
}

TEST_F(Drags, EdgeDraggedPastTheOppositeEdgeChangesNothing)
{
    SelectPlot();
    const RECT before = PlotRect();
    const CChartLayout& m = wnd.LayoutResults();
    const double fy = m.GetMapping().GetUnitsPerPixelY();
    const POINT top{(before.left + before.right) / 2, before.top};
    Hover(top);
    ASSERT_EQ(H().GetHandleCode(), kHandleTop);
    Drag(top, POINT{top.x, before.bottom + 30});
    EXPECT_TRUE(SameRect(PlotRect(), before));
    EXPECT_EQ(m.GetMapping().GetUnitsPerPixelY(), fy);
    // Onto the opposite edge: an empty rectangle.
    Hover(top);
    Drag(top, POINT{top.x, before.bottom});
    EXPECT_TRUE(SameRect(PlotRect(), before));
}

TEST_F(Drags, ScatterPlotAreaResizesByItsCornersAlongTheDiagonal)
{
    Build(24);
    SelectPlot();
    const RECT before = PlotRect();
    // Edge middles are no handles here.
    Hover(POINT{(before.left + before.right) / 2, before.top});
    EXPECT_EQ(H().GetHandleCode(), kHandleNone);
    Hover(POINT{before.right, before.bottom});
    ASSERT_EQ(H().GetHandleCode(), kHandleCorner2);
    EXPECT_EQ(services.cursors.back(), CursorKind::SizeDiagonalDown);

    // 40 left and 12 up: the corner moves 12 pixels along the diagonal.
    Drag(POINT{before.right, before.bottom}, POINT{before.right - 40, before.bottom - 12});
    const RECT after = PlotRect();
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_NEAR(after.right, before.right - 12, 1);
    EXPECT_NEAR(after.bottom, before.bottom - 12, 1);

    // The other diagonal: the top-right corner dragged 5 right and 30 down goes inwards, 5
    // left and 5 down (the drag's side of the diagonal decides the direction).
    const RECT r2 = PlotRect();
    Hover(POINT{r2.right, r2.top});
    ASSERT_EQ(H().GetHandleCode(), kHandleTopRight);
    EXPECT_EQ(services.cursors.back(), CursorKind::SizeDiagonalUp);
    Drag(POINT{r2.right, r2.top}, POINT{r2.right + 5, r2.top + 30});
    const RECT r3 = PlotRect();
    EXPECT_NEAR(r3.right, r2.right - 5, 1);
    EXPECT_NEAR(r3.top, r2.top + 5, 1);
    EXPECT_EQ(r3.left, r2.left);
    EXPECT_NEAR(r3.bottom, r2.bottom, 1);
}

// ---- Text boxes across a change of the mapping -----------------------------------------------------

namespace {

// Values up to 150: the value labels run to 160, the widest of them three digits.
const testsupport::ValueTable kTallValues = {{150, 90, 40}, {120, 60, 30}};

// How far a text box lies from the plot edge (or zero line) it hangs from, and its size; the
// distance is measured from the box's edge that faces the line.
struct Placement {
    int gap, width, height;
};

// Boxes beside the plot's left edge (or the bars' zero line at x = 0) and under its bottom edge
// (or the zero line at y = 0). With non-negative values both zero lines are plot edges.
Placement PlacementOf(const RECT& box, const RECT& plot, bool bBeside)
{
    const int gap = bBeside ? plot.left - box.right : box.top - plot.bottom;
    return Placement{gap, box.right - box.left, box.bottom - box.top};
}

}  // namespace

TEST(TextBoxesAcrossRescale, PlotCornerDragKeepsLabelAndTitleBoxesAtTheirPixelSize)
{
    // Dragging the top-left corner in narrows and lowers the plot: world boxes would shrink with
    // it (the value labels' band cut their leading digits: "L60" for "160").
    for (int type : {1, 4, 7, 10, 13, 21, 24}) {
        SCOPED_TRACE(type);
        ChartFixture f;
        testsupport::FillTable(f.wnd, kTallValues);
        f.wnd.SetChartType(static_cast<short>(type));
        f.wnd.CreateChart();
        const bool bBars = charttype::IsBar(type);
        const RECT plot = f.PixelBox(f.First(kKindPlotArea));
        // A free spot of the plot area (gridlines, walls and shapes lie over much of it).
        for (int dy = 3; dy < 40 && f.H().GetSelectedElement() != f.First(kKindPlotArea); ++dy)
            f.Click(POINT{plot.right - 3, plot.top + dy});
        ASSERT_EQ(f.H().GetSelectedElement(), f.First(kKindPlotArea));
        f.Hover(POINT{plot.left, plot.top});
        ASSERT_EQ(f.H().GetHandleCode(), kHandleCorner1);

        // Which boxes lie beside the plot and which under it.
        const std::pair<int, bool> kinds[] = {{kKindValueAxisLabels, !bBars},
                                              {kKindCategoryAxisLabels, bBars},
                                              {kKindValueAxisTitle, !bBars},
                                              {kKindCategoryAxisTitle, bBars}};
        const RECT valueTitle = f.PixelBox(f.First(kKindValueAxisTitle));
        std::map<int, Placement> before;
        for (const auto& [kind, beside] : kinds)
            before[kind] = PlacementOf(f.PixelBox(f.First(kind)), plot, beside);
        const auto isLabels = [](int kind) {
            return kind == kKindValueAxisLabels || kind == kKindCategoryAxisLabels;
        };

        // Scatter plots resize along the corner's diagonal: by the shorter component.
        const int dx = charttype::IsScatter(type) ? 50 : 60;
        f.Drag(POINT{plot.left, plot.top}, POINT{plot.left + 60, plot.top + 50});
        const RECT after = f.PixelBox(f.First(kKindPlotArea));
        ASSERT_NEAR(after.left, plot.left + dx, 1);
        ASSERT_NEAR(after.top, plot.top + 50, 1);
        for (const auto& [kind, beside] : kinds) {
            SCOPED_TRACE(kind);
            const Placement now = PlacementOf(f.PixelBox(f.First(kind)), after, beside);
            EXPECT_NEAR(now.gap, before[kind].gap, 1);
            // Tick labels stretch along their axis with the plot; the rest keeps its size.
            if (!isLabels(kind) || beside) {
                EXPECT_NEAR(now.width, before[kind].width, 1);
            }
            if (!isLabels(kind) || !beside) {
                EXPECT_NEAR(now.height, before[kind].height, 1);
            }
        }
        // The titles keep their place along the plot side they name (the middle of the plot,
        // the 3-D families' depth included, where the front plane is the plot area).
        const auto share = [bBars](const RECT& title, const RECT& rc) {
            return bBars ? ((title.left + title.right) / 2.0 - rc.left) / (rc.right - rc.left)
                         : ((title.top + title.bottom) / 2.0 - rc.top) / (rc.bottom - rc.top);
        };
        EXPECT_NEAR(share(f.PixelBox(f.First(kKindValueAxisTitle)), after), share(valueTitle, plot),
                    0.02);
        // Tick labels still stand one per tick along their axis.
        const RECT labels = f.PixelBox(f.First(kKindValueAxisLabels));
        if (bBars) {
            EXPECT_NEAR(labels.left, after.left, 1);
            EXPECT_NEAR(labels.right, after.right, 1);
        } else {
            EXPECT_NEAR(labels.top, after.top, 1);
            EXPECT_NEAR(labels.bottom, f.wnd.WorldToPixel(CGePoint2d(0, 0)).y, 1);
        }
    }
}

TEST(TextBoxesAcrossRescale, ValueChangeWidensTheValueLabelsAndKeepsTheOtherLabels)
{
    ChartFixture f;
    f.wnd.SetShow(kShowDataLabels, TRUE);
    f.Build(1);
    CChartModel& m = *f.wnd.GetModel();
    const CChartLayout& mL = f.wnd.LayoutResults();
    const RECT plot = f.PixelBox(f.First(kKindPlotArea));
    const int H = f.wnd.GetTextHeight();
    const Placement values = PlacementOf(f.PixelBox(f.First(kKindValueAxisLabels)), plot, true);
    const Placement names = PlacementOf(f.PixelBox(f.First(kKindCategoryAxisLabels)), plot, false);
    std::vector<RECT> dataLabels;
    for (CChartEntity* p : f.All(kKindDataLabel)) dataLabels.push_back(f.PixelBox(p));
    ASSERT_EQ(mL.GetAxisTop(), 14.0);

    m.PutCell(1, 2, 150.0);
    f.H().RescaleAfterEdit();
    ASSERT_EQ(mL.GetAxisTop(), 160.0);

    // "160" needs more room than "14": the band grows away from the plot.
    const int widest = chartlayout::ValueLabelWidth(mL, 1, H);
    EXPECT_GT(widest, values.width);
    EXPECT_EQ(f.wnd.GetMargins().m_nDataAxisSignWidth, widest);
    const Placement v = PlacementOf(f.PixelBox(f.First(kKindValueAxisLabels)), plot, true);
    EXPECT_NEAR(v.gap, values.gap, 1);
    EXPECT_NEAR(v.width, widest, 1);
    // The category names keep their row under the zero line.
    const Placement n = PlacementOf(f.PixelBox(f.First(kKindCategoryAxisLabels)), plot, false);
    EXPECT_NEAR(n.gap, names.gap, 1);
    EXPECT_NEAR(n.height, names.height, 1);
    EXPECT_NEAR(n.height, H, 1);
    // Data labels keep their size and the edge that faces their points: the bottom edge of a
    // label over a column follows the column's (now lower) top.
    const std::vector<CChartEntity*> now = f.All(kKindDataLabel);
    ASSERT_EQ(now.size(), dataLabels.size());
    for (size_t k = 0; k < now.size(); ++k) {
        SCOPED_TRACE(k);
        const RECT rc = f.PixelBox(now[k]);
        EXPECT_NEAR(rc.right - rc.left, dataLabels[k].right - dataLabels[k].left, 1);
        EXPECT_NEAR(rc.bottom - rc.top, dataLabels[k].bottom - dataLabels[k].top, 1);
        const double v0 = now[k]->GetValue();
        EXPECT_LE(rc.bottom, f.wnd.WorldToPixel(CGePoint2d(0, v0)).y) << v0;
    }
}

// ---- Category labels where values go negative -----------------------------------------------

namespace {

// The category labels' boxes, in container order.
std::vector<RECT> CategoryLabelBoxes(ChartFixture& f)
{
    std::vector<RECT> v;
    for (CChartEntity* p : f.All(kKindCategoryAxisLabels)) v.push_back(f.PixelBox(p));
    return v;
}

// What CreateChart builds, under the mapping in force: a new layout would put a resized plot
// back into its margins.
std::vector<RECT> CategoryLabelBoxesOfARebuild(ChartFixture& f, int type)
{
    f.wnd.GetSelection().RemoveAll();
    f.wnd.GetLayers().RemoveAll();
    f.wnd.CreateHandler(type);
    f.wnd.CreateFrame(type);
    f.wnd.GetFrame()->Build();
    return CategoryLabelBoxes(f);
}

void ExpectSameBoxes(const std::vector<RECT>& kept, const std::vector<RECT>& rebuilt)
{
    ASSERT_EQ(kept.size(), rebuilt.size());
    ASSERT_FALSE(kept.empty());
    for (size_t k = 0; k < kept.size(); ++k) {
        SCOPED_TRACE(k);
        // World round trips may truncate one pixel either way.
        EXPECT_NEAR(kept[k].left, rebuilt[k].left, 1);
        EXPECT_NEAR(kept[k].right, rebuilt[k].right, 1);
        EXPECT_NEAR(kept[k].top, rebuilt[k].top, 1);
        EXPECT_NEAR(kept[k].bottom, rebuilt[k].bottom, 1);
    }
}

struct LabelCase {
    int type;
    testsupport::ValueTable values;
    double edited;  // the new value of the second series' second cell
    int dx;         // how far the plot's top-left corner goes right (it goes 50 pixels down)
};

// With negative values the labels stand outside the plot's negative edge, away from the zero
// line; without, the zero line is that edge. The bars' labels stand a share of the plot's width
// left of it, which a resize keeps only as long as that width: their corner moves but a little.
const LabelCase kLabelCases[] = {
    {2, {{40, -30, 20, 10}, {20, 15, -10, 30}}, -75, 60},
    {7, {{40, -30, 20, 10}, {20, 15, -10, 30}}, -75, 8},
    {4, {{40, -30, 20, 10}, {20, 15, -10, 30}}, -75, 60},
    {10, {{40, -30, 20, 10}, {20, 15, -10, 30}}, -75, 8},
    {13, {{40, -30, 20, 10}, {20, 15, -10, 30}}, -75, 60},
    {22, {{40, -30, 20, 10}, {20, 15, -10, 30}}, -75, 60},
    {25, {{4, 1, 2, 3}, {20, -35, -10, 30}}, -75, 60},
    {1, {{40, 30, 20, 10}, {20, 15, 10, 30}}, 95, 60},
    {7, {{40, 30, 20, 10}, {20, 15, 10, 30}}, 95, 8},
};

}  // namespace

TEST(CategoryLabelsAcrossRescale, ValueChangeKeepsThemWhereARebuildPutsThem)
{
    for (const LabelCase& c : kLabelCases) {
        SCOPED_TRACE(c.type);
        ChartFixture f;
        testsupport::FillTable(f.wnd, c.values);
        f.wnd.SetChartType(static_cast<short>(c.type));
        f.wnd.CreateChart();
        CChartModel& m = *f.wnd.GetModel();
        const CChartLayout& mL = f.wnd.LayoutResults();
        const double bottom = mL.GetAxisBottom();
        const double top = mL.GetAxisTop();

        m.PutCell(1, 1, c.edited);
        f.H().RescaleAfterEdit();
        // The scale changed: the zero line moved in the plot.
        ASSERT_TRUE(mL.GetAxisBottom() != bottom || mL.GetAxisTop() != top);
        const std::vector<RECT> kept = CategoryLabelBoxes(f);
        ExpectSameBoxes(kept, CategoryLabelBoxesOfARebuild(f, c.type));
    }
}

TEST(CategoryLabelsAcrossRescale, PlotResizeKeepsThemWhereARebuildPutsThem)
{
    for (const LabelCase& c : kLabelCases) {
        SCOPED_TRACE(c.type);
        ChartFixture f;
        testsupport::FillTable(f.wnd, c.values);
        f.wnd.SetChartType(static_cast<short>(c.type));
        f.wnd.CreateChart();
        const RECT plot = f.PixelBox(f.First(kKindPlotArea));
        for (int dy = 3; dy < 40 && f.H().GetSelectedElement() != f.First(kKindPlotArea); ++dy)
            f.Click(POINT{plot.right - 3, plot.top + dy});
        ASSERT_EQ(f.H().GetSelectedElement(), f.First(kKindPlotArea));
        f.Hover(POINT{plot.left, plot.top});
        ASSERT_EQ(f.H().GetHandleCode(), kHandleCorner1);

        f.Drag(POINT{plot.left, plot.top}, POINT{plot.left + c.dx, plot.top + 50});
        ASSERT_FALSE(SameRect(f.PixelBox(f.First(kKindPlotArea)), plot));
        const std::vector<RECT> kept = CategoryLabelBoxes(f);
        ExpectSameBoxes(kept, CategoryLabelBoxesOfARebuild(f, c.type));
    }
}

// ---- Layout into a pixel rectangle --------------------------------------------------------------

TEST(LayoutForRect, OriginAndFactorsByType)
{
    struct Case {
        int type;
        POINT p1, p2;
        int originX, originY, plotW, plotH;
    };
    // 3 x 4 table with values 1..12 and a negative first value, so that Q > 0 off the pies.
    for (int type : {1, 7, 21, 24, 19, 20}) {
        SCOPED_TRACE(type);
        ChartFixture f;
        f.Build(type);
        CChartModel& m = *f.wnd.GetModel();
        const CChartLayout& mL = f.wnd.LayoutResults();
        const CPlotMapping& mp = mL.GetMapping();
        const int P = mL.GetPosUnits();
        const int Q = mL.GetNegUnits();
        const int C = m.GetCategoryCount();
        const double extent = (mL.GetMin() >= 0 ? P : P + Q) * mL.GetUnit();
        const int scaleW = mL.GetScaleWidth();
        const int scaleH = mL.GetScaleHeight();
        const POINT p1{100, 60};
        const POINT p2{300, 210};
        chartlayout::LayoutForRect(f.wnd, p1, p2);
        EXPECT_EQ(mp.GetWorldOriginX(), 0.0);
        EXPECT_EQ(mp.GetWorldOriginY(), 0.0);
        if (charttype::IsBar(type)) {
            EXPECT_EQ(mp.GetPixelOriginX(), static_cast<int>(100 + double(Q) / (P + Q) * 200));
            EXPECT_EQ(mp.GetPixelOriginY(), 210);
            EXPECT_DOUBLE_EQ(mp.GetUnitsPerPixelX(), extent / 200);
            EXPECT_DOUBLE_EQ(mp.GetUnitsPerPixelY(), double(C) / 150);
        } else if (charttype::IsPie2D(type)) {
            EXPECT_EQ(mL.GetPlotWidth(), 150);
            EXPECT_EQ(mL.GetPlotHeight(), 150);
            EXPECT_EQ(mp.GetPixelOriginX(), 200);
            EXPECT_EQ(mp.GetPixelOriginY(), 135);
            EXPECT_DOUBLE_EQ(mp.GetUnitsPerPixelX(), double(scaleW) / 150);
            EXPECT_DOUBLE_EQ(mp.GetUnitsPerPixelY(), double(scaleH) / 150);
        } else if (charttype::IsPie3D(type)) {
            EXPECT_EQ(mL.GetPlotWidth(), 200);
            EXPECT_EQ(mL.GetPlotHeight(), 100);
            EXPECT_EQ(mp.GetPixelOriginX(), 200);
            EXPECT_EQ(mp.GetPixelOriginY(), 110);
            EXPECT_DOUBLE_EQ(mp.GetUnitsPerPixelX(), double(scaleW) / 200);
            EXPECT_DOUBLE_EQ(mp.GetUnitsPerPixelY(), double(scaleH) / 100);
        } else if (charttype::IsScatter(type)) {
            const int Px = mL.GetXPosUnits();
            const int Qx = mL.GetXNegUnits();
            EXPECT_EQ(mp.GetPixelOriginX(), static_cast<int>(100 + double(Qx) / (Px + Qx) * 200));
            EXPECT_EQ(mp.GetPixelOriginY(), static_cast<int>(210 - double(Q) / (P + Q) * 150));
        } else {
            const int cells = charttype::IsArea(type) ? C - 1 : C;
            EXPECT_EQ(mp.GetPixelOriginX(), 100);
            EXPECT_EQ(mp.GetPixelOriginY(), static_cast<int>(210 - double(Q) / (P + Q) * 150));
            EXPECT_DOUBLE_EQ(mp.GetUnitsPerPixelX(), double(cells) / 200);
            EXPECT_DOUBLE_EQ(mp.GetUnitsPerPixelY(), extent / 150);
            EXPECT_EQ(mL.GetPlotWidth(), 200);
            EXPECT_EQ(mL.GetPlotHeight(), 150);
        }
        EXPECT_EQ(mL.GetClientWidth(), 440);
    }
}

TEST(LayoutForRect, RepeatedPieLayoutsDoNotCompound)
{
    ChartFixture f;
    f.Build(19);
    const CChartLayout& m = f.wnd.LayoutResults();
    const int full = m.GetScaleWidth();
    chartlayout::LayoutForRect(f.wnd, POINT{0, 0}, POINT{100, 100});
    chartlayout::LayoutForRect(f.wnd, POINT{0, 0}, POINT{50, 50});
    EXPECT_DOUBLE_EQ(m.GetMapping().GetUnitsPerPixelX(), full / 50.0);
}

TEST(LayoutForRect, EmptyRectangleKeepsTheMapping)
{
    for (int type : {1, 19, 20}) {
        ChartFixture f;
        f.Build(type);
        const CChartLayout& m = f.wnd.LayoutResults();
        const CPlotMapping& mp = m.GetMapping();
        const double fx = mp.GetUnitsPerPixelX();
        const int ox = mp.GetPixelOriginX();
        chartlayout::LayoutForRect(f.wnd, POINT{100, 60}, POINT{100, 200});
        chartlayout::LayoutForRect(f.wnd, POINT{100, 60}, POINT{300, 60});
        // a 3-D pie one pixel high: no plot
        chartlayout::LayoutForRect(f.wnd, POINT{100, 60}, POINT{300, 61});
        if (type != 20) chartlayout::LayoutForRect(f.wnd, POINT{100, 60}, POINT{100, 60});
        if (type == 20) {
            EXPECT_EQ(mp.GetUnitsPerPixelX(), fx) << type;
            EXPECT_EQ(mp.GetPixelOriginX(), ox) << type;
        }
        EXPECT_TRUE(std::isfinite(mp.GetUnitsPerPixelX())) << type;
        EXPECT_TRUE(std::isfinite(mp.GetUnitsPerPixelY())) << type;
    }
}

// ---- Rescale after a value change ---------------------------------------------------------------

TEST_F(Drags, RescaleStretchesTheValueElementsInTheSamePlot)
{
    CChartModel& m = *wnd.GetModel();
    const CChartLayout& mL = wnd.LayoutResults();
    const RECT plot = PlotRect();
    const double oldTop = mL.GetAxisTop();
    const int zeroY = wnd.WorldToPixel(CGePoint2d(0, 0)).y;
    First(kKindValueGridlines)->SetLineColor(0x000000FFu);
    First(kKindValueAxisLabels)->SetFillColor(0x0000FF00u);

    // Nothing changed: nothing happens.
    const double fy = mL.GetMapping().GetUnitsPerPixelY();
    H().RescaleAfterEdit();
    EXPECT_EQ(mL.GetMapping().GetUnitsPerPixelY(), fy);

    m.PutCell(1, 2, 30.0);
    H().RescaleAfterEdit();
    EXPECT_EQ(mL.GetMax(), 30.0);
    EXPECT_GT(mL.GetAxisTop(), oldTop);
    EXPECT_GT(mL.GetAxisTop(), 30.0);
    // Same plot rectangle, zero line back on its bottom.
    const RECT after = PlotRect();
    EXPECT_NEAR(after.top, plot.top, 1);
    EXPECT_NEAR(after.bottom, plot.bottom, 1);
    EXPECT_EQ(after.left, plot.left);
    EXPECT_EQ(after.right, plot.right);
    EXPECT_NEAR(wnd.WorldToPixel(CGePoint2d(0, 0)).y, zeroY, 1);

    auto* axis = dynamic_cast<CAxisEntity*>(First(kKindValueAxis));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->GetEnd(), mL.GetAxisTop());
    EXPECT_EQ(axis->GetMajorStep(), mL.GetUnit());
    EXPECT_EQ(axis->GetPoint2().y, mL.GetAxisTop());
    auto* labels = dynamic_cast<CScaleLabelsEntity*>(First(kKindValueAxisLabels));
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(labels->GetStep(), mL.GetUnit());
    EXPECT_EQ(labels->GetFillColorRef(), 0x0000FF00u);
    auto* grid = dynamic_cast<CGridLinesEntity*>(First(kKindValueGridlines));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetStep(), mL.GetUnit());
    EXPECT_EQ(grid->GetEnd(), mL.GetAxisTop());
    EXPECT_EQ(grid->GetLineColorRef(), 0x000000FFu);
    EXPECT_EQ(All(kKindValueGridlines).size(), 1u);
    EXPECT_EQ(All(kKindValueAxisLabels).size(), 1u);
}

// The rescale stores the scale a new layout of the edited table would, for every family that
// rescales; the value axis and plot area take its ends along their own direction.
TEST(RescaleAfterEdit, StoresTheScaleOfTheEditedTable)
{
    const testsupport::ValueTable mixed = {{40, -30, 20, 10}, {20, 15, -10, 30}};
    const testsupport::ValueTable oneBelow = {{40, 30, 20, 10}, {20, -15, 10, 30}};
    const struct {
        int type;
        const testsupport::ValueTable& table;
        double edited;  // the new value of the second series' second cell
    } cases[] = {
        {1, mixed, 95},  {1, mixed, -75}, {1, oneBelow, 12},  // the negative gone: +0 end
        {7, mixed, 95},  {7, mixed, -75}, {7, oneBelow, 12}, {2, mixed, -75},
        {3, mixed, -75}, {13, mixed, 95}, {14, mixed, -75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.edited);
        ChartFixture f;
        testsupport::FillTable(f.wnd, c.table);
        f.wnd.SetChartType(static_cast<short>(c.type));
        f.wnd.CreateChart();
        CChartModel& m = *f.wnd.GetModel();
        const CChartLayout& mL = f.wnd.LayoutResults();
        m.PutCell(1, 1, c.edited);
        f.H().RescaleAfterEdit();

        const chartscale::Scale s = chartscale::ComputeScale(m.GetTable(), m.GetSeriesCount(),
                                                             m.GetCategoryCount(), c.type);
        EXPECT_EQ(mL.GetMax(), s.max);
        EXPECT_EQ(mL.GetMin(), s.min);
        EXPECT_EQ(mL.GetUnit(), s.unit);
        EXPECT_EQ(mL.GetAxisTop(), s.top);
        EXPECT_EQ(mL.GetAxisBottom(), s.bottom);
        EXPECT_FALSE(mL.GetAxisBottom() == 0.0 && std::signbit(mL.GetAxisBottom()));

        const bool bBars = charttype::IsBar(c.type);
        auto* axis = dynamic_cast<CAxisEntity*>(f.First(kKindValueAxis));
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis->GetStart(), s.bottom);
        EXPECT_EQ(axis->GetEnd(), s.top);
        EXPECT_EQ(bBars ? axis->GetPoint1().x : axis->GetPoint1().y, s.bottom);
        EXPECT_EQ(bBars ? axis->GetPoint2().x : axis->GetPoint2().y, s.top);
        auto* plot = dynamic_cast<CRectEntity*>(f.First(kKindPlotArea));
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(bBars ? plot->GetCorner1().x : plot->GetCorner2().y, s.bottom);
        EXPECT_EQ(bBars ? plot->GetCorner2().x : plot->GetCorner1().y, s.top);

        // A fresh layout of the same table agrees.
        f.wnd.CreateChart();
        EXPECT_EQ(mL.GetAxisTop(), s.top);
        EXPECT_EQ(mL.GetAxisBottom(), s.bottom);
    }
}

}  // namespace
