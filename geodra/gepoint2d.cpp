/*
 * Holds a 2-D point of two doubles with arithmetic against other points and vectors. Rotation,
 * mirroring, moving and distances hand the coordinates to the geodra_detail helpers, box tests
 * first narrow the coordinates to floats, and Serialize moves x then y through a CArchive as
 * little-endian doubles.
 */
#include "geodra/gepoint2d.h"

#include <limits>

#include "geodra/archive.h"
#include "geodra/gebox2d.h"
#include "geodra/pointmath_p.h"

namespace d = geodra_detail;

CGePoint2d::CGePoint2d() : x(0.0), y(0.0) {}
CGePoint2d::CGePoint2d(double x_, double y_) : x(x_), y(y_) {}
// A null array gives the origin; otherwise two doubles are read from p.
CGePoint2d::CGePoint2d(const double* p) : x(p ? p[0] : 0.0), y(p ? p[1] : 0.0) {}
CGePoint2d::CGePoint2d(const CGePoint2d& p) = default;
CGePoint2d::~CGePoint2d() = default;

const CGePoint2d& CGePoint2d::operator=(const CGePoint2d& p)
{
    x = p.x;
    y = p.y;
    return *this;
}

void CGePoint2d::Init()
{
    x = 0.0;
    y = 0.0;
}

void CGePoint2d::Set(double x_, double y_)
{
    x = x_;
    y = y_;
}

void CGePoint2d::Set(const double* p)
{
    if (!p) return;
    x = p[0];
    y = p[1];
}

double& CGePoint2d::operator[](const int& i)
{
    // Any index other than 1 yields x, so 0, 2 and -1 all reach x.
    return i == 1 ? y : x;
}
const double& CGePoint2d::operator[](const int& i) const
{
    return i == 1 ? y : x;
}
CGePoint2d::operator double*()
{
    // Hands out the address of x for callers that take a coordinate array.
    return &x;
}
CGePoint2d::operator const double*() const
{
    return &x;
}

CGePoint2d& CGePoint2d::operator+=(const CGePoint2d& p)
{
    x += p.x;
    y += p.y;
    return *this;
}

CGePoint2d& CGePoint2d::operator-=(const CGePoint2d& p)
{
    x -= p.x;
    y -= p.y;
    return *this;
}

CGePoint2d& CGePoint2d::operator*=(const double& s)
{
    x *= s;
    y *= s;
    return *this;
}

CGePoint2d CGePoint2d::operator+(const CGeVector2d& v) const
{
    return {x + v.x, y + v.y};
}
CGePoint2d CGePoint2d::operator-(const CGeVector2d& v) const
{
    return {x - v.x, y - v.y};
}

CGePoint2d& CGePoint2d::operator+=(const CGeVector2d& v)
{
    x += v.x;
    y += v.y;
    return *this;
}

CGePoint2d& CGePoint2d::operator-=(const CGeVector2d& v)
{
    x -= v.x;
    y -= v.y;
    return *this;
}

CGeVector2d CGePoint2d::AsVector() const
{
    return {x, y};
}

double CGePoint2d::Distance(const CGePoint2d& q) const
{
    return d::Distance(x, y, q.x, q.y);
}
double CGePoint2d::Length() const
{
    return d::Distance(x, y, 0.0, 0.0);
}

int CGePoint2d::IsSame(const CGePoint2d& q) const
{
    // Returns 1 or 0 rather than bool; the threshold is the shared point-coincidence distance.
    return Distance(q) < d::kPointCoincidence ? 1 : 0;
}

namespace {
// Out-of-range double to float conversion is undefined in C++; saturate to the infinities
// (what IEEE conversion gives), NaN stays NaN.
float ToFloat(double v)
{
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr double kHalfUlpAbove = 0x1.ffffffp127;  // rounds to infinity from here on
    // Values just past the float maximum but below the halfway point round down to it, while 1e39
    // lies beyond the halfway point and becomes infinity.
    if (v > kMax) return v >= kHalfUlpAbove ? kInf : kMax;
    if (v < -kMax) return v <= -kHalfUlpAbove ? -kInf : -kMax;
    return static_cast<float>(v);
}
}  // namespace

int CGePoint2d::IsInBox(const CGeBox2d& b) const
{
    // Both coordinates go through ToFloat because the box holds floats, so a huge x becomes an
    // infinity and fails the box test instead of converting with undefined behaviour.
    const Vec2<float> p{ToFloat(x), ToFloat(y)};
    return b.Contains(p) ? 1 : 0;
}

CGePoint2d CGePoint2d::Offset(const double& dx, const double& dy) const
{
    return {x + dx, y + dy};
}
CGePoint2d CGePoint2d::Offset(const CGePoint2d& o) const
{
    return {x + o.x, y + o.y};
}

CGePoint2d CGePoint2d::Rotate(const CGePoint2d& c, double a) const
{
    // The helper writes the result coordinates straight into r.
    CGePoint2d r;
    d::Rotate(x, y, c.x, c.y, a, r.x, r.y);
    return r;
}

CGePoint2d CGePoint2d::Mirror(const CGePoint2d& p1, const CGePoint2d& p2) const
{
    CGePoint2d r;
    d::Mirror(x, y, p1.x, p1.y, p2.x, p2.y, r.x, r.y);
    return r;
}

CGePoint2d CGePoint2d::MoveBy(const CGePoint2d& t, double dist) const
{
    CGePoint2d r;
    d::MoveBy(x, y, t.x, t.y, dist, r.x, r.y);
    return r;
}

void CGePoint2d::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteDouble(x);
        ar.WriteDouble(y);
    } else {
        double v[2];
        // x and y change only when both reads succeed, so a truncated archive leaves the point as
        // it was.
        if (ar.ReadDouble(v[0]) && ar.ReadDouble(v[1])) {
            x = v[0];
            y = v[1];
        }
    }
}

CGePoint2d operator+(const CGePoint2d& p, const CGePoint2d& q)
{
    return {p.x + q.x, p.y + q.y};
}
CGePoint2d operator-(const CGePoint2d& p, const CGePoint2d& q)
{
    return {p.x - q.x, p.y - q.y};
}
CGePoint2d operator*(const CGePoint2d& p, double s)
{
    return {p.x * s, p.y * s};
}
// Scaling commutes, so both orders give the same point.
CGePoint2d operator*(double s, const CGePoint2d& p)
{
    return {p.x * s, p.y * s};
}
