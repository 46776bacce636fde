/*
 * Builds the accessibility tree Qt exposes for a chart window. There is one root interface for the
 * window, plus one small interface per chart element, keyed by what the element stands for rather
 * than by the entity that draws it. ReadShape walks the scene's layers to list which titles, axes,
 * legend, series and categories exist. The root caches that shape until the picture changes, and
 * each element interface checks its key against it for validity, children and parents. Element
 * interfaces are created on first request, registered with Qt and deleted by the root's
 * destructor. Positions come from the hover read-out first and from entity rectangles second, and
 * NotifyChartAccessibility turns chart changes into Qt events, showing each to the optional
 * observer first.
 */
#include "control/ChartAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "control/ChartWindow.h"
#include "engine/charts/ChartTypes.h"
#include "engine/data/ChartModel.h"
#include "engine/document/DocumentStrings.h"
#include "engine/entities/ChartEntity.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/RectEntity.h"
#include "engine/entities/TextEntity.h"
#include "engine/entities/axes/ScaleLabelsEntity.h"
#include "engine/window/ChartWnd.h"
#include "geodra/gebox2d.h"

namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP marks below, since
// QCoreApplication::translate looks the strings up by this context.
const char* const kContext = "ChartAccessible";
const char* const kChartName = QT_TRANSLATE_NOOP("ChartAccessible", "图表");
const char* const kLegendName = QT_TRANSLATE_NOOP("ChartAccessible", "图例");

