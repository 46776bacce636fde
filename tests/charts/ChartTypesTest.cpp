// The chart-type table: one row per type, and the predicates read from it.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "engine/charts/ChartFamily.h"
#include "engine/charts/ChartTypes.h"

using namespace charttype;

namespace {

using F = Family;
using S = chartseries::Stack;
using A = ScaleKind;

// The fields smooth, swapAxes and legendCategories are not stored here; the test derives them from
// the type number and the family.
struct Expected {
    int type;
    Family family;
    chartseries::Stack stack;
    bool threeD;
    ScaleKind scale;
    bool markers;
};

// The rows are in type order from 1 to 35. The count check ties this table to kLast, so a new type
// needs a row here. Rows 27 and 28 have family kNone.
constexpr Expected kTypes[] = {
    {1, F::kColumn, S::kNone, false, A::kCategory, false},
    {2, F::kColumn, S::kSum, false, A::kCategory, false},
    {3, F::kColumn, S::kPercent, false, A::kCategory, false},
    {4, F::kColumn3D, S::kNone, true, A::kCategory, false},
    {5, F::kColumn3D, S::kSum, true, A::kCategory, false},
    {6, F::kColumn3D, S::kPercent, true, A::kCategory, false},
    {7, F::kBar, S::kNone, false, A::kCategory, false},
    {8, F::kBar, S::kSum, false, A::kCategory, false},
    {9, F::kBar, S::kPercent, false, A::kCategory, false},
    {10, F::kBar3D, S::kNone, true, A::kCategory, false},
    {11, F::kBar3D, S::kSum, true, A::kCategory, false},
    {12, F::kBar3D, S::kPercent, true, A::kCategory, false},
    {13, F::kLine, S::kNone, false, A::kCategory, false},
    {14, F::kLine, S::kSum, false, A::kCategory, false},
    {15, F::kLine, S::kPercent, false, A::kCategory, false},
    {16, F::kLine, S::kNone, false, A::kCategory, true},
    {17, F::kLine, S::kSum, false, A::kCategory, true},
    {18, F::kLine, S::kPercent, false, A::kCategory, true},
    {19, F::kPie, S::kNone, false, A::kNone, false},
    {20, F::kPie3D, S::kNone, true, A::kNone, false},
    {21, F::kArea, S::kNone, false, A::kCategory, false},
    {22, F::kArea, S::kSum, false, A::kCategory, false},
    {23, F::kArea, S::kPercent, false, A::kCategory, false},
    {24, F::kScatter, S::kNone, false, A::kXValue, true},
    {25, F::kScatter, S::kNone, false, A::kXValue, true},
    {26, F::kScatter, S::kNone, false, A::kXValue, false},
    {27, F::kNone, S::kNone, false, A::kNone, false},
    {28, F::kNone, S::kNone, false, A::kNone, false},
    {29, F::kPie, S::kNone, false, A::kNone, false},
    {30, F::kPie, S::kNone, false, A::kNone, false},
    {31, F::kPie3D, S::kNone, true, A::kNone, false},
    {32, F::kPie, S::kNone, false, A::kNone, false},
    {33, F::kArea, S::kNone, false, A::kCategory, false},
    {34, F::kArea, S::kSum, false, A::kCategory, false},
    {35, F::kArea, S::kPercent, false, A::kCategory, false},
};

// Looks each row up by its type number rather than by its position, and checks the stored fields
// and the derived ones against Info.
TEST(ChartTypeTable, RowOfEveryType)
{
    // kLast must equal the table length, here 35, so every number from 1 to kLast has a row.
    ASSERT_EQ(std::size(kTypes), static_cast<size_t>(kLast));
    for (const Expected& e : kTypes) {
        SCOPED_TRACE(e.type);
        const TypeInfo& t = Info(e.type);
        EXPECT_EQ(t.family, e.family);
        EXPECT_EQ(t.stack, e.stack);
        EXPECT_EQ(t.threeD, e.threeD);
        EXPECT_EQ(t.scale, e.scale);
        EXPECT_EQ(t.markers, e.markers);
        // Only 25 and 26 are smooth; 24 has markers but is not smooth, and 26 is smooth without
        // markers.
        EXPECT_EQ(t.smooth, e.type == 25 || e.type == 26);
        EXPECT_EQ(t.swapAxes, e.family == F::kBar || e.family == F::kBar3D);
        EXPECT_EQ(t.legendCategories, e.family == F::kPie || e.family == F::kPie3D);
        // HasLayout is false only for the kNone family, which makes 27 and 28 the only numbers in
        // range without a layout.
        EXPECT_EQ(HasLayout(e.type), e.family != F::kNone);
    }
}

TEST(ChartTypeTable, NumbersOutsideTheRangeShareTheEmptyRow)
{
    // kNoType, negatives and numbers past kLast all resolve to the empty row, whose makers pointer
    // is chartfamily::kBase.
    for (int t : {kNoType, -1, kLast + 1, 1000}) {
        SCOPED_TRACE(t);
        const TypeInfo& i = Info(t);
        EXPECT_EQ(i.family, F::kNone);
        EXPECT_EQ(i.stack, S::kNone);
        EXPECT_EQ(i.scale, A::kNone);
        EXPECT_EQ(i.makers, &chartfamily::kBase);
    }
}

// The predicates select exactly the numbers they always stood for.
TEST(ChartTypeTable, PredicatesSelectTheirTypes)
{
    // Scans from -1 to kLast + 1, so each predicate is also shown to reject the out-of-range
    // neighbours on both sides.
    auto members = [](bool (*pred)(int)) {
        std::vector<int> v;
        for (int t = -1; t <= kLast + 1; ++t)
            if (pred(t)) v.push_back(t);
        return v;
    };
    using V = std::vector<int>;
    EXPECT_EQ(members(IsPie), (V{19, 20, 29, 30, 31, 32}));
    EXPECT_EQ(members(IsPie2D), (V{19, 29, 30, 32}));
    EXPECT_EQ(members(IsBar), (V{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(members(IsArea), (V{21, 22, 23, 33, 34, 35}));
    // Percent takes the third type of each column, bar, line and area group: 3, 6, 9 and 12 for
    // columns and bars, 15 and 18 for lines, 23 and 35 for areas.
    EXPECT_EQ(members(IsPercent), (V{3, 6, 9, 12, 15, 18, 23, 35}));
    EXPECT_EQ(members(IsStackedColumnOrBar), (V{2, 5, 8, 11}));
    EXPECT_EQ(members(IsPercentColumnOrBar), (V{3, 6, 9, 12}));
    // The stacked line and area types are 14, 17, 22 and 34, the middle type of each line or area
    // group.
    EXPECT_EQ(members(IsStackedLineOrArea), (V{14, 17, 22, 34}));
    EXPECT_EQ(members(IsPercentLineOrArea), (V{15, 18, 23, 35}));
}

}  // namespace
