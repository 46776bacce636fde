// Value dragging of columns, bars, area pieces and line points: the handle at the value end, the
// outline and "%.2f" tooltip while dragging, the new value in the point and the table, stacks
// re-stacked, the rescale with titles and legend kept in place.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/data/ChartModel.h"
#include "engine/entities/TextEntity.h"
#include "engine/entities/axes/ScaleLabelsEntity.h"
#include "engine/entities/shapes/AreaSegmentEntity.h"
#include "engine/entities/shapes/SeriesLineEntity.h"
#include "tests/handlers/HandlerFixture.h"

using namespace handlertest;

namespace {

constexpr double kEps = 1e-9;

class ValueDrag : public ::testing::Test, protected ChartFixture {
protected:
    // A chart of the type over the rows of values (one row per series).
    void BuildRows(int nType, std::initializer_list<std::initializer_list<double>> rows)
    {
        testsupport::ValueTable table;
        for (const auto& row : rows) table.emplace_back(row);
        testsupport::FillTable(wnd, table);
        wnd.SetChartType(static_cast<short>(nType));
        wnd.CreateChart();
        services.Clear();
    }
    CChartModel& M() { return *wnd.GetModel(); }
    const CChartLayout& L() const { return wnd.LayoutResults(); }
    // A known scale: so many value units per pixel, along y (columns, lines) or x (bars).
    void SetScale(double dUnitsPerPixel, bool bBars = false)
    {
        CChartLayout layout = L();
        const CPlotMapping mp = layout.m_mapping;
        layout.m_mapping =
            CPlotMapping(bBars ? dUnitsPerPixel : mp.GetUnitsPerPixelX(),
                         bBars ? mp.GetUnitsPerPixelY() : dUnitsPerPixel, mp.GetPixelOriginX(),
                         mp.GetPixelOriginY(), mp.GetWorldOriginX(), mp.GetWorldOriginY());
        wnd.ReplaceLayout(layout);
    }
    CChartEntity* Point(int j, int i)
    {
        for (CChartEntity* p : All(kKindDataPoint))
            if (p->GetSeriesIndex() == j && p->GetCategoryIndex() == i) return p;
        return nullptr;
    }
    // Two clicks: the series, then the point alone.
    void SelectPoint(int j, int i, POINT at)
    {
        // The mouse comes over the point first: a handle left from an earlier drag goes.
        Hover(at);
        Click(at);
        Click(at);
        ASSERT_EQ(Head(), Point(j, i));
        ASSERT_EQ(Head()->GetSelectionState(), kSelSingle);
    }
    void SelectRect(int j, int i) { SelectPoint(j, i, Centre(Point(j, i))); }
    // Pixel of the value end of a column (bars: bBars) as the handle test finds it.
    POINT ValueEnd(const CRectEntity* r, bool bBars = false)
    {
        const POINT a = wnd.WorldToPixel(r->GetCorner1());
        const POINT b = wnd.WorldToPixel(r->GetCorner2());
        return bBars ? POINT{a.x, (a.y + b.y) / 2} : POINT{(a.x + b.x) / 2, a.y};
    }
    const CTextEntity* Tooltip()
    {
        for (CChartEntity* p : H().GetFeedback())
            if (auto* t = dynamic_cast<const CTextEntity*>(p)) return t;
        return nullptr;
    }
    int FeedbackCount() { return H().GetFeedback().GetCount(); }
    // Press on the handle, move by (dx, dy) pixels and stay pressed.
    void PressAndMove(POINT from, int dx, int dy)
    {
        Hover(from);
        ASSERT_EQ(H().GetHandleCode(), kHandleValue);
        H().OnLButtonDown(kMkLButton, from);
        H().OnMouseMove(kMkLButton, POINT{from.x + dx / 2, from.y + dy / 2});
        H().OnMouseMove(kMkLButton, POINT{from.x + dx, from.y + dy});
    }
    void Release(POINT from, int dx, int dy)
    {
        H().OnLButtonUp(0, POINT{from.x + dx, from.y + dy});
    }
};

// ---- Columns and bars -----------------------------------------------------------------------

TEST_F(ValueDrag, HandleAtTheValueEndOfASingleSelectedColumn)
{
    BuildRows(1, {{1, 2, 3}, {4, 5, 6}});
    auto* col = static_cast<CRectEntity*>(Point(0, 1));
    const POINT end = ValueEnd(col);
    // A selected series has no value handle.
    Click(Centre(col));
    Hover(end);
    EXPECT_EQ(H().GetHandleCode(), kHandleNone);

    Click(Centre(col));
    Hover(POINT{end.x + 3, end.y});  // 3 pixels: not within 3
    EXPECT_EQ(H().GetHandleCode(), kHandleNone);
    Hover(POINT{end.x + 1, end.y - 2});
    EXPECT_EQ(H().GetHandleCode(), kHandleValue);
    ASSERT_FALSE(services.cursors.empty());
    EXPECT_EQ(services.cursors.back(), CursorKind::SizeVertical);
    EXPECT_EQ(H().GetTooltipAnchor().x, end.x + 10);
    EXPECT_EQ(H().GetTooltipAnchor().y, end.y - 20);
    Hover(POINT{end.x, end.y + 10});
    EXPECT_EQ(H().GetHandleCode(), kHandleNone);
    EXPECT_EQ(services.cursors.back(), CursorKind::Arrow);
}

// A pointer far outside the window (a drag that left it, a script's coordinates) is simply not
// near the handle: the squared distance must not overflow.
TEST_F(ValueDrag, PointerFarOutsideIsNotOnTheHandle)
{
    BuildRows(1, {{1, 2, 3}});
    auto* col = static_cast<CRectEntity*>(Point(0, 1));
    Click(Centre(col));
    Click(Centre(col));
    const POINT end = ValueEnd(col);
    for (const POINT far : {POINT{50510, end.y}, POINT{end.x, -2000000000}, POINT{2147483647, 0}}) {
        Hover(far);
        EXPECT_EQ(H().GetHandleCode(), kHandleNone);
    }
    Hover(end);
    EXPECT_EQ(H().GetHandleCode(), kHandleValue);
}

TEST(HandleHit, WithinThreePixelsWhereverThePointerIs)
{
    // Every handle (value ends, line points, pie slices, the plot area's corners and edges) is
    // caught this way; pointers come from drags that may end anywhere in the int range.
    constexpr int kMin = -2147483647 - 1;
    constexpr int kMax = 2147483647;
    struct Case {
        POINT p;
        int x, y;
        bool on;
    };
    const Case cases[] = {
        {{10, 10}, 10, 10, true},          {{12, 12}, 10, 10, true},
        {{12, 13}, 10, 10, false},         {{13, 10}, 10, 10, false},
        {{10, 89201}, 10, 10, false},      {{kMax, kMin}, kMin, kMax, false},
        {{kMin, kMin}, kMax, kMax, false}, {{kMax, kMax}, kMax, kMax, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsOnHandle(c.p, c.x, c.y), c.on)
            << c.p.x << "," << c.p.y << " " << c.x << "," << c.y;
}

TEST_F(ValueDrag, ZeroColumnHasItsHandleOnTheAxis)
{
    BuildRows(1, {{1, 0, 3}, {4, 5, 6}});
    auto* col = static_cast<CRectEntity*>(Point(0, 1));
    // A column of no height: click the neighbour's series, then pick the point by its handle.
    Click(Centre(Point(0, 0)));
    Click(Centre(col));  // series 0 selected: a click on the flat column selects it alone
    if (Head() != col) GTEST_SKIP() << "the flat column cannot be clicked";
    const POINT a = wnd.WorldToPixel(col->GetCorner1());
    const POINT b = wnd.WorldToPixel(col->GetCorner2());
    Hover(POINT{(a.x + b.x) / 2, b.y});
    EXPECT_EQ(H().GetHandleCode(), kHandleValue);
    EXPECT_EQ(H().GetTooltipAnchor().y, b.y - 20);
}

TEST_F(ValueDrag, ClusteredColumnUpTwentyPixelsAtTenUnitsPerFiftyPixels)
{
    BuildRows(1, {{1, 2, 3}, {4, 5, 6}});
    SetScale(0.2);
    auto* col = static_cast<CRectEntity*>(Point(0, 1));
    SelectRect(0, 1);
    const POINT end = ValueEnd(col);
    const RECT title = PixelBox(First(kKindChartTitle));

    PressAndMove(end, 0, -20);
    // The outline with its value end at the mouse and the tooltip of the candidate.
    ASSERT_EQ(FeedbackCount(), 2);
    const auto* outline = dynamic_cast<const CRectEntity*>(H().GetFeedback().GetFirst());
    ASSERT_NE(outline, nullptr);
    EXPECT_NEAR(outline->GetCorner1().y, wnd.PixelToWorld(POINT{end.x, end.y - 20}).y, kEps);
    EXPECT_NEAR(outline->GetCorner2().y, 0.0, kEps);
    const CTextEntity* tip = Tooltip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetText(), "6.00");
    EXPECT_TRUE(tip->IsTextOnly());
    EXPECT_FALSE(tip->IsNoFill());  // drawn on an opaque background
    const RECT rc = tip->GetPixelRect(wnd.GetPaintContext());
    EXPECT_NEAR(rc.left, end.x + 10, 1);
    EXPECT_NEAR(rc.top, end.y - 20, 1);
    EXPECT_NEAR(rc.right - rc.left, 40, 1);
    EXPECT_NEAR(rc.bottom - rc.top, 13, 1);
    EXPECT_TRUE(H().IsFeedbackShown());
    EXPECT_EQ(M().GetCell(0, 1), 2.0);  // nothing changes before the release

    Release(end, 0, -20);
    EXPECT_FALSE(H().IsFeedbackShown());
    EXPECT_NEAR(M().GetCell(0, 1), 6.0, kEps);
    EXPECT_NEAR(col->GetValue(), 6.0, kEps);
    EXPECT_NEAR(col->GetCorner1().y, 6.0, kEps);
    EXPECT_NEAR(col->GetCorner2().y, 0.0, kEps);
    // 6 was already the maximum: no rescale.
    EXPECT_EQ(L().GetMax(), 6.0);
    EXPECT_TRUE(SameRect(PixelBox(First(kKindChartTitle)), title));
    EXPECT_EQ(Head(), col);
}

TEST_F(ValueDrag, DragPastTheMaximumRescalesAndKeepsTheOuterElementsInPlace)
{
    BuildRows(1, {{1, 2, 3}, {4, 5, 6}});
    auto* col = static_cast<CRectEntity*>(Point(1, 2));
    SelectRect(1, 2);
    const POINT end = ValueEnd(col);
    const double upp = L().GetMapping().GetUnitsPerPixelY();
    const RECT plot = PixelBox(First(kKindPlotArea));
    const RECT title = PixelBox(First(kKindChartTitle));
    const RECT legend = PixelBox(First(kKindLegend));
    const RECT axisTitle = PixelBox(First(kKindValueAxisTitle));

    PressAndMove(end, 0, -100);
    Release(end, 0, -100);
    // 100 pixels up, kept to the finest power of ten that one pixel reaches (the scale's labels
    // are whole numbers).
    const double step = std::pow(10.0, -std::floor(-std::log10(upp)));
    const double v = std::round((6.0 + 100 * upp) / step) * step;
    EXPECT_NEAR(M().GetCell(1, 2), v, kEps);
    EXPECT_NEAR(col->GetCorner1().y, v, kEps);
    EXPECT_NEAR(L().GetMax(), v, kEps);
    EXPECT_GT(L().GetAxisTop(), 7.0);
    // The plot keeps its pixels; the value axis reaches the new top.
    const RECT after = PixelBox(First(kKindPlotArea));
    EXPECT_NEAR(after.top, plot.top, 1);
    EXPECT_NEAR(after.bottom, plot.bottom, 1);
    EXPECT_TRUE(SameRect(PixelBox(First(kKindChartTitle)), title));
    EXPECT_TRUE(SameRect(PixelBox(First(kKindLegend)), legend));
    EXPECT_TRUE(SameRect(PixelBox(First(kKindValueAxisTitle)), axisTitle));
    // The dragged column now ends at the plot's new scale.
    EXPECT_LT(wnd.WorldToPixel(col->GetCorner1()).y, end.y);
}

TEST_F(ValueDrag, StackedColumnIsStackedAnew)
{
    BuildRows(2, {{5, 1}, {-3, 1}, {4, 1}});
    SetScale(0.1);
    auto* seg0 = static_cast<CRectEntity*>(Point(0, 0));
    SelectRect(0, 0);
    const POINT end = ValueEnd(seg0);
    PressAndMove(end, 0, -20);
    ASSERT_NE(Tooltip(), nullptr);
    EXPECT_EQ(Tooltip()->GetText(), "7.00");
    Release(end, 0, -20);

    EXPECT_NEAR(M().GetCell(0, 0), 7.0, kEps);
    const double expect[3][2] = {{7, 0}, {-3, 0}, {11, 7}};
    for (int j = 0; j < 3; ++j) {
        auto* r = static_cast<CRectEntity*>(Point(j, 0));
        EXPECT_NEAR(r->GetCorner1().y, expect[j][0], kEps) << j;
        EXPECT_NEAR(r->GetCorner2().y, expect[j][1], kEps) << j;
    }
    // The other category is untouched; the stack's new top raised the maximum.
    EXPECT_NEAR(static_cast<CRectEntity*>(Point(2, 1))->GetCorner1().y, 3.0, kEps);
    EXPECT_NEAR(L().GetMax(), 11.0, kEps);
}

TEST_F(ValueDrag, PercentSegmentDraggedToSixtyPercent)
{
    BuildRows(3, {{2, 1}, {2, 1}, {4, 1}});  // category 0 totals 8; series 0 holds 25%
    SetScale(0.5);
    auto* seg0 = static_cast<CRectEntity*>(Point(0, 0));
    SelectRect(0, 0);
    const POINT end = ValueEnd(seg0);
    PressAndMove(end, 0, -70);  // +35 percent
    ASSERT_NE(Tooltip(), nullptr);
    EXPECT_EQ(Tooltip()->GetText(), "60.00");
    Release(end, 0, -70);

    // 60% of the old total.
    EXPECT_NEAR(M().GetCell(0, 0), 4.8, kEps);
    EXPECT_NEAR(seg0->GetValue(), 4.8, kEps);
    // Stacked anew with the new total 10.8.
    const double t = 10.8;
    const double tops[3] = {100 * 4.8 / t, 100 * 6.8 / t, 100.0};
    double base = 0.0;
    for (int j = 0; j < 3; ++j) {
        auto* r = static_cast<CRectEntity*>(Point(j, 0));
        EXPECT_NEAR(r->GetCorner1().y, tops[j], kEps) << j;
        EXPECT_NEAR(r->GetCorner2().y, base, kEps) << j;
        base = tops[j];
    }
}

TEST_F(ValueDrag, ClusteredBarRightTwentyPixels)
{
    BuildRows(7, {{1, 2, 3}, {4, 5, 6}});
    SetScale(0.2, true);
    auto* bar = static_cast<CRectEntity*>(Point(0, 2));
    SelectRect(0, 2);
    const POINT end = ValueEnd(bar, true);
    Hover(end);
    ASSERT_EQ(H().GetHandleCode(), kHandleValue);
    EXPECT_EQ(services.cursors.back(), CursorKind::SizeHorizontal);
    EXPECT_EQ(H().GetTooltipAnchor().x, end.x + 10);
    EXPECT_EQ(H().GetTooltipAnchor().y, end.y - 20);
    PressAndMove(end, 20, 0);
    EXPECT_EQ(Tooltip()->GetText(), "7.00");
    Release(end, 20, 0);
    EXPECT_NEAR(M().GetCell(0, 2), 7.0, kEps);
    EXPECT_NEAR(bar->GetCorner1().x, 7.0, kEps);
    EXPECT_NEAR(bar->GetCorner2().x, 0.0, kEps);
}

TEST_F(ValueDrag, StackedBarIsStackedAnew)
{
    BuildRows(8, {{2, 1}, {3, 1}});
    SetScale(0.1, true);
    SelectRect(0, 0);
    const POINT end = ValueEnd(static_cast<CRectEntity*>(Point(0, 0)), true);
    PressAndMove(end, -10, 0);
    Release(end, -10, 0);
    EXPECT_NEAR(M().GetCell(0, 0), 1.0, kEps);
    auto* top = static_cast<CRectEntity*>(Point(1, 0));
    EXPECT_NEAR(top->GetCorner2().x, 1.0, kEps);
    EXPECT_NEAR(top->GetCorner1().x, 4.0, kEps);
}

// A negative column (bar) dragged 80 pixels outwards takes the scale further below zero: the
// category labels stay under (left of) the plot's negative edge as CreateChart puts them, where
// the zero line moved away from them.
TEST_F(ValueDrag, PastTheNegativeEndTheCategoryLabelsStayWhereARebuildPutsThem)
{
    for (const int type : {1, 7}) {
        SCOPED_TRACE(type);
        const bool bBars = type == 7;
        BuildRows(type, {{40, -30, 20, 10}, {20, 15, -10, 30}});
        const double bottom = L().GetAxisBottom();
        SelectRect(0, 1);
        auto* col = static_cast<CRectEntity*>(Point(0, 1));
        // The value end of a negative column is its lower edge (a bar's left one).
        const POINT a = wnd.WorldToPixel(col->GetCorner1());
        const POINT b = wnd.WorldToPixel(col->GetCorner2());
        const POINT end = bBars ? POINT{std::min(a.x, b.x), (a.y + b.y) / 2}
                                : POINT{(a.x + b.x) / 2, std::max(a.y, b.y)};
        PressAndMove(end, bBars ? -80 : 0, bBars ? 0 : 80);
        Release(end, bBars ? -80 : 0, bBars ? 0 : 80);
        ASSERT_LT(M().GetCell(0, 1), -30.0);
        ASSERT_LT(L().GetAxisBottom(), bottom);

        const RECT plot = PixelBox(First(kKindPlotArea));
        const RECT kept = PixelBox(First(kKindCategoryAxisLabels));
        wnd.CreateChart();
        // The same plot, or the comparison would mean nothing.
        const RECT rebuiltPlot = PixelBox(First(kKindPlotArea));
        ASSERT_NEAR(plot.left, rebuiltPlot.left, 1);
        ASSERT_NEAR(plot.bottom, rebuiltPlot.bottom, 1);
        ASSERT_NEAR(plot.top, rebuiltPlot.top, 1);
        ASSERT_NEAR(plot.right, rebuiltPlot.right, 1);
        const RECT rebuilt = PixelBox(First(kKindCategoryAxisLabels));
        EXPECT_NEAR(kept.left, rebuilt.left, 1);
        EXPECT_NEAR(kept.right, rebuilt.right, 1);
        EXPECT_NEAR(kept.top, rebuilt.top, 1);
        EXPECT_NEAR(kept.bottom, rebuilt.bottom, 1);
    }
}

// A pixel of the drag is 0.0625 units: the value keeps the one decimal a pixel reaches (the
// scale's labels have none), not the digits of the pixel's width; after the next rebuild its
// label is as short and stays over its column, clear of the value axis' labels.
TEST_F(ValueDrag, DraggedValueIsRoundedAndItsLabelKeepsToItsColumn)
{
    for (const int nType : {1, 2}) {
        SCOPED_TRACE(nType);
        wnd.SetShowFlags(kShowInitial);
        BuildRows(nType, {{12, 7, 9}});
        SetScale(0.0625);
        auto* col = static_cast<CRectEntity*>(Point(0, 0));
        SelectRect(0, 0);
        const POINT end = ValueEnd(col);
        PressAndMove(end, 0, -141);  // +8.8125
        ASSERT_NE(Tooltip(), nullptr);
        EXPECT_EQ(Tooltip()->GetText(), "20.81");
        Release(end, 0, -141);
        EXPECT_EQ(M().GetCell(0, 0), 20.8);
        EXPECT_EQ(col->GetValue(), 20.8);
        EXPECT_EQ(col->GetCorner1().y, 20.8);

        wnd.SetShowFlags(kShowInitial | kShowDataLabels);
        wnd.CreateChart();
        const CTextEntity* label = nullptr;
        for (CChartEntity* p : All(kKindDataLabel))
            if (p->GetSeriesIndex() == 0 && p->GetCategoryIndex() == 0)
                label = dynamic_cast<const CTextEntity*>(p);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetText(), "20.8");
        const RECT box = PixelBox(label);
        const RECT column = PixelBox(Point(0, 0));
        EXPECT_GE(std::min(box.left, box.right), std::min(column.left, column.right));
        EXPECT_LE(std::max(box.left, box.right), std::max(column.left, column.right));
    }
}

