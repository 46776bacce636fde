// The picture-size dialog through its widgets (presets, custom sizes and their bounds, answers)
// and the Save As helper (filters, overwrite question, extension of the chosen filter).
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "tests/support/TempFiles.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/dialogs/DialogResources.h"
#include "ui/dialogs/FileDialogs.h"
#include "ui/dialogs/PictureSizeDialog.h"

using namespace uitest;

namespace {

// The refusal message: the dialog's only word-wrapped label.
QLabel* Message(const CDlg_PictureSize& dlg)
{
    // Gives the first word-wrapped label, or nullptr if there is none.
    for (QLabel* l : dlg.findChildren<QLabel*>())
        if (l->wordWrap()) return l;
    return nullptr;
}

QRadioButton* Radio(const CDlg_PictureSize& dlg, const char* text)
{
    // Matches the whole button text after UTF-8 conversion and gives nullptr when no button
    // matches; the first test asserts non-null before using the result.
    for (QRadioButton* r : dlg.findChildren<QRadioButton*>())
        if (r->text() == QString::fromUtf8(text)) return r;
    return nullptr;
}

}  // namespace

TEST(PictureSizeDialog, OpensOn800By600WithTheEditsDisabled)
{
    CDlg_PictureSize dlg;
    EXPECT_EQ("图像尺寸", dlg.Caption());
    // The presets are numbered 0 to 3, from 1600*1200 down to 320*240, and 4 is custom, so 2 means
    // 800*600.
    EXPECT_EQ(2, dlg.SizeChoice());
    EXPECT_EQ(800, dlg.PictureWidth());
    EXPECT_EQ(600, dlg.PictureHeight());
    // ValueOf reads the dialog's answer keys as strings, the same keys that Answer writes.
    EXPECT_EQ("2", ValueOf(dlg, "size"));
    EXPECT_EQ("800", ValueOf(dlg, "width"));
    EXPECT_EQ("600", ValueOf(dlg, "height"));
    // While a preset is chosen, both size edits are disabled.
    EXPECT_FALSE(dlg.WidthEdit()->isEnabled());
    EXPECT_FALSE(dlg.HeightEdit()->isEnabled());
    ASSERT_NE(nullptr, Radio(dlg, "800*600"));
    EXPECT_TRUE(Radio(dlg, "800*600")->isChecked());
    EXPECT_EQ(QString::fromUtf8("下一步"), dlg.NextButton()->text());
    // This dialog has no tab pages.
    EXPECT_TRUE(dlg.TabCaptions().empty());
}

