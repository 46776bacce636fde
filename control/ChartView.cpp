// plotwell::ChartView over the control: the widget holds a CPlotwellCtrl child covering it and
// speaks in 0-based indices, QColor and enums where the control speaks the dispatch interface.
// Pictures are drawn by a private copy of the chart laid out at the size asked, so they never
// depend on the widget's own size or visibility.
#include "plotwell/ChartView.h"

#include <QAbstractItemModel>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QResizeEvent>

#include <cmath>
#include <limits>
#include <vector>

#include "control/ChartPrinting.h"
#include "control/ChartWindow.h"
#include "control/PictureWriter.h"
#include "control/PlotwellCtrl.h"
#include "control/QuietAnswer.h"
#include "engine/window/ChartPaint.h"
#include "engine/window/ChartPrint.h"
#include "engine/window/ChartWnd.h"
#include "platform/qt_painter_dc.h"
#include "platform/qt_text_measurer.h"

namespace plotwell {

namespace {

// The range setChartType accepts; lastType also starts at kFirstType until the constructor reads
// the chart's real type.
constexpr int kFirstType = static_cast<int>(ChartType::ClusteredColumn);
constexpr int kLastType = static_cast<int>(ChartType::ScatterSmoothLines);

// Each shown element and the control's display flag for it.
struct ShownFlag {
    ShownElement element;
    DWORD flag;
};
// setShownElements writes each flag here and shownElements reads each one back, so an element left
// out of this table is neither shown, hidden nor reported by the view.
constexpr ShownFlag kShownFlags[] = {
    {ShownElement::ChartTitle, kShowChartTitle},
    {ShownElement::Legend, kShowLegendMask},
    {ShownElement::ValueAxis, kShowValueAxis},
    {ShownElement::CategoryAxis, kShowCategoryAxis},
    {ShownElement::ValueAxisLabels, kShowValueAxisLabels},
    {ShownElement::CategoryAxisLabels, kShowCategoryAxisLabels},
    {ShownElement::ValueAxisTitle, kShowValueAxisTitle},
    {ShownElement::CategoryAxisTitle, kShowCategoryAxisTitle},
    {ShownElement::ValueGridlines, kShowValueGridlines},
    {ShownElement::CategoryGridlines, kShowCategoryGridlines},
    {ShownElement::DataLabels, kShowDataLabels},
    {ShownElement::PlotArea, kShowPlotArea},
};

// The entity kinds 0..20 as elements; the two kinds that only hold a layer are none.
constexpr ChartElement kElementOfKind[kKindCount] = {
    ChartElement::None,
    ChartElement::ChartArea,
    ChartElement::PlotArea,
    ChartElement::BackWall,
    ChartElement::Floor,
    ChartElement::ValueAxis,
    ChartElement::CategoryAxis,
    ChartElement::ValueAxisLabels,
    ChartElement::CategoryAxisLabels,
    ChartElement::ValueGridlines,
    ChartElement::None,
    ChartElement::CategoryGridlines,
    ChartElement::None,
    ChartElement::ValueAxisTitle,
    ChartElement::CategoryAxisTitle,
    ChartElement::ChartTitle,
    ChartElement::DataPoint,
    ChartElement::DataLabel,
    ChartElement::Legend,
    ChartElement::LegendEntry,
    ChartElement::LegendKey,
};

// The engine's strings are UTF-8; passing the size reads exactly s.size() bytes rather than
// stopping at the first zero byte.
QString FromStd(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The control's colours are 0x00BBGGRR.
COLORREF ToColorRef(const QColor& c)
{
    // toRgb first converts HSV, CMYK or HSL colours so the channels are RGB; alpha is dropped.
    // Example: QColor(0x12, 0x34, 0x56) becomes 0x00563412.
    const QColor rgb = c.toRgb();
    return static_cast<COLORREF>(rgb.red()) | (static_cast<COLORREF>(rgb.green()) << 8) |
           (static_cast<COLORREF>(rgb.blue()) << 16);
}

// The inverse of ToColorRef; the top byte is ignored. Example: 0x00563412 gives red 0x12, green
// 0x34, blue 0x56, opaque.
QColor FromColorRef(COLORREF c)
{
    return QColor(static_cast<int>(c & 0xFFu), static_cast<int>((c >> 8) & 0xFFu),
                  static_cast<int>((c >> 16) & 0xFFu));
}

}  // namespace

// The view's state behind the public API: the control, the bound model and its connections, and
// the snapshot of table size and titles against which the control's signals are turned into
// valueChanged, titleChanged and chartTypeChanged.
class ChartView::Private {
public:
    // The control is a child widget of the view; the view's destructor deletes it explicitly
    // before Private's other members go.
    explicit Private(ChartView* view) : q(view), ctrl(new CPlotwellCtrl(view)) {}

