// Entities at scale: building a million data rectangles into the frame container, and painting
// them layer by layer into a 1600 x 1200 image with the QPainter device context.
//
// Counters: bytes_per_entity is the heap growth per rectangle (object, allocator overhead and
// container node); entities is the count painted per iteration.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <memory>

#include "engine/entities/EntityGroup.h"
#include "engine/entities/LineEntity.h"
#include "engine/entities/PaintContext.h"
#include "engine/entities/RectEntity.h"
#include "engine/entities/TextEntity.h"
#include "geodra/geodra.h"
#include "platform/qt_painter_dc.h"

namespace {

// A data rectangle stays within one 96-byte allocator chunk (its node adds 24 bytes).
static_assert(sizeof(CRectEntity) <= 88);

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

// World units are pixels, y up, origin at the bottom-left of the image.
const CPlotMapping kMapping(1.0, 1.0, 0, kHeight);
const CPaintContext kPaintContext(kMapping, kHeight / 22);

// n columns of kind 16 in a grid over the plot area, 20 series with their palette colours, plus
// the few frame elements of a real chart added in an unsorted order.
void BuildChart(CLayeredEntityGroup& layers, int n)
{
    auto* plot = new CRectEntity(CGePoint2d(40, kHeight - 40), CGePoint2d(kWidth - 40, 40));
    plot->SetElementKind(kKindPlotArea);
    plot->SetFillColor(0x00C0C0C0u);
    auto* title =
        new CTextEntity(CGePoint2d(600, kHeight - 5), CGePoint2d(1000, kHeight - 35), "图表标题");
    title->SetElementKind(kKindChartTitle);
    auto* axis = new CLineEntity(CGePoint2d(40, 40), CGePoint2d(40, kHeight - 40));
    axis->SetElementKind(kKindValueAxis);
    layers.Add(title);
    layers.Add(axis);

    const int cols = 1000;
    const int rows = (n + cols - 1) / cols;
    const double cw = (kWidth - 80.0) / cols;
    const double rh = (kHeight - 80.0) / rows;
    for (int i = 0; i < n; ++i) {
        const int c = i % cols, r = i / cols;
        auto* e = new CRectEntity(CGePoint2d(40 + c * cw, 40 + (r + 1) * rh),
                                  CGePoint2d(40 + (c + 1) * cw, 40 + r * rh));
        e->SetElementKind(kKindDataPoint);
        e->SetIndices(r % 20, c);
        e->SetValue(i);
        e->SetFillColor(static_cast<COLORREF>(0x00102030u * (r % 20 + 1)) & 0x00FFFFFFu);
        layers.Add(e);
    }
    layers.Add(plot);
}

size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

void BM_BuildRects(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    double bytes = 0;
    for (auto _ : state) {
        const size_t before = HeapInUse();
        auto layers = std::make_unique<CLayeredEntityGroup>(true);
        BuildChart(*layers, n);
        state.PauseTiming();
        bytes = static_cast<double>(HeapInUse() - before) / n;
        layers.reset();
        state.ResumeTiming();
    }
    state.counters["bytes_per_entity"] = bytes;
    state.counters["entities"] = n;
}
BENCHMARK(BM_BuildRects)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PaintRects(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    CLayeredEntityGroup layers(true);
    BuildChart(layers, n);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::gray);
        QPainter painter(&image);
        CQtPainterDC dc(&painter);
        layers.Draw(dc, kPaintContext, kDrawNormal);
    }
    state.counters["entities"] = n;
    // To look at what was painted: BENCH_ENTITIES_PNG=/path/to/picture.png
    const QString png = qEnvironmentVariable("BENCH_ENTITIES_PNG");
    if (!png.isEmpty()) image.save(png);
}
BENCHMARK(BM_PaintRects)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The container walk alone: a device context that draws nothing.
class CNullDC : public CDeviceContext {
protected:
    void DoLine(POINT, POINT) override {}
    void DoRectangle(const RECT&) override {}
    void DoFillRect(const RECT&, const BrushAttr&) override {}
    void DoFrameRect(const RECT&, const BrushAttr&) override {}
    void DoPolygon(const POINT*, int) override {}
    void DoPolyline(const POINT*, int) override {}
    void DoPolyBezier(const POINT*, int) override {}
    void DoEllipse(const RECT&) override {}
    void DoArc(const RECT&, POINT, POINT) override {}
    void DoPie(const RECT&, POINT, POINT) override {}
    void DoChord(const RECT&, POINT, POINT) override {}
    COLORREF DoSetPixel(int, int, COLORREF cr) override { return cr; }
    COLORREF DoGetPixel(int, int) override { return 0; }
    int DoDrawText(std::string_view, RECT&, UINT) override { return 0; }
    SIZE DoGetTextExtent(std::string_view) override { return SIZE{0, 0}; }
    TEXTMETRIC DoGetTextMetrics() override { return TEXTMETRIC{}; }
    int DoGetDeviceCaps(int) override { return 0; }
    RECT DoGetClipBox() override { return RECT{0, 0, kWidth, kHeight}; }
};

void BM_PaintRectsNullDC(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    CLayeredEntityGroup layers(true);
    BuildChart(layers, n);
    CNullDC dc;
    for (auto _ : state) layers.Draw(dc, kPaintContext, kDrawNormal);
    state.counters["entities"] = n;
}
BENCHMARK(BM_PaintRectsNullDC)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
