// Clicks on a clustered column chart of series x categories values (1600 x 1200 client).
//
// BM_ClickChartArea: a left click that every element test before the chart area misses, so
//                    each test walks the whole frame container.
// BM_ClickSeries:    a left click on a column: its whole series is selected.
// BM_HoverPlotHandle: a mouse move over the selected plot area (the handle test).
#include <benchmark/benchmark.h>

#include "engine/charts/ChartHandler.h"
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

}  // namespace

BENCHMARK_MAIN();