    CChartWnd& Chart() const { return ctrl->Chart(); }
    const CChartModel& Table() const { return *ctrl->Chart().GetModel(); }
    // False when no table is allocated, so on an empty chart value() gives NaN and setValue fails
    // for every index; indices are 0-based.
    bool InTable(int series, int category) const
    {
        return Table().GetTable() && series >= 0 && series < Table().GetSeriesCount() &&
               category >= 0 && category < Table().GetCategoryCount();
    }

    // Stores the message for errorString and emits errorOccurred at once; returning false lets
    // each caller write return d->Fail(...).
    bool Fail(const QString& message)
    {
        error = message;
        emit q->errorOccurred(message);
        return false;
    }
    // Clears the error, so errorString describes only the most recent call that can fail.
    bool Succeed()
    {
        error.clear();
        return true;
    }

    // One rebuild for every change made in this turn of the event loop.
    void ScheduleRebuild()
    {
        // Coalesces: setTable followed by several setValue calls in the same handler post a single
        // queued CreateChart. With q as the context, the call is dropped if the view is destroyed
        // first.
        if (rebuildPending) return;
        rebuildPending = true;
        QMetaObject::invokeMethod(
            q,
            [this] {
                rebuildPending = false;
                ctrl->CreateChart();
            },
            Qt::QueuedConnection);
    }

    // Names and colours exist for every series and category of the table.
    void CompleteNames()
    {
        // Called before any SetLegendItem, SetSortAxisSign or SetDataSeriesClr so that a name and
        // a colour exist for each index they write.
        Chart().InitLegendNames(Chart().GetChartType());
        Chart().InitLegendColors(Chart().GetChartType());
    }

    // The table as it is now becomes what the user's changes are told from. The table keeps the
    // old values of what changes after (its journal): a second copy of a table of millions of
    // values would double the chart's memory.
    void TakeSnapshot()
    {
        // Counts are 0 without a table, so NoteValue ignores every cell and any table that appears
        // later counts as a size change.
        snapSeries = Table().GetTable() ? Table().GetSeriesCount() : 0;
        snapCategories = Table().GetTable() ? Table().GetCategoryCount() : 0;
        Chart().GetModel()->StartJournal();
    }
    // The view wrote (s, c) itself: not a change to report.
    void NoteValue(int s, int c)
    {
        // Only cells inside the snapshot are tracked by the journal; resetting the cell's
        // reference keeps ChangedCells from listing the view's own write on the next drag.
        if (s < snapSeries && c < snapCategories) Chart().GetModel()->SetReferenceValue(s, c);
    }

    // Returns a reference into the document, which setTitle assigns through; TitleKind::Chart
    // falls out of the switch to the chart title.
    std::string& TitleField(TitleKind kind) const
    {
        CChartDocument& doc = Chart().Document();
        switch (kind) {
        case TitleKind::ValueAxis:
            return doc.DataAxisLabel();
        case TitleKind::CategoryAxis:
            return doc.SortAxisLabel();
        case TitleKind::Chart:
            break;
        }
        return doc.ChartTitle();
    }
    // Mirrors TitleField: each kind maps to the display flag of the same title.
    static DWORD TitleFlag(TitleKind kind)
    {
        switch (kind) {
        case TitleKind::ValueAxis:
            return kShowValueAxisTitle;
        case TitleKind::CategoryAxis:
            return kShowCategoryAxisTitle;
        case TitleKind::Chart:
            break;
        }
        return kShowChartTitle;
    }
    void TakeTitles()
    {
        // titles is indexed by the TitleKind value, as setTitle and OnTitleEdited also do.
        for (int k = 0; k < 3; ++k) titles[k] = FromStd(TitleField(static_cast<TitleKind>(k)));
    }

