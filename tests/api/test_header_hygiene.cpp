// The public header brings no platform names: a host with its own POINT, RECT, BOOL, TRUE and
// RGB includes it and compiles.
struct POINT {
    int px, py;
};
struct RECT {
    int l, t, r, b;
};
using BOOL = bool;
constexpr int TRUE = 7;
constexpr int RGB(int r, int g, int b)
{
    return r + g + b;
}

#include <gtest/gtest.h>

#include <plotwell/ChartView.h>

TEST(ChartViewHeader, LeavesTheHostsOwnPlatformNamesAlone)
{
    const POINT p{1, 2};
    const RECT r{0, 0, 3, 4};
    const BOOL b = TRUE == 7;
    EXPECT_EQ(p.py + r.b + RGB(1, 1, 1), 9);
    EXPECT_TRUE(b);
    EXPECT_EQ(static_cast<int>(plotwell::ChartType::Pie), 19);
}
