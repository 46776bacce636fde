// The QPainter device context on devices that are not one-to-one pixel surfaces: a scaled
// painter and a PDF writer (the printer path: Qt's own pens, copy instead of raster operations).
#include "canvas.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTemporaryDir>

namespace {

void DrawMixed(CDeviceContext& dc)
{
    CBrush red(RGB(255, 0, 0));
    dc.SelectObject(&red);
    dc.Rectangle(0, 0, 10, 10);
    CPen dot(PS_DOT, 1, RGB(0, 0, 0));
    dc.SelectObject(&dot);
    dc.SetROP2(R2_XORPEN);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(12, 0, 30, 10);
    dc.SetROP2(R2_COPYPEN);
    dc.Ellipse(0, 12, 20, 30);
    dc.Pie(20, 12, 40, 30, 40, 21, 30, 12);
    dc.MoveTo(0, 35);
    dc.LineTo(40, 35);
    RECT rc{0, 36, 40, 40};
    dc.DrawText("数值", &rc, DT_CENTER | DT_SINGLELINE);
}

TEST(QtPainterDCDevices, ScaledPainterScalesTheShapes)
{
    Canvas c(100, 100);
    {
        QPainter painter(&c.img);
        painter.scale(2, 2);
        CQtPainterDC dc(&painter);
        CBrush red(RGB(255, 0, 0));
        dc.SelectObject(&red);
        dc.Rectangle(5, 5, 15, 15);
    }
    RECT ink = c.Ink();
    EXPECT_NEAR(ink.left, 10, 1);
    EXPECT_NEAR(ink.top, 10, 1);
    EXPECT_NEAR(ink.right, 30, 1);
    EXPECT_NEAR(ink.bottom, 30, 1);
    EXPECT_EQ(c.At(20, 20), RGB(255, 0, 0));
}

TEST(QtPainterDCDevices, PdfWriterActsAsAPrinter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("page.pdf");
    {
        QPdfWriter pdf(path);
        pdf.setResolution(300);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&pdf);
        CQtPainterDC dc(&painter);
        EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 300);
        const int horz = dc.GetDeviceCaps(HORZRES), vert = dc.GetDeviceCaps(VERTRES);
        EXPECT_GT(horz, vert);  // landscape
        EXPECT_GE(dc.GetDeviceCaps(PHYSICALWIDTH), horz);
        EXPECT_GE(dc.GetDeviceCaps(PHYSICALOFFSETX), 0);
        EXPECT_EQ(dc.GetPixel(0, 0), CLR_INVALID);
        // The print view's mapping: hundredths of an inch.
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(100, 100);
        dc.SetViewportExt(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
        dc.SetWindowOrg(-50, -50);
        DrawMixed(dc);
        RECT clip;
        dc.GetClipBox(&clip);
        EXPECT_EQ(clip.left, -50);
        EXPECT_NEAR(clip.right, horz * 100 / 300 - 50, 1);
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_GT(f.size(), 1000);
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}

// On a vector device (PDF, SVG, printer) a one-pixel pen is one logical pixel wide and scales
// with the picture, its dots laid out in those pixels. As a hairline, whose dots are measured in
// the device's units, a dotted gridline printed as a solid line.
TEST(QtPainterDCDevices, VectorDevicesDrawOnePixelPensScaledWithThePicture)
{
    QByteArray data;
    QBuffer buffer(&data);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(400, 400));
    svg.setViewBox(QRect(0, 0, 400, 400));
    {
        QPainter painter(&svg);
        painter.scale(4, 4);  // as a printer's resolution does
        CQtPainterDC dc(&painter);
        CPen dot(PS_DOT, 1, RGB(0, 0, 0));
        dc.SelectObject(&dot);
        dc.MoveTo(0, 50);
        dc.LineTo(100, 50);
    }
    const QString text = QString::fromUtf8(data);
    EXPECT_FALSE(text.contains(QStringLiteral("non-scaling-stroke"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("stroke-width=\"1\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("stroke-dasharray=\"3,3\""))) << text.toStdString();
}

}  // namespace
