// Charts at scale, painted into a 1600 x 1200 image with the QPainter device context.
//
// BM_Rebuild*: CreateChart (layout and every entity) plus the first paint of the whole window.
// BM_Floor*:   the same rectangles, line segments or pie sectors, as the chart paints them, drawn
//              with bare QPainter calls (one-pixel pens, no antialiasing): what drawing alone
//              costs.
// BM_Build*, BM_Paint*: the rebuild alone and the paint alone, to see where the time goes.
// BM_SelectionRepaint: the chart kept as an image, drawn back with the marks of a selected
//              series over it, as a repaint for drag feedback or selection does.
//
// Goals: BM_Rebuild within 1.5 x BM_Floor for columns and pies; lines below the floor at
// 5 x 100,000; no step of 10 x more categories costing more than 12 x; under 200 bytes per
// value; the selection repaint under 5 ms at 5 x 10,000. Compare medians of repetitions
// (--benchmark_repetitions=3) on a quiet machine.
//
// Counters: values (series x categories), bytes_per_value (heap growth of the rebuild).
// To look at a picture: BENCH_CHARTS_PNG=/folder writes one per benchmark and size.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/ChartModel.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/RectEntity.h"
#include "engine/entities/shapes/PieEntity.h"
#include "engine/entities/shapes/SeriesLineEntity.h"
#include "engine/window/ChartPaint.h"
#include "engine/window/ChartWnd.h"
#include "platform/qt_fonts.h"
#include "platform/qt_painter_dc.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

// A table of series x categories of smoothly varying values with some negative ones.
double** MakeTable(int series, int categories)
{
    auto** rows = new double*[series];
    for (int j = 0; j < series; ++j) {
        rows[j] = new double[categories];
        for (int i = 0; i < categories; ++i)
            rows[j][i] = 50.0 + 40.0 * std::sin(0.37 * i + j) +
                         15.0 * std::cos(0.011 * i * (j + 1)) - 10.0 * j;
    }
    return rows;
}

std::unique_ptr<CChartWnd> MakeChart(int type, int series, int categories)
{
    auto wnd = std::make_unique<CChartWnd>();
    wnd->SetClientSize(kWidth, kHeight);
    wnd->GetModel()->SetData(series, categories, MakeTable(series, categories), true);
    wnd->SetChartType(static_cast<short>(type));
    return wnd;
}

size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

void SavePicture(const QImage& img, const std::string& name)
{
    const QString dir = qEnvironmentVariable("BENCH_CHARTS_PNG");
    if (!dir.isEmpty()) img.save(dir + "/" + QString::fromStdString(name) + ".png");
}

std::string Tag(const char* what, const benchmark::State& state)
{
    return std::string(what) + "_" + std::to_string(state.range(0)) + "x" +
           std::to_string(state.range(1));
}

// ---- Rebuild and first paint ------------------------------------------------------------------------

void RebuildAndPaint(benchmark::State& state, int type)
{
    const int S = static_cast<int>(state.range(0));
    const int C = static_cast<int>(state.range(1));
    auto wnd = MakeChart(type, S, C);
    wnd->CreateChart();  // names, colours and first allocations out of the way
    // The heap a built chart holds, measured outside the timing (walking the heap is slow).
    wnd->GetLayers().RemoveAll();
    const size_t before = HeapInUse();
    wnd->CreateChart();
    const double bytes = static_cast<double>(HeapInUse() - before) / (static_cast<double>(S) * C);
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        wnd->CreateChart();  // empties the containers and builds everything again
        QPainter painter(&img);
        CQtPainterDC dc(&painter);
        PaintChartWindow(dc, *wnd);
    }
    state.counters["values"] = static_cast<double>(S) * C;
    state.counters["bytes_per_value"] = bytes;
    SavePicture(img, Tag(type == 1 ? "columns" : type == 13 ? "lines" : "pie", state));
}

// The rebuild alone and the paint alone, to see where the time goes.
void BuildOnly(benchmark::State& state, int type)
{
    auto wnd = MakeChart(type, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    wnd->CreateChart();
    for (auto _ : state) wnd->CreateChart();
}

void PaintOnly(benchmark::State& state, int type)
{
    auto wnd = MakeChart(type, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    wnd->CreateChart();
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&img);
        CQtPainterDC dc(&painter);
        PaintChartWindow(dc, *wnd);
    }
}

void BM_BuildColumns(benchmark::State& state)
{
    BuildOnly(state, 1);
}
void BM_BuildLines(benchmark::State& state)
{
    BuildOnly(state, 13);
}
void BM_BuildPie(benchmark::State& state)
{
    BuildOnly(state, 19);
}
void BM_PaintColumns(benchmark::State& state)
{
    PaintOnly(state, 1);
}
void BM_PaintLines(benchmark::State& state)
{
    PaintOnly(state, 13);
}
void BM_PaintPie(benchmark::State& state)
{
    PaintOnly(state, 19);
}

void BM_RebuildColumns(benchmark::State& state)
{
    RebuildAndPaint(state, 1);
}
void BM_RebuildLines(benchmark::State& state)
{
    RebuildAndPaint(state, 13);
}
void BM_RebuildPie(benchmark::State& state)
{
    RebuildAndPaint(state, 19);
}

