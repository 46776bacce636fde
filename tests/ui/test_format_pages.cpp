// The pages and panes of the format dialogs: list selections at opening, the font page's lists
// and sample, and values that follow the user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "tests/ui/UiTestSupport.h"
#include "ui/dialogs/ColorLabel.h"
#include "ui/dialogs/ColorPicker.h"
#include "ui/dialogs/DialogMetrics.h"
#include "ui/dialogs/FontPage.h"
#include "ui/dialogs/FormatPanes.h"
#include "ui/dialogs/LineSampleCombo.h"
#include "ui/dialogs/PatternPage.h"
#include "ui/dialogs/SimpleCombo.h"

using namespace uitest;

namespace {

// A chart title transfer seeded with the given font size.
CFormatTransfer TitleWithSize(double dSize)
{
    CFormatTransfer in = FormatDialogDefaults(kDlgChartTitleFormat);
    in.dFontSize = dSize;
    return in;
}

QString SelectedText(const CSimpleCombo* box)
{
    return box->ItemText(box->GetCurSel());
}

}  // namespace

// ---- Border pane -------------------------------------------------------------------------------

TEST(BorderPane, ListsSelectTheSeededStyleAndWidthWithoutChangingThem)
{
    // The seeded style and width, and the list items expected to be selected.
    struct Case {
        int nStyle, nWidth;
        int nStyleItem, nWidthItem;
    };
    // The style list's order differs from the style numbers: style 2 is item 1 and style 1 is item
    // 2. Width n is item n - 1. Widths outside 1 to 6 (9, 0, -1) and style 7 select item 0.
    const Case cases[] = {
        {0, 1, 0, 0}, {2, 2, 1, 1}, {1, 6, 2, 5}, {3, 9, 3, 0}, {4, 0, 4, 0}, {7, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.nStyle << " width " << c.nWidth);
        CFormatTransfer in = FormatDialogDefaults(kDlgSeriesFormat);
        in.nLineStyle = c.nStyle;
        in.nLineWidth = c.nWidth;
        auto dlg = Open(in);
        const CDlg_BorderPane* pane = dlg->PatternPage()->BorderPane();
        EXPECT_EQ(pane->StyleList()->currentIndex(), c.nStyleItem);
        EXPECT_EQ(pane->WidthList()->currentIndex(), c.nWidthItem);
        // Opening selects, it does not choose: the values stay what the caller gave.
        EXPECT_EQ(pane->GetLineStyle(), c.nStyle);
        EXPECT_EQ(pane->GetLineWidth(), c.nWidth);
        // Picking the shown item gives its value.
        std::string error;
        // Width item i stands for width i + 1.
        ASSERT_TRUE(dlg->Answer("lineWidth", std::to_string(c.nWidthItem + 1), error));
        EXPECT_EQ(pane->GetLineWidth(), c.nWidthItem + 1);
        // kStyleOrder gives the style number of each style-list item.
        ASSERT_TRUE(dlg->Answer("lineStyle",
                                std::to_string(CDlg_BorderPane::kStyleOrder[c.nStyleItem]), error));
        EXPECT_EQ(pane->GetLineStyle(), CDlg_BorderPane::kStyleOrder[c.nStyleItem]);
    }
}

TEST(BorderPane, ListsHoldTheSamplesOfTheMomentTheyWereFilled)
{
    CFormatTransfer in = FormatDialogDefaults(kDlgSeriesFormat);
    // Each sample is recorded with the pen seeded at opening.
    in.nLineStyle = PS_DASH;
    in.nLineWidth = 3;
    in.rgbBorder = RGB(0, 0, 128);
    auto dlg = Open(in);
    const CDlg_BorderPane* pane = dlg->PatternPage()->BorderPane();
    const int kStyles[] = {PS_SOLID, PS_DOT, PS_DASH, PS_DASHDOT, PS_DASHDOTDOT};
    ASSERT_EQ(pane->StyleList()->count(), 5);
    for (int i = 0; i < 5; ++i) {
        // The style list varies only the style, keeping the seeded width 3 and colour.
        const CPenRecord* rec = pane->StyleList()->ItemRecord(i);
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(rec->nStyle, kStyles[i]);
        EXPECT_EQ(rec->nWidth, 3);
        EXPECT_EQ(rec->rgbColor, RGB(0, 0, 128));
    }
    ASSERT_EQ(pane->WidthList()->count(), 6);
    for (int i = 0; i < 6; ++i) {
        const CPenRecord* rec = pane->WidthList()->ItemRecord(i);
        ASSERT_NE(rec, nullptr);
        // The width list varies only the width, 1 to 6, keeping the seeded dash style and colour.
        EXPECT_EQ(rec->nStyle, PS_DASH);
        EXPECT_EQ(rec->nWidth, i + 1);
        EXPECT_EQ(rec->rgbColor, RGB(0, 0, 128));
    }
}

