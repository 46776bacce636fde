/*
 * Holds the chart's type, flags, titles, names and colours. The constructor fills the three titles
 * with translated defaults. The entry getters read from the name and colour arrays in m_names,
 * which may be null or shorter than the index asked for, and they answer a zero value in that
 * case. The legend setters look up which array the legend draws from (categories, series or none)
 * and write there.
 */
#include "engine/document/ChartDocument.h"

#include <vector>

#include "engine/document/DocumentStrings.h"
#include "platform/text_translator.h"

CChartDocument::CChartDocument()
    : m_strDataAxisLabel(TranslateText(trctx::kDefaults, docstr::kDefaultDataAxisLabel)),
      m_strSortAxisLabel(TranslateText(trctx::kDefaults, docstr::kDefaultSortAxisLabel)),
      m_strChartTitle(TranslateText(trctx::kDefaults, docstr::kDefaultChartTitle))
{
}

namespace {

// Entry i of an array that may be absent or shorter than i; the zero value then.
template <class T>
T EntryOf(const std::vector<T>* pArray, int i)
{
    // Both negative and too-large indices fall through to T(), which is 0 (black) for COLORREF.
    if (!pArray || i < 0 || i >= static_cast<int>(pArray->size())) return T();
    return (*pArray)[i];
}

// An index outside the array, or a null array, leaves everything unchanged.
template <class T>
void PutEntry(std::vector<T>* pArray, int i, const T& value)
{
    if (pArray && i >= 0 && i < static_cast<int>(pArray->size()))
        (*pArray)[static_cast<size_t>(i)] = value;
}

std::string EntryOf(const NameArray* pArray, int i)
{
    if (!pArray || i < 0 || static_cast<size_t>(i) >= pArray->size()) return std::string();
    return pArray->At(static_cast<size_t>(i));
}

// Only null arrays and negative indices are refused here; any upper bound is left to Set.
void PutEntry(NameArray* pArray, int i, const std::string& value)
{
    if (pArray && i >= 0) pArray->Set(static_cast<size_t>(i), value);
}

}  // namespace

std::string CChartDocument::GetSeriesName(int i) const
{
    return EntryOf(m_names.GetSeriesNames(), i);
}

std::string CChartDocument::GetCategoryLabel(int i) const
{
    return EntryOf(m_names.GetSortAxisSigns(), i);
}

std::string CChartDocument::GetLegendName(int i) const
{
    return EntryOf(m_names.GetLegendNames(), i);
}

COLORREF CChartDocument::GetSeriesColor(int i) const
{
    return EntryOf(m_names.GetSeriesColors(), i);
}

COLORREF CChartDocument::GetCategoryColor(int i) const
{
    return EntryOf(m_names.GetCategoryColors(), i);
}

COLORREF CChartDocument::GetLegendColor(int i) const
{
    return EntryOf(m_names.GetLegendColors(), i);
}

// The legend's name source is looked up separately from its colour source, so a name and a colour
// set for the same entry may land in different arrays. None drops the write.
void CChartDocument::SetLegendName(int i, const std::string& name)
{
    switch (m_names.GetLegendNameSource()) {
    case CLegendSource::Categories:
        PutEntry(m_names.GetSortAxisSigns(), i, name);
        break;
    case CLegendSource::Series:
        PutEntry(m_names.GetSeriesNames(), i, name);
        break;
    case CLegendSource::None:
        break;
    }
}

void CChartDocument::SetLegendColor(int i, COLORREF rgb)
{
    switch (m_names.GetLegendColorSource()) {
    // Category colours are a separate array from the sort axis signs that hold the category names.
    case CLegendSource::Categories:
        PutEntry(m_names.GetCategoryColors(), i, rgb);
        break;
    case CLegendSource::Series:
        PutEntry(m_names.GetSeriesColors(), i, rgb);
        break;
    case CLegendSource::None:
        break;
    }
}
