// The chart wizard, the chart-options dialog's model and its preview, driven through scripted
// window services.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/charts/ChartHandler.h"
#include "engine/window/ChartOptions.h"
#include "engine/window/ChartWnd.h"
#include "tests/support/FakeWindowServices.h"
#include "tests/support/ValueTable.h"

namespace {

using testsupport::CountingTable;
using testsupport::FillTable;

// Builds the set of element kinds in the window's current layers, so duplicates collapse and order
// does not matter; the tests use it to ask which kinds a preview holds after a page action.
std::set<int> Kinds(CChartWnd& wnd)
{
    std::set<int> kinds;
    for (CChartEntity* p : wnd.GetLayers()) kinds.insert(p->GetElementKind());
    return kinds;
}

// Lists layer ids in layer order. Equal lists taken before and after a call mean the layers were
// not rebuilt, because the tests expect a rebuild to give the data points new ids.
std::vector<int> Ids(CChartWnd& wnd)
{
    std::vector<int> ids;
    for (CChartEntity* p : wnd.GetLayers()) ids.push_back(p->GetId());
    return ids;
}

// Each test gets a fresh fixture. A test can script dialog answers into svc, drive wnd, and then
// read back what svc recorded: dialogs, message boxes and invalidations.
class ChartWizard : public ::testing::Test {
protected:
    // The services are wired in before any chart call, so every dialog and repaint the window asks
    // for is recorded by the fake.
    void SetUp() override
    {
        svc.clientSize = {400, 300};
        wnd.SetServices(&svc);
    }
    // Fills a 3 x 4 counting table, sets the type and builds the chart. It then clears the service
    // records, so a test sees only what its own calls cause. In the counting table cell (0,0)
    // holds 1 and cell (2,3) holds 12. Calling it again inside a loop replaces the table and
    // rebuilds for the new type.
    void LoadData(int nType = 1)
    {
        FillTable(wnd, CountingTable(3, 4));
        wnd.SetChartType(static_cast<short>(nType));
        wnd.CreateChart();
        svc.Clear();
    }
    // The state a cancelled dialog must leave alone.
    struct Snapshot {
        // The snapshot holds the type, the show flags and the three titles: chart, value axis and
        // category axis.
        int nType;
        DWORD dwShow;
        std::string chart, value, category;
        // Layer ids are part of the snapshot, so a cancelled dialog that rebuilt the chart fails
        // the comparison even if every value still matches.
        std::vector<int> ids;
        // The defaulted comparison checks every member in turn, so a single EXPECT_EQ on two
        // snapshots covers them all.
        bool operator==(const Snapshot&) const = default;
    };
    // The values are listed in Snapshot's member order, which the aggregate initialisation depends
    // on.
    Snapshot Take()
    {
        return {wnd.GetChartType(),     wnd.GetShow(),          wnd.GetChartTitle(),
                wnd.GetDataAxisLabel(), wnd.GetSortAxisLabel(), Ids(wnd)};
    }

    // Members are destroyed in reverse order, so svc outlives wnd, which was handed its address in
    // SetUp.
    FakeWindowServices svc;
    CChartWnd wnd;
};

}  // namespace

// ---- Wizard: finish, next, cancel ------------------------------------------------------------------

TEST_F(ChartWizard, FinishWithoutDataKeepsTheTypeAndOnlyRepaints)
{
    // There is no LoadData here. The window has a type but no table, so finishing the wizard has
    // nothing to build from.
    wnd.SetChartType(5);
    wnd.CreateChart();
    svc.Clear();
    const std::vector<int> before = Ids(wnd);
    // The scripted wizard closes with OK and gallery choice 9. The checks below show that 9 is not
    // taken without data.
    svc.wizardAnswers.push_back({kIdOk, 9});
    wnd.ChartType();
    ASSERT_EQ(std::vector<int>{5}, svc.wizardTypes) << "the gallery opens on the current type";
    EXPECT_EQ(5, wnd.GetChartType());
    EXPECT_EQ(before, Ids(wnd)) << "no rebuild";
    // Exactly one invalidation, with false, is recorded, and no options dialog follows the finish.
    EXPECT_EQ(std::vector<bool>{false}, svc.invalidations);
    EXPECT_TRUE(svc.optionsDialogs.empty());
}

