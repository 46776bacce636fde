// The window's keyboard against a click on the same element: the same selection, the same
// notice to the host; the keyboard's context menu placed at the element; Ctrl+C through the
// outputs role.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/entities/ChartEntity.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/RectEntity.h"
#include "engine/window/ChartWnd.h"
#include "geodra/gebox2d.h"
#include "tests/support/FakeWindowServices.h"
#include "tests/support/ValueTable.h"

namespace {

constexpr UINT kVkC = 'C';

using Selection = std::vector<std::pair<const CChartEntity*, int>>;

struct KeysFixture : ::testing::Test {
    FakeWindowServices services;
    CChartWnd wnd{&services};

    void SetUp() override
    {
        services.clientSize = SIZE{440, 300};
        testsupport::FillTable(wnd, testsupport::CountingTable(2, 3));
        wnd.SetChartTitle("标题");
        wnd.CreateChart();
    }
    Selection Selected()
    {
        Selection s;
        for (CChartEntity* p : wnd.GetSelection()) s.emplace_back(p, p->GetSelectionState());
        return s;
    }
    CChartEntity* Find(int nKind, int nSeries = -1)
    {
        for (CChartEntity* p : wnd.GetLayers())
            if (p->GetElementKind() == nKind && (nSeries < 0 || p->GetSeriesIndex() == nSeries))
                return p;
        return nullptr;
    }
    POINT Centre(const CChartEntity* p)
    {
        CGeBox2d box;
        p->GetBoundingBox(box);
        const RECT rc = wnd.WorldBoxToRect(box);
        return POINT{rc.left + (rc.right - rc.left) / 2, rc.top + (rc.bottom - rc.top) / 2};
    }
    void Click(POINT pt)
    {
        wnd.OnMouseMove(0, pt);
        wnd.OnMouseDown(kMkLButton, pt);
        wnd.OnMouseUp(0, pt);
    }
    // Tabs from no selection until the head is of that kind (and series).
    bool TabTo(int nKind, int nSeries = -1)
    {
        for (int i = 0; i < 30; ++i) {
            wnd.OnKeyDown(kVkTab, 0);
            const CChartEntity* h = wnd.GetSelection().GetFirst();
            if (h && h->GetElementKind() == nKind &&
                (nSeries < 0 || h->GetSeriesIndex() == nSeries))
                return true;
        }
        return false;
    }
};

// For each element: Tab to it from nothing, and a click on it from nothing, give the same
// selection and the same one notice.
TEST_F(KeysFixture, TabSelectsAsAClickOnTheElementDoes)
{
    struct Target {
        int nKind;
        int nSeries;
    };
    for (const Target t :
         {Target{kKindChartTitle, -1}, Target{kKindLegend, -1}, Target{kKindDataPoint, 1}}) {
        SCOPED_TRACE(t.nKind);
        CChartEntity* p = Find(t.nKind, t.nSeries);
        ASSERT_NE(p, nullptr);
        const POINT at = Centre(p);
        wnd.GetSelection().RemoveAll();
        services.notices.clear();
        Click(at);
        const Selection byClick = Selected();
        const std::vector<EChartChange> clickNotices = services.notices;
        ASSERT_FALSE(byClick.empty());

        wnd.GetSelection().RemoveAll();
        services.notices.clear();
        ASSERT_TRUE(TabTo(t.nKind, t.nSeries));
        // The notices of the last Tab only: the walk went through other elements first.
        ASSERT_FALSE(services.notices.empty());
        EXPECT_EQ(Selected(), byClick);
        EXPECT_EQ(services.notices.back(), clickNotices.back());
    }
}

TEST_F(KeysFixture, ShiftF10OpensTheMenuAtTheSelectedElement)
{
    ASSERT_TRUE(TabTo(kKindLegend));
    const auto* legend = dynamic_cast<const CRectEntity*>(Find(kKindLegend));
    ASSERT_NE(legend, nullptr);
    const RECT rc = legend->GetPixelRect(wnd.GetPaintContext());
    services.menus.clear();
    EXPECT_TRUE(wnd.OnKeyDown(kVkF10, kMkShift));
    ASSERT_EQ(services.menus.size(), 1u);
    const POINT pt = services.menus[0].pt;
    EXPECT_GE(pt.x, rc.left);
    EXPECT_LE(pt.x, rc.right);
    EXPECT_GE(pt.y, rc.top);
    EXPECT_LE(pt.y, rc.bottom);
    // F10 alone is not the window's.
    EXPECT_FALSE(wnd.OnKeyDown(kVkF10, 0));
    EXPECT_EQ(services.menus.size(), 1u);
}

TEST_F(KeysFixture, CtrlCAsksTheOutputsToCopyAtTheWindowSize)
{
    EXPECT_TRUE(wnd.OnKeyDown(kVkC, kMkControl));
    ASSERT_EQ(services.clipboardCopies.size(), 1u);
    EXPECT_EQ(services.clipboardCopies[0], (std::pair<int, int>{440, 300}));
    // C alone, or with Shift, is no copy.
    EXPECT_FALSE(wnd.OnKeyDown(kVkC, 0));
    EXPECT_FALSE(wnd.OnKeyDown(kVkC, kMkControl | kMkShift));
    EXPECT_EQ(services.clipboardCopies.size(), 1u);
}

TEST_F(KeysFixture, FocusChangesRepaintTheMarksOnlyWhenTheFocusMoves)
{
    EXPECT_FALSE(wnd.HasFocus());
    services.invalidations.clear();
    wnd.OnFocusChanged(true);
    EXPECT_TRUE(wnd.HasFocus());
    EXPECT_EQ(services.invalidations.size(), 1u);
    wnd.OnFocusChanged(true);
    EXPECT_EQ(services.invalidations.size(), 1u);
    wnd.OnFocusChanged(false);
    EXPECT_FALSE(wnd.HasFocus());
    EXPECT_EQ(services.invalidations.size(), 2u);
}

}  // namespace