// Takes the length from the std::string rather than scanning for a terminator, so the whole byte
// range is converted.
QString FromUtf8(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// kLegendEntry and kPoint nodes sit below kLegend and kSeries; every other kind is a direct child
// of the chart.
enum class ENode { kTitle, kAxis, kLegend, kLegendEntry, kSeries, kPoint };

// An element of the tree by what it stands for, not by entity: the entities are made anew at
// every rebuild, the element stays.
struct CNodeKey {
    ENode node = ENode::kTitle;
    int a = 0;  // title, axis: its entity kind; legend entry: its index; series, point: the series
    int b = 0;  // point: the category
    // The defaulted ordering compares node, then a, then b, which lets keys serve as std::map keys
    // and be compared with == in Contains and indexOfChild.
    auto operator<=>(const CNodeKey&) const = default;
};

// The chart's elements as the tree shows them, read at one state of the chart.
struct CTreeShape {
    std::vector<CNodeKey> top;  // the chart's children (the editor follows them)
    // Counted as one per legend text entity; it is both the legend's child count and the upper
    // bound for an entry's index.
    int legendEntries = 0;
    std::set<int> series;  // the series drawn (a pie draws one)
    // Taken from the model's table, not from the points drawn; 0 when the model has no table.
    int categories = 0;
};

// One pass over every entity in the layers records which element kinds are drawn, then the top
// list is built in a fixed order.
CTreeShape ReadShape(const CChartWnd& wnd)
{
    // Indexed by element kind; kinds outside [0, kKindCount) are skipped before indexing.
    bool present[kKindCount] = {};
    CTreeShape shape;
    const CChartModel& m = *wnd.GetModel();
    // Without a table nSeries is 0, so no data point can admit a series.
    const int nSeries = m.GetTable() ? m.GetSeriesCount() : 0;
    shape.categories = m.GetTable() ? m.GetCategoryCount() : 0;
    wnd.Scene().Layers().ForEach([&](const CChartEntity* e) {
        const int k = e->GetElementKind();
        if (k < 0 || k >= kKindCount) return;
        present[k] = true;
        if (k == kKindLegendText) ++shape.legendEntries;
        // Only series indices inside the model's range are kept; the set makes each series appear
        // once however many points it draws, in ascending order.
        if (k == kKindDataPoint && e->GetSeriesIndex() >= 0 && e->GetSeriesIndex() < nSeries)
            shape.series.insert(e->GetSeriesIndex());
    });
    // This order (titles, value axis, category axis, legend, series) fixes the chart's child
    // indices.
    for (int k : {kKindChartTitle, kKindValueAxisTitle, kKindCategoryAxisTitle})
        if (present[k]) shape.top.push_back({ENode::kTitle, k});
    // An axis counts as present when either its line or its tick labels are drawn.
    if (present[kKindValueAxis] || present[kKindValueAxisLabels])
        shape.top.push_back({ENode::kAxis, kKindValueAxis});
    if (present[kKindCategoryAxis] || present[kKindCategoryAxisLabels])
        shape.top.push_back({ENode::kAxis, kKindCategoryAxis});
    if (present[kKindLegend]) shape.top.push_back({ENode::kLegend});
    for (int s : shape.series) shape.top.push_back({ENode::kSeries, s});
    return shape;
}

// Legend entries and points are not listed in top, so they are checked by range; e.g. with series
// {0, 2} and 5 categories, {kPoint, 2, 4} is contained and {kPoint, 1, 0} is not.
bool Contains(const CTreeShape& shape, const CNodeKey& key)
{
    switch (key.node) {
    case ENode::kLegendEntry:
        return key.a >= 0 && key.a < shape.legendEntries;
    case ENode::kPoint:
        return shape.series.count(key.a) != 0 && key.b >= 0 && key.b < shape.categories;
    default:
        break;
    }
    for (const CNodeKey& k : shape.top)
        if (k == key) return true;
    return false;
}

// Whether entity e is drawn for the element.
bool IsOf(const CNodeKey& key, const CChartEntity& e)
{
    const int k = e.GetElementKind();
    switch (key.node) {
    case ENode::kTitle:
        return k == key.a;
    // For an axis key, a is kKindValueAxis or kKindCategoryAxis, and the matching tick-label
    // entity belongs to the axis too.
    case ENode::kAxis:
        return k == key.a ||
               k == (key.a == kKindValueAxis ? kKindValueAxisLabels : kKindCategoryAxisLabels);
    case ENode::kLegend:
        return k == kKindLegend;
    case ENode::kLegendEntry:
        return (k == kKindLegendText || k == kKindLegendKey) && e.GetSeriesIndex() == key.a;
    case ENode::kSeries:
        return k == kKindDataPoint && e.GetSeriesIndex() == key.a;
    case ENode::kPoint:
        return k == kKindDataPoint && e.GetSeriesIndex() == key.a && e.GetCategoryIndex() == key.b;
    }
    // Reached only for a node value outside the enum.
    return false;
}

// The client pixels an entity covers (approximate for the round shapes: their box).
QRect PixelRectOf(const CChartWnd& wnd, const CChartEntity& e)
{
    RECT rc;
    // Rectangle entities give their pixels through the paint context; the others go through their
    // world bounding box.
    if (const auto* r = dynamic_cast<const CRectEntity*>(&e)) {
        rc = r->GetPixelRect(wnd.GetPaintContext());
    } else {
        CGeBox2d box(1.0f, 0.0f, 0.0f, 0.0f);  // not valid: left as it is by shapes without one
        e.GetBoundingBox(box);
        if (!box.Valid()) return {};
        rc = wnd.WorldBoxToRect(box);
    }
    // Normalises the corners so the rectangle has positive size whichever way the mapping orders
    // left/right and top/bottom.
    return QRect(QPoint(std::min(rc.left, rc.right), std::min(rc.top, rc.bottom)),
                 QPoint(std::max(rc.left, rc.right), std::max(rc.top, rc.bottom)));
}

// The element the chart has selected; nullopt for none and for the elements the chart stands
// for as a whole (chart and plot areas, walls, gridlines).
std::optional<CNodeKey> SelectedKey(const CChartWnd& wnd, const CTreeShape& shape)
{
    // Only the first selected entity decides the element.
    const CChartEntity* e = wnd.Scene().Selection().GetFirst();
    if (!e) return std::nullopt;
    const int s = e->GetSeriesIndex();
    const int c = e->GetCategoryIndex();
    std::optional<CNodeKey> key;
    switch (e->GetElementKind()) {
    case kKindChartTitle:
    case kKindValueAxisTitle:
    case kKindCategoryAxisTitle:
        key = CNodeKey{ENode::kTitle, e->GetElementKind()};
        break;
    case kKindValueAxis:
    case kKindValueAxisLabels:
        key = CNodeKey{ENode::kAxis, kKindValueAxis};
        break;
    case kKindCategoryAxis:
    case kKindCategoryAxisLabels:
        key = CNodeKey{ENode::kAxis, kKindCategoryAxis};
        break;
    case kKindLegend:
        key = CNodeKey{ENode::kLegend};
        break;
    case kKindLegendText:
    case kKindLegendKey:
        // A legend text or key names its entry by the series index it carries.
        key = CNodeKey{ENode::kLegendEntry, s};
        break;
    case kKindDataPoint:
        // kSelSeries marks the whole series as selected; any other state selects the single point.
        key = e->GetSelectionState() == kSelSeries ? CNodeKey{ENode::kSeries, s}
                                                   : CNodeKey{ENode::kPoint, s, c};
        // A shape of the whole series (a smooth scatter curve) is its series.
        if (!Contains(shape, *key)) key = CNodeKey{ENode::kSeries, s};
        break;
    case kKindDataLabel:
        // A data label stands for the point it labels.
        key = CNodeKey{ENode::kPoint, s, c};
        break;
    default:
        break;
    }
    // Drops keys for elements the tree does not hold, such as a point whose category is past the
    // model's count.
    if (key && !Contains(shape, *key)) return std::nullopt;
    return key;
}

class CChartAccessible;

// One element of the chart below the chart window.
class CElementAccessible : public QAccessibleInterface {
public:
    // The root owns this object through its registered Id and deletes it in its destructor.
    CElementAccessible(const CChartAccessible* root, const CNodeKey& key) : m_root(root), m_key(key)
    {
    }

    const CNodeKey& Key() const { return m_key; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    // Elements are read-only, so text assignments are ignored.
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    const CChartAccessible* m_root;
    CNodeKey m_key;
};

// The chart window: the chart itself, with its elements and the open editor as children.
class CChartAccessible : public QAccessibleWidget {
public:
    explicit CChartAccessible(CChartWindowWidget* window)
        : QAccessibleWidget(window, QAccessible::Chart),
          m_window(window)
    {
    }
    ~CChartAccessible() override
    {
        // Each Id came from registerAccessibleInterface, so deleting by Id also removes the
        // interface from Qt's cache.
        for (const auto& [key, id] : m_nodes) QAccessible::deleteAccessibleInterface(id);
    }

    CChartWindowWidget* Window() const { return m_window; }
    // Null once the widget is destroyed, since m_window is a QPointer.
    CChartWnd* Chart() const { return m_window ? &m_window->Chart() : nullptr; }

    // The shape of the chart as it stands: read again after every change of the picture.
    const CTreeShape& Shape() const
    {
        // Re-read on first use and whenever the window's picture-change counter moves; once the
        // window is gone the last shape read is returned.
        if (m_window && (!m_bShapeRead || m_nShapeAt != m_window->PictureChanges())) {
            m_shape = ReadShape(m_window->Chart());
            m_nShapeAt = m_window->PictureChanges();
            m_bShapeRead = true;
        }
        return m_shape;
    }
    bool Has(const CNodeKey& key) const { return m_window && Contains(Shape(), key); }

    // The one interface of an element, made when first asked for and kept (registered with
    // the accessibility cache) while the chart window lives.
    CElementAccessible* Node(const CNodeKey& key) const
    {
        const auto it = m_nodes.find(key);
        // The map holds Qt Ids, so the interface is fetched back from Qt's cache.
        if (it != m_nodes.end())
            return static_cast<CElementAccessible*>(QAccessible::accessibleInterface(it->second));
        auto* node = new CElementAccessible(this, key);
        m_nodes.emplace(key, QAccessible::registerAccessibleInterface(node));
        return node;
    }

    std::optional<CNodeKey> Selected() const
    {
        return m_window ? SelectedKey(m_window->Chart(), Shape()) : std::nullopt;
    }

    QAccessibleInterface* Editor() const
    {
        // The editor counts only while it exists and is visible.
        if (!m_window || !m_window->Editor() || !m_window->Editor()->isVisible()) return nullptr;
        return QAccessible::queryAccessibleInterface(m_window->Editor());
    }

    // Client pixels in global coordinates, and back.
    QRect ToGlobal(const QRect& r) const
    {
        // A null rectangle stays null rather than being moved to the window's origin.
        return r.isNull() || !m_window ? QRect() : r.translated(m_window->mapToGlobal(QPoint()));
    }
    QPoint ToClient(int x, int y) const
    {
        // Without a window the point is returned unchanged.
        return m_window ? m_window->mapFromGlobal(QPoint(x, y)) : QPoint(x, y);
    }
    // The client pixels the element's entities cover.
    QRect ElementRect(const CNodeKey& key) const
    {
        QRect all;
        if (!m_window) return all;
        const CChartWnd& wnd = m_window->Chart();
        wnd.Scene().Layers().ForEach([&](const CChartEntity* e) {
            // Unions the boxes of every matching entity; an empty box from PixelRectOf leaves the
            // union unchanged.
            if (IsOf(key, *e)) all |= PixelRectOf(wnd, *e);
        });
        return all;
    }
    // The point or legend entry under a global pixel, as the hover read-out finds it.
    std::optional<CHoverInfo> HoverAt(int x, int y) const
    {
        if (!m_window) return std::nullopt;
        const QPoint p = ToClient(x, y);
        // The chart's hover read-out works in client coordinates.
        return m_window->Chart().HoverAt(POINT{p.x(), p.y()});
    }

    // ---- QAccessibleInterface ------------------------------------------------------------------

    int childCount() const override
    {
        if (!m_window) return 0;
        // The open editor is the last child, after every top element.
        return static_cast<int>(Shape().top.size()) + (Editor() ? 1 : 0);
    }

    QAccessibleInterface* child(int index) const override
    {
        if (!m_window || index < 0) return nullptr;
        const std::vector<CNodeKey>& top = Shape().top;
        if (index < static_cast<int>(top.size())) return Node(top[static_cast<size_t>(index)]);
        // Index top.size() is the editor when it is open; anything past it is null.
        return index == static_cast<int>(top.size()) ? Editor() : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !m_window) return -1;
        const std::vector<CNodeKey>& top = Shape().top;
        // Elements are matched by key, so any interface for the same key finds its index.
        if (const auto* node = dynamic_cast<const CElementAccessible*>(child)) {
            for (size_t i = 0; i < top.size(); ++i)
                if (top[i] == node->Key()) return static_cast<int>(i);
            return -1;
        }
        const QAccessibleInterface* editor = Editor();
        return editor && child == editor ? static_cast<int>(top.size()) : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (!m_window) return nullptr;
        // The editor is tested first, so where it overlaps the chart it is the one hit.
        if (QAccessibleInterface* editor = Editor(); editor && editor->rect().contains(x, y))
            return editor;
        if (const auto hover = HoverAt(x, y)) {
            // A hovered data point resolves to its series node; a legend-entry hover, or a point
            // with no series, resolves to the legend.
            const CNodeKey key = hover->nSeries >= 0 && hover->kind == CHoverInfo::EKind::kDataPoint
                                     ? CNodeKey{ENode::kSeries, hover->nSeries}
                                     : CNodeKey{ENode::kLegend};
            if (Has(key)) return Node(key);
        }
        const QPoint p = ToClient(x, y);
        // Series are reached only through the hover read-out above; every other top element is hit
        // by its pixel rectangle, first match in top order.
        for (const CNodeKey& key : Shape().top)
            if (key.node != ENode::kSeries && ElementRect(key).contains(p)) return Node(key);
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        if (!m_window) return nullptr;
        // Focus in the editor wins over the chart's selection.
        if (QAccessibleInterface* editor = Editor(); editor && m_window->Editor()->hasFocus())
            return editor;
        // An element is focused only while the chart window itself has the focus.
        if (!m_window->hasFocus()) return nullptr;
        const auto key = Selected();
        return key ? Node(*key) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        // Other text kinds, and a destroyed window, fall back to the widget's own text.
        if (t != QAccessible::Name || !m_window) return QAccessibleWidget::text(t);
        const QString own = QAccessibleWidget::text(t);
        // An accessible name set on the widget overrides the chart title.
        if (!own.isEmpty()) return own;
        // The chart title as shown, else the chart's own word.
        if (Has({ENode::kTitle, kKindChartTitle})) {
            const auto* title = dynamic_cast<const CTextEntity*>(
                m_window->Chart().Scene().Layers().FindByKind(kKindChartTitle));
            // An empty title text falls through to the translated default name.
            if (title && !title->GetText().empty()) return FromUtf8(title->GetText());
        }
        return QCoreApplication::translate(kContext, kChartName);
    }

private:
    // Becomes null when the widget is destroyed, which each method checks before touching it.
    QPointer<CChartWindowWidget> m_window;
    // Mutable because Qt's const accessors fill these caches lazily.
    mutable CTreeShape m_shape;
    mutable unsigned m_nShapeAt = 0;
    mutable bool m_bShapeRead = false;
    mutable std::map<CNodeKey, QAccessible::Id> m_nodes;
};

// ---- CElementAccessible ------------------------------------------------------------------------

bool CElementAccessible::isValid() const
{
    // Valid only while the key is in the current shape, and never after the window is gone.
    return m_root->Has(m_key);
}

QWindow* CElementAccessible::window() const
{
    return m_root->window();
}

QAccessibleInterface* CElementAccessible::parent() const
{
    switch (m_key.node) {
    case ENode::kPoint:
        // A point's parent is its series node, a legend entry's is the legend node; all other
        // elements are direct children of the chart.
        return m_root->Node({ENode::kSeries, m_key.a});
    case ENode::kLegendEntry:
        return m_root->Node({ENode::kLegend});
    default:
        break;
    }
    // Qt's parent() returns a non-const pointer, while the element keeps its root as const.
    return const_cast<CChartAccessible*>(m_root);
}

int CElementAccessible::childCount() const
{
    if (!isValid()) return 0;
    // A series has one child per category of the model.
    if (m_key.node == ENode::kSeries) return m_root->Shape().categories;
    if (m_key.node == ENode::kLegend) return m_root->Shape().legendEntries;
    return 0;
}

QAccessibleInterface* CElementAccessible::child(int index) const
{
    // childCount also checks validity, so an invalid element has no children.
    if (index < 0 || index >= childCount()) return nullptr;
    if (m_key.node == ENode::kSeries) return m_root->Node({ENode::kPoint, m_key.a, index});
    // Only the legend reaches here, since childCount is 0 for every other non-series node.
    return m_root->Node({ENode::kLegendEntry, index});
}

int CElementAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* node = dynamic_cast<const CElementAccessible*>(child);
    if (!node || !node->isValid()) return -1;
    const CNodeKey& k = node->Key();
    // A point's index is its category and an entry's index is its own number, matching child().
    if (m_key.node == ENode::kSeries && k.node == ENode::kPoint && k.a == m_key.a) return k.b;
    if (m_key.node == ENode::kLegend && k.node == ENode::kLegendEntry) return k.a;
    return -1;
}

