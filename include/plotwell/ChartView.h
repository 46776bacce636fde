/// \file
/// plotwell::ChartView: the chart control as a plain Qt widget.
///
/// Everything here counts from 0: series 0 is the first row of the table, category 0 its first
/// column. The view rebuilds its picture by itself after every change (once per turn of the
/// event loop), so there is no separate "create" step. Use it from the GUI thread only, like
/// any widget.
#pragma once

#include <QColor>
#include <QFlags>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

#include "plotwell/Global.h"

class QAbstractItemModel;
class QPrinter;

namespace plotwell {
Q_NAMESPACE_EXPORT(PLOTWELL_EXPORT)

/// The chart types; the numbers are those of the dispatch interface's SetChartType.
enum class ChartType {
    ClusteredColumn = 1,
    StackedColumn = 2,
    PercentStackedColumn = 3,
    ClusteredColumn3D = 4,
    StackedColumn3D = 5,
    PercentStackedColumn3D = 6,
    ClusteredBar = 7,
    StackedBar = 8,
    PercentStackedBar = 9,
    ClusteredBar3D = 10,
    StackedBar3D = 11,
    PercentStackedBar3D = 12,
    Line = 13,
    StackedLine = 14,
    PercentStackedLine = 15,
    LineWithMarkers = 16,
    StackedLineWithMarkers = 17,
    PercentStackedLineWithMarkers = 18,
    Pie = 19,
    Pie3D = 20,
    Area = 21,
    StackedArea = 22,
    PercentStackedArea = 23,
    Scatter = 24,                        ///< markers only
    ScatterSmoothLinesWithMarkers = 25,  ///< smooth lines through markers
    ScatterSmoothLines = 26,             ///< smooth lines, no markers
};
Q_ENUM_NS(ChartType)

/// Parts of the chart that can be shown or hidden.
enum class ShownElement : unsigned {
    ChartTitle = 0x0001,
    Legend = 0x0002,
    ValueAxis = 0x0004,
    CategoryAxis = 0x0008,
    ValueAxisLabels = 0x0010,     ///< the value axis' tick labels
    CategoryAxisLabels = 0x0020,  ///< the category axis' tick labels
    ValueAxisTitle = 0x0040,
    CategoryAxisTitle = 0x0080,
    ValueGridlines = 0x0100,
    CategoryGridlines = 0x0200,
    DataLabels = 0x0400,
    PlotArea = 0x0800,
};
Q_DECLARE_FLAGS(ShownElements, ShownElement)
Q_FLAG_NS(ShownElements)

/// The three titles of a chart.
enum class TitleKind { Chart, ValueAxis, CategoryAxis };
Q_ENUM_NS(TitleKind)

/// An element of the picture, as the user selects it.
enum class ChartElement {
    None,
    ChartArea,
    PlotArea,
    BackWall,
    Floor,
    ValueAxis,
    CategoryAxis,
    ValueAxisLabels,
    CategoryAxisLabels,
    ValueGridlines,
    CategoryGridlines,
    ValueAxisTitle,
    CategoryAxisTitle,
    ChartTitle,
    DataPoint,
    DataLabel,
    Legend,
    LegendEntry,
    LegendKey,
};
Q_ENUM_NS(ChartElement)

/// An interactive business chart: a table of numbers (series by category) drawn as one of the
/// chart types, which the user edits with the mouse (drag a value, edit a title in place, format
/// elements from their context menus).
class PLOTWELL_EXPORT ChartView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(
        plotwell::ChartType chartType READ chartType WRITE setChartType NOTIFY chartTypeChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QString valueAxisTitle READ valueAxisTitle WRITE setValueAxisTitle)
    Q_PROPERTY(QString categoryAxisTitle READ categoryAxisTitle WRITE setCategoryAxisTitle)
    Q_PROPERTY(plotwell::ShownElements shownElements READ shownElements WRITE setShownElements)

public:
    explicit ChartView(QWidget* parent = nullptr);
    ~ChartView() override;

    // ---- Data --------------------------------------------------------------------------------

