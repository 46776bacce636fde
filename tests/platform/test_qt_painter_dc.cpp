// The QPainter device context against the GDI pixel rules, read back from QImages.
#include "canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A Canvas built without a colour starts white; the checks for untouched pixels below compare
// against kWhite.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

TEST(QtPainterDC, RectangleCoversLeftTopInclusiveRightBottomExclusive)
{
    Canvas c(20, 20);
    c.Draw([](CDeviceContext& dc) {
        CBrush red(kRed);
        dc.SelectObject(&red);
        dc.Rectangle(2, 3, 8, 7);
    });
    // Right and bottom are exclusive. Rectangle(2,3,8,7) inks columns 2-7 and rows 3-6, with the
    // one-pixel black outline on the last included column and row.
    EXPECT_EQ(c.Ink(), (RECT{2, 3, 8, 7}));
    for (int x = 2; x < 8; ++x) {
        EXPECT_EQ(c.At(x, 3), kBlack) << x;
        EXPECT_EQ(c.At(x, 6), kBlack) << x;
    }
    for (int y = 3; y < 7; ++y) {
        EXPECT_EQ(c.At(2, y), kBlack) << y;
        EXPECT_EQ(c.At(7, y), kBlack) << y;
    }
    // The red brush fills only the 4 by 2 interior inside the outline.
    for (int y = 4; y < 6; ++y)
        for (int x = 3; x < 7; ++x) EXPECT_EQ(c.At(x, y), kRed) << x << "," << y;
}

TEST(QtPainterDC, RectangleSmallSizesAndSwappedCorners)
{
    // given is what is drawn and ink is the expected ink box. Swapped corners are normalised, and
    // a zero-width box draws nothing, so its ink box is all zeros.
    struct Case {
        RECT given, ink;
    } cases[] = {
        {{5, 5, 6, 6}, {5, 5, 6, 6}},    // 1 x 1: one pixel
        {{5, 5, 7, 7}, {5, 5, 7, 7}},    // 2 x 2
        {{5, 5, 6, 12}, {5, 5, 6, 12}},  // one pixel wide
        {{12, 9, 4, 2}, {4, 2, 12, 9}},  // corners swapped
        {{5, 5, 5, 12}, {0, 0, 0, 0}},   // empty
    };
    for (const Case& k : cases) {
        Canvas c(16, 16);
        c.Draw([&](CDeviceContext& dc) { dc.Rectangle(k.given); });
        EXPECT_EQ(c.Ink(), k.ink) << k.given;
    }
    Canvas one(8, 8);
    one.Draw([](CDeviceContext& dc) { dc.Rectangle(3, 3, 4, 4); });
    // A 1 by 1 rectangle is a single black pixel; the outline neither doubles nor spills past the
    // box.
    EXPECT_EQ(one.Count(kBlack), 1);
    EXPECT_EQ(one.At(3, 3), kBlack);
}

TEST(QtPainterDC, NullPenFillsTheWholeBoxHollowBrushKeepsTheInside)
{
    Canvas c(20, 20, kBlue);
    c.Draw([](CDeviceContext& dc) {
        CBrush red(kRed);
        dc.SelectStockObject(NULL_PEN);
        dc.SelectObject(&red);
        dc.Rectangle(2, 2, 6, 6);
        dc.Ellipse(10, 10, 10, 20);  // empty box: nothing
        dc.SelectStockObject(BLACK_PEN);
        dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(10, 2, 16, 8);
        dc.SelectStockObject(NULL_PEN);
        dc.Ellipse(2, 10, 9, 17);  // neither outline nor fill
    });
    // With NULL_PEN the brush fills the whole 4 by 4 box, 16 pixels, rather than stopping one
    // pixel inside. The ellipse with an empty box adds no red.
    EXPECT_EQ(c.Count(kRed), 16);
    EXPECT_EQ(c.At(2, 2), kRed);
    EXPECT_EQ(c.At(5, 5), kRed);
    EXPECT_EQ(c.At(6, 6), kBlue);
    EXPECT_EQ(c.At(10, 2), kBlack);
    EXPECT_EQ(c.At(12, 4), kBlue);  // hollow inside
    // The hollow 6 by 6 outline has two rows of 6 and two side columns of 4, giving 20 black
    // pixels. The last ellipse has neither pen nor brush and adds nothing.
    EXPECT_EQ(c.Count(kBlack), 2 * 6 + 2 * 4);
}

