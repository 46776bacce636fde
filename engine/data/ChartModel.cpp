#include "engine/data/ChartModel.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/charts/ChartTypes.h"
#include "engine/charts/scale/ValueScale.h"
#include "engine/data/NumberText.h"
#include "engine/window/ChartWnd.h"

namespace {

constexpr COLORREF kPalette[16] = {
    0x00FF8080u, 0x00400080u, 0x00AFFFFFu, 0x00FFFFC8u, 0x00000040u, 0x008080FFu,
    0x00FF8000u, 0x00FFBEBEu, 0x00400000u, 0x00FF00FFu, 0x0000FFFFu, 0x00FFFF00u,
    0x00800040u, 0x00000040u, 0x00404000u, 0x00800000u,
};

void FreeRows(double**& rows, int count)
{
    if (!rows)
        return;
    for (int i = 0; i < count; ++i)
        delete[] rows[i];
    delete[] rows;
    rows = nullptr;
}

// trunc toward zero into a pixel coordinate. Values beyond +-2^27 (a degenerate mapping, or
// values near the ends of the double range) are clamped: shapes add a few pixels around their
// points in 32-bit arithmetic, which must not overflow.
constexpr double kPixelLimit = 134217727.0;

LONG ToPixel(double v)
{
    const double t = std::trunc(v);
    if (!(t == t))
        return 0;
    if (t >= kPixelLimit)
        return static_cast<LONG>(kPixelLimit);
    if (t <= -kPixelLimit)
        return -static_cast<LONG>(kPixelLimit);
    return static_cast<LONG>(t);
}

} // namespace

COLORREF DefaultPaletteColor(int n)
{
    // n mod 16 for negative n too, so no index ever leaves the table.
    return kPalette[static_cast<unsigned>(n) & 15u];
}

bool IsAcceptableTableSize(std::int64_t nSeries, std::int64_t nCategories)
{
    return nSeries >= 1 && nCategories >= 1 && nSeries <= kMaxTableSeries &&
           nCategories <= kMaxTableCategories && nSeries * nCategories <= kMaxTableValues;
}

CChartModel::CChartModel(CChartWnd* pWnd) : m_pWnd(pWnd) {}

CChartModel::~CChartModel()
{
    FreeTables();
}

void CChartModel::SetData(int nSeries, int nCategories, double** ppTable, BOOL bFree)
{
    if (bFree)
        FreeTables();
    if (nSeries < 0)
        return;
    m_ppValues = ppTable;
    m_nSeries = nSeries;
    m_nCategories = nCategories;
}

BOOL CChartModel::CreateTable(int nSeries, int nCategories, BOOL bFree)
{
    const int s = static_cast<std::int16_t>(nSeries);
    const int c = static_cast<std::int16_t>(nCategories);
    if (s <= 0 || c <= 0 || !IsAcceptableTableSize(s, c))
        return FALSE;
    // Allocate everything before touching the old table, so a failure leaves it in place.
    double** rows = new double*[s]();
    try {
        for (int i = 0; i < s; ++i)
            rows[i] = new double[c]();
    } catch (...) {
        FreeRows(rows, s);
        throw;
    }
    if (bFree)
        FreeTables();
    SetData(s, c, rows, FALSE);
    return TRUE;
}

BOOL CChartModel::SetCell(int row, int col, double value)
{
    const int r = static_cast<std::int16_t>(row);
    const int c = static_cast<std::int16_t>(col);
    if (r <= 0 || c <= 0 || !m_ppValues)
        return FALSE;
    if (r > m_nSeries || c > m_nCategories)
        return FALSE;
    m_ppValues[r - 1][c - 1] = value;
    return TRUE;
}

void CChartModel::FreeTables()
{
    // The row count of the value table is m_nSeries; a table adopted with other counts would be
    // a caller error, so the counts are trusted here as everywhere else.
    FreeRows(m_ppValues, m_nSeries);
    FreeXValues();
}

void CChartModel::FreeXValues()
{
    FreeRows(m_ppXValues, m_nXRows);
}

void CChartModel::ResetMapping()
{
    m_dUnitsPerPixelX = 1.0;
    m_dUnitsPerPixelY = 1.0;
    m_dWorldOriginX = 0.0;
    m_dWorldOriginY = 0.0;
    m_nPixelOriginX = 0;
    m_nPixelOriginY = 0;
    m_nPlotWidth = 0;
    m_nPlotHeight = 0;
    m_nScaleWidth = 0;
    m_nScaleHeight = 0;
}

void CChartModel::BuildXValues()
{
    FreeXValues();
    m_nXRows = 1;
    m_nXCount = m_nCategories;
    const int n = m_nXCount > 0 ? m_nXCount : 0;
    m_ppXValues = new double*[1];
    m_ppXValues[0] = new double[n > 0 ? n : 1]();

    const bool numeric = m_pWnd && m_pWnd->AreCategoryLabelsNumeric();
    for (int j = 0; j < n; ++j) {
        m_ppXValues[0][j] =
            numeric ? numtext::Atof(m_pWnd->GetCategoryLabel(j)) : static_cast<double>(j + 1);
    }

    // The x axis is a plain value axis: no type's stacking or 100% rule applies to it.
    const double* const* row = m_ppXValues;
    m_dXMax = chartscale::maximum(row, 1, n, charttype::kNoType);
    m_dXMin = chartscale::minimum(row, 1, n, charttype::kNoType);
    chartscale::scale(m_dXMax, m_dXMin, charttype::kNoType, m_dXUnit, m_nXPosUnits, m_nXNegUnits);
    m_dXAxisTop = m_nXPosUnits * m_dXUnit;
    m_dXAxisBottom = -(m_dXUnit * m_nXNegUnits);
}

POINT CChartModel::WorldToPixel(double wx, double wy) const
{
    POINT pt;
    pt.x = ToPixel((wx - m_dWorldOriginX) / m_dUnitsPerPixelX + m_nPixelOriginX);
    pt.y = ToPixel(m_nPixelOriginY - (wy - m_dWorldOriginY) / m_dUnitsPerPixelY);
    return pt;
}

void CChartModel::PixelToWorld(int px, int py, double& wx, double& wy) const
{
    wx = (px - m_nPixelOriginX) * m_dUnitsPerPixelX + m_dWorldOriginX;
    wy = (m_nPixelOriginY - py) * m_dUnitsPerPixelY + m_dWorldOriginY;
}
