// The window's input entry points: what each host's mouse and keys do before the handler sees
// them (the cursor request, the commit of an open in-place edit) and what reaches the handler.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/charts/handlers/InertHandler.h"
#include "engine/entities/ChartEntity.h"
#include "engine/window/ChartWnd.h"
#include "tests/support/FakeWindowServices.h"
#include "tests/support/ValueTable.h"

namespace {

// One recorded handler call: the name of the entry, the flags and point the handler received, and
// whether the window had an edit entity at that moment.
struct Call {
    std::string what;
    InputFlags flags = 0;
    POINT pt{0, 0};
    bool editOpen = false;  // an in-place edit was open when the call came
};

// A handler that writes down every call the window gives it.
class LoggingHandler : public CInertHandler {
public:
    // Keeps plain pointers to the window and to the fixture's log and owns neither; the window
    // takes ownership of the handler through SetHandler.
    LoggingHandler(CChartWnd* pWnd, std::vector<Call>* log)
        : CInertHandler(pWnd),
          m_pChart(pWnd),
          m_log(log)
    {
    }

    void OnLButtonDown(UINT f, POINT p) override { Add("down", f, p); }
    void OnLButtonUp(UINT f, POINT p) override { Add("up", f, p); }
    void OnLButtonDblClk(UINT f, POINT p) override { Add("dbl", f, p); }
    void OnRButtonDown(UINT f, POINT p) override { Add("rdown", f, p); }
    void OnMouseMove(UINT f, POINT p) override { Add("move", f, p); }
    // The cursor request carries no flags and a zero point, so the tests check flags and point on
    // the last logged call and not on this one.
    void OnSetCursor() override { Add("cursor", 0, POINT{0, 0}); }

private:
    void Add(const char* what, UINT f, POINT p)
    {
        // editOpen is read through the window at the moment of each call, which is how the tests
        // tell whether an open edit was committed before or after the handler ran.
        m_log->push_back({what, f, p, m_pChart->GetEditEntity() != nullptr});
    }
    CChartWnd* m_pChart;
    std::vector<Call>* m_log;
};

// services is declared before wnd because members are built in declaration order and wnd is
// constructed with its address.
struct InputFixture : ::testing::Test {
    FakeWindowServices services;
    CChartWnd wnd{&services};
    std::vector<Call> log;

