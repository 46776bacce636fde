// Tick labels: the four layouts, category labels from the paint context, and the number format.
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "ShapeTestSupport.h"
#include "engine/entities/axes/NumberFormat.h"
#include "engine/entities/axes/ScaleLabelsEntity.h"

namespace {

// 100 pixels per world unit; text height 16 pixels = 0.16 world units.
class LabelsTest : public ShapeTest {
protected:
    LabelsTest()
    {
        // At 100 pixels per world unit, the 16-pixel text height below is 0.16 world units, the
        // value kept in h.
        SetScale(0.01);
        // The context keeps a pointer to labels, so reassigning labels inside a test changes the
        // names that later draws see.
        ctx = CPaintContext(mapping, 16, &labels);
    }

    std::vector<DcRecord> Draw(CScaleLabelsEntity& e)
    {
        // Cleared first so the returned records come from this draw only; fills and other
        // operations are dropped and just the text calls are kept.
        dc.Clear();
        e.Draw(dc, ctx, kDrawNormal);
        return Ops(dc, DcOp::DrawText);
    }
    RECT Cell(double x1, double y1, double x2, double y2) const
    {
        // Both world corners go through the same pixel mapping, so a cell given top-left then
        // bottom-right yields the RECT the entity should compute.
        const POINT a = P(x1, y1);
        const POINT b = P(x2, y2);
        return RECT{a.x, a.y, b.x, b.y};
    }

    CNameArray labels{"一月", "二月", "三月", "四月"};
    const double h = 0.16;
};

::testing::AssertionResult SameRect(const RECT& a, const RECT& b)
{
    return RectIs(a, b.left, b.top, b.right, b.bottom);
}

TEST_F(LabelsTest, HorizontalValueLabelsIncludeTheEndAndCentreOnEachTick)
{
    // The band from -0.1 down to -0.26 is exactly one text height (0.16) tall.
    CScaleLabelsEntity e(CGePoint2d(0, -0.1), CGePoint2d(3, -0.26), 1, kLabelsValuesX, false);
    const auto texts = Draw(e);
    // Ticks at 0, 1, 2 and 3: the end value is labelled too, giving four texts, each in a one-unit
    // cell from i - 0.5 to i + 0.5.
    ASSERT_EQ(texts.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[i].text, std::to_string(i));
        EXPECT_TRUE(SameRect(texts[i].rect, Cell(i - 0.5, -0.1, i + 0.5, -0.26))) << i;
        EXPECT_EQ(texts[i].format, static_cast<UINT>(DT_CENTER));
    }
}

TEST_F(LabelsTest, HorizontalCategoryLabelsFillTheCellsBeforeTheEnd)
{
    CScaleLabelsEntity e(CGePoint2d(0, -0.1), CGePoint2d(3, -0.26), 1, kLabelsCategoriesX, false);
    const auto texts = Draw(e);
    // Three unit cells fit between 0 and 3, so the fourth name is never used.
    ASSERT_EQ(texts.size(), 3u);  // cells 0, 1 and 2; not 3
    EXPECT_EQ(texts[0].text, "一月");
    EXPECT_EQ(texts[2].text, "三月");
    EXPECT_TRUE(SameRect(texts[1].rect, Cell(1, -0.1, 2, -0.26)));
    EXPECT_EQ(texts[1].format, static_cast<UINT>(DT_CENTER));
}

// The areas' cells start half a category left of zero, so each name sits under its point.
TEST_F(LabelsTest, CellsCentredOnPointsAreNamedAfterThePoint)
{
    CScaleLabelsEntity e(CGePoint2d(-0.5, -0.1), CGePoint2d(2.5, -0.26), 1, kLabelsCategoriesX,
                         false);
    const auto texts = Draw(e);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "一月");
    EXPECT_EQ(texts[2].text, "三月");
    // The second cell runs from 0.5 to 1.5, is centred on 1 and carries the second name.
    EXPECT_TRUE(SameRect(texts[1].rect, Cell(0.5, -0.1, 1.5, -0.26)));
}

TEST_F(LabelsTest, VerticalValueLabelsAreTextHighCellsOnEachTick)
{
    // The last argument turns on the percent suffix, so 0 to 4 gives "0%" to "4%".
    CScaleLabelsEntity e(CGePoint2d(-0.6, 4), CGePoint2d(-0.1, 0), 1, kLabelsValuesY, true);
    const auto texts = Draw(e);
    ASSERT_EQ(texts.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(texts[i].text, std::to_string(i) + "%");
        // Each cell is h tall and centred on its tick, e.g. tick 2 spans 2.08 down to 1.92.
        EXPECT_TRUE(SameRect(texts[i].rect, Cell(-0.6, i + h / 2, -0.1, i - h / 2))) << i;
        EXPECT_EQ(texts[i].format, static_cast<UINT>(DT_RIGHT | DT_VCENTER));
    }
}

