// PNG files of Qt images (the encoder of opaque pictures is platform/codecs/PngEncoder.h).
#pragma once

#include <cstdint>
#include <vector>

class QImage;

// An opaque 32-bit image (RGB32) as PNG; other formats are converted first, and an image with
// transparency goes through Qt's own writer to keep it. Empty when the image is null.
std::vector<std::uint8_t> EncodeImagePng(const QImage& image);