    // ---- What the user changed (the control's signals, from the event loop) ------------------

    void OnValueDragged()
    {
        const int nowSeries = Table().GetTable() ? Table().GetSeriesCount() : 0;
        const int nowCategories = Table().GetTable() ? Table().GetCategoryCount() : 0;
        // Exactly one series fewer with the same categories is read as a cleared series. Example:
        // snapshot 5 x 12, now 4 x 12, so the model loses one row.
        if (model && nowSeries == snapSeries - 1 && nowCategories == snapCategories) {
            // The user cleared a series: the bound model loses the row too, or, refusing,
            // gives it back.
            const int row = DeletedRow();
            // The row is read first: TakeSnapshot restarts the journal, which would forget the
            // deleted row.
            TakeSnapshot();
            // A model that removes the row emits rowsRemoved, which runs SyncAll; a refusal is
            // answered by SyncAll at once, rebuilding the table from the model with the row back.
            if (!model->removeRows(row, 1)) SyncAll();
            return;
        }
        // Any other change of size is taken as it is, with nothing written to the model and no
        // valueChanged.
        if (snapSeries != nowSeries || snapCategories != nowCategories) {
            TakeSnapshot();
            return;
        }
        // Listed first: a write-back may change the cell again.
        for (const CChartModel::CCellChange& cell : Table().ChangedCells()) {
            const int s = cell.nSeries;
            const int c = cell.nCategory;
            const double v = Table().GetCell(s, c);
            WriteBack(s, c, v);
            // The value is read again after WriteBack, which may have replaced it with the model's
            // own value.
            emit q->valueChanged(s, c, Table().GetCell(s, c));
        }
        // Restarting the journal makes the next drag list only the cells it changes.
        TakeSnapshot();
    }

    // The row the table, one series shorter, no longer has: the one the journal saw deleted
    // (the last one when it lost track).
    int DeletedRow() const
    {
        const int row = Table().GetJournalDeletedRow();
        // A negative row means the journal lost track. Example: snapSeries 5 gives row 4, the last
        // series.
        return row >= 0 ? row : snapSeries - 1;
    }

    // A dragged value goes to the bound model; a model that refuses it keeps its own value,
    // which the chart then shows.
    void WriteBack(int s, int c, double v)
    {
        // Cells beyond the model's rows or columns exist only in the chart and are not written
        // back.
        if (!model || s >= model->rowCount() || c >= model->columnCount()) return;
        const QModelIndex index = model->index(s, c);
        // writingBack makes SyncCells ignore the dataChanged that setData may emit while the write
        // is under way.
        writingBack = true;
        const bool bTaken = model->setData(index, v, Qt::EditRole);
        writingBack = false;
        if (bTaken) return;
        const double kept = model->data(index, Qt::DisplayRole).toDouble();
        Chart().GetModel()->PutCell(s, c, kept);
        NoteValue(s, c);
        ScheduleRebuild();
    }

    void OnTitleEdited()
    {
        // Only titles that differ from those last reported are signalled, each once.
        for (int k = 0; k < 3; ++k) {
            const QString now = FromStd(TitleField(static_cast<TitleKind>(k)));
            if (now == titles[k]) continue;
            titles[k] = now;
            emit q->titleChanged(static_cast<TitleKind>(k), now);
        }
    }

    void OnSelectionChanged()
    {
        const CChartEntity* e = Chart().Scene().Selection().GetFirst();
        // No selection gives kKindNone; a kind outside the table maps to ChartElement::None below.
        const int kind = e ? e->GetElementKind() : kKindNone;
        const ChartElement element =
            kind >= 0 && kind < kKindCount ? kElementOfKind[kind] : ChartElement::None;
        int series = -1;
        int category = -1;
        if (e && (element == ChartElement::DataPoint || element == ChartElement::DataLabel ||
                  element == ChartElement::LegendEntry || element == ChartElement::LegendKey)) {
            series = e->GetSeriesIndex() >= 0 ? e->GetSeriesIndex() : -1;
            // With a whole series selected the category stays -1; otherwise a negative index from
            // the entity also becomes -1.
            if (e->GetSelectionState() != kSelSeries)
                category = e->GetCategoryIndex() >= 0 ? e->GetCategoryIndex() : -1;
        }
        emit q->selectionChanged(element, series, category);
    }

