// The chart window's data operations: data files, the table setters, names and colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/window/ChartWnd.h"
#include "tests/support/FakeWindowServices.h"
#include "tests/support/TempFiles.h"

namespace {

// Two series by three categories. The two counts come first, then six values series by series, so
// series 0 is 1.5, 2, -4 and series 1 is 10, 0, 7.25.
const char kExample[] = "2\n3\n1.5\n2\n-4\n10\n0\n7.25\n";

// Writes a table file of series x categories with values 1, 2, 3, ...
std::string TableText(int series, int categories)
{
    // For example, TableText(2, 2) gives the text "2\n2\n1\n2\n3\n4\n".
    std::string s = std::to_string(series) + "\n" + std::to_string(categories) + "\n";
    for (int k = 1; k <= series * categories; ++k) s += std::to_string(k) + "\n";
    return s;
}

class ChartWndData : public ::testing::Test {
protected:
    // The services are passed at construction. services is declared after dir and before wnd, so
    // both exist before the window is built.
    ChartWndData() : wnd(&services) {}

    BOOL Load(const std::string& content)
    {
        // Every call writes d.txt anew, overwriting the previous content, and reads it with TRUE
        // as the second argument.
        return wnd.ReadDataFile(dir.Write("d.txt", content), TRUE);
    }

    std::vector<std::string> SeriesNames() const
    {
        // Dereferences the series-name array without a null check, so call it only once names
        // exist.
        return wnd.GetNames().GetSeriesNames()->ToVector();
    }
    std::vector<std::string> CategoryLabels() const
    {
        return wnd.GetNames().GetSortAxisSigns()->ToVector();
    }

    TempDir dir;
    FakeWindowServices services;
    CChartWnd wnd;
};

}  // namespace

TEST_F(ChartWndData, LoadsTheExampleAndCreatesDefaultNames)
{
    ASSERT_TRUE(Load(kExample));
    const CChartModel& m = *wnd.GetModel();
    EXPECT_EQ(2, m.GetSeriesCount());
    EXPECT_EQ(3, m.GetCategoryCount());
    EXPECT_EQ(-4.0, m.GetCell(0, 2));
    EXPECT_EQ(7.25, m.GetCell(1, 2));
    EXPECT_EQ((std::vector<std::string>{"系列1", "系列2"}), SeriesNames());
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), CategoryLabels());
    // For a non-pie type the legend names are the series-name array itself, compared by pointer.
    EXPECT_EQ(wnd.GetNames().GetSeriesNames(), wnd.GetNames().GetLegendNames());
    EXPECT_EQ(nullptr, wnd.GetNames().GetSeriesColors()) << "colours come with the rebuild";
    EXPECT_TRUE(services.messageBoxes.empty());
    EXPECT_TRUE(services.invalidations.empty()) << "loading does not repaint";
    EXPECT_TRUE(wnd.GetLayers().IsEmpty()) << "nor rebuild";
}

TEST_F(ChartWndData, PieTypeLegendUsesCategories)
{
    // The type is set before loading, so the pie type 19 legend takes the category labels.
    wnd.SetChartType(19);
    ASSERT_TRUE(Load(kExample));
    EXPECT_EQ(wnd.GetNames().GetSortAxisSigns(), wnd.GetNames().GetLegendNames());
    wnd.InitLegendColors(19);
    EXPECT_EQ(wnd.GetNames().GetCategoryColors(), wnd.GetNames().GetLegendColors());
    EXPECT_EQ(3u, wnd.GetNames().GetCategoryColors()->size());
    // Category 2, counted from zero, gets palette entry 2.
    EXPECT_EQ(DefaultPaletteColor(2), wnd.GetLegendColor(2));
    // Switching back points the legend at the series again; the arrays stay.
    wnd.InitLegendNames(1);
    wnd.InitLegendColors(1);
    EXPECT_EQ(wnd.GetNames().GetSeriesNames(), wnd.GetNames().GetLegendNames());
    EXPECT_EQ(wnd.GetNames().GetSeriesColors(), wnd.GetNames().GetLegendColors());
}