    /// A new table of zeros, series x categories (each at least 1, at most 50,000,000 values
    /// together). False, with errorOccurred, when the size is refused or the memory for it
    /// cannot be had; the old table stays.
    bool setTable(int series, int categories);
    /// Sets one value (0-based indices). False, with errorOccurred, outside the table.
    bool setValue(int series, int category, double value);
    /// One value (0-based indices); NaN outside the table.
    double value(int series, int category) const;
    int seriesCount() const;
    int categoryCount() const;
    /// Reads a data file: the series count, the category count, then the values series by
    /// series, one number a line. False when it cannot be read: errorString() says why, and
    /// errorOccurred has been emitted before this returns. The old table stays then.
    bool loadDataFile(const QString& path);
    /// The reason of the last failure of a call of this class; empty after a success.
    QString errorString() const;

    /// Binds the chart to a model: rows are series, columns categories, the display role of each
    /// cell its value; the vertical header gives the series names, the horizontal header the
    /// category labels. The chart follows the model's changes, and a value the user drags is
    /// written back with setData. The view does not own the model; null unbinds.
    void setModel(QAbstractItemModel* model);
    QAbstractItemModel* model() const;

    // ---- Look --------------------------------------------------------------------------------

    /// False, with errorOccurred, for a value that is not a chart type (the type stays).
    bool setChartType(ChartType type);
    ChartType chartType() const;

    void setTitle(const QString& text);
    QString title() const;
    /// Any of the three titles. An empty text hides a shown title.
    void setTitle(TitleKind kind, const QString& text);
    QString title(TitleKind kind) const;
    void setValueAxisTitle(const QString& text) { setTitle(TitleKind::ValueAxis, text); }
    QString valueAxisTitle() const { return title(TitleKind::ValueAxis); }
    void setCategoryAxisTitle(const QString& text) { setTitle(TitleKind::CategoryAxis, text); }
    QString categoryAxisTitle() const { return title(TitleKind::CategoryAxis); }

    /// Names and colours of series and labels of categories (0-based). The setters answer false,
    /// with errorOccurred, for an index outside the table; the getters an empty name or an
    /// invalid colour. Names and colours outlive a new table of the same or more series.
    bool setSeriesName(int series, const QString& name);
    QString seriesName(int series) const;
    bool setCategoryLabel(int category, const QString& label);
    QString categoryLabel(int category) const;
    /// The colour of a series' columns, bars, lines, areas and markers (alpha is ignored). Pie
    /// charts colour their slices by category instead.
    bool setSeriesColor(int series, const QColor& color);
    QColor seriesColor(int series) const;

    void setShownElements(ShownElements elements);
    ShownElements shownElements() const;

    // ---- Outputs -----------------------------------------------------------------------------

    /// The chart laid out and drawn at size (white background, no selection marks), whatever
    /// the widget's own size and whether or not it is shown. Null for a side outside 1..16384.
    QImage toImage(const QSize& size) const;
    /// Writes the picture of toImage(size) to path; the extension (.png, .bmp, .svg, .pdf) gives
    /// the format, SVG and PDF as vectors. False, with errorString and errorOccurred, when
    /// nothing was written.
    bool exportImage(const QString& path, const QSize& size);
    /// Prints the chart on one page of printer.
    void print(QPrinter* printer) const;

    // ---- Widget ------------------------------------------------------------------------------

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// A value changed: dragged by the user, set with setValue or taken from the model.
    void valueChanged(int series, int category, double value);
    /// A title changed: edited in place by the user or set by the host.
    void titleChanged(plotwell::TitleKind kind, const QString& text);
    /// The user selected another element: its kind, and its series and category where it has
    /// them (otherwise -1; a whole selected series has category -1).
    void selectionChanged(plotwell::ChartElement element, int series, int category);
    void chartTypeChanged(plotwell::ChartType type);
    /// The mouse pointer reached (entered true) or left (entered false) a data point, pie slice
    /// or legend entry, moving without a button pressed; the view shows the point's read-out
    /// ("series name, category label: value") as a tooltip meanwhile. series and category
    /// are 0-based; a legend entry of a series has category -1, one of a category (the pie
    /// charts' legend) series -1. Moving from one target to another gives the leave of the
    /// first, then the enter of the next. Nothing is selected by hovering.
    void hovered(int series, int category, bool entered);
    /// A failure, emitted before the failing call returns (messages of the user's own actions,
    /// such as a data file chosen from the context menu that cannot be read, come from the event
    /// loop).
    void errorOccurred(const QString& message);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> d;
};

}  // namespace plotwell

Q_DECLARE_OPERATORS_FOR_FLAGS(plotwell::ShownElements)
