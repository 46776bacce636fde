/*
 * Passes a 32-bit QImage to the bitmap encoder row by row through ImageRow, either into a byte
 * vector or straight into an open FILE. RenderAndWriteBitmap paints the chart onto a white RGB32
 * image through a Qt painter DC and then streams that image to a file.
 */
#include "control/BitmapWriter.h"

#include <QImage>
#include <QPainter>
#include <cstdio>
#include <memory>

#include "engine/window/ChartPaint.h"
#include "platform/qt_painter_dc.h"

namespace {

const std::uint32_t* ImageRow(const void* ctx, int y)
{
    // ctx is the QImage passed as void*. Each scan line is read as 32-bit pixels, which the
    // callers' depth() == 32 check guarantees.
    return reinterpret_cast<const std::uint32_t*>(
        static_cast<const QImage*>(ctx)->constScanLine(y));
}

}  // namespace

std::vector<std::uint8_t> EncodeImageBitmap(const QImage& image)
{
    if (image.isNull() || image.depth() != 32) return {};
    return EncodeBitmap32Rows(image.width(), image.height(), ImageRow, &image);
}

bool WriteImageBitmap(const QImage& image, std::FILE* f)
{
    std::uint8_t header[kBitmapHeaderBytes];
    if (!f || image.isNull() || image.depth() != 32 ||
        !BitmapHeader32(image.width(), image.height(), header))
        return false;
    if (std::fwrite(header, 1, sizeof header, f) != sizeof header) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * 4;
    std::vector<std::uint8_t> row(rowBytes);
    // The rows are converted and written one at a time, from the last image row up to the first.
    for (int y = image.height() - 1; y >= 0; --y) {
        BitmapRow32(ImageRow(&image, y), image.width(), row.data());
        if (std::fwrite(row.data(), 1, rowBytes, f) != rowBytes) return false;
    }
    return true;
}

bool RenderAndWriteBitmap(const std::string& path, CChartWnd& wnd, int width, int height)
{
    if (width <= 0 || height <= 0) return false;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) return false;
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        CQtPainterDC dc(&painter);
        PaintChartPicture(dc, wnd);
    }
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f) return false;
    const bool bAll = WriteImageBitmap(image, f.get());
    // The close is checked because buffered bytes can still fail at fclose. release() stops the
    // unique_ptr from closing the file a second time.
    return std::fclose(f.release()) == 0 && bAll;
}
