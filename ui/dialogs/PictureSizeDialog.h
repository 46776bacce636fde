// The picture-size dialog ("图像尺寸"): four preset sizes or a custom one, asked before a chart
// is exported as a picture.
#pragma once

#include <QDialog>

#include <string>

#include "ui/dialogs/AnswerableDialog.h"
#include "ui/dialogs/DialogTemplate.h"

class QLabel;
class QLineEdit;
class QPushButton;

class CDlg_PictureSize : public QDialog, public IAnswerableDialog {
public:
    explicit CDlg_PictureSize(QWidget* pParent = nullptr);

    // The size choice: 0 1600*1200, 1 1024*768, 2 800*600, 3 320*240, 4 custom.
    int SizeChoice() const { return m_nSizeChoice; }
    // The size to export at; read after the dialog was accepted.
    int PictureWidth() const { return m_nWidth; }
    int PictureHeight() const { return m_nHeight; }
    // Why the entries are refused; empty when they are accepted.
    std::string Refusal() const;

    QLineEdit* WidthEdit() const;
    QLineEdit* HeightEdit() const;
    QPushButton* NextButton() const;

    // ---- IAnswerableDialog: keys size (0..4), width, height ---------------------------------------
    QDialog& Dialog() override { return *this; }
    std::string Caption() const override;
    std::vector<std::string> TabCaptions() const override { return {}; }
    std::vector<std::pair<std::string, std::string>> Values() const override;
    bool Answer(const std::string& key, const std::string& value, std::string& error) override;
    void PressOk() override;
    void PressCancel() override;

    void accept() override;

private:
    void ChooseSize(int nChoice);
    // Reads an edit into its field when it holds an allowed side; shows or clears the message.
    void ExchangeFromEdits();
    void WriteEdits();

    CDialogControls m_controls;
    int m_nSizeChoice = 2;
    int m_nWidth = 800;
    int m_nHeight = 600;
    bool m_bWriting = false;
};

// A whole decimal number within the picture bounds (1..16384), surrounding blanks allowed;
// -1 otherwise.
int ParsePictureSide(const std::string& text);
