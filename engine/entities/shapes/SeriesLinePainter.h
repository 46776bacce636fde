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

#include <cstdint>
#include <vector>

#include "engine/entities/PaintContext.h"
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
    // Marks pixel (x, y) of the crowded group's box painted; false when a later segment had.
    bool Claim(int x, int y);
    // The first row at or below y in column m_x that no later segment paints.
    int NextFree(int y);
    bool IsFree(int y) const;
    void Take(int y);  // row y of column m_x is painted
    // Draws the straight run from..to, both ends included, with the segment's pen.
    void EmitRun(const Segment& s, POINT from, POINT to);

    CDeviceContext& m_dc;
    const CPaintContext& m_ctx;
    std::vector<Segment> m_group;
    // The crowded group's pixels: column m_x by "next free row" links over [m_top, m_bottom],
    // the columns left of it (reached by segments coming in) by a mask over its box.
    int m_x = 0;
    int m_top = 0;
    int m_bottom = 0;
    int m_left = 0;
    std::vector<std::int32_t> m_next;
    std::vector<std::uint8_t> m_mask;
    std::vector<int> m_series;  // scratch: series seen in the group
};
