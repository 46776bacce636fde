/*
 * Checks the chart type table that the command line tool describes: the name for each type number,
 * which numbers count as chart types, and the ranges text built from them. Types 27 and 28 have
 * names but no layout, so they are not chart types, and 36 lies past the table.
 */
#include <gtest/gtest.h>

#include "cli/Usage.h"

TEST(Usage, ChartTypeNamesComeFromTheTypeTable)
{
    struct Case {
        int type;
        const char* name;
    } cases[] = {
        {1, "clustered column"},
        {5, "3-D stacked column"},
        {9, "100% stacked bar"},
        {10, "3-D clustered bar"},
        {13, "line"},
        {18, "100% stacked line with markers"},
        {20, "3-D pie"},
        {22, "stacked area"},
        {24, "scatter"},
        {25, "scatter, smooth lines with markers"},
        {26, "scatter, smooth lines"},
        {27, "pie without a layout"},
        {31, "3-D pie"},
        {36, "not a type"},
    };
    // 20 and 31 share a name, and 36 gets "not a type".
    for (const auto& c : cases) EXPECT_EQ(ChartTypeName(c.type), c.name) << c.type;
    EXPECT_FALSE(IsChartTypeNumber(0));
    EXPECT_TRUE(IsChartTypeNumber(1));
    EXPECT_TRUE(IsChartTypeNumber(35));
    EXPECT_FALSE(IsChartTypeNumber(36));
}

TEST(Usage, OnlyTypesWithALayoutAreChartTypes)
{
    EXPECT_FALSE(IsChartTypeNumber(27));
    EXPECT_FALSE(IsChartTypeNumber(28));
    for (int t : {19, 26, 29, 31, 33}) EXPECT_TRUE(IsChartTypeNumber(t)) << t;
    // The ranges text leaves out 27 and 28, which splits 1 to 35 into two runs.
    EXPECT_EQ(ChartTypeRanges(), "1 to 26, 29 to 35");
}