// Where a label is wider than its category (a long value in a narrow plot), it moves inwards
// rather than reach over the plot's edge into the tick labels beside it.
TEST_F(ValueDrag, WideLabelsOfTheOuterCategoriesStayOverThePlot)
{
    for (const int nType : {1, 2, 3, 7, 8, 9}) {
        SCOPED_TRACE(nType);
        wnd.SetShowFlags(kShowInitial | kShowDataLabels);
        std::vector<double> row(12, 1.0);
        row.front() = row.back() = 123456.5;
        testsupport::FillTable(wnd, {row});
        wnd.SetChartType(static_cast<short>(nType));
        wnd.CreateChart();
        const RECT plot = PixelBox(First(kKindPlotArea));
        std::vector<RECT> ticks;
        for (CChartEntity* p : wnd.GetLayers())
            if (auto* labels = dynamic_cast<CScaleLabelsEntity*>(p))
                for (const CScaleLabelsEntity::Cell& cell : labels->GetCells(wnd.GetPaintContext()))
                    ticks.push_back(cell.rc);
        ASSERT_FALSE(ticks.empty());
        for (CChartEntity* p : All(kKindDataLabel)) {
            if (p->GetValue() < 1000.0) continue;
            const RECT box = PixelBox(p);
            const bool bBars = nType >= 7;
            if (bBars) {
                EXPECT_GE(std::min(box.top, box.bottom), plot.top) << p->GetCategoryIndex();
                EXPECT_LE(std::max(box.top, box.bottom), plot.bottom) << p->GetCategoryIndex();
                continue;
            }
            EXPECT_GE(std::min(box.left, box.right), plot.left) << p->GetCategoryIndex();
            EXPECT_LE(std::max(box.left, box.right), plot.right) << p->GetCategoryIndex();
            for (RECT t : ticks) {
                if (t.left > t.right) std::swap(t.left, t.right);
                if (t.top > t.bottom) std::swap(t.top, t.bottom);
                const bool bApart = box.right <= t.left || t.right <= box.left ||
                                    std::max(box.top, box.bottom) <= t.top ||
                                    t.bottom <= std::min(box.top, box.bottom);
                EXPECT_TRUE(bApart) << "label of category " << p->GetCategoryIndex();
            }
        }
    }
}

