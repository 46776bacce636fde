// Bitmap files of Qt images and of the chart window (the encoder is
// platform/codecs/BmpEncoder.h).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/codecs/BmpEncoder.h"

class CChartWnd;
class QImage;

// Encodes a 32-bit image (RGB32 or ARGB32) as a bitmap file image; empty for other formats.
std::vector<std::uint8_t> EncodeImageBitmap(const QImage& image);

// Writes the same file to f a row at a time (no copy of the whole file in memory); false when
// the image is not 32-bit or a write failed.
bool WriteImageBitmap(const QImage& image, std::FILE* f);

// Renders the chart window's frame container on white at width x height (the caller has laid it
// out and built it for that size) and writes the bitmap file. False when nothing was written.
bool RenderAndWriteBitmap(const std::string& path, CChartWnd& wnd, int width, int height);
