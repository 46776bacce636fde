// CGeVector2d: a 2-D displacement of doubles. Fields x then y; plain copy.
#pragma once

#include "geodra/export.h"

class GEODRA_API CGeVector2d {
public:
    double x;
    double y;

    CGeVector2d();
    CGeVector2d(double x, double y);
    CGeVector2d(const CGeVector2d& v);
    CGeVector2d& operator=(const CGeVector2d& v);

    CGeVector2d& Set(double x, double y);

    // 0 selects x and 1 selects y. No range check is reported: any other index selects x
    // (the rule of CGePoint2d::operator[]), so no index reads outside the object.
    double operator[](unsigned i) const;
    double& operator[](unsigned i);

    CGeVector2d operator*(double s) const;
    CGeVector2d operator/(double s) const;
    CGeVector2d& operator*=(double s);
    CGeVector2d& operator/=(double s);
    CGeVector2d operator+(const CGeVector2d& w) const;
    CGeVector2d operator-(const CGeVector2d& w) const;
    CGeVector2d& operator+=(const CGeVector2d& w);
    CGeVector2d& operator-=(const CGeVector2d& w);
    CGeVector2d operator-() const;

    CGeVector2d& Negate();
    CGeVector2d& SetToSum(const CGeVector2d& a, const CGeVector2d& b);
    // (-y, x): a quarter turn in the positive sense.
    CGeVector2d PerpVector() const;

    double LengthSqrd() const;
    double Length() const;
    double DotProduct(const CGeVector2d& w) const;
    // Divides by the length when it exceeds 1e-30; otherwise (and for NaN) leaves the vector.
    CGeVector2d& Normalize();
    // 1 when Length() <= 1e-30, else 0.
    int IsZeroLength() const;
    // Unsigned angle in [0, pi]; 0 when either vector has zero length. The cosine is clamped to
    // [-1, 1] so parallel vectors give exactly 0 or pi rather than NaN from rounding.
    double AngleTo(const CGeVector2d& w) const;
};

static_assert(sizeof(CGeVector2d) == 2 * sizeof(double));
