// The control's about box: its icon, name and version, and a button that closes it.
#pragma once

#include <QDialog>
#include <QPixmap>

#include <string>

#include "ui/dialogs/AnswerableDialog.h"
#include "ui/dialogs/DialogTemplate.h"

class QLabel;
class QPushButton;

// The control's icon: a small column chart, 32 x 32 pixels.
QPixmap PlotwellIcon();

class CDlg_AboutBox : public QDialog, public IAnswerableDialog {
public:
    explicit CDlg_AboutBox(QWidget* pParent = nullptr);

    QLabel* IconLabel() const { return m_pIcon; }
    QLabel* VersionLabel() const;
    QPushButton* CloseButton() const;

    // ---- IAnswerableDialog: no keys; "关闭" (ok) and Esc (cancel) both close it ----------------
    QDialog& Dialog() override { return *this; }
    std::string Caption() const override;
    std::vector<std::string> TabCaptions() const override { return {}; }
    std::vector<std::pair<std::string, std::string>> Values() const override { return {}; }
    bool Answer(const std::string& key, const std::string& value, std::string& error) override;
    void PressOk() override;
    void PressCancel() override;

private:
    CDialogControls m_controls;
    QLabel* m_pIcon = nullptr;
};
