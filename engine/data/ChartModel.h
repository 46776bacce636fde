// CChartModel: the value table (series x categories) of one chart window. What the layout
// computes from it (scales, sizes, mapping) lives in CChartLayout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/wintypes.h"

// Colour n of the default palette (entry n mod 16); used for default series and category colours
// and directly by the frame.
COLORREF DefaultPaletteColor(int n);

// Upper bound of a value table (series x categories); larger tables are refused before
// anything is allocated. Either count may be any positive int within it.
inline constexpr std::int64_t kMaxTableValues = 50000000;

// True when series x categories is a table the model accepts: both counts positive and their
// product (in 64 bits, so no count overflows it) within kMaxTableValues.
bool IsAcceptableTableSize(std::int64_t nSeries, std::int64_t nCategories);

// The dispatch interface's own, older bounds: 16-bit counts of 1 to 32767 and at most
// 16,777,216 values. Its callers keep them so scripts and hosts see what they always saw.
inline constexpr int kMaxDispatchTableCount = 32767;
inline constexpr std::int64_t kMaxDispatchTableValues = 16777216;
bool IsDispatchTableSize(std::int64_t nSeries, std::int64_t nCategories);

// Why a table of these counts is refused, for the user (translated): the counts and the bound.
std::string TableTooLargeText(std::int64_t nSeries, std::int64_t nCategories);
// The same for a table within the bound that could not be allocated.
std::string TableNoMemoryText(std::int64_t nSeries, std::int64_t nCategories);

class CChartModel {
public:
    CChartModel();
    ~CChartModel();
    CChartModel(const CChartModel&) = delete;
    CChartModel& operator=(const CChartModel&) = delete;

    // ---- Value table -------------------------------------------------------------------------

    // bFree: free the value table first. Then, when nSeries is not negative,
    // adopt ppTable (rows allocated with new[], the row array with new[]) and both counts.
    void SetData(int nSeries, int nCategories, double** ppTable, bool bFree);
    // A new table of zeros. False (old table kept) when a count is not positive, the table
    // would exceed kMaxTableValues or the memory for it cannot be had.
    bool CreateTable(int nSeries, int nCategories, bool bFree);
    // 1-based, checked; false and no change outside the table.
    bool SetCell(int row, int col, double value);
    // 0-based, unchecked: for builders and handlers that iterate within the counts.
    double GetCell(int i, int j) const { return m_ppValues[i][j]; }
    void PutCell(int i, int j, double value) { m_ppValues[i][j] = value; }
    // The row array, or null when there is no data.
    double** GetTable() const { return m_ppValues; }
    // Frees the value table; the counts stay as they are.
    void FreeTables();
    // Removes row i (0-based) of a table of two or more rows; the other rows keep their order.
    void DeleteSeriesRow(int i);

    int GetSeriesCount() const { return m_nSeries; }
    int GetCategoryCount() const { return m_nCategories; }
    void SetCounts(int nSeries, int nCategories)
    {
        m_nSeries = nSeries;
        m_nCategories = nCategories;
    }

private:
    double** m_ppValues = nullptr;
    int m_nSeries = 0;
    int m_nCategories = 0;
};