QAccessibleInterface* CElementAccessible::childAt(int x, int y) const
{
    const auto hover = m_root->HoverAt(x, y);
    if (!hover || !isValid()) return nullptr;
    // The hover read-out is asked once, in global coordinates, and its kind decides which parent
    // may claim it.
    const bool bEntry = hover->kind == CHoverInfo::EKind::kLegendEntry;
    if (m_key.node == ENode::kLegend && bEntry)
        return m_root->Node(
            {ENode::kLegendEntry, hover->nSeries >= 0 ? hover->nSeries : hover->nCategory});
    // A series claims only a point of its own series with a known category.
    if (m_key.node == ENode::kSeries && !bEntry && hover->nSeries == m_key.a &&
        hover->nCategory >= 0)
        return m_root->Node({ENode::kPoint, m_key.a, hover->nCategory});
    return nullptr;
}

QString CElementAccessible::text(QAccessible::Text t) const
{
    const CChartWnd* wnd = m_root->Chart();
    if (!wnd || !isValid()) return {};
    switch (m_key.node) {
    case ENode::kTitle:
        // FindByKind supplies the entity whose text is shown; the key's a is the title kind.
        if (t == QAccessible::Name)
            if (const auto* e =
                    dynamic_cast<const CTextEntity*>(wnd->Scene().Layers().FindByKind(m_key.a)))
                return FromUtf8(e->GetText());
        break;
    case ENode::kAxis:
        if (t == QAccessible::Name) {
            // The axis goes by its title's text, shown or not.
            const bool bValue = m_key.a == kKindValueAxis;
            // The axis name comes from the chart's label string even when its title is hidden; an
            // empty label gives the translated default.
            const std::string& title = bValue ? wnd->GetDataAxisLabel() : wnd->GetSortAxisLabel();
            if (!title.empty()) return FromUtf8(title);
            return FromUtf8(TranslateText(trctx::kDefaults, bValue
                                                                ? docstr::kDefaultDataAxisLabel
                                                                : docstr::kDefaultSortAxisLabel));
        }
        // The tick-label texts joined in order, e.g. "0, 10, 20" for three labels.
        if (t == QAccessible::Description) {
            const int nLabels =
                m_key.a == kKindValueAxis ? kKindValueAxisLabels : kKindCategoryAxisLabels;
            QStringList texts;
            if (const auto* labels = dynamic_cast<const CScaleLabelsEntity*>(
                    wnd->Scene().Layers().FindByKind(nLabels)))
                for (const CScaleLabelsEntity::Cell& cell :
                     labels->GetCells(wnd->GetPaintContext()))
                    texts << FromUtf8(cell.text);
            return texts.join(QStringLiteral(", "));
        }
        break;
    case ENode::kLegend:
        if (t == QAccessible::Name) return QCoreApplication::translate(kContext, kLegendName);
        break;
    case ENode::kLegendEntry:
        if (t == QAccessible::Name) return FromUtf8(wnd->GetLegendName(m_key.a));
        break;
    case ENode::kSeries:
        if (t == QAccessible::Name) return FromUtf8(wnd->GetSeriesName(m_key.a));
        break;
    case ENode::kPoint:
        // The name is the full point read-out; the value is the value text alone.
        if (t == QAccessible::Name) return FromUtf8(wnd->PointReadout(m_key.a, m_key.b));
        if (t == QAccessible::Value) return FromUtf8(wnd->ValueText(m_key.a, m_key.b));
        break;
    }
    return {};
}

