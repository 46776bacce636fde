// CChartModel: the value table (series x categories), the scales computed from it and the
// world-to-pixel mapping of one chart window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/PlotMapping.h"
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

    // bFree: free the value table and the x values first. Then, when nSeries is not negative,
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
    // Frees the value table and the x values; the counts stay as they are.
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

    // ---- Mapping -----------------------------------------------------------------------------

    // The default mapping (units per pixel 1.0, origins 0), plot and scale sizes 0.
    void ResetMapping();
    // The world-to-pixel mapping; the layout (engine/charts/layout) computes it.
    const CPlotMapping& GetMapping() const { return m_mapping; }
    void SetMapping(const CPlotMapping& mapping) { m_mapping = mapping; }

    // ---- X values of scatter charts ----------------------------------------------------------

    // One row of x values: the category labels read as numbers when bNumeric (a missing label
    // reads as an empty one), else 1..C. The layout then computes the x scale from the row.
    void BuildXValues(const std::vector<std::string>* pCategoryLabels, bool bNumeric);
    double** GetXTable() const { return m_ppXValues; }
    int GetXRows() const { return m_nXRows; }
    int GetXCount() const { return m_nXCount; }
    double GetXValue(int j) const { return m_ppXValues[0][j]; }

    // ---- Accessors ---------------------------------------------------------------------------

    // x scale
    int GetXPosUnits() const { return m_nXPosUnits; }
    int GetXNegUnits() const { return m_nXNegUnits; }
    double GetXUnit() const { return m_dXUnit; }
    double GetXMax() const { return m_dXMax; }
    double GetXMin() const { return m_dXMin; }
    double GetXAxisTop() const { return m_dXAxisTop; }
    double GetXAxisBottom() const { return m_dXAxisBottom; }

    // value scale
    double GetMax() const { return m_dMax; }
    double GetMin() const { return m_dMin; }
    double GetAxisTop() const { return m_dAxisTop; }
    double GetAxisBottom() const { return m_dAxisBottom; }
    double GetUnit() const { return m_dUnit; }
    double GetMinorUnit() const { return m_dMinorUnit; }
    int GetPosUnits() const { return m_nPosUnits; }
    int GetNegUnits() const { return m_nNegUnits; }

    // plot and client sizes
    int GetPlotWidth() const { return m_nPlotWidth; }
    int GetPlotHeight() const { return m_nPlotHeight; }
    int GetScaleWidth() const { return m_nScaleWidth; }
    int GetScaleHeight() const { return m_nScaleHeight; }
    int GetPrevClientWidth() const { return m_nPrevClientWidth; }
    int GetPrevClientHeight() const { return m_nPrevClientHeight; }
    int GetClientWidth() const { return m_nClientWidth; }
    int GetClientHeight() const { return m_nClientHeight; }

    // The layout and scale code (engine/charts) writes the fields below directly; they keep
    // the names the rest of the engine uses.

    // X scale of scatter charts
    int m_nXPosUnits = 0;
    int m_nXNegUnits = 0;
    double m_dXUnit = 0.0;
    double m_dXMax = 0.0;
    double m_dXMin = 0.0;

    // X values of scatter charts
    double** m_ppXValues = nullptr;
    int m_nXRows = 0;
    int m_nXCount = 0;
    double m_dXAxisTop = 0.0;
    double m_dXAxisBottom = 0.0;

    // Value table
    double** m_ppValues = nullptr;
    int m_nSeries = 0;
    int m_nCategories = 0;

    // Value scale
    double m_dMax = 0.0;
    double m_dMin = 0.0;
    double m_dAxisTop = 0.0;
    double m_dAxisBottom = 0.0;
    double m_dUnit = 0.0;
    double m_dMinorUnit = 0.0;
    int m_nPosUnits = 0;
    int m_nNegUnits = 0;

    // Plot and client sizes
    int m_nPlotWidth = 0;
    int m_nPlotHeight = 0;
    int m_nScaleWidth = 0;
    int m_nScaleHeight = 0;
    int m_nPrevClientWidth = 0;
    int m_nPrevClientHeight = 0;
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;

private:
    void FreeXValues();

    CPlotMapping m_mapping;
};
