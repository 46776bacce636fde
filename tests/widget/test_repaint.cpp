// What a repaint of the chart window draws: a click that only selects lays the marks over the
// chart as painted, without drawing the chart again; the chart's picture keeps its memory from
// one repaint to the next at the same size; the screen always equals the chart with its marks.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "engine/entities/EntityGroup.h"
#include "engine/window/ChartPaint.h"
#include "platform/qt_painter_dc.h"
#include "tests/widget/WidgetTestSupport.h"

using namespace widgettest;

namespace {

// The window's whole paint in one pass, at the widget's pixel ratio: what the screen must show.
QImage FullPaint(CChartWindowWidget& w)
{
    const QImage& screen = w.ScreenImage();
    QImage image(screen.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(screen.devicePixelRatio());
    QPainter painter(&image);
    CQtPainterDC dc(&painter);
    PaintChartWindow(dc, w.Chart());
    return image;
}

QPoint CentreOfPoint(ChartWindowFixture& f, int j, int i)
{
    auto* r = dynamic_cast<CRectEntity*>(f.Chart().GetLayers().FindDataPoint(j, i));
    return r ? f.Centre(r) : QPoint(-1, -1);
}

TEST(Repaint, ClicksThatSelectDrawOnlyTheMarks)
{
    ChartWindowFixture f;
    f.window.repaint();
    const int renders = f.window.ChartRenderCount();
    const QImage chart = f.window.ChartImage().copy();

    struct Step {
        const char* what;
        QPoint at;
        int nSelected;
    };
    const Step steps[] = {
        {"a column: its series", CentreOfPoint(f, 1, 2), 3},
        {"again: the column alone", CentreOfPoint(f, 1, 2), 1},
        {"another series", CentreOfPoint(f, 0, 0), 3},
        {"the chart title", f.Centre(f.Find<CRectEntity>(kKindChartTitle)), 1},
        {"outside the chart: nothing", QPoint(-20, -20), 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Click(&f.window, s.at);
        f.window.repaint();
        EXPECT_EQ(f.Chart().GetSelection().GetCount(), s.nSelected);
        EXPECT_EQ(f.window.ChartRenderCount(), renders);
        EXPECT_EQ(f.window.ChartImage(), chart);
        EXPECT_EQ(f.window.ScreenImage(), FullPaint(f.window));
        EXPECT_EQ(f.window.ScreenImage() != chart, s.nSelected > 0);
    }
}

TEST(Repaint, TheChartPictureKeepsItsMemoryAtOneSize)
{
    ChartWindowFixture f;
    f.window.repaint();
    const uchar* chartBits = f.window.ChartImage().constBits();
    const uchar* screenBits = f.window.ScreenImage().constBits();
    const int renders = f.window.ChartRenderCount();
    for (int n = 1; n <= 3; ++n) {
        f.Chart().Invalidate();
        f.window.repaint();
        EXPECT_EQ(f.window.ChartRenderCount(), renders + n);
        EXPECT_EQ(f.window.ChartImage().constBits(), chartBits);
        EXPECT_EQ(f.window.ScreenImage().constBits(), screenBits);
    }
    // A new size needs new pictures, and they show the chart at that size.
    f.window.resize(460, 320);
    f.window.repaint();
    EXPECT_EQ(f.window.ChartImage().size(), QSize(460, 320) * f.window.devicePixelRatio());
    EXPECT_EQ(f.window.ScreenImage(), FullPaint(f.window));
}

// A rebuild between two selections draws the chart anew; marks of the old selection do not stay.
TEST(Repaint, AChangedChartIsDrawnAnewUnderTheMarks)
{
    ChartWindowFixture f;
    Click(&f.window, CentreOfPoint(f, 0, 1));
    f.window.repaint();
    const int renders = f.window.ChartRenderCount();
    f.Chart().SetChartType(7);  // bars
    f.Chart().CreateChart();
    f.window.repaint();
    EXPECT_EQ(f.window.ChartRenderCount(), renders + 1);
    EXPECT_EQ(f.Chart().GetSelection().GetCount(), 0);
    EXPECT_EQ(f.window.ScreenImage(), f.window.ChartImage());
    EXPECT_EQ(f.window.ScreenImage(), FullPaint(f.window));
}

}  // namespace
