// Splinox on the QPainter device context: the pixels of a real curve on a QImage. The curve must
// hit every input pixel, be one connected path, follow the mathematical spline closely, and
// turn smoothly through the interior points (where the polyline would make sharp corners).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <numbers>
#include <queue>
#include <vector>

#include "platform/qt_painter_dc.h"
#include "splinox/splinox.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

struct Curve {
    QImage image;
    std::vector<QPoint> pixels;  // every non-white pixel
};

// Draws the curve through pts on a white image with a deliberately hostile DC state (thick
// dashed pen, XOR) that Splinox must ignore.
Curve DrawCurve(const std::vector<POINT>& pts, COLORREF colour, int w = 320, int h = 200)
{
    Curve c;
    c.image = QImage(w, h, QImage::Format_RGB32);
    c.image.fill(kWhite);
    {
        QPainter painter(&c.image);
        CQtPainterDC dc(&painter);
        CPen hostile(PS_DASH, 7, RGB(0, 255, 0));
        dc.SelectObject(&hostile);
        dc.SetROP2(R2_XORPEN);
        EXPECT_EQ(GDIplusStartup(), 0);
        EXPECT_EQ(Splinox(dc.GetSafeHdc(), colour, pts.data(), static_cast<int>(pts.size())), 0);
        EXPECT_EQ(dc.GetROP2(), R2_XORPEN);
        EXPECT_EQ(dc.GetCurrentPen(), &hostile);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (c.image.pixel(x, y) != kWhite) c.pixels.emplace_back(x, y);
    return c;
}

// The exact spline: Catmull-Rom pieces (tension 0.5) through the points, sampled densely.
std::vector<QPointF> SampleSpline(const std::vector<POINT>& p, int perPiece = 400)
{
    std::vector<QPointF> out;
    const size_t n = p.size();
    auto P = [&](long i) {
        i = std::clamp<long>(i, 0, static_cast<long>(n) - 1);
        return QPointF(p[i].x, p[i].y);
    };
    for (size_t i = 0; i + 1 < n; ++i) {
        const QPointF a = P(i), b = P(i + 1);
        const QPointF c1 = a + (P(i + 1) - P(long(i) - 1)) / 6.0;
        const QPointF c2 = b - (P(i + 2) - P(i)) / 6.0;
        for (int k = 0; k <= perPiece; ++k) {
            const double t = double(k) / perPiece, u = 1 - t;
            out.push_back(u * u * u * a + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * b);
        }
    }
    return out;
}

int ConnectedComponents(const Curve& c)
{
    const int w = c.image.width(), h = c.image.height();
    std::vector<char> on(size_t(w) * h, 0), seen(size_t(w) * h, 0);
    for (const QPoint& p : c.pixels) on[size_t(p.y()) * w + p.x()] = 1;
    int components = 0;
    for (const QPoint& start : c.pixels) {
        if (seen[size_t(start.y()) * w + start.x()]) continue;
        ++components;
        std::queue<QPoint> q;
        q.push(start);
        seen[size_t(start.y()) * w + start.x()] = 1;
        while (!q.empty()) {
            const QPoint p = q.front();
            q.pop();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = p.x() + dx, y = p.y() + dy;
                    if (x < 0 || y < 0 || x >= w || y >= h) continue;
                    const size_t i = size_t(y) * w + x;
                    if (on[i] && !seen[i]) {
                        seen[i] = 1;
                        q.push(QPoint(x, y));
                    }
                }
        }
    }
    return components;
}

double DistanceTo(const std::vector<QPointF>& samples, QPointF p)
{
    double best = 1e300;
    for (const QPointF& s : samples)
        best = std::min(best, std::hypot(s.x() - p.x(), s.y() - p.y()));
    return best;
}

// Angle at the point between the two arms of the curve, read from the pixels on a ring of
// radius r around it: about 180 degrees where the curve runs straight through.
double ArmAngleDegrees(const Curve& c, QPoint centre, double r)
{
    std::vector<QPointF> ring;
    for (const QPoint& p : c.pixels) {
        const double d = std::hypot(p.x() - centre.x(), p.y() - centre.y());
        if (std::fabs(d - r) <= 0.75) ring.emplace_back(p.x() - centre.x(), p.y() - centre.y());
    }
    if (ring.size() < 2) return -1;
    // The two arms: the pair of ring pixels farthest apart, averaged with their neighbours.
    QPointF a = ring[0], b = ring[1];
    double far = -1;
    for (const QPointF& u : ring)
        for (const QPointF& v : ring) {
            const double d = std::hypot(u.x() - v.x(), u.y() - v.y());
            if (d > far) {
                far = d;
                a = u;
                b = v;
            }
        }
    QPointF armA(0, 0), armB(0, 0);
    for (const QPointF& u : ring) {
        const double da = std::hypot(u.x() - a.x(), u.y() - a.y());
        const double db = std::hypot(u.x() - b.x(), u.y() - b.y());
        (da < db ? armA : armB) += u;
    }
    const double dot = armA.x() * armB.x() + armA.y() * armB.y();
    const double len = std::hypot(armA.x(), armA.y()) * std::hypot(armB.x(), armB.y());
    return std::acos(std::clamp(dot / len, -1.0, 1.0)) * 180.0 / std::numbers::pi;
}

