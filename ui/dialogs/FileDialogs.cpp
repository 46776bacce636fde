/*
 * Both functions run a modal QFileDialog, pass the UTF-8 filter strings to it as name filters, and
 * on acceptance return the first selected file in path. The save variant also keeps the dialog's
 * default suffix in step with whichever filter is chosen, using FilterExtension and falling back
 * to defExt.
 */
#include "ui/dialogs/FileDialogs.h"

#include <QFileDialog>
#include <QStringList>

bool GetOpenDataFilePath(QWidget* parent, const std::vector<std::string>& filters,
                         std::string& path)
{
    QFileDialog dlg(parent);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    // An empty default suffix means a typed name is opened exactly as written, with nothing
    // appended.
    dlg.setDefaultSuffix(QString());
    QStringList names;
    for (const std::string& f : filters)
        names << QString::fromUtf8(f.data(), static_cast<qsizetype>(f.size()));
    if (!names.isEmpty()) dlg.setNameFilters(names);
    if (dlg.exec() != QDialog::Accepted) return false;
    const QStringList chosen = dlg.selectedFiles();
    // An accepted dialog with no selection still counts as no choice, and path is left untouched.
    if (chosen.isEmpty()) return false;
    path = chosen.front().toStdString();
    return true;
}

std::string FilterExtension(const std::string& filter)
{
    // Only the first "*." pattern is used, and the extension ends at ')', a space or ';'. So "Pic
    // Files (*.bmp;*.dib)" gives "bmp".
    const size_t at = filter.find("*.");
    if (at == std::string::npos) return {};
    size_t end = at + 2;
    while (end < filter.size() && filter[end] != ')' && filter[end] != ' ' && filter[end] != ';')
        ++end;
    const std::string ext = filter.substr(at + 2, end - at - 2);
    // A wildcard inside the extension, as in "*.*", counts as no extension at all.
    return ext.find('*') == std::string::npos ? ext : std::string();
}

bool GetSaveFilePath(QWidget* parent, const std::vector<std::string>& filters,
                     const std::string& defExt, const std::string& defName, std::string& path)
{
    QFileDialog dlg(parent);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, false);
    // Qt wants the suffix without its dot, so ".bmp" becomes "bmp", while "bmp" is kept as it is.
    const std::string fallback = defExt.empty() || defExt[0] != '.' ? defExt : defExt.substr(1);
    QStringList names;
    for (const std::string& f : filters)
        names << QString::fromUtf8(f.data(), static_cast<qsizetype>(f.size()));
    if (!names.isEmpty()) dlg.setNameFilters(names);
    auto suffixFor = [&](const QString& filter) {
        std::string ext = FilterExtension(filter.toStdString());
        return QString::fromStdString(ext.empty() ? fallback : ext);
    };
    // When the dialog opens, the first filter is the selected one, so its extension is the
    // starting suffix.
    dlg.setDefaultSuffix(names.isEmpty() ? QString::fromStdString(fallback)
                                         : suffixFor(names.front()));
    // Each time the user picks another filter, the suffix follows it. "All Files (*)" names no
    // extension, so the fallback from defExt applies.
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg,
                     [&](const QString& filter) { dlg.setDefaultSuffix(suffixFor(filter)); });
    if (!defName.empty())
        dlg.selectFile(QString::fromUtf8(defName.data(), static_cast<qsizetype>(defName.size())));
    if (dlg.exec() != QDialog::Accepted) return false;
    const QStringList chosen = dlg.selectedFiles();
    if (chosen.isEmpty()) return false;
    path = chosen.front().toStdString();
    return true;
}
