// CColor: four bytes r, g, b, a. Stored as m_r..m_a because r() etc. are accessors.
#pragma once

#include <cstdint>

#include "geodra/export.h"

class GEODRA_API CColor {
public:
    CColor();  // all four bytes 0
    // The one-byte form is part of the interface but has no meaning: it zeroes the colour
    // (explicit, so an integer never turns into a colour by accident).
    explicit CColor(unsigned char v);
    CColor(const CColor& c);
    CColor(unsigned char r, unsigned char g, unsigned char b);  // alpha 0
    CColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    ~CColor();

    const CColor& operator=(const CColor& c);
    void Set(const CColor& c);
    void Set(unsigned char v);                                    // changes nothing
    void Set(unsigned char r, unsigned char g, unsigned char b);  // alpha kept
    void Set(unsigned char r, unsigned char g, unsigned char b, unsigned char a);

    unsigned char r() const;
    unsigned char g() const;
    unsigned char b() const;
    unsigned char a() const;
    void r(unsigned char v);
    void g(unsigned char v);
    void b(unsigned char v);
    void a(unsigned char v);

    // r + g*256 + b*65536 (0x00BBGGRR); alpha dropped.
    std::uint32_t ToCOLORREF() const;

    // Equal when r, g and b are; alpha is not compared. A null pointer equals nothing.
    bool operator==(const CColor& c) const;
    bool operator==(const CColor* c) const;
    bool operator!=(const CColor& c) const;

private:
    unsigned char m_r;
    unsigned char m_g;
    unsigned char m_b;
    unsigned char m_a;
};

static_assert(sizeof(CColor) == 4);
