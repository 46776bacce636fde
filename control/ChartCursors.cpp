#include "control/ChartCursors.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <cmath>

namespace {

constexpr int kCursorSize = 32;

struct CursorShape {
    QPoint hotSpot;
    double angle;  // degrees (clockwise on screen) of the double arrow's axis from vertical
    bool cross;    // the four-way cross instead of a double arrow
};

CursorShape ShapeOf(CursorKind kind)
{
    switch (kind) {
    case CursorKind::SizeVertical:
        return {QPoint(14, 14), 0.0, false};
    case CursorKind::SizeHorizontal:
        return {QPoint(13, 14), 90.0, false};
    case CursorKind::SizeDiagonalDown:
        return {QPoint(14, 14), -45.0, false};  // top-left/bottom-right
    case CursorKind::SizeDiagonalUp:
        return {QPoint(18, 12), 45.0, false};  // top-right/bottom-left
    case CursorKind::Move:
        return {QPoint(14, 13), 0.0, true};
    case CursorKind::Arrow:
        break;
    }
    return {QPoint(0, 0), 0.0, false};
}

// A vertical double arrow centred on the origin: tips at +-reach, heads headLen long and
// 2 x headHalf wide, a shaft 2 x shaftHalf wide between them.
QPolygonF DoubleArrow(double reach, double headLen, double headHalf, double shaftHalf)
{
    const double neck = reach - headLen;
    return QPolygonF({QPointF(0, -reach), QPointF(headHalf, -neck), QPointF(shaftHalf, -neck),
                      QPointF(shaftHalf, neck), QPointF(headHalf, neck), QPointF(0, reach),
                      QPointF(-headHalf, neck), QPointF(-shaftHalf, neck),
                      QPointF(-shaftHalf, -neck), QPointF(-headHalf, -neck)});
}

// The black pixels of a kind: polygons filled without antialiasing around the hot spot.
QImage ShapeMask(const CursorShape& shape)
{
    QImage img(kCursorSize, kCursorSize, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Pixel centres: the hot spot pixel is the shape's middle.
    p.translate(shape.hotSpot.x() + 0.5, shape.hotSpot.y() + 0.5);
    if (shape.cross) {
        // Thin four-way cross: two long double arrows with small heads.
        const QPolygonF arm = DoubleArrow(10.0, 4.0, 3.5, 0.5);
        p.drawPolygon(arm);
        p.drawPolygon(QTransform().rotate(90).map(arm));
    } else {
        // Diagonals are shorter so that their tips stay in the 32 x 32 cell.
        const bool diagonal = std::fabs(std::fmod(shape.angle, 90.0)) > 1.0;
        const QPolygonF arrow =
            diagonal ? DoubleArrow(10.5, 5.0, 4.5, 1.0) : DoubleArrow(10.0, 5.0, 5.0, 1.0);
        p.drawPolygon(QTransform().rotate(shape.angle).map(arrow));
    }
    p.end();
    return img;
}

bool IsSet(const QImage& img, int x, int y)
{
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return false;
    return qAlpha(img.pixel(x, y)) != 0;
}

}  // namespace

QPoint ChartCursorHotSpot(CursorKind kind)
{
    return ShapeOf(kind).hotSpot;
}

QImage ChartCursorImage(CursorKind kind)
{
    if (kind == CursorKind::Arrow) return QImage();
    const QImage black = ShapeMask(ShapeOf(kind));
    // White rim: every clear pixel that touches the shape (8-neighbourhood).
    QImage out(kCursorSize, kCursorSize, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    for (int y = 0; y < kCursorSize; ++y)
        for (int x = 0; x < kCursorSize; ++x) {
            if (IsSet(black, x, y)) {
                out.setPixel(x, y, qRgba(0, 0, 0, 255));
                continue;
            }
            bool rim = false;
            for (int dy = -1; dy <= 1 && !rim; ++dy)
                for (int dx = -1; dx <= 1 && !rim; ++dx) rim = IsSet(black, x + dx, y + dy);
            if (rim) out.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    return out;
}

QCursor ChartCursor(CursorKind kind)
{
    if (kind == CursorKind::Arrow) return QCursor(Qt::ArrowCursor);
    const QImage img = ChartCursorImage(kind);
    // Monochrome: bitmap 1 = black, mask 1 = drawn.
    QImage bits(kCursorSize, kCursorSize, QImage::Format_MonoLSB);
    QImage mask(kCursorSize, kCursorSize, QImage::Format_MonoLSB);
    bits.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    mask.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < kCursorSize; ++y)
        for (int x = 0; x < kCursorSize; ++x) {
            const QRgb px = img.pixel(x, y);
            mask.setPixel(x, y, qAlpha(px) != 0 ? 1 : 0);
            bits.setPixel(x, y, qAlpha(px) != 0 && qRed(px) == 0 ? 1 : 0);
        }
    const QPoint hot = ChartCursorHotSpot(kind);
    return QCursor(QBitmap::fromImage(bits), QBitmap::fromImage(mask), hot.x(), hot.y());
}
