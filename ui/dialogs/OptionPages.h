// The five pages of the chart-options dialog. Each shows the page fields of a CChartOptions and
// hands every change to it, which carries it out on the preview at once.
#pragma once

#include <functional>

#include "engine/window/ChartOptions.h"
#include "ui/dialogs/PropertyPage.h"

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QRadioButton;

class COptionPageBase : public CPropertyPage {
public:
    CChartOptions& Options() const { return *m_pOptions; }

protected:
    COptionPageBase(int nResource, CChartOptions* pOptions);
    // Ticking a box runs fn with its new state.
    // Ticks the box and calls onClicked with its state on every click.
    void ConnectCheck(int nId, bool bInitial, std::function<void(bool)> onClicked);

    CChartOptions* m_pOptions;  // not owned
};

// "标题": the three titles. Typing follows the field; leaving an edit shows its title.
class CPage_Option_Title : public COptionPageBase {
public:
    explicit CPage_Option_Title(CChartOptions* pOptions);

    QLineEdit* Edit(EOptionTitle which) const;

protected:
    void OnInitPage() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_bSeeding = false;
};

// "坐标轴": the category and value axes.
class CPage_Option_Axis : public COptionPageBase {
public:
    explicit CPage_Option_Axis(CChartOptions* pOptions);
    QCheckBox* CategoryAxisBox() const;
    QCheckBox* ValueAxisBox() const;

protected:
    void OnInitPage() override;
};

// "网格线": the major gridlines of both axes.
class CPage_Option_GridLine : public COptionPageBase {
public:
    explicit CPage_Option_GridLine(CChartOptions* pOptions);
    QCheckBox* CategoryGridBox() const;
    QCheckBox* ValueGridBox() const;

protected:
    void OnInitPage() override;
};

// "图例": the legend.
class CPage_Option_Legend : public COptionPageBase {
public:
    explicit CPage_Option_Legend(CChartOptions* pOptions);
    QCheckBox* LegendBox() const;

protected:
    void OnInitPage() override;
};

// "数据标志": none or the values.
class CPage_Option_DataSign : public COptionPageBase {
public:
    explicit CPage_Option_DataSign(CChartOptions* pOptions);
    // 0 "无", 1 "显示值".
    QRadioButton* Radio(int nValue) const;

protected:
    void OnInitPage() override;

private:
    void UpdateControls();
};
