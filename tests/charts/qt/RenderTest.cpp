// Rebuilt charts drawn through the QPainter device context: the frame elements land where the
// layout put them. Writes one picture per chart into the build folder for a look.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <string>

#include "engine/entities/EntityGroup.h"
#include "geodra/gebox2d.h"
#include "platform/qt_fonts.h"
#include "platform/qt_painter_dc.h"
#include "tests/charts/ChartTestSupport.h"

using charttest::Chart;

namespace {

QImage Render(Chart& c, const std::string& name)
{
    const SIZE sz = c.services.clientSize;
    QImage img(sz.cx, sz.cy, QImage::Format_RGB32);
    img.fill(QColor(128, 128, 128));  // the window's grey behind the chart
    {
        QPainter painter(&img);
        CQtPainterDC dc(&painter);
        c.wnd.GetLayers().Draw(dc, c.wnd.GetPaintContext(), 0);
    }
    img.save(QString::fromStdString(std::string(CHART_RENDER_DIR) + "/" + name + ".png"));
    return img;
}

QRgb At(const QImage& img, POINT p)
{
    return img.pixel(p.x, p.y) & 0xFFFFFFu;
}

TEST(Render, ColumnFrame)
{
    Chart c(440, 300);
    c.SetTable({{5, 40, 85}, {30, 60, 20}});
    c.wnd.CreateChart();
    QImage img = Render(c, "frame_column");

    EXPECT_EQ(At(img, POINT{3, 3}), 0xFFFFFFu);  // chart area
    // Inside the plot, between two gridlines (85 is between 80 and 90).
    EXPECT_EQ(At(img, c.wnd.WorldToPixel(CGePoint2d(1.5, 85))), 0xC0C0C0u);
    // The value gridline at 50 and the value axis are black lines.
    EXPECT_EQ(At(img, c.wnd.WorldToPixel(CGePoint2d(1.5, 50))), 0x000000u);
    EXPECT_EQ(At(img, c.wnd.WorldToPixel(CGePoint2d(0, 45))), 0x000000u);
    // Legend: white box with palette keys.
    auto* key = c.wnd.GetLayers().FindLegendKey(1);
    ASSERT_NE(key, nullptr);
    CGeBox2d box;
    key->GetBoundingBox(box);
    const POINT mid = c.wnd.WorldToPixel(
        CGePoint2d((box.xMin() + box.xMax()) / 2, (box.yMin() + box.yMax()) / 2));
    EXPECT_EQ(At(img, mid), QColor(128, 0, 64).rgb() & 0xFFFFFFu);  // palette colour 1
}

TEST(Render, OtherFamilies)
{
    for (int type : {4, 7, 12, 21, 24, 19}) {
        Chart c(440, 300);
        c.SetTable({{5, -40, 85, 30}, {30, 60, 20, 10}});
        c.wnd.SetChartType(static_cast<short>(type));
        c.Show(kShowCategoryGridlines, true);
        c.wnd.CreateChart();
        QImage img = Render(c, "frame_type" + std::to_string(type));
        EXPECT_EQ(At(img, POINT{3, 3}), 0xFFFFFFu) << type;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Pictures only: no display needed, also when CTest lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InstallFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
