// The format dialogs: captions, pages and keys of each, how the transfer fields seed the pages,
// what OK and Cancel give the caller.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include "engine/host/WindowServices.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/dialogs/ColorPicker.h"
#include "ui/dialogs/DialogResources.h"
#include "ui/dialogs/FontPage.h"
#include "ui/dialogs/FormatPanes.h"
#include "ui/dialogs/LineSampleCombo.h"
#include "ui/dialogs/PatternPage.h"
#include "ui/dialogs/SimpleCombo.h"

using namespace uitest;

namespace {

using Keys = std::vector<std::string>;

// Keys in the order a dialog reports them. The pattern page gives six, or the border pane's first
// four when the area pane is off, and the font page's six follow.
const Keys kPatternKeys = {"border", "borderColor", "lineStyle", "lineWidth", "area", "areaColor"};
const Keys kBorderKeys = {"border", "borderColor", "lineStyle", "lineWidth"};
const Keys kFontKeys = {"face", "size", "style", "strikeout", "underline", "textColor"};

// Appends b after a, keeping the order of each, as a dialog with a pattern page and a font page
// reports them.
Keys Join(const Keys& a, const Keys& b)
{
    Keys k = a;
    k.insert(k.end(), b.begin(), b.end());
    return k;
}

// The expected outline of one format dialog.
struct FamilyCase {
    int nResource;
    const char* caption;
    std::vector<std::string> tabs;
    // Every key of the dialog, in its reporting order.
    Keys keys;
    // Template id of the hidden control whose rectangle the property sheet takes.
    int nPlaceholder;
};

const std::vector<FamilyCase>& FamilyCases()
{
    // Built on first use and kept, so every test shares the same table.
    static const std::vector<FamilyCase> cases = {
        {kDlgChartTitleFormat,
         "图标标题格式",
         {"图案", "字体"},
         Join(kPatternKeys, kFontKeys),
         250},
        {kDlgAxisTitleFormat,
         "坐标轴标题格式",
         {"图案", "字体"},
         Join(kPatternKeys, kFontKeys),
         237},
        {kDlgAxisFormat, "坐标轴格式", {"图案", "字体"}, Join(kBorderKeys, kFontKeys), 248},
        {kDlgChartAreaFormat, "图表区格式", {"图案", "字体"}, Join(kPatternKeys, kFontKeys), 253},
        {kDlgPlotAreaFormat, "绘图区格式", {"图案"}, kPatternKeys, 228},
        {kDlgGridlineFormat, "网格线格式", {"图案"}, kBorderKeys, 251},
        {kDlgDataPointFormat, "数据点格式", {"图案"}, kPatternKeys, 252},
        {kDlgSeriesFormat, "数据系列格式", {"图案"}, kPatternKeys, 249},
        {kDlgLegendFormat, "图例格式", {"图案"}, kPatternKeys, 254},
        {kDlgLegendItemFormat, "图例项格式", {"图例项名称"}, {"name"}, 255},
        {kDlgLegendKeyFormat, "图例项标志格式", {"图案"}, kPatternKeys, 256},
    };
    return cases;
}

// Collects the keys of Values in their order, for comparison with Keys.
Keys KeysOf(const IAnswerableDialog& dlg)
{
    Keys keys;
    for (const auto& kv : dlg.Values()) keys.push_back(kv.first);
    return keys;
}

}  // namespace

// ---- The family --------------------------------------------------------------------------------