TEST_F(ChartWndData, MissingFileReportsTheOpenErrorWithoutOwner)
{
    ASSERT_TRUE(Load(kExample));
    double** before = wnd.GetModel()->GetTable();
    const std::string missing = (dir.Path() / "nope.txt").string();
    // Three paths that cannot be opened: a missing file, a directory and an empty path. Each gives
    // the open-error box with no owner and keeps the loaded table pointer and counts.
    for (const std::string& path : {missing, dir.Path().string(), std::string()}) {
        services.Clear();
        EXPECT_FALSE(wnd.ReadDataFile(path, TRUE)) << path;
        ASSERT_EQ(1u, services.messageBoxes.size()) << path;
        EXPECT_EQ("打开文件出错!", services.messageBoxes[0].text);
        EXPECT_EQ("Chart提示", services.messageBoxes[0].caption);
        EXPECT_EQ(kMbOk, services.messageBoxes[0].type);
        EXPECT_FALSE(services.messageBoxes[0].bOwned);
        EXPECT_EQ(before, wnd.GetModel()->GetTable());
        EXPECT_EQ(2, wnd.GetModel()->GetSeriesCount());
    }
}

TEST_F(ChartWndData, InvalidContentLeavesTheModelUnchanged)
{
    ASSERT_TRUE(Load(kExample));
    double** before = wnd.GetModel()->GetTable();
    // An empty file, zero series, negative series, a large negative count and zero categories.
    // Each is rejected as invalid with an owned box, and the previous 2 x 3 table stays.
    for (const char* content : {"", "0\n3\n", "-1\n2\n", "-40000\n1\n", "5000\n0\n"}) {
        services.Clear();
        EXPECT_FALSE(Load(content)) << '"' << content << '"';
        ASSERT_EQ(1u, services.messageBoxes.size());
        EXPECT_EQ("无效数据文件", services.messageBoxes[0].text);
        EXPECT_EQ("Chart提示", services.messageBoxes[0].caption);
        EXPECT_TRUE(services.messageBoxes[0].bOwned) << "owner: the chart window";
        EXPECT_EQ(before, wnd.GetModel()->GetTable());
        EXPECT_EQ(2, wnd.GetModel()->GetSeriesCount());
        EXPECT_EQ(3, wnd.GetModel()->GetCategoryCount());
        EXPECT_EQ(1.5, wnd.GetModel()->GetCell(0, 0));
    }
}

TEST_F(ChartWndData, TableBeyondTheBoundNamesItsCounts)
{
    ASSERT_TRUE(Load(kExample));
    double** before = wnd.GetModel()->GetTable();
    // The bound is on the product of the counts. 7072 x 7072 = 50013184 exceeds 50000000 although
    // neither count is large, and the message names both counts and the product.
    const struct {
        const char* content;
        const char* text;
    } cases[] = {
        {"50000001\n1\n",
         "数据表有 50000001 个系列、1 个分类，共 50000001 个数值，超过上限 50000000 个数值"},
        {"7072\n7072\n",
         "数据表有 7072 个系列、7072 个分类，共 50013184 个数值，超过上限 50000000 个数值"},
    };
    for (const auto& c : cases) {
        services.Clear();
        EXPECT_FALSE(Load(c.content)) << '"' << c.content << '"';
        ASSERT_EQ(1u, services.messageBoxes.size());
        EXPECT_EQ(c.text, services.messageBoxes[0].text);
        EXPECT_EQ("Chart提示", services.messageBoxes[0].caption);
        EXPECT_EQ(before, wnd.GetModel()->GetTable());
        EXPECT_EQ(3, wnd.GetModel()->GetCategoryCount());
    }
    // Beyond the dispatch interface's 16 bits is fine for a file.
    services.Clear();
    // One series by 40000 categories, above the short range, loads from a file with cell (0,0) =
    // 2.5.
    ASSERT_TRUE(Load("1\n40000\n2.5\n"));
    EXPECT_EQ(40000, wnd.GetModel()->GetCategoryCount());
    EXPECT_EQ(2.5, wnd.GetModel()->GetCell(0, 0));
    EXPECT_TRUE(services.messageBoxes.empty());
}

