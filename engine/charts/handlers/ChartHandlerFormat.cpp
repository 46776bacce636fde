// The format and clear commands of the chart handler: each format command fills the transfer
// fields of its dialog from the selected element, has the host run the dialog, and on OK writes
// the page values back through the window, which keeps them for the next rebuilds.
#include <vector>

#include "engine/charts/ChartHandler.h"
#include "engine/charts/ChartSession.h"
#include "engine/charts/ChartTypes.h"
#include "engine/document/EditHistory.h"
#include "engine/document/FormatStore.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/TextEntity.h"
#include "engine/host/FormatDialogs.h"

namespace {

// The selected element's own key: its kind, with its series and category where it has them.
CElementKey KeyOf(const CChartEntity& e)
{
    return {e.GetElementKind(), e.GetSeriesIndex(), e.GetCategoryIndex()};
}

// Legend entry t: a series, or a category where the legend lists categories.
CElementKey LegendKeyOf(int nKind, int t, bool bCategories)
{
    return bCategories ? CElementKey{nKind, -1, t} : CElementKey{nKind, t, -1};
}

// The data points that legend entry t stands for.
CElementKey PointsOf(int t, bool bCategories)
{
    return bCategories ? CElementKey{kKindDataPoint, -1, t} : CElementKey{kKindDataPoint, t, -1};
}

// The page values without the parts an element does not take (the font goes to the texts by
// itself; the axis and gridlines have no area).
CAppliedFormat Pattern(const CFormatResult& r, bool bArea)
{
    CAppliedFormat f;
    f.values = r;
    f.values.bHasFont = false;
    f.values.bHasName = false;
    if (!bArea) f.values.bHasArea = false;
    return f;
}

// The font values the user changed, for texts the chart lays out itself: their boxes stay, so
// the size is left out (every text is drawn at the chart's text height anyway).
CAppliedFormat ChangedFont(const CFormatResult& r)
{
    CAppliedFormat f;
    f.values = r;
    f.values.bHasBorder = false;
    f.values.bHasArea = false;
    f.values.bHasName = false;
    f.nFontParts = r.bHasFont ? r.nFontChanged & ~static_cast<unsigned>(kFontSize) : 0u;
    f.values.bHasFont = f.nFontParts != 0;
    return f;
}

// Every text of the chart: titles, tick labels, data labels and the legend's entries.
const std::vector<CElementKey> kChartTexts = {
    {kKindChartTitle},      {kKindValueAxisTitle},     {kKindCategoryAxisTitle},
    {kKindValueAxisLabels}, {kKindCategoryAxisLabels}, {kKindDataLabel},
    {kKindLegendText},
};

bool FillChosen(const CFormatResult& r)
{
    return r.bHasArea && r.nAreaMode == kAreaAuto;
}

}  // namespace

bool CChartHandler::RunFormatDialogFor(const CChartEntity& e, int nResource, bool bPen,
                                       CFormatResult& r) const
{
    CFormatTransfer t = FormatDialogDefaults(nResource);
    FillPatternTransfer(e, t, bPen);
    if (nResource == kDlgChartTitleFormat || nResource == kDlgAxisTitleFormat)
        FillFontTransfer(e, t);
    if (m_pWnd->RunFormatDialog(t, r) != kIdOk) return false;
    m_pWnd->BeginEdit(FormatStepForDialog(nResource));
    return true;
}

bool CChartHandler::FormatTitle(int nResource)
{
    CChartEntity* pHead = Selection().GetFirst();
    if (!pHead) return true;
    CFormatResult r;
    if (!RunFormatDialogFor(*pHead, nResource, false, r)) return true;
    CAppliedFormat f;
    f.values = r;
    f.values.bHasName = false;
    m_pWnd->ApplyFormat({KeyOf(*pHead)}, f);
    m_pWnd->Invalidate(false);
    return true;
}

bool CChartHandler::FormatChartTitle()
{
    return FormatTitle(kDlgChartTitleFormat);
}

bool CChartHandler::FormatAxisTitle()
{
    return FormatTitle(kDlgAxisTitleFormat);
}

