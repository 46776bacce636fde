// PNG files of chart pictures, written quickly: chart pictures are mostly runs of one colour and
// rows that repeat the row above, so the encoder looks for exactly those two kinds of match and
// codes them with Huffman codes made for each block. A general compressor searching every
// earlier position spends most of a picture export's time to save a few kilobytes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/codecs/PixelRows.h"

// Encodes width x height pixels (alpha ignored) as an 8-bit RGB PNG file image; empty when the
// size is not positive.
std::vector<std::uint8_t> EncodePng24(int width, int height, PixelRowFn rowAt, const void* ctx);
