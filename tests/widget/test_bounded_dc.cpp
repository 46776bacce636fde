// The window's device context for drawing at once keeps the bounds of what it drew: every pixel
// a primitive paints lies inside them, so repainting just that part of the screen shows it all.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <string>
#include <vector>

#include "control/BoundedPainterDC.h"

namespace {

// The box of the pixels that are not white; empty when there are none.
QRect Ink(const QImage& img)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) r |= QRect(x, y, 1, 1);
    return r;
}

struct Shape {
    const char* name;
    std::function<void(CDeviceContext&)> draw;
    // The shape fills the box it is given (a part of an ellipse, a curve within its control
    // points or a short text in a long box need not).
    bool bFillsItsBox = true;
};

TEST(BoundedPainterDC, EveryPaintedPixelLiesInTheBounds)
{
    const CPen wide(PS_SOLID, 5, RGB(0, 0, 0));
    const CBrush grey(RGB(128, 128, 128));
    const POINT poly[] = {{30, 40}, {90, 20}, {120, 100}, {40, 90}};
    const POINT bezier[] = {{20, 20}, {60, 140}, {100, -10}, {140, 60}};
    const std::vector<Shape> shapes = {
        {"line",
         [](CDeviceContext& dc) {
             dc.MoveTo(10, 100);
             dc.LineTo(150, 12);
         }},
        {"wide line",
         [&](CDeviceContext& dc) {
             dc.SelectObject(&wide);
             dc.MoveTo(20, 20);
             dc.LineTo(120, 110);
         }},
        {"rectangle", [](CDeviceContext& dc) { dc.Rectangle(15, 25, 80, 60); }},
        {"fill",
         [&](CDeviceContext& dc) {
             dc.FillRect(RECT{40, 40, 47, 47}, &grey);
         }},
        {"frame",
         [&](CDeviceContext& dc) {
             dc.FrameRect(RECT{5, 5, 150, 110}, &grey);
         }},
        {"polygon", [&](CDeviceContext& dc) { dc.Polygon(poly, 4); }},
        {"polyline", [&](CDeviceContext& dc) { dc.Polyline(poly, 4); }},
        {"bezier", [&](CDeviceContext& dc) { dc.PolyBezier(bezier, 4); }, false},
        {"ellipse", [](CDeviceContext& dc) { dc.Ellipse(20, 30, 140, 100); }},
        {"pie", [](CDeviceContext& dc) { dc.Pie(20, 30, 140, 100, 140, 65, 80, 30); }, false},
        {"chord", [](CDeviceContext& dc) { dc.Chord(20, 30, 140, 100, 140, 65, 20, 65); }, false},
        {"arc", [](CDeviceContext& dc) { dc.Arc(20, 30, 140, 100, 80, 100, 140, 65); }, false},
        {"pixel", [](CDeviceContext& dc) { dc.SetPixel(77, 66, RGB(255, 0, 0)); }},
        {"text",
         [](CDeviceContext& dc) {
             RECT rc{30, 40, 130, 70};
             dc.DrawText("19.25 W", &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
         },
         false},
        {"moved origin",
         [](CDeviceContext& dc) {
             dc.SetWindowOrg(-20, -10);
             dc.Rectangle(0, 0, 30, 30);
         }},
    };
    for (const Shape& s : shapes) {
        QImage img(160, 120, QImage::Format_RGB32);
        img.fill(Qt::white);
        QRect bounds;
        {
            QPainter painter(&img);
            CBoundedPainterDC dc(&painter);
            s.draw(dc);
            EXPECT_FALSE(dc.IsWhole()) << s.name;
            bounds = dc.Bounds();
        }
        const QRect ink = Ink(img);
        ASSERT_FALSE(ink.isEmpty()) << s.name;
        EXPECT_TRUE(bounds.contains(ink)) << s.name;
        if (!s.bFillsItsBox) continue;
        // Not the whole window either: a few pixels of room around the shape at most.
        EXPECT_LE(bounds.width(), ink.width() + 16) << s.name;
        EXPECT_LE(bounds.height(), ink.height() + 16) << s.name;
    }
}

TEST(BoundedPainterDC, UnclippedTextAsksForTheWholeWindowAndMeasuringForNothing)
{
    QImage img(160, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    CBoundedPainterDC dc(&painter);
    RECT rc{10, 10, 10, 10};
    dc.DrawText("measured", &rc, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_TRUE(dc.Bounds().isEmpty());
    EXPECT_FALSE(dc.IsWhole());
    dc.TextOut(10, 10, "out");
    EXPECT_TRUE(dc.IsWhole());
    dc.Reset();
    EXPECT_FALSE(dc.IsWhole());
    EXPECT_TRUE(dc.Bounds().isEmpty());
}

}  // namespace