TEST_F(ChartWizard, FinishWithDataTakesEveryGalleryType)
{
    LoadData(1);
    // Walks gallery types 1 to 26 on the same loaded chart. Each OK must set the type and rebuild,
    // which the presence of data points proves.
    for (int t = 1; t <= 26; ++t) {
        svc.wizardAnswers.push_back({kIdOk, t});
        wnd.ChartType();
        EXPECT_EQ(t, wnd.GetChartType());
        EXPECT_TRUE(wnd.GetLayers().ContainsKind(kKindDataPoint)) << "type " << t << " rebuilt";
    }
    // With data loaded, no finish shows a message box.
    EXPECT_TRUE(svc.messageBoxes.empty());
}

TEST_F(ChartWizard, CancelChangesNothing)
{
    LoadData(3);
    const Snapshot before = Take();
    // Cancel with choice 7 queued; neither the type nor the layers may change.
    svc.wizardAnswers.push_back({kIdCancel, 7});
    wnd.ChartType();
    EXPECT_EQ(before, Take());
    // Cancel does not even repaint.
    EXPECT_TRUE(svc.invalidations.empty());
}

TEST_F(ChartWizard, NextWithoutDataShowsTheMessageAndKeepsTheType)
{
    // Type 4 is set but no table is loaded, so Next has no data to carry into the options dialog.
    wnd.SetChartType(4);
    // Next without a table ends the wizard with a message instead of opening the options dialog,
    // and the chosen 19 is dropped.
    svc.wizardAnswers.push_back({kIdWizardNext, 19});
    wnd.ChartType();
    ASSERT_EQ(1u, svc.messageBoxes.size());
    // Text, caption and box type are compared exactly, so any change to the window's message
    // strings breaks this test.
    EXPECT_EQ("还没有指定数据源，将完成向导", svc.messageBoxes[0].text);
    EXPECT_EQ("Chart提示", svc.messageBoxes[0].caption);
    EXPECT_EQ(kMbOk, svc.messageBoxes[0].type);
    EXPECT_EQ(std::vector<bool>{false}, svc.invalidations);
    EXPECT_EQ(4, wnd.GetChartType());
    EXPECT_TRUE(svc.optionsDialogs.empty());
}

TEST_F(ChartWizard, NextThenCancelChangesNothingNotEvenTheType)
{
    LoadData(1);
    const Snapshot before = Take();
    svc.wizardAnswers.push_back({kIdWizardNext, 19});
    // Page work done before Cancel includes two focus losses on the chart title, the second of
    // which applies the typed title to the preview. None of it, and not the wizard's type 19, may
    // reach the chart.
    svc.optionsAnswers.push_back({kIdCancel, [](CChartOptions& o) {
                                      o.OnLegend(false);
                                      o.OnTitleChanged(EOptionTitle::kChart, "Typed");
                                      o.OnTitleFocusLost(EOptionTitle::kChart);
                                      o.OnTitleFocusLost(EOptionTitle::kChart);
                                  }});
    wnd.ChartType();
    ASSERT_EQ(1u, svc.optionsDialogs.size());
    EXPECT_EQ(before, Take());
}

