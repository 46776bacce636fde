// The pie handler: the whole pie, then one slice; pulling a slice or the whole pie out and
// pushing it back (never past the centre); changing a value by a slice's start edge; the 3-D
// pie and the scatter points, which drag nothing.
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "engine/data/ChartModel.h"
#include "engine/entities/CircleEntity.h"
#include "engine/entities/LineEntity.h"
#include "engine/entities/TextEntity.h"
#include "engine/entities/shapes/PieEntity.h"
#include "geodra/geangle.h"
#include "tests/handlers/HandlerFixture.h"

using namespace handlertest;

namespace {

constexpr double kEps = 1e-9;
constexpr double kPi = std::numbers::pi;

class PieHandler : public ::testing::Test, protected ChartFixture {
protected:
    void BuildPie(std::initializer_list<double> values, int nType = 19)
    {
        testsupport::FillTable(wnd, {values});
        wnd.SetChartType(static_cast<short>(nType));
        wnd.CreateChart();
        // Labels sit over the slices' arcs and would take clicks there.
        wnd.GetLayers().DeleteAllOfKind(kKindDataLabel);
        services.Clear();
    }
    CChartModel& M() { return *wnd.GetModel(); }
    const CChartLayout& L() const { return wnd.LayoutResults(); }
    CPieEntity* Slice(int i)
    {
        for (CChartEntity* p : All(kKindDataPoint))
            if (p->GetCategoryIndex() == i) return dynamic_cast<CPieEntity*>(p);
        return nullptr;
    }
    double R() { return L().m_nPlotWidth / 2.0; }
    // The pixel of the world point at polar (radius, degrees) about the pie's centre.
    POINT At(double radius, double degrees)
    {
        const double a = degrees * kPi / 180.0;
        return wnd.WorldToPixel(CGePoint2d(radius * std::cos(a), radius * std::sin(a)));
    }
    void MoveTo(POINT from, POINT to)
    {
        H().OnLButtonDown(kMkLButton, from);
        H().OnMouseMove(kMkLButton, POINT{(from.x + to.x) / 2, (from.y + to.y) / 2});
        H().OnMouseMove(kMkLButton, to);
    }
    int StateOf(int i) { return Slice(i)->GetSelectionState(); }
    double Angle(const CGePoint2d& p) { return GetAngleToXAxis(CGePoint2d(0, 0), p) * 180 / kPi; }
};

TEST_F(PieHandler, FirstClickSelectsThePieTheNextTheSlice)
{
    BuildPie({1, 1, 2});
    const POINT in0 = At(60, 135);
    Click(in0);
    EXPECT_EQ(Sel().GetCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(StateOf(i), kSelSeries);

    // Pressing on the selected pie keeps it selected until the release.
    H().OnLButtonDown(kMkLButton, in0);
    EXPECT_EQ(Sel().GetCount(), 3);
    H().OnLButtonUp(0, in0);
    EXPECT_EQ(Sel().GetCount(), 1);
    EXPECT_EQ(Head(), Slice(0));
    EXPECT_EQ(StateOf(0), kSelSingle);
    EXPECT_EQ(H().GetSelectedElement(), Slice(0));

    // Another slice of the pie is picked by its own click.
    Click(At(60, 315));
    EXPECT_EQ(Head(), Slice(2));
    EXPECT_EQ(Sel().GetCount(), 1);
    // A right click keeps it and gives the data-point menu.
    RightClick(At(60, 315));
    EXPECT_EQ(H().ContextMenuForSelection(), 215);
}

TEST_F(PieHandler, PullingOneSliceOutAndPushingItBackStopsAtTheCentre)
{
    BuildPie({1, 1, 2});
    const POINT in0 = At(60, 135);
    Click(in0);
    Click(in0);
    ASSERT_EQ(StateOf(0), kSelSingle);

    // 30 pixels out along the slice's bisector (135 degrees), plus a sideways part that is
    // dropped.
    MoveTo(in0, POINT{in0.x - 30 - 5, in0.y - 30 + 5});
    ASSERT_EQ(H().GetFeedback().GetCount(), 1);
    const auto* copy = dynamic_cast<const CPieEntity*>(H().GetFeedback().GetFirst());
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->GetCentre().x, -30.0, kEps);
    EXPECT_NEAR(copy->GetCentre().y, 30.0, kEps);
    EXPECT_NEAR(Slice(0)->GetCentre().x, 0.0, kEps);  // not before the release
    H().OnLButtonUp(0, POINT{in0.x - 35, in0.y - 25});
    EXPECT_NEAR(Slice(0)->GetCentre().x, -30.0, kEps);
    EXPECT_NEAR(Slice(0)->GetCentre().y, 30.0, kEps);
    EXPECT_NEAR(Slice(0)->GetRadius(), R(), kEps);
    EXPECT_NEAR(Slice(1)->GetCentre().Length(), 0.0, kEps);

    // Pushed back twice as far: it stops on the pie's centre.
    const POINT now = wnd.WorldToPixel(CGePoint2d(-70, 70));
    Hover(now);
    MoveTo(now, POINT{now.x + 60, now.y + 60});
    copy = dynamic_cast<const CPieEntity*>(H().GetFeedback().GetFirst());
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->GetCentre().Length(), 0.0, kEps);
    H().OnLButtonUp(0, POINT{now.x + 60, now.y + 60});
    EXPECT_NEAR(Slice(0)->GetCentre().x, 0.0, kEps);
    EXPECT_NEAR(Slice(0)->GetCentre().y, 0.0, kEps);
    EXPECT_NEAR(Angle(Slice(0)->GetStart()), 90.0, 1e-6);
    EXPECT_NEAR(Angle(Slice(0)->GetEnd()), 180.0, 1e-6);
}