TEST(FormatDialogs, EachHasItsCaptionPagesAndKeysAndItsSheetOverTheHiddenPlaceholder)
{
    for (const FamilyCase& c : FamilyCases()) {
        SCOPED_TRACE(c.nResource);
        auto dlg = Open(c.nResource);
        ASSERT_TRUE(dlg);
        EXPECT_EQ(dlg->Caption(), c.caption);
        EXPECT_EQ(dlg->TabCaptions(), c.tabs);
        EXPECT_EQ(dlg->Keys(), c.keys);
        // Values reports the same keys, in the same order, as Keys.
        EXPECT_EQ(KeysOf(*dlg), c.keys);
        // There is one page per tab caption.
        EXPECT_EQ(dlg->Sheet().GetPageCount(), static_cast<int>(c.tabs.size()));
        EXPECT_EQ(FormatDialogPlaceholderId(c.nResource), c.nPlaceholder);
        ASSERT_NE(dlg->Placeholder(), nullptr);
        EXPECT_TRUE(dlg->Placeholder()->isHidden());
        // The sheet takes the placeholder's rectangle while the placeholder stays hidden under it.
        EXPECT_EQ(dlg->Sheet().geometry(), dlg->Placeholder()->geometry());
        EXPECT_EQ(dlg->Sheet().parentWidget(), dlg.get());
        EXPECT_EQ(dlg->OkButton()->text(), QString::fromUtf8("确定"));
        EXPECT_EQ(dlg->CancelButton()->text(), QString::fromUtf8("取消"));
    }
    // A page resource is not a dialog, so CreateFormatDialog gives null for it.
    CFormatTransfer notADialog;
    notADialog.nResource = kDlgPatternPage;
    EXPECT_EQ(CreateFormatDialog(notADialog), nullptr);
}

TEST(FormatDialogs, OkAndCancelCloseWithTheStandardResult)
{
    // Each button is tried on a freshly opened dialog.
    for (bool bOk : {true, false}) {
        auto dlg = Open(kDlgLegendFormat);
        dlg->show();
        if (bOk)
            dlg->PressOk();
        else
            dlg->PressCancel();
        EXPECT_FALSE(dlg->isVisible());
        // OK accepts and Cancel rejects, and both hide the dialog.
        EXPECT_EQ(dlg->result(), bOk ? QDialog::Accepted : QDialog::Rejected);
    }
}

// ---- Seeding -----------------------------------------------------------------------------------

TEST(FormatDialogs, TitleDialogsOfferTheSizeAsFormattedTextAndTheNearestListEntry)
{
    for (int nResource : {kDlgChartTitleFormat, kDlgAxisTitleFormat}) {
        SCOPED_TRACE(nResource);
        CFormatTransfer in = FormatDialogDefaults(nResource);
        in.dFontSize = 18 / 1.5;  // a title 18 high
        in.rgbText = RGB(0, 128, 0);
        in.bStrikeOut = true;
        in.bUnderline = true;
        auto dlg = Open(in);
        // The size field shows the seeded 12 with six decimals, and the list selects its nearest
        // entry, 12.
        EXPECT_EQ(ValueOf(*dlg, "size"), "12.000000");
        CSimpleCombo* sizes = dlg->FontPage()->SizeList();
        EXPECT_EQ(sizes->ItemText(sizes->GetCurSel()), "12");
        EXPECT_EQ(ValueOf(*dlg, "textColor"), "#008000");
        EXPECT_EQ(ValueOf(*dlg, "strikeout"), "1");
        EXPECT_EQ(ValueOf(*dlg, "underline"), "1");

        dlg->show();
        dlg->PressOk();
        CFormatResult out;
        dlg->ReadResult(out);
        ASSERT_TRUE(out.bHasFont);
        // The caller stores the size times 1.5: the title gets its height 18 back.
        EXPECT_EQ(std::atoi(out.strSize.c_str()) * 1.5, 18.0);
        EXPECT_EQ(out.rgbText, RGB(0, 128, 0));
        EXPECT_TRUE(out.bStrikeOut);
        EXPECT_TRUE(out.bUnderline);
    }
}

