// CPlainLineFrame. Type 13: lines.
#pragma once

#include "engine/charts/line/LineFrame.h"

class CPlainLineFrame : public CLineFrame {
public:
    explicit CPlainLineFrame(CChartWnd* pWnd);

    // Passes Stack::kNone and no markers to the shared piece builder.
    void BuildSeries() override;
    // Labels are also built with Stack::kNone.
    void BuildDataLabels() override;
};
