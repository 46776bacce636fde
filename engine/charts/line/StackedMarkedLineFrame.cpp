/*
 * Builds stacked line charts with markers. Pieces and labels are stacked by running sums
 * (Stack::kSum), and every piece has markers.
 */
#include "engine/charts/line/StackedMarkedLineFrame.h"

CStackedMarkedLineFrame::CStackedMarkedLineFrame(CChartWnd* pWnd) : CLineFrame(pWnd) {}

void CStackedMarkedLineFrame::BuildSeries() { BuildLinePieces(chartseries::Stack::kSum, true); }

void CStackedMarkedLineFrame::BuildDataLabels() { BuildLineLabels(chartseries::Stack::kSum); }
