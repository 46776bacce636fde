/*
 * Type 6 builds series and data labels stacked to 100% and always shows percent value labels.
 */
#include "engine/charts/column3d/PercentColumn3DFrame.h"

CPercentColumn3DFrame::CPercentColumn3DFrame(CChartWnd* pWnd) : CColumn3DFrame(pWnd) {}

// The argument is dropped, so the base class always builds percent labels.
void CPercentColumn3DFrame::BuildValueAxisLabels(bool) { CColumn3DFrame::BuildValueAxisLabels(true); }

void CPercentColumn3DFrame::BuildSeries() { BuildRectSeries(chartseries::Stack::kPercent, false, true); }

void CPercentColumn3DFrame::BuildDataLabels() { BuildRectLabels(chartseries::Stack::kPercent, false); }