TEST(BorderPane, ValuesFollowTheRadiosTheListsAndTheColourButton)
{
    auto dlg = Open(kDlgDataPointFormat);
    CDlg_BorderPane* pane = dlg->PatternPage()->BorderPane();
    pane->ModeButton(kBorderNone)->click();
    EXPECT_EQ(pane->GetMode(), kBorderNone);
    // Item 4 of the style list is PS_DASHDOTDOT, and item 2 of the width list is width 3.
    pane->StyleList()->setCurrentIndex(4);
    EXPECT_EQ(pane->GetLineStyle(), PS_DASHDOTDOT);
    pane->WidthList()->setCurrentIndex(2);
    EXPECT_EQ(pane->GetLineWidth(), 3);
    pane->ColorButton()->ChooseColor(RGB(1, 2, 3));
    EXPECT_EQ(pane->GetColor(), RGB(1, 2, 3));
}

// ---- Area pane ---------------------------------------------------------------------------------

TEST(AreaPane, PaletteShowsTheSeededColourAndTheValuesFollowIt)
{
    CFormatTransfer in = FormatDialogDefaults(kDlgLegendFormat);
    in.nAreaMode = kAreaNone;
    in.rgbArea = RGB(0x33, 0x66, 0xFF);
    auto dlg = Open(in);
    CDlg_AreaPane* pane = dlg->PatternPage()->AreaPane();
    ASSERT_NE(pane, nullptr);
    // The checked radio shows the seeded mode, and the palette selects the seeded colour.
    EXPECT_EQ(pane->CheckedMode(), kAreaNone);
    EXPECT_EQ(pane->Palette()->GetSelectedColor(), RGB(0x33, 0x66, 0xFF));
    EXPECT_EQ(pane->GetColor(), RGB(0x33, 0x66, 0xFF));
    pane->ModeButton(kAreaAuto)->click();
    EXPECT_EQ(pane->GetMode(), kAreaAuto);
    // Choosing on the palette changes the pane's colour.
    pane->Palette()->ChooseColor(CColorPaletteWnd::PaletteColor(3));
    EXPECT_EQ(pane->GetColor(), CColorPaletteWnd::PaletteColor(3));
}

// ---- Font page ---------------------------------------------------------------------------------

