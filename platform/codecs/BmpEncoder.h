// Windows bitmap files as picture export writes them: 14-byte file header, 40-byte info header,
// bottom-up rows padded to 4 bytes, no colour table above 8 bits per pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/codecs/PixelRows.h"

// Encodes width x height pixels (alpha ignored) as a 32 bits-per-pixel bitmap file image; empty
// when the size is not positive or the file would pass 4 GB.
std::vector<std::uint8_t> EncodeBitmap32Rows(int width, int height, PixelRowFn rowAt,
                                             const void* ctx);

// The same from one block of pixels, top row first.
std::vector<std::uint8_t> EncodeBitmap32(const std::uint32_t* pixels, int width, int height);
