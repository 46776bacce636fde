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
    return reinterpret_cast<const std::uint32_t*>(
        static_cast<const QImage*>(ctx)->constScanLine(y));
}

}  // namespace

std::vector<std::uint8_t> EncodeImageBitmap(const QImage& image)
{
    if (image.isNull() || image.depth() != 32) return {};
    return EncodeBitmap32Rows(image.width(), image.height(), ImageRow, &image);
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
    std::vector<std::uint8_t> file = EncodeImageBitmap(image);
    if (file.empty()) return false;
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f) return false;
    return std::fwrite(file.data(), 1, file.size(), f.get()) == file.size();
}
