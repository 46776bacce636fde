// Small conversions the dialogs share: integer scaling as the platform rounds it, the screen's
// logical resolution, and COLORREF (0x00BBGGRR) to and from Qt colours and "#RRGGBB" text.
#pragma once

#include <QColor>
#include <QString>

#include <string>

#include "platform/wintypes.h"

// a * b / c rounded half away from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

// Vertical logical resolution of the primary screen (96 without a screen).
int LogicalDpiY();

QColor ColorFromColorRef(COLORREF rgb);
COLORREF ColorRefFromColor(const QColor& color);

// "#RRGGBB" (upper-case hex).
std::string ColorRefToHex(COLORREF rgb);
// Accepts "#RRGGBB" in either case; false for anything else.
bool ColorRefFromHex(const std::string& text, COLORREF& rgb);
