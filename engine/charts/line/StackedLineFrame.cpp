/*
 * Builds stacked line charts. Pieces and labels are stacked by running sums (Stack::kSum), and
 * pieces carry no markers.
 */
#include "engine/charts/line/StackedLineFrame.h"

CStackedLineFrame::CStackedLineFrame(CChartWnd* pWnd) : CLineFrame(pWnd) {}

void CStackedLineFrame::BuildSeries() { BuildLinePieces(chartseries::Stack::kSum, false); }

void CStackedLineFrame::BuildDataLabels() { BuildLineLabels(chartseries::Stack::kSum); }