TEST_F(ChartWizard, NextThenOkUntouchedGivesTheTypeAndTheChartsOwnTitlesAndFlags)
{
    LoadData(1);
    wnd.SetChartTitle("Sales");
    // Category gridlines are turned on so the chart's own flags differ from the options page's
    // initial values.
    wnd.SetShow(kShowCategoryGridlines, TRUE);
    // dwShow is read after the flag is set. The later comparison then shows that OK on untouched
    // pages writes back the chart's flags, not the page values.
    const DWORD dwShow = wnd.GetShow();
    svc.wizardAnswers.push_back({kIdWizardNext, 13});
    svc.optionsAnswers.push_back({kIdOk, {}});
    wnd.ChartType();
    ASSERT_EQ(1u, svc.optionsDialogs.size());
    // This is the first recorded dialog. The record holds the type, the preview's type, the pages
    // and the fields as they stood when the dialog opened.
    const auto& opened = svc.optionsDialogs[0];
    EXPECT_EQ(13, opened.nChartType);
    EXPECT_EQ(13, opened.previewType) << "the preview is built for the chosen type";
    // Not seeded: the pages show their own initial values, not the chart's.
    EXPECT_EQ("例图", opened.fields.strChartTitle);
    EXPECT_EQ("数值轴", opened.fields.strDataAxisLabel);
    EXPECT_EQ("分类轴", opened.fields.strSortAxisLabel);
    EXPECT_FALSE(opened.fields.bCategoryGridlines);
    // In the unseeded fields nDataLabels starts at 1.
    EXPECT_EQ(1, opened.fields.nDataLabels);
    EXPECT_EQ(13, wnd.GetChartType());
    EXPECT_EQ("Sales", wnd.GetChartTitle());
    EXPECT_EQ(dwShow, wnd.GetShow());
    // Category gridlines are still built after OK, because the chart's own flags decide the
    // rebuild when the pages were left untouched.
    EXPECT_TRUE(wnd.GetLayers().ContainsKind(kKindCategoryGridlines));
}

TEST_F(ChartWizard, NextThenOkCarriesThePageWork)
{
    LoadData(1);
    svc.wizardAnswers.push_back({kIdWizardNext, 19});
    // Type 19 gets the three-page set. Its legend and data-label actions must reach the real chart
    // once OK closes the dialog.
    svc.optionsAnswers.push_back({kIdOk, [](CChartOptions& o) {
                                      o.OnLegend(false);
                                      o.OnDataLabels(1);
                                  }});
    wnd.ChartType();
    EXPECT_EQ(19, wnd.GetChartType());
    EXPECT_FALSE(wnd.GetLayers().ContainsKind(kKindLegend));
    EXPECT_TRUE(wnd.GetLayers().ContainsKind(kKindDataLabel));
    // The legend mask is tested as a whole, so every legend bit has to be cleared, not just the
    // main one.
    EXPECT_EQ(0u, wnd.GetShow() & kShowLegendMask);
}

// ---- Page sets and seeding -------------------------------------------------------------------------

TEST(ChartOptionPages, PieTypesGetThreePagesEveryOtherTypeFive)
{
    // Types 19, 20 and 29 to 32 take the three-page set. Every other type tried, including 0 and
    // 99 outside the gallery, takes all five pages in this order.
    const std::vector<EOptionPage> pie = {EOptionPage::kTitle, EOptionPage::kLegend,
                                          EOptionPage::kDataSign};
    const std::vector<EOptionPage> all = {EOptionPage::kTitle, EOptionPage::kAxis,
                                          EOptionPage::kGridLine, EOptionPage::kLegend,
                                          EOptionPage::kDataSign};
    for (int t : {19, 20, 29, 30, 31, 32}) EXPECT_EQ(pie, OptionPagesForType(t)) << t;
    for (int t : {1, 7, 13, 18, 21, 26, 27, 28, 33, 35, 0, 99})
        EXPECT_EQ(all, OptionPagesForType(t)) << t;

    // AddPagesForType sets bAxisTitlesEnabled from the page set: off after the three-page type 20,
    // back on after type 2. The flag follows the last call rather than sticking.
    CChartOptions opts;
    opts.AddPagesForType(20);
    EXPECT_FALSE(opts.Fields().bAxisTitlesEnabled);
    opts.AddPagesForType(2);
    EXPECT_TRUE(opts.Fields().bAxisTitlesEnabled);
}

