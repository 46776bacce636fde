/*
 * Tests of the chart model's table, its change journal, the plot mapping, the default palette and
 * the X values of scatter charts. SetCell takes 1-based series and category and refuses anything
 * outside the table; GetCell and PutCell are 0-based. CreateTable and SetData replace the whole
 * table, and a refused CreateTable keeps the old table, its counts and its values. The journal
 * starts from the table as it stands at StartJournal, and ChangedCells compares later writes,
 * replacements and deletions with that reference. XValuesTest goes through a CChartWnd, which
 * holds the model and the category labels that the layout turns into X values.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/charts/layout/ModelLayout.h"
#include "engine/data/ChartModel.h"
#include "engine/window/ChartWnd.h"

TEST(ChartModel, FreshModelHasNoTable)
{
    // A fresh model has no table, so SetCell has nothing to write into and refuses.
    CChartModel model;
    EXPECT_EQ(nullptr, model.GetTable());
    EXPECT_EQ(0, model.GetSeriesCount());
    EXPECT_EQ(0, model.GetCategoryCount());
    EXPECT_FALSE(model.SetCell(1, 1, 2.0));
}

TEST(ChartModel, CreateTableAndSetCell)
{
    CChartModel model;
    // A new table reads 0.0 in every cell before anything is written.
    ASSERT_TRUE(model.CreateTable(2, 3, true));
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(0.0, model.GetCell(i, j));
    // SetCell is 1-based: (2, 3) is the last cell of a 2 x 3 table and reads back through the
    // 0-based GetCell(1, 2). GetTable indexes rows by series, then by category.
    EXPECT_TRUE(model.SetCell(2, 3, 4.5));
    EXPECT_EQ(4.5, model.GetCell(1, 2));
    model.PutCell(0, 1, -1.25);
    EXPECT_EQ(-1.25, model.GetTable()[0][1]);
}

TEST(ChartModel, SetCellOutsideTheTableChangesNothing)
{
    CChartModel model;
    ASSERT_TRUE(model.CreateTable(2, 3, true));
    ASSERT_TRUE(model.SetCell(1, 1, 9.0));
    // Each case falls outside 1..2 or 1..3 in one coordinate: zero, one past the end, negative,
    // and two values at and past the edges of 16-bit counts.
    const int cases[][2] = {{0, 1},  {1, 0},  {3, 1},       {1, 4},
                            {-1, 1}, {1, -1}, {0x10000, 1}, {-32768, 1}};
    for (const auto& c : cases)
        EXPECT_FALSE(model.SetCell(c[0], c[1], 7.0)) << c[0] << ", " << c[1];
    // Only (0, 0) holds 9.0 afterwards, so no refused write landed in any other cell.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(i == 0 && j == 0 ? 9.0 : 0.0, model.GetCell(i, j));
}

TEST(ChartModel, CreateTableRefusesAndKeepsTheOldTable)
{
    CChartModel model;
    ASSERT_TRUE(model.CreateTable(2, 3, true));
    model.SetCell(1, 1, 5.0);
    // The pointer is kept to show that a refusal leaves the very same row array in place.
    double** before = model.GetTable();
    // Beyond 50,000,000 values (7072 x 7072 is 50,013,184), or a product beyond 32 bits.
    const int cases[][2] = {{0, 3},
                            {3, 0},
                            {-1, 2},
                            {50000001, 1},
                            {1, 50000001},
                            {7072, 7072},
                            {INT_MAX, INT_MAX},
                            {-40000, -40000}};
    // -40000 x -40000 multiplies to a positive 1,600,000,000, and INT_MAX x INT_MAX does not fit
    // in an int; both are refused like the plain over-bound cases.
    for (const auto& c : cases) {
        EXPECT_FALSE(model.CreateTable(c[0], c[1], true)) << c[0] << " x " << c[1];
        EXPECT_EQ(before, model.GetTable());
        EXPECT_EQ(2, model.GetSeriesCount());
        EXPECT_EQ(3, model.GetCategoryCount());
        // (0, 0) still holds the 5.0 that was written through the 1-based SetCell(1, 1).
        EXPECT_EQ(5.0, model.GetCell(0, 0));
    }
}

TEST(ChartModel, CountsBeyondSixteenBits)
{
    CChartModel model;
    // 40000 categories is more than a signed 16-bit count can hold, yet the model takes the table
    // and addresses its last cell.
    ASSERT_TRUE(model.CreateTable(1, 40000, true));
    EXPECT_EQ(40000, model.GetCategoryCount());
    EXPECT_TRUE(model.SetCell(1, 40000, 3.5));
    EXPECT_EQ(3.5, model.GetCell(0, 39999));
    EXPECT_FALSE(model.SetCell(1, 40001, 1.0));
    // CreateTable on a model that already has a table replaces it; cells of the new table that
    // were not written read 0.0.
    ASSERT_TRUE(model.CreateTable(40000, 2, true));
    EXPECT_TRUE(model.SetCell(40000, 2, -1.0));
    EXPECT_EQ(-1.0, model.GetCell(39999, 1));
    EXPECT_EQ(0.0, model.GetCell(39999, 0));
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// A table within the bound that the memory cannot hold is refused, not a crash: the child's
// address space is capped 64 MB above what it uses, and 50,000,000 values need 400 MB.
[[noreturn]] void CreateTablesInCappedMemory()
{
    // The first field of /proc/self/statm is the process's total virtual size in pages.
    long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    // Current virtual size in bytes plus 64 MB: with 100,000 pages of 4096 bytes, about 410 MB
    // plus 67,108,864 bytes.
    const rlim_t cap = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (64 << 20);
    const rlimit lim{cap, cap};
    // Exit code 2 when the size cannot be read or the limit cannot be set, so the test fails
    // instead of passing without a cap.
    if (pages <= 0 || setrlimit(RLIMIT_AS, &lim) != 0) std::_Exit(2);
    CChartModel model;
    bool ok = model.CreateTable(2, 3, true) && model.SetCell(2, 3, 1.5);
    // Both shapes are exactly at the bound, so they are refused only because the 400 MB allocation
    // fails under the cap; the 2 x 3 table and its 1.5 must stay.
    ok = ok && !model.CreateTable(1, 50000000, true) && !model.CreateTable(50000000, 1, true);
    ok = ok && model.GetCategoryCount() == 3 && model.GetCell(1, 2) == 1.5;
    std::_Exit(ok ? 0 : 1);
}

TEST(ChartModelDeathTest, AllocationFailureIsARefusal)
{
    // The threadsafe style runs the death test in a freshly started copy of the test binary, so
    // the address-space limit stays in the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(CreateTablesInCappedMemory(), testing::ExitedWithCode(0), "");
}
#endif

TEST(ChartModel, SetDataAdoptsAndFreeTablesKeepsCounts)
{
    CChartModel model;
    double** rows = new double*[1];
    rows[0] = new double[2]{1.0, 2.0};
    // The model takes the caller's row array as its table: GetTable returns the same pointer, and
    // the test frees none of it.
    model.SetData(1, 2, rows, true);
    EXPECT_EQ(rows, model.GetTable());
    EXPECT_EQ(2.0, model.GetCell(0, 1));

    // A negative count frees (with bFree) but adopts nothing.
    model.SetData(-1, -1, nullptr, true);
    EXPECT_EQ(nullptr, model.GetTable());
    // The counts of the freed table stay: one series.
    EXPECT_EQ(1, model.GetSeriesCount());

    ASSERT_TRUE(model.CreateTable(3, 2, true));
    // FreeTables drops the table but keeps its counts, and SetCell then refuses because there is
    // no table to write into.
    model.FreeTables();
    EXPECT_EQ(nullptr, model.GetTable());
    EXPECT_EQ(3, model.GetSeriesCount());
    EXPECT_EQ(2, model.GetCategoryCount());
    EXPECT_FALSE(model.SetCell(1, 1, 1.0));
}

// ---- Change journal -------------------------------------------------------------------------

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Flattens ChangedCells into 0-based (series, category) pairs, in the order the journal gives
// them, so whole lists can be compared.
Cells Changed(const CChartModel& model)
{
    Cells cells;
    for (const CChartModel::CCellChange& c : model.ChangedCells())
        cells.emplace_back(c.nSeries, c.nCategory);
    return cells;
}

// A table of rows x cols with cell (i, j) = 10 i + j.
void Fill(CChartModel& model, int rows, int cols)
{
    // ASSERT inside a void helper only leaves the helper; the calling test goes on. With cell = 10
    // i + j, (2, 1) holds 21 and (0, 3) holds 3.
    ASSERT_TRUE(model.CreateTable(rows, cols, true));
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) model.PutCell(i, j, 10.0 * i + j);
}

}  // namespace

TEST(ChartModelJournal, CellsWrittenAndChangedAreListedInTableOrder)
{
    CChartModel model;
    Fill(model, 3, 4);
    // StartJournal takes the current table as the reference; nothing differs from it yet.
    model.StartJournal();
    EXPECT_TRUE(Changed(model).empty());
    model.PutCell(2, 1, 99.0);
    model.PutCell(0, 3, 5.0);
    EXPECT_TRUE(model.SetCell(1, 1, -1.0));  // 1-based: cell (0, 0)
    // (1, 2) already held 12.0, and a write of the same value is not a change.
    model.PutCell(1, 2, 12.0);               // written, but its value stays
    // Compared with the reference 21, not with the 99 written before, so (2, 1) is still a change.
    model.PutCell(2, 1, 98.0);               // the first old value counts
    EXPECT_EQ(model.GetJournalState(), CChartModel::EJournal::kCells);
    // Listed in table order, row by row: (0, 0) was written third but comes first.
    EXPECT_EQ(Changed(model), (Cells{{0, 0}, {0, 3}, {2, 1}}));
    // Written back to its old value: no change.
    model.PutCell(0, 3, 3.0);
    EXPECT_EQ(Changed(model), (Cells{{0, 0}, {2, 1}}));
    // The reader took (2, 1) as it is: no longer a change.
    model.SetReferenceValue(2, 1);
    EXPECT_EQ(Changed(model), (Cells{{0, 0}}));
    model.StartJournal();
    EXPECT_TRUE(Changed(model).empty());
}

TEST(ChartModelJournal, AReplacedTableOfTheSameCountsIsComparedWithTheKeptOne)
{
    CChartModel model;
    Fill(model, 2, 3);
    model.StartJournal();
    model.PutCell(0, 1, 7.0);  // before the replacement: its old value is the reference
    // As an undo puts a saved table back.
    double** rows = new double*[2];
    rows[0] = new double[3]{0.0, 7.0, 2.0};
    rows[1] = new double[3]{10.0, 11.0, -4.0};
    // The replacement has the same 2 x 3 counts, so every cell is compared with the reference: (0,
    // 1) holds 7 against 1 and (1, 2) holds -4 against 12, while 0, 2, 10 and 11 match.
    model.SetData(2, 3, rows, true);
    EXPECT_EQ(model.GetJournalState(), CChartModel::EJournal::kReplaced);
    EXPECT_EQ(Changed(model), (Cells{{0, 1}, {1, 2}}));
    // (1, 0) now holds 3 against the reference 10.
    model.PutCell(1, 0, 3.0);
    EXPECT_EQ(Changed(model), (Cells{{0, 1}, {1, 0}, {1, 2}}));
    model.SetReferenceValue(1, 0);
    EXPECT_EQ(Changed(model), (Cells{{0, 1}, {1, 2}}));
}

TEST(ChartModelJournal, ADeletedRowIsNamedAndTablesOfOtherCountsListNoCells)
{
    CChartModel model;
    Fill(model, 3, 2);
    model.StartJournal();
    // Deleting one row from the journalled table is named by its row, and no cells are listed.
    model.DeleteSeriesRow(1);
    EXPECT_EQ(model.GetJournalState(), CChartModel::EJournal::kRowDeleted);
    EXPECT_EQ(model.GetJournalDeletedRow(), 1);
    EXPECT_TRUE(Changed(model).empty());
    // A second deletion cannot be told as one deleted row: the state becomes kLost and the deleted
    // row reads -1.
    model.DeleteSeriesRow(0);
    EXPECT_EQ(model.GetJournalState(), CChartModel::EJournal::kLost);
    EXPECT_EQ(model.GetJournalDeletedRow(), -1);

    // A table of other counts has no cells to compare with the reference.
    Fill(model, 3, 2);
    model.StartJournal();
    // A 2 x 2 table against a 3 x 2 reference has no cells to compare, so the list is empty, and a
    // later deletion leaves the state kReplaced.
    ASSERT_TRUE(model.CreateTable(2, 2, true));
    EXPECT_TRUE(Changed(model).empty());
    model.DeleteSeriesRow(1);
    EXPECT_EQ(model.GetJournalState(), CChartModel::EJournal::kReplaced);
    EXPECT_TRUE(Changed(model).empty());
    model.StopJournal();
    EXPECT_FALSE(model.IsJournalOn());
}

TEST(ChartModelJournal, ManyWrittenCellsKeepTheReferenceAsATable)
{
    // A host writing every cell of a large table value by value: the journal holds a copy of
    // the reference instead of one record per cell, and tells the same changes.
    CChartModel model;
    Fill(model, 4, 1000);
    model.StartJournal();
    // 4000 writes, all equal to the reference except (2, 500), whose 520 becomes -1.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 1000; ++j)
            model.PutCell(i, j, (i == 2 && j == 500) ? -1.0 : 10.0 * i + j);
    EXPECT_EQ(model.GetJournalState(), CChartModel::EJournal::kReplaced);
    EXPECT_EQ(Changed(model), (Cells{{2, 500}}));
}

TEST(ChartLayoutValue, FreshLayoutHasTheDefaultMapping)
{
    const CChartLayout layout;
    EXPECT_EQ(1.0, layout.GetMapping().GetUnitsPerPixelX());
    EXPECT_EQ(1.0, layout.GetMapping().GetUnitsPerPixelY());
    EXPECT_EQ(0, layout.GetMapping().GetPixelOriginY());
    EXPECT_EQ(0, layout.GetPlotWidth());
    // y points up: world y -20 lies 20 pixel rows below pixel row 0.
    const POINT p = layout.GetMapping().WorldToPixel(10.0, -20.0);
    EXPECT_EQ(10, p.x);
    EXPECT_EQ(20, p.y);
}

TEST(PlotMapping, FormulasTruncateTowardZero)
{
    // Units per pixel in x and y, pixel origin x and y, world origin x and y, as the getters in
    // the Translate test show. x pixel = (wx - ox) / upp + px; y pixel = py - (wy - oy) / upp.
    const CPlotMapping mapping(0.5, 0.25, 100, 200, 1.0, 2.0);

    POINT p = mapping.WorldToPixel(3.0, 4.0);
    EXPECT_EQ(104, p.x);  // (3 - 1) / 0.5 + 100
    EXPECT_EQ(192, p.y);  // 200 - (4 - 2) / 0.25
    // -2.6 / 0.5 + 100 = 94.8 -> 94; 200 - 60.4 / 0.25 = -41.6 -> -41 (toward zero, not -42)
    p = mapping.WorldToPixel(-1.6, 62.4);
    EXPECT_EQ(94, p.x);
    EXPECT_EQ(-41, p.y);

    double wx = 0, wy = 0;
    // The inverse: (104 - 100) * 0.5 + 1 = 3 and (200 - 192) * 0.25 + 2 = 4.
    mapping.PixelToWorld(104, 192, wx, wy);
    EXPECT_EQ(3.0, wx);
    EXPECT_EQ(4.0, wy);
    // These convert lengths, with no origins: 4 / 0.5 = 8, 4 / 0.25 = 16, 3 * 0.5 = 1.5 and 3 *
    // 0.25 = 0.75.
    EXPECT_EQ(8.0, mapping.WorldToPixelsX(4.0));
    EXPECT_EQ(16.0, mapping.WorldToPixelsY(4.0));
    EXPECT_EQ(1.5, mapping.PixelsToWorldX(3.0));
    EXPECT_EQ(0.75, mapping.PixelsToWorldY(3.0));
}

TEST(PlotMapping, ExactWorldIsTheInverseOfExactPixel)
{
    const CPlotMapping mapping(0.5, 0.25, 100, 200, 1.0, 2.0);
    // Whole pixels agree with PixelToWorld; between them no truncation.
    double wx = 0, wy = 0;
    // (93 - 100) * 0.5 + 1 = -2.5 and (200 - 217) * 0.25 + 2 = -2.25.
    mapping.PixelToWorld(93, 217, wx, wy);
    EXPECT_EQ(mapping.ExactWorldX(93.0), wx);
    EXPECT_EQ(mapping.ExactWorldY(217.0), wy);
    EXPECT_EQ(mapping.ExactWorldX(104.5), 3.25);   // 4.5 * 0.5 + 1
    EXPECT_EQ(mapping.ExactWorldY(191.5), 4.125);  // 8.5 * 0.25 + 2
    for (double w : {-7.75, 0.0, 3.5, 1e6}) {
        // DOUBLE_EQ allows a few units in the last place, which a division followed by a
        // multiplication can leave.
        EXPECT_DOUBLE_EQ(mapping.ExactWorldX(mapping.ExactPixelX(w)), w);
        EXPECT_DOUBLE_EQ(mapping.ExactWorldY(mapping.ExactPixelY(w)), w);
    }
}

TEST(PlotMapping, TranslateMovesThePictureByTheVector)
{
    CPlotMapping mapping(0.5, 0.25, 100, 200, 1.0, 2.0);
    const POINT before = mapping.WorldToPixel(3.0, 4.0);
    // The world origin moves from (1, 2) to (1 - 5, 2 + 1.5).
    mapping.Translate(5.0, -1.5);
    // The world origin goes the other way; factors and pixel origin stay.
    EXPECT_EQ(mapping.GetWorldOriginX(), -4.0);
    EXPECT_EQ(mapping.GetWorldOriginY(), 3.5);
    EXPECT_EQ(mapping.GetPixelOriginX(), 100);
    EXPECT_EQ(mapping.GetPixelOriginY(), 200);
    EXPECT_EQ(mapping.GetUnitsPerPixelX(), 0.5);
    EXPECT_EQ(mapping.GetUnitsPerPixelY(), 0.25);
    // 5 units right is 10 pixels, 1.5 down is 6 pixels down.
    const POINT after = mapping.WorldToPixel(3.0, 4.0);
    EXPECT_EQ(after.x, before.x + 10);
    // y: (4 - 3.5) / 0.25 = 2 gives row 198 against 192 before.
    EXPECT_EQ(after.y, before.y + 6);
}

TEST(PlotMapping, DefaultAndDegenerateMappings)
{
    // The default: one unit a pixel, y up from pixel row 0.
    const POINT p = CPlotMapping().WorldToPixel(7.9, -3.5);
    EXPECT_EQ(7, p.x);
    EXPECT_EQ(3, p.y);
    // Beyond +-2^27 the pixel is clamped, so shapes can add their few pixels without overflow;
    // NaN gives 0.
    struct Case {
        double upp;
        double x;
        LONG px;
    };
    const Case cases[] = {
        {1e-300, 1.0, 134217727}, {1e-300, -1.0, -134217727},    {0.0, 0.0, 0},  // 0 / 0
        {1.0, 3e9, 134217727},    {1.0, 134217726.0, 134217726},
    };
    for (const Case& c : cases) {
        const POINT q = CPlotMapping(c.upp, 1.0, 0, 0).WorldToPixel(c.x, 0.0);
        EXPECT_EQ(q.x, c.px) << c.upp << " " << c.x;
    }
}

TEST(ChartModel, DefaultPaletteWrapsAfterSixteen)
{
    const COLORREF table[16] = {
        0x00FF8080, 0x00400080, 0x00AFFFFF, 0x00FFFFC8, 0x00000040, 0x008080FF,
        0x00FF8000, 0x00FFBEBE, 0x00400000, 0x00FF00FF, 0x0000FFFF, 0x00FFFF00,
        0x00800040, 0x00000040, 0x00404000, 0x00800000,
    };
    // 48 colours cover three rounds of 16, each compared with table[n % 16].
    for (int n = 0; n < 48; ++n) EXPECT_EQ(table[n % 16], DefaultPaletteColor(n)) << n;
    EXPECT_EQ(RGB(128, 128, 255), DefaultPaletteColor(0));
    // Entries 4 and 13 of the table hold the same value, so one round of 16 repeats a colour.
    EXPECT_EQ(DefaultPaletteColor(4), DefaultPaletteColor(13));
}

// X values of scatter charts come from the category labels, read as numbers when every one,
// trimmed, is one; the labels themselves stay as stored.
class XValuesTest : public ::testing::Test {
protected:
    void SetLabels(const std::vector<std::string>& labels)
    {
        // One series with one category per label; the labels are set 1-based through a short
        // index.
        ASSERT_TRUE(wnd.GetModel()->CreateTable(1, static_cast<int>(labels.size()), true));
        wnd.InitLegendNames(24);
        for (std::size_t j = 0; j < labels.size(); ++j)
            ASSERT_TRUE(wnd.SetSortAxisSign(static_cast<short>(j + 1), labels[j]));
    }
    // As the layout does it.
    std::vector<double> XValues()
    {
        const NameArray* pLabels = wnd.GetNames().GetSortAxisSigns();
        const int C = wnd.GetModel()->GetCategoryCount();
        // Decides once whether every label is numeric and then reads all X values that way.
        return chartlayout::XValues(pLabels, C, chartlayout::AreLabelsNumeric(pLabels, C));
    }
    CChartWnd wnd;
};

TEST_F(XValuesTest, NumericLabelsGiveTheXValuesAndStayAsStored)
{
    SetLabels({" 10", "20 ", "-5"});
    const std::vector<double> x = XValues();
    EXPECT_EQ((std::vector<double>{10, 20, -5}), x);
    EXPECT_EQ(" 10", wnd.GetCategoryLabel(0));
    EXPECT_EQ("20 ", wnd.GetCategoryLabel(1));
    // Range 25: unit 5; 25 lies 5 above 20 and -10 lies 5 below -5.
    const CValueScale s = chartlayout::XScale(x);
    EXPECT_EQ(20.0, s.max);
    EXPECT_EQ(-5.0, s.min);
    EXPECT_EQ(5.0, s.unit);
    EXPECT_EQ(5, s.pos);
    EXPECT_EQ(2, s.neg);
    EXPECT_EQ(25.0, s.top);
    EXPECT_EQ(-10.0, s.bottom);
}

TEST_F(XValuesTest, AnyNonNumericLabelNumbersTheCategories)
{
    SetLabels({"1", "2", "x"});
    // "x" is not a number, so the categories are numbered 1..3; once label 3 becomes "2.5", every
    // label is numeric.
    EXPECT_EQ((std::vector<double>{1, 2, 3}), XValues());
    wnd.SetSortAxisSign(3, "2.5");
    EXPECT_EQ((std::vector<double>{1, 2, 2.5}), XValues());
}

TEST(XValuesRule, MissingLabelsAreNotNumericAndNoLabelsAreNoValues)
{
    const NameArray two{"1", "2"};
    // Two labels for three categories are not numeric; null labels are numeric only for zero
    // categories, and no categories give no X values and a scale bottom of 0.
    EXPECT_FALSE(chartlayout::AreLabelsNumeric(&two, 3));
    EXPECT_FALSE(chartlayout::AreLabelsNumeric(nullptr, 1));
    EXPECT_TRUE(chartlayout::AreLabelsNumeric(nullptr, 0));
    EXPECT_EQ((std::vector<double>{1, 2, 3}), chartlayout::XValues(&two, 3, false));
    EXPECT_TRUE(chartlayout::XValues(&two, 0, true).empty());
    const CValueScale none = chartlayout::XScale({});
    EXPECT_EQ(0.0, none.bottom);
}
