// The eleven format dialogs. Each is a CFormatDialogBase for its resource: a placeholder that
// gives the sheet its rectangle, a CSht_SheetContainer with the pages the resource calls for, and
// the transfer fields the caller writes before the dialog is shown.
#pragma once

#include <QDialog>

#include <memory>

#include "engine/host/FormatDialogs.h"
#include "ui/dialogs/AnswerableDialog.h"
#include "ui/dialogs/DialogTemplate.h"
#include "ui/dialogs/SheetContainer.h"

class CPage_Font;
class CPage_LegendItemTitle;
class CPage_Pattern;
class QPushButton;
struct CFormatDialogKind;

class CFormatDialogBase : public QDialog, public IFormatDialog {
public:
    ~CFormatDialogBase() override;

    // The transfer fields (the dialog's constructor defaults); the caller changes them before
    // the dialog is initialised.
    CFormatTransfer m_transfer;

    // Creates the pages, seeds them from the transfer fields and puts the sheet over the
    // placeholder; once, at the latest when the dialog is shown.
    void InitDialog();
    // Modal run: kIdOk or kIdCancel.
    int DoModal();

    CSht_SheetContainer& Sheet() { return *m_pSheet; }
    // The pages this dialog has (null for the others; all null before InitDialog).
    CPage_Pattern* PatternPage() const { return m_pPattern; }
    CPage_Font* FontPage() const { return m_pFont; }
    CPage_LegendItemTitle* NamePage() const { return m_pName; }
    QPushButton* OkButton() const;
    QPushButton* CancelButton() const;
    QWidget* Placeholder() const;

    // ---- IAnswerableDialog / IFormatDialog --------------------------------------------------
    QDialog& Dialog() override { return *this; }
    std::string Caption() const override;
    std::vector<std::string> TabCaptions() const override;
    std::vector<std::pair<std::string, std::string>> Values() const override;
    bool Answer(const std::string& key, const std::string& value, std::string& error) override;
    void PressOk() override;
    void PressCancel() override;
    void ReadResult(CFormatResult& out) const override;

    // The answer keys of this dialog, in order.
    std::vector<std::string> Keys() const;

    void setVisible(bool bVisible) override;

protected:
    CFormatDialogBase(int nResource, QWidget* pParent);

private:
    void SeedPages();

    // The font page's values as it opened: what the user changed is told apart by them.
    struct CFontValues {
        std::string strFace, strSize, strStyle;
        bool bStrikeOut = false;
        bool bUnderline = false;
        COLORREF rgbText = 0;
    };
    CFontValues ReadFontValues() const;
    CFontValues m_fontOpened;

    const CFormatDialogKind& m_kind;
    CDialogControls m_controls;
    std::unique_ptr<CSht_SheetContainer> m_pSheet;
    CPage_Pattern* m_pPattern = nullptr;  // owned by the sheet
    CPage_Font* m_pFont = nullptr;
    CPage_LegendItemTitle* m_pName = nullptr;
    bool m_bInitialised = false;
};

// ---- The dialogs -------------------------------------------------------------------------------

class CDlg_ChartTitleFormat : public CFormatDialogBase {
public:
    explicit CDlg_ChartTitleFormat(QWidget* pParent = nullptr)
        : CFormatDialogBase(kDlgChartTitleFormat, pParent)
    {
    }
};

class CDlg_AxisTitleFormat : public CFormatDialogBase {
public:
    explicit CDlg_AxisTitleFormat(QWidget* pParent = nullptr)
        : CFormatDialogBase(kDlgAxisTitleFormat, pParent)
    {
    }
};

class CDlg_AxisFormat : public CFormatDialogBase {
public:
    explicit CDlg_AxisFormat(QWidget* pParent = nullptr)
        : CFormatDialogBase(kDlgAxisFormat, pParent)
    {
    }
};

class CDlg_ChartAreaFormat : public CFormatDialogBase {
public:
    explicit CDlg_ChartAreaFormat(QWidget* pParent = nullptr)
        : CFormatDialogBase(kDlgChartAreaFormat, pParent)
    {
    }
};

class CDlg_PlotAreaFormat : public CFormatDialogBase {
public:
    explicit CDlg_PlotAreaFormat(QWidget* pParent = nullptr)
        : CFormatDialogBase(kDlgPlotAreaFormat, pParent)
    {
    }
};

class CDlg_GridlineFormat : public CFormatDialogBase {
public:
    explicit CDlg_GridlineFormat(QWidget* pParent = nullptr)
        : CFormatDialogBase(kDlgGridlineFormat, pParent)
    {
    }
};

class CDlg_DataPointFormat : public CFormatDialogBase {
public:
    explicit CDlg_DataPointFormat(QWidget* pParent = nullptr)
        : CFormatDialogBase(kDlgDataPointFormat, pParent)
    {
    }
};

class CDlg_SeriesFormat : public CFormatDialogBase {
public:
    explicit CDlg_SeriesFormat(QWidget* pParent = nullptr)
        : CFormatDialogBase(kDlgSeriesFormat, pParent)
    {
    }
};

class CDlg_LegendFormat : public CFormatDialogBase {
public:
    explicit CDlg_LegendFormat(QWidget* pParent = nullptr)
        : CFormatDialogBase(kDlgLegendFormat, pParent)
    {
    }
};

class CDlg_LegendItemFormat : public CFormatDialogBase {
public:
    explicit CDlg_LegendItemFormat(QWidget* pParent = nullptr)
        : CFormatDialogBase(kDlgLegendItemFormat, pParent)
    {
    }
};

class CDlg_LegendKeyFormat : public CFormatDialogBase {
public:
    explicit CDlg_LegendKeyFormat(QWidget* pParent = nullptr)
        : CFormatDialogBase(kDlgLegendKeyFormat, pParent)
    {
    }
};

// Runs the format dialog of in.nResource modally. On OK fills out with the page values and
// returns kIdOk; otherwise (also for a resource that is not a format dialog) kIdCancel, and out
// is untouched.
int ExecFormatDialog(const CFormatTransfer& in, CFormatResult& out, QWidget* pParent = nullptr);
