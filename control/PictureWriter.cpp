#include "control/PictureWriter.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "control/BitmapWriter.h"
#include "control/PngWriter.h"
#include "engine/window/ChartPaint.h"
#include "engine/window/ChartPrint.h"
#include "platform/qt_painter_dc.h"

namespace {

// Vector pictures are laid out in screen pixels at this resolution.
constexpr int kVectorDpi = 96;

std::string LowerExtension(const std::string& path)
{
    std::string ext = std::filesystem::path(path).extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// bBackground: the picture's white is painted here (vectors); an image is filled by its caller.
void Paint(QPainter& painter, CChartWnd& wnd, int width, int height, bool bWindow,
           bool bBackground = true)
{
    if (!bWindow && bBackground) painter.fillRect(QRect(0, 0, width, height), Qt::white);
    CQtPainterDC dc(&painter);
    if (bWindow)
        PaintChartWindow(dc, wnd);
    else
        PaintChartPicture(dc, wnd);
}

bool PaintRaster(CChartWnd& wnd, int width, int height, bool bWindow, QImage& image)
{
    image = QImage(width, height, QImage::Format_RGB32);
    if (image.isNull()) return false;
    // The window's paint covers every pixel itself (grey, or the chart area over all of it);
    // the picture's white is filled once, here.
    if (!bWindow) image.fill(Qt::white);
    QPainter painter(&image);
    Paint(painter, wnd, width, height, bWindow, false);
    return true;
}

// The exported picture's pixels (white background, chart only).
bool PaintPicture(CChartWnd& wnd, int width, int height, QImage& image)
{
    return IsPictureSizeAllowed(width, height) && PaintRaster(wnd, width, height, false, image);
}

bool EncodeRaster(CChartWnd& wnd, int width, int height, bool bWindow, bool bPng,
                  std::vector<std::uint8_t>& bytes)
{
    QImage image;
    if (!PaintRaster(wnd, width, height, bWindow, image)) return false;
    if (!bPng) {
        std::vector<std::uint8_t> file = EncodeImageBitmap(image);
        if (file.empty()) return false;
        bytes = std::move(file);
        return true;
    }
    std::vector<std::uint8_t> file = EncodeImagePng(image);
    if (file.empty()) return false;
    bytes = std::move(file);
    return true;
}

bool EncodeSvg(CChartWnd& wnd, int width, int height, bool bWindow,
               std::vector<std::uint8_t>& bytes)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(kVectorDpi);
    svg.setSize(QSize(width, height));
    svg.setViewBox(QRect(0, 0, width, height));
    {
        QPainter painter;
        if (!painter.begin(&svg)) return false;
        Paint(painter, wnd, width, height, bWindow);
        painter.end();
    }
    if (data.isEmpty()) return false;
    bytes.assign(data.begin(), data.end());
    return true;
}

bool EncodePdf(CChartWnd& wnd, int width, int height, bool bWindow,
               std::vector<std::uint8_t>& bytes)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("Plotwell"));
        pdf.setResolution(kVectorDpi);
        // One page exactly the picture's size, no margins: a picture pixel is a PDF pixel.
        const QSizeF points(width * 72.0 / kVectorDpi, height * 72.0 / kVectorDpi);
        pdf.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&pdf)) return false;
        Paint(painter, wnd, width, height, bWindow);
        painter.end();
    }
    if (data.isEmpty()) return false;
    bytes.assign(data.begin(), data.end());
    return true;
}

}  // namespace

EPictureFormat PictureFormatOfPath(const std::string& path)
{
    const std::string ext = LowerExtension(path);
    if (ext == ".png") return EPictureFormat::kPng;
    if (ext == ".svg") return EPictureFormat::kSvg;
    if (ext == ".pdf") return EPictureFormat::kPdf;
    return EPictureFormat::kBmp;
}

bool IsPictureExtension(const std::string& path)
{
    const std::string ext = LowerExtension(path);
    return ext == ".bmp" || ext == ".png" || ext == ".svg" || ext == ".pdf";
}

bool EncodePicture(CChartWnd& wnd, int width, int height, bool bWindow, EPictureFormat format,
                   std::vector<std::uint8_t>& bytes)
{
    if (!IsPictureSizeAllowed(width, height)) return false;
    switch (format) {
    case EPictureFormat::kBmp:
        return EncodeRaster(wnd, width, height, bWindow, false, bytes);
    case EPictureFormat::kPng:
        return EncodeRaster(wnd, width, height, bWindow, true, bytes);
    case EPictureFormat::kSvg:
        return EncodeSvg(wnd, width, height, bWindow, bytes);
    case EPictureFormat::kPdf:
        return EncodePdf(wnd, width, height, bWindow, bytes);
    }
    return false;
}

bool WritePictureFile(const std::string& path, CChartWnd& wnd, int width, int height)
{
    const EPictureFormat format = PictureFormatOfPath(path);
    std::vector<std::uint8_t> bytes;
    QImage image;
    // Made first: a picture that cannot be made does not truncate an existing file. A bitmap is
    // its pixels row for row, so its rows go straight from the image to the file.
    if (format == EPictureFormat::kBmp) {
        if (!PaintPicture(wnd, width, height, image)) return false;
    } else if (!EncodePicture(wnd, width, height, false, format, bytes)) {
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f) return false;
    const bool bAll = format == EPictureFormat::kBmp
                          ? WriteImageBitmap(image, f.get())
                          : std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
    if (std::fclose(f.release()) == 0 && bAll) return true;
    std::remove(path.c_str());  // a full disk leaves no half picture
    return false;
}
