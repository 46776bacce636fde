// The picture codecs as plain C++ (no image class): pixels in, file bytes out, read back by Qt's
// readers; and the control's image front giving them exactly the image's pixels.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "control/BitmapWriter.h"
#include "control/PngWriter.h"
#include "platform/codecs/BmpEncoder.h"
#include "platform/codecs/PngEncoder.h"

namespace {

struct CBlock {
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
};

// A picture with every pixel different, so that a row read from the wrong place shows.
CBlock Gradient(int w, int h)
{
    CBlock b{std::vector<std::uint32_t>(std::size_t(w) * std::size_t(h)), w, h};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                0xFF000000u | std::uint32_t(x * 7 % 256) << 16 | std::uint32_t(y * 13 % 256) << 8 |
                std::uint32_t((x + y) % 256);
    return b;
}

const std::uint32_t* BlockRow(const void* ctx, int y)
{
    const auto* b = static_cast<const CBlock*>(ctx);
    return b->pixels.data() + std::size_t(y) * std::size_t(b->width);
}

std::uint32_t Le32(const std::vector<std::uint8_t>& f, std::size_t at)
{
    return std::uint32_t(f[at]) | std::uint32_t(f[at + 1]) << 8 | std::uint32_t(f[at + 2]) << 16 |
           std::uint32_t(f[at + 3]) << 24;
}

// Every pixel of the decoded file against the block, alpha aside.
void ExpectSamePixels(const CBlock& b, const std::vector<std::uint8_t>& file, const char* format)
{
    const QImage img = QImage::fromData(file.data(), static_cast<int>(file.size()), format);
    ASSERT_FALSE(img.isNull());
    ASSERT_EQ(img.width(), b.width);
    ASSERT_EQ(img.height(), b.height);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            ASSERT_EQ(img.pixel(x, y) & 0xFFFFFFu, BlockRow(&b, y)[x] & 0xFFFFFFu) << x << "," << y;
}

TEST(Codecs, BitmapFromPlainPixels)
{
    const CBlock b = Gradient(3, 2);
    const std::vector<std::uint8_t> f = EncodeBitmap32(b.pixels.data(), b.width, b.height);
    ASSERT_EQ(f.size(), 54u + 3u * 4u * 2u);
    EXPECT_EQ(f[0], 'B');
    EXPECT_EQ(f[1], 'M');
    EXPECT_EQ(Le32(f, 2), f.size());
    EXPECT_EQ(Le32(f, 18), 3u);
    EXPECT_EQ(Le32(f, 22), 2u);  // positive: bottom-up
    // The first row in the file is the bottom row, blue green red.
    const std::uint32_t bottomLeft = b.pixels[3];
    EXPECT_EQ(f[54], bottomLeft & 0xFF);
    EXPECT_EQ(f[55], (bottomLeft >> 8) & 0xFF);
    EXPECT_EQ(f[56], (bottomLeft >> 16) & 0xFF);
    ExpectSamePixels(b, f, "BMP");
    EXPECT_EQ(EncodeBitmap32Rows(b.width, b.height, BlockRow, &b), f);
}

TEST(Codecs, PngFromPlainPixelsAsTheImageFrontWritesIt)
{
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{17, 9}, std::pair{300, 40}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        const CBlock b = Gradient(w, h);
        const std::vector<std::uint8_t> f = EncodePng24(w, h, BlockRow, &b);
        ExpectSamePixels(b, f, "PNG");
        QImage img(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            std::memcpy(img.scanLine(y), BlockRow(&b, y), std::size_t(w) * 4);
        EXPECT_EQ(EncodeImagePng(img), f);
        EXPECT_EQ(EncodeImageBitmap(img), EncodeBitmap32(b.pixels.data(), w, h));
    }
}

// The file written row by row is the file made in memory, byte for byte; a failed write says so.
TEST(Codecs, ABitmapWrittenRowByRowIsTheEncodedFile)
{
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{17, 9}, std::pair{300, 40}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        const CBlock b = Gradient(w, h);
        QImage img(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            std::memcpy(img.scanLine(y), BlockRow(&b, y), std::size_t(w) * 4);
        std::FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(WriteImageBitmap(img, f));
        const long size = std::ftell(f);
        std::vector<std::uint8_t> written(static_cast<std::size_t>(size));
        std::rewind(f);
        ASSERT_EQ(std::fread(written.data(), 1, written.size(), f), written.size());
        std::fclose(f);
        EXPECT_EQ(written, EncodeBitmap32(b.pixels.data(), w, h));
    }
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::white);
    std::FILE* full = std::fopen("/dev/full", "wb");
    if (full) {
        // Buffered: the failure may show at the flush; either way no success with a lost row.
        const bool bWritten = WriteImageBitmap(img, full) && std::fflush(full) == 0;
        EXPECT_FALSE(bWritten);
        std::fclose(full);
    }
    EXPECT_FALSE(WriteImageBitmap(QImage(), stdout));
    EXPECT_FALSE(WriteImageBitmap(img.convertToFormat(QImage::Format_RGB888), stdout));
}

TEST(Codecs, NothingForNoPixels)
{
    const CBlock b = Gradient(2, 2);
    for (const auto& [w, h] : {std::pair{0, 2}, std::pair{2, 0}, std::pair{-1, 2}}) {
        EXPECT_TRUE(EncodePng24(w, h, BlockRow, &b).empty());
        EXPECT_TRUE(EncodeBitmap32Rows(w, h, BlockRow, &b).empty());
    }
    EXPECT_TRUE(EncodePng24(2, 2, nullptr, &b).empty());
    EXPECT_TRUE(EncodeBitmap32Rows(2, 2, nullptr, &b).empty());
    EXPECT_TRUE(EncodeBitmap32(nullptr, 2, 2).empty());
}

}  // namespace
