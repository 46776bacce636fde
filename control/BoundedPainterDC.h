// A QPainter device context that also keeps the bounds of what it drew, in logical pixels, so
// the window repaints only that part of the screen after immediate drawing (drag feedback).
#pragma once

#include <QRect>

#include "platform/qt_painter_dc.h"

class CBoundedPainterDC : public CQtPainterDC {
public:
    explicit CBoundedPainterDC(QPainter* painter) : CQtPainterDC(painter) {}

    // Everything drawn since construction (or Reset), widened by the pens; empty when nothing
    // was drawn. Whole: something was drawn whose bounds are not known (unclipped text).
    const QRect& Bounds() const { return m_bounds; }
    bool IsWhole() const { return m_bWhole; }
    void Reset()
    {
        m_bounds = QRect();
        m_bWhole = false;
    }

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
    int DoDrawText(std::string_view text, RECT& rc, UINT nFormat) override;

private:
    // Adds the logical box [l, r] x [t, b] (inclusive) mapped to the device, widened by the pen.
    void Add(double l, double t, double r, double b);
    void AddRect(const RECT& rc) { Add(rc.left, rc.top, rc.right, rc.bottom); }
    void AddPoints(const POINT* pts, int nCount);

    QRect m_bounds;
    bool m_bWhole = false;
};
