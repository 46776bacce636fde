#include "engine/data/ChartModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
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

struct CChartModel::CJournal {
    EJournal state = EJournal::kCells;
    int nSeries = 0;  // counts of the reference
    int nCategories = 0;
    // kCells: the first old value of each written cell, by i x nCategories + j (ordered: series
    // by series). Beyond nMaxRecorded the reference is made a table of its own: a node costs
    // several times a table cell.
    std::map<std::int64_t, double> old;
    std::size_t nMaxRecorded = 0;
    double** ppReference = nullptr;  // kReplaced: the reference table's rows
    int nDeletedRow = -1;

    ~CJournal() { FreeRows(ppReference, nSeries); }
    std::int64_t Key(int i, int j) const { return static_cast<std::int64_t>(i) * nCategories + j; }
    // The kept rows become the reference: the recorded old values go into them.
    void Adopt(double** rows)
    {
        ppReference = rows;
        for (const auto& [key, value] : old) rows[key / nCategories][key % nCategories] = value;
        old.clear();
        state = EJournal::kReplaced;
    }
    void Lose()
    {
        FreeRows(ppReference, nSeries);
        old.clear();
        state = EJournal::kLost;
    }
};

CChartModel::CChartModel() = default;

CChartModel::~CChartModel()
{
    m_pJournal.reset();
    FreeTables();
}

void CChartModel::StartJournal()
{
    m_pJournal = std::make_unique<CJournal>();
    m_pJournal->nSeries = m_ppValues ? m_nSeries : 0;
    m_pJournal->nCategories = m_ppValues ? m_nCategories : 0;
    const std::size_t values = static_cast<std::size_t>(m_pJournal->nSeries) *
                               static_cast<std::size_t>(m_pJournal->nCategories);
    m_pJournal->nMaxRecorded = std::max<std::size_t>(1024, values / 8);
}

void CChartModel::StopJournal()
{
    m_pJournal.reset();
}

CChartModel::EJournal CChartModel::GetJournalState() const
{
    return m_pJournal ? m_pJournal->state : EJournal::kLost;
}

int CChartModel::GetJournalDeletedRow() const
{
    return m_pJournal && m_pJournal->state == EJournal::kRowDeleted ? m_pJournal->nDeletedRow : -1;
}

void CChartModel::Record(int i, int j)
{
    // Once the table was replaced the reference is the kept table; cells written in the new one
    // need no record of their own.
    CJournal& jn = *m_pJournal;
    if (jn.state != EJournal::kCells) return;
    if (i >= jn.nSeries || j >= jn.nCategories) return;
    jn.old.emplace(jn.Key(i, j), m_ppValues[i][j]);
    if (jn.old.size() < jn.nMaxRecorded) return;
    // Many cells written (a host filling the table value by value): a copy of the reference.
    double** rows = new (std::nothrow) double*[static_cast<std::size_t>(jn.nSeries)]();
    for (int r = 0; rows && r < jn.nSeries; ++r) {
        rows[r] = new (std::nothrow) double[static_cast<std::size_t>(jn.nCategories)];
        if (!rows[r]) {
            FreeRows(rows, r);
            break;
        }
        std::copy(m_ppValues[r], m_ppValues[r] + jn.nCategories, rows[r]);
    }
    if (rows)
        jn.Adopt(rows);
    else
        jn.Lose();
}

void CChartModel::SetReferenceValue(int i, int j)
{
    if (!m_pJournal || !m_ppValues) return;
    CJournal& jn = *m_pJournal;
    if (i < 0 || j < 0 || i >= jn.nSeries || j >= jn.nCategories) return;
    if (i >= m_nSeries || j >= m_nCategories) return;
    if (jn.state == EJournal::kCells)
        jn.old.erase(jn.Key(i, j));
    else if (jn.state == EJournal::kReplaced)
        jn.ppReference[i][j] = m_ppValues[i][j];
}

std::vector<CChartModel::CCellChange> CChartModel::ChangedCells() const
{
    std::vector<CCellChange> changed;
    if (!m_pJournal || !m_ppValues) return changed;
    const CJournal& jn = *m_pJournal;
    if (jn.nSeries != m_nSeries || jn.nCategories != m_nCategories) return changed;
    if (jn.state == EJournal::kCells) {
        for (const auto& [key, value] : jn.old) {
            const int i = static_cast<int>(key / jn.nCategories);
            const int j = static_cast<int>(key % jn.nCategories);
            if (m_ppValues[i][j] != value) changed.push_back(CCellChange{i, j});
        }
    } else if (jn.state == EJournal::kReplaced) {
        for (int i = 0; i < m_nSeries; ++i)
            for (int j = 0; j < m_nCategories; ++j)
                if (m_ppValues[i][j] != jn.ppReference[i][j]) changed.push_back(CCellChange{i, j});
    }
    return changed;
}

void CChartModel::ReleaseRows(double** rows, int nRows, int nCategories)
{
    if (!rows) return;
    if (m_pJournal) {
        CJournal& jn = *m_pJournal;
        if (jn.state == EJournal::kCells && nRows == jn.nSeries && nCategories == jn.nCategories &&
            nRows > 0) {
            // The reference itself: kept, with the old values of the cells written in it.
            jn.Adopt(rows);
            return;
        }
        if (jn.state != EJournal::kReplaced) jn.Lose();
    }
    FreeRows(rows, nRows);
}

void CChartModel::SetData(int nSeries, int nCategories, double** ppTable, bool bFree)
{
    if (bFree) FreeTables();
    if (nSeries < 0) return;
    // A table adopted over one that was not freed leaves the journal without its reference.
    if (m_pJournal && m_ppValues && m_ppValues != ppTable &&
        m_pJournal->state != EJournal::kReplaced)
        m_pJournal->Lose();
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
    PutCell(r - 1, c - 1, value);
    return true;
}

void CChartModel::FreeTables()
{
    // The row count of the value table is m_nSeries; a table adopted with other counts would be
    // a caller error, so the counts are trusted here as everywhere else.
    double** rows = m_ppValues;
    m_ppValues = nullptr;
    ReleaseRows(rows, m_nSeries, m_nCategories);
}

void CChartModel::DeleteSeriesRow(int i)
{
    if (!m_ppValues || m_nSeries < 2 || i < 0 || i >= m_nSeries) return;
    if (m_pJournal) {
        CJournal& jn = *m_pJournal;
        if (jn.state == EJournal::kCells && m_nSeries == jn.nSeries &&
            m_nCategories == jn.nCategories) {
            jn.old.clear();
            jn.state = EJournal::kRowDeleted;
            jn.nDeletedRow = i;
        } else if (jn.state != EJournal::kReplaced) {
            jn.Lose();  // a kept reference table is no part of this one: it stays
        }
    }
    auto** rows = new double*[static_cast<size_t>(m_nSeries - 1)];
    for (int k = 0, n = 0; k < m_nSeries; ++k)
        if (k != i) rows[n++] = m_ppValues[k];
    delete[] m_ppValues[i];
    delete[] m_ppValues;
    m_ppValues = rows;
    --m_nSeries;
}
