// Scatter markers drawn from the table (more values than the plot has pixel columns): the
// picture is exactly the one of a marker entity per value, for the whole chart and each series
// alone, whatever the order of the x values; the smooth types keep their curve per series; the
// labels of a crowded chart leave out those that would overlap.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "engine/charts/scatter/ScatterFrames.h"
#include "engine/charts/scatter/TableScatterEntity.h"
#include "engine/entities/EntityGroup.h"
#include "platform/qt_painter_dc.h"
#include "tests/charts/ChartTestSupport.h"
#include "tests/charts/qt/TableTestSupport.h"

using charttest::Chart;
using namespace tabletest;

namespace {

// The x value of category i; none: i + 1.
using XMaker = std::function<double(int i, tabletest::Lcg&)>;

double Cloud(int j, int, Lcg& r)
{
    return 100.0 * r.Next() + 20.0 * j;
}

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

void Build(Chart& c, const Table& t, const XMaker& x, int type, CChartFrame::ETableSeries use)
{
    const TableSeriesUse guard(use);
    const int S = static_cast<int>(t.size()), C = static_cast<int>(t[0].size());
    ASSERT_TRUE(c.Model().CreateTable(S, C, true));
    for (int j = 0; j < S; ++j)
        for (int i = 0; i < C; ++i)
            c.Model().PutCell(j, i, t[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]);
    if (x) {
        NameArray names;
        Lcg r{777};
        char text[64];
        for (int i = 0; i < C; ++i) {
            std::snprintf(text, sizeof text, "%.4f", x(i, r));
            names.Append(text);
        }
        c.wnd.GetNames().SetSortAxisSigns(std::move(names));
    }
    c.wnd.SetChartType(static_cast<short>(type));
    c.wnd.CreateChart();
}

TEST(TableScatter, SamePixelsAsAMarkerPerValue)
{
    struct Case {
        const char* name;
        int series, categories, width, height;
        Maker values;
        XMaker x;
    };
    // A plot of 480 x 360 is about 400 pixel columns wide: 2 to 20 values a column.
    const Case cases[] = {
        {"random walk, 20 a column", 2, 8000, 480, 360, RandomWalk(), nullptr},
        {"random walk, 2 a column", 2, 900, 480, 360, RandomWalk(), nullptr},
        {"spikes", 2, 5000, 480, 360, Spikes, nullptr},
        {"flat runs", 3, 3000, 480, 360, FlatRuns, nullptr},
        {"negatives", 3, 4000, 640, 480, Negatives, nullptr},
        {"empty values", 2, 2500, 480, 360, WithGaps, nullptr},
        {"unsorted x", 3, 6000, 480, 360, Cloud, [](int, Lcg& r) { return 500.0 * r.Next(); }},
        {"repeated x", 2, 4000, 480, 360, RandomWalk(),
         [](int i, Lcg&) { return static_cast<double>(i % 50 - 20); }},
        {"x back and forth", 2, 3000, 480, 360, Negatives,
         [](int i, Lcg&) { return std::fabs(std::fmod(i * 0.37, 200.0) - 100.0); }},
    };
    for (const Case& k : cases) {
        const Table t = MakeTable(k.series, k.categories, k.values);
        for (int type = 24; type <= 26; ++type) {
            SCOPED_TRACE(std::string(k.name) + ", type " + std::to_string(type));
            Chart pieces(k.width, k.height), table(k.width, k.height);
            Build(pieces, t, k.x, type, CChartFrame::ETableSeries::kNever);
            Build(table, t, k.x, type, CChartFrame::ETableSeries::kAlways);
            // The smooth types keep their curve entity per series either way.
            const int perValue = type == 24 ? k.series * k.categories : k.series;
            ASSERT_EQ(CountKind(pieces, kKindDataPoint), perValue);
            ASSERT_EQ(CountKind(table, kKindDataPoint), k.series);
            // The whole chart (the markers of the series overlap category by category), then
            // each series alone.
            for (int j = -1; j < k.series; ++j) {
                SCOPED_TRACE("series " + std::to_string(j));
                EXPECT_EQ(Differ(Paint(pieces, j), Paint(table, j)), 0);
            }
        }
    }
}

TEST(TableScatter, AnotherPenDrawsEveryMarker)
{
    // A wide pen paints more than the diamond's rows: every marker in turn, same pixels.
    const Table t = MakeTable(2, 2000, Negatives);
    Chart pieces(480, 360), table(480, 360);
    Build(pieces, t, nullptr, 24, CChartFrame::ETableSeries::kNever);
    Build(table, t, nullptr, 24, CChartFrame::ETableSeries::kAlways);
    for (Chart* c : {&pieces, &table})
        for (CChartEntity* e : c->wnd.GetLayers())
            if (e->GetElementKind() == kKindDataPoint && e->GetSeriesIndex() == 1)
                e->SetPenWidth(3);
    EXPECT_EQ(Differ(Paint(pieces, -1), Paint(table, -1)), 0);
}

TEST(TableScatter, OnlyWhenThereAreMoreValuesThanPixelColumns)
{
    struct Case {
        int categories;
        int entities;  // of kind 16, two series
    };
    for (const Case& k : {Case{100, 200}, Case{300, 600}, Case{2000, 2}, Case{50000, 2}}) {
        SCOPED_TRACE(k.categories);
        Chart c(480, 360);
        Build(c, MakeTable(2, k.categories, Negatives), nullptr, 24,
              CChartFrame::ETableSeries::kAuto);
        EXPECT_EQ(CountKind(c, kKindDataPoint), k.entities);
    }
}

TEST(TableScatter, DataLabelsDoNotOverlap)
{
    for (int type : {24, 25, 26}) {
        SCOPED_TRACE(type);
        Chart c(480, 360);
        c.Show(kShowDataLabels, true);
        Build(c, MakeTable(2, 100000, Cloud), nullptr, type, CChartFrame::ETableSeries::kAuto);
        const CPaintContext ctx = c.wnd.GetPaintContext();
        std::vector<RECT> b;
        int perSeries[2] = {0, 0};
        for (CChartEntity* e : c.wnd.GetLayers())
            if (e->GetElementKind() == kKindDataLabel) {
                CGeBox2d box;
                e->GetBoundingBox(box);
                b.push_back(ctx.WorldBoxToRect(box));
                ++perSeries[e->GetSeriesIndex() == 1];
            }
        // Both series have labels; no two labels of the chart overlap.
        EXPECT_GT(perSeries[0], 2);
        EXPECT_GT(perSeries[1], 2);
        EXPECT_LT(b.size(), 1000u);
        for (std::size_t p = 0; p < b.size(); ++p)
            for (std::size_t q = p + 1; q < b.size(); ++q) {
                const bool apart = b[p].right <= b[q].left + 1 || b[q].right <= b[p].left + 1 ||
                                   b[p].bottom <= b[q].top + 1 || b[q].bottom <= b[p].top + 1;
                EXPECT_TRUE(apart) << p << " " << q;
            }
    }
}

// Five series of 2,000 values on a large window both ways, for a look side by side:
// TableScatter5x2000Values.png and TableScatter5x2000Table.png in the build.
TEST(TableScatter, FiveSeriesOfTwoThousandOnALargeWindow)
{
    const Table t = MakeTable(5, 2000, Negatives);
    Chart pieces(1600, 1200), table(1600, 1200);
    Build(pieces, t, nullptr, 24, CChartFrame::ETableSeries::kNever);
    Build(table, t, nullptr, 24, CChartFrame::ETableSeries::kAuto);
    ASSERT_EQ(CountKind(table, kKindDataPoint), 5);
    const QImage a = Paint(pieces, -1), b = Paint(table, -1);
    EXPECT_EQ(Differ(a, b), 0);
    EXPECT_TRUE(a.save(QString(CHART_RENDER_DIR) + "/TableScatter5x2000Values.png"));
    EXPECT_TRUE(b.save(QString(CHART_RENDER_DIR) + "/TableScatter5x2000Table.png"));
}

// A picture of a million values for a look: tests/charts/TableScatterMillion.png in the build.
TEST(TableScatter, AMillionValues)
{
    Chart c(800, 500);
    Build(c, MakeTable(1, 1000000, RandomWalk()), nullptr, 24, CChartFrame::ETableSeries::kAuto);
    EXPECT_EQ(CountKind(c, kKindDataPoint), 1);
    const QImage img = Paint(c, -1);
    EXPECT_TRUE(img.save(QString(CHART_RENDER_DIR) + "/TableScatterMillion.png"));
}

}  // namespace
