/*
 * Builds the pattern page's panes when the page is initialised. The border pane is created over
 * the left placeholder's rectangle from the stored seeds. The area pane goes over the right
 * placeholder, and only when enabled. Seeds set after initialisation are not applied.
 */
#include "ui/dialogs/PatternPage.h"

#include "ui/dialogs/ColorPicker.h"
#include "ui/dialogs/DialogResources.h"

CPage_Pattern::CPage_Pattern() : CPropertyPage(kDlgPatternPage) {}

CPage_Pattern::~CPage_Pattern() = default;

void CPage_Pattern::OnInitPage()
{
    m_pBorderPane = std::make_unique<CDlg_BorderPane>();
    m_pBorderPane->SetMode(m_nBorderMode);
    m_pBorderPane->ColorButton()->SetColor(m_rgbBorder);
    m_pBorderPane->SetLineStyle(m_nLineStyle);
    m_pBorderPane->SetLineWidth(m_nLineWidth);
    m_pBorderPane->Create(this, m_controls.TemplateRect(kIdcLeftPlaceholder));

    if (!m_bShowAreaPane) return;
    m_pAreaPane = std::make_unique<CDlg_AreaPane>();
    m_pAreaPane->SetMode(m_nAreaMode);
    m_pAreaPane->SetColor(m_rgbArea);
    m_pAreaPane->Palette()->SetSelectedColor(m_rgbArea);
    m_pAreaPane->Create(this, m_controls.TemplateRect(kIdcRightPlaceholder));
}