TEST(QtPainterDC, FillRectAndFrameRectExcludeRightAndBottom)
{
    Canvas c(20, 20);
    c.Draw([](CDeviceContext& dc) {
        // XOR is active, yet the fills come out plain black rather than inverted.
        dc.SetROP2(R2_XORPEN);  // FillRect ignores the raster operation
        CBrush black(kBlack);
        dc.FillRect(RECT{2, 2, 5, 4}, &black);
        dc.FrameRect(RECT{8, 8, 14, 12}, &black);
        dc.FillRect(RECT{15, 15, 15, 18}, &black);  // empty
    });
    EXPECT_EQ(c.At(2, 2), kBlack);
    EXPECT_EQ(c.At(4, 3), kBlack);
    EXPECT_EQ(c.At(5, 3), kWhite);
    EXPECT_EQ(c.At(4, 4), kWhite);
    EXPECT_EQ(c.At(13, 11), kBlack);
    EXPECT_EQ(c.At(14, 11), kWhite);
    EXPECT_EQ(c.At(10, 10), kWhite);
    // The 3 by 2 fill gives 6 pixels. The 6 by 4 frame gives 2 * 6 + 2 * 2 = 16. The empty fill
    // adds none.
    EXPECT_EQ(c.Count(kBlack), 6 + 2 * 6 + 2 * 2);
}

TEST(QtPainterDC, SelectionHandleIsSixBySix)
{
    Canvas c(20, 20);
    c.Draw([](CDeviceContext& dc) {
        CBrush black(kBlack);
        // The square spans ±3 around (10,10), so it covers columns and rows 7-12: six pixels each
        // way, since the right and bottom edges are left out.
        dc.FillRect(RECT{10 - 3, 10 - 3, 10 + 3, 10 + 3}, &black);
    });
    EXPECT_EQ(c.Ink(), (RECT{7, 7, 13, 13}));
}

TEST(QtPainterDC, LineToLeavesOutTheEndPixelInEveryDirection)
{
    struct Case {
        POINT a, b;
    } cases[] = {{{2, 5}, {12, 5}}, {{12, 5}, {2, 5}},  {{5, 2}, {5, 12}},
                 {{5, 12}, {5, 2}}, {{2, 2}, {12, 12}}, {{12, 2}, {2, 9}}};
    for (const Case& k : cases) {
        Canvas c(16, 16);
        c.Draw([&](CDeviceContext& dc) {
            dc.MoveTo(k.a);
            dc.LineTo(k.b);
        });
        EXPECT_EQ(c.At(k.a.x, k.a.y), kBlack);
        EXPECT_EQ(c.At(k.b.x, k.b.y), kWhite);
        // The expected count is the larger of |dx| and |dy|. For example, (12,2) to (2,9) has 10
        // steps and paints 10 pixels, with the end pixel untouched.
        int steps = std::max(std::abs(k.b.x - k.a.x), std::abs(k.b.y - k.a.y));
        EXPECT_EQ(c.Count(kBlack), steps);
    }
}

TEST(QtPainterDC, DottedPenFillsGapsOnlyWithAnOpaqueBackground)
{
    for (int mode : {OPAQUE, TRANSPARENT}) {
        Canvas c(30, 4);
        c.Draw([&](CDeviceContext& dc) {
            CPen dot(PS_DOT, 1, kBlack);
            dc.SelectObject(&dot);
            dc.SetBkMode(mode);
            dc.SetBkColor(kRed);
            dc.MoveTo(0, 1);
            dc.LineTo(24, 1);
        });
        for (int x = 0; x < 24; ++x) {
            // Dots run three on, three off, counted from the line's start: x 0-2 is dash, 3-5 is
            // gap, 6-8 is dash, and so on.
            bool dash = (x / 3) % 2 == 0;
            // Gaps take the background colour only in OPAQUE mode; TRANSPARENT leaves them white.
            COLORREF want = dash ? kBlack : (mode == OPAQUE ? kRed : kWhite);
            EXPECT_EQ(c.At(x, 1), want) << "x " << x << " mode " << mode;
        }
        // The end point at x = 24 is left out in both modes.
        EXPECT_EQ(c.At(24, 1), kWhite);
    }
}

