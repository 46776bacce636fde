/*
 * Draws one piece of a line chart as a CLineEntity whose two world points become pixel ends, with
 * optional diamond markers in the line colour at both ends. Draw has two paths. Normal mode
 * without markers uses a pen of its own. Every other case goes through a CEntityDrawFrame built
 * for the mode, which selects the pen. DrawSelection puts handles on the end point alone or on
 * both ends, depending on the selection state.
 */
#include "engine/entities/shapes/SeriesLineEntity.h"

#include "engine/entities/EntityDrawFrame.h"
#include "engine/entities/shapes/ShapeDraw.h"

CSeriesLineEntity::CSeriesLineEntity(const CGePoint2d& point1, const CGePoint2d& point2,
                                     bool bShowMarkers)
    : CLineEntity(point1, point2),
      m_bShowMarkers(bShowMarkers)
{
}

CSeriesLineEntity::CSeriesLineEntity(const CSeriesLineEntity& other) = default;

std::unique_ptr<CChartEntity> CSeriesLineEntity::Clone() const
{
    return std::make_unique<CSeriesLineEntity>(*this);
}

const char* CSeriesLineEntity::GetClassName() const
{
    return "CSeriesLineEntity";
}

void CSeriesLineEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    if (!IsVisible()) return;
    // Both ends are mapped to pixels once, and the markers and the line share them.
    const PixelEnds px = GetPixelEnds(ctx);
    const POINT ends[2] = {px.a, px.b};
    if (nMode == kDrawNormal && !m_bShowMarkers) {
        // The frame's mode 0 without markers is this pen alone: a crowded chart has one such
        // piece per value.
        const CPen pen(GetPenStyle(), GetPenWidth(), GetLineColorRef());
        const CPen* pOld = dc.SelectObject(&pen);
        dc.MoveTo(ends[0]);
        dc.LineTo(ends[1]);
        // The old pen is put back before the local pen is destroyed at return, so the device never
        // keeps a destroyed pen selected.
        dc.SelectObject(pOld);
        return;
    }

    CEntityDrawFrame frame(dc, *this, nMode);
    frame.SelectPen();
    // Diamonds are only drawn in normal mode, even with markers on, so other modes draw the bare
    // segment.
    if (m_bShowMarkers && nMode == kDrawNormal)
        shapedraw::DrawDiamonds(dc, ends, 2, GetLineColorRef());
    dc.MoveTo(ends[0]);
    dc.LineTo(ends[1]);
}

void CSeriesLineEntity::DrawSelection(CDeviceContext& dc, const CPaintContext& ctx)
{
    const PixelEnds px = GetPixelEnds(ctx);
    const POINT a = px.a;
    const POINT b = px.b;
    switch (GetSelectionState()) {
    case kSelSingle:
        // Only the point itself: point 1 is the previous point, which is not selected.
        DrawHandle(dc, b.x, b.y);
        break;
    case kSelSeries:
        DrawHandle(dc, a.x, a.y);
        DrawHandle(dc, b.x, b.y);
        break;
    // Any other selection state draws no handles.
    default:
        break;
    }
}
