/*
 * Integer and colour helpers for the dialogs: rounding multiply-divide, the primary screen's
 * vertical DPI, and COLORREF conversion to and from QColor and "#RRGGBB" text.
 */
#include "ui/dialogs/DialogMetrics.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <cstdio>
#include <cstdlib>

// The product is formed in 64 bits before dividing, and half the divisor is added to the
// magnitude: MulDiv(10, 96, 72) = (960+36)/72 = 13, MulDiv(-7, 1, 2) = -(7+1)/2 = -4.
int MulDiv(int a, int b, int c)
{
    if (c == 0) return -1;
    const long long num = static_cast<long long>(a) * b;
    const long long half = std::llabs(static_cast<long long>(c)) / 2;
    const bool negative = (num < 0) != (c < 0);
    const long long q = (std::llabs(num) + half) / std::llabs(static_cast<long long>(c));
    return static_cast<int>(negative ? -q : q);
}

int LogicalDpiY()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen, or a reading that rounds to 0 or less, 96 is returned.
    if (!screen) return 96;
    const int dpi = static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
    return dpi > 0 ? dpi : 96;
}

QColor ColorFromColorRef(COLORREF rgb)
{
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

COLORREF ColorRefFromColor(const QColor& color)
{
    return RGB(color.red(), color.green(), color.blue());
}

std::string ColorRefToHex(COLORREF rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(rgb), GetGValue(rgb),
                  GetBValue(rgb));
    return text;
}

bool ColorRefFromHex(const std::string& text, COLORREF& rgb)
{
    // Exactly seven characters with a leading '#' are required; rgb is written only after all six
    // digits parse, so a false return leaves it unchanged.
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned value = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        const char ch = text[i];
        unsigned digit;
        if (ch >= '0' && ch <= '9')
            digit = static_cast<unsigned>(ch - '0');
        else if (ch >= 'a' && ch <= 'f')
            digit = static_cast<unsigned>(ch - 'a' + 10);
        else if (ch >= 'A' && ch <= 'F')
            digit = static_cast<unsigned>(ch - 'A' + 10);
        else
            return false;
        value = value * 16 + digit;
    }
    rgb = RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    return true;
}
