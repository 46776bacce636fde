// Area series drawn from the table (more categories than the plot has pixel columns): the
// picture is exactly the one of a segment or band entity per value, for every area type, and
// the frame builds one entity per series only when the table is crowded.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/charts/area/AreaFrames.h"
#include "engine/charts/area/TableAreaEntity.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/shapes/AreaBandEntity.h"
#include "engine/entities/shapes/AreaSegmentEntity.h"
#include "platform/pen_raster.h"
#include "platform/qt_painter_dc.h"
#include "platform/recording_dc.h"
#include "tests/charts/ChartTestSupport.h"
#include "tests/charts/qt/TableTestSupport.h"

using charttest::Chart;
using namespace tabletest;

namespace {

// The chart types every area comparison below runs through.
constexpr int kAreaTypes[] = {21, 22, 23, 33, 34, 35};

// nOnlySeries < 0 shows every data point, otherwise only that series. Visibility is set again for
// every data point on each call, so a picture never depends on what an earlier call hid.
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

// Exact equality with no tolerance: the made piece must carry bit-identical coordinates.
bool Same(const CGePoint2d& a, const CGePoint2d& b)
{
    return a.x == b.x && a.y == b.y;
}

void Build(Chart& c, const Table& t, int type, CChartFrame::ETableSeries use)
{
    // The guard lives until Build returns, so it spans the CreateChart call below.
    const TableSeriesUse guard(use);
    // Straight into the model: the dispatch setters count in 16 bits.
    const int S = static_cast<int>(t.size()), C = static_cast<int>(t[0].size());
    // An ASSERT failing in this void helper returns from Build only; the calling test carries on
    // with an unbuilt chart.
    ASSERT_TRUE(c.Model().CreateTable(S, C, true));
    for (int j = 0; j < S; ++j)
        for (int i = 0; i < C; ++i)
            c.Model().PutCell(j, i, t[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]);
    c.wnd.SetChartType(static_cast<short>(type));
    c.wnd.CreateChart();
}

TEST(TableArea, LineRunsAreThePixelsOfTheLineWalk)
{
    std::vector<std::pair<POINT, POINT>> lines;
    // From (7,20) every end with dx in −1..1 and dy in −14..14: 87 lines, one of them a single
    // point.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -14; dy <= 14; ++dy) lines.push_back({POINT{7, 20}, POINT{7 + dx, 20 + dy}});
    // Ends past the walk limit are cut to it first.
    lines.push_back({POINT{3, 3000000}, POINT{4, 100}});
    lines.push_back({POINT{3, -5000000}, POINT{2, 40}});
    for (const auto& [a, b] : lines) {
        SCOPED_TRACE(std::to_string(b.x - a.x) + ", " + std::to_string(b.y - a.y));
        std::vector<POINT> walk;
        ForEachLinePixel(a, b, false, [&walk](int x, int y) { walk.push_back(POINT{x, y}); });
        // Two runs suffice: no test line spans more than two pixel columns.
        tablearea::ColumnRun runs[2];
        const int n = tablearea::LineColumnRuns(a, b, runs);
        std::size_t painted = 0;
        // Each run paints hi − lo + 1 rows, e.g. lo 20 and hi 34 give 15. Matching the walk's
        // count keeps the runs from painting extra pixels, and the loop below checks that they
        // miss none.
        for (int k = 0; k < n; ++k)
            painted += static_cast<std::size_t>(runs[k].hi - runs[k].lo + 1);
        EXPECT_EQ(painted, walk.size());
        for (const POINT& p : walk) {
            bool bIn = false;
            for (int k = 0; k < n; ++k)
                bIn = bIn || (runs[k].x == p.x && runs[k].lo <= p.y && p.y <= runs[k].hi);
            EXPECT_TRUE(bIn) << p.x << ", " << p.y;
        }
    }
}

TEST(TableArea, SamePixelsAsOnePiecePerValue)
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
        for (int type : kAreaTypes) {
            SCOPED_TRACE(std::string(k.name) + ", type " + std::to_string(type));
            Chart pieces(k.width, k.height), table(k.width, k.height);
            Build(pieces, t, type, CChartFrame::ETableSeries::kNever);
            Build(table, t, type, CChartFrame::ETableSeries::kAlways);
            // At least one piece between each pair of neighbouring values per series. The bound is
            // ≥ because type 21 also has a piece at category 0, as the MakePoint test shows. The
            // table build must have exactly one entity per series.
            ASSERT_GE(CountKind(pieces, kKindDataPoint), k.series * (k.categories - 1));
            ASSERT_EQ(CountKind(table, kKindDataPoint), k.series);
            {
                // Drawn as runs of rows, not piece by piece.
                CRecordingDC dc(k.width, k.height);
                // Only the table's data-point entities are recorded, so a Polygon from the frame
                // would not count against them.
                for (CChartEntity* e : table.wnd.GetLayers())
                    if (e->GetElementKind() == kKindDataPoint)
                        e->Draw(dc, table.wnd.GetPaintContext(), kDrawNormal);
                EXPECT_EQ(dc.RecordsOf(DcOp::Polygon).size(), 0u);
            }
            // The whole chart (the pieces of the series drawn category by category), then each
            // series alone.
            for (int j = -1; j < k.series; ++j) {
                SCOPED_TRACE("series " + std::to_string(j));
                EXPECT_EQ(Differ(Paint(pieces, j), Paint(table, j)), 0);
            }
        }
    }
}

