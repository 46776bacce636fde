#include "ui/dialogs/FileDialogs.h"

#include <QFileDialog>
#include <QStringList>

bool GetOpenDataFilePath(QWidget* parent, const std::vector<std::string>& filters,
                         std::string& path)
{
    QFileDialog dlg(parent);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setDefaultSuffix(QString());
    QStringList names;
    for (const std::string& f : filters)
        names << QString::fromUtf8(f.data(), static_cast<qsizetype>(f.size()));
    if (!names.isEmpty()) dlg.setNameFilters(names);
    if (dlg.exec() != QDialog::Accepted) return false;
    const QStringList chosen = dlg.selectedFiles();
    if (chosen.isEmpty()) return false;
    path = chosen.front().toStdString();
    return true;
}
