// CPoint2D: the second 2-D point class. Same layout and results as CGePoint2d, but
// without vector operations, and IsInBox is an open test in double precision on a _box2d.
#pragma once

#include "geodra/export.h"

class CArchive;

// Lower x, lower y, upper x, upper y.
struct _box2d {
    double xMin;
    double yMin;
    double xMax;
    double yMax;
};

class GEODRA_API CPoint2D {
public:
    double x;
    double y;

    CPoint2D();
    CPoint2D(double x, double y);
    explicit CPoint2D(const double* p);  // a null pointer gives (0, 0)
    CPoint2D(const CPoint2D& p);
    ~CPoint2D();
    const CPoint2D& operator=(const CPoint2D& p);

    void Init();
    void Set(double x, double y);
    void Set(const double* p);  // a null pointer leaves the point unchanged

    double& operator[](const int& i);  // y for 1, x for every other value
    const double& operator[](const int& i) const;
    operator double*();
    operator const double*() const;
    bool operator==(const CPoint2D&) const = delete;  // would compare pointers

    CPoint2D& operator+=(const CPoint2D& p);
    CPoint2D& operator-=(const CPoint2D& p);
    CPoint2D& operator*=(const double& s);

    double Distance(const CPoint2D& q) const;
    double Length() const;
    int IsSame(const CPoint2D& q) const;
    // 1 when lower x < x < upper x and lower y < y < upper y; the border is outside.
    int IsInBox(const _box2d& b) const;

    CPoint2D Offset(const double& dx, const double& dy) const;
    CPoint2D Offset(const CPoint2D& d) const;
    CPoint2D Rotate(const CPoint2D& c, double a) const;
    CPoint2D Mirror(const CPoint2D& p1, const CPoint2D& p2) const;
    CPoint2D MoveBy(const CPoint2D& t, double d) const;

    void Serialize(CArchive& ar);
};

GEODRA_API CPoint2D operator+(const CPoint2D& p, const CPoint2D& q);
GEODRA_API CPoint2D operator-(const CPoint2D& p, const CPoint2D& q);
GEODRA_API CPoint2D operator*(const CPoint2D& p, double s);
GEODRA_API CPoint2D operator*(double s, const CPoint2D& p);

GEODRA_API double GetAngleToXAxis(const CPoint2D& p, const CPoint2D& q);

static_assert(sizeof(CPoint2D) == 2 * sizeof(double));
static_assert(sizeof(_box2d) == 4 * sizeof(double));
