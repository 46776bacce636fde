// Primitives on the QPainter device context over an 800 x 600 QImage, and on the recording one.
#include "platform/qt_painter_dc.h"
#include "platform/recording_dc.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

constexpr int kW = 800, kH = 600;

// Built once per benchmark, outside the timed loop: the white 800 x 600 RGB32 image, its painter
// and the device context are shared by every iteration. Each pass draws over what the earlier ones
// left, so only the body's drawing is timed.
template <class Body>
void OnImage(benchmark::State& state, Body body)
{
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    CQtPainterDC dc(&painter);
    for (auto _ : state) body(dc);
}

void Lines(CDeviceContext& dc, int style, int rop)
{
    CPen pen(style, 1, RGB(0, 0, 0));
    const CPen* old = dc.SelectObject(&pen);
    int oldRop = dc.SetROP2(rop);
    for (int i = 0; i < 100; ++i) {
        dc.MoveTo(0, i * 6);
        dc.LineTo(kW - 1, i * 6);  // horizontal
        dc.MoveTo(i * 8, 0);
        dc.LineTo(i * 8 + 300, kH - 1);  // steep diagonal
    }
    // The old ROP and pen are put back in reverse order, so every call starts from the same device
    // state.
    dc.SetROP2(oldRop);
    dc.SelectObject(old);
}

void BM_QtSolidLines(benchmark::State& s)
{
    OnImage(s, [](CDeviceContext& dc) { Lines(dc, PS_SOLID, R2_COPYPEN); });
    // 200 items per pass: two segments for each of the 100 rounds in Lines.
    s.SetItemsProcessed(s.iterations() * 200);
}
BENCHMARK(BM_QtSolidLines)->Unit(benchmark::kMicrosecond);

void BM_QtDottedXorLines(benchmark::State& s)
{
    OnImage(s, [](CDeviceContext& dc) { Lines(dc, PS_DOT, R2_XORPEN); });
    s.SetItemsProcessed(s.iterations() * 200);
}
BENCHMARK(BM_QtDottedXorLines)->Unit(benchmark::kMicrosecond);

void BM_QtRectangles(benchmark::State& s)
{
    OnImage(s, [](CDeviceContext& dc) {
        CBrush brush(RGB(0, 200, 0));
        const CBrush* old = dc.SelectObject(&brush);
        for (int i = 0; i < 1000; ++i)
            dc.Rectangle(i % 700, (i * 7) % 500, i % 700 + 60, (i * 7) % 500 + 90);
        dc.SelectObject(old);
    });
    s.SetItemsProcessed(s.iterations() * 1000);
}
BENCHMARK(BM_QtRectangles)->Unit(benchmark::kMicrosecond);

void BM_QtPies(benchmark::State& s)
{
    OnImage(s, [](CDeviceContext& dc) {
        CBrush brush(RGB(255, 160, 0));
        const CBrush* old = dc.SelectObject(&brush);
        // All 100 pies share one bounding box. Only the radial end points move, one pixel per pie,
        // so each wedge differs slightly from the last.
        for (int i = 0; i < 100; ++i) dc.Pie(100, 50, 600, 550, 600, 300 - i, 350 + i, 50);
        dc.SelectObject(old);
    });
    s.SetItemsProcessed(s.iterations() * 100);
}
BENCHMARK(BM_QtPies)->Unit(benchmark::kMicrosecond);

void BM_QtText(benchmark::State& s)
{
    OnImage(s, [](CDeviceContext& dc) {
        LOGFONT lf{};
        lf.lfHeight = 18;
        lf.lfWeight = FW_NORMAL;
        SetLogFontFace(lf, "宋体");
        CFont font(lf);
        const CFont* old = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        for (int i = 0; i < 100; ++i) {
            RECT rc{0, i * 6, 200, i * 6 + 20};
            dc.DrawText("系列12 数值轴", &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
        dc.SelectObject(old);
    });
    s.SetItemsProcessed(s.iterations() * 100);
}
BENCHMARK(BM_QtText)->Unit(benchmark::kMicrosecond);

void BM_RecordingLines(benchmark::State& s)
{
    CRecordingDC dc(kW, kH);
    for (auto _ : s) {
        Lines(dc, PS_SOLID, R2_COPYPEN);
        dc.Clear();
    }
    s.SetItemsProcessed(s.iterations() * 200);
}
BENCHMARK(BM_RecordingLines)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is set only when none is given, so a caller's choice stands. The
    // application object is created before any benchmark paints or lays out text.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