TEST_F(PieHandler, PullingTheWholePieShrinksTheSlicesAndPushingItBackRestoresIt)
{
    BuildPie({1, 1, 2});
    const POINT in0 = At(60, 135);
    Click(in0);  // the whole pie
    ASSERT_EQ(StateOf(0), kSelSeries);

    const POINT to{in0.x - 30, in0.y - 30};
    MoveTo(in0, to);
    // The grabbed slice moved out and the circle of the pie's new outer edge.
    ASSERT_EQ(H().GetFeedback().GetCount(), 2);
    const CCircleEntity* circle = nullptr;
    for (CChartEntity* p : H().GetFeedback())
        if (auto* c = dynamic_cast<const CCircleEntity*>(p)) circle = c;
    ASSERT_NE(circle, nullptr);
    const double out = 30.0 * std::sqrt(2.0);
    EXPECT_NEAR(circle->GetCentre().Length(), 0.0, kEps);
    EXPECT_NEAR(circle->GetRadius(), R() + out, kEps);
    H().OnLButtonUp(0, to);

    // G = R x r / r' with r = R and r' = R + 30 sqrt 2.
    const double G = R() * R() / (R() + out);
    EXPECT_EQ(Sel().GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CPieEntity* s = Slice(i);
        EXPECT_NEAR(s->GetRadius(), G, 1e-6);
        // The arcs stay on the outer circle; gaps open at the centre.
        EXPECT_NEAR(s->GetArcMidpoint().Length(), R(), 1e-6);
        EXPECT_NEAR(s->GetCentre().Length(), R() - G, 1e-6);
    }
    EXPECT_NEAR(Slice(2)->GetSweepAngle(), kPi, 1e-9);

    // Pushing far inwards brings the slices back to the full pie, no farther.
    const POINT grab = At(R() - 10, 135);
    Hover(grab);
    MoveTo(grab, POINT{grab.x + 100, grab.y + 100});
    H().OnLButtonUp(0, POINT{grab.x + 100, grab.y + 100});
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Slice(i)->GetRadius(), R(), 1e-6);
        EXPECT_NEAR(Slice(i)->GetCentre().Length(), 0.0, 1e-6);
    }
}

TEST_F(PieHandler, StartEdgeDragToAQuarterOfTheCircle)
{
    BuildPie({1, 2, 3});  // slice 1 runs from 150 to 270 degrees
    const POINT in1 = At(60, 210);
    Click(in1);
    Click(in1);
    ASSERT_EQ(Head(), Slice(1));
    const POINT start = wnd.WorldToPixel(Slice(1)->GetStart());
    Hover(POINT{start.x + 1, start.y + 1});
    ASSERT_EQ(H().GetHandleCode(), kHandleValue);
    EXPECT_EQ(services.cursors.back(), CursorKind::Move);
    EXPECT_EQ(H().GetTooltipAnchor().x, start.x + 10);
    EXPECT_EQ(H().GetTooltipAnchor().y, start.y - 20);

    // The mouse at nine o'clock: the slice would cover 180 to 270 degrees.
    const POINT nine = wnd.WorldToPixel(CGePoint2d(-100, 0));
    MoveTo(start, nine);
    const CTextEntity* tip = nullptr;
    const CPieEntity* copy = nullptr;
    for (CChartEntity* p : H().GetFeedback()) {
        if (auto* t = dynamic_cast<const CTextEntity*>(p)) tip = t;
        if (auto* c = dynamic_cast<const CPieEntity*>(p)) copy = c;
    }
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(tip->GetText(), "25.00%");
    EXPECT_TRUE(tip->IsTextOnly());
    const RECT rc = tip->GetPixelRect(wnd.GetPaintContext());
    EXPECT_NEAR(rc.right - rc.left, 55, 1);
    EXPECT_NEAR(rc.bottom - rc.top, 15, 1);
    EXPECT_NEAR(copy->GetStart().x, -R(), 1e-6);
    EXPECT_NEAR(copy->GetStart().y, 0.0, 1e-6);
    H().OnLButtonUp(0, nine);

    // One third of the others' sum 4; the slices laid out anew with the total 16/3.
    EXPECT_NEAR(M().GetCell(0, 1), 4.0 / 3.0, kEps);
    EXPECT_NEAR(Slice(1)->GetValue(), 4.0 / 3.0, kEps);
    EXPECT_NEAR(Angle(Slice(0)->GetStart()), 90.0, 1e-6);
    EXPECT_NEAR(Angle(Slice(1)->GetStart()), 157.5, 1e-6);
    EXPECT_NEAR(Angle(Slice(1)->GetEnd()), 247.5, 1e-6);
    EXPECT_NEAR(Angle(Slice(2)->GetEnd()), 90.0, 1e-6);
    EXPECT_NEAR(Slice(1)->GetRadius(), R(), 1e-6);
}

