// CChartNames: absent and empty arrays, default entries, the legend's source, and what copies
// share.
#include <gtest/gtest.h>

#include "engine/data/ChartModel.h"
#include "engine/document/ChartNames.h"

TEST(ChartNames, AbsentDiffersFromEmpty)
{
    CChartNames names;
    EXPECT_FALSE(names.HasNames());
    EXPECT_EQ(nullptr, names.GetSortAxisSigns());
    names.SetSortAxisSigns(NameArray{});
    ASSERT_NE(nullptr, names.GetSortAxisSigns());
    EXPECT_TRUE(names.GetSortAxisSigns()->empty());
    EXPECT_TRUE(names.HasNames());
    names.SetSortAxisSigns(std::nullopt);
    EXPECT_EQ(nullptr, names.GetSortAxisSigns());
    EXPECT_FALSE(names.HasNames());
}

TEST(ChartNames, GrowingMakesBothArraysOfAKindAndKeepsEntries)
{
    CChartNames names;
    names.GrowNames(2, 0);
    ASSERT_NE(nullptr, names.GetSeriesNames());
    ASSERT_NE(nullptr, names.GetSortAxisSigns());
    EXPECT_EQ((NameArray{"系列1", "系列2"}), *names.GetSeriesNames());
    EXPECT_TRUE(names.GetSortAxisSigns()->empty());
    EXPECT_FALSE(names.HasColors());

    (*names.GetSeriesNames())[0] = "Nord";
    names.GrowNames(3, 2);
    EXPECT_EQ((NameArray{"Nord", "系列2", "系列3"}), *names.GetSeriesNames());
    EXPECT_EQ((NameArray{"1", "2"}), *names.GetSortAxisSigns());
    names.GrowNames(1, 1);  // fewer: nothing removed
    EXPECT_EQ(3u, names.GetSeriesNames()->size());

    names.GrowColors(1, 3);
    EXPECT_EQ((ColorArray{DefaultPaletteColor(0)}), *names.GetSeriesColors());
    EXPECT_EQ((ColorArray{DefaultPaletteColor(0), DefaultPaletteColor(1), DefaultPaletteColor(2)}),
              *names.GetCategoryColors());
}

TEST(ChartNames, LegendShowsTheArraysOfItsSource)
{
    CChartNames names;
    names.GrowNames(2, 3);
    names.GrowColors(2, 3);
    struct Case {
        CLegendSource source;
        const NameArray* names;
        const ColorArray* colors;
    };
    const Case cases[] = {
        {CLegendSource::None, nullptr, nullptr},
        {CLegendSource::Series, names.GetSeriesNames(), names.GetSeriesColors()},
        {CLegendSource::Categories, names.GetSortAxisSigns(), names.GetCategoryColors()},
    };
    for (const Case& c : cases) {
        names.SetLegendNameSource(c.source);
        names.SetLegendColorSource(c.source);
        EXPECT_EQ(c.names, names.GetLegendNames()) << static_cast<int>(c.source);
        EXPECT_EQ(c.colors, names.GetLegendColors()) << static_cast<int>(c.source);
    }

    // Releasing the series takes a legend that showed them along; the categories' stay.
    names.ReleaseSeries();
    EXPECT_EQ(CLegendSource::Categories, names.GetLegendNameSource());
    names.SetLegendNameSource(CLegendSource::Series);
    names.SetLegendColorSource(CLegendSource::Series);
    names.ReleaseSeries();
    EXPECT_EQ(CLegendSource::None, names.GetLegendNameSource());
    EXPECT_EQ(CLegendSource::None, names.GetLegendColorSource());
    EXPECT_NE(nullptr, names.GetSortAxisSigns());
    EXPECT_NE(nullptr, names.GetCategoryColors());
}

TEST(ChartNames, CopiesShareTheArraysThatExist)
{
    EXPECT_FALSE(CChartNames().SharesArraysWith(CChartNames()));

    CChartNames source;
    source.GrowNames(2, 2);
    source.SetLegendNameSource(CLegendSource::Series);
    CChartNames copy = source;
    EXPECT_TRUE(copy.SharesArraysWith(source));
    EXPECT_EQ(source.GetLegendNames(), copy.GetLegendNames());
    (*copy.GetSeriesNames())[0] = "Nord";
    EXPECT_EQ("Nord", (*source.GetSeriesNames())[0]);

    // An array the copy has to add is its own, and one the source adds later stays the source's.
    copy.GrowColors(2, 2);
    EXPECT_EQ(nullptr, source.GetSeriesColors());
    source.GrowColors(2, 2);
    EXPECT_NE(source.GetSeriesColors(), copy.GetSeriesColors());

    // Releasing drops the copy's hold only.
    copy.ReleaseSeries();
    ASSERT_NE(nullptr, source.GetSeriesNames());
    EXPECT_EQ("Nord", (*source.GetSeriesNames())[0]);
}
