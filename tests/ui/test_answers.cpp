// Answering a format dialog: keys it does not have and values that do not fit are refused with
// a reason and change nothing; fitting values reach the controls and the page values.
#include <gtest/gtest.h>

#include "tests/ui/UiTestSupport.h"
#include "ui/dialogs/FontPage.h"
#include "ui/dialogs/SimpleCombo.h"

using namespace uitest;

TEST(Answers, UnknownKeysAndUnfittingValuesAreRefusedWithAReason)
{
    // Each case names the dialog resource to open, the key and value to answer, and the exact
    // reason text the refusal must give.
    struct Case {
        int nResource;
        const char* key;
        std::string value;
        const char* error;
    };
    // The first six cases use keys that the named dialog lacks, such as "area" on gridlines and
    // "face" on the plot area. The rest use keys that the dialog has but values that break their
    // rule: "2px" gets the same range message as "9" and "0", so trailing text makes a number not
    // fit, and a size of 33 characters is one past the 32 allowed.
    const Case cases[] = {
        {kDlgChartTitleFormat, "x", "1", "no key \"x\" in this dialog"},
        {kDlgGridlineFormat, "area", "auto", "no key \"area\" in this dialog"},
        {kDlgAxisFormat, "areaColor", "#000000", "no key \"areaColor\" in this dialog"},
        {kDlgPlotAreaFormat, "face", "DejaVu Sans", "no key \"face\" in this dialog"},
        {kDlgLegendItemFormat, "border", "auto", "no key \"border\" in this dialog"},
        {kDlgLegendFormat, "name", "a", "no key \"name\" in this dialog"},
        {kDlgPlotAreaFormat, "lineWidth", "9", "lineWidth must be 1..6"},
        {kDlgPlotAreaFormat, "lineWidth", "0", "lineWidth must be 1..6"},
        {kDlgPlotAreaFormat, "lineWidth", "2px", "lineWidth must be 1..6"},
        {kDlgPlotAreaFormat, "lineStyle", "5", "lineStyle must be 0..4"},
        {kDlgPlotAreaFormat, "lineStyle", "-1", "lineStyle must be 0..4"},
        {kDlgPlotAreaFormat, "border", "maybe", "border must be auto, none or custom"},
        {kDlgPlotAreaFormat, "area", "custom", "area must be auto or none"},
        {kDlgPlotAreaFormat, "areaColor", "red", "areaColor must be #RRGGBB"},
        {kDlgPlotAreaFormat, "borderColor", "#12345", "borderColor must be #RRGGBB"},
        {kDlgChartTitleFormat, "textColor", "#GG0000", "textColor must be #RRGGBB"},
        {kDlgChartTitleFormat, "style", "Heavy",
         "style must be Regular, Bold, Italic or Bold Italic"},
        {kDlgChartTitleFormat, "strikeout", "yes", "strikeout must be 0 or 1"},
        {kDlgChartTitleFormat, "underline", "2", "underline must be 0 or 1"},
        {kDlgChartTitleFormat, "size", std::string(33, '1'), "size must be at most 32 characters"},
    };
    for (const Case& c : cases) {
        // The trace puts the resource id and key=value into every failure, because one loop runs
        // every case.
        SCOPED_TRACE(testing::Message() << c.nResource << " " << c.key << "=" << c.value);
        // A fresh dialog for each case keeps one refusal from affecting the next case's snapshot.
        auto dlg = Open(c.nResource);
        // The whole Values() snapshot is compared afterwards, so a refusal that changed any page
        // value, not only the answered one, fails.
        const auto before = dlg->Values();
        std::string error;
        EXPECT_FALSE(dlg->Answer(c.key, c.value, error));
        // The reason is compared as the whole string, so any change in its wording must be made
        // here too.
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(dlg->Values(), before);
    }
}

TEST(Answers, FittingValuesShowInTheControlsAndThePageValues)
{
    // Shown is the text that ValueOf must report for the key after the answer.
    struct Case {
        const char* key;
        std::string value;
        std::string shown;  // empty: the value itself
    };
    // All cases are answered on the chart-title dialog. Among them are a colour not in the fixed
    // palette, a face name that no font has, and an empty size, and all three must be accepted.
    const Case cases[] = {
        {"border", "custom", ""},
        {"border", "none", ""},
        {"borderColor", "#abcdef", "#ABCDEF"},
        {"lineStyle", "3", ""},
        {"lineWidth", "6", ""},
        {"area", "none", ""},
        {"areaColor", "#339966", ""},
        {"areaColor", "#010203", ""},  // not one of the forty: the free chooser's pick
        {"face", "DejaVu Sans Mono", ""},
        {"face", "没有这个字体", ""},  // accepted; the sample gets a substitute
        {"size", "10", ""},
        {"size", "17", ""},
        {"size", "", ""},
        {"style", "Bold", ""},
        {"strikeout", "1", ""},
        {"underline", "0", ""},
        {"textColor", "#FF00FF", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << "=" << c.value);
        // Each case opens its own dialog, so the result fields checked below carry only this one
        // answer.
        auto dlg = Open(kDlgChartTitleFormat);
        std::string error;
        ASSERT_TRUE(dlg->Answer(c.key, c.value, error)) << error;
        // Colour text is shown in upper case: "#abcdef" must read back as "#ABCDEF", while
        // "#339966" already matches.
        EXPECT_EQ(ValueOf(*dlg, c.key), c.shown.empty() ? c.value : c.shown);
        dlg->show();
        // The dialog is shown first, so OK runs on a dialog that has been shown before ReadResult
        // copies its values out.
        dlg->PressOk();
        CFormatResult out;
        dlg->ReadResult(out);
        // Only face, size, style and the two line keys are checked against CFormatResult. The
        // other keys are checked only through ValueOf above.
        const std::string key = c.key;
        if (key == "face") {
            EXPECT_EQ(out.strFace, c.value);
        } else if (key == "size") {
            EXPECT_EQ(out.strSize, c.value);
        } else if (key == "style") {
            EXPECT_EQ(out.strStyle, c.value);
        } else if (key == "lineWidth") {
            // 6 and 3 are the values of the only lineWidth and lineStyle cases, so these fixed
            // numbers hold for every case that reaches them.
            EXPECT_EQ(out.nLineWidth, 6);
        } else if (key == "lineStyle") {
            EXPECT_EQ(out.nLineStyle, 3);
        }
    }
}

// GetSize follows the text in the field, not the list's selection. So a typed size that is not in
// the list, such as "4", is what the page reports.
TEST(Answers, ChoosingAListEntryPutsItInTheFieldAndTypingLeavesTheText)
{
    auto dlg = Open(kDlgChartTitleFormat);
    CSimpleCombo* sizes = dlg->FontPage()->SizeList();
    std::string error;
    ASSERT_TRUE(dlg->Answer("size", "48", error));
    // "48" is a list entry, so answering it selects that entry, and the entry's text and the page
    // size agree.
    EXPECT_EQ(sizes->ItemText(sizes->GetCurSel()), "48");
    EXPECT_EQ(dlg->FontPage()->GetSize(), "48");
    ASSERT_TRUE(dlg->Answer("size", "4", error));  // selects 48 in the list, keeps "4" typed
    EXPECT_EQ(sizes->Text(), "4");
    EXPECT_EQ(dlg->FontPage()->GetSize(), "4");
}