TEST_F(ChartWizard, OptionsAreSeededFromTheElementsShownNow)
{
    LoadData(1);
    wnd.SetChartTitle("Sales");
    wnd.SetSortAxisLabel("");  // the category title goes
    // Flags are changed and the chart rebuilt before the dialog opens, because seeding reads which
    // elements are built now.
    wnd.SetShow(kShowCategoryGridlines | kShowDataLabels, TRUE);
    wnd.SetShow(kShowValueGridlines | kShowCategoryAxis, FALSE);
    wnd.SetChartShowLegend(FALSE);
    wnd.CreateChart();
    // Cancel with no page work; only the seeded fields are checked.
    svc.optionsAnswers.push_back({kIdCancel, {}});
    wnd.ChartOption();
    ASSERT_EQ(1u, svc.optionsDialogs.size());
    const COptionFields& f = svc.optionsDialogs[0].fields;
    EXPECT_EQ("Sales", f.strChartTitle);
    // The value title keeps the loaded chart's label, while the emptied category title seeds an
    // empty field.
    EXPECT_EQ("数值轴", f.strDataAxisLabel);
    EXPECT_EQ("", f.strSortAxisLabel);
    EXPECT_TRUE(f.bValueAxis);
    EXPECT_FALSE(f.bCategoryAxis);
    EXPECT_FALSE(f.bValueGridlines);
    EXPECT_TRUE(f.bCategoryGridlines);
    EXPECT_FALSE(f.bLegend);
    EXPECT_EQ(1, f.nDataLabels);
    // Seeding leaves bFirstFocusLost false; the first focus loss on a title sets it.
    EXPECT_FALSE(f.bFirstFocusLost);
    EXPECT_TRUE(f.bAxisTitlesEnabled);
}

TEST_F(ChartWizard, PieOptionsSeedOnlyTheirThreePages)
{
    // Each pie-family type is loaded with its chart title emptied and then rebuilt, so there is no
    // chart-title element to seed from.
    for (int t : {19, 20, 29, 32}) {
        LoadData(t);
        wnd.SetChartTitle("");
        wnd.CreateChart();
        svc.optionsAnswers.push_back({kIdCancel, {}});
        wnd.ChartOption();
        // LoadData clears the service records each round, so exactly one dialog is recorded per
        // type.
        ASSERT_EQ(1u, svc.optionsDialogs.size());
        const auto& opened = svc.optionsDialogs[0];
        EXPECT_EQ(3u, opened.pages.size()) << t;
        EXPECT_EQ("", opened.fields.strChartTitle) << "no chart-title element, type " << t;
        // The axis fields are not on a page: they keep their initial values.
        EXPECT_EQ("数值轴", opened.fields.strDataAxisLabel);
        EXPECT_TRUE(opened.fields.bValueAxis);
        EXPECT_FALSE(opened.fields.bAxisTitlesEnabled);
        // The legend field mirrors whether the rebuilt pie chart has a legend element.
        EXPECT_EQ(wnd.GetLayers().ContainsKind(kKindLegend), opened.fields.bLegend);
        EXPECT_EQ(0, opened.fields.nDataLabels) << "no data labels shown, type " << t;
        wnd.SetChartTitle("图例");
    }
}

TEST_F(ChartWizard, TypesWithoutLayoutAreNotSeeded)
{
    LoadData(1);
    wnd.SetChartTitle("Sales");
    // Type 27 is set after the chart was built. With it, ChartOption opens without seeding, so the
    // chart-title field keeps its initial value although the chart's title is Sales.
    wnd.SetChartType(27);
    svc.optionsAnswers.push_back({kIdCancel, {}});
    wnd.ChartOption();
    ASSERT_EQ(1u, svc.optionsDialogs.size());
    EXPECT_EQ("例图", svc.optionsDialogs[0].fields.strChartTitle);
}

