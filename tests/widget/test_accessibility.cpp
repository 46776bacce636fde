// The chart window for assistive tools: the tree of the chart's elements (roles, names, values,
// places), the selection as focus, and the events a selection or an edit sends.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QKeyEvent>

#include <string>
#include <vector>

#include "control/ChartAccessible.h"
#include "tests/widget/WidgetTestSupport.h"

using namespace widgettest;

namespace {

// One recorded event: its type, plus the role and the name its interface had at the moment the
// event arrived, so later changes to the element do not alter the record.
struct Event {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
};

// Records every event the chart's tree sends while it lives.
class EventLog {
public:
    EventLog()
    {
        // The observer is installed through a free function rather than on one chart, so the
        // destructor must reset it to nullptr; otherwise the lambda would keep using this after
        // the log is gone.
        SetChartAccessibilityObserver([this](QAccessibleEvent& ev) {
            QAccessibleInterface* iface = ev.accessibleInterface();
            // Events that carry no interface are dropped, because neither a role nor a name can be
            // read from them.
            if (iface) events.push_back({ev.type(), iface->role(), iface->text(QAccessible::Name)});
        });
    }
    ~EventLog() { SetChartAccessibilityObserver(nullptr); }
    // Linear search for an exact match on all three fields. Order and repeats are ignored, which
    // is why the tests clear events before each step they check.
    bool Has(QAccessible::Event type, QAccessible::Role role, const QString& name) const
    {
        for (const Event& e : events)
            if (e.type == type && e.role == role && e.name == name) return true;
        return false;
    }

    std::vector<Event> events;
};

// Turns a UTF-8 literal into a QString, so the non-ASCII names written in the tests compare equal
// to the text the interfaces return.
QString U(const char* s)
{
    return QString::fromUtf8(s);
}

// Name texts of the direct children, in index order. It assumes child(i) is non-null for every
// index below childCount().
QStringList ChildNames(QAccessibleInterface* iface)
{
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i) names << iface->child(i)->text(QAccessible::Name);
    return names;
}

// The shared fixture with a chart title set. The chart is rebuilt with CreateChart and pending
// events are processed before the root interface is taken from the window.
struct AccessibleChart : ChartWindowFixture {
    AccessibleChart()
    {
        Chart().SetChartTitle("季度销售");
        Chart().CreateChart();
        QApplication::processEvents();
        // The root interface is owned by Qt's accessibility cache, not by the fixture. Tests
        // compare it by pointer with the results of parent() and focusChild().
        root = QAccessible::queryAccessibleInterface(&window);
    }
    QAccessibleInterface* root = nullptr;
};

}  // namespace

