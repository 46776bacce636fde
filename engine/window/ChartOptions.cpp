/*
 * Turns the chart-options dialog's page actions into changes on a preview window. TakeOverSource
 * copies the source's values into the preview, AddPagesForType picks the pages and SeedFromSource
 * reads the source's current elements into the fields, in that order. InitDialog then builds the
 * preview once. Each page action updates its field and then either rebuilds the preview, or adds
 * or removes single elements and repaints. The m_bTyped flags hold the title text that has not yet
 * reached the preview.
 */
#include "engine/window/ChartOptions.h"

#include <algorithm>

#include "engine/charts/ChartFrame.h"
#include "engine/charts/ChartTypes.h"
#include "engine/entities/TextEntity.h"

namespace {

// The current text of the element of that kind; empty when there is none.
std::string ElementText(const CChartWnd& wnd, int nKind)
{
    // A missing element, or one that is not a text entity, yields null and so an empty string; the
    // const_cast is there only because GetLayers is not const.
    const auto* text =
        dynamic_cast<const CTextEntity*>(const_cast<CChartWnd&>(wnd).GetLayers().FindByKind(nKind));
    return text ? text->GetText() : std::string();
}

bool Has(const CChartWnd& wnd, int nKind)
{
    return const_cast<CChartWnd&>(wnd).GetLayers().ContainsKind(nKind);
}

// The frame builds single elements only over a laid-out value table; elsewhere the rebuild that
// follows every action shows the same.
bool CanBuild(const CChartWnd& preview)
{
    // All three must hold: a value table, a frame, and a chart type with a layout.
    return preview.GetModel()->GetTable() && preview.GetFrame() &&
           charttype::HasLayout(preview.GetChartType());
}

}  // namespace

std::vector<EOptionPage> OptionPagesForType(int nChartType)
{
    // Pie types get no axis or gridline pages.
    if (charttype::IsPie(nChartType))
        return {EOptionPage::kTitle, EOptionPage::kLegend, EOptionPage::kDataSign};
    return {EOptionPage::kTitle, EOptionPage::kAxis, EOptionPage::kGridLine, EOptionPage::kLegend,
            EOptionPage::kDataSign};
}

// ---- Preparation ---------------------------------------------------------------------------------

CChartOptions::CChartOptions()
{
    // Gives layout a nonzero size before any host window exists.
    m_preview.SetClientSize(kDefaultPreviewWidth, kDefaultPreviewHeight);
}

CChartOptions::~CChartOptions() = default;

void CChartOptions::TakeOverSource(CChartWnd& source)
{
    m_pSource = &source;
    const CChartModel& from = *source.GetModel();
    CChartModel& to = *m_preview.GetModel();
    const int nSeries = from.GetSeriesCount();
    const int nCategories = from.GetCategoryCount();
    // Cells are copied only when the source has a table and the preview could create one; for
    // example, 3 series by 4 categories makes 12 PutCell calls. Otherwise the preview keeps its
    // own model.
    if (from.GetTable() && to.CreateTable(nSeries, nCategories, true)) {
        for (int i = 0; i < nSeries; ++i)
            for (int j = 0; j < nCategories; ++j) to.PutCell(i, j, from.GetCell(i, j));
    }
    m_preview.ShareArraysFrom(source);
}

void CChartOptions::AddPagesForType(int nChartType)
{
    m_pages = OptionPagesForType(nChartType);
    // Pie charts have no axes, so their axis-title edits are disabled and SeedFromSource skips
    // them.
    m_fields.bAxisTitlesEnabled = !charttype::IsPie(nChartType);
}

bool CChartOptions::HasPage(EOptionPage page) const
{
    return std::find(m_pages.begin(), m_pages.end(), page) != m_pages.end();
}