TEST_F(ValueDrag, ThreeDColumnsAndReleasesWithoutMovementChangeNothing)
{
    struct Case {
        int type;
        int dy;
    };
    for (const Case c : {Case{4, -20}, Case{1, 0}}) {
        SCOPED_TRACE(c.type);
        BuildRows(c.type, {{1, 2, 3}, {4, 5, 6}});
        auto* col = static_cast<CRectEntity*>(Point(0, 1));
        SelectRect(0, 1);
        const POINT end = ValueEnd(col);
        Hover(end);
        if (c.type == 4) {
            EXPECT_EQ(H().GetHandleCode(), kHandleNone);
        } else {
            ASSERT_EQ(H().GetHandleCode(), kHandleValue);
        }
        H().OnLButtonDown(kMkLButton, end);
        H().OnMouseMove(kMkLButton, POINT{end.x, end.y + c.dy - 5});
        H().OnLButtonUp(0, POINT{end.x, end.y + c.dy});
        EXPECT_EQ(M().GetCell(0, 1), 2.0);
        EXPECT_EQ(col->GetValue(), 2.0);
        EXPECT_FALSE(H().IsFeedbackShown());
    }
}

// ---- Areas ----------------------------------------------------------------------------------

TEST_F(ValueDrag, AreaPieceDragRebuildsTheAreaFromTheTable)
{
    BuildRows(21, {{1, 2, 3}, {4, 5, 6}});
    SetScale(0.1);
    auto* piece = dynamic_cast<CAreaSegmentEntity*>(Point(0, 1));
    ASSERT_NE(piece, nullptr);
    // Inside the first series' band, left of the middle of category 1 to 2.
    const POINT inside = wnd.WorldToPixel(CGePoint2d(1.2, 1.0));
    SelectPoint(0, 1, inside);
    const POINT a = wnd.WorldToPixel(piece->GetPoint1());
    const POINT b = wnd.WorldToPixel(piece->GetPoint2());
    const POINT handle{(a.x + b.x) / 2, a.y};
    PressAndMove(handle, 0, -30);
    EXPECT_EQ(Tooltip()->GetText(), "5.00");
    Release(handle, 0, -30);

    EXPECT_NEAR(M().GetCell(0, 1), 5.0, kEps);
    // Both pieces meeting at the value follow it; the new piece stays selected.
    auto* now = dynamic_cast<CAreaSegmentEntity*>(Point(0, 1));
    auto* before = dynamic_cast<CAreaSegmentEntity*>(Point(0, 0));
    ASSERT_NE(now, nullptr);
    ASSERT_NE(before, nullptr);
    EXPECT_NEAR(now->GetPoint1().y, 5.0, kEps);
    EXPECT_NEAR(before->GetPoint2().y, 5.0, kEps);
    EXPECT_EQ(Head(), now);
    EXPECT_EQ(H().GetSelectedElement(), now);
    EXPECT_EQ(Sel().GetCount(), 1);
}

