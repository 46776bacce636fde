// The format and clear commands and the load-data command: what the dialogs are seeded with,
// what OK writes back (and keeps over rebuilds), what Cancel and a missing selection leave alone,
// and what clearing removes.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/ChartModel.h"
#include "engine/entities/TextEntity.h"
#include "tests/handlers/HandlerFixture.h"
#include "tests/support/MenuCommands.h"
#include "tests/support/TempFiles.h"

using namespace handlertest;
namespace cmd = menucmd;

namespace {

// Two fixed colours that the tests write and then look for. kTeal is also the text colour that
// Font sets.
constexpr COLORREF kTeal = 0x00808000u;
constexpr COLORREF kPink = 0x00CBC0FFu;

// Builds an OK-able dialog result with both the border page and the area page filled in. Pen style
// defaults to 0 and width to 1 unless given.
CFormatResult Pattern(int nBorder, COLORREF rgbBorder, int nArea, COLORREF rgbArea, int nStyle = 0,
                      int nWidth = 1)
{
    CFormatResult r;
    r.bHasBorder = true;
    r.nBorderMode = nBorder;
    r.rgbBorder = rgbBorder;
    r.nLineStyle = nStyle;
    r.nLineWidth = nWidth;
    r.bHasArea = true;
    r.nAreaMode = nArea;
    r.rgbArea = rgbArea;
    return r;
}

// Starts from an automatic pattern with a white area, then adds a font page with underline on and
// kTeal text. Tests that need other font values overwrite the fields after the call.
CFormatResult Font(const std::string& face, const std::string& size, const std::string& style)
{
    CFormatResult r = Pattern(kBorderAuto, 0, kAreaAuto, 0x00FFFFFFu);
    r.bHasFont = true;
    r.strFace = face;
    r.strSize = size;
    r.strStyle = style;
    r.bUnderline = true;
    r.rgbText = kTeal;
    return r;
}

// ChartFixture supplies wnd, services and the entity lookups. The gtest base lets TEST_F bodies
// use them directly.
struct FormatCommands : ChartFixture, ::testing::Test {
    // The title is set before Build so that the built chart holds a chart-title entity for Title()
    // to find.
    void BuildTitled(int nType = 1)
    {
        wnd.SetChartTitle("Sales");
        Build(nType);
    }
    // The old selection is emptied first, so exactly one entity, marked kSelSingle, is selected
    // afterwards. An ASSERT failure here returns from this helper only.
    void Select(CChartEntity* p)
    {
        ASSERT_NE(p, nullptr);
        Sel().RemoveAll();
        p->SetSelectionState(kSelSingle);
        Sel().Add(p);
    }
    // Marks every data point of series s with kSelSeries, which is the selection the series-format
    // command works on. A series with no points leaves the selection empty.
    void SelectSeries(int s)
    {
        Sel().RemoveAll();
        for (CChartEntity* p : All(kKindDataPoint))
            if (p->GetSeriesIndex() == s) {
                p->SetSelectionState(kSelSeries);
                Sel().Add(p);
            }
    }
    // Pairs the values with kIdOk and queues them as the reply to a format dialog the window
    // opens.
    void Answer(const CFormatResult& r) { services.formatAnswers.push_back({kIdOk, r}); }
    // The reference cast throws std::bad_cast if the first chart-title entity is not a
    // CTextEntity, and the throw fails the test.
    CTextEntity& Title() { return dynamic_cast<CTextEntity&>(*First(kKindChartTitle)); }
    CChartEntity* Point(int s, int c) { return wnd.GetLayers().FindDataPoint(s, c); }
    // Changes the client size the services report, then rebuilds. Checks made after Resize
    // therefore show that stored formats are reapplied by a rebuild.
    void Resize(int w, int h)
    {
        services.clientSize = SIZE{w, h};
        wnd.CreateChart();
    }
};

TEST_F(FormatCommands, TitleDialogIsSeededFromTheTitleAndItsSizeComesBack)
{
    BuildTitled();
    Title().SetFontSize(18, wnd.GetPaintContext());
    Title().GetFont().lfStrikeOut = 1;
    Title().GetFont().lfWeight = 700;
    Select(&Title());
    CFormatResult r = Font("宋体", "12", "Regular");
    r.bUnderline = false;
    r.bStrikeOut = true;
    r.rgbText = 0;
    Answer(r);
    ASSERT_TRUE(wnd.OnCommand(cmd::kFormatChartTitle));

    // Exactly one dialog must have been opened, and its seed is read from the first record.
    ASSERT_EQ(services.formatDialogs.size(), 1u);
    const CFormatTransfer& t = services.formatDialogs[0];
    EXPECT_EQ(t.nResource, kDlgChartTitleFormat);
    EXPECT_DOUBLE_EQ(t.dFontSize, 12.0);
    EXPECT_TRUE(t.bStrikeOut);
    // Face and style come from the title's font.
    EXPECT_EQ(t.strFace, "宋体");
    EXPECT_EQ(t.strStyle, "Bold");
    // The title dialogs keep the pen defaults whatever the entity's pen.
    EXPECT_EQ(t.nLineStyle, 0);
    EXPECT_EQ(t.nLineWidth, 1);
    // The answer carried size 12, yet the title's lfHeight is still the 18 it was given before the
    // command.
    EXPECT_EQ(Title().GetFont().lfHeight, 18);
}

TEST_F(FormatCommands, TitleFontIsWrittenAndSurvivesResizeAndTypeChange)
{
    BuildTitled();
    Select(&Title());
    Answer(Font("Noto Serif", "16", "Bold Italic"));
    ASSERT_TRUE(wnd.OnCommand(cmd::kFormatChartTitle));
    // One OK yields exactly one invalidation, recorded with the value false.
    EXPECT_EQ(services.invalidations, std::vector<bool>{false});

    const auto check = [&](const char* when) {
        const LOGFONT& lf = Title().GetFont();
        EXPECT_STREQ(lf.lfFaceName, "Noto Serif") << when;
        // Size "16" from the dialog comes back as lfHeight 24, and "Bold Italic" as weight 700
        // with italic set. Underline comes from Font's default of true.
        EXPECT_EQ(lf.lfHeight, 24) << when;
        EXPECT_EQ(lf.lfWeight, 700) << when;
        EXPECT_EQ(lf.lfItalic, 1) << when;
        EXPECT_EQ(lf.lfUnderline, 1) << when;
        EXPECT_EQ(lf.lfStrikeOut, 0) << when;
        EXPECT_EQ(Title().GetTextColor(), kTeal) << when;
    };
    check("after OK");
    Resize(600, 400);
    check("after a resize");
    // Type 7 installs a bar handler, so the font must outlive a handler change as well as the
    // plain rebuild of Resize.
    wnd.SetChartType(7);
    wnd.CreateChart();
    check("after a type change");

    // "Italic" after "Bold Italic" drops the bold; a size that is no number counts as 0.
    Select(&Title());
    Answer(Font("Noto Serif", "big", "Italic"));
    ASSERT_TRUE(wnd.OnCommand(cmd::kFormatChartTitle));
    EXPECT_EQ(Title().GetFont().lfWeight, 400);
    EXPECT_EQ(Title().GetFont().lfItalic, 1);
    EXPECT_EQ(Title().GetFont().lfHeight, 0);
}

TEST_F(FormatCommands, SeriesFillGoesToItsPointsLegendKeyAndColourAndStays)
{
    Build(1);
    SelectSeries(1);
    // Custom border in kPink with pen style 2 and width 3, and an automatic area that still
    // carries kTeal as the fill written to the points.
    Answer(Pattern(kBorderCustom, kPink, kAreaAuto, kTeal, 2, 3));
    ASSERT_TRUE(wnd.OnCommand(cmd::kFormatDataSeries));
    EXPECT_EQ(services.formatDialogs.at(0).nResource, kDlgSeriesFormat);

    const auto check = [&](const char* when) {
        for (int c = 0; c < 4; ++c) {
            const CChartEntity* p = Point(1, c);
            ASSERT_NE(p, nullptr) << when;
            EXPECT_EQ(p->GetFillColorRef(), kTeal) << when;
            EXPECT_EQ(p->GetLineColorRef(), kPink) << when;
            EXPECT_EQ(p->GetPenStyle(), 2) << when;
            EXPECT_EQ(p->GetPenWidth(), 3) << when;
            // Series 0 at the same category must keep a different fill, showing the write stayed
            // inside series 1.
            EXPECT_NE(Point(0, c)->GetFillColorRef(), kTeal) << when;
        }
        EXPECT_EQ(wnd.GetLayers().FindLegendKey(1)->GetFillColorRef(), kTeal) << when;
        EXPECT_EQ(wnd.GetLegendColor(1), kTeal) << when;
    };
    check("after OK");
    Resize(500, 320);
    check("after a resize");
}

TEST_F(FormatCommands, CancelAndNoSelectionChangeNothing)
{
    Build(1);
    Select(Point(0, 0));
    const COLORREF before = Point(0, 0)->GetFillColorRef();
    // The Cancel answer carries values that would hide the border and the fill. None of them may
    // reach the point, and no format entry may be stored.
    services.formatAnswers.push_back({kIdCancel, Pattern(kBorderNone, 0, kAreaNone, kTeal)});
    EXPECT_TRUE(wnd.OnCommand(cmd::kFormatDataPoint));
    EXPECT_EQ(Point(0, 0)->GetFillColorRef(), before);
    EXPECT_TRUE(Point(0, 0)->IsBorderShown());
    EXPECT_FALSE(Point(0, 0)->IsNoFill());
    EXPECT_TRUE(wnd.GetFormats().GetEntries().empty());

    Sel().RemoveAll();
    const int commands[] = {cmd::kFormatChartTitle, cmd::kFormatAxis, cmd::kFormatLegendKey,
                            cmd::kClear};
    // With nothing selected each command still reports itself handled, yet none opens a dialog
    // beyond the one from Cancel, and Clear deletes none of the three series.
    for (int id : commands) EXPECT_TRUE(wnd.OnCommand(id)) << id;
    EXPECT_EQ(services.formatDialogs.size(), 1u);
    EXPECT_EQ(wnd.GetModel()->GetSeriesCount(), 3);
}

TEST_F(FormatCommands, AxisLabelsFormatTheirAxisLine)
{
    Build(1);
    Select(First(kKindValueAxisLabels));
    // Formatting the value axis labels writes to the value axis line: kBorderNone hides that
    // line's border, while the category axis keeps its own.
    Answer(Pattern(kBorderNone, 0, kAreaNone, kTeal));
    ASSERT_TRUE(wnd.OnCommand(cmd::kFormatAxis));
    EXPECT_EQ(services.formatDialogs.at(0).nResource, kDlgAxisFormat);
    EXPECT_FALSE(First(kKindValueAxis)->IsBorderShown());
    // The axis takes no area.
    EXPECT_FALSE(First(kKindValueAxis)->IsNoFill());
    EXPECT_TRUE(First(kKindCategoryAxis)->IsBorderShown());
}

// The axis and chart-area dialogs' font page: what the user changed there goes to the axis'
// tick labels, or to every text of the chart; what was left alone keeps each text's own font,
// and the boxes the chart laid out stay.
TEST_F(FormatCommands, AxisAndChartAreaFontsWriteWhatTheUserChanged)
{
    BuildTitled();
    Select(&Title());
    // The title is given its own face first, so later axis and chart-area font writes can be
    // checked for leaving it alone.
    Answer(Font("Noto Serif", "16", "Bold"));  // the title's own font first
    ASSERT_TRUE(wnd.OnCommand(cmd::kFormatChartTitle));

    const auto text = [&](int nKind) -> CTextEntity& {
        return dynamic_cast<CTextEntity&>(*First(nKind));
    };
    const auto box = [&](int nKind) { return PixelBox(First(nKind)); };
    // Label boxes are recorded before any font change, to show afterwards that the laid-out
    // positions did not move.
    const RECT valueLabels = box(kKindValueAxisLabels);
    const RECT categoryLabels = box(kKindCategoryAxisLabels);

    // The value axis: face and colour changed, the style and size left as they opened.
    Select(First(kKindValueAxisLabels));
    CFormatResult axis = Font("DejaVu Serif", "30", "Italic");
    axis.rgbText = kPink;
    // Only face and text colour are marked as changed. The "30" size, the "Italic" style and the
    // underline in the answer must be ignored, which the italic and underline checks confirm.
    axis.nFontChanged = kFontFace | kFontTextColor;
    Answer(axis);
    ASSERT_TRUE(wnd.OnCommand(cmd::kFormatAxis));
    const auto checkAxis = [&](const char* when) {
        CTextEntity& labels = text(kKindValueAxisLabels);
        EXPECT_STREQ(labels.GetFont().lfFaceName, "DejaVu Serif") << when;
        EXPECT_EQ(labels.GetTextColor(), kPink) << when;
        EXPECT_TRUE(labels.HasOwnTextColor()) << when;
        EXPECT_EQ(labels.GetFont().lfUnderline, 0) << when;
        // The other axis and the titles are not the value axis' texts.
        EXPECT_STRNE(text(kKindCategoryAxisLabels).GetFont().lfFaceName, "DejaVu Serif") << when;
        EXPECT_STREQ(Title().GetFont().lfFaceName, "Noto Serif") << when;
    };
    checkAxis("after OK");
    EXPECT_EQ(text(kKindValueAxisLabels).GetFont().lfItalic, 0);
    // A font-only change leaves the axis line's automatic border as it was.
    EXPECT_TRUE(First(kKindValueAxis)->IsBorderShown());  // the line kept its automatic border
    EXPECT_EQ(box(kKindValueAxisLabels).left, valueLabels.left);
    EXPECT_EQ(box(kKindValueAxisLabels).bottom, valueLabels.bottom);

    // The chart area: strike-out and style changed; every text takes them, the title keeps its
    // face and colour and the labels theirs.
    Select(First(kKindChartArea));
    CFormatResult area = Font("Noto Sans", "8", "Italic");
    area.bStrikeOut = true;
    area.rgbText = 0x00000000u;
    // Strike-out, style and size are marked as changed, so the answer's face and its black text
    // colour must not be written to any text.
    area.nFontChanged = kFontStrikeOut | kFontStyle | kFontSize;
    Answer(area);
    ASSERT_TRUE(wnd.OnCommand(cmd::kFormatChartArea));
    const auto checkArea = [&](const char* when) {
        for (int nKind : {kKindChartTitle, kKindValueAxisTitle, kKindCategoryAxisTitle,
                          kKindValueAxisLabels, kKindCategoryAxisLabels, kKindLegendText}) {
            for (CChartEntity* p : All(nKind)) {
                const auto& t = dynamic_cast<const CTextEntity&>(*p);
                EXPECT_EQ(t.GetFont().lfStrikeOut, 1) << when << " kind " << nKind;
                EXPECT_EQ(t.GetFont().lfItalic, 1) << when << " kind " << nKind;
                EXPECT_EQ(t.GetFont().lfWeight, 400) << when << " kind " << nKind;
            }
        }
        EXPECT_STREQ(Title().GetFont().lfFaceName, "Noto Serif") << when;
        EXPECT_EQ(Title().GetTextColor(), kTeal) << when;
        EXPECT_EQ(text(kKindValueAxisLabels).GetTextColor(), kPink) << when;
        EXPECT_FALSE(text(kKindCategoryAxisLabels).HasOwnTextColor()) << when;
    };
    checkArea("after OK");
    EXPECT_EQ(box(kKindCategoryAxisLabels).left, categoryLabels.left);
    EXPECT_EQ(box(kKindCategoryAxisLabels).right, categoryLabels.right);
    // Although kFontSize is in the mask, the title's lfHeight stays 24 after the chart-area write.
    EXPECT_EQ(Title().GetFont().lfHeight, 24) << "the title's size stays";

    Resize(600, 400);
    checkAxis("after a resize");
    checkArea("after a resize");

    // A font page left as it opened writes no text.
    const size_t kept = wnd.GetFormats().GetEntries().size();
    Select(First(kKindChartArea));
    CFormatResult untouched = Font("Other", "9", "Bold");
    untouched.nFontChanged = 0;
    Answer(untouched);
    ASSERT_TRUE(wnd.OnCommand(cmd::kFormatChartArea));
    EXPECT_EQ(wnd.GetFormats().GetEntries().size(), kept + 1);  // the pattern only
    EXPECT_STREQ(Title().GetFont().lfFaceName, "Noto Serif");
}

TEST_F(FormatCommands, AreaFillsBecomeTheWindowColours)
{
    // The plot-area fill must reach the window's plot background and every plot-area, back-wall
    // and floor entity.
    Build(4);  // 3-D columns: the walls belong to the plot area
    Select(First(kKindPlotArea));
    Answer(Pattern(kBorderAuto, 0, kAreaAuto, kTeal));
    ASSERT_TRUE(wnd.OnCommand(cmd::kFormatPlotArea));
    EXPECT_EQ(wnd.GetDrawRgnBck(), kTeal);
    for (int k : {kKindPlotArea, kKindBackWall, kKindFloor})
        for (CChartEntity* p : All(k)) EXPECT_EQ(p->GetFillColorRef(), kTeal) << k;

    Select(First(kKindChartArea));
    Answer(Pattern(kBorderAuto, 0, kAreaAuto, kPink));
    ASSERT_TRUE(wnd.OnCommand(cmd::kFormatChartArea));
    EXPECT_EQ(wnd.GetChartRgnBck(), kPink);
    // The second dialog, for the chart area, is seeded with a pen width of 1.
    EXPECT_EQ(services.formatDialogs.at(1).nLineWidth, 1);
}

TEST_F(FormatCommands, PiePointAndLegendKeyFormatTheirCategory)
{
    // On a pie the formats follow the category, not the series. Point (0, 2) colours legend key 2,
    // and legend key 3 colours point (0, 3).
    Build(19, 1, 4);
    Select(Point(0, 2));
    Answer(Pattern(kBorderAuto, 0, kAreaAuto, kTeal));
    ASSERT_TRUE(wnd.OnCommand(cmd::kFormatDataPoint));
    EXPECT_EQ(wnd.GetLayers().FindLegendKey(2)->GetFillColorRef(), kTeal);

    Select(wnd.GetLayers().FindLegendKey(3));
    Answer(Pattern(kBorderAuto, 0, kAreaAuto, kPink));
    ASSERT_TRUE(wnd.OnCommand(cmd::kFormatLegendKey));
    EXPECT_EQ(Point(0, 3)->GetFillColorRef(), kPink);
    EXPECT_EQ(wnd.GetLegendColor(3), kPink);
    EXPECT_EQ(wnd.GetCategoryColor(3), kPink);
}

TEST_F(FormatCommands, LegendKeyOfASeriesColoursItsPointsLines)
{
    Build(13);  // lines
    Select(wnd.GetLayers().FindLegendKey(0));
    Answer(Pattern(kBorderAuto, 0, kAreaAuto, kTeal));
    // On a line chart, the area colour given to a series' legend key becomes the line colour of
    // that series' points and the stored series colour.
    ASSERT_TRUE(wnd.OnCommand(cmd::kFormatLegendKey));
    for (CChartEntity* p : All(kKindDataPoint)) {
        if (p->GetSeriesIndex() == 0) {
            EXPECT_EQ(p->GetLineColorRef(), kTeal);
        }
    }
    EXPECT_EQ(wnd.GetSeriesColor(0), kTeal);
}

TEST_F(FormatCommands, LegendEntryRenamesAndRebuilds)
{
    Build(1);
    CChartEntity* pEntry = nullptr;
    // The loop keeps the last legend text of series 1. If there is none, pEntry stays null and
    // Select fails.
    for (CChartEntity* p : All(kKindLegendText))
        if (p->GetSeriesIndex() == 1) pEntry = p;
    Select(pEntry);
    CFormatResult r;
    r.bHasName = true;
    r.strName = "North";
    Answer(r);
    ASSERT_TRUE(wnd.OnCommand(cmd::kFormatLegendEntry));
    // The name dialog is seeded with the series' current name before the rename is applied.
    EXPECT_EQ(services.formatDialogs.at(0).strName, "系列2");
    EXPECT_EQ(wnd.GetSeriesName(1), "North");
    std::vector<std::string> texts;
    for (CChartEntity* p : All(kKindLegendText))
        texts.push_back(dynamic_cast<CTextEntity*>(p)->GetText());
    EXPECT_EQ(texts.at(1), "North");
    // Rebuilt: nothing stays selected.
    EXPECT_TRUE(Sel().IsEmpty());

    // An empty name is taken as it is.
    Select(All(kKindLegendText).at(0));
    r.strName.clear();
    Answer(r);
    ASSERT_TRUE(wnd.OnCommand(cmd::kFormatLegendEntry));
    EXPECT_EQ(wnd.GetSeriesName(0), "");
}

TEST_F(FormatCommands, ClearingAnElementClearsItsFlagsEntitiesAndFormats)
{
    struct Case {
        int kind;
        DWORD flags;
        std::vector<int> gone;
    };
    // Each case gives the kind to select, the show flags that clearing must turn off, and the
    // kinds whose entities must vanish with it.
    const Case cases[] = {
        {kKindPlotArea, kShowPlotArea, {kKindPlotArea}},
        {kKindValueAxisLabels,
         kShowValueAxis | kShowValueAxisLabels,
         {kKindValueAxis, kKindValueAxisLabels}},
        {kKindCategoryAxis,
         kShowCategoryAxis | kShowCategoryAxisLabels,
         {kKindCategoryAxis, kKindCategoryAxisLabels}},
        {kKindValueGridlines, kShowValueGridlines, {kKindValueGridlines}},
        {kKindChartTitle, kShowChartTitle, {kKindChartTitle}},
        {kKindLegend, kShowLegendMask, {kKindLegend, kKindLegendText, kKindLegendKey}},
    };
    for (const Case& c : cases) {
        wnd.SetShowFlags(kShowInitial);
        BuildTitled();
        CAppliedFormat f;
        f.values = Pattern(kBorderNone, 0, kAreaAuto, kTeal);
        // A format is stored for the kind first, so the check below shows that clearing also drops
        // that stored format.
        wnd.ApplyFormat({{c.kind}}, f);
        Select(First(c.kind));
        ASSERT_TRUE(wnd.OnCommand(cmd::kClear)) << c.kind;
        EXPECT_EQ(wnd.GetShow() & c.flags, 0u) << c.kind;
        for (int k : c.gone) EXPECT_EQ(First(k), nullptr) << c.kind << " " << k;
        EXPECT_TRUE(wnd.GetFormats().GetEntries().empty()) << c.kind;
        // Still gone after the next rebuild.
        Resize(460, 310);
        for (int k : c.gone) EXPECT_EQ(First(k), nullptr) << c.kind << " " << k;
        // Stored formats are emptied so that each case starts from none.
        wnd.GetFormats().Clear();
    }
}

TEST_F(FormatCommands, ClearingCategoryGridlinesKeepsThemHidden)
{
    wnd.SetShowFlags(kShowInitial | kShowCategoryGridlines);
    Build(1);
    Select(First(kKindCategoryGridlines));
    ASSERT_TRUE(wnd.OnCommand(cmd::kClear));
    EXPECT_EQ(wnd.GetShow() & 0x400u, 0u);
    Resize(500, 300);
    // The hidden state must survive a rebuild; otherwise the gridlines would come back on resize.
    EXPECT_EQ(First(kKindCategoryGridlines), nullptr);
}

TEST_F(FormatCommands, ClearingAPointDeletesItsSeriesAndShiftsTheRest)
{
    Build(1);
    wnd.SetDataSeriesClr(3, kPink);
    // A format of the last series follows it down to index 1.
    SelectSeries(2);
    Answer(Pattern(kBorderAuto, 0, kAreaAuto, kTeal));
    ASSERT_TRUE(wnd.OnCommand(cmd::kFormatDataSeries));

    Select(Point(1, 2));
    // Clearing a point deletes its whole series. Of 3 series 2 remain, the categories stay at 4,
    // and no point is left at series index 2.
    ASSERT_TRUE(wnd.OnCommand(cmd::kClear));
    const CChartModel& m = *wnd.GetModel();
    ASSERT_EQ(m.GetSeriesCount(), 2);
    EXPECT_EQ(m.GetCategoryCount(), 4);
    EXPECT_DOUBLE_EQ(m.GetCell(0, 0), 1.0);
    EXPECT_DOUBLE_EQ(m.GetCell(1, 0), 9.0);
    EXPECT_EQ(wnd.GetSeriesName(1), "系列3");
    EXPECT_EQ(wnd.GetSeriesColor(1), kTeal);
    EXPECT_EQ(Point(1, 0)->GetFillColorRef(), kTeal);
    EXPECT_EQ(Point(2, 0), nullptr);
}

TEST_F(FormatCommands, ClearingTheOnlySeriesLeavesTheChartArea)
{
    Build(1, 1, 4);
    Select(Point(0, 1));
    // Deleting the last series leaves no categories and no table. The series names are either
    // absent or empty.
    ASSERT_TRUE(wnd.OnCommand(cmd::kClear));
    EXPECT_EQ(wnd.GetModel()->GetSeriesCount(), 0);
    EXPECT_EQ(wnd.GetModel()->GetCategoryCount(), 0);
    EXPECT_EQ(wnd.GetModel()->GetTable(), nullptr);
    const NameArray* pNames = wnd.GetNames().GetSeriesNames();
    EXPECT_TRUE(!pNames || pNames->empty());
    EXPECT_NE(First(kKindChartArea), nullptr);
    EXPECT_EQ(First(kKindDataPoint), nullptr);
    Resize(300, 200);
    // The chart area must be present both right after the clear and after a rebuild of the empty
    // model.
    EXPECT_NE(First(kKindChartArea), nullptr);
}

struct LoadData : ChartFixture, ::testing::Test {
    TempDir dir;
};

TEST_F(LoadData, OffersDataFilesAndLoadsWithoutRebuilding)
{
    Build(1);
    const int nPoints = static_cast<int>(All(kKindDataPoint).size());
    // The file's first two numbers, 2 and 3, match the 2 series and the 6 (2 × 3) points checked
    // below, and six values follow them.
    services.fileAnswers.push_back(dir.Write("d.txt", "2\n3\n1.5\n2\n-4\n10\n0\n7.25\n"));
    EXPECT_TRUE(wnd.OnCommand(cmd::kLoadData));
    const std::vector<std::string> filters{"Data Files (*.txt)", "All Files (*)"};
    EXPECT_EQ(services.fileDialogs, std::vector<std::vector<std::string>>{filters});
    EXPECT_EQ(wnd.GetModel()->GetSeriesCount(), 2);
    EXPECT_TRUE(services.messageBoxes.empty());
    // The picture changes at the next rebuild.
    EXPECT_EQ(static_cast<int>(All(kKindDataPoint).size()), nPoints);
    wnd.CreateChart();
    EXPECT_EQ(All(kKindDataPoint).size(), 6u);
}

TEST_F(LoadData, CancelMissingAndInvalidFilesChangeNothing)
{
    Build(1);
    // A null answer is a cancelled file dialog; it must raise no message box.
    services.fileAnswers.push_back(std::nullopt);
    EXPECT_TRUE(wnd.OnCommand(cmd::kLoadData));
    EXPECT_TRUE(services.messageBoxes.empty());

    // A name that does not exist is reported and not created.
    const std::string missing = (dir.Path() / "new.txt").string();
    services.fileAnswers.push_back(missing);
    EXPECT_TRUE(wnd.OnCommand(cmd::kLoadData));
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_EQ(services.messageBoxes[0].text, "打开文件出错!");
    EXPECT_FALSE(std::filesystem::exists(missing));

    // Content that does not parse as numbers gets its own message. The model keeps its 3 series
    // and its old cell values, such as 12 at (2, 3).
    services.fileAnswers.push_back(dir.Write("bad.txt", "two\nthree\n"));
    EXPECT_TRUE(wnd.OnCommand(cmd::kLoadData));
    ASSERT_EQ(services.messageBoxes.size(), 2u);
    EXPECT_EQ(services.messageBoxes[1].text, "无效数据文件");
    EXPECT_EQ(services.messageBoxes[1].caption, "Chart提示");
    EXPECT_EQ(wnd.GetModel()->GetSeriesCount(), 3);
    EXPECT_DOUBLE_EQ(wnd.GetModel()->GetCell(2, 3), 12.0);
}

}  // namespace
