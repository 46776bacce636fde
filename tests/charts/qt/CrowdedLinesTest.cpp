// Line and area charts with more values than pixel columns: the layered paint, which draws a
// crowded column's pixels once, gives exactly the picture of drawing every member one by one in
// layer order. Also the fallbacks: markers, dashed pens, hidden segments, scatter points. Markers drawn
// as rows of pixels match the filled polygons they stand for.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>
#include <string>

#include "engine/entities/EntityGroup.h"
#include "engine/entities/shapes/ShapeDraw.h"
#include "platform/qt_painter_dc.h"
#include "tests/charts/ChartTestSupport.h"

using charttest::Chart;

namespace {

// Values that swing up and down within a few categories, as a measured signal does.
testsupport::ValueTable Wiggly(int series, int categories)
{
    // One row per series, each holding `categories` values. For series 0 at category 0 the value
    // is 50 + 40·sin(0) + 15·cos(0) − 0 = 65. For series 1 it is 50 + 40·sin(1) + 15 − 10 ≈ 88.7.
    // The sine advances 0.37 a category, so it repeats about every 17 categories and a crowded
    // pixel column holds several swings. The −10·j term moves each series down so that the series
    // cross.
    testsupport::ValueTable rows(static_cast<std::size_t>(series));
    for (int j = 0; j < series; ++j)
        for (int i = 0; i < categories; ++i)
            rows[static_cast<std::size_t>(j)].push_back(50.0 + 40.0 * std::sin(0.37 * i + j) +
                                                        15.0 * std::cos(0.011 * i * (j + 1)) -
                                                        10.0 * j);
    return rows;
}

// Both paths start from the same grey fill, so pixels no entity touches compare equal. Only the
// way the entities reach the device differs between the two.
QImage Paint(Chart& c, bool bOneByOne)
{
    const SIZE sz = c.services.clientSize;
    QImage img(sz.cx, sz.cy, QImage::Format_RGB32);
    img.fill(QColor(128, 128, 128));
    QPainter painter(&img);
    CQtPainterDC dc(&painter);
    const CPaintContext ctx = c.wnd.GetPaintContext();
    if (!bOneByOne) {
        // The layered paint: the group decides the order and may draw a crowded column's pixels
        // once.
        c.wnd.GetLayers().Draw(dc, ctx, kDrawNormal);
    } else {
        // The reference picture: every entity draws itself, kind by kind in kLayerOrder, and
        // within a kind in group order. An entity whose kind is not in kLayerOrder is not drawn on
        // this path.
        for (int kind : kLayerOrder)
            for (CChartEntity* e : c.wnd.GetLayers())
                if (e->GetElementKind() == kind) e->Draw(dc, ctx, kDrawNormal);
    }
    return img;
}

TEST(CrowdedLines, SamePictureAsDrawingEachSegment)
{
    struct Case {
        const char* name;
        int type, series, categories, width, height;
        std::function<void(Chart&)> tweak;  // after the rebuild
    };
    const auto none = [](Chart&) {};
    const Case cases[] = {
        {"one series, 20 values a column", 13, 1, 8000, 480, 360, none},
        {"five series crossing", 13, 5, 6000, 640, 480, none},
        {"about one value a column", 13, 3, 500, 640, 480, none},
        {"two values a column", 13, 3, 900, 640, 480, none},
        {"stacked", 14, 4, 3000, 480, 360, none},
        {"100% stacked", 15, 4, 3000, 480, 360, none},
        {"with markers", 16, 2, 2000, 480, 360, none},
        {"scatter", 24, 3, 1500, 480, 360, none},
        {"a dashed series", 13, 3, 3000, 480, 360,
         [](Chart& c) {
             // Only the segments of series 1 get a dashed pen, so solid and patterned series share
             // the crowded columns.
             for (CChartEntity* e : c.wnd.GetLayers())
                 if (e->GetElementKind() == kKindDataPoint && e->GetSeriesIndex() == 1)
                     e->SetPenStyle(PS_DASH);
         }},
        {"areas crossing zero", 21, 5, 6000, 640, 480, none},
        {"stacked areas", 22, 4, 5000, 480, 360, none},
        {"100% stacked areas", 23, 3, 4000, 480, 360, none},
        {"about one area piece a column", 21, 3, 450, 640, 480, none},
        {"areas with hidden, recoloured and dashed pieces", 21, 3, 4000, 480, 360,
         [](Chart& c) {
             // n counts data points in group order. The moduli pick scattered, differing members.
             // n = 3, 10, 17 are hidden, n = 5, 16 get a red line and n = 2, 15 a green fill. Some
             // members get two changes, e.g. n = 38 is both hidden and red.
             int n = 0;
             for (CChartEntity* e : c.wnd.GetLayers())
                 if (e->GetElementKind() == kKindDataPoint) {
                     if (n % 7 == 3) e->SetVisible(false);
                     if (n % 11 == 5) e->SetLineColor(RGB(255, 0, 0));
                     if (n % 13 == 2) e->SetFillColor(RGB(0, 200, 0));
                     // Every piece of series 2 is dashed, whatever n is.
                     if (e->GetSeriesIndex() == 2) e->SetPenStyle(PS_DASH);
                     ++n;
                 }
         }},
        {"hidden and recoloured segments", 13, 2, 3000, 480, 360,
         [](Chart& c) {
             // The same counting as the area case, without fills or dashes: n = 3, 10, … hidden, n
             // = 5, 16, … red.
             int n = 0;
             for (CChartEntity* e : c.wnd.GetLayers())
                 if (e->GetElementKind() == kKindDataPoint) {
                     if (n % 7 == 3) e->SetVisible(false);
                     if (n % 11 == 5) e->SetLineColor(RGB(255, 0, 0));
                     ++n;
                 }
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Chart c(k.width, k.height);
        c.SetTable(Wiggly(k.series, k.categories));
        c.wnd.SetChartType(static_cast<short>(k.type));
        c.wnd.CreateChart();
        k.tweak(c);
        // Both pictures come from the one chart, so the tweaks apply to both.
        const QImage merged = Paint(c, false);
        const QImage single = Paint(c, true);
        ASSERT_EQ(merged.size(), single.size());
        // Counting every differing pixel, rather than stopping at the first, shows in a failure
        // how far apart the pictures are.
        int differ = 0;
        for (int y = 0; y < merged.height(); ++y)
            for (int x = 0; x < merged.width(); ++x)
                differ += merged.pixel(x, y) != single.pixel(x, y);
        EXPECT_EQ(differ, 0);
    }
}

TEST(CrowdedLines, MarkersAreTheFilledDiamonds)
{
    // Centres inside, on and beyond the edges, overlapping ones; pens of the marker's colour
    // (rows of pixels) and of another colour (the polygon itself).
    const POINT centres[] = {{20, 20}, {22, 21}, {0, 0}, {-2, 5}, {39, 39}, {41, 30}, {10, 38}};
    struct Look {
        COLORREF pen, brush;
        int style, width;
    };
    // The first look has a pen of the brush's colour. The third has a different pen colour. The
    // others vary style and width with one colour. The test expects the same pixels from
    // DrawDiamonds in every case.
    const Look looks[] = {{RGB(200, 30, 60), RGB(200, 30, 60), PS_SOLID, 1},
                          {RGB(0, 0, 0), RGB(0, 0, 0), PS_INSIDEFRAME, 0},
                          {RGB(0, 0, 255), RGB(0, 255, 0), PS_SOLID, 1},
                          {RGB(10, 10, 10), RGB(10, 10, 10), PS_DOT, 1},
                          {RGB(10, 10, 10), RGB(10, 10, 10), PS_SOLID, 3}};
    for (const Look& look : looks) {
        // Fresh white images for each look, so no look's pixels carry over into the next
        // comparison.
        QImage rows(40, 40, QImage::Format_RGB32), polygons(40, 40, QImage::Format_RGB32);
        rows.fill(Qt::white);
        polygons.fill(Qt::white);
        const CPen pen(look.style, look.width, look.pen);
        {
            QPainter painter(&rows);
            CQtPainterDC dc(&painter);
            dc.SelectObject(&pen);
            // A known current position, so the check after DrawDiamonds can read it back.
            dc.MoveTo(POINT{5, 7});
            // 7 is the number of entries in centres.
            shapedraw::DrawDiamonds(dc, centres, 7, look.brush);
            EXPECT_EQ(dc.MoveTo(POINT{0, 0}).x, 5);  // the current position stays
        }
        {
            QPainter painter(&polygons);
            CQtPainterDC dc(&painter);
            dc.SelectObject(&pen);
            // The brush fills each Polygon and the pen outlines it, the picture the markers must
            // equal.
            const CBrush brush(look.brush);
            dc.SelectObject(&brush);
            for (const POINT& p : centres) {
                // A diamond with corners 3 pixels from the centre: for (20,20) the corners are
                // (17,20), (20,17), (23,20) and (20,23).
                const POINT diamond[4] = {
                    {p.x - 3, p.y}, {p.x, p.y - 3}, {p.x + 3, p.y}, {p.x, p.y + 3}};
                dc.Polygon(diamond, 4);
            }
        }
        // Compares every pixel of the two images. A failure prints the pen style and width of the
        // look.
        EXPECT_EQ(rows, polygons) << look.style << " " << look.width;
    }
}

}  // namespace