TEST(TableArea, ACrowdedChartIsAFewRunsPerPixelColumn)
{
    // 5 x 40,000 values on a plot of about 400 columns: runs of rows in the colours of the
    // series, not a polygon per value.
    for (int type : {21, 22}) {
        SCOPED_TRACE(type);
        Chart c(480, 360);
        Build(c, MakeTable(5, 40000, Negatives), type, CChartFrame::ETableSeries::kAuto);
        const SIZE sz = c.services.clientSize;
        CRecordingDC dc(sz.cx, sz.cy);
        for (CChartEntity* e : c.wnd.GetLayers())
            if (e->GetElementKind() == kKindDataPoint) e->Draw(dc, c.wnd.GetPaintContext(), 0);
        EXPECT_EQ(dc.RecordsOf(DcOp::Polygon).size(), 0u);
        // At least one line record for each of about 400 pixel columns.
        const std::size_t lines = dc.RecordsOf(DcOp::Line).size();
        EXPECT_GT(lines, 400u);
        // Each column: a run per colour change, fill and line colours of five series.
        EXPECT_LT(lines, 400u * 10u);
    }
}

TEST(TableArea, WidePiecesAndPatternedPensArePaintedPieceByPiece)
{
    // Fewer categories than pixel columns, forced onto the table path; a dashed, and a wide, pen.
    const Table t = MakeTable(3, 60, Negatives);
    for (int type : {21, 22, 23}) {
        // −2 is not used as a pen style: it selects the wide-pen case, a width of 3.
        for (int style : {static_cast<int>(PS_SOLID), static_cast<int>(PS_DASH), -2}) {
            SCOPED_TRACE("type " + std::to_string(type) + ", pen " + std::to_string(style));
            Chart pieces(480, 360), table(480, 360);
            Build(pieces, t, type, CChartFrame::ETableSeries::kNever);
            Build(table, t, type, CChartFrame::ETableSeries::kAlways);
            // The same change goes to both charts after they are built, so they differ only in the
            // build path.
            for (Chart* c : {&pieces, &table})
                for (CChartEntity* e : c->wnd.GetLayers())
                    if (e->GetElementKind() == kKindDataPoint) {
                        if (style == -2)
                            e->SetPenWidth(3);
                        else
                            e->SetPenStyle(style);
                    }
            EXPECT_EQ(Differ(Paint(pieces, -1), Paint(table, -1)), 0);
        }
    }
    // Crowded, with a dashed pen.
    const Table crowded = MakeTable(2, 3000, RandomWalk());
    Chart pieces(480, 360), table(480, 360);
    Build(pieces, crowded, 22, CChartFrame::ETableSeries::kNever);
    Build(table, crowded, 22, CChartFrame::ETableSeries::kAuto);
    for (Chart* c : {&pieces, &table})
        for (CChartEntity* e : c->wnd.GetLayers())
            if (e->GetElementKind() == kKindDataPoint && e->GetSeriesIndex() == 1)
                e->SetPenStyle(PS_DOT);
    EXPECT_EQ(Differ(Paint(pieces, -1), Paint(table, -1)), 0);
}

TEST(TableArea, OnlyWhenThereAreMoreValuesThanPixelColumns)
{
    // 480 wide: a plot of about 400 columns.
    struct Case {
        int type, categories;
        int entities;  // of kind 16, two series
        bool bTable;
    };
    // On the piece path type 21 gives one entity per category, e.g. 100 → 200 for two series. The
    // other types give one fewer per series, e.g. 300 → 598, and 2 → 2. With 2000 or 50000
    // categories, more than the roughly 400 columns, there are two entities.
    for (const Case& k :
         {Case{21, 1, 2, false}, Case{22, 2, 2, false}, Case{21, 100, 200, false},
          Case{22, 300, 598, false}, Case{23, 2000, 2, true}, Case{33, 50000, 2, true}}) {
        SCOPED_TRACE(k.categories);
        Chart c(480, 360);
        Build(c, MakeTable(2, k.categories, Negatives), k.type, CChartFrame::ETableSeries::kAuto);
        EXPECT_EQ(CountKind(c, kKindDataPoint), k.entities);
        int nTable = 0;
        for (CChartEntity* e : c.wnd.GetLayers())
            nTable += dynamic_cast<CTableAreaEntity*>(e) != nullptr;
        EXPECT_EQ(nTable, k.bTable ? 2 : 0);
    }
}

