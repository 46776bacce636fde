// Pixels as the picture codecs read them: 32-bit 0xAARRGGBB values, one row at a time, so that an
// image's own scan lines need no copy first.
#pragma once

#include <cstdint>

// Row y (0 is the top row) of the picture that ctx describes.
using PixelRowFn = const std::uint32_t* (*)(const void* ctx, int y);