TEST(FormatDialogs, TitleDialogsShowTheElementsFaceAndStyle)
{
    // Face and style pass from the seed to the page and back out unchanged.
    CFormatTransfer in = FormatDialogDefaults(kDlgChartTitleFormat);
    in.dFontSize = 12;
    in.strFace = "宋体";
    in.strStyle = "Bold Italic";
    auto dlg = Open(in);
    EXPECT_EQ(ValueOf(*dlg, "face"), "宋体");
    EXPECT_EQ(ValueOf(*dlg, "style"), "Bold Italic");
    dlg->show();
    dlg->PressOk();
    CFormatResult out;
    dlg->ReadResult(out);
    EXPECT_EQ(out.strFace, "宋体");
    EXPECT_EQ(out.strStyle, "Bold Italic");
}

TEST(FormatDialogs, PatternSeedsFollowTheDialog)
{
    struct Case {
        int nResource;
        std::string lineStyle, lineWidth, area, areaColor;
    };
    // Every dialog gets line style 3, width 5, no fill in blue; which fields arrive depends on it.
    const Case cases[] = {
        {kDlgChartTitleFormat, "3", "5", "none", "#0000FF"},
        {kDlgPlotAreaFormat, "3", "5", "none", "#0000FF"},
        {kDlgLegendKeyFormat, "3", "5", "none", "#0000FF"},
        {kDlgChartAreaFormat, "0", "1", "none", "#0000FF"},  // style and width stay 0 and 1
        {kDlgAxisFormat, "0", "1", "<none>", "<none>"},      // border mode and colour only
        {kDlgGridlineFormat, "3", "5", "<none>", "<none>"},
    };
    // Every dialog gets the same seeds, and the table holds what each one shows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nResource);
        CFormatTransfer in = FormatDialogDefaults(c.nResource);
        in.nBorderMode = kBorderCustom;
        in.rgbBorder = RGB(0, 128, 128);
        in.nAreaMode = kAreaNone;
        in.rgbArea = RGB(0, 0, 255);
        in.nLineStyle = 3;
        in.nLineWidth = 5;
        auto dlg = Open(in);
        // Border mode and colour arrive in all six dialogs.
        EXPECT_EQ(ValueOf(*dlg, "border"), "custom");
        EXPECT_EQ(ValueOf(*dlg, "borderColor"), "#008080");
        EXPECT_EQ(ValueOf(*dlg, "lineStyle"), c.lineStyle);
        EXPECT_EQ(ValueOf(*dlg, "lineWidth"), c.lineWidth);
        EXPECT_EQ(ValueOf(*dlg, "area"), c.area);
        EXPECT_EQ(ValueOf(*dlg, "areaColor"), c.areaColor);
    }
}

TEST(FormatDialogs, ValuesAtOpeningAreTheConstructorDefaults)
{
    using Values = std::vector<std::pair<std::string, std::string>>;
    // Plot area and gridline start with automatic modes, red colours, line style 0 and width 1.
    const Values plotArea = {{"border", "auto"}, {"borderColor", "#FF0000"},
                             {"lineStyle", "0"}, {"lineWidth", "1"},
                             {"area", "auto"},   {"areaColor", "#FF0000"}};
    EXPECT_EQ(Open(kDlgPlotAreaFormat)->Values(), plotArea);
    const Values gridline = {
        {"border", "auto"}, {"borderColor", "#FF0000"}, {"lineStyle", "0"}, {"lineWidth", "1"}};
    EXPECT_EQ(Open(kDlgGridlineFormat)->Values(), gridline);
    // The legend item dialog holds only the name, empty.
    EXPECT_EQ(Open(kDlgLegendItemFormat)->Values(), (Values{{"name", ""}}));

    // Title dialogs start with a black border, a white area, black text and size 0.000000. Face
    // and style are read back from the page's own values.
    auto title = Open(kDlgChartTitleFormat);
    const Values titleValues = {{"border", "auto"},
                                {"borderColor", "#000000"},
                                {"lineStyle", "0"},
                                {"lineWidth", "1"},
                                {"area", "auto"},
                                {"areaColor", "#FFFFFF"},
                                {"face", title->FontPage()->GetFace()},
                                {"size", "0.000000"},
                                {"style", title->FontPage()->GetStyle()},
                                {"strikeout", "0"},
                                {"underline", "0"},
                                {"textColor", "#000000"}};
    EXPECT_EQ(title->Values(), titleValues);
}

