// Lines and areas: one piece per value, running sums and shares, the pieces of plain and
// stacked areas, and the labels above or below the plotted points.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/entities/shapes/AreaBandEntity.h"
#include "engine/entities/shapes/AreaSegmentEntity.h"
#include "engine/entities/shapes/SeriesLineEntity.h"
#include "platform/recording_dc.h"
#include "tests/families/FamilyTestSupport.h"

using famtest::Box;
using famtest::BoxOf;
using famtest::Chart;

namespace {

void ExpectPoint(const CGePoint2d& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-12);
    EXPECT_NEAR(p.y, y, 1e-9);
}

// ---- Lines ---------------------------------------------------------------------------------------

TEST(Lines, OnePiecePerValueFromThePreviousPointCategoryFirst)
{
    const famtest::Table t = {{1, 2, 3}, {4, -5, 6}};
    Chart c(13, t);
    c.Build();
    auto pieces = c.Points<CSeriesLineEntity>();
    ASSERT_EQ(pieces.size(), 6u);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            SCOPED_TRACE(testing::Message() << "series " << j << " category " << i);
            const CSeriesLineEntity* p = pieces[i * 2 + j];
            // The first category's piece has no length.
            ExpectPoint(p->GetPoint1(), i == 0 ? 0.5 : i - 0.5, t[j][i == 0 ? 0 : i - 1]);
            ExpectPoint(p->GetPoint2(), i + 0.5, t[j][i]);
            EXPECT_FALSE(p->GetShowMarkers());
            EXPECT_EQ(p->GetValue(), t[j][i]);
            EXPECT_EQ(p->GetSeriesIndex(), j);
            EXPECT_EQ(p->GetCategoryIndex(), i);
            EXPECT_EQ(p->GetLineColorRef(), c.wnd.GetLegendColor(j));
        }
}

TEST(Lines, OneCategoryIsAPointPerSeriesAndWithMarkersADiamondOnly)
{
    Chart c(16, {{3}, {-2}});
    c.Build();
    auto pieces = c.Points<CSeriesLineEntity>();
    ASSERT_EQ(pieces.size(), 2u);
    ExpectPoint(pieces[1]->GetPoint1(), 0.5, -2);
    ExpectPoint(pieces[1]->GetPoint2(), 0.5, -2);
    EXPECT_TRUE(pieces[1]->GetShowMarkers());

    CRecordingDC dc;
    pieces[0]->Draw(dc, c.wnd.GetPaintContext(), kDrawNormal);
    const POINT px = c.wnd.WorldToPixel(CGePoint2d(0.5, 3));
    auto diamonds = dc.RecordsOf(DcOp::Polygon);
    ASSERT_EQ(diamonds.size(), 2u);  // one at each (coinciding) end
    EXPECT_EQ(diamonds[0].Point(0).x, px.x - 3);
    EXPECT_EQ(diamonds[0].Point(0).y, px.y);
    EXPECT_EQ(diamonds[0].brush.crColor, c.wnd.GetLegendColor(0));
}

TEST(Lines, StackedRunningSumsSendANegativeSeriesBelowTheFirst)
{
    Chart c(14, {{5, 6}, {-2, -8}});
    c.Build();
    auto pieces = c.Points<CSeriesLineEntity>();
    ASSERT_EQ(pieces.size(), 4u);
    ExpectPoint(pieces[2]->GetPoint1(), 0.5, 5);
    ExpectPoint(pieces[2]->GetPoint2(), 1.5, 6);
    ExpectPoint(pieces[3]->GetPoint1(), 0.5, 3);
    ExpectPoint(pieces[3]->GetPoint2(), 1.5, -2);
    EXPECT_EQ(pieces[3]->GetValue(), -8);
    // The scale follows the running sums: the smallest is -2.
    EXPECT_EQ(c.Layout().GetMin(), -2);
}