TEST(PictureSizeDialog, PresetsSetTheSizeAndCustomStartsFromTheLastOne)
{
    struct Case {
        const char* radio;
        int nChoice, nWidth, nHeight;
    };
    // Each case maps a radio's text to the choice index and size it must set.
    const Case cases[] = {{"1600*1200", 0, 1600, 1200},
                          {"1024*768", 1, 1024, 768},
                          {"800*600", 2, 800, 600},
                          {"320*240", 3, 320, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        // A fresh dialog for each case, so the previous case's choice does not carry over.
        CDlg_PictureSize dlg;
        dlg.show();
        Radio(dlg, c.radio)->click();
        EXPECT_EQ(c.nChoice, dlg.SizeChoice());
        EXPECT_EQ(std::to_string(c.nWidth), ValueOf(dlg, "width"));
        EXPECT_EQ(std::to_string(c.nHeight), ValueOf(dlg, "height"));
        EXPECT_FALSE(dlg.WidthEdit()->isEnabled());
        // Custom: the edits open with the preset's size, which stands until changed.
        Radio(dlg, "自定义")->click();
        EXPECT_EQ(4, dlg.SizeChoice());
        EXPECT_TRUE(dlg.WidthEdit()->isEnabled());
        EXPECT_TRUE(dlg.HeightEdit()->isEnabled());
        EXPECT_EQ(std::to_string(c.nWidth), ValueOf(dlg, "width"));
        dlg.PressOk();
        EXPECT_EQ(QDialog::Accepted, dlg.result());
        EXPECT_EQ(c.nWidth, dlg.PictureWidth());
        EXPECT_EQ(c.nHeight, dlg.PictureHeight());
    }
}

TEST(PictureSizeDialog, ACustomSideMustBeAWholeNumberFrom1To16384)
{
    struct Case {
        const char* text;
        int nSide;  // -1: refused
    };
    // Both limits, 1 and 16384, are accepted, and surrounding spaces are trimmed. Every value just
    // outside the range is refused, as are fractions, signs, exponents, hex, numbers too large to
    // fit, empty text and full-width digits.
    const Case cases[] = {{"1", 1},
                          {"16384", 16384},
                          {" 640 ", 640},
                          {"0", -1},
                          {"16385", -1},
                          {"abc", -1},
                          {"1.5", -1},
                          {"", -1},
                          {"-3", -1},
                          {"1e3", -1},
                          {"99999999999999", -1},
                          {"0x10", -1},
                          {"１２", -1}};
    for (const Case& c : cases)
        for (const char* key : {"width", "height"}) {
            SCOPED_TRACE(std::string(key) + "=\"" + c.text + "\"");
            // ParsePictureSide gives the side or -1; the same text is then tried through the
            // dialog for each key.
            EXPECT_EQ(c.nSide, ParsePictureSide(c.text));
            CDlg_PictureSize dlg;
            dlg.show();
            std::string error;
            // Custom has to be chosen first, because typing a side while a preset is active is
            // refused.
            ASSERT_TRUE(dlg.Answer("size", "4", error)) << error;
            const bool bAccepted = dlg.Answer(key, c.text, error);
            // Answer returns true only for an accepted side, and its error string says why it
            // refused otherwise.
            EXPECT_EQ(c.nSide > 0, bAccepted) << error;
            dlg.PressOk();
            if (c.nSide > 0) {
                EXPECT_FALSE(dlg.isVisible());
                EXPECT_EQ(QDialog::Accepted, dlg.result());
                // Only the typed side is checked; the other side keeps the value it opened with.
                EXPECT_EQ(c.nSide,
                          key == std::string("width") ? dlg.PictureWidth() : dlg.PictureHeight());
                EXPECT_TRUE(dlg.Refusal().empty());
            } else {
                // Stays open, says why, and OK gives no size.
                EXPECT_TRUE(dlg.isVisible());
                // A refused OK leaves the result unset rather than Rejected, so only "not
                // Accepted" is checked.
                EXPECT_NE(QDialog::Accepted, dlg.result());
                // The same refusal text appears in three places: the error out-parameter,
                // Refusal() and the word-wrapped label.
                EXPECT_EQ("长和宽须为1到16384之间的整数", error);
                EXPECT_EQ("长和宽须为1到16384之间的整数", dlg.Refusal());
                ASSERT_NE(nullptr, Message(dlg));
                EXPECT_EQ(QString::fromUtf8("长和宽须为1到16384之间的整数"), Message(dlg)->text());
                // Mending the entry clears the message and lets the dialog close.
                ASSERT_TRUE(dlg.Answer(key, "320", error)) << error;
                EXPECT_TRUE(Message(dlg)->text().isEmpty());
                dlg.PressOk();
                EXPECT_EQ(QDialog::Accepted, dlg.result());
            }
        }
}

TEST(PictureSizeDialog, TypingIntoAPresetOrAnUnknownKeyIsRefused)
{
    CDlg_PictureSize dlg;
    std::string error;
    // The dialog is still on its preset, so a width is refused and the error names size=4, the
    // answer that unlocks the edits.
    EXPECT_FALSE(dlg.Answer("width", "500", error));
    EXPECT_NE(std::string::npos, error.find("size=4"));
    // The refused answer leaves the shown width at 800.
    EXPECT_EQ("800", ValueOf(dlg, "width"));
    // size takes only 0 to 4 in plain form, so out-of-range, negative, non-numeric, empty and
    // two-digit answers are refused.
    for (const char* v : {"5", "-1", "x", "", "22"})
        EXPECT_FALSE(dlg.Answer("size", v, error)) << v;
    // An unknown key is refused, and none of these refusals moves the choice off 2.
    EXPECT_FALSE(dlg.Answer("depth", "1", error));
    EXPECT_EQ(2, dlg.SizeChoice());
}

TEST(PictureSizeDialog, CancelGivesNoSize)
{
    CDlg_PictureSize dlg;
    dlg.show();
    std::string error;
    // A valid preset is chosen first, so cancelling throws away a real answer and must still give
    // Rejected.
    ASSERT_TRUE(dlg.Answer("size", "0", error));
    dlg.PressCancel();
    EXPECT_EQ(QDialog::Rejected, dlg.result());
}

TEST(PictureSizeDialog, GeometryFollowsTheDialogUnits)
{
    CDlg_PictureSize dlg;
    const CDialogTemplate* tmpl = FindDialogTemplate(kDlgPictureSize);
    ASSERT_NE(nullptr, tmpl);
    // The template size is in dialog units; CDialogUnits built from the template's font maps it to
    // the pixel size the dialog really has.
    EXPECT_EQ(205, tmpl->cx);
    EXPECT_EQ(141, tmpl->cy);
    const CDialogUnits u = CDialogUnits::FromFont(DialogFont(*tmpl));
    EXPECT_EQ(u.MapRect(0, 0, 205, 141).size(), dlg.size());
    // The Next button's rectangle (46, 120, 38, 14) is mapped the same way.
    EXPECT_EQ(u.MapRect(46, 120, 38, 14), dlg.NextButton()->geometry());
    EXPECT_EQ(u.MapX(23), Radio(dlg, "320*240")->geometry().left());
    // Only the top-left corner of the custom radio is compared; its size is not.
    EXPECT_EQ(u.MapRect(102, 25, 50, 10).topLeft(), Radio(dlg, "自定义")->geometry().topLeft());
}

// ---- Save As ------------------------------------------------------------------------------------

TEST(FileDialogs, FilterExtensions)
{
    // Gives the first pattern's extension without the dot, so *.svg wins over *.svgz. Both * and
    // *.* give an empty string, meaning no extension is forced.
    EXPECT_EQ("bmp", FilterExtension("Pic Files (*.bmp)"));
    EXPECT_EQ("png", FilterExtension("PNG Files (*.png)"));
    EXPECT_EQ("svg", FilterExtension("SVG Files (*.svg *.svgz)"));
    EXPECT_EQ("", FilterExtension("All Files (*)"));
    EXPECT_EQ("", FilterExtension("All Files (*.*)"));
}

TEST(FileDialogs, SaveAsGivesTheNameWithTheChosenFiltersExtension)
{
    TempDir dir;
    const std::vector<std::string> filters = {"Pic Files (*.bmp)", "PNG Files (*.png)",
                                              "All Files (*)"};
    struct Case {
        const char* filter;  // chosen in the dialog; null: the first
        const char* typed;
        const char* expected;
        bool bChoose;
    };
    // A null filter keeps the first one, so Chart becomes Chart.bmp. All Files adds no extension,
    // so plain gets .bmp, the default suffix checked below. A typed extension such as .svg is kept
    // even while PNG is chosen. The last case cancels.
    const Case cases[] = {{nullptr, "Chart", "Chart.bmp", true},
                          {"PNG Files (*.png)", "pic", "pic.png", true},
                          {"All Files (*)", "plain", "plain.bmp", true},
                          {"PNG Files (*.png)", "keep.svg", "keep.svg", true},
                          {nullptr, "x", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        bool seen = false;
        WhenShown(ActiveModal, [&](QWidget* w) {
            auto* dlg = qobject_cast<QFileDialog*>(w);
            if (!dlg) return;
            seen = true;
            EXPECT_EQ(dlg->nameFilters(),
                      QStringList({"Pic Files (*.bmp)", "PNG Files (*.png)", "All Files (*)"}));
            EXPECT_EQ(dlg->acceptMode(), QFileDialog::AcceptSave);
            // Asking before an existing file is overwritten is left on.
            EXPECT_FALSE(dlg->testOption(QFileDialog::DontConfirmOverwrite));
            EXPECT_EQ(dlg->defaultSuffix(), "bmp");
            if (!c.bChoose) {
                static_cast<QDialog*>(dlg)->reject();
                return;
            }
            if (c.filter) {
                dlg->selectNameFilter(QString::fromUtf8(c.filter));
                // After selectNameFilter, filterSelected is emitted explicitly so that code
                // connected to that signal sees the choice.
                emit dlg->filterSelected(QString::fromUtf8(c.filter));
            }
            // Typed into the name field, as a user does (selectFile leaves a focused field be).
            dlg->setDirectory(QString::fromStdString(dir.Path().string()));
            // fileNameEdit is the object name of the name field in Qt's widget-based dialog; if it
            // is not found, the ASSERT ends the handler.
            auto* name = dlg->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(nullptr, name);
            name->setText(QString::fromUtf8(c.typed));
            static_cast<QDialog*>(dlg)->accept();
        });
        // Starts non-empty so that a cancel can be shown to leave the path untouched.
        std::string path = "before";
        // Arguments: the filters, the default extension .bmp and the default name Chart; the
        // return value is true only when the dialog was accepted.
        EXPECT_EQ(c.bChoose, GetSaveFilePath(nullptr, filters, ".bmp", "Chart", path));
        EXPECT_TRUE(seen);
        EXPECT_EQ(c.bChoose ? (dir.Path() / c.expected).string() : "before", path);
    }
}

TEST(FileDialogs, SaveAsStartsWithTheDefaultName)
{
    QString shown;
    WhenShown(ActiveModal, [&](QWidget* w) {
        if (auto* dlg = qobject_cast<QFileDialog*>(w)) {
            // At show time the selection already holds the default name with the default extension
            // added.
            const QStringList sel = dlg->selectedFiles();
            if (!sel.isEmpty()) shown = QFileInfo(sel.front()).fileName();
            static_cast<QDialog*>(dlg)->reject();
        }
    });
    std::string path;
    EXPECT_FALSE(GetSaveFilePath(nullptr, {"Pic Files (*.bmp)"}, ".bmp", "Chart", path));
    EXPECT_EQ("Chart.bmp", shown.toStdString());
}
