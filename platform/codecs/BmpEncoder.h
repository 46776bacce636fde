// Windows bitmap files as picture export writes them: 14-byte file header, 40-byte info header,
// bottom-up rows padded to 4 bytes, no colour table above 8 bits per pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/codecs/PixelRows.h"

inline constexpr int kBitmapHeaderBytes = 54;

// The file and info headers of a width x height 32-bit bitmap; false when the size is not
// positive or the file would pass 4 GB.
bool BitmapHeader32(int width, int height, std::uint8_t (&header)[kBitmapHeaderBytes]);
// One picture row as the file holds it: 4 bytes a pixel, blue, green, red, 0. The file's rows
// go bottom-up: its first row is the picture's last.
void BitmapRow32(const std::uint32_t* src, int width, std::uint8_t* out);

// Encodes width x height pixels (alpha ignored) as a 32 bits-per-pixel bitmap file image; empty
// when the size is not positive or the file would pass 4 GB.
std::vector<std::uint8_t> EncodeBitmap32Rows(int width, int height, PixelRowFn rowAt,
                                             const void* ctx);

// The same from one block of pixels, top row first.
std::vector<std::uint8_t> EncodeBitmap32(const std::uint32_t* pixels, int width, int height);
