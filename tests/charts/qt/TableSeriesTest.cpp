// Line series drawn from the table (more values than the plot has pixel columns): the picture is
// exactly the one of a piece entity per value, series by series, for every line type, and the
// frame builds one entity per series only when the table is crowded.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/charts/line/LineFrames.h"
#include "engine/charts/line/TableSeriesEntity.h"
#include "engine/entities/EntityGroup.h"
#include "platform/qt_painter_dc.h"
#include "tests/charts/ChartTestSupport.h"
#include "tests/charts/qt/TableTestSupport.h"

using charttest::Chart;
using namespace tabletest;

namespace {

QImage Paint(Chart& c, int nOnlySeries)
{
    for (CChartEntity* e : c.wnd.GetLayers())
        if (e->GetElementKind() == kKindDataPoint)
            e->SetVisible(nOnlySeries < 0 || e->GetSeriesIndex() == nOnlySeries);
    const SIZE sz = c.services.clientSize;
    QImage img(sz.cx, sz.cy, QImage::Format_RGB32);
    img.fill(QColor(128, 128, 128));
    QPainter painter(&img);
    CQtPainterDC dc(&painter);
    c.wnd.GetLayers().Draw(dc, c.wnd.GetPaintContext(), kDrawNormal);
    return img;
}

void Build(Chart& c, const Table& t, int type, CLineFrame::ETableSeries use)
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

TEST(TableSeries, SamePixelsAsOnePiecePerValue)
{
    struct Case {
        const char* name;
        int series, categories, width, height;
        Maker values;
    };
    // A plot of 480 x 360 is about 400 pixel columns wide: 2 to 20 values a column.
    const Case cases[] = {
        {"random walk, 20 a column", 2, 8000, 480, 360, RandomWalk()},
        {"random walk, 2 a column", 2, 900, 480, 360, RandomWalk()},
        {"spikes", 2, 5000, 480, 360, Spikes},
        {"flat runs", 3, 3000, 480, 360, FlatRuns},
        {"negatives", 3, 4000, 640, 480, Negatives},
        {"empty values", 2, 2500, 480, 360, WithGaps},
    };
    for (const Case& k : cases) {
        const Table t = MakeTable(k.series, k.categories, k.values);
        for (int type = 13; type <= 18; ++type) {
            SCOPED_TRACE(std::string(k.name) + ", type " + std::to_string(type));
            Chart pieces(k.width, k.height), table(k.width, k.height);
            Build(pieces, t, type, CLineFrame::ETableSeries::kNever);
            Build(table, t, type, CLineFrame::ETableSeries::kAlways);
            ASSERT_EQ(CountKind(pieces, kKindDataPoint), k.series * k.categories);
            ASSERT_EQ(CountKind(table, kKindDataPoint), k.series);
            // The whole chart (where series cross, the pieces of the series overlap category
            // by category), then each series alone (drawn a column at a time).
            for (int j = -1; j < k.series; ++j) {
                SCOPED_TRACE("series " + std::to_string(j));
                const QImage a = Paint(pieces, j);
                const QImage b = Paint(table, j);
                ASSERT_EQ(a.size(), b.size());
                int differ = 0;
                for (int y = 0; y < a.height(); ++y)
                    for (int x = 0; x < a.width(); ++x) differ += a.pixel(x, y) != b.pixel(x, y);
                EXPECT_EQ(differ, 0);
            }
        }
    }
}

TEST(TableSeries, OnlyWhenThereAreMoreValuesThanPixelColumns)
{
    // 480 wide: a plot of about 400 columns.
    struct Case {
        int categories;
        int entities;  // of kind 16, two series
    };
    for (const Case& k : {Case{100, 200}, Case{300, 600}, Case{2000, 2}, Case{50000, 2}}) {
        SCOPED_TRACE(k.categories);
        Chart c(480, 360);
        Build(c, MakeTable(2, k.categories, Negatives), 13, CLineFrame::ETableSeries::kAuto);
        EXPECT_EQ(CountKind(c, kKindDataPoint), k.entities);
    }
}

TEST(TableSeries, DataLabelsDoNotOverlap)
{
    Chart c(480, 360);
    c.Show(kShowDataLabels, true);
    Build(c, MakeTable(1, 100000, Negatives), 13, CLineFrame::ETableSeries::kAuto);
    std::vector<RECT> boxes;
    const CPaintContext ctx = c.wnd.GetPaintContext();
    for (CChartEntity* e : c.wnd.GetLayers())
        if (e->GetElementKind() == kKindDataLabel) {
            CGeBox2d box;
            e->GetBoundingBox(box);
            boxes.push_back(ctx.WorldBoxToRect(box));
        }
    ASSERT_GT(boxes.size(), 5u);
    EXPECT_LT(boxes.size(), 400u);
    for (std::size_t k = 1; k < boxes.size(); ++k)
        EXPECT_LE(boxes[k - 1].right, boxes[k].left + 1) << k;
}

// Within the dispatch interface's old bounds every family's series drawn from the table keep
// every data label, so the picture is the one of an entity per value, labels included.
TEST(TableSeries, LabelsWithinTheOldBoundsAreAllKept)
{
    const Table t = MakeTable(2, 1500, Negatives);
    for (int type : {1, 7, 13, 16, 21, 22, 24}) {
        SCOPED_TRACE("type " + std::to_string(type));
        Chart pieces(480, 360), table(480, 360);
        pieces.Show(kShowDataLabels, true);
        table.Show(kShowDataLabels, true);
        Build(pieces, t, type, CLineFrame::ETableSeries::kNever);
        Build(table, t, type, CLineFrame::ETableSeries::kAlways);
        ASSERT_EQ(CountKind(table, kKindDataPoint), 2);
        EXPECT_EQ(CountKind(table, kKindDataLabel), CountKind(pieces, kKindDataLabel));
        const QImage a = Paint(pieces, -1);
        const QImage b = Paint(table, -1);
        ASSERT_EQ(a.size(), b.size());
        int differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) differ += a.pixel(x, y) != b.pixel(x, y);
        EXPECT_EQ(differ, 0);
    }
}

// A picture of a million values for a look: tests/charts/TableSeriesMillion.png in the build.
TEST(TableSeries, AMillionValues)
{
    Chart c(800, 500);
    Build(c, MakeTable(1, 1000000, RandomWalk()), 13, CLineFrame::ETableSeries::kAuto);
    EXPECT_EQ(CountKind(c, kKindDataPoint), 1);
    const QImage img = Paint(c, -1);
    EXPECT_TRUE(img.save(QString(CHART_RENDER_DIR) + "/TableSeriesMillion.png"));
}

}  // namespace