TEST(FormatDialogs, AxisAndChartAreaFontPagesStartFromTheirOwnDefaults)
{
    // A page built on its own gives the defaults these dialogs must show.
    const CPage_Font own;
    for (int nResource : {kDlgAxisFormat, kDlgChartAreaFormat}) {
        SCOPED_TRACE(nResource);
        // The size, colour and strikeout seeds do not reach these dialogs' font pages.
        CFormatTransfer in = FormatDialogDefaults(nResource);
        in.dFontSize = 30;
        in.rgbText = RGB(255, 0, 0);
        in.bStrikeOut = true;
        auto dlg = Open(in);
        EXPECT_EQ(ValueOf(*dlg, "size"), own.GetSize());
        EXPECT_EQ(ValueOf(*dlg, "face"), own.GetFace());
        EXPECT_EQ(ValueOf(*dlg, "textColor"), "#000000");
        EXPECT_EQ(ValueOf(*dlg, "strikeout"), "0");
    }
}

// ---- The area pane switched off ----------------------------------------------------------------

TEST(FormatDialogs, AxisAndGridlineShowTheBorderPaneOnlyWithTheRightHalfEmpty)
{
    for (int nResource : {kDlgAxisFormat, kDlgGridlineFormat}) {
        SCOPED_TRACE(nResource);
        auto dlg = Open(nResource);
        dlg->show();
        CPage_Pattern* page = dlg->PatternPage();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->ShowsAreaPane());
        EXPECT_EQ(page->AreaPane(), nullptr);
        ASSERT_NE(page->BorderPane(), nullptr);
        EXPECT_EQ(ValueOf(*dlg, "area"), "<none>");
        EXPECT_EQ(ValueOf(*dlg, "areaColor"), "<none>");

        const QImage shot = page->grab().toImage();
        // A pixel near the right edge at mid-height is taken as the page background.
        const QRgb back = shot.pixel(shot.width() - 2, shot.height() / 2);
        int others = 0;
        // Counts pixels in the right half that differ from the background. Zero means nothing is
        // drawn there.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = shot.width() / 2; x < shot.width(); ++x)
                if (shot.pixel(x, y) != back) ++others;
        EXPECT_EQ(others, 0);

        // OK then reports a border and no area.
        dlg->PressOk();
        CFormatResult out;
        dlg->ReadResult(out);
        EXPECT_TRUE(out.bHasBorder);
        EXPECT_FALSE(out.bHasArea);
    }
}

// ---- OK and Cancel through the modal run ---------------------------------------------------------

