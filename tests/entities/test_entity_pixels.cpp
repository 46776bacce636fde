// Entities on the QPainter device context: real pixels, and pictures of every primitive entity
// (mode 0, and with its selection marks) written to the build tree for a human to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>

#include "EntityTestSupport.h"
#include "engine/entities/CircleEntity.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/LineEntity.h"
#include "engine/entities/RectEntity.h"
#include "engine/entities/TextEntity.h"
#include "geodra/geodra.h"
#include "platform/qt_painter_dc.h"

namespace {

// An opaque 32-bit image filled with one colour, so every changed pixel can be detected.
QImage NewImage(int w, int h, QColor fill)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// The painter and the DC last only for fn. The painter ends when it goes out of scope, which
// completes the painting before a test reads the image.
void Paint(QImage& img, const std::function<void(CDeviceContext&)>& fn)
{
    QPainter painter(&img);
    CQtPainterDC dc(&painter);
    fn(dc);
}

// Paints on real images, so unlike EntityTest it has no recording DC.
class EntityPixels : public ::testing::Test {
protected:
    CPlotMapping mapping = TestMapping();
    CPaintContext ctx{mapping, 16};
};

// The background varies from pixel to pixel, so XOR is checked against many different colours.
// Drawing the same outlines twice must cancel exactly.
TEST_F(EntityPixels, TheXorOutlineDrawnTwiceRestoresThePixels)
{
    QImage img = NewImage(200, 200, Qt::white);
    Paint(img, [&](CDeviceContext& dc) {
        // A busy background: stripes and a filled block.
        CRectEntity block(W(30, 30), W(120, 90));
        block.SetFillColor(0x003060C0u);
        block.Draw(dc, ctx, kDrawNormal);
        for (int x = 0; x < 200; x += 7) {
            CLineEntity stripe(W(x, 0), W(x + 50, 199));
            // Each stripe gets its own colour; for example, x = 7 gives 0x070E15.
            stripe.SetLineColor(static_cast<COLORREF>(x * 0x010203));
            stripe.Draw(dc, ctx, kDrawNormal);
        }
    });
    const QImage before = img.copy();

    CRectEntity outline(W(20, 40), W(150, 160));
    CCircleEntity circle(W(100, 100), 45);
    CLineEntity line(W(5, 5), W(190, 150));
    Paint(img, [&](CDeviceContext& dc) {
        outline.Draw(dc, ctx, kDrawXorOutline);
        circle.Draw(dc, ctx, kDrawXorOutline);
        line.Draw(dc, ctx, kDrawXorOutline);
    });
    EXPECT_NE(img, before);  // the outline shows
    Paint(img, [&](CDeviceContext& dc) {
        outline.Draw(dc, ctx, kDrawXorOutline);
        circle.Draw(dc, ctx, kDrawXorOutline);
        line.Draw(dc, ctx, kDrawXorOutline);
    });
    EXPECT_EQ(img, before);
}

TEST_F(EntityPixels, ARectangleOnOnePixelPaintsExactlyThatPixel)
{
    QImage img = NewImage(20, 20, Qt::white);
    // The context holds the mapping, so replacing the mapping changes what ctx maps.
    mapping = TestMapping(1.0, 10);  // world (7.x, 5.x) -> pixel (7, 4)
    // Both corners fall inside the same pixel, so the rectangle must shrink to that one pixel and
    // not spread to a neighbour.
    CRectEntity dot(CGePoint2d(7.3, 5.6), CGePoint2d(7.9, 5.2));
    dot.SetLineColor(0x000000FFu);
    Paint(img, [&](CDeviceContext& dc) { dot.Draw(dc, ctx, kDrawNormal); });
    int painted = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (img.pixel(x, y) != QColor(Qt::white).rgb()) {
                ++painted;
                EXPECT_EQ(x, 7);
                EXPECT_EQ(y, 4);
                // COLORREF 0x000000FF is pure red.
                EXPECT_EQ(QColor(img.pixel(x, y)), QColor(255, 0, 0));
            }
    EXPECT_EQ(painted, 1);
}

// ---- Pictures -------------------------------------------------------------------------------

QString PictureDir()
{
    // The macro is a string literal that the preprocessor joins to "/pictures"; mkpath creates the
    // folder if it is not there.
    const QString dir = QStringLiteral(ENTITY_TEST_OUTPUT_DIR "/pictures");
    QDir().mkpath(dir);
    return dir;
}

// Left half: the entity in mode 0; right half: the same entity moved right, with its marks.
void WritePicture(const CPaintContext& ctx, const char* name, CChartEntity& e, int state, int width)
{
    // Width is doubled to hold both halves.
    QImage img = NewImage(2 * width, 140, QColor(0xC0, 0xC0, 0xC0));
    Paint(img, [&](CDeviceContext& dc) {
        // An opaque background makes text backgrounds show in the picture.
        dc.SetBkMode(OPAQUE);
        e.Draw(dc, ctx, kDrawNormal);
        // At scale 1, a move of width world units shifts the entity width pixels into the right
        // half. The caller's entity stays moved and selected after the call.
        e.MoveBy(CGeVector2d(width, 0));
        e.SetSelectionState(state);
        e.Draw(dc, ctx, kDrawNormal);
        e.DrawSelection(dc, ctx);
    });
    EXPECT_TRUE(img.save(PictureDir() + "/" + name + ".png"));
}

TEST_F(EntityPixels, PicturesOfEveryPrimitive)
{

    CRectEntity rect(W(20, 20), W(180, 120));
    rect.SetFillColor(0x00FF8080u);
    rect.SetLineColor(0x00800000u);
    rect.SetPenWidth(2);
    WritePicture(ctx, "rect_selected", rect, kSelSingle, 200);

    CRectEntity column(W(80, 30), W(120, 130));
    column.SetFillColor(0x00993366u);
    WritePicture(ctx, "rect_series_member", column, kSelSeries, 200);

    CTextEntity title(W(20, 40), W(180, 80), "数值轴 Title");
    // The font size is given in terms of the paint context.
    title.SetFontSize(20, ctx);
    title.SetTextColor(0x00000080u);
    WritePicture(ctx, "text_selected", title, kSelSingle, 200);

    CTextEntity boxed(W(20, 40), W(180, 80), "图表标题");
    boxed.SetNoFill(false);
    boxed.SetBorderShown(true);
    boxed.SetFillColor(0x00FFFFFFu);
    boxed.SetLineColor(0x00008000u);
    WritePicture(ctx, "text_boxed_editing", boxed, kSelEditing, 200);

    CRectEntity legendBox(W(20, 30), W(180, 110));
    legendBox.SetFillColor(0x00FFFFFFu);
    CRectEntity key(W(30, 62), W(40, 52));
    key.SetFillColor(0x00FF0000u);
    CLegendTextEntity legend(W(20, 50), W(180, 66), "系列1 Series");
    QImage img = NewImage(400, 140, QColor(0xC0, 0xC0, 0xC0));
    Paint(img, [&](CDeviceContext& dc) {
        // A legend is three entities, so it is painted by hand. Pass 0 fills the left half; pass
        // 1, moved 200 to the right, also draws the text's selection marks.
        for (int pass = 0; pass < 2; ++pass) {
            legendBox.Draw(dc, ctx, kDrawNormal);
            key.Draw(dc, ctx, kDrawNormal);
            legend.Draw(dc, ctx, kDrawNormal);
            if (pass == 1) {
                legend.SetSelectionState(kSelSingle);
                legend.DrawSelection(dc, ctx);
            }
            const CGeVector2d right(200, 0);
            legendBox.MoveBy(right);
            key.MoveBy(right);
            legend.MoveBy(right);
        }
    });
    EXPECT_TRUE(img.save(PictureDir() + "/legend_text_selected.png"));

    CLineEntity line(W(20, 120), W(180, 20));
    line.SetLineColor(0x000000C0u);
    line.SetPenWidth(2);
    WritePicture(ctx, "line_selected", line, kSelSingle, 200);

    CCircleEntity circle(W(100, 70), 50);
    circle.SetFillColor(0x0000C0FFu);
    WritePicture(ctx, "circle", circle, kSelSingle, 200);

    // The drawing modes side by side on one rectangle each: 0 normal, 1 dotted, 2 dashed cyan,
    // 3 XOR outline, 4 background pen, 5 solid black.
    QImage modes = NewImage(6 * 70, 80, Qt::white);
    Paint(modes, [&](CDeviceContext& dc) {
        dc.SetBkColor(0x0000FFFFu);
        for (int m = 0; m < 6; ++m) {
            CRectEntity r(W(10 + 70 * m, 10), W(60 + 70 * m, 70));
            r.SetFillColor(0x00FF8080u);
            r.Draw(dc, ctx, m);
        }
    });
    EXPECT_TRUE(modes.save(PictureDir() + "/drawing_modes.png"));
}

// A small chart put together from primitives, added in scrambled order: the frame container
// must paint it back to front, and the selection marks of one series go on top.
TEST_F(EntityPixels, PictureOfALayeredGroupWithASelectedSeries)
{
    ctx = CPaintContext(mapping, 14);
    CLayeredEntityGroup layers(true);
    CEntityGroup selection(false);
    // The kind decides the layer the entity is painted in; the layered group owns every entity
    // added here.
    auto add = [&](CChartEntity* e, int kind) {
        e->SetElementKind(kind);
        layers.Add(e);
        return e;
    };
    auto* title = new CTextEntity(W(100, 4), W(300, 28), "图表标题");
    title->FitFontToBox(ctx);
    add(title, kKindChartTitle);
    const COLORREF colours[2] = {0x00993333u, 0x00FFCC99u};
    for (int s = 0; s < 2; ++s)
        for (int c = 0; c < 4; ++c) {
            // Category groups are 70 apart and the series are offset by 25. Heights cycle over 30,
            // 55, 80 and 105 through (c + 2s) % 4.
            const double x = 60 + c * 70 + s * 25;
            const double h = 30 + 25 * ((c + s * 2) % 4);
            auto* col = new CRectEntity(W(x, 200 - h), W(x + 25, 200));
            col->SetFillColor(colours[s]);
            col->SetIndices(s, c);
            add(col, kKindDataPoint);
        }
    add(new CLineEntity(W(50, 200), W(50, 40)), kKindValueAxis);
    add(new CLineEntity(W(50, 200), W(340, 200)), kKindCategoryAxis);
    auto* plot = new CRectEntity(W(50, 40), W(340, 200));
    plot->SetFillColor(0x00C0C0C0u);
    add(plot, kKindPlotArea);
    auto* area = new CRectEntity(W(2, 2), W(397, 237));
    area->SetFillColor(0x00FFFFFFu);
    add(area, kKindChartArea);
    for (int s = 0; s < 2; ++s) {
        auto* key = new CRectEntity(W(350, 90 + 20 * s), W(358, 98 + 20 * s));
        key->SetFillColor(colours[s]);
        key->SetIndices(s, -1);
        add(key, kKindLegendKey);
        add(new CLegendTextEntity(W(345, 86 + 20 * s), W(395, 102 + 20 * s),
                                  s == 0 ? "系列1" : "系列2"),
            kKindLegendText);
    }
    auto* legend = new CRectEntity(W(344, 82), W(396, 126));
    legend->SetFillColor(0x00FFFFFFu);
    add(legend, kKindLegend);
    // It covers the whole image, so pixel (0, 0) staying grey shows that kind 0 is skipped.
    add(new CRectEntity(W(0, 0), W(399, 239)), kKindNone);  // never painted

    // The non-owning selection gathers the series-1 columns and marks them as series members.
    for (CChartEntity* e : layers)
        if (e->GetElementKind() == kKindDataPoint && e->GetSeriesIndex() == 1) {
            e->SetSelectionState(kSelSeries);
            selection.Add(e);
        }

    QImage img = NewImage(400, 240, QColor(0x80, 0x80, 0x80));
    Paint(img, [&](CDeviceContext& dc) {
        layers.Draw(dc, ctx, kDrawNormal);
        // Drawn after every layer so the marks lie on top.
        selection.DrawSelection(dc, ctx);
    });
    EXPECT_TRUE(img.save(PictureDir() + "/layered_group.png"));
    // The chart area covers the grey, and the kind-0 rectangle did not paint over everything.
    EXPECT_EQ(QColor(img.pixel(10, 10)), QColor(Qt::white));
    EXPECT_EQ(QColor(img.pixel(0, 0)), QColor(0x80, 0x80, 0x80));
    // Clears the series members' selection state before the owning layered group deletes them at
    // the end of the scope.
    selection.RemoveAll();
}

}  // namespace

int main(int argc, char** argv)
{
    // Falls back to the offscreen platform when none is set, so the tests run without a display;
    // the application object exists before any painting.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
