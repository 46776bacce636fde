// The model's layout: margins from the measured texts, the value scale, the plot rectangle and
// the world-to-pixel mapping of every chart type.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/charts/ChartTypes.h"
#include "engine/charts/layout/TextMetrics.h"
#include "engine/charts/scale/ValueScale.h"
#include "engine/data/ChartModel.h"
#include "engine/window/ChartWnd.h"

namespace {

// One twenty-second of the smaller side (as a multiplication, the way it was always computed).
constexpr double kTextHeightFactor = 0.045454545454545456;

// Axis length in units: the part of the scale the data occupies, one or both sides of zero.
double Extent(double max, double min, double unit, int pos, int neg)
{
    if (min >= 0.0) return pos * unit;
    if (max > 0.0) return (pos + neg) * unit;
    return neg * unit;
}

// Categories across the plot width: C, or C - 1 for the areas, whose categories sit on the
// plot edges. At least 1: an area of one category (or a table without categories) would
// otherwise map x through a factor of 0, sending every other x to an unbounded pixel.
int CategoryCells(int type, int C)
{
    const int cells = charttype::IsArea(type) ? C - 1 : C;
    return cells > 0 ? cells : 1;
}

void ComputeScale(CChartModel& m, int type)
{
    const double* const* v = m.m_ppValues;
    m.m_dMax = chartscale::maximum(v, m.m_nSeries, m.m_nCategories, type);
    m.m_dMin = chartscale::minimum(v, m.m_nSeries, m.m_nCategories, type);
    chartscale::scale(m.m_dMax, m.m_dMin, type, m.m_dUnit, m.m_nPosUnits, m.m_nNegUnits);
    m.m_dAxisTop = m.m_nPosUnits * m.m_dUnit;
    m.m_dAxisBottom = -(m.m_dUnit * m.m_nNegUnits) + 0.0;  // never -0
    m.m_dMinorUnit = 0.0;
    if (charttype::Info(type).scale == charttype::ScaleKind::kXValue) m.BuildXValues();
}

// Margins and measured widths (steps 1 to 8 of the layout), written into the window.
void LayoutMargins(CChartModel& m, CChartWnd& w, int type, int width, int height)
{
    using chartlayout::TextWidth;
    w.m_nMarginLeft = 10;
    w.m_nMarginRight = 10;
    w.m_nMarginTop = 10;
    w.m_nMarginBottom = 20;

    const int H = static_cast<int>(std::min(width, height) * kTextHeightFactor);
    w.m_nTextHeight = H;

    if (w.IsShown(kShowLegend)) {
        const int n = charttype::LegendListsCategories(type) ? m.m_nCategories : m.m_nSeries;
        int widest = 0;
        for (int t = 0; t < n; ++t) widest = std::max(widest, TextWidth(w.GetLegendName(t), H));
        w.m_nLegendWidth = static_cast<int>(1.5 * H + widest);
        w.m_nMarginRight = 10 + w.m_nLegendWidth + 10;
    } else {
        w.m_nMarginRight = 10;
    }

    if (w.IsShown(kShowChartTitle)) {
        w.m_nChartTitleWidth = TextWidth(w.m_strChartTitle, H);
        w.m_nMarginTop = H + 40;
    } else {
        w.m_nMarginTop = 20;
    }

    const bool valueTitle = w.IsShown(kShowValueAxisTitle);
    const bool categoryTitle = w.IsShown(kShowCategoryAxisTitle);

    if (charttype::IsBar(type)) {
        if (categoryTitle) {
            w.m_nSortAxisLabelWidth = TextWidth(w.m_strSortAxisLabel, H);
            w.m_nMarginLeft += w.m_nSortAxisLabelWidth + 10;
        } else {
            w.m_nSortAxisLabelWidth = 0;
        }
        if (valueTitle) {
            w.m_nDataAxisLabelWidth = TextWidth(w.m_strDataAxisLabel, H);
            w.m_nMarginBottom += H;
        } else {
            w.m_nDataAxisLabelWidth = 0;
        }
        if (w.IsShown(kShowValueAxisLabels)) w.m_nMarginBottom += H + 10;
        else if (valueTitle) w.m_nMarginBottom += 20;
        return;
    }

    if (charttype::IsPie(type)) {
        w.m_nMarginLeft = 10;
        w.m_nMarginBottom = 20;
        return;
    }

    if (valueTitle) {
        w.m_nDataAxisLabelWidth = TextWidth(w.m_strDataAxisLabel, H);
        w.m_nMarginLeft += w.m_nDataAxisLabelWidth;
    } else {
        w.m_nDataAxisLabelWidth = 0;
    }
    if (w.IsShown(kShowValueAxisLabels)) {
        const bool percent = charttype::IsPercent(type);
        int widest = 0;
        for (int k = 0; k <= m.m_nPosUnits + m.m_nNegUnits; ++k) {
            const double value = m.m_nPosUnits * m.m_dUnit - k * m.m_dUnit;
            widest = std::max(widest, TextWidth(chartscale::format(value, percent), H));
        }
        w.m_nDataAxisSignWidth = widest;
        w.m_nMarginLeft += widest;
    } else {
        w.m_nDataAxisSignWidth = 0;
    }
    w.m_nMarginLeft += 10;
    if (w.m_nDataAxisSignWidth == 0 && w.m_nDataAxisLabelWidth == 0) w.m_nMarginLeft = 10;

    if (categoryTitle) {
        w.m_nSortAxisLabelWidth = TextWidth(w.m_strSortAxisLabel, H);
        w.m_nMarginBottom += H;
    }
    if (w.IsShown(kShowCategoryAxisLabels) && m.m_dMin > 0.0) w.m_nMarginBottom += H + 10;
    else if (categoryTitle) w.m_nMarginBottom += 20;
}

// A plot of no pixels (a window exactly as wide or high as its margins) is mapped as one pixel:
// dividing by its zero size would give infinite units per pixel and non-finite shapes.
int Divisor(int nPixels)
{
    return nPixels == 0 ? 1 : nPixels;
}

// Per-type plot rectangle and mapping (step 9). False for a type without geometry.
bool LayoutGeometry(CChartModel& m, CChartWnd& w, int type, int width, int height)
{
    const int PW = width - w.m_nMarginRight - w.m_nMarginLeft;
    const int PH = height - w.m_nMarginBottom - w.m_nMarginTop;
    const int C = m.m_nCategories;
    const int S = m.m_nSeries;
    const int P = m.m_nPosUnits;
    const int Q = m.m_nNegUnits;
    const double up = static_cast<double>(P) / (P + Q);  // share of the axis above zero
    const double extent = Extent(m.m_dMax, m.m_dMin, m.m_dUnit, P, Q);

    m.m_nPlotWidth = PW;
    m.m_nPlotHeight = PH;
    m.m_nScaleWidth = PW;
    m.m_nScaleHeight = PH;

    const charttype::TypeInfo& info = charttype::Info(type);
    if (info.scale == charttype::ScaleKind::kCategory && !info.swapAxes && !info.threeD) {
        const int cells = CategoryCells(type, C);
        m.m_nPixelOriginX = w.m_nMarginLeft;
        m.m_nPixelOriginY = static_cast<int>(w.m_nMarginTop + up * PH);
        m.m_dUnitsPerPixelX = static_cast<double>(cells) / Divisor(PW);
        m.m_dUnitsPerPixelY = extent / Divisor(PH);
    } else if (charttype::IsColumn3D(type)) {
        const int D = static_cast<int>(PW * 1.5 / (C * S + 3.5));
        m.m_nScaleWidth = PW - D;
        m.m_nScaleHeight = PH - D;
        m.m_nPixelOriginX = w.m_nMarginLeft;
        m.m_nPixelOriginY = static_cast<int>(up * (PH - D) + w.m_nMarginTop + D);
        m.m_dUnitsPerPixelX = static_cast<double>(C) / Divisor(PW - D);
        m.m_dUnitsPerPixelY = extent / Divisor(PH - D);
    } else if (info.swapAxes && !info.threeD) {
        m.m_nPixelOriginX = static_cast<int>(width - w.m_nMarginRight - up * PW);
        m.m_nPixelOriginY = height - w.m_nMarginBottom;
        m.m_dUnitsPerPixelX = extent / Divisor(PW);
        m.m_dUnitsPerPixelY = static_cast<double>(C) / Divisor(PH);
    } else if (charttype::IsBar3D(type)) {
        const int D = static_cast<int>(PH * 1.5 / (C * S + 3.5));
        m.m_nScaleWidth = PW - D;
        m.m_nScaleHeight = PH - D;
        m.m_nPixelOriginX = static_cast<int>(width - w.m_nMarginRight - up * (PW - D) - D);
        m.m_nPixelOriginY = height - w.m_nMarginBottom;
        m.m_dUnitsPerPixelX = extent / Divisor(PW - D);
        m.m_dUnitsPerPixelY = static_cast<double>(C) / Divisor(PH - D);
    } else if (charttype::IsPie2D(type)) {
        int side;
        if (PW < PH) {
            w.m_nMarginTop += (PH - PW) / 2;
            w.m_nMarginBottom += (PH - PW) / 2;
            side = PW;
        } else {
            w.m_nMarginLeft += (PW - PH) / 2;
            w.m_nMarginRight += (PW - PH) / 2;
            side = PH;
        }
        m.m_nPlotWidth = m.m_nScaleWidth = side;
        m.m_nPlotHeight = m.m_nScaleHeight = side;
        m.m_nPixelOriginX = w.m_nMarginLeft + side / 2;
        m.m_nPixelOriginY = height - w.m_nMarginBottom - side / 2;
        m.m_dUnitsPerPixelX = 1.0;
        m.m_dUnitsPerPixelY = 1.0;
    } else if (charttype::IsPie3D(type)) {
        int pw, a;
        if (2 * PH < PW) {
            a = PH * 2 / 3;
            pw = 3 * a;
            w.m_nMarginLeft += (PW - 3 * a) / 2;
            w.m_nMarginRight += (PW - 3 * a) / 2;
        } else {
            pw = PW;
            a = PW / 3;
            w.m_nMarginTop += (PH - a * 3 / 2) / 2;
            w.m_nMarginBottom += (PH - a * 3 / 2) / 2;
        }
        m.m_nPlotWidth = m.m_nScaleWidth = pw;
        m.m_nPlotHeight = m.m_nScaleHeight = a;
        m.m_nPixelOriginX = w.m_nMarginLeft + pw / 2;
        m.m_nPixelOriginY = height - w.m_nMarginBottom - a;
        m.m_dUnitsPerPixelX = 1.0;
        m.m_dUnitsPerPixelY = 1.0;
    } else if (info.scale == charttype::ScaleKind::kXValue) {
        const int Px = m.m_nXPosUnits;
        const int Qx = m.m_nXNegUnits;
        const double xExtent = Extent(m.m_dXMax, m.m_dXMin, m.m_dXUnit, Px, Qx);
        m.m_nPixelOriginX = static_cast<int>(width - w.m_nMarginRight -
                                             static_cast<double>(Px) / (Px + Qx) * PW);
        m.m_nPixelOriginY = static_cast<int>(up * PH + w.m_nMarginTop);
        m.m_dUnitsPerPixelX = xExtent / Divisor(PW);
        m.m_dUnitsPerPixelY = extent / Divisor(PH);
    } else {
        return false;
    }
    m.m_dWorldOriginX = 0.0;
    m.m_dWorldOriginY = 0.0;
    return true;
}

LayoutStatus LayoutArea(CChartModel& m, int width, int height)
{
    m.m_nClientWidth = width;
    m.m_nClientHeight = height;
    if (!m.m_ppValues || !m.m_pWnd) return LayoutStatus::kNoTable;
    CChartWnd& w = *m.m_pWnd;
    const int type = w.GetChartType();
    ComputeScale(m, type);
    LayoutMargins(m, w, type, width, height);
    // No geometry: the mapping stays as reset.
    if (!LayoutGeometry(m, w, type, width, height)) return LayoutStatus::kUnknownChartType;
    return LayoutStatus::kDone;
}

} // namespace

