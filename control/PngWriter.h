// PNG files of chart pictures, written quickly: chart pictures are mostly runs of one colour and
// rows that repeat the row above, so the encoder looks for exactly those two kinds of match and
// codes them with Huffman codes made for each block. A general compressor searching every
// earlier position spends most of a picture export's time to save a few kilobytes.
#pragma once

#include <cstdint>
#include <vector>

class QImage;

// Encodes 32-bit pixels (0xAARRGGBB, alpha ignored) as an 8-bit RGB PNG file image: rowAt(y)
// gives row y (top first) of width pixels.
std::vector<std::uint8_t> EncodePng24(int width, int height,
                                      const std::uint32_t* (*rowAt)(const void* ctx, int y),
                                      const void* ctx);

// An opaque 32-bit image (RGB32) as PNG; other formats are converted first. Empty when the
// image is null.
std::vector<std::uint8_t> EncodeImagePng(const QImage& image);
