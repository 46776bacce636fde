// CCrowdedAreaPainter: draws the pieces of an area chart that fall inside a single pixel column
// (more categories than columns) so that each pixel of the column is written once.
//
// Such a piece fills nothing (its polygon has no width) and strokes vertical runs only: its
// outline in the fill colour, then its top line (and, for a band, its bottom line) in the line
// colour. Consecutive pieces in one column are taken as a group and painted last stroke first,
// each stroke keeping only the rows no later stroke covers, which gives the picture of painting
// them in order. Pieces that span columns, pens other than solid one-pixel ones and other
// drawing modes are drawn by the pieces themselves.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/entities/PaintContext.h"
#include "engine/entities/shapes/PaintedRows.h"
#include "platform/dc.h"

class CChartEntity;

class CCrowdedAreaPainter {
public:
    // dc must draw whole pixels (DrawsWholePixels); the pass is drawing mode 0.
    CCrowdedAreaPainter(CDeviceContext& dc, const CPaintContext& ctx);
    ~CCrowdedAreaPainter();
    CCrowdedAreaPainter(const CCrowdedAreaPainter&) = delete;
    CCrowdedAreaPainter& operator=(const CCrowdedAreaPainter&) = delete;

    // Takes an area piece lying in one pixel column (true); false for anything else, which the
    // caller draws itself after Flush, so the paint order holds.
    bool Offer(CChartEntity* pEntity);
    // Draws every piece taken so far.
    void Flush();

private:
    // One stroke: the rows of the column a polyline of the piece covers, in one colour.
    struct Stroke {
        std::size_t first;  // its rows in m_rows
        std::size_t count;
        COLORREF colour;
        int style;
        int width;
    };
    // Adds the rows a polyline through ys (all in the column) covers, as the pen walks it: each
    // segment without its end row; closed adds the segment back to the first point.
    void AddStroke(const int* ys, int n, bool closed, COLORREF colour, int style, int width);

    CDeviceContext& m_dc;
    const CPaintContext& m_ctx;
    bool m_bHave = false;  // a piece is waiting
    int m_x = 0;
    POINT m_end{};  // where the last piece's last line left the current position
    std::vector<Stroke> m_strokes;
    paintedrows::Spans m_rows;     // the strokes' rows
    paintedrows::Spans m_painted;  // scratch: rows painted while the group is drawn
    paintedrows::Spans m_scratch;
};