TEST(Lines, PercentLastSeriesEndsAtOneHundredAndZeroCategoriesLieFlat)
{
    for (int type : {15, 18}) {
        SCOPED_TRACE(type);
        Chart c(type, {{1, 3, 0}, {3, 1, 0}});
        c.Build();
        auto pieces = c.Points<CSeriesLineEntity>();
        ASSERT_EQ(pieces.size(), 6u);
        ExpectPoint(pieces[0]->GetPoint2(), 0.5, 25);
        ExpectPoint(pieces[1]->GetPoint2(), 0.5, 100);
        ExpectPoint(pieces[2]->GetPoint2(), 1.5, 75);
        ExpectPoint(pieces[3]->GetPoint2(), 1.5, 100);
        ExpectPoint(pieces[5]->GetPoint1(), 1.5, 100);
        ExpectPoint(pieces[5]->GetPoint2(), 2.5, 0);
        EXPECT_EQ(pieces[0]->GetShowMarkers(), type == 18);
    }
}

TEST(LineLabels, AboveOrBelowThePlottedPoint)
{
    Chart c(14, {{10, -5}, {-12, 9}});
    c.Build();
    auto labels = c.Labels();
    ASSERT_EQ(labels.size(), 4u);
    // Boxes the size of their texts in the layout font (half the text height per byte), centred
    // on the point.
    const double h = c.PxY(c.TextHeight());
    const auto width = [&](int bytes) { return c.PxX(bytes * c.TextHeight() / 2); };
    // (0, 0): 10 above; (1, 0): running sum -2 below, text of the value -12.
    Box b = BoxOf(*labels[0]);
    EXPECT_NEAR(b.left, 0.5 - width(2) / 2, 1e-9);
    EXPECT_NEAR(b.right, 0.5 + width(2) / 2, 1e-9);
    EXPECT_NEAR(b.bottom, 10, 1e-9);
    EXPECT_NEAR(b.top, 10 + h, 1e-9);
    b = BoxOf(*labels[1]);
    EXPECT_EQ(labels[1]->GetText(), "-12");
    EXPECT_NEAR(b.right - b.left, width(3), 1e-9);
    EXPECT_NEAR(b.top, -2, 1e-9);
    EXPECT_NEAR(b.bottom, -2 - h, 1e-9);
    // (0, 1): -5 below, but the plot ends at -6, less than the label's height under the point:
    // the label stops at the plot's bottom edge, clear of the category labels under it; (1, 1):
    // running sum 4 above.
    ASSERT_DOUBLE_EQ(c.Layout().GetAxisBottom(), -6);
    ASSERT_GT(h, 1.0);
    b = BoxOf(*labels[2]);
    EXPECT_NEAR((b.left + b.right) / 2, 1.5, 1e-9);
    EXPECT_NEAR(b.bottom, -6, 1e-9);
    EXPECT_NEAR(b.top, -6 + h, 1e-9);
    b = BoxOf(*labels[3]);
    EXPECT_NEAR(b.bottom, 4, 1e-9);
    EXPECT_EQ(labels[3]->GetSeriesIndex(), 1);
    EXPECT_EQ(labels[3]->GetCategoryIndex(), 1);
}

TEST(PointLabels, EveryFamilyDrawsItsLabelsInTheSameFont)
{
    // The box height gives the label's character width (half of it): lines, areas and scatter
    // points take the text height as the columns do, whatever the size of a category, instead
    // of a share of the category's width (which drew the areas' labels wider, and the labels of
    // a chart of few categories very wide).
    const famtest::Table t = {{12, 18}, {9, 14}};
    for (SIZE size : {SIZE{640, 480}, SIZE{800, 600}, SIZE{300, 200}}) {
        int columnWidth = -1;
        for (int type : {1, 13, 16, 21, 22, 23, 24, 25}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " at " << size.cx);
            Chart c(type, t, size.cx, size.cy);
            c.Build();
            for (CTextEntity* l : c.Labels()) {
                const RECT rc = l->GetPixelRect(c.wnd.GetPaintContext());
                EXPECT_NEAR(rc.bottom - rc.top, c.TextHeight(), 1);
                if (columnWidth < 0) columnWidth = l->GetFont().lfWidth;
                EXPECT_NEAR(l->GetFont().lfWidth, columnWidth, 1) << l->GetText();
            }
        }
    }
}

// ---- Areas ---------------------------------------------------------------------------------------