    // A dialog or a clear command: the type, the titles or the table may be others now.
    void OnFormatChanged()
    {
        // lastType holds the last type reported, so a dialog that left the type as it was emits
        // nothing.
        if (Chart().GetChartType() != lastType) {
            lastType = Chart().GetChartType();
            emit q->chartTypeChanged(static_cast<ChartType>(lastType));
        }
        OnTitleEdited();
        // Catches what a dialog or clear command did to the table's size or cells, as after a
        // drag.
        OnValueDragged();
    }

    int OnMessage(const QString& text, unsigned type)
    {
        // Inside a call of the view the message is kept for that call, as loadDataFile does, to
        // report as its own failure reason.
        if (inCall > 0) {
            callMessage = text;
        } else {
            // Outside a call of the view the message is the user's action's: from the event loop.
            QMetaObject::invokeMethod(
                q,
                [this, text] {
                    error = text;
                    emit q->errorOccurred(text);
                },
                Qt::QueuedConnection);
        }
        // The control gets QuietAnswer's answer for the box type instead of a message box being
        // shown.
        return QuietAnswer(type);
    }

    // ---- The model -----------------------------------------------------------------------------

    void Unbind()
    {
        // Only this view's connections are removed; other receivers of the model keep theirs.
        for (const QMetaObject::Connection& c : modelConnections) QObject::disconnect(c);
        modelConnections.clear();
        model = nullptr;
    }

    void Bind(QAbstractItemModel* m)
    {
        Unbind();
        model = m;
        if (!m) return;
        // Any change of shape, order or reset reloads the whole table rather than tracking rows
        // and columns.
        auto whole = [this] { SyncAll(); };
        modelConnections = {
            QObject::connect(
                m, &QAbstractItemModel::dataChanged, q,
                [this](const QModelIndex& tl, const QModelIndex& br) { SyncCells(tl, br); }),
            QObject::connect(m, &QAbstractItemModel::headerDataChanged, q,
                             [this] {
                                 // Headers change names only, so the table is not reloaded; the
                                 // chart is still rebuilt.
                                 SyncHeaders();
                                 ScheduleRebuild();
                             }),
            QObject::connect(m, &QAbstractItemModel::rowsInserted, q, whole),
            QObject::connect(m, &QAbstractItemModel::rowsRemoved, q, whole),
            QObject::connect(m, &QAbstractItemModel::rowsMoved, q, whole),
            QObject::connect(m, &QAbstractItemModel::columnsInserted, q, whole),
            QObject::connect(m, &QAbstractItemModel::columnsRemoved, q, whole),
            QObject::connect(m, &QAbstractItemModel::columnsMoved, q, whole),
            QObject::connect(m, &QAbstractItemModel::modelReset, q, whole),
            QObject::connect(m, &QAbstractItemModel::layoutChanged, q, whole),
            QObject::connect(m, &QObject::destroyed, q, [this] { Unbind(); }),
        };
        // The table takes the model's contents as soon as it is bound.
        SyncAll();
    }

    double ModelValue(int s, int c) const
    {
        // A cell that does not convert to a number reads as 0.
        return model->data(model->index(s, c), Qt::DisplayRole).toDouble();
    }

