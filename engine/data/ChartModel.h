// CChartModel: the value table (series x categories) of one chart window. What the layout
// computes from it (scales, sizes, mapping) lives in CChartLayout.
#pragma once

#include <cstdint>
#include <memory>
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
    void PutCell(int i, int j, double value)
    {
        if (m_pJournal) Record(i, j);
        m_ppValues[i][j] = value;
    }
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

    // ---- Change journal ------------------------------------------------------------------------
    // A reader that reports changes cell by cell (the widget's valueChanged) has the table keep
    // what it held at a reference moment, instead of holding a second copy of a table that may
    // have millions of values: the first old value of each cell written since, and the whole
    // table when one of the same counts replaces it (an undo step).

    enum class EJournal {
        kCells,       // only cells were written: the old value of each is kept
        kReplaced,    // the reference table was replaced by one of the same counts and is kept
        kRowDeleted,  // one row was deleted (GetJournalDeletedRow) and nothing else changed
        kLost,        // other changes: the reference is gone
    };
    struct CCellChange {
        int nSeries;
        int nCategory;
    };
    // The table as it is now becomes the reference; what was recorded before goes.
    void StartJournal();
    void StopJournal();
    bool IsJournalOn() const { return m_pJournal != nullptr; }
    EJournal GetJournalState() const;
    int GetJournalDeletedRow() const;
    // kCells and kReplaced: the cells whose value is not the reference's (as != tells them
    // apart), series by series, categories in order. Empty in the other states.
    std::vector<CCellChange> ChangedCells() const;
    // The reader took (i, j) as it is now: it becomes that cell's reference value.
    void SetReferenceValue(int i, int j);

private:
    struct CJournal;
    void Record(int i, int j);
    // The old rows of a table being freed or replaced: kept as the reference when they are it.
    void ReleaseRows(double** rows, int nRows, int nCategories);

    std::unique_ptr<CJournal> m_pJournal;
    double** m_ppValues = nullptr;
    int m_nSeries = 0;
    int m_nCategories = 0;
};