bool CChartHandler::FormatAxis()
{
    CChartEntity* pHead = Selection().GetFirst();
    if (!pHead) return true;
    const int nHead = pHead->GetElementKind();
    const int nKind = nHead == kKindValueAxis || nHead == kKindValueAxisLabels ? kKindValueAxis
                                                                               : kKindCategoryAxis;
    CChartEntity* pAxis = Layers().FindByKind(nKind);
    if (!pAxis) return true;
    CFormatResult r;
    if (!RunFormatDialogFor(*pAxis, kDlgAxisFormat, false, r)) return true;
    m_pWnd->ApplyFormat({{nKind}}, Pattern(r, false));
    // The font page writes the axis' tick labels.
    const CAppliedFormat font = ChangedFont(r);
    if (font.values.bHasFont)
        m_pWnd->ApplyFormat(
            {{nKind == kKindValueAxis ? kKindValueAxisLabels : kKindCategoryAxisLabels}}, font);
    m_pWnd->Invalidate(false);
    return true;
}

bool CChartHandler::FormatChartArea()
{
    CChartEntity* pHead = Selection().GetFirst();
    if (!pHead) return true;
    CFormatResult r;
    if (!RunFormatDialogFor(*pHead, kDlgChartAreaFormat, false, r)) return true;
    m_pWnd->ApplyFormat({KeyOf(*pHead)}, Pattern(r, true));
    // The font page writes every text of the chart.
    const CAppliedFormat font = ChangedFont(r);
    if (font.values.bHasFont) m_pWnd->ApplyFormat(kChartTexts, font);
    if (FillChosen(r)) m_pWnd->Document().SetChartRgnBck(r.rgbArea);
    m_pWnd->Invalidate(false);
    return true;
}

bool CChartHandler::FormatPlotArea()
{
    CChartEntity* pHead = Selection().GetFirst();
    if (!pHead) return true;
    CFormatResult r;
    if (!RunFormatDialogFor(*pHead, kDlgPlotAreaFormat, true, r)) return true;
    std::vector<CElementKey> targets{KeyOf(*pHead)};
    const int t = m_pWnd->GetChartType();
    // The walls of the 3-D columns and bars are part of the plot area.
    if (charttype::IsColumn3D(t) || charttype::IsBar3D(t)) {
        targets.push_back({kKindBackWall});
        targets.push_back({kKindFloor});
    }
    m_pWnd->ApplyFormat(targets, Pattern(r, true));
    if (FillChosen(r)) m_pWnd->Document().SetDrawRgnBck(r.rgbArea);
    m_pWnd->Invalidate(false);
    return true;
}

bool CChartHandler::FormatGridlines()
{
    CChartEntity* pHead = Selection().GetFirst();
    if (!pHead) return true;
    CFormatResult r;
    if (!RunFormatDialogFor(*pHead, kDlgGridlineFormat, true, r)) return true;
    m_pWnd->ApplyFormat({KeyOf(*pHead)}, Pattern(r, false));
    m_pWnd->Invalidate(false);
    return true;
}

bool CChartHandler::FormatDataPoint()
{
    CChartEntity* pHead = Selection().GetFirst();
    if (!pHead) return true;
    CFormatResult r;
    if (!RunFormatDialogFor(*pHead, kDlgDataPointFormat, true, r)) return true;
    std::vector<CElementKey> targets{KeyOf(*pHead)};
    // Where the legend lists categories, a point has a legend key of its own.
    if (charttype::LegendListsCategories(m_pWnd->GetChartType()))
        targets.push_back(LegendKeyOf(kKindLegendKey, pHead->GetCategoryIndex(), true));
    m_pWnd->ApplyFormat(targets, Pattern(r, true));
    m_pWnd->Invalidate(false);
    return true;
}

bool CChartHandler::FormatDataSeries()
{
    CChartEntity* pHead = Selection().GetFirst();
    if (!pHead) return true;
    CFormatResult r;
    if (!RunFormatDialogFor(*pHead, kDlgSeriesFormat, true, r)) return true;
    const int s = pHead->GetSeriesIndex();
    m_pWnd->ApplyFormat({PointsOf(s, false), LegendKeyOf(kKindLegendKey, s, false)},
                        Pattern(r, true));
    // The series colour is kept in the window's series colours, which the legend shows.
    if (FillChosen(r) && !charttype::LegendListsCategories(m_pWnd->GetChartType()))
        m_pWnd->Document().SetLegendColor(s, r.rgbArea);
    m_pWnd->Invalidate(false);
    return true;
}

bool CChartHandler::FormatLegend()
{
    CChartEntity* pHead = Selection().GetFirst();
    if (!pHead) return true;
    CFormatResult r;
    if (!RunFormatDialogFor(*pHead, kDlgLegendFormat, true, r)) return true;
    m_pWnd->ApplyFormat({KeyOf(*pHead)}, Pattern(r, true));
    m_pWnd->Invalidate(false);
    return true;
}