    // The whole table from the model: its size, every value, the headers.
    void SyncAll()
    {
        if (!model) return;
        const int rows = model->rowCount();
        const int cols = model->columnCount();
        CChartModel& table = *Chart().GetModel();
        // A model with no rows or columns, or a size IsAcceptableTableSize rejects, leaves the
        // chart with no table at all.
        const bool fits = rows > 0 && cols > 0 && IsAcceptableTableSize(rows, cols);
        const bool same =
            table.GetTable() && table.GetSeriesCount() == rows && table.GetCategoryCount() == cols;
        // A table that cannot be allocated is no table, as one beyond the bound.
        if (!fits || (!same && !table.CreateTable(rows, cols, true))) {
            // Freeing the tables and zeroing the counts leaves seriesCount and categoryCount at 0.
            table.FreeTables();
            table.SetCounts(0, 0);
        } else {
            // Every cell is written: none is a change to report, none needs its old value.
            table.StopJournal();
            for (int s = 0; s < rows; ++s)
                for (int c = 0; c < cols; ++c) table.PutCell(s, c, ModelValue(s, c));
            CompleteNames();
            SyncHeaders();
        }
        // Both branches end with a fresh snapshot, so values loaded here are never reported as
        // user changes.
        TakeSnapshot();
        ScheduleRebuild();
    }

    void SyncCells(const QModelIndex& tl, const QModelIndex& br)
    {
        if (writingBack || !model) return;
        // A model whose size no longer matches the snapshot is reloaded whole, since cell-by-cell
        // copying would miss rows or columns.
        if (model->rowCount() != snapSeries || model->columnCount() != snapCategories) {
            SyncAll();
            return;
        }
        bool bChanged = false;
        // The range is clamped to the snapshot; a negative index from an invalid QModelIndex
        // starts at 0. Example: tl (2, 0), br (3, 9) on a 4 x 4 table copies rows 2 to 3, columns
        // 0 to 3.
        for (int s = std::max(0, tl.row()); s <= br.row() && s < snapSeries; ++s)
            for (int c = std::max(0, tl.column()); c <= br.column() && c < snapCategories; ++c) {
                const double v = ModelValue(s, c);
                // Unchanged cells are skipped, so valueChanged fires only for real differences and
                // no rebuild is scheduled when none differ.
                if (v == Table().GetCell(s, c)) continue;
                Chart().GetModel()->PutCell(s, c, v);
                NoteValue(s, c);
                bChanged = true;
                emit q->valueChanged(s, c, v);
            }
        if (bChanged) ScheduleRebuild();
    }

    // Series names and category labels from the headers that have a text.
    void SyncHeaders()
    {
        // Without a table there are no names to set.
        if (!model || !Table().GetTable()) return;
        CompleteNames();
        // Header sections are 0-based, the chart's legend items and axis signs 1-based; an empty
        // header keeps the name CompleteNames gave.
        for (int s = 0; s < Table().GetSeriesCount() && s < model->rowCount(); ++s) {
            const QString name = model->headerData(s, Qt::Vertical, Qt::DisplayRole).toString();
            if (!name.isEmpty()) Chart().SetLegendItem(s + 1, name.toStdString());
        }
        for (int c = 0; c < Table().GetCategoryCount() && c < model->columnCount(); ++c) {
            const QString label = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            if (!label.isEmpty()) Chart().SetSortAxisSign(c + 1, label.toStdString());
        }
    }

    // A private chart with this one's table, names, colours, flags and titles, laid out and
    // built at width x height; the widget's chart is not touched.
    std::unique_ptr<CChartPrintPage> CopyAtSize(int width, int height) const
    {
        // The page takes a copy of the widget's chart; only the copy is resized and rebuilt.
        auto page = std::make_unique<CChartPrintPage>(Chart());
        CChartWnd& copy = page->Chart();
        // The copy takes the background setting and the view's measurer so the picture's text is
        // measured as on screen.
        copy.SetDrawRgnBck(Chart().GetDrawRgnBck());
        copy.SetTextMeasurer(&measurer);
        copy.SetClientSize(width, height);
        copy.CreateChart();
        return page;
    }