TEST(Areas, PlainSegmentsRunToTheNextCategoryAndEndWithZeroWidth)
{
    const famtest::Table t = {{2, 4, 1}, {3, -1, 5}};
    Chart c(21, t);
    c.Build();
    auto pieces = c.Points<CAreaSegmentEntity>();
    ASSERT_EQ(pieces.size(), 6u);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            SCOPED_TRACE(testing::Message() << "series " << j << " category " << i);
            const CAreaSegmentEntity* p = pieces[i * 2 + j];
            ExpectPoint(p->GetPoint1(), i, t[j][i]);
            if (i < 2)
                ExpectPoint(p->GetPoint2(), i + 1, t[j][i + 1]);
            else
                ExpectPoint(p->GetPoint2(), i, t[j][i]);
            EXPECT_EQ(p->GetValue(), t[j][i]);
            EXPECT_EQ(p->GetSeriesIndex(), j);
            EXPECT_EQ(p->GetCategoryIndex(), i);
            EXPECT_EQ(p->GetFillColorRef(), c.wnd.GetSeriesColor(j));
        }
}

TEST(Areas, OneCategoryDrawsOnlyZeroWidthPieces)
{
    Chart c(21, {{2}, {-3}});
    c.Build();
    auto pieces = c.Points<CAreaSegmentEntity>();
    ASSERT_EQ(pieces.size(), 2u);
    for (auto* p : pieces) {
        EXPECT_EQ(p->GetPoint1().x, p->GetPoint2().x);
        EXPECT_EQ(p->GetPoint1().y, p->GetPoint2().y);
    }
    // The plot is one category wide rather than none, so nothing maps x through a zero
    // factor: the labels get the usual height and the category name a finite cell.
    EXPECT_DOUBLE_EQ(c.Layout().GetMapping().GetUnitsPerPixelX(), 1.0 / c.Layout().m_nPlotWidth);
    auto labels = c.Labels();
    ASSERT_EQ(labels.size(), 2u);
    const Box b = BoxOf(*labels[1]);
    EXPECT_NEAR(b.top - b.bottom, c.PxY(c.TextHeight()), 1e-9);
    EXPECT_NEAR(b.top, -3, 1e-9);
    CRecordingDC dc;
    c.wnd.GetLayers().Draw(dc, c.wnd.GetPaintContext(), kDrawNormal);
    for (const DcRecord& r : dc.RecordsOf(DcOp::DrawText)) {
        EXPECT_GT(r.rect.left, -100000) << r.text;
        EXPECT_LT(r.rect.right, 100000) << r.text;
    }
}

TEST(Areas, StackedBandOfTheSecondSeriesLiesOnTheFirst)
{
    // Series 0 = (2, 4), series 1 = (3, 1).
    Chart c(22, {{2, 4}, {3, 1}});
    c.Build();
    auto bands = c.Points<CAreaBandEntity>();
    ASSERT_EQ(bands.size(), 2u);
    ExpectPoint(bands[0]->GetPoint1(), 0, 0);
    ExpectPoint(bands[0]->GetPoint2(), 1, 0);
    ExpectPoint(bands[0]->GetPoint3(), 0, 2);
    ExpectPoint(bands[0]->GetPoint4(), 1, 4);
    ExpectPoint(bands[1]->GetPoint1(), 0, 2);
    ExpectPoint(bands[1]->GetPoint2(), 1, 4);
    ExpectPoint(bands[1]->GetPoint3(), 0, 5);
    ExpectPoint(bands[1]->GetPoint4(), 1, 5);
    EXPECT_EQ(bands[1]->GetValue(), 1);
    EXPECT_EQ(bands[1]->GetSeriesIndex(), 1);
    EXPECT_EQ(bands[1]->GetCategoryIndex(), 1);
    EXPECT_EQ(bands[1]->GetFillColorRef(), c.wnd.GetSeriesColor(1));
}

TEST(Areas, PercentBandsStackTheShares)
{
    for (int type : {23, 35}) {
        SCOPED_TRACE(type);
        Chart c(type, {{1, 3}, {3, 1}});
        c.Build();
        auto bands = c.Points<CAreaBandEntity>();
        ASSERT_EQ(bands.size(), 2u);
        ExpectPoint(bands[1]->GetPoint1(), 0, 25);
        ExpectPoint(bands[1]->GetPoint2(), 1, 75);
        ExpectPoint(bands[1]->GetPoint3(), 0, 100);
        ExpectPoint(bands[1]->GetPoint4(), 1, 100);
    }
}