// ---- The preview ------------------------------------------------------------------------------------

TEST_F(ChartWizard, PreviewCopiesTheValuesSharesTheArraysAndIgnoresTheMouse)
{
    LoadData(1);
    // Plot area and chart area get different colours, so the preview shows which of the two it
    // takes over.
    wnd.SetDrawRgnBck(0x000000FFu);
    wnd.SetChartRgnBck(0x0000FF00u);
    {
        // This scope ends before the final checks, so the preview is destroyed first and the
        // source's table and arrays must be intact afterwards.
        CChartOptions opts;
        // This is the order for a dialog driven by hand: take over the source, set the type, add
        // the pages, then InitDialog. After that the preview already holds data points.
        opts.TakeOverSource(wnd);
        opts.SetChartType(1);
        opts.AddPagesForType(1);
        opts.InitDialog();
        CChartWnd& p = opts.Preview();
        ASSERT_NE(nullptr, p.GetModel()->GetTable());
        EXPECT_NE(wnd.GetModel()->GetTable(), p.GetModel()->GetTable()) << "a copy";
        EXPECT_EQ(3, p.GetModel()->GetSeriesCount());
        EXPECT_EQ(4, p.GetModel()->GetCategoryCount());
        // In the 3 x 4 counting table the last cell, row 2 column 3, holds 12.
        EXPECT_EQ(12.0, p.GetModel()->GetCell(2, 3));
        // Pointer equality shows the preview uses the source's own name arrays.
        EXPECT_EQ(wnd.GetNames().GetSeriesNames(), p.GetNames().GetSeriesNames()) << "shared";
        EXPECT_EQ(0x0000FF00u, p.GetChartRgnBck());
        EXPECT_EQ(0x00C0C0C0u, p.GetDrawRgnBck()) << "the plot-area colour is not taken over";
        EXPECT_EQ(nullptr, p.GetChartHandler()) << "passive handler";
        EXPECT_TRUE(p.GetLayers().ContainsKind(kKindDataPoint));
        // Writing into the preview's table must not reach the source; the check after the scope
        // expects the source cell to still hold 1.
        p.GetModel()->PutCell(0, 0, 99.0);
    }
    EXPECT_EQ(1.0, wnd.GetModel()->GetCell(0, 0));
    ASSERT_NE(nullptr, wnd.GetNames().GetSeriesNames()) << "the arrays outlive the preview";
    EXPECT_EQ(3u, wnd.GetNames().GetSeriesNames()->size());
}

TEST_F(ChartWizard, UntickingTheValueAxisChangesOnlyThePreviewUntilOk)
{
    // The same script runs under Cancel and then under OK. The preview must change the same way
    // both times, and only the closing button decides the chart.
    for (int result : {kIdCancel, kIdOk}) {
        LoadData(1);
        ASSERT_TRUE(wnd.GetLayers().ContainsKind(kKindValueAxis));
        bool bChecked = false;
        // The lambda runs while the dialog is open. It sets bChecked, so the test fails if the
        // script never ran.
        svc.optionsAnswers.push_back({result, [&](CChartOptions& o) {
                                          o.OnValueAxis(false);
                                          const std::set<int> kinds = Kinds(o.Preview());
                                          EXPECT_EQ(0u, kinds.count(kKindValueAxis));
                                          EXPECT_EQ(0u, kinds.count(kKindValueAxisLabels));
                                          EXPECT_FALSE(o.Preview().IsShown(kShowValueAxis));
                                          EXPECT_FALSE(o.Preview().IsShown(kShowValueAxisLabels));
                                          // The real chart is untouched while the dialog is open.
                                          EXPECT_TRUE(wnd.GetLayers().ContainsKind(kKindValueAxis));
                                          EXPECT_TRUE(wnd.IsShown(kShowValueAxis));
                                          bChecked = true;
                                      }});
        wnd.ChartOption();
        EXPECT_TRUE(bChecked);
        // After Cancel the axis and its labels remain; after OK both are gone.
        EXPECT_EQ(result == kIdCancel, wnd.GetLayers().ContainsKind(kKindValueAxis));
        EXPECT_EQ(result == kIdCancel, wnd.GetLayers().ContainsKind(kKindValueAxisLabels));
        // Turns both flags back on so the next LoadData rebuilds with the value axis shown.
        wnd.SetShow(kShowValueAxis | kShowValueAxisLabels, TRUE);
    }
}

