/*
 * Forwards each chart member to the control's dispatch interface by DISPID, packing the arguments
 * as CDispValue and unpacking the result.
 */
#include "demo/TPlotwell.h"

#include <QtGlobal>

#include <vector>

namespace {
// The control's size in the form as designed; the form's resize handler then fills the client.
constexpr int kDesignWidth = 641;
constexpr int kDesignHeight = 409;
}  // namespace

// The control is owned by its Qt parent; the QPointer member turns null when that parent deletes
// it.
TPlotwell::TPlotwell(QWidget* parent) : m_ctrl(new CPlotwellCtrl(parent))
{
    m_ctrl->setObjectName(QStringLiteral("Plotwell1"));
    m_ctrl->setGeometry(0, 0, kDesignWidth, kDesignHeight);
}

CDispValue TPlotwell::Call(EDispid dispid, std::initializer_list<CDispValue> args)
{
    // With the control deleted, every call does nothing and returns an empty value.
    if (!m_ctrl) return {};
    const std::vector<CDispValue> list(args);
    const CDispResult r = m_ctrl->Invoke(dispid, list);
    // After logging, the result's value is returned as it stands.
    if (!r.Ok())
        qWarning("dispatch call %d refused: %s", static_cast<int>(dispid), r.message.c_str());
    return r.value;
}

bool TPlotwell::ReadDataFile(const QString& szFilePath, bool bReadFromFile)
{
    return Call(kDispidReadDataFile,
                {CDispValue::String(szFilePath.toStdString()), CDispValue::Bool(bReadFromFile)})
        .AsBool();
}

void TPlotwell::CreateChart()
{
    Call(kDispidCreateChart);
}

void TPlotwell::SetChartType(short nChartType)
{
    Call(kDispidSetChartType, {CDispValue::Short(nChartType)});
}

void TPlotwell::ChartType()
{
    Call(kDispidChartType);
}

void TPlotwell::AboutBox()
{
    Call(kDispidAboutBox);
}
