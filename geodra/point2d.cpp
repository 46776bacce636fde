/*
 * Implements CPoint2D on the shared helpers in geodra_detail, so distance, coincidence, rotation,
 * mirroring, moving and the direction angle use the same formulas and thresholds as CGePoint2d.
 * Members that return a new point start from a default (0, 0) result and let the helper write both
 * coordinates through references. The compound operators change and return *this. Serialize writes
 * or reads two doubles through CArchive.
 */
#include "geodra/point2d.h"

#include "geodra/archive.h"
#include "geodra/pointmath_p.h"

namespace d = geodra_detail;

CPoint2D::CPoint2D() : x(0.0), y(0.0) {}
CPoint2D::CPoint2D(double x_, double y_) : x(x_), y(y_) {}
// Each coordinate checks the pointer on its own; a non-null p must point at two readable doubles,
// because p[1] is read.
CPoint2D::CPoint2D(const double* p) : x(p ? p[0] : 0.0), y(p ? p[1] : 0.0) {}
CPoint2D::CPoint2D(const CPoint2D& p) = default;
CPoint2D::~CPoint2D() = default;

const CPoint2D& CPoint2D::operator=(const CPoint2D& p)
{
    x = p.x;
    y = p.y;
    return *this;
}

void CPoint2D::Init()
{
    x = 0.0;
    y = 0.0;
}

void CPoint2D::Set(double x_, double y_)
{
    x = x_;
    y = y_;
}

void CPoint2D::Set(const double* p)
{
    if (!p) return;
    x = p[0];
    y = p[1];
}

double& CPoint2D::operator[](const int& i)
{
    return i == 1 ? y : x;
}
const double& CPoint2D::operator[](const int& i) const
{
    return i == 1 ? y : x;
}
// Returns the address of x; y follows it without padding (the static_assert checks the size), so
// the pointer serves as an array of two doubles.
CPoint2D::operator double*()
{
    return &x;
}
CPoint2D::operator const double*() const
{
    return &x;
}

CPoint2D& CPoint2D::operator+=(const CPoint2D& p)
{
    x += p.x;
    y += p.y;
    return *this;
}

CPoint2D& CPoint2D::operator-=(const CPoint2D& p)
{
    x -= p.x;
    y -= p.y;
    return *this;
}

CPoint2D& CPoint2D::operator*=(const double& s)
{
    x *= s;
    y *= s;
    return *this;
}

double CPoint2D::Distance(const CPoint2D& q) const
{
    return d::Distance(x, y, q.x, q.y);
}
double CPoint2D::Length() const
{
    return d::Distance(x, y, 0.0, 0.0);
}

// The test is on distance against 1e-28: (0, 0) and (1e-29, 0) count as the same point, while (0,
// 0) and (1e-27, 0) do not.
int CPoint2D::IsSame(const CPoint2D& q) const
{
    return Distance(q) < d::kPointCoincidence ? 1 : 0;
}

int CPoint2D::IsInBox(const _box2d& b) const
{
    return (b.xMin < x && x < b.xMax && b.yMin < y && y < b.yMax) ? 1 : 0;
}

CPoint2D CPoint2D::Offset(const double& dx, const double& dy) const
{
    return {x + dx, y + dy};
}
CPoint2D CPoint2D::Offset(const CPoint2D& o) const
{
    return {x + o.x, y + o.y};
}

CPoint2D CPoint2D::Rotate(const CPoint2D& c, double a) const
{
    CPoint2D r;
    d::Rotate(x, y, c.x, c.y, a, r.x, r.y);
    return r;
}

CPoint2D CPoint2D::Mirror(const CPoint2D& p1, const CPoint2D& p2) const
{
    CPoint2D r;
    d::Mirror(x, y, p1.x, p1.y, p2.x, p2.y, r.x, r.y);
    return r;
}

CPoint2D CPoint2D::MoveBy(const CPoint2D& t, double dist) const
{
    CPoint2D r;
    d::MoveBy(x, y, t.x, t.y, dist, r.x, r.y);
    return r;
}

void CPoint2D::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteDouble(x);
        ar.WriteDouble(y);
    } else {
        double v[2];
        // Both values go into a temporary first, so a failed second read leaves x unchanged as
        // well as y.
        if (ar.ReadDouble(v[0]) && ar.ReadDouble(v[1])) {
            x = v[0];
            y = v[1];
        }
    }
}

CPoint2D operator+(const CPoint2D& p, const CPoint2D& q)
{
    return {p.x + q.x, p.y + q.y};
}
CPoint2D operator-(const CPoint2D& p, const CPoint2D& q)
{
    return {p.x - q.x, p.y - q.y};
}
CPoint2D operator*(const CPoint2D& p, double s)
{
    return {p.x * s, p.y * s};
}
CPoint2D operator*(double s, const CPoint2D& p)
{
    return {p.x * s, p.y * s};
}

double GetAngleToXAxis(const CPoint2D& p, const CPoint2D& q)
{
    return d::AngleToXAxis(p.x, p.y, q.x, q.y);
}