    void SetUp() override
    {
        services.clientSize = SIZE{440, 300};
        testsupport::FillTable(wnd, testsupport::CountingTable(2, 3));
        wnd.CreateChart();
        // The log starts empty here, so it only ever holds calls made after the handler is
        // installed.
        wnd.SetHandler(std::make_unique<LoggingHandler>(&wnd, &log));
    }
    // An edit of the chart title, its text typed over.
    void OpenEdit(const std::string& typed)
    {
        CChartEntity* title = wnd.GetLayers().FindByKind(kKindChartTitle);
        // A failed ASSERT in this helper returns from OpenEdit only, not from the test that called
        // it.
        ASSERT_NE(title, nullptr);
        wnd.BeginInplaceEdit(title, kKindChartTitle);
        ASSERT_NE(wnd.GetEditEntity(), nullptr);
        services.SetInplaceEditorText(typed);
        // Clearing the log drops any calls made while the edit was opened, so each test sees only
        // the input it sends.
        log.clear();
    }
    std::vector<std::string> Whats() const
    {
        std::vector<std::string> v;
        for (const Call& c : log) v.push_back(c.what);
        return v;
    }
};

TEST_F(InputFixture, EachMessageReachesTheHandlerAfterTheCursorRequestWhereTheSystemSendsOne)
{
    struct Case {
        const char* name;
        // A pointer to one of the window's input entry points, all taking flags and a point, so
        // one loop drives each of them the same way.
        void (CChartWnd::*entry)(InputFlags, POINT);
        InputFlags flags;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"left press", &CChartWnd::OnMouseDown, kMkLButton | kMkShift, {"cursor", "down"}},
        {"left release", &CChartWnd::OnMouseUp, kMkControl, {"up"}},
        {"move", &CChartWnd::OnMouseMove, kMkLButton, {"cursor", "move"}},
        {"move without buttons", &CChartWnd::OnMouseMove, 0, {"cursor", "move"}},
        {"double click", &CChartWnd::OnDoubleClick, kMkLButton, {"cursor", "dbl"}},
        {"right press",
         &CChartWnd::OnRightButtonDown,
         kMkRButton | kMkControl,
         {"cursor", "rdown"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        (wnd.*c.entry)(c.flags, POINT{17, 23});
        // ASSERT rather than EXPECT: on a mismatch the log may be empty, and log.back() below
        // would then be undefined.
        ASSERT_EQ(Whats(), c.calls);
        // The flags and the point reach the handler as given.
        EXPECT_EQ(log.back().flags, c.flags);
        EXPECT_EQ(log.back().pt.x, 17);
        EXPECT_EQ(log.back().pt.y, 23);
    }
}

TEST_F(InputFixture, ALeftPressCommitsAnOpenEditBeforeTheHandlerHearsOfIt)
{
    OpenEdit("Typed title");
    wnd.OnMouseDown(kMkLButton, POINT{5, 5});
    ASSERT_EQ(Whats(), (std::vector<std::string>{"cursor", "down"}));
    // Neither the cursor request nor the down call saw an edit entity, so the commit ran before
    // the cursor request.
    EXPECT_FALSE(log[0].editOpen);
    EXPECT_FALSE(log[1].editOpen);
    EXPECT_EQ(wnd.GetEditEntity(), nullptr);
    EXPECT_EQ(wnd.GetEditTarget(), 0);
    // The typed text became the chart title and the editor was hidden, so the edit was committed
    // rather than dropped.
    EXPECT_EQ(wnd.GetChartTitle(), "Typed title");
    EXPECT_FALSE(services.editorVisible);
}

TEST_F(InputFixture, OtherMessagesLeaveAnOpenEditOpen)
{
    struct Case {
        const char* name;
        void (CChartWnd::*entry)(InputFlags, POINT);
        InputFlags flags;
    };
    const Case cases[] = {
        {"left release", &CChartWnd::OnMouseUp, 0},
        {"move", &CChartWnd::OnMouseMove, 0},
        {"double click", &CChartWnd::OnDoubleClick, kMkLButton},
        {"right press", &CChartWnd::OnRightButtonDown, kMkRButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The edit is opened afresh in each case, since EndInplaceEdit below closes the previous
        // one and OpenEdit also clears the log.
        OpenEdit("Still typing");
        const std::string before = wnd.GetChartTitle();
        (wnd.*c.entry)(c.flags, POINT{5, 5});
        ASSERT_FALSE(log.empty());
        EXPECT_TRUE(log.back().editOpen);
        EXPECT_NE(wnd.GetEditEntity(), nullptr);
        // The title still holds its earlier text, so nothing typed was committed.
        EXPECT_EQ(wnd.GetChartTitle(), before);
        wnd.EndInplaceEdit();
    }
}

TEST_F(InputFixture, KeysOtherThanUndoAndRedoAreLeftToTheHost)
{
    OpenEdit("Typed");
    // Drops what the services recorded while the edit opened, so the invalidation check below sees
    // only the key presses.
    services.Clear();
    for (UINT key : {0x0Du, 0x1Bu, 0x2Eu, UINT('A')}) {
        // false means the window leaves the key to the host; each key is tried with and without
        // Shift, and the key code is printed on failure.
        EXPECT_FALSE(wnd.OnKeyDown(key, kMkShift)) << key;
        EXPECT_FALSE(wnd.OnKeyDown(key, 0)) << key;
    }
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(services.invalidations.empty());
    EXPECT_NE(wnd.GetEditEntity(), nullptr);
}

}  // namespace