void CChartOptions::SeedFromSource()
{
    // Without TakeOverSource the fields keep their COptionFields defaults.
    if (!m_pSource) return;
    const CChartWnd& src = *m_pSource;
    const int t = src.GetChartType();
    // Types 27, 28 and numbers outside 1..35 have no elements worth reading.
    if (t < 1 || t > 32 || t == 27 || t == 28) return;
    if (HasPage(EOptionPage::kTitle)) m_fields.strChartTitle = ElementText(src, kKindChartTitle);
    // Axis titles are read only when the title page exists and its axis edits are enabled.
    if (HasPage(EOptionPage::kTitle) && m_fields.bAxisTitlesEnabled) {
        m_fields.strDataAxisLabel = ElementText(src, kKindValueAxisTitle);
        m_fields.strSortAxisLabel = ElementText(src, kKindCategoryAxisTitle);
    }
    if (HasPage(EOptionPage::kAxis)) {
        m_fields.bValueAxis = Has(src, kKindValueAxis);
        m_fields.bCategoryAxis = Has(src, kKindCategoryAxis);
    }
    if (HasPage(EOptionPage::kGridLine)) {
        m_fields.bValueGridlines = Has(src, kKindValueGridlines);
        m_fields.bCategoryGridlines = Has(src, kKindCategoryGridlines);
    }
    if (HasPage(EOptionPage::kLegend)) m_fields.bLegend = Has(src, kKindLegend);
    // Any data-label element counts as "values" (1); the field holds only 0 or 1.
    if (HasPage(EOptionPage::kDataSign)) m_fields.nDataLabels = Has(src, kKindDataLabel) ? 1 : 0;
}

void CChartOptions::InitDialog()
{
    // The flag is set even when no preview is built, so a later action never builds single
    // elements on an unbuilt preview.
    if (m_bInitialised) return;
    m_bInitialised = true;
    if (!m_bBuildPreview) return;
    m_preview.SetChartType(static_cast<short>(m_nChartType));
    m_preview.CreateChart();
    m_preview.UsePassiveHandler();
}

// ---- Titles ----------------------------------------------------------------------------------------

std::string& CChartOptions::TitleField(EOptionTitle which)
{
    // Both kValue and any value outside the enum fall through to the data-axis label.
    switch (which) {
    case EOptionTitle::kChart:
        return m_fields.strChartTitle;
    case EOptionTitle::kCategory:
        return m_fields.strSortAxisLabel;
    case EOptionTitle::kValue:
        break;
    }
    return m_fields.strDataAxisLabel;
}

const std::string& CChartOptions::GetTitle(EOptionTitle which) const
{
    // The const_cast only lets the reader share TitleField; nothing is written.
    return const_cast<CChartOptions*>(this)->TitleField(which);
}

bool CChartOptions::IsTitleTyped(EOptionTitle which) const
{
    return m_bTyped[static_cast<size_t>(which)];
}

void CChartOptions::OnTitleChanged(EOptionTitle which, const std::string& text)
{
    TitleField(which) = text;
    // Marks the title as pending until ApplyTitleRule sends it to the preview.
    m_bTyped[static_cast<size_t>(which)] = true;
}

void CChartOptions::OnTitleFocusLost(EOptionTitle which)
{
    if (which == EOptionTitle::kChart) {
        // bFirst is read before the flag is set, so only the very first focus loss counts as
        // first.
        const bool bFirst = !m_fields.bFirstFocusLost;
        m_fields.bFirstFocusLost = true;
        // The edit loses the focus once as the dialog opens; that alone must not touch the
        // preview, but text typed before it must not be lost either.
        if (bFirst && !IsTitleTyped(which)) return;
    }
    ApplyTitleRule(which);
}

void CChartOptions::CommitTypedTitles()
{
    for (EOptionTitle which : {EOptionTitle::kChart, EOptionTitle::kCategory, EOptionTitle::kValue})
        if (IsTitleTyped(which)) ApplyTitleRule(which);
}

void CChartOptions::ApplyTitleRule(EOptionTitle which)
{
    // Clearing the flag first keeps CommitTypedTitles from applying the same title twice.
    m_bTyped[static_cast<size_t>(which)] = false;
    const std::string text = TitleField(which);
    switch (which) {
    case EOptionTitle::kChart:
        m_preview.SetChartTitle(text);
        break;
    case EOptionTitle::kCategory:
        m_preview.SetSortAxisLabel(text);
        break;
    case EOptionTitle::kValue:
        m_preview.SetDataAxisLabel(text);
        break;
    }
    // A title change needs a full rebuild for the layout to make room for the new text.
    m_preview.CreateChart();
}

// ---- Axes, gridlines, legend, data labels ----------------------------------------------------------

void CChartOptions::OnCategoryAxis(bool bTicked)
{
    m_fields.bCategoryAxis = bTicked;
    // The category axis and its labels change only through show flags and the rebuild that
    // follows.
    m_preview.SetShow(kShowCategoryAxis | kShowCategoryAxisLabels, bTicked ? TRUE : FALSE);
    m_preview.CreateChart();
}

