#include "engine/data/ChartModel.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "platform/text_translator.h"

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

constexpr const char* kTableTooLarge = PLOTWELL_TRANSLATE_NOOP(
    "ChartMessages", "数据表有 %1 个系列、%2 个分类，共 %3 个数值，超过上限 %4 个数值");
constexpr const char* kTableNoMemory =
    PLOTWELL_TRANSLATE_NOOP("ChartMessages", "内存不足，无法建立 %1 个系列、%2 个分类的数据表");

}  // namespace

COLORREF DefaultPaletteColor(int n)
{
    // n mod 16 for negative n too, so no index ever leaves the table.
    return kPalette[static_cast<unsigned>(n) & 15u];
}

bool IsAcceptableTableSize(std::int64_t nSeries, std::int64_t nCategories)
{
    // Divided rather than multiplied: any two 64-bit counts are judged without overflow.
    return nSeries >= 1 && nCategories >= 1 && nSeries <= kMaxTableValues / nCategories;
}

bool IsDispatchTableSize(std::int64_t nSeries, std::int64_t nCategories)
{
    return nSeries >= 1 && nCategories >= 1 && nSeries <= kMaxDispatchTableCount &&
           nCategories <= kMaxDispatchTableCount &&
           nSeries * nCategories <= kMaxDispatchTableValues;
}

std::string TableTooLargeText(std::int64_t nSeries, std::int64_t nCategories)
{
    // The product of two int counts fits in 64 bits; larger inputs show no product.
    const bool fits =
        nSeries > 0 && nCategories > 0 && nSeries <= INT32_MAX && nCategories <= INT32_MAX;
    return TranslateWithArgs(trctx::kMessages, kTableTooLarge,
                             {std::to_string(nSeries), std::to_string(nCategories),
                              std::to_string(fits ? nSeries * nCategories : -1),
                              std::to_string(kMaxTableValues)});
}

std::string TableNoMemoryText(std::int64_t nSeries, std::int64_t nCategories)
{
    return TranslateWithArgs(trctx::kMessages, kTableNoMemory,
                             {std::to_string(nSeries), std::to_string(nCategories)});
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
    const int s = nSeries;
    const int c = nCategories;
    if (!IsAcceptableTableSize(s, c)) return false;
    // Allocate everything before touching the old table, so a failure leaves it in place.
    double** rows = new (std::nothrow) double*[static_cast<std::size_t>(s)]();
    if (!rows) return false;
    for (int i = 0; i < s; ++i) {
        rows[i] = new (std::nothrow) double[static_cast<std::size_t>(c)]();
        if (!rows[i]) {
            FreeRows(rows, i);
            return false;
        }
    }
    if (bFree) FreeTables();
    SetData(s, c, rows, false);
    return true;
}

bool CChartModel::SetCell(int row, int col, double value)
{
    const int r = row;
    const int c = col;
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
