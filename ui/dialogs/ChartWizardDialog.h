// CDlg_ChartWizard ("图表向导"): the gallery page in a sheet, closed with "完成" (kIdOk),
// "下一步" (kIdWizardNext: the caller goes on to the options step) or "取消" (kIdCancel).
// "上一步" is there but disabled: there is no earlier step.
#pragma once

#include <QDialog>

#include <memory>

#include "ui/dialogs/AnswerableDialog.h"
#include "ui/dialogs/DialogTemplate.h"
#include "ui/dialogs/SheetContainer.h"

class CPage_ChartType;
class QPushButton;

class CDlg_ChartWizard : public QDialog, public IAnswerableDialog {
public:
    // nChartType: the chart's current type, where the gallery opens.
    explicit CDlg_ChartWizard(int nChartType, QWidget* pParent = nullptr);
    ~CDlg_ChartWizard() override;

    // Creates the gallery page and puts the sheet over the placeholder; once.
    void InitDialog();
    // Modal run: kIdOk, kIdWizardNext or kIdCancel.
    int DoModal();
    // The gallery's choice as committed when the wizard closed.
    int ChosenType() const;

    CSht_SheetContainer& Sheet() { return *m_pSheet; }
    CPage_ChartType* Page() const { return m_pPage; }
    QPushButton* FinishButton() const;
    QPushButton* CancelButton() const;
    QPushButton* NextButton() const;
    QPushButton* BackButton() const;
    QWidget* Placeholder() const;

    // ---- IAnswerableDialog: keys family (list entry 0..5) and subtype (1..6) -------------------
    QDialog& Dialog() override { return *this; }
    std::string Caption() const override;
    std::vector<std::string> TabCaptions() const override;
    std::vector<std::pair<std::string, std::string>> Values() const override;
    bool Answer(const std::string& key, const std::string& value, std::string& error) override;
    // OK is "完成".
    void PressOk() override;
    void PressCancel() override;
    void PressNext();

    void setVisible(bool bVisible) override;

private:
    void Close(int nResult);

    CDialogControls m_controls;
    std::unique_ptr<CSht_SheetContainer> m_pSheet;
    CPage_ChartType* m_pPage = nullptr;  // owned by the sheet
    int m_nInitialType;
    bool m_bInitialised = false;
};

// Runs the wizard modally over pParent: the result, with nChosenType the gallery's choice on
// kIdOk and kIdWizardNext.
int ExecChartWizard(int nChartType, int& nChosenType, QWidget* pParent = nullptr);