TEST_F(ChartWizard, CancelLeavesTheChartUntouchedWhateverThePagesDid)
{
    // Type 2 is loaded, and each page action below would change the snapshot if it leaked to the
    // chart.
    LoadData(2);
    const Snapshot before = Take();
    svc.optionsAnswers.push_back({kIdCancel, [](CChartOptions& o) {
                                      o.OnTitleChanged(EOptionTitle::kChart, "");
                                      o.OnTitleFocusLost(EOptionTitle::kChart);
                                      o.OnTitleChanged(EOptionTitle::kValue, "V");
                                      o.OnTitleFocusLost(EOptionTitle::kValue);
                                      o.OnCategoryAxis(false);
                                      o.OnValueAxis(false);
                                      o.OnValueGridlines(false);
                                      o.OnCategoryGridlines(true);
                                      o.OnLegend(false);
                                      o.OnDataLabels(1);
                                  }});
    wnd.ChartOption();
    EXPECT_EQ(before, Take());
}

// Gridlines and data labels are built into the preview as they stand (a repaint, no rebuild);
// the axes and the legend rebuild it.
TEST_F(ChartWizard, PageActionsOnThePreview)
{
    LoadData(1);
    CChartOptions opts;
    opts.TakeOverSource(wnd);
    opts.SetChartType(1);
    opts.AddPagesForType(1);
    opts.InitDialog();
    CChartWnd& p = opts.Preview();
    // Returns the ids of one kind in layer order. Equal lists before and after an action mean that
    // kind was not rebuilt.
    const auto idsOfKind = [&p](int nKind) {
        std::vector<int> ids;
        for (CChartEntity* e : p.GetLayers())
            if (e->GetElementKind() == nKind) ids.push_back(e->GetId());
        return ids;
    };
    // Baseline data-point ids, taken right after InitDialog built the preview.
    const std::vector<int> points = idsOfKind(kKindDataPoint);

    opts.OnCategoryGridlines(true);
    EXPECT_TRUE(p.GetLayers().ContainsKind(kKindCategoryGridlines));
    EXPECT_TRUE(p.IsShown(kShowCategoryGridlines));
    EXPECT_EQ(points, idsOfKind(kKindDataPoint)) << "not rebuilt";
    opts.OnValueGridlines(false);
    EXPECT_FALSE(p.GetLayers().ContainsKind(kKindValueGridlines));
    EXPECT_FALSE(p.IsShown(kShowValueGridlines));
    opts.OnDataLabels(1);
    EXPECT_TRUE(p.GetLayers().ContainsKind(kKindDataLabel));
    EXPECT_TRUE(p.IsShown(kShowDataLabels));
    opts.OnDataLabels(0);
    EXPECT_FALSE(p.GetLayers().ContainsKind(kKindDataLabel));
    EXPECT_FALSE(p.IsShown(kShowDataLabels));
    EXPECT_EQ(points, idsOfKind(kKindDataPoint)) << "still not rebuilt";

    // Turning an axis off rebuilds the whole preview: both the axis and its labels go, and the
    // data points get new ids.
    opts.OnCategoryAxis(false);
    EXPECT_FALSE(p.GetLayers().ContainsKind(kKindCategoryAxis));
    EXPECT_FALSE(p.GetLayers().ContainsKind(kKindCategoryAxisLabels));
    EXPECT_NE(points, idsOfKind(kKindDataPoint)) << "rebuilt";
    opts.OnCategoryAxis(true);
    EXPECT_TRUE(p.GetLayers().ContainsKind(kKindCategoryAxisLabels));

    // Off and then on again: the second rebuild must bring back both the value axis and its
    // labels.
    opts.OnValueAxis(false);
    opts.OnValueAxis(true);
    EXPECT_TRUE(p.GetLayers().ContainsKind(kKindValueAxis));
    EXPECT_TRUE(p.GetLayers().ContainsKind(kKindValueAxisLabels));

    opts.OnLegend(false);
    EXPECT_EQ(0u, p.GetShow() & kShowLegendMask) << "the whole legend mask";
    EXPECT_FALSE(p.GetLayers().ContainsKind(kKindLegend));
    opts.OnLegend(true);
    EXPECT_TRUE(p.IsShown(kShowLegend));
    EXPECT_TRUE(p.GetLayers().ContainsKind(kKindLegend));
}

