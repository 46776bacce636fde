/*
 * Keeps a float box as four loose fields with no order enforced: Set and the constructors store
 * the corners as given, ExpandBy grows the box point by point or box by box, and Center, Radius,
 * Corner and Contains read it back.
 */
#include "geodra/gebox2d.h"

#include <cmath>

CGeBox2d::CGeBox2d() : m_xMin(0.f), m_yMin(0.f), m_xMax(0.f), m_yMax(0.f) {}
CGeBox2d::CGeBox2d(float x0, float y0, float x1, float y1)
    : m_xMin(x0),
      m_yMin(y0),
      m_xMax(x1),
      m_yMax(y1)
{
}
CGeBox2d::CGeBox2d(const Vec2<float>& lo, const Vec2<float>& hi)
    : m_xMin(lo.x),
      m_yMin(lo.y),
      m_xMax(hi.x),
      m_yMax(hi.y)
{
}
CGeBox2d::CGeBox2d(const CGeBox2d& b) = default;
CGeBox2d& CGeBox2d::operator=(const CGeBox2d& b) = default;

void CGeBox2d::Init()
{
    // Returns to the default all-zero box, which counts as valid.
    m_xMin = m_yMin = m_xMax = m_yMax = 0.f;
}

void CGeBox2d::Set(float x0, float y0, float x1, float y1)
{
    m_xMin = x0;
    m_yMin = y0;
    m_xMax = x1;
    m_yMax = y1;
}

void CGeBox2d::Set(const Vec2<float>& lo, const Vec2<float>& hi)
{
    Set(lo.x, lo.y, hi.x, hi.y);
}

float& CGeBox2d::xMin()
{
    return m_xMin;
}
float& CGeBox2d::yMin()
{
    return m_yMin;
}
float& CGeBox2d::xMax()
{
    return m_xMax;
}
float& CGeBox2d::yMax()
{
    return m_yMax;
}
float CGeBox2d::xMin() const
{
    return m_xMin;
}
float CGeBox2d::yMin() const
{
    return m_yMin;
}
float CGeBox2d::xMax() const
{
    return m_xMax;
}
float CGeBox2d::yMax() const
{
    return m_yMax;
}

bool CGeBox2d::Valid() const
{
    return m_xMax >= m_xMin;
}

Vec2<float> CGeBox2d::Center() const
{
    return {(m_xMin + m_xMax) * 0.5f, (m_yMin + m_yMax) * 0.5f};
}

float CGeBox2d::Radius2() const
{
    const float dx = m_xMax - m_xMin;
    const float dy = m_yMax - m_yMin;
    // A quarter of the squared diagonal: a box from 0,0 to 6,8 gives (36 + 64) * 0.25 = 25, so
    // Radius is 5.
    return (dx * dx + dy * dy) * 0.25f;
}

float CGeBox2d::Radius() const
{
    return std::sqrt(Radius2());
}

Vec2<float> CGeBox2d::Corner(unsigned i) const
{
    // Only the two low bits matter: i = 1 gives (xMax, yMin), i = 3 gives (xMax, yMax), and i = 4
    // gives (xMin, yMin).
    return {(i & 1u) ? m_xMax : m_xMin, (i & 2u) ? m_yMax : m_yMin};
}

void CGeBox2d::ExpandBy(const Vec2<float>& p)
{
    // Independent tests, so an inverted box (xMin > xMax) collapses onto the first point.
    if (p.x < m_xMin) m_xMin = p.x;
    if (p.x > m_xMax) m_xMax = p.x;
    if (p.y < m_yMin) m_yMin = p.y;
    if (p.y > m_yMax) m_yMax = p.y;
}

void CGeBox2d::ExpandBy(float x, float y, float /*z*/)
{
    ExpandBy(Vec2<float>{x, y});
}

void CGeBox2d::ExpandBy(const CGeBox2d& b)
{
    // Only the argument's validity is checked; this box grows from whatever values it holds.
    if (!b.Valid()) return;
    if (b.m_xMin < m_xMin) m_xMin = b.m_xMin;
    if (b.m_xMax > m_xMax) m_xMax = b.m_xMax;
    if (b.m_yMin < m_yMin) m_yMin = b.m_yMin;
    if (b.m_yMax > m_yMax) m_yMax = b.m_yMax;
}

bool CGeBox2d::Contains(const Vec2<float>& p) const
{
    if (!Valid()) return false;
    // Any comparison with NaN is false, so a point with a NaN coordinate is never contained.
    return m_xMin <= p.x && p.x <= m_xMax && m_yMin <= p.y && p.y <= m_yMax;
}
