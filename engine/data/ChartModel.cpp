#include "engine/data/ChartModel.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr COLORREF kPalette[16] = {
    0x00FF8080u, 0x00400080u, 0x00AFFFFFu, 0x00FFFFC8u, 0x00000040u, 0x008080FFu,
    0x00FF8000u, 0x00FFBEBEu, 0x00400000u, 0x00FF00FFu, 0x0000FFFFu, 0x00FFFF00u,
    0x00800040u, 0x00000040u, 0x00404000u, 0x00800000u,
};

void FreeRows(double**& rows, int count)
{
    if (!rows) return;
    for (int i = 0; i < count; ++i) delete[] rows[i];
    delete[] rows;
    rows = nullptr;
}

}  // namespace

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

CChartModel::CChartModel() = default;

CChartModel::~CChartModel()
{
    FreeTables();
}

void CChartModel::SetData(int nSeries, int nCategories, double** ppTable, bool bFree)
{
    if (bFree) FreeTables();
    if (nSeries < 0) return;
    m_ppValues = ppTable;
    m_nSeries = nSeries;
    m_nCategories = nCategories;
}

bool CChartModel::CreateTable(int nSeries, int nCategories, bool bFree)
{
    const int s = static_cast<std::int16_t>(nSeries);
    const int c = static_cast<std::int16_t>(nCategories);
    if (s <= 0 || c <= 0 || !IsAcceptableTableSize(s, c)) return false;
    // Allocate everything before touching the old table, so a failure leaves it in place.
    double** rows = new double*[s]();
    try {
        for (int i = 0; i < s; ++i) rows[i] = new double[c]();
    } catch (...) {
        FreeRows(rows, s);
        throw;
    }
    if (bFree) FreeTables();
    SetData(s, c, rows, false);
    return true;
}

bool CChartModel::SetCell(int row, int col, double value)
{
    const int r = static_cast<std::int16_t>(row);
    const int c = static_cast<std::int16_t>(col);
    if (r <= 0 || c <= 0 || !m_ppValues) return false;
    if (r > m_nSeries || c > m_nCategories) return false;
    m_ppValues[r - 1][c - 1] = value;
    return true;
}

void CChartModel::FreeTables()
{
    // The row count of the value table is m_nSeries; a table adopted with other counts would be
    // a caller error, so the counts are trusted here as everywhere else.
    FreeRows(m_ppValues, m_nSeries);
}

void CChartModel::DeleteSeriesRow(int i)
{
    if (!m_ppValues || m_nSeries < 2 || i < 0 || i >= m_nSeries) return;
    auto** rows = new double*[static_cast<size_t>(m_nSeries - 1)];
    for (int k = 0, n = 0; k < m_nSeries; ++k)
        if (k != i) rows[n++] = m_ppValues[k];
    delete[] m_ppValues[i];
    delete[] m_ppValues;
    m_ppValues = rows;
    --m_nSeries;
}
