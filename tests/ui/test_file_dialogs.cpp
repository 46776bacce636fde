// The file-open helper: the filters in order, existing files only, no suffix added.
#include <gtest/gtest.h>

#include <QFileDialog>

#include "tests/support/TempFiles.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/dialogs/FileDialogs.h"

using namespace uitest;

TEST(FileDialogs, OpenOffersTheFiltersAndGivesTheChosenExistingFile)
{
    TempDir dir;
    // A non-ASCII name checks that the path comes back unchanged.
    const std::string file = dir.Write("数据.txt", "1 2 3\n");
    const std::vector<std::string> filters = {"Data Files (*.txt)", "All Files (*)"};
    // One run accepts a file and the other cancels.
    for (bool bChoose : {true, false}) {
        bool seen = false;
        // The handler acts only when the shown modal is a file dialog. It checks the setup, then
        // accepts or rejects.
        WhenShown(ActiveModal, [&](QWidget* w) {
            auto* dlg = qobject_cast<QFileDialog*>(w);
            if (!dlg) return;
            seen = true;
            EXPECT_EQ(dlg->nameFilters(), QStringList({"Data Files (*.txt)", "All Files (*)"}));
            EXPECT_EQ(dlg->fileMode(), QFileDialog::ExistingFile);
            EXPECT_EQ(dlg->acceptMode(), QFileDialog::AcceptOpen);
            EXPECT_TRUE(dlg->defaultSuffix().isEmpty());
            if (!bChoose) {
                static_cast<QDialog*>(dlg)->reject();
                return;
            }
            dlg->selectFile(QString::fromStdString(file));
            static_cast<QDialog*>(dlg)->accept();
        });
        // A sentinel value, since cancelling must leave the path as it was.
        std::string path = "before";
        // The helper returns true only when a file was accepted, and only then fills the path.
        EXPECT_EQ(GetOpenDataFilePath(nullptr, filters, path), bChoose);
        EXPECT_TRUE(seen);
        EXPECT_EQ(path, bChoose ? file : "before");
    }
}
