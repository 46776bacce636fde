/*
 * Builds a page's controls from its dialog template once, then runs the page's OnInitPage. A
 * missing template leaves the controls empty, but OnInitPage still runs.
 */
#include "ui/dialogs/PropertyPage.h"

#include "ui/dialogs/DialogResources.h"

CPropertyPage::CPropertyPage(int nResource) : m_nResource(nResource) {}

QString CPropertyPage::Caption() const
{
    const CDialogTemplate* tmpl = FindDialogTemplate(m_nResource);
    return tmpl ? TranslatedDialogText(tmpl->pszCaption) : QString();
}

void CPropertyPage::InitPage()
{
    if (m_bInitialised) return;
    m_bInitialised = true;
    if (const CDialogTemplate* tmpl = FindDialogTemplate(m_nResource))
        m_controls = BuildDialogControls(*tmpl, this);
    OnInitPage();
}
