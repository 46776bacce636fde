// Windows bitmap files as picture export writes them: 14-byte file header, 40-byte info header,
// bottom-up rows padded to 4 bytes, no colour table above 8 bits per pixel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CChartWnd;
class QImage;

// Encodes 32-bit pixels (0xAARRGGBB, top row first) as a 32 bits-per-pixel bitmap file image.
std::vector<std::uint8_t> EncodeBitmap32(const std::uint32_t* pixels, int width, int height);

// Encodes a 32-bit image (RGB32 or ARGB32) as a bitmap file image; empty for other formats.
std::vector<std::uint8_t> EncodeImageBitmap(const QImage& image);

// Renders the chart window's frame container on white at width x height (the caller has laid it
// out and built it for that size) and writes the bitmap file. False when nothing was written.
bool RenderAndWriteBitmap(const std::string& path, CChartWnd& wnd, int width, int height);
