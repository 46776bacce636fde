// The chart window on a screen of device pixel ratio 2 (this program runs with
// QT_SCALE_FACTOR=2): the chart is drawn at the device's resolution, lines stay crisp and text
// uses the finer pixels, while clicks and drags keep working in logical pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "engine/entities/EntityGroup.h"
#include "engine/window/ChartPaint.h"
#include "platform/qt_painter_dc.h"
#include "tests/widget/WidgetTestSupport.h"

using namespace widgettest;

namespace {

class HiDpi : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(f.window.devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
        f.window.repaint();
    }
    // The chart as a screen of ratio 1 shows it, blown up to twice the size pixel by pixel.
    QImage BlownUpLowResolution()
    {
        QImage low(f.window.size(), QImage::Format_RGB32);
        {
            QPainter painter(&low);
            CQtPainterDC dc(&painter);
            PaintChartWindow(dc, f.Chart());
        }
        return low.scaled(low.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    QRect DeviceRect(CRectEntity* e)
    {
        const RECT r = f.PixelRect(e);
        return QRect(QPoint(r.left * 2, r.top * 2), QPoint(r.right * 2 + 1, r.bottom * 2 + 1));
    }

    ChartWindowFixture f;
};

TEST_F(HiDpi, TheChartIsDrawnAtTheDeviceResolution)
{
    const QImage& chart = f.window.ChartImage();
    EXPECT_EQ(chart.size(), f.window.size() * 2);
    EXPECT_EQ(chart.devicePixelRatio(), 2.0);
    // The window shows the picture pixel for pixel.
    const QImage shown = f.window.grab().toImage();
    EXPECT_EQ(shown.size(), chart.size());
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), f.window.ScreenImage());
    f.window.grab().save(QString(WIDGET_SHOT_DIR) + "/widget_hidpi.png");

    const QImage low = BlownUpLowResolution();
    // Lines keep the window's pixel rules, each logical pixel two device pixels wide: the plot
    // area with its gridlines and columns is the low-resolution picture, only sharper to see.
    const QRect plot = DeviceRect(f.Find<CRectEntity>(kKindPlotArea));
    EXPECT_EQ(chart.copy(plot), low.copy(plot));
    // Text is drawn with the finer pixels: the title is not the blown-up one.
    const QRect title = DeviceRect(f.Find<CRectEntity>(kKindChartTitle));
    EXPECT_NE(chart.copy(title), low.copy(title));
    int inked = 0;
    for (int y = title.top(); y <= title.bottom(); ++y)
        for (int x = title.left(); x <= title.right(); ++x)
            if (qGray(chart.pixel(x, y)) < 128) ++inked;
    EXPECT_GT(inked, 20);
}

TEST_F(HiDpi, ClicksAndDragsAreInLogicalPixels)
{
    // A click at the logical centre of a column selects that column's series.
    auto* col = dynamic_cast<CRectEntity*>(f.Chart().GetLayers().FindDataPoint(1, 2));
    ASSERT_NE(col, nullptr);
    Click(&f.window, f.Centre(col));
    const CEntityGroup& sel = f.Chart().GetSelection();
    ASSERT_EQ(sel.GetCount(), 3);
    for (CChartEntity* e : sel) {
        EXPECT_EQ(e->GetSeriesIndex(), 1);
        EXPECT_EQ(e->GetSelectionState(), kSelSeries);
    }
    f.window.repaint();
    // Its marks lie over the columns at twice their logical place.
    const RECT r = f.PixelRect(col);
    const QPoint mark((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_EQ(ScreenColor(f.window, mark.x(), mark.y()), QColor(Qt::black));

    // The legend dragged by (-30, 40) logical pixels lands 30 left and 40 down.
    auto* legend = f.Find<CRectEntity>(kKindLegend);
    ASSERT_NE(legend, nullptr);
    const RECT before = f.PixelRect(legend);
    const QPoint from(before.left + 3, before.top + 3);
    Press(&f.window, from);
    for (int k = 1; k <= 4; ++k)
        Move(&f.window, from + QPoint(-30 * k / 4, 40 * k / 4), Qt::LeftButton);
    Release(&f.window, from + QPoint(-30, 40));
    legend = f.Find<CRectEntity>(kKindLegend);
    ASSERT_NE(legend, nullptr);
    const RECT after = f.PixelRect(legend);
    EXPECT_NEAR(after.left - before.left, -30, 1);
    EXPECT_NEAR(after.top - before.top, 40, 1);
    f.window.repaint();
    EXPECT_EQ(f.window.ScreenImage(), f.window.MarkedChartImage());
}

}  // namespace
