// The device context over a QPainter: serves a QImage, a widget's paint event and a printer.
//
// The painter must be active and outlive this object; its state is saved on construction and
// restored on destruction, so the caller's painter comes back unchanged. Raster operations
// other than copy need a raster device (QImage, widget backing store); elsewhere they paint
// as copy, and R2_NOP paints nothing.
#pragma once

#include "platform/dc.h"
#include "platform/pen_raster.h"

#include <QFont>
#include <QTransform>

#include <array>
#include <cstdint>
#include <memory>

class QImage;
class QPainter;
class QPainterPath;
class QFontMetricsF;

class CQtPainterDC : public CDeviceContext {
public:
    explicit CQtPainterDC(QPainter* painter);
    ~CQtPainterDC() override;

    QPainter* GetPainter() const { return m_painter; }

protected:
    void DoLine(POINT from, POINT to) override;
    void DoRectangle(const RECT& rc) override;
    void DoFillRect(const RECT& rc, const BrushAttr& brush) override;
    void DoFrameRect(const RECT& rc, const BrushAttr& brush) override;
    void DoPolygon(const POINT* pts, int nCount) override;
    void DoPolyline(const POINT* pts, int nCount) override;
    void DoPolyBezier(const POINT* pts, int nCount) override;
    void DoEllipse(const RECT& rc) override;
    void DoArc(const RECT& rc, POINT ptStart, POINT ptEnd) override;
    void DoPie(const RECT& rc, POINT ptStart, POINT ptEnd) override;
    void DoChord(const RECT& rc, POINT ptStart, POINT ptEnd) override;
    COLORREF DoSetPixel(int x, int y, COLORREF cr) override;
    COLORREF DoGetPixel(int x, int y) override;
    int DoDrawText(std::string_view text, RECT& rc, UINT nFormat) override;
    SIZE DoGetTextExtent(std::string_view text) override;
    TEXTMETRIC DoGetTextMetrics() override;
    int DoGetDeviceCaps(int nIndex) override;
    RECT DoGetClipBox() override;
    // An image of 32-bit pixels at one pixel per unit (the direct path's own condition).
    bool DoDrawsWholePixels() const override;
    // Held lines: the direct path is looked up once for all of them.
    void DoBeginHeld() override;
    void DoEndHeld() override;

private:
    enum class ArcShape { Arc, Pie, Chord };

    // Sets the world transform for the current mapping and the composition mode for the ROP2;
    // false when nothing should be painted (R2_NOP).
    bool BeginShape();
    void BeginCopy();
    QColor PenColor() const;   // pen colour after R2_BLACK/R2_WHITE/R2_NOT
    uint32_t PenArgb() const;  // PenColor() as an opaque 32-bit pixel
    QColor BrushColor() const;
    bool HasPen() const;
    bool HasBrush() const;
    bool IsThinPen() const;  // one pixel wide: dashed styles apply

    void StrokePolyline(const POINT* pts, int nCount, bool closed);
    void StrokePath(const QPainterPath& path);  // curves, at pixel centres
    bool PixelExact() const;                    // one logical unit is one device pixel
    void PaintPenPixels(const std::vector<PenPixel>& pixels);

    // One-pixel pens on an image: the pixels are written straight into the image the painter
    // draws on, the same pixels as through the painter without a painter call per run. On an
    // image of a whole device pixel ratio a logical pixel is a square of scale x scale.
    struct DirectTarget {
        uint32_t* bits;
        qsizetype stride;  // in device pixels
        int width;         // in logical pixels
        int height;
        int dx;  // logical to image offset
        int dy;
        int scale = 1;
        void Put(int x, int y, uint32_t argb) const
        {
            x += dx;
            y += dy;
            if (x < 0 || y < 0 || x >= width || y >= height) return;
            if (scale == 1) {
                bits[y * stride + x] = argb;
                return;
            }
            uint32_t* row = bits + static_cast<qsizetype>(y) * scale * stride +
                            static_cast<qsizetype>(x) * scale;
            if (scale == 2) {
                row[0] = row[1] = argb;
                row[stride] = row[stride + 1] = argb;
                return;
            }
            for (int i = 0; i < scale; ++i, row += stride)
                for (int j = 0; j < scale; ++j) row[j] = argb;
        }
        // Every pixel of [x0, x1] x [y0, y1] (logical, inclusive), clipped to the image.
        void Fill(int x0, int y0, int x1, int y1, uint32_t argb) const;
    };
    // After BeginShape(): true, with the target, when plain copies may be written directly (an
    // image of 32-bit pixels, a whole number of device pixels per unit, no clipping, copy raster
    // operation).
    bool BeginDirect(DirectTarget& t) const;
    // BeginDirect for a solid one-pixel pen.
    bool BeginDirectPen(DirectTarget& t) const;
    void DrawArcShape(ArcShape shape, const RECT& rc, POINT ptStart, POINT ptEnd);

    const QFont& CurrentQFont();
    const QFontMetricsF& CurrentMetrics();
    // Width of one line of text as the current font shapes it, rounded up.
    int MeasureLine(std::string_view text);
    void CheckNumberAdvances(const QFontMetricsF& fm);

    // After BeginDirectPen, or the target found once for the held lines going out.
    bool DirectPen(DirectTarget& t) const
    {
        if (m_bHeldDirect) {
            t = m_heldTarget;
            return true;
        }
        return BeginDirectPen(t);
    }

    QPainter* m_painter;
    bool m_bHeldDirect = false;
    DirectTarget m_heldTarget{};
    QImage* m_image = nullptr;  // the device, when it is an image of 32-bit pixels
    int m_nDirectDx = 0;        // and where logical (0, 0) lies in it
    int m_nDirectDy = 0;
    int m_nDirectScale = 1;  // device pixels per logical pixel, across and down
    QTransform m_baseTransform;
    bool m_rasterOps;
    bool m_paged;
    bool m_haveFont = false;
    LOGFONT m_fontKey{};
    QFont m_qfont;
    std::unique_ptr<QFontMetricsF> m_metrics;
    int m_nAscent = 0;      // of m_qfont, rounded
    int m_nLineHeight = 0;  // rounded ascent + descent
    // A crowded axis measures thousands of numbers. Once a font has measured many, the
    // advances of the characters numbers are made of are taken alone, and where every pair of
    // them shapes to the sum of its two advances (no kerning among them), a number's width is
    // that sum, exactly as shaping gives it.
    enum class NumberAdvances : std::int8_t { kUnchecked, kExact, kShaped };
    NumberAdvances m_numberAdvances = NumberAdvances::kUnchecked;
    int m_nNumbersMeasured = 0;
    std::array<double, 15> m_numberAdvance{};
};
