// TPlotwell: the demo host's view of the chart control. Every call goes through the control's
// dispatch interface by DISPID, as a wrapper generated from the interface description would;
// the host never calls the control's C++ members directly.
#pragma once

#include <QPointer>
#include <QString>

#include <initializer_list>

#include "control/PlotwellCtrl.h"

class QWidget;

class TPlotwell {
public:
    // Creates the control as a child of parent, at 0,0 in its design size.
    explicit TPlotwell(QWidget* parent);

    // The hosted control (its window: geometry, visibility); null once its parent deleted it.
    CPlotwellCtrl* Control() const { return m_ctrl; }

    bool ReadDataFile(const QString& szFilePath, bool bReadFromFile);
    void CreateChart();
    void SetChartType(short nChartType);
    void ChartType();
    void AboutBox();

private:
    // Calls the member; a refused call (a wrapper out of step with the control) is logged.
    CDispValue Call(EDispid dispid, std::initializer_list<CDispValue> args = {});

    QPointer<CPlotwellCtrl> m_ctrl;
};
