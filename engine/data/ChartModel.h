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

// Upper bounds of a value table; larger tables are refused before anything is allocated.
inline constexpr int kMaxTableSeries = 32767;
inline constexpr int kMaxTableCategories = 32767;
inline constexpr std::int64_t kMaxTableValues = 16777216;

// True when series x categories is a table the model accepts (both counts positive, within the
// bounds above).
bool IsAcceptableTableSize(std::int64_t nSeries, std::int64_t nCategories);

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
    // A new table of zeros. False (old table kept) when a count, as a 16-bit value, is not
    // positive or the table would exceed the bounds above.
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