LayoutStatus CChartModel::Layout()
{
    RECT rc = m_pWnd ? m_pWnd->GetClientRect() : RECT{0, 0, 0, 0};
    return LayoutArea(*this, rc.right - rc.left, rc.bottom - rc.top);
}

LayoutStatus CChartModel::LayoutForSize(int nWidth, int nHeight)
{
    return LayoutArea(*this, nWidth, nHeight);
}

void CChartModel::LayoutForRect(const POINT& p1, const POINT& p2)
{
    const int type = m_pWnd ? m_pWnd->GetChartType() : 0;
    // An empty rectangle would divide by zero: the mapping stays as it is.
    const int dx = p2.x - p1.x;
    const int dy = p2.y - p1.y;
    if (dx == 0 || dy == 0) return;
    if (charttype::IsPie3D(type) && static_cast<int>(std::fabs(2.0 / 3.0 * dy)) == 0) return;

    m_nPrevClientWidth = m_nClientWidth;
    m_nPrevClientHeight = m_nClientHeight;
    if (m_pWnd) {
        RECT rc = m_pWnd->GetClientRect();
        m_nClientWidth = rc.right - rc.left;
        m_nClientHeight = rc.bottom - rc.top;
    }
    const int P = m_nPosUnits;
    const int Q = m_nNegUnits;
    const double down = static_cast<double>(Q) / (P + Q);  // share of the axis below zero
    const double extent = Extent(m_dMax, m_dMin, m_dUnit, P, Q);
    const int C = m_nCategories;

    if (charttype::IsPie(type)) {
        // The pie keeps its world geometry: the factors scale the full layout's plot to the
        // rectangle, so repeated drags do not compound.
        const int adx = std::abs(dx);
        const int ady = std::abs(dy);
        if (charttype::IsPie3D(type)) {
            m_nPlotWidth = adx;
            m_nPlotHeight = static_cast<int>(std::fabs(2.0 / 3.0 * (p2.y - p1.y)));
            m_nPixelOriginX = (p1.x + p2.x) / 2;
            m_nPixelOriginY = p2.y - m_nPlotHeight;
        } else {
            m_nPlotWidth = m_nPlotHeight = std::min(adx, ady);
            m_nPixelOriginX = (p1.x + p2.x) / 2;
            m_nPixelOriginY = (p1.y + p2.y) / 2;
        }
        m_dUnitsPerPixelX = static_cast<double>(m_nScaleWidth) / m_nPlotWidth;
        m_dUnitsPerPixelY = static_cast<double>(m_nScaleHeight) / m_nPlotHeight;
    } else {
        const int pw = dx;
        const int ph = dy;
        m_nPlotWidth = m_nScaleWidth = pw;
        m_nPlotHeight = m_nScaleHeight = ph;
        if (charttype::IsBar(type)) {
            m_nPixelOriginX = static_cast<int>(p1.x + down * pw);
            m_nPixelOriginY = p2.y;
            m_dUnitsPerPixelX = extent / pw;
            m_dUnitsPerPixelY = static_cast<double>(C) / ph;
        } else if (charttype::Info(type).scale == charttype::ScaleKind::kXValue) {
            const int Px = m_nXPosUnits;
            const int Qx = m_nXNegUnits;
            m_nPixelOriginX = static_cast<int>(p1.x + static_cast<double>(Qx) / (Px + Qx) * pw);
            m_nPixelOriginY = static_cast<int>(p2.y - down * ph);
            m_dUnitsPerPixelX = Extent(m_dXMax, m_dXMin, m_dXUnit, Px, Qx) / pw;
            m_dUnitsPerPixelY = extent / ph;
        } else {
            const int cells = CategoryCells(type, C);
            m_nPixelOriginX = p1.x;
            m_nPixelOriginY = static_cast<int>(p2.y - down * ph);
            m_dUnitsPerPixelX = static_cast<double>(cells) / pw;
            m_dUnitsPerPixelY = extent / ph;
        }
    }
    m_dWorldOriginX = 0.0;
    m_dWorldOriginY = 0.0;
}
