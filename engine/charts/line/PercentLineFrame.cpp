/*
 * Builds 100% stacked line charts. Pieces and labels are stacked by Stack::kPercent, pieces carry
 * no markers, and the value axis is always labelled as percent.
 */
#include "engine/charts/line/PercentLineFrame.h"

CPercentLineFrame::CPercentLineFrame(CChartWnd* pWnd) : CLineFrame(pWnd) {}

void CPercentLineFrame::BuildValueAxisLabels(bool) { CLineFrame::BuildValueAxisLabels(true); }

void CPercentLineFrame::BuildSeries() { BuildLinePieces(chartseries::Stack::kPercent, false); }

void CPercentLineFrame::BuildDataLabels() { BuildLineLabels(chartseries::Stack::kPercent); }