bool CChartHandler::FormatLegendEntry()
{
    auto* pText = dynamic_cast<CTextEntity*>(Selection().GetFirst());
    if (!pText) return true;
    CFormatTransfer t = FormatDialogDefaults(kDlgLegendItemFormat);
    t.strName = pText->GetText();
    CFormatResult r;
    if (m_pWnd->RunFormatDialog(t, r) != kIdOk) return true;
    m_pWnd->BeginEdit(EEditStep::kFormatLegendEntry);
    pText->SetText(r.strName);
    m_pWnd->Document().SetLegendName(pText->GetSeriesIndex(), r.strName);
    m_pWnd->Notify(EChartChange::kFormatChanged);
    // The rebuild replaces this handler: nothing may run after it.
    m_pWnd->CreateChart();
    return true;
}

bool CChartHandler::FormatLegendKey()
{
    CChartEntity* pHead = Selection().GetFirst();
    if (!pHead) return true;
    CFormatResult r;
    if (!RunFormatDialogFor(*pHead, kDlgLegendKeyFormat, true, r)) return true;
    const int i = pHead->GetSeriesIndex();
    const bool bCategories = charttype::LegendListsCategories(m_pWnd->GetChartType());
    const CAppliedFormat f = Pattern(r, true);
    m_pWnd->ApplyFormat({LegendKeyOf(kKindLegendKey, i, bCategories)}, f);
    // The points of a series also take the colour for their lines.
    CAppliedFormat points = f;
    points.bLineFromFill = !bCategories;
    m_pWnd->ApplyFormat({PointsOf(i, bCategories)}, points);
    if (FillChosen(r)) m_pWnd->Document().SetLegendColor(i, r.rgbArea);
    m_pWnd->Invalidate(false);
    return true;
}

// ---- Clear ----------------------------------------------------------------------------------------

bool CChartHandler::ClearSelected()
{
    CChartEntity* pHead = Selection().GetFirst();
    if (!pHead) return true;
    const int nKind = pHead->GetElementKind();
    const int nSeries = pHead->GetSeriesIndex();
    m_pWnd->BeginEdit(nKind == kKindDataPoint ? EEditStep::kDeleteSeries : EEditStep::kClear);
    // An open edit commits its text before its title can go.
    m_pWnd->EndInplaceEdit();
    Selection().RemoveAll();
    m_pSelected = nullptr;

    DWORD dwHide = 0;
    std::vector<int> kinds;
    switch (nKind) {
    case kKindPlotArea:
        dwHide = kShowPlotArea;
        kinds = {kKindPlotArea};
        break;
    case kKindValueAxis:
    case kKindValueAxisLabels:
        dwHide = kShowValueAxis | kShowValueAxisLabels;
        kinds = {kKindValueAxis, kKindValueAxisLabels};
        break;
    case kKindCategoryAxis:
    case kKindCategoryAxisLabels:
        dwHide = kShowCategoryAxis | kShowCategoryAxisLabels;
        kinds = {kKindCategoryAxis, kKindCategoryAxisLabels};
        break;
    case kKindValueGridlines:
        dwHide = kShowValueGridlines;
        kinds = {kKindValueGridlines};
        break;
    case kKindCategoryGridlines:
        dwHide = kShowCategoryGridlines;
        kinds = {kKindCategoryGridlines};
        break;
    case kKindValueAxisTitle:
        dwHide = kShowValueAxisTitle;
        kinds = {nKind};
        break;
    case kKindCategoryAxisTitle:
        dwHide = kShowCategoryAxisTitle;
        kinds = {nKind};
        break;
    case kKindChartTitle:
        dwHide = kShowChartTitle;
        kinds = {nKind};
        break;
    case kKindLegend:
        dwHide = kShowLegendMask;
        kinds = {kKindLegend, kKindLegendText, kKindLegendKey};
        break;
    default:
        break;
    }
    m_holding.RemoveAll();
    m_pWnd->Document().SetShowFlags(m_pWnd->GetShow() & ~dwHide);
    for (int k : kinds) {
        Layers().DeleteAllOfKind(k);
        m_pWnd->Document().GetFormats().DropKind(k);
    }
    if (nKind == kKindDataPoint) m_pWnd->DeleteSeries(nSeries);
    m_pWnd->Notify(EChartChange::kFormatChanged);

    m_pWnd->Invalidate(true);
    // The rebuild replaces this handler: nothing may run after it.
    m_pWnd->CreateChart();
    return true;
}
