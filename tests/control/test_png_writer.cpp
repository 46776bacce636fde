// The PNG writer of picture export: whatever the picture, Qt's reader gets the same pixels back.
// The cases aim at the encoder's branches: rows that repeat the row above (coded as zeros), runs
// of one colour, copies from the row above and its neighbours, literals, rows too long to copy
// from, tiny pictures and pictures of many blocks.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "control/PngWriter.h"

namespace {

QImage Decode(const std::vector<std::uint8_t>& file)
{
    return QImage::fromData(file.data(), static_cast<int>(file.size()), "PNG");
}

// The first differing pixel as "x,y", empty when both images hold the same opaque pixels.
std::string FirstDifference(const QImage& want, const QImage& got)
{
    if (got.isNull()) return "not decoded";
    if (got.size() != want.size()) return "size differs";
    const QImage a = want.convertToFormat(QImage::Format_RGB32);
    const QImage b = got.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                return std::to_string(x) + "," + std::to_string(y);
    return {};
}

QImage Noise(int w, int h, unsigned seed, int colours)
{
    QImage img(w, h, QImage::Format_RGB32);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> pick(0, colours - 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = pick(rng);
            img.setPixel(x, y,
                         colours > 256 ? 0xFF000000u | static_cast<QRgb>(rng())
                                       : qRgb(c * 37 % 256, c * 91 % 256, c * 13 % 256));
        }
    return img;
}

// What charts look like: white, a grey plot, columns, slanted lines and text.
QImage ChartLike(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.fillRect(QRect(w / 8, h / 10, w * 3 / 4, h * 7 / 10), QColor(192, 192, 192));
    for (int i = 0; i < 12; ++i)
        p.fillRect(QRect(w / 8 + i * w / 17, h / 3 + i * 3, w / 40 + 1, h / 2 - i * 3),
                   QColor(128, 128, 255 - i * 9));
    p.setPen(QColor(255, 0, 0));
    p.drawLine(0, h - 1, w - 1, 0);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawEllipse(QPoint(w / 2, h / 2), w / 5, h / 5);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, w, h / 10), Qt::AlignCenter, QStringLiteral("Sales 2024 \u5b63\u5ea6"));
    return img;
}

QImage Filled(int w, int h, QRgb c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Stripes that move one pixel a row: every row is a copy of the one above, shifted.
QImage Slanted(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, ((x + y) / 3) % 2 ? qRgb(10, 200, 30) : qRgb(x % 7 * 30, 0, 90));
    return img;
}

// Rows that repeat, then a changed row, then repeats of that: the copies from above must use
// the last row coded as plain bytes, not the zero rows after it.
QImage RepeatsThenChanges(int w, int h)
{
    QImage img = Noise(w, 1, 7, 5).scaled(w, h);
    for (int y = 5; y < h; y += 9)
        for (int x = y % w; x < w; x += 5) img.setPixel(x, y, qRgb(0, 0, 0));
    for (int y = 6; y < h; y += 9)
        std::memcpy(img.scanLine(y), img.constScanLine(y - 1), static_cast<std::size_t>(w) * 4);
    return img;
}

TEST(PngWriter, ReaderGetsThePixelsBack)
{
    struct Case {
        const char* name;
        std::function<QImage()> make;
    };
    const Case cases[] = {
        {"one pixel", [] { return Filled(1, 1, qRgb(12, 34, 56)); }},
        {"one black pixel", [] { return Filled(1, 1, qRgb(0, 0, 0)); }},
        {"one column", [] { return Noise(1, 40, 1, 3); }},
        {"one row", [] { return Noise(40, 1, 2, 3); }},
        {"two by two", [] { return Noise(2, 2, 3, 2); }},
        {"white 1600 x 1200", [] { return Filled(1600, 1200, qRgb(255, 255, 255)); }},
        {"chart-like 640 x 480", [] { return ChartLike(640, 480); }},
        {"chart-like 1601 x 1203", [] { return ChartLike(1601, 1203); }},
        {"few colours", [] { return Noise(301, 211, 4, 4); }},
        {"every colour (many blocks)", [] { return Noise(400, 300, 5, 1 << 24); }},
        {"slanted stripes", [] { return Slanted(257, 120); }},
        {"repeats then changes", [] { return RepeatsThenChanges(333, 200); }},
        {"rows too long to copy from", [] { return ChartLike(12000, 40); }},
        {"long noisy rows", [] { return Noise(11000, 6, 6, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage img = c.make();
        const std::vector<std::uint8_t> file = EncodeImagePng(img);
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(FirstDifference(img, Decode(file)), "");
    }
}

TEST(PngWriter, PlainPicturesStaySmall)
{
    // Runs and repeated rows cost a few bits each: a regression to literals would be megabytes.
    EXPECT_LT(EncodeImagePng(Filled(1600, 1200, qRgb(255, 255, 255))).size(), 8000u);
    EXPECT_LT(EncodeImagePng(ChartLike(1600, 1200)).size(), 60000u);
}

TEST(PngWriter, OtherFormatsAndTransparency)
{
    // An image in another opaque format is converted; one with transparency keeps it.
    const QImage rgb888 = ChartLike(120, 90).convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(FirstDifference(rgb888, Decode(EncodeImagePng(rgb888))), "");

    QImage argb(20, 10, QImage::Format_ARGB32);
    argb.fill(qRgba(10, 20, 30, 40));
    const QImage back = Decode(EncodeImagePng(argb));
    ASSERT_FALSE(back.isNull());
    EXPECT_TRUE(back.hasAlphaChannel());
    EXPECT_EQ(qAlpha(back.pixel(3, 3)), 40);

    EXPECT_TRUE(EncodeImagePng(QImage()).empty());
}

TEST(PngWriter, FileLayout)
{
    // Signature, the header of an 8-bit RGB picture of the right size, and the end chunk.
    const std::vector<std::uint8_t> f = EncodeImagePng(Filled(300, 7, qRgb(1, 2, 3)));
    ASSERT_GT(f.size(), 33u + 12u);
    const std::uint8_t head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0,
                                 0,    13,  'I', 'H', 'D',  'R',  0,    0,    1, 44,
                                 0,    0,   0,   7,   8,    2,    0,    0,    0};
    EXPECT_EQ(std::memcmp(f.data(), head, sizeof head), 0);
    const std::uint8_t tail[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    EXPECT_EQ(std::memcmp(f.data() + f.size() - sizeof tail, tail, sizeof tail), 0);
}

}  // namespace