    ChartView* q;
    CPlotwellCtrl* ctrl;               // child
    mutable CQtTextMeasurer measurer;  // measures the pictures' text as the widget draws it
    // Becomes null by itself when the model is destroyed, so every use tests it first.
    QPointer<QAbstractItemModel> model;
    std::vector<QMetaObject::Connection> modelConnections;
    // Table size at the last TakeSnapshot, against which OnValueDragged detects a cleared series
    // or a resize.
    int snapSeries = 0;
    int snapCategories = 0;
    // The titles last reported, so titleChanged fires only on a real difference.
    QString titles[3];
    int lastType = kFirstType;
    QString error;
    QString callMessage;  // the control's message during a call of the view
    // A counter rather than a flag, so nested calls leave the view inside a call until the
    // outermost one returns.
    int inCall = 0;
    bool rebuildPending = false;
    // Set only around model->setData calls, during which SyncCells ignores dataChanged.
    bool writingBack = false;
};

// ---- Construction ----------------------------------------------------------------------------

ChartView::ChartView(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    // Keys reach the chart window, which hands them to the chart.
    d->ctrl->ChartWindow()->setFocusPolicy(Qt::ClickFocus);
    // Focus given to the view passes to the chart window, which receives the keys.
    setFocusProxy(d->ctrl->ChartWindow());
    // Sets the initial geometry; resizeEvent keeps the control covering the view after that.
    d->ctrl->setGeometry(rect());
    // The caption is ignored: only the text and box type reach OnMessage.
    d->ctrl->SetMessageHandler([this](const QString&, const QString& text, unsigned type) {
        return d->OnMessage(text, type);
    });
    connect(d->ctrl, &CPlotwellCtrl::valueDragged, this, [this] { d->OnValueDragged(); });
    connect(d->ctrl, &CPlotwellCtrl::titleEdited, this, [this] { d->OnTitleEdited(); });
    connect(d->ctrl, &CPlotwellCtrl::selectionChanged, this, [this] { d->OnSelectionChanged(); });
    connect(d->ctrl, &CPlotwellCtrl::formatChanged, this, [this] { d->OnFormatChanged(); });
    // Hover is forwarded straight from the chart window, with no state kept in Private.
    d->ctrl->ChartWindow()->onHover = [this](int series, int category, bool entered) {
        emit hovered(series, category, entered);
    };
    // The current type and titles are the baseline, so the first signals come only after a real
    // change.
    d->lastType = d->Chart().GetChartType();
    d->TakeTitles();
    // The first build is queued, so properties set right after construction appear in it.
    d->ScheduleRebuild();
}

ChartView::~ChartView()
{
    // Disconnecting first keeps model signals from reaching Private while the control is being
    // deleted.
    d->Unbind();
    // The control goes while the view's state it reports to still exists.
    delete d->ctrl;
    d->ctrl = nullptr;
}

void ChartView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Keeps the control covering the whole view at every size.
    d->ctrl->setGeometry(rect());
}

QSize ChartView::sizeHint() const
{
    return {480, 360};
}

QSize ChartView::minimumSizeHint() const
{
    return {200, 150};
}

// ---- Data ------------------------------------------------------------------------------------

bool ChartView::setTable(int series, int categories)
{
    // Each count must be at least 1; an empty table can be had only through a model or a data
    // file.
    if (series <= 0 || categories <= 0)
        return d->Fail(
            tr("A table of %1 series and %2 categories is not possible (each at least 1)")
                .arg(series)
                .arg(categories));
    // Counts beyond the dispatch interface's 16 bits go straight to the model.
    if (!IsAcceptableTableSize(series, categories))
        return d->Fail(QString::fromStdString(TableTooLargeText(series, categories)));
    // An allocation failure is reported apart from a size that is simply too large.
    if (!d->Chart().GetModel()->CreateTable(series, categories, true))
        return d->Fail(QString::fromStdString(TableNoMemoryText(series, categories)));
    // Names, a fresh snapshot and a rebuild, as loadDataFile does after reading a file.
    d->CompleteNames();
    d->TakeSnapshot();
    d->ScheduleRebuild();
    return d->Succeed();
}

bool ChartView::setValue(int series, int category, double value)
{
    if (!d->InTable(series, category))
        return d->Fail(tr("No value at series %1, category %2 (the table has %3 x %4)")
                           .arg(series)
                           .arg(category)
                           .arg(seriesCount())
                           .arg(categoryCount()));
    // The error is cleared even when the value is already equal and nothing else happens.
    d->Succeed();
    if (d->Table().GetCell(series, category) == value) return true;
    d->Chart().GetModel()->PutCell(series, category, value);
    // Marks the write as the view's own, so the next drag does not report it again.
    d->NoteValue(series, category);
    if (d->model && series < d->model->rowCount() && category < d->model->columnCount()) {
        // The model's own dataChanged is ignored during the write; whether the model accepts the
        // value is not checked.
        d->writingBack = true;
        d->model->setData(d->model->index(series, category), value, Qt::EditRole);
        d->writingBack = false;
    }
    d->ScheduleRebuild();
    // Emitted with the value given, even if a bound model refused it.
    emit valueChanged(series, category, value);
    return true;
}

double ChartView::value(int series, int category) const
{
    // NaN for an index outside the table or when no table exists.
    if (!d->InTable(series, category)) return std::numeric_limits<double>::quiet_NaN();
    return d->Table().GetCell(series, category);
}

int ChartView::seriesCount() const
{
    return d->Table().GetTable() ? d->Table().GetSeriesCount() : 0;
}

int ChartView::categoryCount() const
{
    return d->Table().GetTable() ? d->Table().GetCategoryCount() : 0;
}

bool ChartView::loadDataFile(const QString& path)
{
    d->callMessage.clear();
    // Messages the control raises while reading are kept in callMessage instead of being posted to
    // the event loop.
    ++d->inCall;
    const bool bRead = d->ctrl->ReadDataFile(path, true);
    --d->inCall;
    if (!bRead) {
        const QString reason =
            d->callMessage.isEmpty() ? tr("The data file cannot be read") : d->callMessage;
        // Example: a reason of "The data file cannot be read" with path /tmp/a.csv gives "The data
        // file cannot be read: /tmp/a.csv".
        return d->Fail(QStringLiteral("%1: %2").arg(reason, path));
    }
    d->CompleteNames();
    d->TakeSnapshot();
    d->ScheduleRebuild();
    return d->Succeed();
}

QString ChartView::errorString() const
{
    return d->error;
}

void ChartView::setModel(QAbstractItemModel* model)
{
    d->Bind(model);
}

QAbstractItemModel* ChartView::model() const
{
    return d->model;
}

// ---- Look ------------------------------------------------------------------------------------

bool ChartView::setChartType(ChartType type)
{
    const int n = static_cast<int>(type);
    if (n < kFirstType || n > kLastType)
        return d->Fail(tr("%1 is not a chart type (1 to %2)").arg(n).arg(kLastType));
    d->Succeed();
    // Setting the current type again clears the error and emits nothing.
    if (n == d->Chart().GetChartType()) return true;
    d->ctrl->SetChartType(static_cast<short>(n));
    // Updated here so OnFormatChanged does not report this change a second time.
    d->lastType = n;
    d->CompleteNames();
    d->ScheduleRebuild();
    emit chartTypeChanged(type);
    return true;
}

ChartType ChartView::chartType() const
{
    return static_cast<ChartType>(d->Chart().GetChartType());
}

void ChartView::setTitle(const QString& text)
{
    setTitle(TitleKind::Chart, text);
}

QString ChartView::title() const
{
    return title(TitleKind::Chart);
}

void ChartView::setTitle(TitleKind kind, const QString& text)
{
    // A title with a text is shown, an empty one hidden.
    d->TitleField(kind) = text.toStdString();
    // The title is written and shown or hidden even when its text equals the known one; only the
    // signal is skipped.
    d->Chart().SetShow(Private::TitleFlag(kind), !text.isEmpty());
    d->ScheduleRebuild();
    QString& known = d->titles[static_cast<int>(kind)];
    if (known == text) return;
    known = text;
    emit titleChanged(kind, text);
}

QString ChartView::title(TitleKind kind) const
{
    return FromStd(d->TitleField(kind));
}

bool ChartView::setSeriesName(int series, const QString& name)
{
    if (series < 0 || series >= seriesCount())
        return d->Fail(tr("No series %1 (the table has %2)").arg(series).arg(seriesCount()));
    d->CompleteNames();
    // The index is 0-based here and 1-based for the chart. Example: series 0 becomes legend item
    // 1.
    d->Chart().SetLegendItem(series + 1, name.toStdString());
    d->ScheduleRebuild();
    return d->Succeed();
}

QString ChartView::seriesName(int series) const
{
    if (series < 0 || series >= seriesCount()) return {};
    return FromStd(d->Chart().GetSeriesName(series));
}

bool ChartView::setCategoryLabel(int category, const QString& label)
{
    if (category < 0 || category >= categoryCount())
        return d->Fail(tr("No category %1 (the table has %2)").arg(category).arg(categoryCount()));
    d->CompleteNames();
    // Category 0 becomes axis sign 1, as series become legend items.
    d->Chart().SetSortAxisSign(category + 1, label.toStdString());
    d->ScheduleRebuild();
    return d->Succeed();
}

QString ChartView::categoryLabel(int category) const
{
    if (category < 0 || category >= categoryCount()) return {};
    return FromStd(d->Chart().GetCategoryLabel(category));
}

bool ChartView::setSeriesColor(int series, const QColor& color)
{
    if (series < 0 || series >= seriesCount())
        return d->Fail(tr("No series %1 (the table has %2)").arg(series).arg(seriesCount()));
    // An invalid colour is rejected before anything is written, so the series keeps its colour.
    if (!color.isValid()) return d->Fail(tr("An invalid colour for series %1").arg(series));
    d->CompleteNames();
    d->Chart().SetDataSeriesClr(series + 1, ToColorRef(color));
    d->ScheduleRebuild();
    return d->Succeed();
}

QColor ChartView::seriesColor(int series) const
{
    if (series < 0 || series >= seriesCount()) return {};
    return FromColorRef(d->Chart().GetSeriesColor(series));
}

void ChartView::setShownElements(ShownElements elements)
{
    // Every listed flag is written, so any listed element absent from elements is hidden.
    for (const ShownFlag& f : kShownFlags)
        d->Chart().SetShow(f.flag, elements.testFlag(f.element) ? TRUE : FALSE);
    d->ScheduleRebuild();
}

ShownElements ChartView::shownElements() const
{
    ShownElements shown;
    // Read from the document's flags, so changes made through dialogs are included.
    for (const ShownFlag& f : kShownFlags)
        if (d->Chart().Document().IsShown(f.flag)) shown |= f.element;
    return shown;
}

// ---- Outputs ---------------------------------------------------------------------------------

QImage ChartView::toImage(const QSize& size) const
{
    // The size is checked before the copy is built or pixels allocated; an empty image means a
    // refused size.
    if (!IsPictureSizeAllowed(size.width(), size.height())) return {};
    const std::unique_ptr<CChartPrintPage> page = d->CopyAtSize(size.width(), size.height());
    QImage image(size, QImage::Format_RGB32);
    // A null image means the allocation failed, and the empty image is returned as for a refused
    // size.
    if (image.isNull()) return {};
    image.fill(Qt::white);
    QPainter painter(&image);
    CQtPainterDC dc(&painter);
    PaintChartPicture(dc, page->Chart());
    return image;
}

bool ChartView::exportImage(const QString& path, const QSize& size)
{
    const std::string file = path.toStdString();
    // Checked before the size, so a bad extension is the error reported when both are wrong.
    if (!IsPictureExtension(file))
        return d->Fail(tr("%1: the name ends in none of .png, .bmp, .svg, .pdf").arg(path));
    if (!IsPictureSizeAllowed(size.width(), size.height()))
        return d->Fail(tr("%1: a picture of %2 x %3 pixels is not possible (1 to 16384 a side)")
                           .arg(path)
                           .arg(size.width())
                           .arg(size.height()));
    const std::unique_ptr<CChartPrintPage> page = d->CopyAtSize(size.width(), size.height());
    // The copy laid out at the asked size is what gets written, never the widget as displayed.
    if (!WritePictureFile(file, page->Chart(), size.width(), size.height()))
        return d->Fail(tr("%1: the picture cannot be written").arg(path));
    return d->Succeed();
}

void ChartView::print(QPrinter* printer) const
{
    // A null printer is ignored; PrintChartPage prints from its own copy of the chart, and its
    // result is not reported.
    if (printer) PrintChartPage(d->Chart(), *printer);
}

}  // namespace plotwell
