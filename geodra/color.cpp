/*
 * Holds a plain four-byte colour: constructors and setters write the fields directly, while
 * equality and the packed value read only red, green and blue.
 */
#include "geodra/color.h"

CColor::CColor() : m_r(0), m_g(0), m_b(0), m_a(0) {}
// The byte argument is ignored; the result matches the default constructor.
CColor::CColor(unsigned char) : m_r(0), m_g(0), m_b(0), m_a(0) {}
CColor::CColor(const CColor& c) = default;
CColor::CColor(unsigned char r_, unsigned char g_, unsigned char b_)
    : m_r(r_),
      m_g(g_),
      m_b(b_),
      m_a(0)
{
}
CColor::CColor(unsigned char r_, unsigned char g_, unsigned char b_, unsigned char a_)
    : m_r(r_),
      m_g(g_),
      m_b(b_),
      m_a(a_)
{
}
CColor::~CColor() = default;

// Copies all four bytes, alpha included, even though == ignores alpha.
const CColor& CColor::operator=(const CColor& c)
{
    m_r = c.m_r;
    m_g = c.m_g;
    m_b = c.m_b;
    m_a = c.m_a;
    return *this;
}

void CColor::Set(const CColor& c)
{
    *this = c;
}
void CColor::Set(unsigned char) {}

void CColor::Set(unsigned char r_, unsigned char g_, unsigned char b_)
{
    m_r = r_;
    m_g = g_;
    m_b = b_;
}

void CColor::Set(unsigned char r_, unsigned char g_, unsigned char b_, unsigned char a_)
{
    m_r = r_;
    m_g = g_;
    m_b = b_;
    m_a = a_;
}

unsigned char CColor::r() const
{
    return m_r;
}
unsigned char CColor::g() const
{
    return m_g;
}
unsigned char CColor::b() const
{
    return m_b;
}
unsigned char CColor::a() const
{
    return m_a;
}
void CColor::r(unsigned char v)
{
    m_r = v;
}
void CColor::g(unsigned char v)
{
    m_g = v;
}
void CColor::b(unsigned char v)
{
    m_b = v;
}
void CColor::a(unsigned char v)
{
    m_a = v;
}

std::uint32_t CColor::ToCOLORREF() const
{
    // Red lands in the low byte: r 0x12, g 0x34, b 0x56 gives 0x00563412.
    return static_cast<std::uint32_t>(m_r) | (static_cast<std::uint32_t>(m_g) << 8) |
           (static_cast<std::uint32_t>(m_b) << 16);
}

bool CColor::operator==(const CColor& c) const
{
    return m_r == c.m_r && m_g == c.m_g && m_b == c.m_b;
}

bool CColor::operator==(const CColor* c) const
{
    // Delegates to the value form once null is ruled out, so alpha is ignored here as well.
    return c != nullptr && *this == *c;
}
bool CColor::operator!=(const CColor& c) const
{
    // The inverse of the value form, so colours that differ only in alpha are not unequal.
    return !(*this == c);
}
