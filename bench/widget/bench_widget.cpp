// The chart window widget on 5 series x 10,000 categories (1600 x 1200 client), columns (type 1)
// and lines (type 13), through real mouse events and synchronous repaints (offscreen platform).
//
// BM_SelectionRepaint: a click that selects a whole series (another one each time), then the
//                      repaint it asked for: the marks of 10,000 points over the chart as painted.
// BM_DragFrame:        one mouse move of a value drag (a single point, dragged by its handle),
//                      then the repaint it asked for: the frame a user sees while dragging; under
//                      16 ms.
// BM_ChartRepaint:     an invalidated chart painted anew, for comparison.
//
// Run with QT_SCALE_FACTOR=2 for a screen of device pixel ratio 2.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QThread>
#include <QWindow>

#include <cstdio>
#include <memory>

#include "control/ChartWindow.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/LineEntity.h"
#include "engine/entities/RectEntity.h"
#include "engine/window/ChartWnd.h"
#include "platform/qt_fonts.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;
constexpr int kSeries = 5;
constexpr int kCategories = 10000;

void Send(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint pos,
          Qt::MouseButtons buttons)
{
    const QPointF local(pos);
    QMouseEvent ev(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}
// Runs the repaint the last events asked for, as the event loop does between two events.
void Flush()
{
    QApplication::processEvents();
}
void Click(QWidget* w, QPoint pos)
{
    Send(w, QEvent::MouseButtonPress, Qt::LeftButton, pos, Qt::LeftButton);
    Send(w, QEvent::MouseButtonRelease, Qt::LeftButton, pos, Qt::NoButton);
}
void Move(QWidget* w, QPoint pos, Qt::MouseButtons held)
{
    Send(w, QEvent::MouseMove, Qt::NoButton, pos, held);
}

struct BigChart {
    CChartWindowWidget window;

    explicit BigChart(short nType)
    {
        CChartWnd& c = window.Chart();
        c.SetRowsAndCols(kSeries, kCategories);
        for (short j = 1; j <= kSeries; ++j)
            for (short i = 1; i <= kCategories; ++i) c.SetDataVal(j, i, 1 + (i * 7 + j) % 23);
        c.SetChartType(nType);
        window.resize(kWidth, kHeight);
        window.show();
        // Repaints reach only a window that is shown on its screen.
        for (int k = 0; k < 200 && !IsExposed(); ++k) {
            QApplication::processEvents();
            QThread::msleep(5);
        }
        c.CreateChart();
        window.repaint();
    }
    bool IsExposed() const { return window.windowHandle() && window.windowHandle()->isExposed(); }
    CChartWnd& Chart() { return window.Chart(); }
    // A pixel on the point (series j, category i): a column's middle, a line piece's end.
    QPoint On(int j, int i)
    {
        const CChartEntity* p = Chart().GetLayers().FindDataPoint(j, i);
        if (const auto* r = dynamic_cast<const CRectEntity*>(p)) {
            const RECT rc = r->GetPixelRect(Chart().GetPaintContext());
            return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        }
        if (const auto* l = dynamic_cast<const CLineEntity*>(p)) {
            const POINT e = Chart().WorldToPixel(l->GetPoint2());
            return QPoint(e.x, e.y);
        }
        return QPoint(5, 5);
    }
    // The value handle of the single selected point; (-1, -1) when none is selected alone.
    QPoint Handle()
    {
        const CEntityGroup& sel = Chart().GetSelection();
        if (sel.GetCount() != 1) return QPoint(-1, -1);
        const CChartEntity* p = sel.GetFirst();
        if (p->GetElementKind() != kKindDataPoint) return QPoint(-1, -1);
        if (const auto* r = dynamic_cast<const CRectEntity*>(p)) {
            const POINT a = Chart().WorldToPixel(r->GetCorner1());
            const POINT b = Chart().WorldToPixel(r->GetCorner2());
            return QPoint((a.x + b.x) / 2, a.y);
        }
        if (const auto* l = dynamic_cast<const CLineEntity*>(p)) {
            const POINT e = Chart().WorldToPixel(l->GetPoint2());
            return QPoint(e.x, e.y);
        }
        return QPoint(-1, -1);
    }
};

void Types(benchmark::internal::Benchmark* b)
{
    b->Arg(1)->Arg(13)->Unit(benchmark::kMillisecond);
}

const char* Label(int64_t nType)
{
    return nType == 1 ? "5x10000 columns" : "5x10000 lines";
}

void BM_SelectionRepaint(benchmark::State& state)
{
    BigChart c(static_cast<short>(state.range(0)));
    if (!c.IsExposed()) {
        state.SkipWithError("the window is not shown");
        return;
    }
    // Two pixels whose first clicks select two different series (lines cross each other).
    QPoint a(-1, -1), b(-1, -1);
    int nSeriesA = -1;
    for (int i = kCategories / 3; i < kCategories && b.x() < 0; i += 97)
        for (int j = 0; j < kSeries && b.x() < 0; ++j) {
            Click(&c.window, QPoint(3, 3));  // the chart area: the next click is a first one
            const QPoint at = c.On(j, i);
            Click(&c.window, at);
            const CEntityGroup& sel = c.Chart().GetSelection();
            if (sel.GetCount() <= 1 || sel.GetFirst()->GetElementKind() != kKindDataPoint) continue;
            const int nSeries = sel.GetFirst()->GetSeriesIndex();
            if (a.x() < 0) {
                a = at;
                nSeriesA = nSeries;
            } else if (nSeries != nSeriesA) {
                b = at;
            }
        }
    if (b.x() < 0) {
        state.SkipWithError("no two series to click");
        return;
    }
    c.window.repaint();
    const int renders = c.window.ChartRenderCount();
    int n = 0;
    for (auto _ : state) {
        Click(&c.window, (n++ & 1) ? b : a);
        Flush();
    }
    const CEntityGroup& sel = c.Chart().GetSelection();
    state.counters["selected"] = static_cast<double>(sel.GetCount());
    state.counters["chart renders"] = static_cast<double>(c.window.ChartRenderCount() - renders);
    state.SetLabel(Label(state.range(0)));
}
BENCHMARK(BM_SelectionRepaint)->Apply(Types);

void BM_DragFrame(benchmark::State& state)
{
    BigChart c(static_cast<short>(state.range(0)));
    const QPoint at = c.On(2, kCategories / 2);
    Click(&c.window, at);
    Click(&c.window, at);
    const QPoint handle = c.Handle();
    if (handle.x() < 0) {
        state.SkipWithError("no single point selected");
        return;
    }
    // Over the handle (the cursor request comes first, the second move finds it), then press.
    Move(&c.window, handle, Qt::NoButton);
    Move(&c.window, handle, Qt::NoButton);
    Send(&c.window, QEvent::MouseButtonPress, Qt::LeftButton, handle, Qt::LeftButton);
    c.window.repaint();
    const int renders = c.window.ChartRenderCount();
    int n = 0;
    for (auto _ : state) {
        // Up and down within 60 pixels above the handle.
        const int k = n++ % 120;
        Move(&c.window, handle - QPoint(0, k < 60 ? k : 120 - k), Qt::LeftButton);
        Flush();
    }
    state.counters["chart renders"] = static_cast<double>(c.window.ChartRenderCount() - renders);
    Send(&c.window, QEvent::MouseButtonRelease, Qt::LeftButton, handle, Qt::NoButton);
    state.SetLabel(Label(state.range(0)));
}
BENCHMARK(BM_DragFrame)->Apply(Types);

void BM_ChartRepaint(benchmark::State& state)
{
    BigChart c(static_cast<short>(state.range(0)));
    for (auto _ : state) {
        c.Chart().Invalidate();
        Flush();
    }
    state.SetLabel(Label(state.range(0)));
}
BENCHMARK(BM_ChartRepaint)->Apply(Types);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
