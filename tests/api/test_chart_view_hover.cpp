// Hovering over the chart: the tooltip read-out and the hovered signal, with nothing selected.
#include <gtest/gtest.h>

#include <QEvent>
#include <QSignalSpy>
#include <QToolTip>

#include <plotwell/ChartView.h>

#include "control/ChartWindow.h"
#include "tests/api/ApiTestSupport.h"

using apitest::ShownView;
using plotwell::ChartView;

namespace {

// One hovered signal: the series, the category and whether the pointer entered (true) or left
// (false) that target. The defaulted == lets a whole list be compared at once.
struct Hovered {
    int series, category;
    bool entered;
    bool operator==(const Hovered&) const = default;
};

// Turns each recorded signal into a Hovered, in the order the signals were emitted.
std::vector<Hovered> Signals(const QSignalSpy& spy)
{
    std::vector<Hovered> out;
    for (const QList<QVariant>& args : spy)
        out.push_back({args[0].toInt(), args[1].toInt(), args[2].toBool()});
    return out;
}

}  // namespace

TEST(ChartViewHover, ReadsOutPointsAndLegendEntriesWithoutSelecting)
{
    ShownView s;
    auto* window = s.Ctrl()->ChartWindow();
    QSignalSpy hovered(&s.view, &ChartView::hovered);
    QSignalSpy selected(&s.view, &ChartView::selectionChanged);
    CChartEntity* column = s.Find(kKindDataPoint, 0, 2);
    CChartEntity* entry = s.Find(kKindLegendText, 1);
    ASSERT_NE(column, nullptr);
    ASSERT_NE(entry, nullptr);
    // The read-out for this column is that of series 0, category 2, whose value in the table is 9.
    const QPoint onColumn = s.Centre(column);

    const struct {
        const char* what;
        QPoint where;
        QString tip;  // empty: no tooltip
        std::vector<Hovered> signalled;
    } steps[] = {
        {"onto the column", onColumn, QString::fromUtf8("系列1, 3: 9"), {{0, 2, true}}},
        {"within the column", onColumn + QPoint(1, 1), QString::fromUtf8("系列1, 3: 9"), {}},
        {"onto the legend entry",
         s.Centre(entry),
         QString::fromUtf8("系列2"),
         {{0, 2, false}, {1, -1, true}}},
        {"off onto the chart area", QPoint(2, 2), QString(), {{1, -1, false}}},
        {"back onto the column", onColumn, QString::fromUtf8("系列1, 3: 9"), {{0, 2, true}}},
    };
    // The steps run in order. Moving inside the same column signals nothing, and passing from the
    // column to the legend entry of series 1 signals leaving (0, 2) before entering (1, -1). A
    // legend entry has no category.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        hovered.clear();
        apitest::Move(window, step.where);
        QApplication::processEvents();
        EXPECT_EQ(Signals(hovered), step.signalled);
        EXPECT_EQ(window->ShownToolTip(), step.tip);
        // An empty tip means no tooltip is expected, so Qt's tooltip is checked only when one
        // should be shown.
        if (!step.tip.isEmpty()) {
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), step.tip);
        }
    }
    // Leaving the window leaves the target.
    hovered.clear();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window, &leave);
    EXPECT_EQ(Signals(hovered), (std::vector<Hovered>{{0, 2, false}}));
    EXPECT_TRUE(window->ShownToolTip().isEmpty());
    // Qt lets a hidden tooltip fade out on a timer of its own.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));

    QApplication::processEvents();
    // Hovering never selects: there is no selectionChanged and the scene's selection stays empty.
    EXPECT_EQ(selected.count(), 0);
    EXPECT_TRUE(s.Chart().Scene().Selection().IsEmpty());
}

TEST(ChartViewHover, APressedButtonOrAnOpenEditorShowsNoReadOut)
{
    ShownView s;
    auto* window = s.Ctrl()->ChartWindow();
    QSignalSpy hovered(&s.view, &ChartView::hovered);
    const QPoint onColumn = s.Centre(s.Find(kKindDataPoint, 1, 0));
    apitest::Move(window, onColumn);
    // Moving onto the column of series 1, category 0 must signal one enter.
    ASSERT_EQ(hovered.count(), 1);
    // A press leaves the target; moving with the button held finds none.
    apitest::Press(window, onColumn);
    apitest::Move(window, onColumn + QPoint(1, 0), Qt::LeftButton);
    apitest::Release(window, onColumn + QPoint(1, 0));
    EXPECT_EQ(Signals(hovered), (std::vector<Hovered>{{1, 0, true}, {1, 0, false}}));
    // While a title is edited in place the pointer reads nothing out.
    hovered.clear();
    // After BeginInplaceEdit, moving back onto the same column gives neither a signal nor a
    // tooltip.
    s.Chart().BeginInplaceEdit(s.Find(kKindChartTitle), kKindChartTitle);
    apitest::Move(window, onColumn);
    EXPECT_EQ(hovered.count(), 0);
    EXPECT_TRUE(window->ShownToolTip().isEmpty());
}