TEST(FontPage, SizeListSelectsTheNearestEntryAndTheFirstOfEquals)
{
    struct Case {
        double dSize;
        const char* entry;
    };
    // The nearest entry wins, the first on a tie: 13 is 1 from both 12 and 14 and takes 12, 42
    // takes 36 over 48, and 60 takes 48 over 72. Sizes below 6 give 6 and above 72 give 72. 11.9
    // gives 11, not the nearer 12, so the fraction is dropped before comparing.
    const Case cases[] = {{13, "12"}, {15, "14"}, {30, "28"}, {100, "72"}, {12, "12"},
                          {5, "6"},   {0, "6"},   {42, "36"}, {60, "48"},  {11.9, "11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dSize);
        auto dlg = Open(TitleWithSize(c.dSize));
        CSimpleCombo* sizes = dlg->FontPage()->SizeList();
        EXPECT_EQ(SelectedText(sizes), c.entry);
        // The field keeps the offered text.
        EXPECT_EQ(sizes->Text().toStdString(), dlg->FontPage()->GetSize());
    }
    // Seventeen fixed sizes, from 6 to 72.
    ASSERT_EQ(std::size(CPage_Font::kSizes), 17u);
}

TEST(FontPage, ListsHoldTheSizesStylesAndSortedUniqueFaces)
{
    auto dlg = Open(kDlgChartTitleFormat);
    const CPage_Font* page = dlg->FontPage();
    QStringList sizes, styles, faces;
    for (int i = 0; i < page->SizeList()->Count(); ++i) sizes << page->SizeList()->ItemText(i);
    for (int i = 0; i < page->StyleList()->Count(); ++i) styles << page->StyleList()->ItemText(i);
    for (int i = 0; i < page->FaceList()->Count(); ++i) faces << page->FaceList()->ItemText(i);
    EXPECT_EQ(sizes.join(","), "6,8,9,10,11,12,14,16,18,20,22,24,26,28,36,48,72");
    EXPECT_EQ(styles.join(","), "Regular,Bold,Italic,Bold Italic");
    ASSERT_FALSE(faces.isEmpty());
    QStringList sorted = faces;
    // Faces must be in case-insensitive order.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(faces, sorted);
    // removeDuplicates returns the count removed, so 0 means the faces are unique.
    EXPECT_EQ(faces.removeDuplicates(), 0);
    EXPECT_TRUE(faces.contains("DejaVu Sans"));
}

TEST(FontPage, WithoutAFontItShowsTheApplicationFont)
{
    // The application font is changed for each case and restored at the end.
    const QFont saved = QApplication::font();
    struct Case {
        QFont font;
        const char* size;
        const char* style;
    };
    QFont boldItalic("DejaVu Serif", 14);
    boldItalic.setBold(true);
    boldItalic.setItalic(true);
    QFont italic("DejaVu Sans Mono", 9);
    italic.setItalic(true);
    const Case cases[] = {{QFont("DejaVu Sans", 10), "10", "Regular"},
                          {boldItalic, "14", "Bold Italic"},
                          {italic, "9", "Italic"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.family().toStdString());
        QApplication::setFont(c.font);
        // A page built without a dialog or a seeded font takes the application font's face, size
        // and style.
        CPage_Font page;
        page.InitPage();
        EXPECT_EQ(page.GetFace(), c.font.family().toStdString());
        EXPECT_EQ(page.GetSize(), c.size);
        EXPECT_EQ(page.GetStyle(), c.style);
        EXPECT_EQ(SelectedText(page.StyleList()), c.style);
        EXPECT_EQ(SelectedText(page.SizeList()), c.size);
        // The page measures at the logical DPI.
        EXPECT_EQ(page.VerticalResolution(), LogicalDpiY());
    }
    QApplication::setFont(saved);
}

TEST(FontPage, BoldItalicThenItalicTakesTheBoldAway)
{
    auto dlg = Open(TitleWithSize(12));
    const CPage_Font* page = dlg->FontPage();
    std::string error;
    ASSERT_TRUE(dlg->Answer("style", "Bold Italic", error)) << error;
    EXPECT_EQ(page->GetStyle(), "Bold Italic");
    EXPECT_TRUE(page->SampleLabel()->font().bold());
    EXPECT_TRUE(page->SampleLabel()->font().italic());
    // Choosing Italic after Bold Italic clears bold, so a style sets both weight and slant each
    // time.
    ASSERT_TRUE(dlg->Answer("style", "Italic", error)) << error;
    EXPECT_EQ(page->GetStyle(), "Italic");
    EXPECT_FALSE(page->SampleLabel()->font().bold());
    EXPECT_TRUE(page->SampleLabel()->font().italic());
    ASSERT_TRUE(dlg->Answer("style", "Regular", error)) << error;
    EXPECT_FALSE(page->SampleLabel()->font().bold() || page->SampleLabel()->font().italic());
}

TEST(FontPage, SampleFollowsFaceSizeAndEffects)
{
    auto dlg = Open(TitleWithSize(12));
    const CPage_Font* page = dlg->FontPage();
    std::string error;
    ASSERT_TRUE(dlg->Answer("face", "DejaVu Serif", error));
    ASSERT_TRUE(dlg->Answer("size", "36", error));
    ASSERT_TRUE(dlg->Answer("strikeout", "1", error));
    ASSERT_TRUE(dlg->Answer("underline", "1", error));
    const QFont font = page->SampleLabel()->font();
    // Without the foundry a font database gives where several make the family.
    EXPECT_EQ(CPage_Font::FamilyName(QFontInfo(font).family()), "DejaVu Serif");
    EXPECT_TRUE(font.strikeOut());
    EXPECT_TRUE(font.underline());
    // 36 points as a cell height at the page's resolution.
    const int cell = MulDiv(36, page->VerticalResolution(), 72);
    // At 96 DPI the cell is 48 pixels, and the metric height may differ by one.
    EXPECT_NEAR(QFontMetrics(font).height(), cell, 1);
    // SampleFont gives the same font the label shows.
    EXPECT_EQ(font, page->SampleFont());
}

TEST(FontPage, ColourOnlyRecoloursTheSampleAndKeepsItsFont)
{
    CFormatTransfer in = TitleWithSize(20);
    in.rgbText = RGB(0, 0, 255);
    auto dlg = Open(in);
    const CPage_Font* page = dlg->FontPage();
    // TextColor gives the label's colour as a QColor, and GetTextColor gives it as an RGB value.
    EXPECT_EQ(page->SampleLabel()->TextColor(), QColor(0, 0, 255));
    const QFont before = page->SampleLabel()->font();
    std::string error;
    ASSERT_TRUE(dlg->Answer("textColor", "#CC99FF", error));
    EXPECT_EQ(page->GetTextColor(), RGB(0xCC, 0x99, 0xFF));
    EXPECT_EQ(page->SampleLabel()->GetTextColor(), RGB(0xCC, 0x99, 0xFF));
    EXPECT_EQ(page->SampleLabel()->TextColor(), QColor(0xCC, 0x99, 0xFF));
    // Recolouring leaves the sample's font untouched.
    EXPECT_EQ(page->SampleLabel()->font(), before);
    // The size stays the seeded 20, still with six decimals.
    EXPECT_EQ(page->GetSize(), "20.000000");
}

TEST(FontPage, AnUpdateWhileABoxHasTheFocusTakesItsListSelection)
{
    auto dlg = Open(TitleWithSize(12));
    dlg->show();
    dlg->activateWindow();
    // Keyboard focus needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    // Page 1 is the font page of a title dialog.
    dlg->Sheet().SetActivePage(1);
    CPage_Font* page = dlg->FontPage();
    CSimpleCombo* sizes = page->SizeList();
    sizes->Edit()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(sizes->Edit()->hasFocus());
    sizes->Edit()->selectAll();
    QTest::keyClicks(sizes->Edit(), "2");  // the list selects 20, the first entry starting "2"
    EXPECT_EQ(sizes->Text(), "2");
    EXPECT_EQ(SelectedText(sizes), "20");
    // A box ticked from the keyboard's point of view leaves the focus where it is.
    page->StrikeOutBox()->click();
    // The update puts the list's selection, 20, into the field in place of the typed 2.
    EXPECT_EQ(sizes->Text(), "20");
    EXPECT_EQ(page->GetSize(), "20");
    EXPECT_TRUE(page->GetStrikeOut());

    // Typed text without a matching entry stays as typed when the box loses the focus.
    sizes->Edit()->selectAll();
    QTest::keyClicks(sizes->Edit(), "13");
    // No entry matches 13, so nothing is selected.
    EXPECT_EQ(sizes->GetCurSel(), -1);
    page->StrikeOutBox()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(page->GetSize(), "13");
}

TEST(FontPage, SizeTextIsAtMost32Characters)
{
    auto dlg = Open(TitleWithSize(12));
    QLineEdit* edit = dlg->FontPage()->SizeList()->Edit();
    // The size field takes at most 32 characters.
    EXPECT_EQ(edit->maxLength(), 32);
}

TEST(FontPage, FacesAreFamilyNamesWithoutTheirFoundry)
{
    // Only a trailing bracketed name after a space is removed. Brackets inside a name, or a name
    // made only of brackets, stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"C059 [UKWN]", "C059"},        {"Nimbus Sans [URW]", "Nimbus Sans"},
        {"DejaVu Sans", "DejaVu Sans"}, {"Odd [Name] Here", "Odd [Name] Here"},
        {"[Only]", "[Only]"},           {"宋体", "宋体"},
    };
    for (const auto& [family, name] : cases)
        EXPECT_EQ(CPage_Font::FamilyName(QString::fromUtf8(family)).toStdString(), name) << family;

    auto dlg = Open(kDlgChartTitleFormat);
    const CSimpleCombo* faces = dlg->FontPage()->FaceList();
    // Every listed face is already a bare family name.
    for (int i = 0; i < faces->Count(); ++i)
        EXPECT_EQ(CPage_Font::FamilyName(faces->ItemText(i)), faces->ItemText(i));
    // A family the database lists by foundry is offered by its name, and the name is answered.
    for (const QString& family : QFontDatabase::families()) {
        if (!family.endsWith(QLatin1Char(']')) || QFontDatabase::isPrivateFamily(family)) continue;
        const QString name = CPage_Font::FamilyName(family);
        // FindStringExact finds the bare name among the faces.
        EXPECT_GE(faces->FindStringExact(name), 0) << name.toStdString();
        std::string error;
        ASSERT_TRUE(dlg->Answer("face", name.toStdString(), error)) << error;
        EXPECT_EQ(ValueOf(*dlg, "face"), name.toStdString());
        break;
    }
}