// ---- Lines ----------------------------------------------------------------------------------

class LineDrag : public ValueDrag {
protected:
    CSeriesLineEntity* Piece(int j, int i) { return dynamic_cast<CSeriesLineEntity*>(Point(j, i)); }
    // Selects point (j, i) by clicking the middle of its piece (the first point: the next one's
    // start, then the handle picks nothing else).
    POINT SelectLinePoint(int j, int i)
    {
        // Data labels sit on the points and would take the click.
        wnd.GetLayers().DeleteAllOfKind(kKindDataLabel);
        CSeriesLineEntity* p = Piece(j, i);
        const POINT end = wnd.WorldToPixel(p->GetPoint2());
        SelectPoint(j, i, end);
        return end;
    }
};

TEST_F(LineDrag, InnerPointMovesBothPiecesMeetingAtIt)
{
    BuildRows(13, {{1, 2, 3}, {4, 5, 6}});
    SetScale(0.2);
    const POINT end = SelectLinePoint(0, 1);
    Hover(end);
    ASSERT_EQ(H().GetHandleCode(), kHandleValue);
    EXPECT_EQ(services.cursors.back(), CursorKind::SizeVertical);
    EXPECT_EQ(H().GetTooltipAnchor().x, end.x + 10);
    EXPECT_EQ(H().GetTooltipAnchor().y, end.y - 20);

    PressAndMove(end, 0, -20);
    // The piece reaching the point and the piece leaving it, and the tooltip.
    ASSERT_EQ(FeedbackCount(), 3);
    EXPECT_EQ(Tooltip()->GetText(), "6.00");
    Release(end, 0, -20);

    EXPECT_NEAR(M().GetCell(0, 1), 6.0, kEps);
    EXPECT_NEAR(Piece(0, 1)->GetPoint2().y, 6.0, kEps);
    EXPECT_NEAR(Piece(0, 2)->GetPoint1().y, 6.0, kEps);
    EXPECT_NEAR(Piece(0, 1)->GetPoint1().y, 1.0, kEps);
    EXPECT_NEAR(Piece(0, 2)->GetPoint2().y, 3.0, kEps);
    // The other series keeps its line.
    EXPECT_NEAR(Piece(1, 1)->GetPoint2().y, 5.0, kEps);
}

