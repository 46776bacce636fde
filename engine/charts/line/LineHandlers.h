// Line charts (types 13 to 18; the marked types share the leaves of the plain ones): titles,
// legend, plot area and, with a single point selected, its value.
// A single selected point's value is dragged by the end of its piece; both pieces that meet at
// the point follow, and the stacked and 100% leaves move the whole category.
#pragma once

#include "engine/charts/ChartHandler.h"

class CLineHandler : public CChartHandler {
public:
    explicit CLineHandler(IChartSession* pWnd);
    bool CanStepValue() const override { return true; }

    // Within 3 pixels of the second end of the single selected piece.
    bool HitValueHandle(POINT point) override;
    // Outlines of the pieces meeting at the point with the point at the mouse, and the value.
    void TrackValueDrag(const CGePoint2d& point) override;
    // The new value into the piece and the table; the piece ends at the category move.
    void ApplyValueDrag() override;

protected:
    // The piece of point i of series j, or null.
    CChartEntity* FindPiece(int j, int i) const;

    void HoverSelected(POINT point) override;
    void TrackSelected(int nKind, const CGePoint2d& point) override;
    void ApplySelected(int nKind) override;
};

class CPlainLineHandler : public CLineHandler {
public:
    explicit CPlainLineHandler(IChartSession* pWnd);
};

class CStackedLineHandler : public CLineHandler {
public:
    explicit CStackedLineHandler(IChartSession* pWnd);

protected:
    chartseries::Stack ValueStack() const override { return chartseries::Stack::kSum; }
};

class CPercentLineHandler : public CLineHandler {
public:
    explicit CPercentLineHandler(IChartSession* pWnd);

protected:
    chartseries::Stack ValueStack() const override { return chartseries::Stack::kPercent; }
};
