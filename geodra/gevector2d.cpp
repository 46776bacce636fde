/*
 * Implements the double-precision 2-D vector: component arithmetic, length and dot product, and
 * the length-guarded Normalize, IsZeroLength and AngleTo, which share the 1e-30 threshold from the
 * private point-math header. Every mutating member returns *this, so calls can be chained.
 */
#include "geodra/gevector2d.h"

#include <cmath>

#include "geodra/pointmath_p.h"

using geodra_detail::kDegenerateLength;

CGeVector2d::CGeVector2d() : x(0.0), y(0.0) {}
CGeVector2d::CGeVector2d(double x_, double y_) : x(x_), y(y_) {}
CGeVector2d::CGeVector2d(const CGeVector2d& v) = default;
CGeVector2d& CGeVector2d::operator=(const CGeVector2d& v) = default;

CGeVector2d& CGeVector2d::Set(double x_, double y_)
{
    x = x_;
    y = y_;
    return *this;
}

// Index 1 gives y, and 0 or any other value gives x, so v[2] reads x rather than memory past the
// object.
double CGeVector2d::operator[](unsigned i) const
{
    return i == 1 ? y : x;
}
double& CGeVector2d::operator[](unsigned i)
{
    return i == 1 ? y : x;
}

CGeVector2d CGeVector2d::operator*(double s) const
{
    return {x * s, y * s};
}
CGeVector2d CGeVector2d::operator/(double s) const
{
    return {x / s, y / s};
}

CGeVector2d& CGeVector2d::operator*=(double s)
{
    x *= s;
    y *= s;
    return *this;
}

CGeVector2d& CGeVector2d::operator/=(double s)
{
    x /= s;
    y /= s;
    return *this;
}

CGeVector2d CGeVector2d::operator+(const CGeVector2d& w) const
{
    return {x + w.x, y + w.y};
}
CGeVector2d CGeVector2d::operator-(const CGeVector2d& w) const
{
    return {x - w.x, y - w.y};
}

CGeVector2d& CGeVector2d::operator+=(const CGeVector2d& w)
{
    x += w.x;
    y += w.y;
    return *this;
}

CGeVector2d& CGeVector2d::operator-=(const CGeVector2d& w)
{
    x -= w.x;
    y -= w.y;
    return *this;
}

CGeVector2d CGeVector2d::operator-() const
{
    return {-x, -y};
}

CGeVector2d& CGeVector2d::Negate()
{
    x = -x;
    y = -y;
    return *this;
}

CGeVector2d& CGeVector2d::SetToSum(const CGeVector2d& a, const CGeVector2d& b)
{
    const double sx = a.x + b.x;  // a or b may be this vector
    const double sy = a.y + b.y;
    x = sx;
    y = sy;
    return *this;
}

CGeVector2d CGeVector2d::PerpVector() const
{
    return {-y, x};
}

double CGeVector2d::LengthSqrd() const
{
    return x * x + y * y;
}
double CGeVector2d::Length() const
{
    return std::sqrt(x * x + y * y);
}
double CGeVector2d::DotProduct(const CGeVector2d& w) const
{
    return x * w.x + y * w.y;
}

// A tiny vector stays as it is: (3e-31, 0) has length 3e-31, which is not above 1e-30, so it is
// not divided, while (3, 4) becomes (0.6, 0.8).
CGeVector2d& CGeVector2d::Normalize()
{
    const double L = Length();
    if (L > kDegenerateLength) {
        x /= L;
        y /= L;
    }
    return *this;
}

int CGeVector2d::IsZeroLength() const
{
    return Length() <= kDegenerateLength ? 1 : 0;
}

double CGeVector2d::AngleTo(const CGeVector2d& w) const
{
    if (IsZeroLength() || w.IsZeroLength()) return 0.0;
    // Both lengths exceed 1e-30 here, so the divisor is at least 1e-60 and never zero; for (1, 0)
    // and (0, 1), c is 0 and acos gives pi/2.
    double c = (x * w.x + y * w.y) / (w.Length() * Length());
    if (c > 1.0)
        c = 1.0;
    else if (c < -1.0)
        c = -1.0;
    return std::acos(c);
}