TEST_F(PieHandler, StartEdgeDragStopsShortOfTheWholeCircle)
{
    BuildPie({1, 1, 2});  // slice 0 runs from 90 to 180 degrees
    const POINT in0 = At(60, 135);
    Click(in0);
    Click(in0);
    const POINT start = wnd.WorldToPixel(Slice(0)->GetStart());
    Hover(start);
    ASSERT_EQ(H().GetHandleCode(), kHandleValue);
    // Just past the end's direction: almost the whole turn.
    const POINT past = wnd.WorldToPixel(CGePoint2d(-200, -1));
    MoveTo(start, past);
    const CTextEntity* tip = nullptr;
    for (CChartEntity* p : H().GetFeedback())
        if (auto* t = dynamic_cast<const CTextEntity*>(p)) tip = t;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetText(), "99.90%");
    H().OnLButtonUp(0, past);
    EXPECT_NEAR(M().GetCell(0, 0), 0.999 * 3 / 0.001, 1e-6);
    EXPECT_TRUE(std::isfinite(Slice(0)->GetCentre().x));
    EXPECT_NEAR(Slice(0)->GetSlice().Sweep(), 0.999 * 2 * kPi, 1e-9);
}

TEST_F(PieHandler, ValueDragKeepsAPulledSlicePulled)
{
    BuildPie({1, 1, 2});
    const POINT in2 = At(60, 315);
    Click(in2);
    Click(in2);
    MoveTo(in2, POINT{in2.x + 20, in2.y});  // out along 0 degrees... projected on 270
    H().OnLButtonUp(0, POINT{in2.x + 20, in2.y});
    const double pulled = Slice(2)->GetCentre().Length();
    ASSERT_GT(pulled, 1.0);

    // Slice 0 is selected and its value changed: slice 2 keeps its pull.
    const POINT in0 = At(60, 135);
    Hover(in0);
    Click(in0);
    Click(in0);
    ASSERT_EQ(Head(), Slice(0));
    const POINT start = wnd.WorldToPixel(Slice(0)->GetStart());
    Hover(start);
    ASSERT_EQ(H().GetHandleCode(), kHandleValue);
    const POINT to = wnd.WorldToPixel(CGePoint2d(-100, 100));
    MoveTo(start, to);
    H().OnLButtonUp(0, to);
    EXPECT_NEAR(M().GetCell(0, 0), 0.125 * 3 / 0.875, 1e-9);
    EXPECT_NEAR(Slice(2)->GetCentre().Length(), pulled, 1e-6);
    EXPECT_NEAR(Slice(0)->GetCentre().Length(), 0.0, 1e-9);
}

TEST_F(PieHandler, ThreeDPieAndScatterPointsDragNothing)
{
    BuildPie({1, 1, 2}, 20);
    const POINT in0 = At(40, 135);
    Click(in0);
    EXPECT_FALSE(Head() && Head()->GetElementKind() == kKindDataPoint);
    MoveTo(in0, POINT{in0.x - 30, in0.y - 30});
    EXPECT_EQ(H().GetFeedback().GetCount(), 0);
    H().OnLButtonUp(0, POINT{in0.x - 30, in0.y - 30});
    EXPECT_EQ(M().GetCell(0, 0), 1.0);

    // Scatter: the points are selected as a pie's slices, but a drag moves nothing.
    testsupport::FillTable(wnd, {{1, 2, 3}});
    wnd.SetChartType(24);
    wnd.CreateChart();
    wnd.GetLayers().DeleteAllOfKind(kKindDataLabel);
    CChartEntity* p = nullptr;
    for (CChartEntity* e : All(kKindDataPoint))
        if (e->GetCategoryIndex() == 1) p = e;
    ASSERT_NE(p, nullptr);
    auto* marker = dynamic_cast<CLineEntity*>(p);
    ASSERT_NE(marker, nullptr);
    const CGePoint2d where = marker->GetPoint1();
    const POINT at = wnd.WorldToPixel(where);
    Hover(at);
    Click(at);
    ASSERT_TRUE(Sel().Contains(p));
    EXPECT_EQ(p->GetSelectionState(), kSelSeries);
    Click(at);
    EXPECT_EQ(p->GetSelectionState(), kSelSingle);
    Hover(at);
    EXPECT_EQ(H().GetHandleCode(), kHandleNone);
    MoveTo(at, POINT{at.x + 10, at.y - 20});
    EXPECT_EQ(H().GetFeedback().GetCount(), 0);
    H().OnLButtonUp(0, POINT{at.x + 10, at.y - 20});
    EXPECT_EQ(M().GetCell(0, 1), 2.0);
    EXPECT_EQ(marker->GetPoint1().y, where.y);
    EXPECT_EQ(marker->GetPoint2().y, where.y);
}

}  // namespace
