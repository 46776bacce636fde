// Clicks on a clustered column chart of series x categories values (1600 x 1200 client).
//
// BM_ClickChartArea: a left click that every element test before the chart area misses, so
//                    each test walks the whole frame container.
// BM_ClickSeries:    a left click on a column: its whole series is selected.
// BM_HoverPlotHandle: a mouse move over the selected plot area (the handle test).
//
// A plain line chart of 5 x 1,000,000 values (built once, kept for the three below):
// BM_LargeLineSelectPoint: the click that turns a selected series into its single point.
// BM_LargeLineDragStep:    one mouse move of a value drag of that point (the feedback).
// BM_LargeLineDragApply:   a whole value drag: press on the handle, one move, release (the value
//                          stored, the chart rescaled when its scale changes).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/charts/ChartHandler.h"
#include "engine/data/ChartModel.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/RectEntity.h"
#include "engine/host/NullChartHost.h"
#include "engine/window/ChartWnd.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

// A window that only has a size: the clicks measure the handler, not a host.
class Surface : public IChartSurface {
public:
    int MessageBox(const std::string&, const std::string&, unsigned, bool) override { return 1; }
    void Invalidate(bool) override {}
    void InvalidateSelection(bool) override {}
    SIZE GetClientSize() const override { return SIZE{kWidth, kHeight}; }
    void SetCapture() override {}
    void ReleaseCapture() override {}
    void SetCursor(CursorKind) override {}
    int TrackPopupMenu(int, POINT, unsigned) override { return 0; }
    int ShowContextMenu(const CPopupMenu&, POINT) override { return 0; }
    CDeviceContext* GetClientDC() override { return nullptr; }
    void ReleaseClientDC(CDeviceContext*) override {}
    void UpdateWindow() override {}
    void ShowInplaceEditor(const RECT&, const LOGFONT&, const std::string&) override {}
    std::optional<std::string> GetInplaceEditorText() const override { return std::nullopt; }
    void SetInplaceEditorText(const std::string&) override {}
    void HideInplaceEditor() override {}
    void Notify(EChartChange) override {}
};

struct BigChart {
    Surface surface;
    CChartWnd wnd;
    explicit BigChart(int nSeries, int nCategories)
    {
        wnd.SetHost(&surface, CNullChartDialogs::Instance(), CNullChartOutputs::Instance(),
                    CNullChartDownloads::Instance());
        wnd.SetRowsAndCols(static_cast<short>(nSeries), static_cast<short>(nCategories));
        for (int j = 1; j <= nSeries; ++j)
            for (int i = 1; i <= nCategories; ++i)
                wnd.SetDataVal(static_cast<short>(j), static_cast<short>(i), 1 + (i * 7 + j) % 23);
        wnd.CreateChart();
    }
    CChartHandler& H() { return *wnd.GetChartHandler(); }
    POINT CentreOf(const CChartEntity* p)
    {
        const RECT rc = static_cast<const CRectEntity*>(p)->GetPixelRect(wnd.GetPaintContext());
        return POINT{(rc.left + rc.right) / 2, rc.bottom - 1};
    }
};

void Args(benchmark::internal::Benchmark* b)
{
    b->Args({10, 100})->Args({100, 1000})->Args({100, 10000})->Unit(benchmark::kMicrosecond);
}

