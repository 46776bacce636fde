// PNG files of chart pictures, written quickly with zlib: chart pictures are mostly areas of one
// colour, so each row is taken less the row above (filter "up") and the zeros that leaves are
// coded as runs at zlib's fastest level. A compressor searching earlier positions for strings
// spends most of a picture export's time to save a few kilobytes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/codecs/PixelRows.h"

// Encodes width x height pixels (alpha ignored) as an 8-bit RGB PNG file image; empty when the
// size is not positive.
std::vector<std::uint8_t> EncodePng24(int width, int height, PixelRowFn rowAt, const void* ctx);