// ---- The floor: the same primitives with bare QPainter calls -------------------------------------------

struct Shape {
    QRect rect;     // rectangle, or the pie's circle box
    QLine line;     // line segment
    int start = 0;  // pie angles in 1/16 degree
    int span = 0;
    QRgb color = 0;
};

QRgb ToRgb(COLORREF c)
{
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

std::vector<Shape> CollectShapes(CChartWnd& wnd)
{
    std::vector<Shape> out;
    for (CChartEntity* e : wnd.GetLayers()) {
        if (e->GetElementKind() != kKindDataPoint) continue;
        Shape s;
        if (auto* r = dynamic_cast<CRectEntity*>(e)) {
            const RECT rc = r->GetPixelRect(wnd.GetPaintContext());
            s.rect = QRect(QPoint(rc.left, rc.top), QPoint(rc.right, rc.bottom));
            s.color = ToRgb(r->GetFillColorRef());
        } else if (auto* l = dynamic_cast<CSeriesLineEntity*>(e)) {
            const POINT a = wnd.WorldToPixel(l->GetPoint1());
            const POINT b = wnd.WorldToPixel(l->GetPoint2());
            s.line = QLine(a.x, a.y, b.x, b.y);
            s.color = ToRgb(l->GetLineColorRef());
        } else if (auto* p = dynamic_cast<CPieEntity*>(e)) {
            const double radius = p->GetRadius();
            const POINT a = wnd.WorldToPixel(p->GetCentre() + CGeVector2d(-radius, radius));
            const POINT b = wnd.WorldToPixel(p->GetCentre() + CGeVector2d(radius, -radius));
            s.rect = QRect(QPoint(a.x, a.y), QPoint(b.x - 1, b.y - 1));
            const CPieEntity::Slice sl = p->GetSlice();
            s.start = static_cast<int>(std::lround(sl.a1 * 180 / M_PI * 16));
            s.span = static_cast<int>(std::lround(sl.Sweep() * 180 / M_PI * 16));
            s.color = ToRgb(p->GetFillColorRef());
        }
        out.push_back(s);
    }
    return out;
}

void Floor(benchmark::State& state, int type)
{
    const int S = static_cast<int>(state.range(0));
    const int C = static_cast<int>(state.range(1));
    auto wnd = MakeChart(type, S, C);
    wnd->CreateChart();
    const std::vector<Shape> shapes = CollectShapes(*wnd);
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&img);
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (const Shape& s : shapes) {
            if (type == 13) {
                painter.setPen(QPen(QColor(s.color), 0));
                painter.drawLine(s.line);
            } else {
                painter.setPen(QPen(Qt::black, 0));
                painter.setBrush(QColor(s.color));
                if (type == 19)
                    painter.drawPie(s.rect, s.start, s.span);
                else
                    painter.drawRect(s.rect);
            }
        }
    }
    state.counters["values"] = static_cast<double>(S) * C;
    SavePicture(img, Tag(type == 1    ? "floor_columns"
                         : type == 13 ? "floor_lines"
                                      : "floor_pie",
                         state));
}

void BM_FloorColumns(benchmark::State& state)
{
    Floor(state, 1);
}
void BM_FloorLines(benchmark::State& state)
{
    Floor(state, 13);
}
void BM_FloorPie(benchmark::State& state)
{
    Floor(state, 19);
}

// ---- Repaint over the kept chart image ----------------------------------------------------------------

void BM_SelectionRepaint(benchmark::State& state)
{
    const int S = static_cast<int>(state.range(0));
    const int C = static_cast<int>(state.range(1));
    auto wnd = MakeChart(1, S, C);
    wnd->CreateChart();
    // The chart as last painted, kept.
    QImage chart(kWidth, kHeight, QImage::Format_RGB32);
    {
        QPainter painter(&chart);
        CQtPainterDC dc(&painter);
        wnd->GetLayers().Draw(dc, wnd->GetPaintContext(), kDrawNormal);
    }
    // A whole series selected: a mark on each of its C points.
    for (CChartEntity* e : wnd->GetLayers())
        if (e->GetElementKind() == kKindDataPoint && e->GetSeriesIndex() == 1) {
            e->SetSelectionState(kSelSeries);
            wnd->GetSelection().Add(e);
        }
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&img);
        painter.drawImage(0, 0, chart);
        CQtPainterDC dc(&painter);
        wnd->GetSelection().DrawSelection(dc, wnd->GetPaintContext());
    }
    state.counters["marks"] = wnd->GetSelection().GetCount();
    SavePicture(img, Tag("selection", state));
}

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int c : {100, 1000, 10000, 100000}) b->Args({5, c});
}

void PieSizes(benchmark::internal::Benchmark* b)
{
    for (int c : {20, 1000}) b->Args({1, c});
}

BENCHMARK(BM_RebuildColumns)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorColumns)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildLines)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorLines)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildPie)->Apply(PieSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorPie)->Apply(PieSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildColumns)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintColumns)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildLines)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintLines)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildPie)->Apply(PieSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintPie)->Apply(PieSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionRepaint)->Args({5, 10000})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
