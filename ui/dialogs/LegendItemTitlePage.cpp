/*
 * Keeps the legend item's name in m_strName: OnInitPage puts the seeded name into the edit box,
 * and from then on every edit copies the text back, so GetName stays current while the dialog is
 * open.
 */
#include "ui/dialogs/LegendItemTitlePage.h"

#include <QLineEdit>

#include "ui/dialogs/DialogResources.h"

CPage_LegendItemTitle::CPage_LegendItemTitle() : CPropertyPage(kDlgLegendItemTitlePage) {}

QLineEdit* CPage_LegendItemTitle::NameEdit() const
{
    return m_controls.Get<QLineEdit>(kIdcLegendItemName);
}

void CPage_LegendItemTitle::OnInitPage()
{
    QLineEdit* edit = NameEdit();
    edit->setText(QString::fromUtf8(m_strName.data(), static_cast<qsizetype>(m_strName.size())));
    connect(edit, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_strName = text.toStdString(); });
}
