// Rebuilt charts drawn through the QPainter device context: the frame elements land where the
// layout put them. Writes one picture per chart into the build folder for a look.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/entities/EntityGroup.h"
#include "engine/entities/TextEntity.h"
#include "geodra/gebox2d.h"
#include "platform/qt_fonts.h"
#include "platform/qt_painter_dc.h"
#include "platform/qt_text_measurer.h"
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

// A chart-area border wider than a pixel lies wholly inside the picture: its outer pixels are
// the picture's edge, as a one-pixel border's are, and it is as wide as its pen on every side.
TEST(Render, WideChartAreaBorderShowsItsWholeWidth)
{
    for (int width : {2, 3, 4, 6}) {
        SCOPED_TRACE(width);
        Chart c(440, 300);
        c.SetTable({{5, 40, 85}, {30, 60, 20}});
        c.wnd.CreateChart();
        CChartEntity* area = c.wnd.GetLayers().FindByKind(kKindChartArea);
        ASSERT_NE(area, nullptr);
        area->SetPenWidth(width);
        area->SetLineColor(RGB(0, 0, 255));
        const QImage img = Render(c, "frame_border" + std::to_string(width));
        const QRgb blue = 0x0000FFu;
        // Along the middle of each side, from the edge inwards.
        for (int k = 0; k < width; ++k) {
            EXPECT_EQ(At(img, POINT{k, 150}), blue) << "left " << k;
            EXPECT_EQ(At(img, POINT{439 - k, 150}), blue) << "right " << k;
            EXPECT_EQ(At(img, POINT{220, k}), blue) << "top " << k;
            EXPECT_EQ(At(img, POINT{220, 299 - k}), blue) << "bottom " << k;
        }
        EXPECT_EQ(At(img, POINT{width, 150}), 0xFFFFFFu);
        EXPECT_EQ(At(img, POINT{439 - width, 150}), 0xFFFFFFu);
        EXPECT_EQ(At(img, POINT{220, width}), 0xFFFFFFu);
        EXPECT_EQ(At(img, POINT{220, 299 - width}), 0xFFFFFFu);
    }
}

// The handles of a selected text (a data label, a title) go round its box: not one pixel of
// the text under the box changes when they are drawn.
TEST(Render, SelectionHandlesLeaveTheTextFree)
{
    for (int type : {1, 2, 7, 13, 19}) {
        SCOPED_TRACE(type);
        Chart c(480, 360);
        c.SetTable({{30, 45, -20, 60}, {50, 25, 35, 40}, {20, 35, 45, 15}});
        c.wnd.SetChartType(static_cast<short>(type));
        c.Show(kShowDataLabels, true);
        c.wnd.CreateChart();
        const QImage before = Render(c, "frame_handles_before" + std::to_string(type));
        std::vector<CChartEntity*> texts;
        for (CChartEntity* e : c.wnd.GetLayers())
            if (e->GetElementKind() == kKindDataLabel || e->GetElementKind() == kKindChartTitle ||
                e->GetElementKind() == kKindValueAxisTitle)
                texts.push_back(e);
        ASSERT_GT(texts.size(), 4u);
        for (CChartEntity* e : texts) {
            auto* text = dynamic_cast<CTextEntity*>(e);
            ASSERT_NE(text, nullptr);
            QImage after = before.copy();
            {
                QPainter painter(&after);
                CQtPainterDC dc(&painter);
                text->SetSelectionState(kSelSingle);
                text->DrawSelection(dc, c.wnd.GetPaintContext());
                text->SetSelectionState(kSelNone);
            }
            const RECT rc = text->GetPixelRect(c.wnd.GetPaintContext());
            int nChanged = 0, nInside = 0;
            for (int y = std::max<int>(rc.top, 0); y <= rc.bottom && y < after.height(); ++y)
                for (int x = std::max<int>(rc.left, 0); x <= rc.right && x < after.width(); ++x)
                    nInside += after.pixel(x, y) != before.pixel(x, y);
            for (int y = 0; y < after.height(); ++y)
                for (int x = 0; x < after.width(); ++x)
                    nChanged += after.pixel(x, y) != before.pixel(x, y);
            EXPECT_GT(nChanged, 0) << text->GetText();  // the handles are drawn
            EXPECT_EQ(nInside, 0) << text->GetText();
        }
    }
}

// The legend's names keep clear of its right border: between the last pixel of a name and the
// border lies the padding the legend keeps there, at every size.
TEST(Render, LegendNamesKeepClearOfTheBorder)
{
    for (int type : {1, 19, 20}) {
        for (SIZE size : {SIZE{320, 240}, SIZE{480, 360}, SIZE{800, 600}}) {
            SCOPED_TRACE(std::to_string(type) + " at " + std::to_string(size.cx));
            // Measured with the fonts that draw it.
            CQtTextMeasurer measure;
            Chart c(size.cx, size.cy, &measure);
            c.SetTable({{12, 18, 25, 31}, {9, 14, 21, 17}, {6, 11, 8, 15}});
            c.wnd.SetChartType(static_cast<short>(type));
            c.wnd.CreateChart();
            const QImage img = Render(c, "frame_legend" + std::to_string(type));
            CGeBox2d b;
            c.wnd.GetLayers().FindByKind(kKindLegend)->GetBoundingBox(b);
            const RECT box = c.wnd.WorldBoxToRect(b);
            // The border is the rightmost dark column of the box; the text's last ink left of it.
            int border = box.right + 1;
            while (border > box.left && qGray(img.pixel(border, (box.top + box.bottom) / 2)) > 100)
                --border;
            int ink = -1;
            for (int y = box.top + 2; y < box.bottom - 1; ++y)
                for (int x = border - 1; x > box.left + c.wnd.GetTextHeight() * 3 / 2; --x)
                    if (qGray(img.pixel(x, y)) < 160) {
                        ink = std::max(ink, x);
                        break;
                    }
            ASSERT_GT(ink, 0);
            EXPECT_GE(border - ink - 1, CLegendTextEntity::RightPadding(c.wnd.GetTextHeight()) - 1)
                << "border " << border << ", ink " << ink;
        }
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
