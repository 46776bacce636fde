// CPropertyPage: a page of a CSht_SheetContainer, built from its dialog resource when the sheet
// is created. Its tab caption is the caption of that resource.
#pragma once

#include <QWidget>

#include "ui/dialogs/DialogTemplate.h"

class CPropertyPage : public QWidget {
public:
    explicit CPropertyPage(int nResource);

    int Resource() const { return m_nResource; }
    QString Caption() const;
    // Builds the controls and runs the page's own initialisation; once.
    void InitPage();
    bool IsInitialised() const { return m_bInitialised; }
    const CDialogControls& Controls() const { return m_controls; }

protected:
    // The controls exist; move the seeds into them.
    virtual void OnInitPage() = 0;

    CDialogControls m_controls;

private:
    int m_nResource;
    bool m_bInitialised = false;
};