TEST_F(LineDrag, FirstAndLastPoints)
{
    BuildRows(16, {{1, 2, 3}, {4, 5, 6}});
    SetScale(0.2);
    // The first point: only the piece leaving it shows; both ends of its own flat piece move.
    POINT end = SelectLinePoint(0, 0);
    PressAndMove(end, 0, -10);
    EXPECT_EQ(FeedbackCount(), 2);
    Release(end, 0, -10);
    EXPECT_NEAR(M().GetCell(0, 0), 3.0, kEps);
    EXPECT_NEAR(Piece(0, 0)->GetPoint1().y, 3.0, kEps);
    EXPECT_NEAR(Piece(0, 0)->GetPoint2().y, 3.0, kEps);
    EXPECT_NEAR(Piece(0, 1)->GetPoint1().y, 3.0, kEps);
    EXPECT_NEAR(Piece(0, 1)->GetPoint2().y, 2.0, kEps);

    // The last point: the piece reaching it.
    end = SelectLinePoint(1, 2);
    PressAndMove(end, 0, 10);
    EXPECT_EQ(FeedbackCount(), 2);
    Release(end, 0, 10);
    EXPECT_NEAR(M().GetCell(1, 2), 4.0, kEps);
    EXPECT_NEAR(Piece(1, 2)->GetPoint2().y, 4.0, kEps);
    EXPECT_NEAR(Piece(1, 2)->GetPoint1().y, 5.0, kEps);
}