// With no table, the preview only ever holds its chart-area element, whatever the pages do.
TEST_F(ChartWizard, PageActionsOnAPreviewWithoutDataBuildNothing)
{
    CChartOptions opts;
    opts.TakeOverSource(wnd);
    opts.AddPagesForType(1);
    opts.InitDialog();
    opts.OnValueAxis(false);
    opts.OnValueAxis(true);
    opts.OnCategoryGridlines(true);
    opts.OnDataLabels(0);
    opts.OnDataLabels(1);
    EXPECT_EQ(std::set<int>{kKindChartArea}, Kinds(opts.Preview()));
}

// ---- Titles -------------------------------------------------------------------------------------------

TEST_F(ChartWizard, TitleRuleOnThePreview)
{
    LoadData(1);
    CChartOptions opts;
    opts.TakeOverSource(wnd);
    opts.AddPagesForType(1);
    opts.InitDialog();
    CChartWnd& p = opts.Preview();

    // Shown title, emptied: hidden and the field emptied.
    opts.OnTitleChanged(EOptionTitle::kValue, "");
    opts.OnTitleFocusLost(EOptionTitle::kValue);
    EXPECT_FALSE(p.IsShown(kShowValueAxisTitle));
    EXPECT_EQ("", p.GetDataAxisLabel());
    EXPECT_FALSE(p.GetLayers().ContainsKind(kKindValueAxisTitle));
    // Hidden title, empty again: nothing but a rebuild.
    opts.OnTitleFocusLost(EOptionTitle::kValue);
    EXPECT_FALSE(p.IsShown(kShowValueAxisTitle));
    // Hidden title, a text: shown with it.
    opts.OnTitleChanged(EOptionTitle::kValue, "Units");
    opts.OnTitleFocusLost(EOptionTitle::kValue);
    EXPECT_TRUE(p.IsShown(kShowValueAxisTitle));
    EXPECT_EQ("Units", p.GetDataAxisLabel());
    EXPECT_TRUE(p.GetLayers().ContainsKind(kKindValueAxisTitle));
    // Shown title, another text: replaced.
    opts.OnTitleChanged(EOptionTitle::kCategory, "Months");
    opts.OnTitleFocusLost(EOptionTitle::kCategory);
    EXPECT_EQ("Months", p.GetSortAxisLabel());
    EXPECT_EQ("分类轴", wnd.GetSortAxisLabel()) << "the real chart waits for OK";
}

