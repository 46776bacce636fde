/*
 * Builds 100% stacked line charts with markers. Pieces and labels use Stack::kPercent, and the
 * value axis is always labelled as percent.
 */
#include "engine/charts/line/PercentMarkedLineFrame.h"

CPercentMarkedLineFrame::CPercentMarkedLineFrame(CChartWnd* pWnd) : CLineFrame(pWnd) {}

void CPercentMarkedLineFrame::BuildValueAxisLabels(bool) { CLineFrame::BuildValueAxisLabels(true); }

void CPercentMarkedLineFrame::BuildSeries() { BuildLinePieces(chartseries::Stack::kPercent, true); }

void CPercentMarkedLineFrame::BuildDataLabels() { BuildLineLabels(chartseries::Stack::kPercent); }
