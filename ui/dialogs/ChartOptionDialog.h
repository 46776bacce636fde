// CDlg_ChartOption ("图表选项"): the option pages of the chart type beside the live preview.
// The dialog works on a CChartOptions the caller prepared; OK shows any typed title that has
// not reached the preview yet, then closes. The caller copies the preview back.
#pragma once

#include <QDialog>

#include <memory>

#include "ui/dialogs/AnswerableDialog.h"
#include "ui/dialogs/DialogTemplate.h"
#include "ui/dialogs/SheetContainer.h"

class CChartOptions;
class CChartPreview;
class CPage_Option_Axis;
class CPage_Option_DataSign;
class CPage_Option_GridLine;
class CPage_Option_Legend;
class CPage_Option_Title;
class QPushButton;

class CDlg_ChartOption : public QDialog, public IAnswerableDialog {
public:
    CDlg_ChartOption(CChartOptions& options, QWidget* pParent = nullptr);
    ~CDlg_ChartOption() override;

    // Creates the pages over placeholder 224 and the preview over placeholder 225, then builds
    // the preview; once.
    void InitDialog();
    // Modal run: kIdOk or kIdCancel.
    int DoModal();

    CChartOptions& Options() { return m_options; }
    CSht_SheetContainer& Sheet() { return *m_pSheet; }
    CChartPreview* Preview() const { return m_pPreview; }
    CPage_Option_Title* TitlePage() const { return m_pTitle; }
    CPage_Option_Axis* AxisPage() const { return m_pAxis; }
    CPage_Option_GridLine* GridLinePage() const { return m_pGrid; }
    CPage_Option_Legend* LegendPage() const { return m_pLegend; }
    CPage_Option_DataSign* DataSignPage() const { return m_pDataSign; }
    QPushButton* OkButton() const;
    QPushButton* CancelButton() const;

    // ---- IAnswerableDialog: chartTitle, categoryTitle, valueTitle, categoryAxis, valueAxis,
    // valueGridlines, categoryGridlines, legend, dataLabels (the last six 0/1) --------------------
    QDialog& Dialog() override { return *this; }
    std::string Caption() const override;
    std::vector<std::string> TabCaptions() const override;
    std::vector<std::pair<std::string, std::string>> Values() const override;
    bool Answer(const std::string& key, const std::string& value, std::string& error) override;
    void PressOk() override;
    void PressCancel() override;

    void setVisible(bool bVisible) override;

private:
    CChartOptions& m_options;
    CDialogControls m_controls;
    std::unique_ptr<CSht_SheetContainer> m_pSheet;
    CChartPreview* m_pPreview = nullptr;     // child of the dialog
    CPage_Option_Title* m_pTitle = nullptr;  // pages: owned by the sheet
    CPage_Option_Axis* m_pAxis = nullptr;
    CPage_Option_GridLine* m_pGrid = nullptr;
    CPage_Option_Legend* m_pLegend = nullptr;
    CPage_Option_DataSign* m_pDataSign = nullptr;
    bool m_bInitialised = false;
};

// Runs the options dialog modally over pParent: kIdOk or kIdCancel.
int ExecChartOptions(CChartOptions& options, QWidget* pParent = nullptr);