TEST_F(ChartWizard, FirstFocusLossWithoutTypingLeavesThePreviewAlone)
{
    LoadData(1);
    CChartOptions opts;
    opts.TakeOverSource(wnd);
    opts.AddPagesForType(1);
    // SeedFromSource before InitDialog fills the fields from the chart.
    opts.SeedFromSource();
    opts.InitDialog();
    CChartWnd& p = opts.Preview();
    const std::vector<int> before = Ids(p);
    // The field is written directly rather than through OnTitleChanged, so the title is not marked
    // as typed.
    opts.Fields().strChartTitle = "Seeded but not typed";
    // The first focus loss with nothing typed only sets bFirstFocusLost. The preview keeps its ids
    // and its title.
    opts.OnTitleFocusLost(EOptionTitle::kChart);
    EXPECT_TRUE(opts.Fields().bFirstFocusLost);
    EXPECT_EQ(before, Ids(p)) << "no rebuild";
    EXPECT_EQ("图例", p.GetChartTitle());
    // The second loss of focus runs the title rule.
    opts.OnTitleFocusLost(EOptionTitle::kChart);
    EXPECT_EQ("Seeded but not typed", p.GetChartTitle());
}

// Typed titles reach the preview whichever way the dialog is left: a focus loss (the first one
// included, once something was typed) or OK without leaving the edit.
TEST_F(ChartWizard, TypedTitlesAreNeverLost)
{
    struct Case {
        const char* name;
        EOptionTitle which;
        // bLeaveField chooses between a focus loss before OK and OK pressed while the edit still
        // has focus.
        bool bLeaveField;
    };
    const Case cases[] = {
        {"chart title, OK in the field", EOptionTitle::kChart, false},
        {"chart title, tab away the first time", EOptionTitle::kChart, true},
        {"value title, OK in the field", EOptionTitle::kValue, false},
        {"category title, OK in the field", EOptionTitle::kCategory, false},
    };
    for (const Case& c : cases) {
        LoadData(1);
        std::string previewTitle;
        // OK closes the dialog after the script. Without a focus loss, the typed text must be
        // applied by the OK path itself.
        svc.optionsAnswers.push_back({kIdOk, [&](CChartOptions& o) {
                                          o.OnTitleChanged(c.which, "Typed");
                                          if (c.bLeaveField) {
                                              o.OnTitleFocusLost(c.which);
                                              previewTitle = o.Preview().GetChartTitle();
                                          }
                                      }});
        wnd.ChartOption();
        // Picks the chart title for kChart, the value-axis label for kValue, and otherwise the
        // category label.
        const std::string& title = c.which == EOptionTitle::kChart   ? wnd.GetChartTitle()
                                   : c.which == EOptionTitle::kValue ? wnd.GetDataAxisLabel()
                                                                     : wnd.GetSortAxisLabel();
        EXPECT_EQ("Typed", title) << c.name;
        if (c.bLeaveField) {
            EXPECT_EQ("Typed", previewTitle) << c.name << ": shown at once";
        }
        // Restore the defaults for the next case.
        wnd.SetChartTitle("图例");
        wnd.SetDataAxisLabel("数值轴");
        wnd.SetSortAxisLabel("分类轴");
    }
}

TEST_F(ChartWizard, OkAppliesATypedTitleOnlyOnce)
{
    LoadData(1);
    CChartOptions opts;
    opts.TakeOverSource(wnd);
    opts.AddPagesForType(1);
    opts.InitDialog();
    // OnTitleChanged marks the title as typed, and the focus loss applies it and clears the mark.
    opts.OnTitleChanged(EOptionTitle::kValue, "V");
    EXPECT_TRUE(opts.IsTitleTyped(EOptionTitle::kValue));
    opts.OnTitleFocusLost(EOptionTitle::kValue);
    EXPECT_FALSE(opts.IsTitleTyped(EOptionTitle::kValue));
    const std::vector<int> before = Ids(opts.Preview());
    // With no mark left, CommitTypedTitles applies nothing and the preview keeps its ids.
    opts.CommitTypedTitles();
    EXPECT_EQ(before, Ids(opts.Preview())) << "nothing left to apply";
}