void CChartOptions::OnValueAxis(bool bTicked)
{
    m_fields.bValueAxis = bTicked;
    CLayeredEntityGroup& layers = m_preview.GetLayers();
    const bool bHas = layers.ContainsKind(kKindValueAxis);
    if (bTicked && !bHas) {
        // Before InitDialog, or without a buildable frame, only the show flags change; the
        // CreateChart below then builds the axis from them.
        if (m_bInitialised && CanBuild(m_preview)) {
            m_preview.GetFrame()->BuildValueAxis();
            m_preview.GetFrame()->BuildValueAxisLabels(false);
        }
        m_preview.SetShow(kShowValueAxis | kShowValueAxisLabels, TRUE);
    } else if (!bTicked && bHas) {
        // The selection is emptied before elements are deleted, so no selection mark remains on an
        // element that is gone.
        m_preview.GetSelection().RemoveAll();
        layers.DeleteAllOfKind(kKindValueAxis);
        layers.DeleteAllOfKind(kKindValueAxisLabels);
        m_preview.SetShow(kShowValueAxis | kShowValueAxisLabels, FALSE);
    }
    m_preview.CreateChart();
}

void CChartOptions::OnValueGridlines(bool bTicked)
{
    m_fields.bValueGridlines = bTicked;
    CLayeredEntityGroup& layers = m_preview.GetLayers();
    const bool bHas = layers.ContainsKind(kKindValueGridlines);
    if (bTicked && !bHas) {
        if (m_bInitialised && CanBuild(m_preview)) {
            m_preview.GetFrame()->BuildValueGridlines();
            // Newly built gridlines get the formats already recorded for their kind.
            m_preview.ReplayFormats(kKindValueGridlines);
        }
        m_preview.SetShow(kShowValueGridlines, TRUE);
    } else if (!bTicked && bHas) {
        m_preview.GetSelection().RemoveAll();
        layers.DeleteAllOfKind(kKindValueGridlines);
        m_preview.SetShow(kShowValueGridlines, FALSE);
    }
    // Gridlines change no layout, so a repaint is enough; the value-axis handler rebuilds instead.
    m_preview.Invalidate(false);
}

void CChartOptions::OnCategoryGridlines(bool bTicked)
{
    m_fields.bCategoryGridlines = bTicked;
    CLayeredEntityGroup& layers = m_preview.GetLayers();
    const bool bHas = layers.ContainsKind(kKindCategoryGridlines);
    if (bTicked && !bHas) {
        if (m_bInitialised && CanBuild(m_preview)) {
            m_preview.GetFrame()->BuildCategoryGridlines();
            m_preview.ReplayFormats(kKindCategoryGridlines);
        }
        m_preview.SetShow(kShowCategoryGridlines, TRUE);
    } else if (!bTicked && bHas) {
        m_preview.GetSelection().RemoveAll();
        layers.DeleteAllOfKind(kKindCategoryGridlines);
        m_preview.SetShow(kShowCategoryGridlines, FALSE);
    }
    m_preview.Invalidate(false);
}

void CChartOptions::OnLegend(bool bTicked)
{
    m_fields.bLegend = bTicked;
    if (bTicked)
        m_preview.SetShow(kShowLegend, TRUE);
    else
        m_preview.SetShow(kShowLegendMask, FALSE);
    m_preview.CreateChart();
}

void CChartOptions::OnDataLabels(int nValue)
{
    // Any nonzero value shows labels; for example, nValue 2 becomes 1.
    m_fields.nDataLabels = nValue ? 1 : 0;
    CLayeredEntityGroup& layers = m_preview.GetLayers();
    const bool bHas = layers.ContainsKind(kKindDataLabel);
    if (m_fields.nDataLabels == 0 && bHas) {
        m_preview.GetSelection().RemoveAll();
        layers.DeleteAllOfKind(kKindDataLabel);
        m_preview.SetShow(kShowDataLabels, FALSE);
    } else if (m_fields.nDataLabels == 1 && !bHas) {
        if (m_bInitialised && CanBuild(m_preview)) {
            m_preview.GetFrame()->BuildDataLabels();
            m_preview.ReplayFormats(kKindDataLabel);
        }
        m_preview.SetShow(kShowDataLabels, TRUE);
    }
    m_preview.Invalidate(false);
}