TEST(FormatDialogs, CancelAfterChangingEveryControlLeavesTheCallerUntouched)
{
    for (int nResource : {kDlgChartTitleFormat, kDlgLegendItemFormat}) {
        SCOPED_TRACE(nResource);
        // Answers cover every key of either dialog, and each dialog takes only its own.
        const std::pair<const char*, const char*> answers[] = {
            {"border", "none"},       {"borderColor", "#123456"},
            {"lineStyle", "4"},       {"lineWidth", "6"},
            {"area", "none"},         {"areaColor", "#654321"},
            {"face", "DejaVu Serif"}, {"size", "36"},
            {"style", "Bold Italic"}, {"strikeout", "1"},
            {"underline", "1"},       {"textColor", "#00FF00"},
            {"name", "新名称"},
        };
        int nAnswered = 0;
        // Runs when ExecFormatDialog shows its modal: it answers each key, checks the value took,
        // then cancels.
        WhenShown(ActiveModal, [&](QWidget* w) {
            auto* dlg = dynamic_cast<CFormatDialogBase*>(w);
            ASSERT_NE(dlg, nullptr);
            const Keys keys = dlg->Keys();
            for (const auto& [key, value] : answers) {
                // Keys the dialog lacks are skipped and not counted.
                if (std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
                std::string error;
                EXPECT_TRUE(dlg->Answer(key, value, error)) << key << ": " << error;
                EXPECT_EQ(ValueOf(*dlg, key), value);
                ++nAnswered;
            }
            dlg->PressCancel();
        });
        CFormatResult out;
        // Sentinels that Cancel must leave as they are.
        out.nBorderMode = 77;
        out.strName = "untouched";
        out.strSize = "untouched";
        EXPECT_EQ(ExecFormatDialog(FormatDialogDefaults(nResource), out), kIdCancel);
        // The legend item has only the name key. The title has six pattern keys and six font keys,
        // giving 12.
        EXPECT_EQ(nAnswered, nResource == kDlgLegendItemFormat ? 1 : 12);
        EXPECT_EQ(out.nBorderMode, 77);
        EXPECT_EQ(out.strName, "untouched");
        EXPECT_EQ(out.strSize, "untouched");
        // After Cancel, no part is marked as present.
        EXPECT_FALSE(out.bHasBorder || out.bHasArea || out.bHasFont || out.bHasName);
    }
}

TEST(FormatDialogs, LegendItemWithAnEmptyNameReturnsOkAndTheEmptyName)
{
    struct Case {
        std::string seed, typed, result;
    };
    // The cases are an empty seed left empty, a seeded name cleared, and a name typed over an
    // empty seed.
    const Case cases[] = {{"", "", ""}, {"系列1", "", ""}, {"", "收入", "收入"}};
    for (const Case& c : cases) {
        WhenShown(ActiveModal, [&](QWidget* w) {
            auto* dlg = dynamic_cast<CFormatDialogBase*>(w);
            ASSERT_NE(dlg, nullptr);
            std::string error;
            // The name is answered only when it is to change, so the first case presses OK
            // untouched.
            if (c.seed != c.typed) {
                EXPECT_TRUE(dlg->Answer("name", c.typed, error));
            }
            dlg->PressOk();
        });
        CFormatTransfer in = FormatDialogDefaults(kDlgLegendItemFormat);
        in.strName = c.seed;
        CFormatResult out;
        // An empty name still closes with OK and is reported as a name.
        EXPECT_EQ(ExecFormatDialog(in, out), kIdOk);
        EXPECT_TRUE(out.bHasName);
        EXPECT_FALSE(out.bHasBorder || out.bHasArea || out.bHasFont);
        EXPECT_EQ(out.strName, c.result);
    }
}

TEST(FormatDialogs, OkGivesThePageValuesTheUserLeft)
{
    // Sets border, area and font values through their keys, then presses OK.
    WhenShown(ActiveModal, [](QWidget* w) {
        auto* dlg = dynamic_cast<CFormatDialogBase*>(w);
        ASSERT_NE(dlg, nullptr);
        std::string error;
        const std::pair<const char*, const char*> answers[] = {
            {"border", "custom"},     {"borderColor", "#123456"}, {"lineStyle", "2"},
            {"lineWidth", "4"},       {"area", "none"},           {"areaColor", "#FFCC00"},
            {"size", "13"},           {"style", "Bold"},          {"underline", "1"},
            {"textColor", "#800000"},
        };
        for (const auto& [key, value] : answers)
            EXPECT_TRUE(dlg->Answer(key, value, error)) << key << ": " << error;
        dlg->PressOk();
    });
    CFormatResult out;
    ASSERT_EQ(ExecFormatDialog(FormatDialogDefaults(kDlgAxisTitleFormat), out), kIdOk);
    // The axis title dialog reports border, area and font, but no name.
    EXPECT_TRUE(out.bHasBorder && out.bHasArea && out.bHasFont && !out.bHasName);
    EXPECT_EQ(out.nBorderMode, kBorderCustom);
    EXPECT_EQ(out.rgbBorder, RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(out.nLineStyle, 2);
    EXPECT_EQ(out.nLineWidth, 4);
    EXPECT_EQ(out.nAreaMode, kAreaNone);
    EXPECT_EQ(out.rgbArea, RGB(0xFF, 0xCC, 0x00));
    EXPECT_EQ(out.strSize, "13");  // typed, not the list's 12
    EXPECT_EQ(out.strStyle, "Bold");
    // Strikeout was not answered, so it keeps its default of off.
    EXPECT_FALSE(out.bStrikeOut);
    EXPECT_TRUE(out.bUnderline);
    EXPECT_EQ(out.rgbText, RGB(0x80, 0, 0));
}

TEST(FormatDialogs, OkTellsWhichFontValuesTheUserChanged)
{
    // The answers to give, and the bits expected in nFontChanged.
    struct Case {
        std::vector<std::pair<const char*, const char*>> answers;
        unsigned changed;
    };
    // No answers set no bit, and each changed value sets its own bit.
    const Case cases[] = {
        {{}, 0u},
        {{{"face", "DejaVu Serif"}, {"textColor", "#0000FF"}}, kFontFace | kFontTextColor},
        {{{"style", "Bold Italic"}, {"strikeout", "1"}}, kFontStyle | kFontStrikeOut},
        {{{"size", "30"}, {"underline", "1"}}, kFontSize | kFontUnderline},
        // Changed and changed back is no change.
        {{{"underline", "1"}, {"underline", "0"}}, 0u},
    };
    // The three dialogs with a font page each run every case.
    for (int nResource : {kDlgAxisFormat, kDlgChartAreaFormat, kDlgChartTitleFormat}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << nResource << " " << c.changed);
            // A new dialog for each case, so no change carries over.
            auto dlg = Open(nResource);
            dlg->show();
            std::string error;
            for (const auto& [key, value] : c.answers)
                ASSERT_TRUE(dlg->Answer(key, value, error)) << key << ": " << error;
            dlg->PressOk();
            CFormatResult out;
            dlg->ReadResult(out);
            EXPECT_TRUE(out.bHasFont);
            // Only values that end different from their opening values set a bit.
            EXPECT_EQ(out.nFontChanged, c.changed);
        }
    }
}

