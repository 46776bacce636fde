// CGeBox2d: an axis-aligned box of floats. Fields in order xMin, yMin, xMax, yMax
// (stored as m_xMin..m_yMax because xMin() etc. are the accessors). Valid when xMax >= xMin;
// only the x extent is examined. The default box is all zeros: valid, degenerate at the origin.
#pragma once

#include "geodra/export.h"
#include "geodra/vec2.h"

class GEODRA_API CGeBox2d {
public:
    CGeBox2d();
    CGeBox2d(float xMin, float yMin, float xMax, float yMax);
    CGeBox2d(const Vec2<float>& lo, const Vec2<float>& hi);
    CGeBox2d(const CGeBox2d& b);
    CGeBox2d& operator=(const CGeBox2d& b);

    void Init();
    void Set(float xMin, float yMin, float xMax, float yMax);
    void Set(const Vec2<float>& lo, const Vec2<float>& hi);

    float& xMin();
    float& yMin();
    float& xMax();
    float& yMax();
    float xMin() const;
    float yMin() const;
    float xMax() const;
    float yMax() const;

    bool Valid() const;
    Vec2<float> Center() const;
    float Radius() const;   // half the diagonal
    float Radius2() const;  // its square
    // Bit 0 of i picks xMax over xMin, bit 1 picks yMax over yMin.
    Vec2<float> Corner(unsigned i) const;

    void ExpandBy(const Vec2<float>& p);
    void ExpandBy(float x, float y, float z);  // z is ignored
    void ExpandBy(const CGeBox2d& b);          // nothing when b is not valid

    // False when this box is not valid; otherwise the inclusive test.
    bool Contains(const Vec2<float>& p) const;

private:
    float m_xMin;
    float m_yMin;
    float m_xMax;
    float m_yMax;
};

static_assert(sizeof(CGeBox2d) == 4 * sizeof(float));
