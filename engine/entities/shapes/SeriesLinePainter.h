// CSeriesLinePainter: draws the line segments of a paint pass on a device of whole pixels so that
// a crowded pixel column costs each of its pixels once instead of once per value.
//
// Segments are handed over in paint order and grouped by the pixel column of their end point
// (the categories of a line chart share it across series). A group where no series has more
// than one segment is drawn segment by segment, as always. In a crowded group (several values of
// a series in one column) most segments are vertical strokes inside the column, painted over each
// other many times; there the segments are taken in reverse paint order and each paints only the
// pixels no later segment covers, so every pixel gets the colour of the last segment over it,
// exactly as painting them in order would, while each pixel is written once. Groups with markers
// or pens other than solid one-pixel ones are drawn segment by segment.
#pragma once

#include <vector>

#include "engine/entities/PaintContext.h"
#include "engine/entities/shapes/PaintedRows.h"
#include "platform/dc.h"

class CChartEntity;
class CSeriesLineEntity;

class CSeriesLinePainter {
public:
    // dc must draw whole pixels (DrawsWholePixels); the pass is drawing mode 0.
    CSeriesLinePainter(CDeviceContext& dc, const CPaintContext& ctx);
    ~CSeriesLinePainter();
    CSeriesLinePainter(const CSeriesLinePainter&) = delete;
    CSeriesLinePainter& operator=(const CSeriesLinePainter&) = delete;

    // Takes a series line segment (true) to draw in turn; false for any other entity, which the
    // caller draws itself after Flush, so the paint order holds.
    bool Offer(CChartEntity* pEntity);
    // Draws every segment taken so far.
    void Flush();

private:
    struct Segment {
        CSeriesLineEntity* pEntity;
        POINT a;
        POINT b;
        int series;
    };

    void DrawGroup();
    bool DrawCrowded();
    // Draws the straight run from..to, both ends included, with the segment's pen.
    void EmitRun(const Segment& s, POINT from, POINT to);

    CDeviceContext& m_dc;
    const CPaintContext& m_ctx;
    std::vector<Segment> m_group;
    // The crowded group's box: columns m_left..m_x (the group's own column and those its
    // incoming segments cross), rows m_top..m_bottom; a list of painted rows per column.
    int m_x = 0;
    int m_top = 0;
    int m_bottom = 0;
    int m_left = 0;
    std::vector<paintedrows::Spans> m_columns;
    std::vector<int> m_series;  // scratch: series seen in the group
    // Per series, the last segment's end: the next segment starts there, mapped once.
    struct End {
        CGePoint2d world;
        POINT pixel;
        bool valid = false;
    };
    std::vector<End> m_lastEnd;
};
