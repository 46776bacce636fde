// Value ranges by type, the unit search and the label format.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/charts/ChartTypes.h"
#include "engine/charts/scale/ValueScale.h"

using namespace chartscale;

namespace {

// A value table as the model holds it: rows of series, columns of categories.
struct Table {
    std::vector<std::vector<double>> rows;
    std::vector<const double*> ptrs;
    explicit Table(std::vector<std::vector<double>> r) : rows(std::move(r))
    {
        for (auto& row : rows) ptrs.push_back(row.data());
    }
    const double* const* v() const { return ptrs.data(); }
    int S() const { return static_cast<int>(rows.size()); }
    int C() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
};

struct ScaleCase {
    double max, min;
    int type;
    double unit;
    int pos, neg;
};

class ScaleSearch : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleSearch, UnitAndCounts)
{
    const ScaleCase c = GetParam();
    double unit = -1;
    int pos = -2, neg = -2;
    EXPECT_TRUE(scale(c.max, c.min, c.type, unit, pos, neg));
    EXPECT_DOUBLE_EQ(unit, c.unit);
    EXPECT_EQ(pos, c.pos);
    EXPECT_EQ(neg, c.neg);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleSearch,
    ::testing::Values(ScaleCase{85, 0, 1, 10, 9, 0},      // 5 of headroom is enough
                      ScaleCase{87, 0, 1, 10, 10, 0},     // 3/10 is not more than 0.3
                      ScaleCase{90, 0, 1, 10, 10, 0},     // never exactly on the top tick
                      ScaleCase{4.2, 0, 1, 0.5, 9, 0},    // unit from the fraction branch
                      ScaleCase{50, -20, 1, 10, 6, 3},    // both sides from the range 70
                      ScaleCase{-5, -12, 1, 2, 0, 7},     // all negative
                      ScaleCase{100, 0, 3, 20, 5, 0},     // 100% may end on 100
                      ScaleCase{100, -100, 3, 50, 2, 2},  // 100% both sides
                      ScaleCase{0, 0, 1, 1, 1, 0},        // all zero: fallback 0 to 1
                      ScaleCase{0, 0, 3, 1, 1, 0}));      // all zero 100%

// The whole recipe from a table, as the layout and the rescale after an edit store it.
struct TableScaleCase {
    const char* name;
    int type;
    std::vector<std::vector<double>> rows;
    double max, min, unit;
    int pos, neg;
    double top, bottom;
};

const TableScaleCase kTableScales[] = {
    {"positive columns", 1, {{40, 30, 20, 10}, {20, 15, 10, 30}}, 40, 10, 5, 9, 0, 45, 0},
    {"both signs", 1, {{40, -30, 20, 10}, {20, 15, -10, 30}}, 40, -30, 10, 5, 4, 50, -40},
    {"both signs, bars", 7, {{40, -30, 20, 10}, {20, 15, -10, 30}}, 40, -30, 10, 5, 4, 50, -40},
    {"all negative", 1, {{-5, -12}}, -5, -12, 2, 0, 7, 0, -14},
    {"all zero", 1, {{0, 0}, {0, 0}}, 0, 0, 1, 1, 0, 1, 0},
    {"all zero, 100%", 3, {{0, 0}, {0, 0}}, 0, 0, 1, 1, 0, 1, 0},
    {"100% columns", 3, {{1, 2}, {3, 4}}, 100, 0, 20, 5, 0, 100, 0},
    {"100% with a negative share",
     3,
     {{1, 0, 1}, {1, 0, -3}, {2, 0, 0}},
     100,
     -75,
     20,
     5,
     4,
     100,
     -80},
    {"stacked columns", 2, {{5, 1}, {-3, -1}, {4, 1}}, 9, -3, 2, 5, 2, 10, -4},
    {"stacked lines, running sums", 14, {{2, 1}, {-10, 1}, {3, 1}}, 3, -8, 2, 2, 5, 4, -10},
    {"dragged past the top", 1, {{40, 30, 20, 10}, {20, 150, 10, 30}}, 150, 10, 20, 8, 0, 160, 0},
    {"dragged past the bottom",
     1,
     {{40, -30, 20, 10}, {20, -75, -10, 30}},
     40,
     -75,
     20,
     3,
     5,
     60,
     -100},
    {"no table", 1, {}, 0, 0, 1, 1, 0, 1, 0},
};