QRect CElementAccessible::rect() const
{
    // Invalid elements report an empty rectangle.
    if (!isValid()) return {};
    return m_root->ToGlobal(m_root->ElementRect(m_key));
}

QAccessible::Role CElementAccessible::role() const
{
    switch (m_key.node) {
    case ENode::kTitle:
        return QAccessible::StaticText;
    case ENode::kAxis:
        return QAccessible::Grouping;
    case ENode::kLegend:
    case ENode::kSeries:
        return QAccessible::List;
    case ENode::kLegendEntry:
    case ENode::kPoint:
        return QAccessible::ListItem;
    }
    return QAccessible::NoRole;
}

QAccessible::State CElementAccessible::state() const
{
    QAccessible::State s;
    // An invalid element reports only the invalid flag.
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.focusable = true;
    s.selectable = true;
    s.readOnly = true;
    // Only the element matching the chart's selection is selected, and it is focused only while
    // the chart window has the focus.
    if (const auto key = m_root->Selected(); key && *key == m_key) {
        s.selected = true;
        s.focused = m_root->Window()->hasFocus();
    }
    // Elements with no drawn pixels, e.g. an entry with no entity, are marked invisible.
    if (m_root->ElementRect(m_key).isEmpty()) s.invisible = true;
    return s;
}

