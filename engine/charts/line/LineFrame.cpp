#include "engine/charts/line/LineFrame.h"

CLineFrame::CLineFrame(CChartWnd* pWnd) : CChartFrame(pWnd) {}

void CLineFrame::BuildValueGridlines() { AddColumnValueGridlines(Categories()); }

void CLineFrame::BuildCategoryGridlines() { AddColumnCategoryGridlines(Categories()); }

void CLineFrame::BuildValueAxisLabels(bool percent) { AddValueLabelsLeft(percent); }

void CLineFrame::BuildCategoryAxisLabels(bool) { AddCategoryLabelsBelow(Categories()); }

bool CLineFrame::Build()
{
    if (!CChartFrame::Build()) return false;
    BuildInLineOrder(false);
    return true;
}
