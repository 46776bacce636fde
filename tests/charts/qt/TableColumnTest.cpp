// Column and bar series drawn from the table (more categories than the plot has pixels along its
// category axis): the picture is exactly the one of a rectangle per value, series by series, for
// the clustered, stacked and 100% columns and bars, and the frame builds one entity per series
// only when the table is crowded.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/charts/column/ColumnFrames.h"
#include "engine/charts/column/TableColumnEntity.h"
#include "engine/document/FormatStore.h"
#include "engine/entities/EntityGroup.h"
#include "engine/host/FormatDialogs.h"
#include "platform/qt_painter_dc.h"
#include "tests/charts/ChartTestSupport.h"
#include "tests/charts/qt/TableTestSupport.h"

using charttest::Chart;
using namespace tabletest;

namespace {

using Use = CChartFrame::ETableSeries;

// ratio > 1: a high-density picture, the painter scaled.
QImage Paint(Chart& c, int nOnlySeries, int ratio = 1)
{
    for (CChartEntity* e : c.wnd.GetLayers())
        if (e->GetElementKind() == kKindDataPoint)
            e->SetVisible(nOnlySeries < 0 || e->GetSeriesIndex() == nOnlySeries);
    const SIZE sz = c.services.clientSize;
    QImage img(sz.cx * ratio, sz.cy * ratio, QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(QColor(128, 128, 128));
    QPainter painter(&img);
    CQtPainterDC dc(&painter);
    c.wnd.GetLayers().Draw(dc, c.wnd.GetPaintContext(), kDrawNormal);
    return img;
}

void Build(Chart& c, const Table& t, int type, Use use)
{
    const TableSeriesUse guard(use);
    // Straight into the model: the dispatch setters count in 16 bits.
    const int S = static_cast<int>(t.size()), C = static_cast<int>(t[0].size());
    ASSERT_TRUE(c.Model().CreateTable(S, C, true));
    for (int j = 0; j < S; ++j)
        for (int i = 0; i < C; ++i)
            c.Model().PutCell(j, i, t[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]);
    c.wnd.SetChartType(static_cast<short>(type));
    c.wnd.CreateChart();
}

constexpr int kTypes[] = {1, 2, 3, 7, 8, 9};

TEST(TableColumn, SamePixelsAsOneRectanglePerValue)
{
    struct Case {
        const char* name;
        int series, categories, width, height;
        Maker values;
    };
    // A plot of 480 x 360 has about 400 pixel columns and 290 rows: from under one value to 20
    // values a pixel column (bars: row); few categories give rectangles many pixels wide.
    const Case cases[] = {
        {"random walk, 20 a column", 2, 8000, 480, 360, RandomWalk()},
        {"random walk, 2 a column", 2, 900, 480, 360, RandomWalk()},
        {"spikes", 2, 5000, 480, 360, Spikes},
        {"flat runs", 3, 3000, 480, 360, FlatRuns},
        {"negatives", 3, 4000, 640, 480, Negatives},
        {"empty values", 2, 2500, 480, 360, WithGaps},
        {"five series", 5, 1500, 480, 360, Negatives},
        {"wide rectangles", 3, 23, 480, 360, Negatives},
    };
    for (const Case& k : cases) {
        const Table t = MakeTable(k.series, k.categories, k.values);
        for (int type : kTypes) {
            SCOPED_TRACE(std::string(k.name) + ", type " + std::to_string(type));
            Chart pieces(k.width, k.height), table(k.width, k.height);
            Build(pieces, t, type, Use::kNever);
            Build(table, t, type, Use::kAlways);
            ASSERT_EQ(CountKind(pieces, kKindDataPoint), k.series * k.categories);
            ASSERT_EQ(CountKind(table, kKindDataPoint), k.series);
            // The whole chart (the series of a category interleave), then each series alone.
            for (int j = -1; j < k.series; ++j) {
                SCOPED_TRACE("series " + std::to_string(j));
                const QImage a = Paint(pieces, j);
                const QImage b = Paint(table, j);
                ASSERT_EQ(a.size(), b.size());
                EXPECT_EQ(Differ(a, b), 0);
            }
        }
    }
}

TEST(TableColumn, SamePixelsWithFormattedSeries)
{
    // No border (fill runs alone), a wide border (every rectangle painted) and no fill.
    struct Case {
        const char* name;
        CFormatResult f;
    };
    CFormatResult noBorder;
    noBorder.bHasBorder = true;
    noBorder.nBorderMode = kBorderNone;
    CFormatResult wide;
    wide.bHasBorder = true;
    wide.nBorderMode = kBorderCustom;
    wide.rgbBorder = RGB(200, 0, 0);
    wide.nLineWidth = 3;
    CFormatResult noFill;
    noFill.bHasArea = true;
    noFill.nAreaMode = kAreaNone;
    const Case cases[] = {{"no border", noBorder}, {"wide border", wide}, {"no fill", noFill}};
    const Table t = MakeTable(3, 1200, Negatives);
    for (const Case& k : cases)
        for (int type : {1, 2, 8}) {
            SCOPED_TRACE(std::string(k.name) + ", type " + std::to_string(type));
            Chart pieces(480, 360), table(480, 360);
            CAppliedFormat f;
            f.values = k.f;
            for (Chart* c : {&pieces, &table}) {
                Build(*c, t, type, c == &pieces ? Use::kNever : Use::kAlways);
                c->wnd.ApplyFormat({CElementKey{kKindDataPoint, 1, -1}}, f);
            }
            ASSERT_EQ(CountKind(table, kKindDataPoint), 3);
            for (int j : {-1, 1}) {
                SCOPED_TRACE("series " + std::to_string(j));
                EXPECT_EQ(Differ(Paint(pieces, j), Paint(table, j)), 0);
            }
        }
}

TEST(TableColumn, SamePixelsOnAScaledDevice)
{
    // A thin pen may be thinner than a unit there: every rectangle is painted.
    for (int categories : {23, 1500})
        for (int type : {1, 8}) {
            SCOPED_TRACE(std::to_string(categories) + ", type " + std::to_string(type));
            const Table t = MakeTable(3, categories, Negatives);
            Chart pieces(480, 360), table(480, 360);
            Build(pieces, t, type, Use::kNever);
            Build(table, t, type, Use::kAlways);
            ASSERT_EQ(CountKind(table, kKindDataPoint), 3);
            EXPECT_EQ(Differ(Paint(pieces, -1, 2), Paint(table, -1, 2)), 0);
        }
}

TEST(TableColumn, OnlyWhenThereAreMoreCategoriesThanPixels)
{
    // 480 x 360: a plot of about 400 columns and about 290 rows.
    struct Case {
        int type, categories;
        int entities;  // of kind 16, two series
    };
    for (const Case& k : {Case{1, 100, 200}, Case{1, 300, 600}, Case{1, 2000, 2}, Case{3, 50000, 2},
                          Case{7, 200, 400}, Case{7, 400, 2}, Case{9, 50000, 2}}) {
        SCOPED_TRACE(std::to_string(k.type) + ": " + std::to_string(k.categories));
        Chart c(480, 360);
        Build(c, MakeTable(2, k.categories, Negatives), k.type, Use::kAuto);
        EXPECT_EQ(CountKind(c, kKindDataPoint), k.entities);
    }
}

TEST(TableColumn, DataLabelsDoNotOverlap)
{
    for (int type : kTypes) {
        SCOPED_TRACE(type);
        Chart c(480, 360);
        c.Show(kShowDataLabels, true);
        Build(c, MakeTable(3, 100000, Negatives), type, Use::kAuto);
        const bool bBars = type >= 7;
        std::vector<RECT> boxes;
        const CPaintContext ctx = c.wnd.GetPaintContext();
        for (CChartEntity* e : c.wnd.GetLayers())
            if (e->GetElementKind() == kKindDataLabel) {
                CGeBox2d box;
                e->GetBoundingBox(box);
                boxes.push_back(ctx.WorldBoxToRect(box));
            }
        ASSERT_GT(boxes.size(), 3u);
        EXPECT_LT(boxes.size(), 400u);
        // Along the category axis one after the other: right of (bars: above) the last.
        for (std::size_t k = 1; k < boxes.size(); ++k) {
            if (bBars)
                EXPECT_LE(boxes[k].bottom, boxes[k - 1].top + 1) << k;
            else
                EXPECT_LE(boxes[k - 1].right, boxes[k].left + 1) << k;
        }
    }
}

// Pictures of a million values for a look: tests/charts/TableColumnMillion*.png in the build.
TEST(TableColumn, AMillionValues)
{
    for (int type : {2, 7}) {
        Chart c(800, 500);
        Build(c, MakeTable(type == 2 ? 3 : 1, 1000000, RandomWalk()), type, Use::kAuto);
        EXPECT_EQ(CountKind(c, kKindDataPoint), type == 2 ? 3 : 1);
        const QImage img = Paint(c, -1);
        EXPECT_TRUE(img.save(QString(CHART_RENDER_DIR) + "/TableColumnMillion" +
                             QString::number(type) + ".png"));
    }
}

}  // namespace
