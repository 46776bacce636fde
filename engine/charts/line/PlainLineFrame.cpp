/*
 * Builds plain line charts: unstacked pieces without markers, and unstacked data labels, through
 * the shared line builders.
 */
#include "engine/charts/line/PlainLineFrame.h"

CPlainLineFrame::CPlainLineFrame(CChartWnd* pWnd) : CLineFrame(pWnd) {}

void CPlainLineFrame::BuildSeries() { BuildLinePieces(chartseries::Stack::kNone, false); }

void CPlainLineFrame::BuildDataLabels() { BuildLineLabels(chartseries::Stack::kNone); }
