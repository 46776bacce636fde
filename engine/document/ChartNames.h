// CChartNames: the names and colours of a chart's series and categories, and which of them the
// legend shows.
//
// An array is absent (null) until the chart first needs it; the scene tells that apart from an
// empty array. Copies share the arrays: a preview or print copy that takes a window's names and
// colours writes into the same arrays, while an array it has to add because the window had none
// is its own.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/NameArray.h"
#include "platform/wintypes.h"

using NameArray = CNameArray;
using ColorArray = std::vector<COLORREF>;

// The arrays the legend shows: none yet, the series' or the categories' (pie charts).
enum class CLegendSource { None, Series, Categories };

class CChartNames {
public:
    // ---- Arrays (null when absent) -------------------------------------------------------------

    const NameArray* GetSeriesNames() const { return m_pSeriesNames.get(); }
    NameArray* GetSeriesNames() { return m_pSeriesNames.get(); }
    const NameArray* GetSortAxisSigns() const { return m_pSortAxisSigns.get(); }
    NameArray* GetSortAxisSigns() { return m_pSortAxisSigns.get(); }
    const ColorArray* GetSeriesColors() const { return m_pSeriesColors.get(); }
    ColorArray* GetSeriesColors() { return m_pSeriesColors.get(); }
    const ColorArray* GetCategoryColors() const { return m_pCategoryColors.get(); }
    ColorArray* GetCategoryColors() { return m_pCategoryColors.get(); }

    bool HasNames() const { return m_pSeriesNames || m_pSortAxisSigns; }
    bool HasColors() const { return m_pSeriesColors || m_pCategoryColors; }

    // ---- Legend --------------------------------------------------------------------------------

    // The series or category array by the legend's source; null for none or an absent array.
    const NameArray* GetLegendNames() const;
    const ColorArray* GetLegendColors() const;
    CLegendSource GetLegendNameSource() const { return m_legendNames; }
    CLegendSource GetLegendColorSource() const { return m_legendColors; }
    void SetLegendNameSource(CLegendSource source) { m_legendNames = source; }
    void SetLegendColorSource(CLegendSource source) { m_legendColors = source; }

    // ---- Changes -------------------------------------------------------------------------------

    // Creates the absent name (colour) arrays and completes both with default entries up to the
    // counts; existing entries stay. The default category labels are made when read.
    void GrowNames(int nSeries, int nCategories);
    void GrowColors(int nSeries, int nCategories);
    // Deleting the last series releases the series names and colours (the categories' stay); a
    // legend that showed them shows none.
    void ReleaseSeries();
    // Replaces the category labels by an array of this value's own; nullopt makes them absent.
    void SetSortAxisSigns(std::optional<NameArray> labels);

    // True when this value and other hold a same array (one is a sharing copy of the other).
    bool SharesArraysWith(const CChartNames& other) const;
    // Gives this value arrays of its own with the same entries: what it shares is copied.
    void Unshare();

private:
    std::shared_ptr<NameArray> m_pSeriesNames;
    std::shared_ptr<NameArray> m_pSortAxisSigns;
    std::shared_ptr<ColorArray> m_pSeriesColors;
    std::shared_ptr<ColorArray> m_pCategoryColors;
    CLegendSource m_legendNames = CLegendSource::None;
    CLegendSource m_legendColors = CLegendSource::None;
};
