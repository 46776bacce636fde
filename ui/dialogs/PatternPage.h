// CPage_Pattern ("图案"): the border pane on the left and, unless switched off, the area pane
// on the right. The dialog writes the seeds before the sheet is created.
#pragma once

#include <memory>

#include "ui/dialogs/FormatPanes.h"
#include "ui/dialogs/PropertyPage.h"

class CPage_Pattern : public CPropertyPage {
public:
    CPage_Pattern();
    ~CPage_Pattern() override;

    // Before the page is created: FALSE leaves the right half empty.
    void SetShowAreaPane(bool bShow) { m_bShowAreaPane = bShow; }
    bool ShowsAreaPane() const { return m_bShowAreaPane; }

    // Seeds of the panes.
    void SetBorderMode(int nMode) { m_nBorderMode = nMode; }
    void SetAreaMode(int nMode) { m_nAreaMode = nMode; }
    void SetBorderColor(COLORREF rgb) { m_rgbBorder = rgb; }
    void SetAreaColor(COLORREF rgb) { m_rgbArea = rgb; }
    void SetLineStyle(int nStyle) { m_nLineStyle = nStyle; }
    void SetLineWidth(int nWidth) { m_nLineWidth = nWidth; }

    // Null before the page is created (the area pane also when switched off).
    CDlg_BorderPane* BorderPane() const { return m_pBorderPane.get(); }
    CDlg_AreaPane* AreaPane() const { return m_pAreaPane.get(); }

protected:
    void OnInitPage() override;

private:
    std::unique_ptr<CDlg_BorderPane> m_pBorderPane;
    std::unique_ptr<CDlg_AreaPane> m_pAreaPane;
    int m_nBorderMode = 0;
    int m_nAreaMode = 0;
    COLORREF m_rgbBorder = 0x000000FFu;
    COLORREF m_rgbArea = 0x000000FFu;
    int m_nLineStyle = 0;
    int m_nLineWidth = 1;
    bool m_bShowAreaPane = true;
};
