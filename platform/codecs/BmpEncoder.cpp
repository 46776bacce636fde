/*
 * Writes 32-bit Windows bitmap files: BitmapHeader32 checks the size and fills the 54-byte header,
 * BitmapRow32 turns one row of 0xAARRGGBB pixels into file bytes, and EncodeBitmap32Rows appends
 * rows fetched through a row callback, last picture row first, after the header. EncodeBitmap32
 * wraps one top-down pixel block as such a callback.
 */
#include "platform/codecs/BmpEncoder.h"

#include <cstddef>

namespace {

// Little-endian: the low byte goes first.
void Put16(std::uint8_t* b, size_t at, std::uint16_t v)
{
    b[at] = v & 0xFF;
    b[at + 1] = v >> 8;
}

void Put32(std::uint8_t* b, size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// Reaches the pixel block through the void* context, because the row callback is a captureless
// lambda converted to a plain function pointer.
struct CBlock {
    const std::uint32_t* pixels;
    int width;
};

}  // namespace

bool BitmapHeader32(int width, int height, std::uint8_t (&b)[kBitmapHeaderBytes])
{
    if (width <= 0 || height <= 0) return false;
    const std::uint32_t bitCount = 32;
    // With 32 bits a pixel a row never needs padding: width 3 gives (96 + 31) / 32 * 4 = 12 bytes,
    // that is width * 4.
    const std::uint64_t rowBytes = (std::uint64_t(width) * bitCount + 31) / 32 * 4;
    const std::uint64_t imageSize = rowBytes * std::uint64_t(height);
    // Computed in 64 bits, so an oversized picture is refused instead of wrapping the 32-bit size
    // fields.
    if (imageSize > 0xFFFFFFFFull - kBitmapHeaderBytes) return false;
    for (std::uint8_t& c : b) c = 0;
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, std::uint32_t(kBitmapHeaderBytes + imageSize));
    Put32(b, 10, kBitmapHeaderBytes);
    Put32(b, 14, 40);
    Put32(b, 18, std::uint32_t(width));
    Put32(b, 22, std::uint32_t(height));  // positive: rows bottom-up
    Put16(b, 26, 1);
    Put16(b, 28, bitCount);
    Put32(b, 30, 0);  // BI_RGB
    Put32(b, 34, std::uint32_t(imageSize));
    Put32(b, 38, 3780);  // 96 dpi in pixels per metre
    Put32(b, 42, 3780);
    return true;
}

void BitmapRow32(const std::uint32_t* src, int width, std::uint8_t* out)
{
    for (int x = 0; x < width; ++x) {
        const std::uint32_t p = src[x];
        out[4 * x + 0] = p & 0xFF;          // blue
        out[4 * x + 1] = (p >> 8) & 0xFF;   // green
        out[4 * x + 2] = (p >> 16) & 0xFF;  // red
        out[4 * x + 3] = 0;
    }
}

std::vector<std::uint8_t> EncodeBitmap32Rows(int width, int height, PixelRowFn rowAt,
                                             const void* ctx)
{
    std::uint8_t header[kBitmapHeaderBytes];
    if (!rowAt || !BitmapHeader32(width, height, header)) return {};
    // Equals the header's row size, since 32-bit rows need no padding.
    const std::size_t rowBytes = std::size_t(width) * 4;
    std::vector<std::uint8_t> b(header, header + kBitmapHeaderBytes);
    // Every byte of the pixel rows is written below: grown row by row, without a clearing pass
    // over the whole file first.
    b.reserve(kBitmapHeaderBytes + rowBytes * std::size_t(height));
    std::vector<std::uint8_t> row(rowBytes, 0);
    for (int y = 0; y < height; ++y) {
        // File row y holds picture row height - 1 - y: with height 3, file rows 0, 1, 2 take
        // picture rows 2, 1, 0.
        BitmapRow32(rowAt(ctx, height - 1 - y), width, row.data());
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

std::vector<std::uint8_t> EncodeBitmap32(const std::uint32_t* pixels, int width, int height)
{
    if (!pixels) return {};
    // Lives on the stack only for this call; the callback is used only inside EncodeBitmap32Rows.
    const CBlock block{pixels, width};
    return EncodeBitmap32Rows(
        width, height,
        [](const void* ctx, int y) {
            const auto* b = static_cast<const CBlock*>(ctx);
            return b->pixels + std::size_t(y) * std::size_t(b->width);
        },
        &block);
}
