// The chart handlers' cursors: 32 x 32 monochrome double arrows and a four-way cross, drawn in
// code (black shape, one-pixel white rim, the rest transparent), with fixed hot spots.
#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>

#include "engine/host/WindowServices.h"

// The cursor of a kind; the arrow is the system arrow.
QCursor ChartCursor(CursorKind kind);
// The drawn picture of a kind (ARGB, transparent where the mask is clear); null for the arrow.
QImage ChartCursorImage(CursorKind kind);
// Hot spot of a kind in cursor pixels; (0, 0) for the arrow.
QPoint ChartCursorHotSpot(CursorKind kind);