TEST_F(ChartWndData, ReadErrorIsReportedAsInvalidData)
{
    // If even opening /proc/self/mem fails, the open error appears and the test is skipped.
    // Otherwise the read failure must be reported as invalid data, with no table made.
    if (!wnd.LoadDataFile("/proc/self/mem") && !services.messageBoxes.empty() &&
        services.messageBoxes[0].text == "打开文件出错!")
        GTEST_SKIP() << "/proc/self/mem cannot be opened here";
    ASSERT_EQ(1u, services.messageBoxes.size());
    EXPECT_EQ("无效数据文件", services.messageBoxes[0].text);
    EXPECT_EQ(nullptr, wnd.GetModel()->GetTable());
}

TEST_F(ChartWndData, NamesAndColoursSurviveNewFilesAndGrow)
{
    ASSERT_TRUE(Load(kExample));
    // Colours are built explicitly here, since loading alone creates none.
    wnd.InitLegendColors(1);
    // The setters count from 1 while the getters count from 0. Setting series colour 2 is read
    // back as GetSeriesColor(1) below, and series 1 is read as legend name 0.
    ASSERT_TRUE(wnd.SetLegendItem(1, "Nord"));
    ASSERT_TRUE(wnd.SetSortAxisSign(2, "Feb"));
    ASSERT_TRUE(wnd.SetDataSeriesClr(2, RGB(1, 2, 3)));

    // A larger table: existing entries stay, new ones follow the default rules.
    ASSERT_TRUE(Load(TableText(4, 5)));
    EXPECT_EQ((std::vector<std::string>{"Nord", "系列2", "系列3", "系列4"}), SeriesNames());
    EXPECT_EQ((std::vector<std::string>{"1", "Feb", "3", "4", "5"}), CategoryLabels());
    wnd.InitLegendColors(1);
    ASSERT_EQ(4u, wnd.GetNames().GetSeriesColors()->size());
    EXPECT_EQ(RGB(1, 2, 3), wnd.GetSeriesColor(1));
    // Zero-based series 3 is new in the 4-series table and gets its default palette colour;
    // category 4 does the same.
    EXPECT_EQ(DefaultPaletteColor(3), wnd.GetSeriesColor(3));
    EXPECT_EQ(DefaultPaletteColor(4), wnd.GetCategoryColor(4));

    // A smaller table keeps every entry.
    ASSERT_TRUE(Load(TableText(1, 1)));
    EXPECT_EQ(4u, SeriesNames().size());
    EXPECT_EQ("Nord", wnd.GetLegendName(0));
}

TEST_F(ChartWndData, SettersAddressTheGrownArrays)
{
    ASSERT_TRUE(Load(kExample));
    wnd.InitLegendColors(1);
    // The table grows without a rebuild; the setters still reach the new entries.
    wnd.SetRowsAndCols(5, 6);
    EXPECT_TRUE(wnd.SetLegendItem(5, "E"));
    EXPECT_TRUE(wnd.SetSortAxisSign(6, "F"));
    EXPECT_TRUE(wnd.SetDataSeriesClr(5, 0x00010203));
    EXPECT_EQ("E", wnd.GetSeriesName(4));
    EXPECT_EQ("系列4", wnd.GetSeriesName(3));
    EXPECT_EQ("F", wnd.GetCategoryLabel(5));
    EXPECT_EQ(0x00010203u, wnd.GetSeriesColor(4));
}

