// CGePoint2d: a 2-D point of doubles. Fields x then y, adjacent, so the point can be
// handed out as a pointer to two doubles. Points and vectors are distinct types.
#pragma once

#include "geodra/export.h"
#include "geodra/gevector2d.h"

class CArchive;
class CGeBox2d;

class GEODRA_API CGePoint2d {
public:
    double x;
    double y;

    CGePoint2d();
    CGePoint2d(double x, double y);
    // (p[0], p[1]); a null pointer gives (0, 0).
    explicit CGePoint2d(const double* p);
    CGePoint2d(const CGePoint2d& p);
    ~CGePoint2d();
    const CGePoint2d& operator=(const CGePoint2d& p);

    void Init();
    void Set(double x, double y);
    void Set(const double* p);  // a null pointer leaves the point unchanged

    // y when i is 1, x for 0 and for every other value.
    double& operator[](const int& i);
    const double& operator[](const int& i) const;
    operator double*();
    operator const double*() const;
    // Comparing points would otherwise compile as a comparison of the two coordinate pointers.
    bool operator==(const CGePoint2d&) const = delete;

    CGePoint2d& operator+=(const CGePoint2d& p);
    CGePoint2d& operator-=(const CGePoint2d& p);
    CGePoint2d& operator*=(const double& s);

    CGePoint2d operator+(const CGeVector2d& v) const;
    CGePoint2d operator-(const CGeVector2d& v) const;
    CGePoint2d& operator+=(const CGeVector2d& v);
    CGePoint2d& operator-=(const CGeVector2d& v);

    CGeVector2d AsVector() const;

    double Distance(const CGePoint2d& q) const;
    double Length() const;
    // 1 when Distance(q) < 1e-28, else 0.
    int IsSame(const CGePoint2d& q) const;
    // 1 when b is valid and the point, in single precision, lies in b with its bounds; else 0.
    int IsInBox(const CGeBox2d& b) const;

    CGePoint2d Offset(const double& dx, const double& dy) const;
    CGePoint2d Offset(const CGePoint2d& d) const;
    // Turned about c by a radians; positive turns +x towards +y.
    CGePoint2d Rotate(const CGePoint2d& c, double a) const;
    // Reflection across the line through p1 and p2; this point when p1 and p2 coincide.
    CGePoint2d Mirror(const CGePoint2d& p1, const CGePoint2d& p2) const;
    // At distance d along the ray towards t; this point when t coincides with it (no direction).
    CGePoint2d MoveBy(const CGePoint2d& t, double d) const;

    // x then y as little-endian doubles (16 bytes). A short read leaves the point unchanged.
    void Serialize(CArchive& ar);
};

GEODRA_API CGePoint2d operator+(const CGePoint2d& p, const CGePoint2d& q);
GEODRA_API CGePoint2d operator-(const CGePoint2d& p, const CGePoint2d& q);
GEODRA_API CGePoint2d operator*(const CGePoint2d& p, double s);
GEODRA_API CGePoint2d operator*(double s, const CGePoint2d& p);

static_assert(sizeof(CGePoint2d) == 2 * sizeof(double));