void BM_ClickChartArea(benchmark::State& state)
{
    BigChart c(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const POINT pt{5, 5};
    for (auto _ : state) {
        c.H().OnLButtonDown(1, pt);
        c.H().OnLButtonUp(0, pt);
    }
    state.counters["values"] = static_cast<double>(state.range(0) * state.range(1));
}
BENCHMARK(BM_ClickChartArea)->Apply(Args);

void BM_ClickSeries(benchmark::State& state)
{
    BigChart c(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const POINT pt = c.CentreOf(c.wnd.GetLayers().FindDataPoint(0, 0));
    for (auto _ : state) {
        // Away first, so that every click selects the series anew.
        c.H().OnLButtonDown(1, POINT{5, 5});
        c.H().OnLButtonUp(0, POINT{5, 5});
        c.H().OnLButtonDown(1, pt);
        c.H().OnLButtonUp(0, pt);
    }
    state.counters["values"] = static_cast<double>(state.range(0) * state.range(1));
}
BENCHMARK(BM_ClickSeries)->Apply(Args);

void BM_HoverPlotHandle(benchmark::State& state)
{
    BigChart c(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const RECT rc = static_cast<const CRectEntity*>(c.wnd.GetLayers().FindByKind(kKindPlotArea))
                        ->GetPixelRect(c.wnd.GetPaintContext());
    const POINT inside{rc.left + 1, rc.top + 20};
    c.H().OnLButtonDown(1, inside);
    c.H().OnLButtonUp(0, inside);
    int i = 0;
    for (auto _ : state) c.H().OnMouseMove(0, POINT{rc.right - (i++ & 7), rc.bottom});
}
BENCHMARK(BM_HoverPlotHandle)->Args({100, 1000})->Unit(benchmark::kNanosecond);

// ---- A million categories --------------------------------------------------------------------

constexpr int kLargeSeries = 5;
constexpr int kLargeCategories = 1000000;
constexpr short kPlainLines = 13;

// The table goes straight into the model: the dispatch setters stop at 32,767 a count.
struct LargeLines {
    Surface surface;
    CChartWnd wnd;
    LargeLines()
    {
        wnd.SetHost(&surface, CNullChartDialogs::Instance(), CNullChartOutputs::Instance(),
                    CNullChartDownloads::Instance());
        CChartModel& m = *wnd.GetModel();
        m.CreateTable(kLargeSeries, kLargeCategories, true);
        // The signal of bench_render's tables: smooth, a few values negative.
        for (int j = 0; j < kLargeSeries; ++j)
            for (int i = 0; i < kLargeCategories; ++i)
                m.PutCell(j, i,
                          50.0 + 40.0 * std::sin(0.37 * i + j) +
                              15.0 * std::cos(0.011 * i * (j + 1)) - 10.0 * j);
        wnd.SetChartType(kPlainLines);
        wnd.InitLegendNames(kPlainLines);
        wnd.InitLegendColors(kPlainLines);
        wnd.CreateChart();
    }
    CChartHandler& H() { return *wnd.GetChartHandler(); }
    // Pixel of point (j, i): x = i + 0.5, y its value (plain lines plot the value itself).
    POINT PointPixel(int j, int i)
    {
        return wnd.WorldToPixel(CGePoint2d(i + 0.5, wnd.GetModel()->GetCell(j, i)));
    }
    const CChartEntity* Selected() { return wnd.Scene().Selection().GetFirst(); }
    bool PointSelected()
    {
        const CChartEntity* p = Selected();
        return p && p->GetElementKind() == kKindDataPoint && p->GetSelectionState() == kSelSingle;
    }
    void Click(POINT pt)
    {
        H().OnLButtonDown(1, pt);
        H().OnLButtonUp(0, pt);
    }
    // Where the selected point's value handle is.
    POINT Handle()
    {
        const CChartEntity* p = Selected();
        return PointPixel(p->GetSeriesIndex(), p->GetCategoryIndex());
    }
};

// One chart for the three benchmarks: building it takes seconds.
LargeLines& Large()
{
    static const std::unique_ptr<LargeLines> chart = std::make_unique<LargeLines>();
    return *chart;
}

// A point in the middle of the first series, away from the axes.
POINT LargeTarget(LargeLines& c)
{
    return c.PointPixel(0, kLargeCategories / 2);
}

void BM_LargeLineSelectPoint(benchmark::State& state)
{
    LargeLines& c = Large();
    const POINT pt = LargeTarget(c);
    for (auto _ : state) {
        state.PauseTiming();
        // Away, then the series: the timed click is the one that picks the point alone.
        c.Click(POINT{5, 5});
        c.Click(pt);
        state.ResumeTiming();
        c.Click(pt);
    }
    if (!c.PointSelected()) state.SkipWithError("the click did not select a single point");
    state.counters["values"] = double(kLargeSeries) * kLargeCategories;
}
BENCHMARK(BM_LargeLineSelectPoint)->Unit(benchmark::kMillisecond);

// Selects a single point of the large chart and returns its handle (hovered, so a press there
// starts a value drag); false when no point could be selected.
bool SelectLargePoint(LargeLines& c, POINT& handle)
{
    const POINT pt = LargeTarget(c);
    if (!c.PointSelected()) {
        c.Click(POINT{5, 5});
        c.Click(pt);
        c.Click(pt);
    }
    if (!c.PointSelected()) return false;
    handle = c.Handle();
    c.H().OnMouseMove(0, handle);
    return c.H().GetHandleCode() == kHandleValue;
}

void BM_LargeLineDragStep(benchmark::State& state)
{
    LargeLines& c = Large();
    POINT handle{};
    if (!SelectLargePoint(c, handle)) {
        state.SkipWithError("no value handle on the selected point");
        for (auto _ : state) {
        }
        return;
    }
    c.H().OnLButtonDown(1, handle);
    int k = 0;
    for (auto _ : state) {
        // Up and down by a few pixels, as a hand does.
        c.H().OnMouseMove(1, POINT{handle.x, handle.y - 10 - (k++ & 7)});
    }
    // Released where it was pressed: nothing is applied.
    c.H().OnLButtonUp(0, handle);
}
BENCHMARK(BM_LargeLineDragStep)->Unit(benchmark::kMillisecond);

void BM_LargeLineDragApply(benchmark::State& state)
{
    LargeLines& c = Large();
    POINT handle{};
    if (!SelectLargePoint(c, handle)) {
        state.SkipWithError("no value handle on the selected point");
        for (auto _ : state) {
        }
        return;
    }
    int k = 0;
    for (auto _ : state) {
        // Up, then back down: the value and the scale come back every second drag.
        const int dy = (k++ & 1) ? 20 : -20;
        state.PauseTiming();
        handle = c.Handle();
        c.H().OnMouseMove(0, handle);
        state.ResumeTiming();
        c.H().OnLButtonDown(1, handle);
        c.H().OnMouseMove(1, POINT{handle.x, handle.y + dy});
        c.H().OnLButtonUp(0, POINT{handle.x, handle.y + dy});
    }
    if (!c.PointSelected()) state.SkipWithError("the drag lost the selected point");
}
BENCHMARK(BM_LargeLineDragApply)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

BENCHMARK_MAIN();