TEST_F(LabelsTest, VerticalCategoryLabelsAreCentredOnTheirCells)
{
    CScaleLabelsEntity e(CGePoint2d(-0.6, 4), CGePoint2d(-0.1, 0), 1, kLabelsCategoriesY, false);
    const auto texts = Draw(e);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[3].text, "四月");
    // The third cell spans 2 to 3; a text-high band centred on 2.5 runs from 2.58 down to 2.42.
    EXPECT_TRUE(SameRect(texts[2].rect, Cell(-0.6, 2 + (h + 1) / 2, -0.1, 2 + 0.5 - h / 2)));
    EXPECT_EQ(texts[2].format, static_cast<UINT>(DT_RIGHT | DT_VCENTER));
}

TEST_F(LabelsTest, CategoryIndexWithoutALabelDrawsNoTextForThatCell)
{
    labels = CNameArray{"一月", "二月"};
    // Cells run from -1 to 4; only the cells 0 to 1 and 1 to 2 have names, so the others are
    // skipped rather than drawn empty.
    CScaleLabelsEntity e(CGePoint2d(-1, -0.1), CGePoint2d(4, -0.26), 1, kLabelsCategoriesX, false);
    const auto texts = Draw(e);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "一月");
    EXPECT_EQ(texts[1].text, "二月");
    EXPECT_TRUE(SameRect(texts[0].rect, Cell(0, -0.1, 1, -0.26)));

    ctx = CPaintContext(mapping, 16);  // no labels
    EXPECT_TRUE(Draw(e).empty());
}

TEST_F(LabelsTest, UnusableStepOrLayoutDrawsNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Zero, negative and NaN steps, and layouts 3 and 0, each suppress all text.
    for (auto [step, layout] : {std::pair{0.0, 1}, {-1.0, 2}, {nan, 4}, {1.0, 3}, {1.0, 0}}) {
        CScaleLabelsEntity e(CGePoint2d(0, 4), CGePoint2d(3, 0), step, layout, false);
        EXPECT_TRUE(Draw(e).empty()) << step << " " << layout;
    }
}

TEST_F(LabelsTest, LabelsUseTheWindowTextHeightAndTheCurrentTextColourTransparently)
{
    dc.SetTextColor(0x00123456);
    CScaleLabelsEntity e(CGePoint2d(0, -0.1), CGePoint2d(3, -0.26), 1, kLabelsValuesX, false);
    // A preset width must not survive: the drawn font is rebuilt from the context's text height
    // with width 0.
    e.GetFont().lfWidth = 7;
    const auto texts = Draw(e);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].font.lfHeight, 16);
    EXPECT_EQ(texts[0].font.lfWidth, 0);
    EXPECT_EQ(e.GetFont().lfHeight, 16);  // stored back
    EXPECT_EQ(texts[0].textColor, 0x00123456u);
    EXPECT_EQ(texts[0].bkMode, TRANSPARENT);
    EXPECT_TRUE(e.IsNoFill());
}

TEST_F(LabelsTest, LabelsAreHitInTheirBandAndMarkedAsATextBox)
{
    // -0.26 is not exact in single precision; the band is still hit on the pixels it covers.
    CScaleLabelsEntity e(CGePoint2d(0, -0.1), CGePoint2d(3, -0.26), 1, kLabelsValuesX, false);
    const POINT tl = P(0, -0.1);
    const POINT br = P(3, -0.26);
    EXPECT_TRUE(e.HitTest(tl.x, tl.y, ctx));
    EXPECT_TRUE(e.HitTest(br.x, br.y, ctx));
    // The hit band includes both corner pixels but not one pixel past the right edge or below the
    // bottom.
    EXPECT_FALSE(e.HitTest(br.x + 1, br.y, ctx));
    EXPECT_FALSE(e.HitTest(br.x, br.y + 1, ctx));
    e.SetSelectionState(kSelSingle);
    dc.Clear();
    e.DrawSelection(dc, ctx);
    // Eight handles, as for a text box: corners and edge midpoints.
    EXPECT_EQ(HandleCentres(dc).size(), 8u);
}

// ---- Number format ----------------------------------------------------------------------------

TEST(NumberFormat, TrailingZerosAndPointAreRemoved)
{
    struct Case {
        double value;
        bool percent;
        const char* text;
    };
    const Case cases[] = {
        {3, false, "3"},
        {0, false, "0"},
        {50, true, "50%"},
        {12.5, false, "12.5"},
        {-0.25, false, "-0.25"},
        {0.1, false, "0.1"},
        {1234567, false, "1234567"},
        {100, true, "100%"},
        {2.000001, false, "2.000001"},
        {1e-7, false, "0"},
        {10, false, "10"},
        {-30, false, "-30"},
        {0.5, true, "0.5%"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatLabelNumber(c.value, c.percent), c.text) << c.value;
}

TEST(NumberFormat, DoesNotFollowTheProcessLocale)
{
    // Copied into a string because the pointer setlocale returns can be overwritten by the next
    // setlocale call.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    // Two spellings of the German locale name are tried because systems differ; a German locale
    // would print 12.5 as "12,5" if the formatter followed it.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8"))
        GTEST_SKIP() << "no German locale installed";
    const std::string text = FormatLabelNumber(12.5, false);
    // Restored before the check so later tests run under the original locale whatever the outcome.
    std::setlocale(LC_ALL, old.c_str());
    EXPECT_EQ(text, "12.5");
}

}  // namespace