TEST_F(ChartWndData, OutOfRangeIndexesAnswerFalseAndChangeNothing)
{
    // Nothing exists yet.
    EXPECT_FALSE(wnd.SetDataVal(1, 1, 2.5));
    EXPECT_FALSE(wnd.SetLegendItem(1, "a"));
    EXPECT_FALSE(wnd.SetSortAxisSign(1, "a"));
    EXPECT_FALSE(wnd.SetDataSeriesClr(1, 0));
    // A table, but no arrays yet.
    wnd.SetRowsAndCols(2, 3);
    EXPECT_FALSE(wnd.SetLegendItem(1, "a"));
    EXPECT_FALSE(wnd.SetSortAxisSign(1, "a"));
    EXPECT_FALSE(wnd.SetDataSeriesClr(1, 0));
    // SetDataVal needs only the table. The 1-based cell (2, 3) is in range and lands at zero-based
    // (1, 2).
    EXPECT_TRUE(wnd.SetDataVal(2, 3, 9.0));

    wnd.InitLegendNames(1);
    wnd.InitLegendColors(1);
    const std::vector<std::string> names = SeriesNames();
    const std::vector<std::string> labels = CategoryLabels();
    const std::vector<COLORREF> colors = *wnd.GetNames().GetSeriesColors();
    // 0 and negatives fall below the 1-based range, 3 is one past the two series, and the short
    // extremes test both ends of the type.
    for (short i : {short(0), short(-1), short(3), short(-32768), short(32767)}) {
        EXPECT_FALSE(wnd.SetLegendItem(i, "x")) << i;
        EXPECT_FALSE(wnd.SetDataSeriesClr(i, 0x00ABCDEF)) << i;
    }
    for (short j : {short(0), short(-1), short(4), short(-32768), short(32767)})
        EXPECT_FALSE(wnd.SetSortAxisSign(j, "x")) << j;
    // Each pair has one index outside 1..2 for series or 1..3 for categories.
    const short cells[][2] = {{0, 1}, {1, 0}, {3, 1}, {1, 4}, {-1, 1}, {1, -32768}};
    for (const auto& c : cells)
        EXPECT_FALSE(wnd.SetDataVal(c[0], c[1], 1.0)) << c[0] << ", " << c[1];
    EXPECT_EQ(names, SeriesNames());
    EXPECT_EQ(labels, CategoryLabels());
    EXPECT_EQ(colors, *wnd.GetNames().GetSeriesColors());
    // Only the cell set earlier is nonzero, so every rejected write left the table alone.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(i == 1 && j == 2 ? 9.0 : 0.0, wnd.GetModel()->GetCell(i, j));
}

TEST_F(ChartWndData, SetRowsAndColsMakesAZeroTableAndLeavesNames)
{
    // Creates a 3 x 4 zero table; the name arrays stay absent until InitLegendNames.
    wnd.SetRowsAndCols(3, 4);
    const CChartModel& m = *wnd.GetModel();
    ASSERT_NE(nullptr, m.GetTable());
    EXPECT_EQ(3, m.GetSeriesCount());
    EXPECT_EQ(4, m.GetCategoryCount());
    EXPECT_EQ(0.0, m.GetCell(2, 3));
    EXPECT_EQ(nullptr, wnd.GetNames().GetSeriesNames());
    double** before = m.GetTable();
    // Zero series or negative categories are ignored, and the table pointer and counts stay.
    wnd.SetRowsAndCols(0, 4);
    wnd.SetRowsAndCols(2, -1);
    EXPECT_EQ(before, m.GetTable());
    EXPECT_EQ(3, m.GetSeriesCount());

    wnd.InitLegendNames(1);
    // Default category labels are the 1-based numbers as text, so zero-based category 3 reads "4".
    EXPECT_EQ((std::vector<std::string>{"系列1", "系列2", "系列3"}), SeriesNames());
    EXPECT_EQ("4", wnd.GetCategoryLabel(3));
}

TEST_F(ChartWndData, SeriesColoursRepeatAfterSixteen)
{
    // With 17 series, index 16 gets the same colour as index 0.
    wnd.SetRowsAndCols(17, 2);
    wnd.InitLegendColors(1);
    ASSERT_EQ(17u, wnd.GetNames().GetSeriesColors()->size());
    for (int i = 0; i < 17; ++i) EXPECT_EQ(DefaultPaletteColor(i), wnd.GetSeriesColor(i));
    EXPECT_EQ(wnd.GetSeriesColor(0), wnd.GetSeriesColor(16));
    EXPECT_EQ(wnd.GetNames().GetSeriesColors(), wnd.GetNames().GetLegendColors());
}

TEST_F(ChartWndData, NoDefaultsWithoutATable)
{
    // Without a table, neither call creates arrays. The getters then answer empty text and colour
    // 0 for index 0.
    wnd.InitLegendNames(1);
    wnd.InitLegendColors(19);
    EXPECT_EQ(nullptr, wnd.GetNames().GetSeriesNames());
    EXPECT_EQ(nullptr, wnd.GetNames().GetLegendNames());
    EXPECT_EQ(nullptr, wnd.GetNames().GetCategoryColors());
    EXPECT_EQ(nullptr, wnd.GetNames().GetLegendColors());
    EXPECT_EQ("", wnd.GetLegendName(0));
    EXPECT_EQ(0u, wnd.GetLegendColor(0));
}

