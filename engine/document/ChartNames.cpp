/*
 * Creates, completes and chooses the name and colour arrays of a chart's series and categories,
 * and separates them between copies. Each array sits behind a shared pointer, so copies of a value
 * write into the same arrays. Present creates an array on first need, GrowNames and GrowColors pad
 * the arrays with defaults, and ReleaseSeries drops the series pair. BySource picks the pair the
 * legend reads. SharesArraysWith finds a common array, and Unshare replaces every present array
 * with a copy of its own.
 */
#include "engine/document/ChartNames.h"

#include "engine/data/ChartModel.h"
#include "engine/data/DataStrings.h"
#include "engine/data/NumberText.h"
#include "platform/text_translator.h"

#include <algorithm>
#include <type_traits>

namespace {

// The number is appended as given; GrowNames passes index + 1, so series 0 is named with 1.
std::string DefaultSeriesName(int i1)
{
    return TranslateText(trctx::kDefaults, datastr::kSeriesNamePrefix) + numtext::FormatInt(i1);
}

// Appends make(i) for every missing entry i until v holds count entries.
template <class T, class Make>
void GrowTo(std::vector<T>& v, int count, Make make)
{
    // A zero or negative count, or a vector already at or above count, adds nothing; entries
    // beyond count are never removed.
    if (count <= 0 || v.size() >= static_cast<std::size_t>(count)) return;
    v.reserve(static_cast<std::size_t>(count));
    // Example: v holds 2 entries and count is 5, so make(2), make(3) and make(4) are appended.
    for (int i = static_cast<int>(v.size()); i < count; ++i) v.push_back(make(i));
}

// Returns the member pointer itself by reference, so callers write into the array this value
// holds, which may be shared with a copy.
template <class T>
std::shared_ptr<T>& Present(std::shared_ptr<T>& p)
{
    if (!p) p = std::make_shared<T>();
    return p;
}

template <class T>
const T* BySource(CLegendSource source, const std::shared_ptr<T>& series,
                  const std::shared_ptr<T>& categories)
{
    // A source of None gives null, and so does an absent array, because get() on an empty pointer
    // is null.
    switch (source) {
    case CLegendSource::Series:
        return series.get();
    case CLegendSource::Categories:
        return categories.get();
    case CLegendSource::None:
        break;
    }
    return nullptr;
}

}  // namespace

const NameArray* CChartNames::GetLegendNames() const
{
    return BySource(m_legendNames, m_pSeriesNames, m_pSortAxisSigns);
}

const ColorArray* CChartNames::GetLegendColors() const
{
    return BySource(m_legendColors, m_pSeriesColors, m_pCategoryColors);
}

// Arrays made for smaller counts (or one released by deleting the last series) are completed
// with default entries, so every series and category the frame draws has a name and a colour.
void CChartNames::GrowNames(int nSeries, int nCategories)
{
    NameArray& series = *Present(m_pSeriesNames);
    // Example: with 2 names and nSeries 4, the names numbered 3 and 4 are appended.
    for (int i = static_cast<int>(series.size()); i < nSeries; ++i)
        series.Append(DefaultSeriesName(i + 1));
    // A negative category count is clamped to 0 first; converted directly to size_t it would
    // become a huge count.
    Present(m_pSortAxisSigns)->GrowNumbered(static_cast<std::size_t>(std::max(nCategories, 0)));
}

void CChartNames::GrowColors(int nSeries, int nCategories)
{
    // Series and categories both index the palette from 0, so series 0 and category 0 get the same
    // default colour.
    GrowTo(*Present(m_pSeriesColors), nSeries, [](int i) { return DefaultPaletteColor(i); });
    GrowTo(*Present(m_pCategoryColors), nCategories, [](int j) { return DefaultPaletteColor(j); });
}

void CChartNames::ReleaseSeries()
{
    m_pSeriesNames.reset();
    m_pSeriesColors.reset();
    // Without this, a legend left on Series would show the default arrays that a later GrowNames
    // creates.
    if (m_legendNames == CLegendSource::Series) m_legendNames = CLegendSource::None;
    if (m_legendColors == CLegendSource::Series) m_legendColors = CLegendSource::None;
}

void CChartNames::SetSortAxisSigns(std::optional<NameArray> labels)
{
    // A new array every time, so a copy that shared the old labels keeps them unchanged.
    if (labels)
        m_pSortAxisSigns = std::make_shared<NameArray>(std::move(*labels));
    else
        m_pSortAxisSigns.reset();
}

bool CChartNames::SharesArraysWith(const CChartNames& other) const
{
    // Two null pointers do not count as sharing; only a present array held by both values does.
    const auto same = [](const auto& a, const auto& b) { return a && a == b; };
    return same(m_pSeriesNames, other.m_pSeriesNames) ||
           same(m_pSortAxisSigns, other.m_pSortAxisSigns) ||
           same(m_pSeriesColors, other.m_pSeriesColors) ||
           same(m_pCategoryColors, other.m_pCategoryColors);
}

void CChartNames::Unshare()
{
    const auto own = [](auto& p) {
        // The pointed-to array is copied into a new one and the pointer moves to it; an absent
        // array stays null.
        if (p) p = std::make_shared<typename std::decay_t<decltype(p)>::element_type>(*p);
    };
    own(m_pSeriesNames);
    own(m_pSortAxisSigns);
    own(m_pSeriesColors);
    own(m_pCategoryColors);
}