TEST(TableArea, PointsAreThePiecesOfASmallerTable)
{
    const Table t = MakeTable(3, 40, Negatives);
    for (int type : {21, 22, 23}) {
        SCOPED_TRACE(type);
        Chart pieces(480, 360), table(480, 360);
        Build(pieces, t, type, CChartFrame::ETableSeries::kNever);
        Build(table, t, type, CChartFrame::ETableSeries::kAlways);
        for (CChartEntity* e : table.wnd.GetLayers()) {
            auto* s = dynamic_cast<CTableAreaEntity*>(e);
            if (!s) continue;
            const int j = s->GetSeriesIndex();
            // 40 categories allow indices 0..39, so −1 and 40 give nothing.
            EXPECT_EQ(s->MakePoint(-1), nullptr);
            EXPECT_EQ(s->MakePoint(40), nullptr);
            // Category 0 gives a point only for type 21, matching the piece build, which starts at
            // category 1 for the other types.
            EXPECT_EQ(s->MakePoint(0) == nullptr, type != 21);
            for (int i = type == 21 ? 0 : 1; i < 40; ++i) {
                const CChartEntity* want = pieces.wnd.GetLayers().FindDataPoint(j, i);
                ASSERT_NE(want, nullptr);
                // The caller owns each made point; it is freed at the end of the iteration.
                const std::unique_ptr<CChartEntity> got = s->MakePoint(i);
                ASSERT_NE(got, nullptr);
                EXPECT_STREQ(got->GetClassName(), want->GetClassName());
                EXPECT_EQ(got->GetElementKind(), kKindDataPoint);
                EXPECT_EQ(got->GetCategoryIndex(), i);
                EXPECT_EQ(got->GetSeriesIndex(), j);
                EXPECT_EQ(got->GetValue(), want->GetValue());
                EXPECT_EQ(got->GetFillColorRef(), want->GetFillColorRef());
                // Same shape: the same pixels under the same clicks.
                if (const auto* w = dynamic_cast<const CAreaSegmentEntity*>(want)) {
                    const auto* g = dynamic_cast<const CAreaSegmentEntity*>(got.get());
                    ASSERT_NE(g, nullptr);
                    EXPECT_TRUE(Same(g->GetPoint1(), w->GetPoint1()) &&
                                Same(g->GetPoint2(), w->GetPoint2()));
                } else {
                    const auto* wb = dynamic_cast<const CAreaBandEntity*>(want);
                    const auto* g = dynamic_cast<const CAreaBandEntity*>(got.get());
                    ASSERT_TRUE(wb && g);
                    EXPECT_TRUE(Same(g->GetPoint1(), wb->GetPoint1()) &&
                                Same(g->GetPoint2(), wb->GetPoint2()) &&
                                Same(g->GetPoint3(), wb->GetPoint3()) &&
                                Same(g->GetPoint4(), wb->GetPoint4()));
                }
            }
        }
    }
}

TEST(TableArea, DataLabelsDoNotOverlap)
{
    for (int type : {21, 22}) {
        Chart c(480, 360);
        c.Show(kShowDataLabels, true);
        // Two series of 100,000 values with kAuto take the table path.
        Build(c, MakeTable(2, 100000, Negatives), type, CChartFrame::ETableSeries::kAuto);
        std::vector<std::vector<RECT>> boxes(2);
        const CPaintContext ctx = c.wnd.GetPaintContext();
        for (CChartEntity* e : c.wnd.GetLayers())
            if (e->GetElementKind() == kKindDataLabel) {
                CGeBox2d box;
                e->GetBoundingBox(box);
                // boxes holds two series, so every label's series index must be 0 or 1.
                boxes[static_cast<std::size_t>(e->GetSeriesIndex())].push_back(
                    ctx.WorldBoxToRect(box));
            }
        for (const std::vector<RECT>& series : boxes) {
            ASSERT_GE(series.size(), 3u);
            // Between 3 and 399 labels a series: labels are thinned, not one per value.
            EXPECT_LT(series.size(), 400u);
            // Boxes in group order must run left to right. right ≤ left + 1 lets neighbours share
            // one pixel column but no more.
            for (std::size_t k = 1; k < series.size(); ++k)
                EXPECT_LE(series[k - 1].right, series[k].left + 1) << k;
        }
    }
}

// Pictures of a million values for a look: tests/charts/TableArea*.png in the build.
TEST(TableArea, AMillionValues)
{
    for (int type : {21, 22, 23}) {
        Chart c(800, 500);
        Build(c, MakeTable(2, 1000000, RandomWalk()), type, CChartFrame::ETableSeries::kAuto);
        // Two data points for two series: the table path was taken.
        EXPECT_EQ(CountKind(c, kKindDataPoint), 2);
        const QImage img = Paint(c, -1);
        EXPECT_TRUE(img.save(QString(CHART_RENDER_DIR) + "/TableAreaMillion" +
                             QString::number(type) + ".png"));
    }
}

}  // namespace
