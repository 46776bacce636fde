/*
 * Encodes a QImage as PNG bytes. An image with alpha goes through Qt's writer, and any other is
 * converted to RGB32 for the 24-bit encoder, which pulls rows through a callback.
 */
#include "control/PngWriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "platform/codecs/PngEncoder.h"

std::vector<std::uint8_t> EncodeImagePng(const QImage& image)
{
    if (image.isNull()) return {};
    if (image.hasAlphaChannel()) {
        // Transparency is kept: Qt's own writer.
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        // A failed save yields an empty vector, the same as a null image.
        if (!image.save(&buffer, "PNG")) return {};
        return std::vector<std::uint8_t>(data.begin(), data.end());
    }
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    return EncodePng24(
        rgb.width(), rgb.height(),
        [](const void* ctx, int y) {
            return reinterpret_cast<const std::uint32_t*>(
                static_cast<const QImage*>(ctx)->constScanLine(y));
        },
        &rgb);
}
