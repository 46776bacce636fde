#include "designer/PlotwellDesignerPlugin.h"

#include <QIcon>

#include "control/PlotwellCtrl.h"

namespace {
const char* const kEntry = "Tabrix Chart Control";
}  // namespace

CPlotwellDesignerPlugin::CPlotwellDesignerPlugin(QObject* parent) : QObject(parent) {}

QString CPlotwellDesignerPlugin::name() const
{
    return QStringLiteral("CPlotwellCtrl");
}

QString CPlotwellDesignerPlugin::group() const
{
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
    const double values[3][4] = {{12, 18, 25, 31}, {9, 14, 21, 17}, {6, 11, 8, 15}};
    ctrl->SetRowsAndCols(3, 4);
    for (short r = 1; r <= 3; ++r)
        for (short c = 1; c <= 4; ++c) ctrl->SetDataVal(r, c, values[r - 1][c - 1]);
    ctrl->SetChartType(1);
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