TEST_F(ChartWndData, ReleasedSeriesArraysAreRecreatedForANewTable)
{
    // Deleting the last series releases the series names and colours but not the categories.
    ASSERT_TRUE(Load(kExample));
    wnd.InitLegendColors(1);
    wnd.GetNames().ReleaseSeries();
    EXPECT_EQ(nullptr, wnd.GetNames().GetSeriesNames());
    EXPECT_EQ(nullptr, wnd.GetNames().GetLegendNames());
    EXPECT_EQ(nullptr, wnd.GetNames().GetSeriesColors());
    EXPECT_EQ(nullptr, wnd.GetNames().GetLegendColors());
    EXPECT_NE(nullptr, wnd.GetNames().GetSortAxisSigns());
    EXPECT_NE(nullptr, wnd.GetNames().GetCategoryColors());
    // A new load recreates the released series names with their defaults and points the legend at
    // them again.
    ASSERT_TRUE(Load(kExample));
    wnd.InitLegendColors(1);
    EXPECT_EQ((std::vector<std::string>{"系列1", "系列2"}), SeriesNames());
    EXPECT_EQ(2u, wnd.GetNames().GetSeriesColors()->size());
    EXPECT_EQ(wnd.GetNames().GetSeriesNames(), wnd.GetNames().GetLegendNames());
}

TEST_F(ChartWndData, CategoryLabelsNumeric)
{
    struct Case {
        std::vector<std::string> labels;
        bool numeric;
    };
    // Each case pairs a label list with whether the whole list counts as numeric; one failing
    // label makes the list non-numeric.
    const Case cases[] = {
        {{"12", "-3.5", "+0", ".5", "1e3"}, true},
        {{"--7", "0", "-+4"}, true},
        {{"+-2"}, false},
        {{" 10", "20 ", "-5"}, true},
        {{"1", ""}, false},
        {{"abc"}, false},
        {{"1", ".0"}, false},
        {{"a1"}, false},
        {{"-"}, false},
    };
    for (const Case& c : cases) {
        CChartWnd w;
        // Each case uses a fresh window sized to its label count, so the 1-based j + 1 reaches
        // every label.
        w.SetRowsAndCols(1, static_cast<short>(c.labels.size()));
        w.InitLegendNames(1);
        for (std::size_t j = 0; j < c.labels.size(); ++j)
            w.SetSortAxisSign(static_cast<short>(j + 1), c.labels[j]);
        EXPECT_EQ(c.numeric, w.AreCategoryLabelsNumeric()) << ::testing::PrintToString(c.labels);
    }
    CChartWnd empty;
    // A window with no categories counts as numeric.
    EXPECT_TRUE(empty.AreCategoryLabelsNumeric()) << "no categories";
}

TEST_F(ChartWndData, CategoryLabelsAreTrimmedInPlaceUpToTheFirstNonNumeric)
{
    // The check stops at the first non-numeric label. That label and the ones before it are
    // trimmed in place, while later labels keep their spaces.
    wnd.SetRowsAndCols(1, 3);
    wnd.InitLegendNames(1);
    wnd.SetSortAxisSign(1, " 7 ");
    wnd.SetSortAxisSign(2, " x ");
    wnd.SetSortAxisSign(3, " 9 ");
    EXPECT_FALSE(wnd.AreCategoryLabelsNumeric());
    EXPECT_EQ((std::vector<std::string>{"7", "x", " 9 "}), CategoryLabels());
}