TEST(Areas, SharesOfValuesNearTheLargestDoubleStayFinite)
{
    // 100 x 1e308 overflows: the share is taken before it is scaled to percent.
    for (int type : {23, 35}) {
        SCOPED_TRACE(type);
        Chart c(type, {{1e308, 3}, {0, 1}});
        c.Build();
        auto bands = c.Points<CAreaBandEntity>();
        ASSERT_EQ(bands.size(), 2u);
        ExpectPoint(bands[0]->GetPoint3(), 0, 100);
        ExpectPoint(bands[0]->GetPoint4(), 1, 75);
        ExpectPoint(bands[1]->GetPoint1(), 0, 100);
        ExpectPoint(bands[1]->GetPoint4(), 1, 100);
    }
    Chart lines(15, {{-1e308, 3}, {1e308, 1}});
    lines.Build();
    for (const CSeriesLineEntity* e : lines.Points<CSeriesLineEntity>()) {
        EXPECT_TRUE(std::isfinite(e->GetPoint1().y) && std::isfinite(e->GetPoint2().y));
        EXPECT_LE(std::fabs(e->GetPoint2().y), 100.0);
    }
}

TEST(AreaLabels, CentredOnThePointAboveOrBelowThePlottedYWithinThePlot)
{
    Chart c(22, {{4, -6, 2}, {3, 1, 5}});
    c.Build();
    auto labels = c.Labels();
    ASSERT_EQ(labels.size(), 6u);
    const double h = c.PxY(c.TextHeight());
    const double w = c.PxX(c.TextHeight() / 2);  // one digit
    // The first and last points lie on the plot's edges: their labels stand inside it.
    Box b = BoxOf(*labels[1]);  // series 1 at category 0: running sum 7
    EXPECT_EQ(labels[1]->GetText(), "3");
    EXPECT_DOUBLE_EQ(b.left, 0);
    EXPECT_NEAR(b.right, w, 1e-9);
    EXPECT_NEAR(b.bottom, 7, 1e-9);
    EXPECT_NEAR(b.top, 7 + h, 1e-9);
    b = BoxOf(*labels[3]);  // series 1 at category 1: running sum -5, below, centred
    EXPECT_NEAR(b.left, 1 - w / 2, 1e-9);
    EXPECT_NEAR(b.right, 1 + w / 2, 1e-9);
    EXPECT_NEAR(b.top, -5, 1e-9);
    EXPECT_NEAR(b.bottom, -5 - h, 1e-9);
    b = BoxOf(*labels[5]);  // series 1 at category 2, the right edge
    EXPECT_DOUBLE_EQ(b.right, 2);
    EXPECT_NEAR(b.left, 2 - w, 1e-9);
}

TEST(AreaLabels, SampleLabelsStayInsideThePlotAndApart)
{
    // The sample table at 640 x 480: "17" and "15" share the last category two units apart;
    // their boxes, a text height high, may touch (a pixel of rounding), the digits do not.
    const famtest::Table sales = {{12, 18, 25, 31}, {9, 14, 21, 17}, {6, 11, 8, 15}};
    for (int type : {21, 22, 23}) {
        SCOPED_TRACE(type);
        Chart c(type, sales, 640, 480);
        c.Build();
        const double span = c.Model().GetCategoryCount() - 1;
        for (CTextEntity* l : c.Labels()) {
            const Box b = BoxOf(*l);
            EXPECT_GE(b.left, 0.0) << l->GetText();
            EXPECT_LE(b.right, span + 1e-9) << l->GetText();
        }
    }
    Chart c(21, sales, 640, 480);
    c.Build();
    const RECT r17 = c.Labels()[3 * 3 + 1]->GetPixelRect(c.wnd.GetPaintContext());
    const RECT r15 = c.Labels()[3 * 3 + 2]->GetPixelRect(c.wnd.GetPaintContext());
    EXPECT_LE(r17.bottom - r15.top, 2);
}

}  // namespace
