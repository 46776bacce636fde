// CPlotMapping: the world-to-pixel mapping of a chart. World x grows to the right and world y
// upwards, client pixels to the right and downwards; world (wx, wy) lies at pixel
//   x = (wx - world origin x) / units per pixel x + pixel origin x
//   y = pixel origin y - (wy - world origin y) / units per pixel y
// truncated toward zero. A plain value: the model holds the chart's, tests make their own; the
// layout computes it whole, and only the plot-area drag shifts one in place.
#pragma once

#include "geodra/gepoint2d.h"
#include "platform/wintypes.h"

class CGeBox2d;

class CPlotMapping {
public:
    // Units per pixel 1, origins 0.
    CPlotMapping() = default;
    CPlotMapping(double dUnitsPerPixelX, double dUnitsPerPixelY, int nPixelOriginX,
                 int nPixelOriginY, double dWorldOriginX = 0.0, double dWorldOriginY = 0.0);

    // ---- Fields ----------------------------------------------------------------------------------

    double GetUnitsPerPixelX() const { return m_dUnitsPerPixelX; }
    double GetUnitsPerPixelY() const { return m_dUnitsPerPixelY; }
    // The world point at the pixel origin.
    double GetWorldOriginX() const { return m_dWorldOriginX; }
    double GetWorldOriginY() const { return m_dWorldOriginY; }
    // The pixel of the world origin.
    int GetPixelOriginX() const { return m_nPixelOriginX; }
    int GetPixelOriginY() const { return m_nPixelOriginY; }

    // Everything drawn moves by (dx, dy) world units on the screen: the world origin moves the
    // other way, the pixel origin and the factors stay.
    void Translate(double dx, double dy)
    {
        m_dWorldOriginX -= dx;
        m_dWorldOriginY -= dy;
    }

    // ---- Points (truncation toward zero; beyond the 32-bit range clamped, NaN to 0) -----------

    POINT WorldToPixel(double wx, double wy) const;
    POINT WorldToPixel(const CGePoint2d& pt) const { return WorldToPixel(pt.x, pt.y); }
    void PixelToWorld(int px, int py, double& wx, double& wy) const;
    CGePoint2d PixelToWorld(const POINT& pt) const;
    // The world x (y) of a pixel coordinate that need not be whole.
    double ExactWorldX(double px) const
    {
        return (px - m_nPixelOriginX) * m_dUnitsPerPixelX + m_dWorldOriginX;
    }
    double ExactWorldY(double py) const
    {
        return (m_nPixelOriginY - py) * m_dUnitsPerPixelY + m_dWorldOriginY;
    }
    // The pixel coordinate of a world x (y) before truncation.
    double ExactPixelX(double wx) const
    {
        return (wx - m_dWorldOriginX) / m_dUnitsPerPixelX + m_nPixelOriginX;
    }
    double ExactPixelY(double wy) const
    {
        return m_nPixelOriginY - (wy - m_dWorldOriginY) / m_dUnitsPerPixelY;
    }

    // ---- Boxes ---------------------------------------------------------------------------------

    // From the pixel of (xMin, yMax) to the pixel of (xMax, yMin).
    RECT WorldBoxToRect(const CGeBox2d& box) const;
    // The world box of the pixel corners, in single precision.
    CGeBox2d RectToWorldBox(const RECT& rc) const;

    // ---- Lengths (no truncation) ---------------------------------------------------------------

    double WorldToPixelsX(double length) const { return length / m_dUnitsPerPixelX; }
    double WorldToPixelsY(double length) const { return length / m_dUnitsPerPixelY; }
    double PixelsToWorldX(double n) const { return n * m_dUnitsPerPixelX; }
    double PixelsToWorldY(double n) const { return n * m_dUnitsPerPixelY; }

private:
    double m_dUnitsPerPixelX = 1.0;
    double m_dUnitsPerPixelY = 1.0;
    double m_dWorldOriginX = 0.0;
    double m_dWorldOriginY = 0.0;
    int m_nPixelOriginX = 0;
    int m_nPixelOriginY = 0;
};