TEST(ComputeScale, FromTheTable)
{
    for (const TableScaleCase& c : kTableScales) {
        SCOPED_TRACE(c.name);
        const Table t(c.rows);
        const Scale s = ComputeScale(t.S() > 0 ? t.v() : nullptr, t.S(), t.C(), c.type);
        EXPECT_DOUBLE_EQ(s.max, c.max);
        EXPECT_DOUBLE_EQ(s.min, c.min);
        EXPECT_DOUBLE_EQ(s.unit, c.unit);
        EXPECT_EQ(s.pos, c.pos);
        EXPECT_EQ(s.neg, c.neg);
        EXPECT_DOUBLE_EQ(s.top, c.top);
        EXPECT_DOUBLE_EQ(s.bottom, c.bottom);
        // A zero end is +0: the number format and the scene would write "-0".
        EXPECT_FALSE(s.bottom == 0.0 && std::signbit(s.bottom));
        EXPECT_EQ(s.top, s.pos * s.unit);
        EXPECT_EQ(s.bottom, -(s.neg * s.unit));
    }
}

TEST(NiceUnit, ZeroRangeGivesZeroUnitAndFailedCount)
{
    int count = 0;
    EXPECT_EQ(niceUnit(0.0, 1, count), 0.0);
    EXPECT_EQ(count, 14);
}

TEST(NiceUnit, FractionBranchScalesBack)
{
    int count = 0;
    // b = 0.0042 -> 0.42 after two multiplications -> 0.5 -> times 0.1 twice.
    EXPECT_DOUBLE_EQ(niceUnit(0.042, 1, count), 0.5 * 0.1 * 0.1);
    EXPECT_EQ(count, 9);
}

TEST(NiceUnit, LargeRangesUseWholeDecades)
{
    int count = 0;
    EXPECT_DOUBLE_EQ(niceUnit(1234567.0, 1, count), 200000.0);  // d = 1 after five divisions
    EXPECT_EQ(count, 7);
    EXPECT_DOUBLE_EQ(niceUnit(30.0, 1, count), 5.0);  // d = 3 -> 5
    EXPECT_EQ(count, 7);
    // Far beyond any integer type: still a unit of the right decade.
    EXPECT_DOUBLE_EQ(niceUnit(6e30, 1, count), 10.0 * 1e29);
}

TEST(SideCount, NoneFoundGivesMinusOne)
{
    EXPECT_EQ(sideCount(100.0, 1.0, 1), -1);
    EXPECT_EQ(sideCount(-20.0, 10.0, 1), 3);
    EXPECT_EQ(sideCount(20.0, 10.0, 3), 2);  // 100%: equal is enough
}

TEST(ValueRange, DefaultRuleStartsAtFirstValue)
{
    Table t({{5, 7}, {6, 8}});
    EXPECT_EQ(maximum(t.v(), t.S(), t.C(), 1), 8);
    EXPECT_EQ(minimum(t.v(), t.S(), t.C(), 1), 5);  // not 0: starts from v[0][0]
    EXPECT_EQ(maximum(nullptr, 0, 0, 1), 0);
}

TEST(ValueRange, StackedColumnsSumEachSign)
{
    Table t({{5, 1}, {-3, -1}, {4, 1}});
    EXPECT_EQ(maximum(t.v(), t.S(), t.C(), 2), 9);
    EXPECT_EQ(minimum(t.v(), t.S(), t.C(), 2), -3);
    Table pos({{1, 2}, {3, 4}});
    EXPECT_EQ(minimum(pos.v(), pos.S(), pos.C(), 8), 0);  // starts from 0
}

TEST(ValueRange, PercentColumnsAndZeroCategory)
{
    Table t({{1, 0, 1}, {1, 0, -3}, {2, 0, 0}});
    EXPECT_DOUBLE_EQ(maximum(t.v(), t.S(), t.C(), 3), 100.0);
    EXPECT_DOUBLE_EQ(minimum(t.v(), t.S(), t.C(), 3), -75.0);
    Table zero({{0, 0}, {0, 0}});
    EXPECT_EQ(maximum(zero.v(), zero.S(), zero.C(), 6), 0.0);
    EXPECT_EQ(minimum(zero.v(), zero.S(), zero.C(), 6), 0.0);
}