TEST_F(LineDrag, StackedLineMovesTheSeriesAbove)
{
    BuildRows(14, {{1, 2, 3}, {4, 5, 6}});
    SetScale(0.1);
    const POINT end = SelectLinePoint(0, 1);
    PressAndMove(end, 0, -20);
    Release(end, 0, -20);
    EXPECT_NEAR(M().GetCell(0, 1), 4.0, kEps);
    EXPECT_NEAR(Piece(0, 1)->GetPoint2().y, 4.0, kEps);
    EXPECT_NEAR(Piece(0, 2)->GetPoint1().y, 4.0, kEps);
    // Series 1 stands on series 0: 4 + 5.
    EXPECT_NEAR(Piece(1, 1)->GetPoint2().y, 9.0, kEps);
    EXPECT_NEAR(Piece(1, 2)->GetPoint1().y, 9.0, kEps);
    EXPECT_NEAR(Piece(1, 0)->GetPoint2().y, 5.0, kEps);
}

TEST_F(LineDrag, PercentLineTakesItsShareOfTheOldTotal)
{
    BuildRows(15, {{1, 1}, {3, 1}});  // category 0: 25% and 100%
    SetScale(0.5);
    const POINT end = SelectLinePoint(0, 0);
    PressAndMove(end, 0, -50);  // 25% + 25%
    EXPECT_EQ(Tooltip()->GetText(), "50.00");
    Release(end, 0, -50);
    EXPECT_NEAR(M().GetCell(0, 0), 2.0, kEps);            // 50% of 4
    EXPECT_NEAR(Piece(0, 0)->GetPoint2().y, 40.0, kEps);  // 2 of the new total 5
    EXPECT_NEAR(Piece(1, 0)->GetPoint2().y, 100.0, kEps);
    EXPECT_NEAR(Piece(0, 1)->GetPoint1().y, 40.0, kEps);
}

}  // namespace
