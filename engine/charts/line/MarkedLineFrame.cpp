/*
 * Builds marked line charts: unstacked pieces with markers, and unstacked data labels, through the
 * shared line builders.
 */
#include "engine/charts/line/MarkedLineFrame.h"

CMarkedLineFrame::CMarkedLineFrame(CChartWnd* pWnd) : CLineFrame(pWnd) {}

void CMarkedLineFrame::BuildSeries() { BuildLinePieces(chartseries::Stack::kNone, true); }

void CMarkedLineFrame::BuildDataLabels() { BuildLineLabels(chartseries::Stack::kNone); }
