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

// GrowNames creates the series-name array and the SortAxisSigns array together. The series get
// numbered default names from 1. Zero categories still leave an existing but empty array. Colors
// are a separate kind and stay absent.
TEST(ChartNames, GrowingMakesBothArraysOfAKindAndKeepsEntries)
{
    CChartNames names;
    names.GrowNames(2, 0);
    ASSERT_NE(nullptr, names.GetSeriesNames());
    ASSERT_NE(nullptr, names.GetSortAxisSigns());
    EXPECT_EQ((NameArray{"系列1", "系列2"}), *names.GetSeriesNames());
    EXPECT_TRUE(names.GetSortAxisSigns()->empty());
    EXPECT_FALSE(names.HasColors());

    names.GetSeriesNames()->Set(0, "Nord");
    // Growing keeps what is there: the renamed first series survives, only the third series gets
    // its numbered default, and the categories go from none to "1" and "2".
    names.GrowNames(3, 2);
    EXPECT_EQ((NameArray{"Nord", "系列2", "系列3"}), *names.GetSeriesNames());
    EXPECT_EQ((NameArray{"1", "2"}), *names.GetSortAxisSigns());
    names.GrowNames(1, 1);  // fewer: nothing removed
    EXPECT_EQ(3u, names.GetSeriesNames()->size());

    // GrowColors fills each new slot with DefaultPaletteColor of its 0-based index. The category
    // colors therefore run from palette 0 to 2, independently of the series colors.
    names.GrowColors(1, 3);
    EXPECT_EQ((ColorArray{DefaultPaletteColor(0)}), *names.GetSeriesColors());
    EXPECT_EQ((ColorArray{DefaultPaletteColor(0), DefaultPaletteColor(1), DefaultPaletteColor(2)}),
              *names.GetCategoryColors());
}

// A million categories hold no label until one is renamed; a renamed or removed entry leaves
// every other entry's text as it was.
TEST(ChartNames, DefaultCategoryLabelsAreMadeWhenRead)
{
    CChartNames names;
    names.GrowNames(1, 1000000);
    NameArray& labels = *names.GetSortAxisSigns();
    EXPECT_EQ(1000000u, labels.size());
    // NamedCount of 0 shows that no default label is stored. At and View produce the numbered text
    // only when read, and View takes a caller-owned scratch string.
    EXPECT_EQ(0u, labels.NamedCount());
    std::string scratch;
    EXPECT_EQ("1", labels.At(0));
    EXPECT_EQ("1000000", labels.View(999999, scratch));

    NameArray small{"a"};
    // GrowNumbered pads from the current size, giving entries 2 to 5 their 1-based positions as
    // text. Erase then shifts later entries down with their texts kept, so "3" moves to index 1
    // without being renumbered.
    small.GrowNumbered(5);
    small.Set(3, "x");
    EXPECT_EQ((std::vector<std::string>{"a", "2", "3", "x", "5"}), small.ToVector());
    small.Erase(1);
    EXPECT_EQ((std::vector<std::string>{"a", "3", "x", "5"}), small.ToVector());
    small.Append("y");
    EXPECT_EQ((NameArray{"a", "3", "x", "5", "y"}), small);
    // Set on an index past the end is ignored and does not grow the array.
    small.Set(9, "out of range");
    EXPECT_EQ(5u, small.size());

    NameArray numbered;
    numbered.GrowNumbered(3);
    // Equality compares the texts as read, so numbered defaults equal the same strings given
    // literally.
    EXPECT_EQ((NameArray{"1", "2", "3"}), numbered);
    EXPECT_FALSE((NameArray{"1", "2", "4"}) == numbered);
}

// The legend's name source and color source are set separately. For each source, the legend
// getters return the very same pointers as the direct getters, and None gives nullptr.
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
    // With the legend on the series, releasing them resets both sources to None. The category
    // arrays are untouched.
    names.ReleaseSeries();
    EXPECT_EQ(CLegendSource::None, names.GetLegendNameSource());
    EXPECT_EQ(CLegendSource::None, names.GetLegendColorSource());
    EXPECT_NE(nullptr, names.GetSortAxisSigns());
    EXPECT_NE(nullptr, names.GetCategoryColors());
}

TEST(ChartNames, CopiesShareTheArraysThatExist)
{
    // Two default objects hold no arrays, so there is nothing to share.
    EXPECT_FALSE(CChartNames().SharesArraysWith(CChartNames()));

    CChartNames source;
    source.GrowNames(2, 2);
    source.SetLegendNameSource(CLegendSource::Series);
    // A copy shares the arrays that exist, so a rename through the copy is seen through the
    // source.
    CChartNames copy = source;
    EXPECT_TRUE(copy.SharesArraysWith(source));
    EXPECT_EQ(source.GetLegendNames(), copy.GetLegendNames());
    copy.GetSeriesNames()->Set(0, "Nord");
    EXPECT_EQ("Nord", source.GetSeriesNames()->At(0));

    // An array the copy has to add is its own, and one the source adds later stays the source's.
    copy.GrowColors(2, 2);
    EXPECT_EQ(nullptr, source.GetSeriesColors());
    source.GrowColors(2, 2);
    EXPECT_NE(source.GetSeriesColors(), copy.GetSeriesColors());

    // Releasing drops the copy's hold only.
    copy.ReleaseSeries();
    ASSERT_NE(nullptr, source.GetSeriesNames());
    EXPECT_EQ("Nord", source.GetSeriesNames()->At(0));
}