// The class-name argument is ignored.
QAccessibleInterface* ChartAccessibleFactory(const QString&, QObject* object)
{
    // The chart window has no meta-object of its own: it is known by its type.
    if (auto* window = dynamic_cast<CChartWindowWidget*>(object))
        return new CChartAccessible(window);
    return nullptr;
}

ChartAccessibilityObserver& Observer()
{
    // Function-local static, constructed on first use.
    static ChartAccessibilityObserver observer;
    return observer;
}

void Send(QAccessibleEvent& ev)
{
    // The observer sees the event before Qt does, even when no assistive tool is active.
    if (Observer()) Observer()(ev);
    QAccessible::updateAccessibility(&ev);
}

void Send(QAccessibleInterface* iface, QAccessible::Event type)
{
    QAccessibleEvent ev(iface, type);
    Send(ev);
}

}  // namespace

void InstallChartAccessibility()
{
    // The lambda runs on the first call only, so the factory is installed once.
    static const bool bInstalled = [] {
        QAccessible::installFactory(ChartAccessibleFactory);
        return true;
    }();
    (void)bInstalled;
}

void SetChartAccessibilityObserver(ChartAccessibilityObserver observer)
{
    Observer() = std::move(observer);
}

void NotifyChartAccessibility(CChartWindowWidget& window, EChartChange kind)
{
    // Nothing to do when no tool listens and no observer is set.
    if (!QAccessible::isActive() && !Observer()) return;
    // A non-chart interface, e.g. when the factory was not installed, yields null and nothing is
    // sent.
    auto* root = dynamic_cast<CChartAccessible*>(QAccessible::queryAccessibleInterface(&window));
    if (!root) return;
    switch (kind) {
    // With no element selected the root is the Focus target and no Selection event is sent.
    case EChartChange::kSelectionChanged: {
        const auto key = root->Selected();
        QAccessibleInterface* target = root;
        if (key) target = root->Node(*key);
        if (window.hasFocus()) Send(target, QAccessible::Focus);
        if (key) Send(target, QAccessible::Selection);
        break;
    }
    // The chart's name may come from its title, so the root gets NameChanged as well as each title
    // node.
    case EChartChange::kTitleEdited:
        Send(root, QAccessible::NameChanged);
        for (const CNodeKey& key : root->Shape().top)
            if (key.node == ENode::kTitle) Send(root->Node(key), QAccessible::NameChanged);
        break;
    // Only a selected point reports a dragged value; its read-out holds the value, hence the extra
    // NameChanged.
    case EChartChange::kValueDragged:
        if (const auto key = root->Selected(); key && key->node == ENode::kPoint) {
            QAccessibleInterface* point = root->Node(*key);
            QAccessibleValueChangeEvent ev(point,
                                           window.Chart().GetModel()->GetCell(key->a, key->b));
            Send(ev);
            Send(point, QAccessible::NameChanged);
        }
        break;
    // A format change sends no event.
    case EChartChange::kFormatChanged:
        break;
    }
}
