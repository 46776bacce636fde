// A QImage with a QPainter device context on it, and pixel queries for the tests.
#pragma once

#include "platform/qt_painter_dc.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <ostream>

// Canvas owns a QImage that is filled at construction and painted through a fresh QPainter and
// CQtPainterDC on each Draw call, and At, Ink and Count read the finished pixels back as COLORREF
// values.
struct Canvas {
    QImage img;

    // The COLORREF fill is split into channels for QColor; the default is a white image in
    // Format_RGB32.
    explicit Canvas(int w, int h, COLORREF fill = RGB(255, 255, 255),
                    QImage::Format format = QImage::Format_RGB32)
        : img(w, h, format)
    {
        img.fill(QColor(GetRValue(fill), GetGValue(fill), GetBValue(fill)));
    }

    template <class F>
    void Draw(F&& f)
    {
        QPainter painter(&img);
        CQtPainterDC dc(&painter);
        // The painter and device context live only for this call, and the device context is
        // destroyed first. Anything the device still holds when it goes away is therefore painted
        // before the painter ends and the image is read.
        f(static_cast<CDeviceContext&>(dc));
    }

    COLORREF At(int x, int y) const
    {
        // Alpha is dropped, so the result compares directly with RGB() values.
        QRgb p = img.pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }

    // Bounding box [left, right) x [top, bottom) of the pixels that differ from bg;
    // all zero when there are none.
    RECT Ink(COLORREF bg = RGB(255, 255, 255)) const
    {
        // The box starts inverted (left at the width, right at 0), so the first differing pixel
        // sets all four sides. A single pixel at (3, 5) gives {3, 5, 4, 6}.
        RECT r{img.width(), img.height(), 0, 0};
        bool any = false;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (At(x, y) != bg) {
                    any = true;
                    r.left = std::min(r.left, x);
                    r.top = std::min(r.top, y);
                    r.right = std::max(r.right, x + 1);
                    r.bottom = std::max(r.bottom, y + 1);
                }
        return any ? r : RECT{0, 0, 0, 0};
    }

    // Counts exact matches only, with no tolerance.
    int Count(COLORREF c) const
    {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (At(x, y) == c) ++n;
        return n;
    }
};

// Memberwise equality and the stream operator below let EXPECT_EQ compare RECTs and print them on
// failure.
inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::ostream& operator<<(std::ostream& os, const RECT& r)
{
    return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
