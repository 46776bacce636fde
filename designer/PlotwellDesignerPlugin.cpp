/*
 * Registers the chart with Qt Designer's widget box as two entries in one group. The plugin object
 * is itself the entry for CPlotwellCtrl and also the collection: customWidgets returns it together
 * with a CChartViewDesignerEntry that it owns as a child QObject. For each entry, name and
 * includeFile tell the generated code which class to make and which header to include. domXml
 * gives the class and starting geometry placed on a form, and createWidget fills each new widget
 * with the same three-by-four sample table.
 */
#include "designer/PlotwellDesignerPlugin.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <plotwell/ChartView.h>

#include "control/PlotwellCtrl.h"

namespace {
const char* const kEntry = "Tabrix Chart Control";
}  // namespace

QIcon ChartViewIcon();

// The icon drawn from its SVG at the sizes the widget box uses.
QIcon ChartViewIcon()
{
    QSvgRenderer svg(QStringLiteral(":/plotwell/designer/chartview.svg"));
    QIcon icon;
    // When the resource is missing or unreadable the icon is empty; otherwise there is one pixmap
    // per size, with the SVG rendered over the whole pixmap.
    if (!svg.isValid()) return icon;
    for (int side : {16, 22, 32, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter);
        // Ending the painter finishes the drawing before the pixmap is copied into the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

CPlotwellDesignerPlugin::CPlotwellDesignerPlugin(QObject* parent)
    : QObject(parent),
      m_pViewEntry(new CChartViewDesignerEntry(this))
{
}

QList<QDesignerCustomWidgetInterface*> CPlotwellDesignerPlugin::customWidgets() const
{
    // customWidgets is const, but the list holds non-const pointers, hence the const_cast of this.
    return {const_cast<CPlotwellDesignerPlugin*>(this), m_pViewEntry};
}

QString CPlotwellDesignerPlugin::name() const
{
    // Must equal the class attribute in domXml so the designer ties the entry to the widget it
    // places.
    return QStringLiteral("CPlotwellCtrl");
}

QString CPlotwellDesignerPlugin::group() const
{
    // Both entries return the same text, so they share one section of the widget box.
    return QString::fromUtf8(kEntry);
}

QString CPlotwellDesignerPlugin::toolTip() const
{
    return QString::fromUtf8(kEntry);
}

QString CPlotwellDesignerPlugin::whatsThis() const
{
    return QStringLiteral("An interactive business chart: load a data table, pick a chart type.");
}

QString CPlotwellDesignerPlugin::includeFile() const
{
    return QStringLiteral("control/PlotwellCtrl.h");
}

QIcon CPlotwellDesignerPlugin::icon() const
{
    return {};
}

bool CPlotwellDesignerPlugin::isContainer() const
{
    return false;
}

QWidget* CPlotwellDesignerPlugin::createWidget(QWidget* parent)
{
    // A sample so that the form shows what the control looks like: three series, four
    // categories, clustered columns.
    auto* ctrl = new CPlotwellCtrl(parent);
    // The control's rows and columns count from 1, so cell r, c takes values[r - 1][c - 1]; row 2,
    // column 3 gets 21.
    const double values[3][4] = {{12, 18, 25, 31}, {9, 14, 21, 17}, {6, 11, 8, 15}};
    ctrl->SetRowsAndCols(3, 4);
    for (short r = 1; r <= 3; ++r)
        for (short c = 1; c <= 4; ++c) ctrl->SetDataVal(r, c, values[r - 1][c - 1]);
    ctrl->SetChartType(1);
    // Needed for the sample to appear, since SetChartType only stores the type.
    ctrl->CreateChart();
    return ctrl;
}

bool CPlotwellDesignerPlugin::isInitialized() const
{
    return m_bInitialized;
}

void CPlotwellDesignerPlugin::initialize(QDesignerFormEditorInterface* core)
{
    (void)core;
    // There is nothing to set up; the flag only records that initialize ran.
    m_bInitialized = true;
}

QString CPlotwellDesignerPlugin::domXml() const
{
    return QStringLiteral("<ui language=\"c++\">\n"
                          " <widget class=\"CPlotwellCtrl\" name=\"plotwell\">\n"
                          "  <property name=\"geometry\">\n"
                          "   <rect><x>0</x><y>0</y><width>400</width><height>300</height></rect>\n"
                          "  </property>\n"
                          " </widget>\n"
                          "</ui>\n");
}

// ---- plotwell::ChartView ---------------------------------------------------------------------

CChartViewDesignerEntry::CChartViewDesignerEntry(QObject* parent) : QObject(parent) {}

QString CChartViewDesignerEntry::name() const
{
    return QStringLiteral("plotwell::ChartView");
}

QString CChartViewDesignerEntry::group() const
{
    return QString::fromUtf8(kEntry);
}

QString CChartViewDesignerEntry::toolTip() const
{
    return QStringLiteral("Chart view");
}

QString CChartViewDesignerEntry::whatsThis() const
{
    return QStringLiteral("An interactive business chart as a plain Qt widget: a table of "
                          "numbers, a chart type, titles and shown elements.");
}

QString CChartViewDesignerEntry::includeFile() const
{
    return QStringLiteral("plotwell/ChartView.h");
}

QIcon CChartViewDesignerEntry::icon() const
{
    return ChartViewIcon();
}

bool CChartViewDesignerEntry::isContainer() const
{
    return false;
}

QWidget* CChartViewDesignerEntry::createWidget(QWidget* parent)
{
    // The same sample as the control's entry; the form's properties apply over it.
    auto* view = new plotwell::ChartView(parent);
    // ChartView counts from 0: series 1, category 2 gets 21, the same cell as in the control's
    // sample.
    const double values[3][4] = {{12, 18, 25, 31}, {9, 14, 21, 17}, {6, 11, 8, 15}};
    view->setTable(3, 4);
    for (int s = 0; s < 3; ++s)
        for (int c = 0; c < 4; ++c) view->setValue(s, c, values[s][c]);
    return view;
}

bool CChartViewDesignerEntry::isInitialized() const
{
    return m_bInitialized;
}

void CChartViewDesignerEntry::initialize(QDesignerFormEditorInterface* core)
{
    (void)core;
    m_bInitialized = true;
}

QString CChartViewDesignerEntry::domXml() const
{
    // The class attribute matches name(), and the form starts the widget at 480 x 360.
    return QStringLiteral("<ui language=\"c++\">\n"
                          " <widget class=\"plotwell::ChartView\" name=\"chartView\">\n"
                          "  <property name=\"geometry\">\n"
                          "   <rect><x>0</x><y>0</y><width>480</width><height>360</height></rect>\n"
                          "  </property>\n"
                          " </widget>\n"
                          "</ui>\n");
}