TEST(QtPainterDC, WidePensIgnoreDashStylesAndOneMeansZero)
{
    Canvas c(40, 30);
    c.Draw([](CDeviceContext& dc) {
        CPen wide(PS_DOT, 3, kBlack);
        dc.SelectObject(&wide);
        dc.MoveTo(5, 5);
        dc.LineTo(35, 5);
        CPen zero(PS_SOLID, 0, kBlack);
        dc.SelectObject(&zero);
        dc.MoveTo(5, 20);
        dc.LineTo(35, 20);
    });
    // Only x 8-31 is checked, away from the line ends. The width-3 dotted pen paints a solid band
    // on rows 4-6, and the width-0 pen paints just row 20, like a one-pixel pen.
    for (int x = 8; x < 32; ++x) {
        EXPECT_EQ(c.At(x, 4), kBlack) << x;  // solid and three pixels thick
        EXPECT_EQ(c.At(x, 5), kBlack) << x;
        EXPECT_EQ(c.At(x, 6), kBlack) << x;
        EXPECT_EQ(c.At(x, 20), kBlack) << x;
        EXPECT_EQ(c.At(x, 19), kWhite) << x;
        EXPECT_EQ(c.At(x, 21), kWhite) << x;
    }
}

// Drag feedback: a dotted black pen under XOR with the gaps in the (white) background colour.
void DrawDragOutline(CDeviceContext& dc)
{
    CPen dot(PS_DOT, 1, kBlack);
    // The previous pen, brush and raster operation are saved and restored at the end. Because of
    // this, a second call starts from the same state and paints the same pixels.
    const CPen* oldPen = dc.SelectObject(&dot);
    const CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    // XOR with a black pen leaves the dash pixels unchanged, so only the gaps, in the background
    // colour, alter the image. A second identical call therefore undoes the first.
    int oldRop = dc.SetROP2(R2_XORPEN);
    dc.Rectangle(5, 5, 40, 30);
    dc.Ellipse(10, 8, 35, 27);
    dc.Pie(45, 5, 75, 35, 75, 20, 60, 5);
    dc.MoveTo(2, 38);
    dc.LineTo(78, 33);
    POINT poly[4] = {{45, 36}, {60, 38}, {70, 39}, {50, 39}};
    dc.Polygon(poly, 4);
    dc.SetROP2(oldRop);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

QImage Gradient(QImage::Format format)
{
    // Each channel stays within 0-255: x * 3 reaches at most 237 and y * 6 at most 234. This gives
    // a varied background on which a wrongly restored pixel shows.
    QImage img(80, 40, format);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(x * 3, y * 6, (x * y) % 256));
    return img;
}

TEST(QtPainterDC, XorOutlineDrawnTwiceRestoresThePixels)
{
    // Both an opaque format and a premultiplied-alpha format must round-trip.
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        Canvas c(1, 1);
        c.img = Gradient(format);
        const QImage before = c.img.copy();
        c.Draw(DrawDragOutline);
        // The first draw has to change something; otherwise the equality after the second would
        // prove nothing.
        EXPECT_NE(c.img, before) << "the outline shows";
        c.Draw(DrawDragOutline);
        EXPECT_EQ(c.img, before) << "format " << format;
    }
}