TEST(ChartAccessibility, TheTreeNamesEveryElementAsShown)
{
    AccessibleChart c;
    ASSERT_NE(c.root, nullptr);
    EXPECT_EQ(c.root->role(), QAccessible::Chart);
    EXPECT_EQ(c.root->text(QAccessible::Name), U("季度销售"));
    EXPECT_TRUE(c.root->state().focusable);

    // Titles, axes, legend, then one list per series.
    const struct {
        QAccessible::Role role;
        const char* name;
        int children;
    } top[] = {
        {QAccessible::StaticText, "季度销售", 0}, {QAccessible::StaticText, "数值轴", 0},
        {QAccessible::StaticText, "分类轴", 0},   {QAccessible::Grouping, "数值轴", 0},
        {QAccessible::Grouping, "分类轴", 0},     {QAccessible::List, "图例", 2},
        {QAccessible::List, "系列1", 3},          {QAccessible::List, "系列2", 3},
    };
    // Eight top-level children in the order of top. The legend's two children match the fixture's
    // two series, and each series list has three points, one per category of {{1, 2, 9}, {2, 1,
    // 3}}.
    ASSERT_EQ(c.root->childCount(), int(std::size(top)));
    for (int i = 0; i < c.root->childCount(); ++i) {
        QAccessibleInterface* child = c.root->child(i);
        SCOPED_TRACE(i);
        ASSERT_NE(child, nullptr);
        EXPECT_TRUE(child->isValid());
        EXPECT_EQ(child->role(), top[i].role);
        EXPECT_EQ(child->text(QAccessible::Name), U(top[i].name));
        EXPECT_EQ(child->childCount(), top[i].children);
        // parent() and indexOfChild() must agree with child(i), so walking down the tree and back
        // up returns to the same place.
        EXPECT_EQ(child->parent(), c.root);
        EXPECT_EQ(c.root->indexOfChild(child), i);
        EXPECT_TRUE(child->state().focusable);
        // rect() is in screen coordinates (see mapToGlobal below). A non-empty rect means every
        // element reports a place.
        EXPECT_FALSE(child->rect().isEmpty());
        // The same element is the same interface each time it is asked for.
        EXPECT_EQ(c.root->child(i), child);
    }
    // The category axis describes itself by its labels.
    EXPECT_EQ(c.root->child(4)->text(QAccessible::Description), U("1, 2, 3"));
    EXPECT_EQ(ChildNames(c.root->child(5)), (QStringList{U("系列1"), U("系列2")}));

    // Points: "series, category: value", the value as the data labels write it.
    QAccessibleInterface* series = c.root->child(6);
    // The first series of the table is {1, 2, 9}, so its points read 1, 2 and 9 at categories 1 to
    // 3. The point at index 2 therefore carries the value 9.
    EXPECT_EQ(ChildNames(series),
              (QStringList{U("系列1, 1: 1"), U("系列1, 2: 2"), U("系列1, 3: 9")}));
    QAccessibleInterface* point = series->child(2);
    EXPECT_EQ(point->role(), QAccessible::ListItem);
    EXPECT_EQ(point->text(QAccessible::Value), U("9"));
    EXPECT_EQ(point->parent(), series);
    EXPECT_EQ(series->indexOfChild(point), 2);
    // Asking one past the last child gives nullptr, not a clamped or wrapped index.
    EXPECT_EQ(series->child(3), nullptr);

    // Places: a point covers its column on the screen, and is found there.
    CRectEntity* column = nullptr;
    // Finds the drawn column of series 0, category 2 by walking the layers. If several entities
    // matched, the last one would win.
    for (CChartEntity* e : c.Chart().GetLayers())
        if (e->GetElementKind() == kKindDataPoint && e->GetSeriesIndex() == 0 &&
            e->GetCategoryIndex() == 2)
            column = dynamic_cast<CRectEntity*>(e);
    ASSERT_NE(column, nullptr);
    // Centre() is in widget pixels, while accessible rects and childAt() use screen coordinates,
    // so the point is mapped to global first.
    const QPoint centre = c.window.mapToGlobal(c.Centre(column));
    EXPECT_TRUE(point->rect().contains(centre));
    // childAt() resolves one level at a time: the root answers with the series list, and only the
    // series answers with its point.
    EXPECT_EQ(c.root->childAt(centre.x(), centre.y()), series);
    EXPECT_EQ(series->childAt(centre.x(), centre.y()), point);
}

TEST(ChartAccessibility, APieHasOneSeriesAndNoAxes)
{
    AccessibleChart c;
    // The chart is rebuilt after the type change. The expected top level is then only the title,
    // the legend and one series list.
    c.Chart().SetChartType(19);
    c.Chart().CreateChart();
    QStringList roles;
    for (int i = 0; i < c.root->childCount(); ++i)
        roles << c.root->child(i)->text(QAccessible::Name);
    // The pie's legend lists the categories.
    EXPECT_EQ(roles, (QStringList{U("季度销售"), U("图例"), U("系列1")}));
    // Here the legend's children are the category labels 1, 2 and 3 rather than series names.
    EXPECT_EQ(ChildNames(c.root->child(1)), (QStringList{U("1"), U("2"), U("3")}));
    EXPECT_EQ(c.root->child(2)->childCount(), 3);
}

