// A series read from the value table when it is painted, standing in for the entities of one
// value each that a smaller table gets. The handlers reach its points through this interface:
// they make the one point entity a click, a key, a drag or the hover needs.
#pragma once

#include <memory>

#include "engine/entities/ChartEntity.h"

class CTableDrawnSeries : public CChartEntity {
public:
    // Categories in the series; 0 when the model no longer has it.
    virtual int GetCount() const = 0;
    // The category whose point lies nearest client pixel (x, y); -1 when there is none.
    virtual int CategoryAt(int x, int y, const CPaintContext& ctx) const = 0;
    // The entity of category i as the frame builds it for a smaller table, with this series'
    // colours and indices (series, i); kind 16. Null when i is out of range.
    virtual std::unique_ptr<CChartEntity> MakePoint(int i) const = 0;

protected:
    CTableDrawnSeries() = default;
    CTableDrawnSeries(const CTableDrawnSeries& other) = default;
};