// Lines, outlines, dotted pens and fills on an image of device pixel ratio 2: each logical pixel
// is a two-by-two square, exactly the picture of ratio 1 blown up; with an offset of whole
// logical pixels too, and XOR drawn twice still restores.
TEST(QtPainterDC, PixelRatioTwoDrawsEveryLogicalPixelAsASquare)
{
    auto body = [](CDeviceContext& dc) {
        const CPen solid(PS_SOLID, 1, RGB(200, 0, 0));
        const CPen dotted(PS_DOT, 1, RGB(0, 0, 200));
        const CBrush fill(RGB(0, 160, 0));
        dc.SelectObject(&solid);
        // Five lines fan out from (37,20) in different directions, covering steep, shallow and
        // axis-aligned slopes.
        for (POINT to : {POINT{70, 5}, POINT{70, 33}, POINT{40, 39}, POINT{3, 39}, POINT{3, 20}}) {
            dc.MoveTo(37, 20);
            dc.LineTo(to);
        }
        dc.SelectObject(&fill);
        dc.Rectangle(5, 5, 25, 15);
        const POINT zig[] = {{2, 30}, {12, 22}, {22, 36}, {34, 24}};
        dc.Polyline(zig, 4);
        dc.SelectObject(&dotted);
        dc.SetBkMode(OPAQUE);
        dc.SetBkColor(RGB(250, 250, 0));
        dc.MoveTo(45, 8);
        dc.LineTo(75, 8);
        dc.Rectangle(44, 26, 76, 38);
        dc.FillRect(RECT{60, 12, 66, 18}, &fill);
    };
    // The second offset moves the drawing by whole logical pixels, 3 across and 2 down.
    for (QPoint offset : {QPoint(0, 0), QPoint(3, 2)}) {
        QImage one(80, 42, QImage::Format_RGB32);
        one.fill(Qt::white);
        // Ratio 2 makes this 160 by 84 image the same 80 by 42 logical size as one.
        QImage two(160, 84, QImage::Format_RGB32);
        two.setDevicePixelRatio(2.0);
        two.fill(Qt::white);
        for (QImage* img : {&one, &two}) {
            QPainter painter(img);
            painter.translate(offset);
            CQtPainterDC dc(&painter);
            body(dc);
        }
        // Fast transformation copies each pixel into a 2 by 2 block without blending, so the
        // comparison demands an exact pixel match.
        QImage blown = one.scaled(160, 84, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        blown.setDevicePixelRatio(2.0);
        EXPECT_EQ(two, blown) << "offset " << offset.x() << ", " << offset.y();
    }

    QImage two(160, 84, QImage::Format_RGB32);
    two.setDevicePixelRatio(2.0);
    two.fill(Qt::white);
    {
        QPainter painter(&two);
        CQtPainterDC dc(&painter);
        const CBrush red(kRed);
        dc.FillRect(RECT{10, 10, 11, 11}, &red);
        // GetPixel takes logical coordinates. On the ratio-2 image, logical (10,10) covers device
        // pixels 20-21, and its neighbour at x = 11 is still white.
        EXPECT_EQ(dc.GetPixel(10, 10), kRed);
        EXPECT_EQ(dc.GetPixel(11, 10), kWhite);
    }
    const QImage before = two.copy();
    Canvas c(1, 1);
    c.img = two;
    // The XOR drag outline must also cancel out exactly on a ratio-2 image.
    c.Draw(DrawDragOutline);
    EXPECT_NE(c.img, before);
    c.Draw(DrawDragOutline);
    EXPECT_EQ(c.img, before);
}

TEST(QtPainterDC, XorDottedBlackPenInvertsOnlyTheGaps)
{
    Canvas c(30, 3, RGB(10, 200, 30));
    c.Draw([](CDeviceContext& dc) {
        CPen dot(PS_DOT, 1, kBlack);
        dc.SelectObject(&dot);
        dc.SetROP2(R2_XORPEN);
        dc.MoveTo(0, 1);
        dc.LineTo(12, 1);
    });
    for (int x = 0; x < 12; ++x) {
        bool dash = (x / 3) % 2 == 0;
        // Dash pixels are XORed with black and keep the green. Gaps are XORed with white and
        // invert: 255-10, 255-200, 255-30 = (245, 55, 225).
        EXPECT_EQ(c.At(x, 1), dash ? RGB(10, 200, 30) : RGB(245, 55, 225)) << x;
    }
}

TEST(QtPainterDC, RasterOperations)
{
    Canvas c(10, 10, RGB(10, 200, 30));
    c.Draw([](CDeviceContext& dc) {
        CBrush red(kRed);
        dc.SelectObject(&red);
        dc.SelectStockObject(NULL_PEN);
        dc.SetROP2(R2_NOT);
        dc.Rectangle(0, 0, 2, 2);
        dc.SetROP2(R2_NOP);
        dc.Rectangle(2, 0, 4, 2);
        dc.SetROP2(R2_BLACK);
        dc.Rectangle(4, 0, 6, 2);
        dc.SetROP2(R2_MERGEPEN);
        dc.Rectangle(6, 0, 8, 2);
    });
    // R2_NOT inverts the destination and R2_NOP leaves it alone. R2_BLACK paints black.
    // R2_MERGEPEN ORs the red fill into (10,200,30), giving (255,200,30).
    EXPECT_EQ(c.At(0, 0), RGB(245, 55, 225));
    EXPECT_EQ(c.At(2, 0), RGB(10, 200, 30));
    EXPECT_EQ(c.At(4, 0), kBlack);
    EXPECT_EQ(c.At(6, 0), RGB(255, 200, 30));
}

TEST(QtPainterDC, EllipseStaysInsideItsBox)
{
    // The boxes are odd- and even-sized, a tiny 4 by 4 one, and one only 2 pixels wide.
    const RECT boxes[] = {{10, 10, 31, 21}, {3, 4, 40, 40}, {5, 5, 9, 9}, {5, 5, 7, 30}};
    for (const RECT& box : boxes) {
        for (bool pen : {true, false}) {
            Canvas c(48, 48);
            c.Draw([&](CDeviceContext& dc) {
                CBrush red(kRed);
                dc.SelectObject(&red);
                if (!pen) dc.SelectStockObject(NULL_PEN);
                dc.Ellipse(box);
            });
            // With or without an outline, the ellipse's ink reaches every edge of its box and goes
            // no further; right and bottom stay exclusive.
            EXPECT_EQ(c.Ink(), box) << box << (pen ? " pen" : " no pen");
            const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
            EXPECT_NE(c.At(cx, cy), kWhite);
            // Corners are only checked when both sides exceed 4 pixels, since a tiny ellipse may
            // reach its corner pixels.
            if (box.right - box.left > 4 && box.bottom - box.top > 4) {
                EXPECT_EQ(c.At(box.left, box.top), kWhite) << "corner of " << box;
                EXPECT_EQ(c.At(box.right - 1, box.bottom - 1), kWhite) << "corner of " << box;
            }
        }
    }
}

// A point on the circle of radius r around (cx, cy) at an angle in degrees, counter-clockwise
// on screen.
POINT Radial(int cx, int cy, double r, double degrees)
{
    double a = degrees * M_PI / 180.0;
    // y is subtracted because screen y grows downward, so positive angles point up. For example,
    // Radial(25,25,30,90) is (25,-5).
    return POINT{static_cast<int>(std::lround(cx + r * std::cos(a))),
                 static_cast<int>(std::lround(cy - r * std::sin(a)))};
}

TEST(QtPainterDC, PieThroughZeroDegreesRunsCounterClockwise)
{
    Canvas c(50, 50);
    c.Draw([](CDeviceContext& dc) {
        CBrush red(kRed);
        dc.SelectObject(&red);
        // s = (55,30) at 350 degrees and e = (55,20) at 10 degrees. Going counter-clockwise, the
        // sweep crosses 0 degrees and covers 20 degrees, not the 340 degrees the other way round.
        // These radial points lie outside the box; only their direction counts.
        POINT s = Radial(25, 25, 30, 350), e = Radial(25, 25, 30, 10);
        dc.Pie(5, 5, 46, 46, s.x, s.y, e.x, e.y);
    });
    EXPECT_EQ(c.At(38, 25), kRed);    // 0 degrees, inside the radius
    EXPECT_EQ(c.At(12, 25), kWhite);  // 180 degrees
    EXPECT_EQ(c.At(25, 12), kWhite);  // 90 degrees
    EXPECT_EQ(c.At(25, 38), kWhite);  // 270 degrees
    // The arc at 0 degrees lands on column 45, the box's last column, since right = 46 is
    // exclusive.
    EXPECT_EQ(c.At(45, 25), kBlack);  // the arc at 0 degrees, on the box's last column
    RECT ink = c.Ink();
    EXPECT_EQ(ink.right, 46);
    // The narrow wedge keeps all ink at or right of the centre column.
    EXPECT_GE(ink.left, 24);
}

TEST(QtPainterDC, PieChordAndArcShapes)
{
    // The upper-right quarter, counter-clockwise from 0 to 90 degrees.
    auto draw = [](int kind, bool swap) {
        Canvas c(50, 50);
        c.Draw([&](CDeviceContext& dc) {
            CBrush red(kRed);
            dc.SelectObject(&red);
            // On the box 5-46, a = (45,25) is at 0 degrees and b = (25,5) at 90 degrees.
            // Counter-clockwise from a to b is the upper-right quarter; swapping them sweeps the
            // other three quarters.
            POINT a{45, 25}, b{25, 5};
            if (swap) std::swap(a, b);
            if (kind == 0) dc.Arc(5, 5, 46, 46, a.x, a.y, b.x, b.y);
            if (kind == 1) dc.Pie(5, 5, 46, 46, a.x, a.y, b.x, b.y);
            if (kind == 2) dc.Chord(5, 5, 46, 46, a.x, a.y, b.x, b.y);
        });
        return c;
    };
    Canvas arc = draw(0, false);
    // A red brush is selected, yet the arc paints no red.
    EXPECT_EQ(arc.Count(kRed), 0);  // an arc is never filled
    RECT ink = arc.Ink();
    EXPECT_GE(ink.left, 24);
    // The quarter arc stays in the upper half, so its ink ends near the centre row.
    EXPECT_LE(ink.bottom, 27);
    Canvas longArc = draw(0, true);  // from 90 round to 0: three quarters
    EXPECT_NE(longArc.At(5, 25), kWhite);
    EXPECT_NE(longArc.At(25, 45), kWhite);
    // (39,11) lies in the upper-right quarter, the part the long arc leaves out.
    EXPECT_EQ(longArc.At(39, 11), kWhite);

    Canvas pie = draw(1, false);
    EXPECT_EQ(pie.At(30, 20), kRed);
    EXPECT_NE(pie.At(26, 15), kWhite);  // near the vertical radius
    Canvas chord = draw(2, false);
    // A chord fills only the segment between the chord and the arc, so the point towards the
    // centre stays white.
    EXPECT_EQ(chord.At(37, 13), kRed);    // beyond the chord, towards the arc
    EXPECT_EQ(chord.At(30, 20), kWhite);  // between the chord and the centre

    // The same radial twice is the whole ellipse.
    Canvas whole(50, 50);
    // Equal start and end radials give the full ellipse, whose ink matches the box.
    whole.Draw([](CDeviceContext& dc) { dc.Pie(5, 5, 46, 46, 45, 25, 45, 25); });
    EXPECT_EQ(whole.Ink(), (RECT{5, 5, 46, 46}));
}

TEST(QtPainterDC, ClockwiseArcDirection)
{
    Canvas c(50, 50);
    c.Draw([](CDeviceContext& dc) {
        CBrush red(kRed);
        dc.SelectObject(&red);
        dc.SetArcDirection(AD_CLOCKWISE);
        // Clockwise from 0 to 90 degrees passes through 270 and 180 degrees. The lower-left point
        // is filled and the upper-right quarter stays white.
        dc.Pie(5, 5, 46, 46, 45, 25, 25, 5);  // clockwise from 0 to 90: three quarters
    });
    EXPECT_EQ(c.At(15, 30), kRed);
    EXPECT_EQ(c.At(35, 15), kWhite);
}

TEST(QtPainterDC, PolygonFillsAndOutlines)
{
    Canvas c(30, 30);
    c.Draw([](CDeviceContext& dc) {
        CBrush red(kRed);
        dc.SelectObject(&red);
        POINT diamond[4] = {{15, 5}, {25, 15}, {15, 25}, {5, 15}};
        dc.Polygon(diamond, 4);
    });
    // Both vertices at 25 are inked, so ink right and bottom are 26. The closed outline includes
    // every vertex.
    EXPECT_EQ(c.Ink(), (RECT{5, 5, 26, 26}));
    EXPECT_EQ(c.At(15, 15), kRed);
    EXPECT_EQ(c.At(15, 5), kBlack);
    EXPECT_EQ(c.At(25, 15), kBlack);
    EXPECT_EQ(c.At(6, 6), kWhite);
}

TEST(QtPainterDC, PolylineAndBezier)
{
    Canvas c(40, 40);
    c.Draw([](CDeviceContext& dc) {
        POINT pl[3] = {{2, 2}, {20, 2}, {20, 10}};
        dc.Polyline(pl, 3);
        POINT bz[4] = {{2, 30}, {10, 15}, {25, 45}, {35, 30}};
        dc.PolyBezier(bz, 4);
    });
    EXPECT_EQ(c.At(2, 2), kBlack);
    EXPECT_EQ(c.At(20, 9), kBlack);
    // Like LineTo, Polyline leaves out its final point (20,10) but draws (20,9) before it.
    EXPECT_EQ(c.At(20, 10), kWhite);  // end pixel excluded
    EXPECT_EQ(c.At(2, 30), kBlack);
    RECT bottom{0, 14, 40, 40};
    int ink = 0;
    for (int y = bottom.top; y < bottom.bottom; ++y)
        for (int x = bottom.left; x < bottom.right; ++x) ink += c.At(x, y) == kBlack;
    // More than 30 black pixels in the lower region show that the whole Bezier curve was drawn,
    // not just its end points.
    EXPECT_GT(ink, 30);
}

TEST(QtPainterDC, WindowOriginShiftsEverything)
{
    Canvas c(30, 30);
    c.Draw([](CDeviceContext& dc) {
        dc.SetWindowOrg(-5, -7);  // logical (0, 0) lands on device (5, 7)
        dc.Rectangle(0, 0, 10, 10);
        CBrush red(kRed);
        dc.FillRect(RECT{12, 0, 14, 2}, &red);
        // GetPixel reads in logical coordinates, through the same window origin as the drawing
        // calls.
        EXPECT_EQ(dc.GetPixel(12, 0), kRed);
        dc.SetPixel(15, 15, kBlue);
        RECT clip;
        dc.GetClipBox(&clip);
        // The clip box is the 30 by 30 device area in logical units: device 0-30 shifted by
        // (-5,-7).
        EXPECT_EQ(clip, (RECT{-5, -7, 25, 23}));
    });
    EXPECT_EQ(c.At(5, 7), kBlack);
    // Logical 0-10 maps to device 5-14 and 7-16, so (14,16) is the outline's bottom-right pixel.
    EXPECT_EQ(c.At(14, 16), kBlack);
    EXPECT_EQ(c.At(4, 7), kWhite);
    // FillRect at logical x 12-13 lands on device x 17-18; the SetPixel at logical (15,15) lands
    // on (20,22).
    EXPECT_EQ(c.At(17, 7), kRed);
    EXPECT_EQ(c.At(20, 22), kBlue);
}

TEST(QtPainterDC, AnisotropicMappingScales)
{
    Canvas c(40, 40);
    c.Draw([](CDeviceContext& dc) {
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(100, 100);
        dc.SetViewportExt(20, 20);  // 100 logical units = 20 pixels
        dc.SetWindowOrg(-50, -50);
        CBrush red(kRed);
        // With the window origin at -50, logical 0 maps to device (0 + 50) * 20 / 100 = 10 and
        // logical 50 maps to 20. The fill therefore covers device 10-19.
        dc.FillRect(RECT{0, 0, 50, 50}, &red);
    });
    EXPECT_EQ(c.Ink(), (RECT{10, 10, 20, 20}));
}

TEST(QtPainterDC, GetPixelOutsideAndDeviceCaps)
{
    Canvas c(64, 48);
    c.Draw([](CDeviceContext& dc) {
        // x = 64 is one past the last column; reads outside the image return CLR_INVALID.
        EXPECT_EQ(dc.GetPixel(64, 0), CLR_INVALID);
        EXPECT_EQ(dc.GetPixel(-1, 0), CLR_INVALID);
        EXPECT_EQ(dc.GetPixel(0, 0), kWhite);
        EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 64);
        EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 48);
        EXPECT_EQ(dc.GetDeviceCaps(BITSPIXEL), 32);
        EXPECT_EQ(dc.GetDeviceCaps(PLANES), 1);
        EXPECT_GT(dc.GetDeviceCaps(LOGPIXELSX), 0);
        // A clear RC_PALETTE bit marks the image as a non-palette device.
        EXPECT_EQ(dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE, 0);
        EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
    });
}

TEST(QtPainterDC, PainterStateIsGivenBack)
{
    QImage img(10, 10, QImage::Format_RGB32);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(3, 4);
    {
        CQtPainterDC dc(&painter);
        dc.SetROP2(R2_XORPEN);
        dc.SetWindowOrg(9, 9);
        dc.Rectangle(0, 0, 5, 5);
    }
    // The context changed the raster operation and window origin. Once it is destroyed, the
    // painter's antialiasing hint, composition mode and world transform are as they were.
    EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
    EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
    EXPECT_EQ(painter.worldTransform(), QTransform::fromTranslate(3, 4));
}

}  // namespace