TEST_F(ChartWndData, WebAddressNeedsTheHostToDownload)
{
    // A host under the reserved .invalid domain; the scripted services decide every download
    // result.
    const std::string url = "http://example.invalid/data.txt";
    CChartWnd bare;
    // A window built without services cannot download, so the address fails and no table appears.
    EXPECT_FALSE(bare.ReadDataFile(url, FALSE));
    EXPECT_EQ(nullptr, bare.GetModel()->GetTable());

    // The services record the request, and the failed download shows no message box.
    EXPECT_FALSE(wnd.ReadDataFile(url, FALSE));
    EXPECT_EQ((std::vector<std::string>{url}), services.downloads);
    EXPECT_EQ(nullptr, wnd.GetModel()->GetTable());
    EXPECT_TRUE(services.messageBoxes.empty());

    // The scripted download now succeeds with a copy of the example, which loads as 2 series.
    services.downloadResult = true;
    services.downloadPath = dir.Write("download.txt", kExample);
    EXPECT_TRUE(wnd.ReadDataFile(url, FALSE));
    EXPECT_EQ(2, wnd.GetModel()->GetSeriesCount());

    // The host gets its file back once it was read, loaded or not; a failed download has none.
    EXPECT_EQ((std::vector<std::string>{services.downloadPath}), services.discardedDownloads);
    // Invalid downloaded content fails the load, and the old 2-series table stays.
    services.downloadPath = dir.Write("invalid.txt", "0\n");
    EXPECT_FALSE(wnd.ReadDataFile(url, FALSE));
    EXPECT_EQ(services.downloadPath, services.discardedDownloads.back());
    EXPECT_EQ(2u, services.discardedDownloads.size());
    EXPECT_EQ(2, wnd.GetModel()->GetSeriesCount());
}

TEST_F(ChartWndData, SharedArraysAreNotFreedByTheBorrower)
{
    ASSERT_TRUE(Load(kExample));
    wnd.InitLegendColors(1);
    {
        CChartWnd preview;
        // ShareArraysFrom makes the preview use the source's name and colour arrays, and the init
        // calls below reuse them rather than making new ones.
        preview.ShareArraysFrom(wnd);
        EXPECT_TRUE(preview.GetNames().SharesArraysWith(wnd.GetNames()));
        // The preview needs its own table before the init calls can act on its arrays.
        preview.GetModel()->CreateTable(2, 3, true);
        preview.InitLegendNames(1);
        preview.InitLegendColors(1);
        EXPECT_EQ(wnd.GetNames().GetSeriesNames(), preview.GetNames().GetSeriesNames());
        EXPECT_EQ(wnd.GetNames().GetSeriesColors(), preview.GetNames().GetSeriesColors());
        EXPECT_EQ(wnd.GetNames().GetLegendNames(), preview.GetNames().GetLegendNames());
        // Writes go into the shared arrays.
        ASSERT_TRUE(preview.SetLegendItem(1, "Nord"));
        EXPECT_EQ("Nord", wnd.GetSeriesName(0));
    }
    // The preview is gone, but the source's names and colours are still readable, and its legend
    // still points at the series names.
    EXPECT_EQ("系列2", wnd.GetSeriesName(1));
    EXPECT_EQ(DefaultPaletteColor(1), wnd.GetSeriesColor(1));
    EXPECT_EQ(wnd.GetNames().GetSeriesNames(), wnd.GetNames().GetLegendNames());
}

TEST_F(ChartWndData, ArraysAddedWhileSharingBelongToTheBorrower)
{
    // The source has names but no colours yet; the preview must add colours of its own and
    // free them (the leak checker of the sanitizer build watches), but never the source's names.
    ASSERT_TRUE(Load(kExample));
    {
        CChartWnd preview;
        preview.GetModel()->CreateTable(2, 3, true);
        // This time the table exists before sharing. The source has names but no colours, so the
        // preview adopts the names and makes its own colours.
        preview.ShareArraysFrom(wnd);
        preview.InitLegendNames(1);
        preview.InitLegendColors(1);
        EXPECT_EQ(wnd.GetNames().GetSeriesNames(), preview.GetNames().GetSeriesNames());
        EXPECT_EQ(nullptr, wnd.GetNames().GetSeriesColors());
        ASSERT_NE(nullptr, preview.GetNames().GetSeriesColors());
        EXPECT_EQ(DefaultPaletteColor(1), preview.GetSeriesColor(1));
    }
    EXPECT_EQ("系列2", wnd.GetSeriesName(1));
    // The preview's colours were never handed to the source.
    EXPECT_EQ(nullptr, wnd.GetNames().GetSeriesColors()) << "the preview's colours stay its own";
}