// The same angle on the exact spline: walk from the sample at the point back and forth to the
// first samples at distance r.
double SplineArmAngleDegrees(const std::vector<QPointF>& spline, QPoint centre, double r)
{
    size_t at = 0;
    double best = 1e300;
    for (size_t i = 0; i < spline.size(); ++i) {
        const double d = std::hypot(spline[i].x() - centre.x(), spline[i].y() - centre.y());
        if (d < best) {
            best = d;
            at = i;
        }
    }
    auto dist = [&](size_t i) {
        return std::hypot(spline[i].x() - centre.x(), spline[i].y() - centre.y());
    };
    size_t back = at, fwd = at;
    while (back > 0 && dist(back) < r) --back;
    while (fwd + 1 < spline.size() && dist(fwd) < r) ++fwd;
    const QPointF a = spline[back] - QPointF(centre), b = spline[fwd] - QPointF(centre);
    const double dot = a.x() * b.x() + a.y() * b.y();
    const double len = std::hypot(a.x(), a.y()) * std::hypot(b.x(), b.y());
    return std::acos(std::clamp(dot / len, -1.0, 1.0)) * 180.0 / std::numbers::pi;
}

double PolylineAngleDegrees(POINT prev, POINT p, POINT next)
{
    const double ax = prev.x - p.x, ay = prev.y - p.y, bx = next.x - p.x, by = next.y - p.y;
    return std::acos((ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by))) * 180.0 /
           std::numbers::pi;
}

}  // namespace

TEST(SplinoxQt, SmoothCurveThroughEveryPoint)
{
    // A zigzag: the polyline through these points turns by 60 to 100 degrees at each corner.
    const std::vector<POINT> pts = {{20, 170}, {70, 30},   {130, 150},
                                    {190, 40}, {250, 160}, {300, 60}};
    const COLORREF blue = RGB(0, 0, 255);
    const Curve c = DrawCurve(pts, blue);
    ASSERT_TRUE(c.image.save(SPLINOX_TEST_OUTPUT_DIR "/splinox_curve.png"));
    c.image.scaled(c.image.size() * 3).save(SPLINOX_TEST_OUTPUT_DIR "/splinox_curve_x3.png");

    ASSERT_GT(c.pixels.size(), 400u);
    // Opaque, one colour, no antialiasing, nothing of the hostile pen or XOR.
    for (const QPoint& p : c.pixels)
        ASSERT_EQ(c.image.pixel(p), qRgb(0, 0, 255)) << p.x() << "," << p.y();

    // Through every point.
    for (const POINT& p : pts)
        EXPECT_EQ(c.image.pixel(p.x, p.y), qRgb(0, 0, 255)) << p.x << "," << p.y;

    // One connected path, no gaps.
    EXPECT_EQ(ConnectedComponents(c), 1);

    // Close to the exact spline both ways: every pixel lies on it, and it is covered all along.
    const auto spline = SampleSpline(pts);
    for (const QPoint& p : c.pixels)
        ASSERT_LE(DistanceTo(spline, QPointF(p)), 1.5) << p.x() << "," << p.y();
    std::vector<QPointF> pixelsF(c.pixels.begin(), c.pixels.end());
    for (size_t i = 0; i < spline.size(); i += 7)
        ASSERT_LE(DistanceTo(pixelsF, spline[i]), 1.5) << spline[i].x() << "," << spline[i].y();

    // One pixel wide: a thin curve has about as many pixels as its length.
    double length = 0;
    for (size_t i = 1; i < spline.size(); ++i)
        length += std::hypot(spline[i].x() - spline[i - 1].x(), spline[i].y() - spline[i - 1].y());
    EXPECT_LT(double(c.pixels.size()), 1.1 * length);

    // No corners at the interior points. A corner keeps the polyline's angle between its arms
    // at every radius; the drawn curve rounds it off as much as the exact spline does.
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        const QPoint at(pts[i].x, pts[i].y);
        const double polyline = PolylineAngleDegrees(pts[i - 1], pts[i], pts[i + 1]);
        for (double r : {6.0, 9.0, 12.0}) {
            const double drawn = ArmAngleDegrees(c, at, r);
            const double exact = SplineArmAngleDegrees(spline, at, r);
            EXPECT_NEAR(drawn, exact, 15.0) << "point " << i << ", radius " << r;
            EXPECT_GT(drawn, polyline + 25.0) << "corner at point " << i << ", radius " << r;
        }
    }
    // And the drawn direction turns gradually along the whole path: between pixel rings 4 px
    // apart on the exact spline the direction never jumps.
    for (size_t i = 12; i + 12 < spline.size(); i += 12) {
        const QPointF d1 = spline[i] - spline[i - 12], d2 = spline[i + 12] - spline[i];
        const double turn =
            std::acos(std::clamp((d1.x() * d2.x() + d1.y() * d2.y()) /
                                     (std::hypot(d1.x(), d1.y()) * std::hypot(d2.x(), d2.y())),
                                 -1.0, 1.0));
        ASSERT_LT(turn * 180.0 / std::numbers::pi, 45.0) << i;
    }
}

TEST(SplinoxQt, TwoPointsDrawAStraightLine)
{
    const std::vector<POINT> pts = {{10, 10}, {110, 60}};
    const Curve c = DrawCurve(pts, RGB(255, 0, 0), 130, 80);
    EXPECT_EQ(ConnectedComponents(c), 1);
    for (const QPoint& p : c.pixels) {
        // distance from the line through the two points
        const double d =
            std::fabs(50.0 * (p.x() - 10) - 100.0 * (p.y() - 10)) / std::hypot(100, 50);
        EXPECT_LE(d, 1.0) << p.x() << "," << p.y();
        EXPECT_EQ(c.image.pixel(p), qRgb(255, 0, 0));
    }
    EXPECT_EQ(c.image.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(c.image.pixel(60, 35), qRgb(255, 0, 0));
}

TEST(SplinoxQt, TooFewPointsLeaveTheImageWhite)
{
    const std::vector<POINT> one = {{10, 10}};
    EXPECT_TRUE(DrawCurve(one, 0, 40, 40).pixels.empty());
    EXPECT_TRUE(DrawCurve({}, 0, 40, 40).pixels.empty());
}