TEST(ValueRange, StackedLineRunningSums)
{
    // The running sum after series 1 (2 - 10 = -8) is below every single value but one.
    Table t({{2, 1}, {-10, 1}, {3, 1}});
    EXPECT_EQ(minimum(t.v(), t.S(), t.C(), 14), -8);
    EXPECT_EQ(maximum(t.v(), t.S(), t.C(), 14), 3);
    EXPECT_EQ(minimum(t.v(), t.S(), t.C(), 17), -8);
    EXPECT_EQ(minimum(t.v(), t.S(), t.C(), 22), -8);
    EXPECT_EQ(minimum(t.v(), t.S(), t.C(), 13), -10);  // plain line: single values
}

TEST(ValueRange, PercentLineRunningShares)
{
    Table t({{1, 0}, {-1, 0}, {2, 0}});
    EXPECT_DOUBLE_EQ(maximum(t.v(), t.S(), t.C(), 15), 50.0);  // 25 - 25 + 50
    EXPECT_DOUBLE_EQ(minimum(t.v(), t.S(), t.C(), 23), 0.0);
}

TEST(Format, TrimsZerosAndPoint)
{
    EXPECT_EQ(format(0.1, false), "0.1");
    EXPECT_EQ(format(1234567.0, false), "1234567");
    EXPECT_EQ(format(50, true), "50%");
    EXPECT_EQ(format(12.5, false), "12.5");
    EXPECT_EQ(format(-0.25, false), "-0.25");
    EXPECT_EQ(format(0, false), "0");
    EXPECT_EQ(format(100, true), "100%");
    EXPECT_EQ(format(0.1 * 3, false), "0.3");  // six decimals round the binary noise away
}

// A dragged value keeps the decimals of the scale's labels, or those one pixel reaches when it
// reaches finer, never more than six.
TEST(DragPrecision, DecimalsFromTheUnitAndThePixel)
{
    const struct {
        double unit, perPixel;
        int decimals;
    } cases[] = {
        {5, 0.0625, 1},   // a pixel reaches tenths
        {5, 0.2, 0},      // a pixel is more than a tenth
        {2, 0.1, 1},      // exactly a tenth
        {0.25, 0.2, 2},   // the labels show hundredths
        {0.5, 0.004, 2},  // a pixel reaches hundredths
        {1000, 12.5, 0},  // a pixel is many units
        {1, 1e-9, 6},     // no more than the number format writes
        {1, 0.0, 6},      // no scale to go by
        {0.1, -1.0, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dragDecimals(c.unit, c.perPixel), c.decimals) << c.unit << " " << c.perPixel;
}

TEST(DragPrecision, RoundsAsTheNumberFormatWrites)
{
    EXPECT_EQ(roundToDecimals(20.818898, 1), 20.8);
    EXPECT_EQ(format(roundToDecimals(20.818898, 1), false), "20.8");
    EXPECT_EQ(roundToDecimals(20.85, 0), 21.0);
    EXPECT_EQ(roundToDecimals(-3.14159, 2), -3.14);
    EXPECT_EQ(format(roundToDecimals(-0.01, 1), false), "0");  // no "-0"
    EXPECT_EQ(roundToDecimals(4.8, 1), 4.8);
    EXPECT_EQ(roundToDecimals(1e300, 1), 1e300);
    EXPECT_TRUE(std::isinf(roundToDecimals(HUGE_VAL, 1)));
}

TEST(ChartTypes, Families)
{
    for (int t : {19, 20, 29, 30, 31, 32}) EXPECT_TRUE(charttype::IsPie(t)) << t;
    for (int t : {1, 7, 21, 24, 27, 28, 33}) EXPECT_FALSE(charttype::IsPie(t)) << t;
    for (int t : {0, 27, 28, 36, -1}) EXPECT_FALSE(charttype::HasLayout(t)) << t;
    for (int t = 1; t <= 26; ++t) EXPECT_TRUE(charttype::HasLayout(t)) << t;
}

}  // namespace