TEST(FormatDialogs, EnterOnThePalettePressesOk)
{
    // The palette takes the colour moved to with the arrows, then the dialog closes with OK.
    auto dlg = Open(kDlgLegendFormat);
    dlg->show();
    CColorPaletteWnd* palette = dlg->PatternPage()->AreaPane()->Palette();
    palette->setFocus(Qt::TabFocusReason);
    // Palette index of the seeded colour, clamped to 0 when FindColor gives a negative index.
    const int start = std::max(0, CColorPaletteWnd::FindColor(palette->GetSelectedColor()));
    // Right moves the selection one entry on, to start + 1.
    QTest::keyClick(palette, Qt::Key_Right);
    // Return takes that colour and presses OK.
    QTest::keyClick(palette, Qt::Key_Return);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    CFormatResult out;
    dlg->ReadResult(out);
    EXPECT_EQ(out.rgbArea, CColorPaletteWnd::PaletteColor(start + 1));

    // Enter on the entry of other colours opens no chooser either.
    auto other = Open(kDlgPlotAreaFormat);
    other->show();
    palette = other->PatternPage()->AreaPane()->Palette();
    palette->setFocus(Qt::TabFocusReason);
    // After kRows steps down, the focus leaves the grid for the entry of other colours.
    for (int i = 0; i < CColorPaletteWnd::kRows; ++i) QTest::keyClick(palette, Qt::Key_Down);
    QTest::keyClick(palette, Qt::Key_Enter);
    // No modal widget is open, so no chooser came up, and the dialog still closed with OK.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(other->result(), QDialog::Accepted);
}