TEST(ChartAccessibility, TheSelectionIsFocusedAndAnnounced)
{
    AccessibleChart c;
    c.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c.window));
    EventLog log;
    CRectEntity* column = nullptr;
    for (CChartEntity* e : c.Chart().GetLayers())
        if (e->GetElementKind() == kKindDataPoint && e->GetSeriesIndex() == 1 &&
            e->GetCategoryIndex() == 0)
            column = dynamic_cast<CRectEntity*>(e);
    ASSERT_NE(column, nullptr);
    const QPoint at = c.Centre(column);

    // The first click on a column selects its whole series. The series list must send both Focus
    // and Selection, and report itself as selected and focused.
    Click(&c.window, at);
    QAccessibleInterface* series = c.root->child(7);
    EXPECT_TRUE(log.Has(QAccessible::Focus, QAccessible::List, U("系列2")));
    EXPECT_TRUE(log.Has(QAccessible::Selection, QAccessible::List, U("系列2")));
    EXPECT_TRUE(series->state().selected);
    EXPECT_TRUE(series->state().focused);
    EXPECT_EQ(c.root->focusChild(), series);

    log.events.clear();
    // A second click on the same spot narrows the selection to the point itself. Series 2's first
    // value is 2, which gives the name ending in "1: 2", and the series loses its selected state.
    Click(&c.window, at);
    QAccessibleInterface* point = series->child(0);
    EXPECT_TRUE(log.Has(QAccessible::Focus, QAccessible::ListItem, U("系列2, 1: 2")));
    EXPECT_TRUE(point->state().selected && point->state().focused);
    EXPECT_FALSE(series->state().selected);

    // The chart area is the chart itself.
    log.events.clear();
    // (2, 2) lies in the chart area outside the plot. Selecting it focuses the root, which is
    // named after the chart title.
    Click(&c.window, QPoint(2, 2));
    EXPECT_TRUE(log.Has(QAccessible::Focus, QAccessible::Chart, U("季度销售")));
    EXPECT_FALSE(point->state().selected);

    // The keyboard: Tab walks from the chart area to the second series, Right takes its first
    // point; each move is announced as a click's is.
    for (int i = 0; i < 20 && !series->state().selected; ++i) {
        log.events.clear();
        QTest::keyClick(&c.window, Qt::Key_Tab);
    }
    ASSERT_TRUE(series->state().selected);
    EXPECT_TRUE(log.Has(QAccessible::Focus, QAccessible::List, U("系列2")));
    log.events.clear();
    QTest::keyClick(&c.window, Qt::Key_Right);
    EXPECT_TRUE(log.Has(QAccessible::Focus, QAccessible::ListItem, U("系列2, 1: 2")));
    // Right reaches the same cached point interface the click reached, so focusChild() returns the
    // pointer taken earlier.
    EXPECT_EQ(c.root->focusChild(), point);
}

TEST(ChartAccessibility, TheOpenEditorIsAChildAndAnEditRenamesTheTitle)
{
    AccessibleChart c;
    c.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c.window));
    EventLog log;
    // The element count before editing. The open editor must appear as exactly one extra child at
    // the end.
    const int nElements = c.root->childCount();
    CRectEntity* title = c.Find<CRectEntity>(kKindChartTitle);
    ASSERT_NE(title, nullptr);
    // The first click selects the title; the second click, on the already selected title, opens
    // the in-place editor.
    Click(&c.window, c.Centre(title));
    Click(&c.window, c.Centre(title));
    ASSERT_TRUE(c.window.Editor()->isVisible());
    ASSERT_EQ(c.root->childCount(), nElements + 1);
    QAccessibleInterface* editor = c.root->child(nElements);
    EXPECT_EQ(editor->role(), QAccessible::EditableText);
    EXPECT_EQ(c.root->indexOfChild(editor), nElements);

    // Ending the edit commits the text. The editor child goes away, and NameChanged is expected
    // from both the title and the root, since the root's name is the chart title.
    c.window.SetInplaceEditorText("年度销售");
    c.Chart().EndInplaceEdit();
    EXPECT_EQ(c.root->childCount(), nElements);
    EXPECT_EQ(c.root->child(0)->text(QAccessible::Name), U("年度销售"));
    EXPECT_TRUE(log.Has(QAccessible::NameChanged, QAccessible::StaticText, U("年度销售")));
    EXPECT_TRUE(log.Has(QAccessible::NameChanged, QAccessible::Chart, U("年度销售")));
}
