// CSeriesLineEntity: one piece of a line chart (or a zero-length scatter marker): a segment with
// optional filled diamond markers at both ends, in the line colour.
#pragma once

#include "engine/entities/LineEntity.h"

class CSeriesLineEntity : public CLineEntity {
public:
    CSeriesLineEntity(const CGePoint2d& point1, const CGePoint2d& point2, bool bShowMarkers = true);
    CSeriesLineEntity(const CSeriesLineEntity& other);

    std::unique_ptr<CChartEntity> Clone() const override;
    // Markers (mode 0 only), then the segment over them.
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    // State 1 (one point): a black handle at point 2, the point; state 2 (the series): black
    // handles at both ends.
    void DrawSelection(CDeviceContext& dc, const CPaintContext& ctx) override;
    const char* GetClassName() const override;

    bool GetShowMarkers() const { return m_bShowMarkers; }
    void SetShowMarkers(bool b) { m_bShowMarkers = b; }

protected:
    bool m_bShowMarkers;
};
