// Splinox on our drawing layer: the GDI+ cardinal spline becomes cubic Bezier pieces drawn with
// the device context's PolyBezier primitive.
#include "splinox/splinox.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

#include "platform/dc.h"

namespace {

// GDI+ DrawCurve's default tension; a Bezier control point lies tension/3 of the chord between
// the neighbours away from its point (tension 0.5 is the Catmull-Rom spline).
constexpr double kTension = 0.5;
constexpr double kControl = kTension / 3.0;

struct PointF {
    float x;
    float y;
};

// Control points are rounded to the nearest pixel (the primitive takes integers) and kept
// inside the 32-bit range so that no input can make the conversion undefined.
int32_t ToPixel(double v)
{
    if (!(v == v)) return 0;
    const double r = std::nearbyint(v);
    if (r <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (r >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

POINT ToPoint(double x, double y)
{
    return POINT{ToPixel(x), ToPixel(y)};
}

// Start point, then (control, control, end) per piece: 3(n - 1) + 1 points. The first and last
// points stand in for their missing outer neighbours.
void CardinalToBezier(const PointF* p, std::size_t n, std::vector<POINT>& out)
{
    out.reserve(3 * (n - 1) + 1);
    out.push_back(ToPoint(p[0].x, p[0].y));
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const PointF& prev = p[i == 0 ? 0 : i - 1];
        const PointF& a = p[i];
        const PointF& b = p[i + 1];
        const PointF& next = p[i + 2 < n ? i + 2 : n - 1];
        out.push_back(ToPoint(a.x + kControl * (double(b.x) - prev.x),
                              a.y + kControl * (double(b.y) - prev.y)));
        out.push_back(ToPoint(b.x - kControl * (double(next.x) - a.x),
                              b.y - kControl * (double(next.y) - a.y)));
        out.push_back(ToPoint(b.x, b.y));
    }
}

void DrawCurve(CDeviceContext* dc, COLORREF colour, const POINT* points, int count)
{
    // GDI+ refuses a curve of fewer than two points; a null array or negative count is no curve.
    if (points == nullptr || count < 2) return;
    // The byte-size guard of the original (count x 8 bytes of float points).
    const auto n = static_cast<std::size_t>(count);
    if (n > std::numeric_limits<std::size_t>::max() / sizeof(PointF)) return;
    try {
        std::vector<PointF> pts(n, PointF{0.f, 0.f});
        for (std::size_t i = 0; i < n; ++i)
            pts[i] = PointF{static_cast<float>(points[i].x), static_cast<float>(points[i].y)};
        std::vector<POINT> bezier;
        CardinalToBezier(pts.data(), n, bezier);
        if (bezier.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return;

        // Our own solid one-pixel pen in the opaque colour, with plain copy; whatever the
        // device context held comes back afterwards.
        CPen pen(PS_SOLID, 1, SplinoxColorrefFromArgb(SplinoxArgbFromColorref(colour)));
        const CPen* oldPen = dc->SelectObject(&pen);
        const int oldRop = dc->SetROP2(R2_COPYPEN);
        dc->PolyBezier(bezier.data(), static_cast<int>(bezier.size()));
        dc->SetROP2(oldRop);
        if (oldPen != nullptr) dc->SelectObject(oldPen);
    } catch (...) {
        // Out of memory (or a throwing device context): nothing more is drawn, as when the
        // original's allocation failed. Nothing may leave a C-linkage function.
    }
}

}  // namespace

extern "C" {

int GDIplusStartup(void)
{
    return SPLINOX_STATUS_OK;
}

void GDIplusShutdown(uintptr_t /*token*/) {}

int Splinox(HDC hdc, COLORREF colour, const POINT* points, int count)
{
    CDeviceContext* dc = FromHDC(hdc);
    if (dc == nullptr)  // no graphics object: deleting it fails like GdipDeleteGraphics(NULL)
        return SPLINOX_STATUS_INVALID_PARAMETER;
    DrawCurve(dc, colour, points, count);
    return SPLINOX_STATUS_OK;
}

}  // extern "C"
