/*
 * Implements the device-context drawing primitives on a QPainter. The constructor saves the
 * painter, keeps its transform as a base, and notes whether the engine has raster operations,
 * whether the device is paged or SVG, and whether it is a 32-bit QImage that logical pixels map
 * onto in whole squares. Each stroke then takes the first path that applies: stores straight into
 * the image bits, a pixel walk of the pen painted as rectangles, or a Qt pen. BeginCopy or
 * BeginShape must run before painter calls so the mapping mode and raster mode are in force. Text
 * uses a QFont and metrics cached per LOGFONT.
 */
#include "platform/qt_painter_dc.h"

#include "platform/qt_fonts.h"
#include "platform/text_layout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Always fully opaque; a COLORREF's high byte is not read.
QColor ToQColor(COLORREF cr)
{
    return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

QString ToQString(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Parametric angle (degrees, counter-clockwise on screen) of the point where the ray from the
// centre through (px, py) meets the ellipse with half-axes a, b.
double EllipseAngle(double cx, double cy, double a, double b, double px, double py)
{
    double dx = px - cx, dy = cy - py;  // screen y grows downwards
    // The centre itself has no direction and is given angle 0.
    if (dx == 0 && dy == 0) return 0.0;
    double theta = std::atan2(dy, dx);
    // The ellipse point at parameter phi, (a cos phi, b sin phi), lies on the ray at polar angle
    // theta when tan phi = a tan theta / b; atan2 keeps the quadrant. Example: a = 2, b = 1, theta
    // = 45 degrees gives phi of about 63.4 degrees.
    double phi = std::atan2(a * std::sin(theta), b * std::cos(theta));
    return phi * 180.0 / M_PI;
}

// Consecutive pixels of the same state in a row or a column become one rectangle.
void CollectRuns(const std::vector<PenPixel>& pixels, QList<QRect>& on, QList<QRect>& off)
{
    // The first two pixels fix the step of a run; later pixels join only with the same state and
    // the same step. Example: on pixels (3,5), (4,5), (5,5) then off (6,5) give the on rectangle
    // (3,5)-(5,5) and a single off pixel. Diagonal neighbours each become a one-pixel rectangle.
    size_t i = 0;
    while (i < pixels.size()) {
        const PenPixel& s = pixels[i];
        size_t j = i + 1;
        int dx = 0, dy = 0;
        if (j < pixels.size() && pixels[j].on == s.on) {
            if (pixels[j].y == s.y && std::abs(pixels[j].x - s.x) == 1)
                dx = pixels[j].x - s.x;
            else if (pixels[j].x == s.x && std::abs(pixels[j].y - s.y) == 1)
                dy = pixels[j].y - s.y;
        }
        if (dx != 0 || dy != 0) {
            while (j < pixels.size() && pixels[j].on == s.on &&
                   pixels[j].x == pixels[j - 1].x + dx && pixels[j].y == pixels[j - 1].y + dy)
                ++j;
        }
        const PenPixel& e = pixels[j - 1];
        // A QRect from two corner points includes both corners, so a lone pixel becomes a 1 x 1
        // rectangle.
        QRect r(QPoint(std::min(s.x, e.x), std::min(s.y, e.y)),
                QPoint(std::max(s.x, e.x), std::max(s.y, e.y)));
        (s.on ? on : off).append(r);
        i = j;
    }
}

}  // namespace

CQtPainterDC::CQtPainterDC(QPainter* painter) : m_painter(painter)
{
    // Paired with the restore in the destructor, so the state set here and by BeginCopy and
    // BeginShape does not outlive this object.
    m_painter->save();
    // BeginCopy replaces the world transform with the logical mapping times this base, so repeated
    // calls never stack mappings.
    m_baseTransform = m_painter->worldTransform();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    QPaintEngine* engine = m_painter->paintEngine();
    // Without raster-op support BeginShape leaves every ROP2 as plain painting.
    m_rasterOps = engine != nullptr && engine->hasFeature(QPaintEngine::RasterOpModes);
    // Printers, PDF and SVG writers: draw with Qt's own pens, not pixel by pixel, so the
    // output stays vectors.
    m_paged = dynamic_cast<QPagedPaintDevice*>(m_painter->device()) != nullptr ||
              (engine != nullptr && engine->type() == QPaintEngine::SVG);
    QPaintDevice* dev = m_painter->device();
    // The direct path needs a 32-bit image whose device transform is a pure scale equal to a whole
    // pixel ratio plus a whole logical offset. Example: ratio 2 and a translation of (10, 6) give
    // offsets (5, 3) and scale 2, so logical (0, 0) covers image pixels (10..11, 6..7).
    if (dev != nullptr && dev->devType() == QInternal::Image) {
        auto* img = static_cast<QImage*>(dev);
        const QImage::Format f = img->format();
        // Logical units must land on whole squares of image pixels: no window or viewport scale,
        // a whole pixel ratio, and an offset of whole logical pixels.
        const QTransform device = m_painter->deviceTransform();
        const qreal ratio = img->devicePixelRatio();
        const int scale = static_cast<int>(ratio);
        const qreal dx = device.dx() / ratio;
        const qreal dy = device.dy() / ratio;
        if ((f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
             f == QImage::Format_ARGB32_Premultiplied) &&
            scale >= 1 && ratio == scale && device.type() <= QTransform::TxScale &&
            device.m11() == ratio && device.m22() == ratio && dx == std::floor(dx) &&
            dy == std::floor(dy)) {
            m_image = img;
            m_nDirectDx = static_cast<int>(dx);
            m_nDirectDy = static_cast<int>(dy);
            m_nDirectScale = scale;
        }
    }
}

CQtPainterDC::~CQtPainterDC()
{
    // Lines still held by a batch left open go to the painter while it is ours.
    FlushBatch();
    // Restores the state saved in the constructor.
    m_painter->restore();
}

// ---- state -------------------------------------------------------------------------------

bool CQtPainterDC::PixelExact() const
{
    // Under a non-text map mode, equal window and viewport extents give a 1:1 mapping; any other
    // extents scale pixels.
    if (GetMapMode() != MM_TEXT) {
        SIZE we = GetWindowExt(), ve = GetViewportExt();
        if (we.cx != ve.cx || we.cy != ve.cy) return false;
    }
    // A base transform beyond translation, or a paged device, breaks the one-to-one pixel mapping.
    return !m_paged && m_baseTransform.type() <= QTransform::TxTranslate;
}

void CQtPainterDC::BeginCopy()
{
    QTransform logical;
    POINT wo = GetWindowOrg(), vo = GetViewportOrg();
    double sx = 1.0, sy = 1.0;
    if (GetMapMode() == MM_ANISOTROPIC) {
        SIZE we = GetWindowExt(), ve = GetViewportExt();
        // Only MM_ANISOTROPIC scales; other map modes keep scale 1 and translate only.
        sx = static_cast<double>(ve.cx) / we.cx;
        sy = static_cast<double>(ve.cy) / we.cy;
    }
    // A logical point p lands at (p - window origin) * scale + viewport origin. Example: window
    // origin 100, viewport origin 10, extents 200 and 100: x = 300 maps to (300 - 100) * 0.5 + 10
    // = 110.
    logical = QTransform::fromTranslate(-wo.x, -wo.y) * QTransform::fromScale(sx, sy) *
              QTransform::fromTranslate(vo.x, vo.y);
    m_painter->setWorldTransform(logical * m_baseTransform);
    // Reset on every call so the raster mode of an earlier shape does not carry over to a copy.
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->setBackgroundMode(Qt::TransparentMode);
}

bool CQtPainterDC::BeginShape()
{
    BeginCopy();
    int rop = GetROP2();
    // R2_NOP draws nothing; callers stop when this returns false.
    if (rop == R2_NOP) return false;
    if (!m_rasterOps) return true;  // copy is the best such a device can do
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    // Maps each ROP2 to the Qt raster operation with the same truth table; R2_BLACK and R2_WHITE
    // stay plain because PenColor and BrushColor already give their colour.
    switch (rop) {
    case R2_NOTMERGEPEN:
        mode = QPainter::RasterOp_NotSourceAndNotDestination;
        break;
    case R2_MASKNOTPEN:
        mode = QPainter::RasterOp_NotSourceAndDestination;
        break;
    case R2_NOTCOPYPEN:
        mode = QPainter::RasterOp_NotSource;
        break;
    case R2_MASKPENNOT:
        mode = QPainter::RasterOp_SourceAndNotDestination;
        break;
    case R2_NOT:
        mode = QPainter::RasterOp_NotDestination;
        break;
    case R2_XORPEN:
        mode = QPainter::RasterOp_SourceXorDestination;
        break;
    case R2_NOTMASKPEN:
        mode = QPainter::RasterOp_NotSourceOrNotDestination;
        break;
    case R2_MASKPEN:
        mode = QPainter::RasterOp_SourceAndDestination;
        break;
    case R2_NOTXORPEN:
        mode = QPainter::RasterOp_NotSourceXorDestination;
        break;
    case R2_MERGENOTPEN:
        mode = QPainter::RasterOp_NotSourceOrDestination;
        break;
    case R2_MERGEPENNOT:
        mode = QPainter::RasterOp_SourceOrNotDestination;
        break;
    case R2_MERGEPEN:
        mode = QPainter::RasterOp_SourceOrDestination;
        break;
    default:
        break;  // R2_COPYPEN, R2_BLACK, R2_WHITE: plain painting
    }
    m_painter->setCompositionMode(mode);
    return true;
}

QColor CQtPainterDC::PenColor() const
{
    switch (GetROP2()) {
    case R2_BLACK:
        return QColor(0, 0, 0);
    case R2_WHITE:
        return QColor(255, 255, 255);
    default:
        return ToQColor(GetPenAttr().crColor);
    }
}

uint32_t CQtPainterDC::PenArgb() const
{
    // PenColor().rgb() without making a QColor: direct writes ask for it once per line.
    switch (GetROP2()) {
    case R2_BLACK:
        // Same layout as QColor::rgb(): alpha 0xFF, then red, green, blue. Example: RGB(255, 128,
        // 0) gives 0xFFFF8000.
        return 0xFF000000u;
    case R2_WHITE:
        return 0xFFFFFFFFu;
    default: {
        const COLORREF cr = GetPenAttr().crColor;
        return 0xFF000000u | (static_cast<uint32_t>(GetRValue(cr)) << 16) |
               (static_cast<uint32_t>(GetGValue(cr)) << 8) | GetBValue(cr);
    }
    }
}

QColor CQtPainterDC::BrushColor() const
{
    switch (GetROP2()) {
    case R2_BLACK:
        return QColor(0, 0, 0);
    case R2_WHITE:
        return QColor(255, 255, 255);
    default:
        return ToQColor(GetBrushAttr().crColor);
    }
}

bool CQtPainterDC::HasPen() const
{
    return GetPenAttr().nStyle != PS_NULL;
}
bool CQtPainterDC::HasBrush() const
{
    return GetBrushAttr().nStyle != BS_NULL;
}
bool CQtPainterDC::IsThinPen() const
{
    // Widths 0 and 1 both count as one-pixel pens.
    return GetPenAttr().nWidth <= 1;
}

// ---- pens --------------------------------------------------------------------------------

bool CQtPainterDC::BeginDirect(DirectTarget& t) const
{
    // Raw stores bypass the painter, so any clip or opacity other than 1 would be ignored; those
    // cases use painter paths instead.
    if (m_image == nullptr || !PixelExact() || m_painter->hasClipping() ||
        m_painter->opacity() != 1.0)
        return false;
    const int rop = GetROP2();
    // Stores overwrite, so only ROP2 modes whose result is just the pen colour qualify.
    if (rop != R2_COPYPEN && rop != R2_BLACK && rop != R2_WHITE) return false;
    const POINT wo = GetWindowOrg(), vo = GetViewportOrg();
    // The painter has been painting into these bits since it began (it detached them then), so
    // reading the address without detaching again reaches the same pixels.
    t.bits = reinterpret_cast<uint32_t*>(const_cast<uchar*>(m_image->constBits()));
    // Stride in 32-bit pixels, not bytes.
    t.stride = m_image->bytesPerLine() / 4;
    t.scale = m_nDirectScale;
    // Width and height in logical pixels, each of scale x scale image pixels.
    t.width = m_image->width() / m_nDirectScale;
    t.height = m_image->height() / m_nDirectScale;
    // A logical x lands at x + dx in logical image pixels. Example: window origin 50, viewport
    // origin 0 and an offset of 5 give dx = -45, so logical 50 lands at 5. PixelExact already
    // excluded any extent scaling.
    t.dx = vo.x - wo.x + m_nDirectDx;
    t.dy = vo.y - wo.y + m_nDirectDy;
    return true;
}

void CQtPainterDC::DirectTarget::Fill(int x0, int y0, int x1, int y1, uint32_t argb) const
{
    // In 64 bits: logical coordinates may reach the ends of the 32-bit range.
    const long long l = std::max<long long>(0, static_cast<long long>(x0) + dx);
    // Both ends are inclusive and clamped to the image; when the clamp leaves l > r or t > b the
    // loops run zero times. Example: scale 2, x0 = 3, x1 = 4, dx = 0 fill image columns 6..9.
    const long long r = std::min<long long>(width - 1, static_cast<long long>(x1) + dx);
    const long long t = std::max<long long>(0, static_cast<long long>(y0) + dy);
    const long long b = std::min<long long>(height - 1, static_cast<long long>(y1) + dy);
    // A logical pixel is a square of scale x scale image pixels. The bounds are locals: the
    // pixel stores may alias the target's own int fields, which would be read again per store.
    const long long s = scale;
    const long long top = t * s, bottom = (b + 1) * s, left = l * s, right = (r + 1) * s;
    uint32_t* const base = bits;
    const long long pitch = stride;
    for (long long y = top; y < bottom; ++y) {
        uint32_t* row = base + y * pitch;
        for (long long x = left; x < right; ++x) row[x] = argb;
    }
}

bool CQtPainterDC::BeginDirectPen(DirectTarget& t) const
{
    // BeginDirect comes last because it is the test that fills t.
    return HasPen() && IsThinPen() && IsSolidPenStyle(GetPenAttr().nStyle) && BeginDirect(t);
}

void CQtPainterDC::PaintPenPixels(const std::vector<PenPixel>& pixels)
{
    DirectTarget t;
    if (BeginDirect(t)) {
        const uint32_t on = PenArgb();
        // Gap pixels are written only in OPAQUE background mode; in transparent mode they stay
        // untouched.
        const bool opaque = GetBkMode() == OPAQUE;
        const uint32_t off = ToQColor(GetBkColor()).rgb();
        for (const PenPixel& p : pixels) {
            if (p.on)
                t.Put(p.x, p.y, on);
            else if (opaque)
                t.Put(p.x, p.y, off);
        }
        return;
    }
    QList<QRect> on, off;
    CollectRuns(pixels, on, off);
    // Runs are filled with brush colour and no pen, under whatever composition mode BeginShape
    // set, so raster operations apply per rectangle.
    m_painter->setPen(Qt::NoPen);
    if (!on.isEmpty()) {
        m_painter->setBrush(PenColor());
        m_painter->drawRects(on);
    }
    if (!off.isEmpty() && GetBkMode() == OPAQUE) {
        m_painter->setBrush(ToQColor(GetBkColor()));
        m_painter->drawRects(off);
    }
    // The brush is cleared so later painter calls do not inherit the pen or background colour.
    m_painter->setBrush(Qt::NoBrush);
}

namespace {

// bPaged: a printer, PDF or SVG writer. There a one-pixel pen is one logical pixel wide, scaled
// with the picture: a cosmetic pen became the device's thinnest hairline, on which the dots and
// dashes of the dotted styles, laid out in device units, ran together and printed solid.
QPen QtPenFor(const PenAttr& pen, const QColor& color, bool thin, bool bPaged)
{
    // Wide pens ignore the dash style.
    if (!thin) {
        // Wide pens are always solid, with round ends and joins.
        return QPen(color, pen.nWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    }
    // On screens width 0 with cosmetic set is one device pixel at any transform; on paged devices
    // width 1 scales with the picture. Qt reads the dash pattern in units of the pen width.
    QPen p(color, bPaged ? 1 : 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setCosmetic(!bPaged);
    std::vector<int> pattern = PenDashPattern(pen.nStyle);
    if (!pattern.empty()) {
        QList<qreal> dashes;
        for (int len : pattern) dashes.append(len);
        p.setDashPattern(dashes);
    }
    return p;
}

}  // namespace

void CQtPainterDC::StrokePolyline(const POINT* pts, int nCount, bool closed)
{
    // Nothing with a null pen or no points.
    if (!HasPen() || nCount < 1) return;
    const PenAttr& pen = GetPenAttr();
    DirectTarget t;
    // When DirectPen gives a target, the polyline's pixels go straight into the image, with no
    // dash pattern and the final end pixel left out.
    if (DirectPen(t)) {
        const uint32_t argb = PenArgb();
        ForEachPolylinePixel(pts, nCount, closed, false,
                             [&t, argb](int x, int y) { t.Put(x, y, argb); });
        return;
    }
    // The pixel walk carries the dash pattern across segments and paints gaps itself, which Qt's
    // per-segment dashes would not.
    if (IsThinPen() && PixelExact()) {
        PaintPenPixels(WalkPolyline(pts, nCount, closed, false, PenDashPattern(pen.nStyle)));
        return;
    }
    m_painter->setPen(QtPenFor(pen, PenColor(), IsThinPen(), m_paged));
    m_painter->setBrush(Qt::NoBrush);
    // Qt's opaque background mode paints the dash gaps in the background colour.
    if (GetBkMode() == OPAQUE) {
        m_painter->setBackgroundMode(Qt::OpaqueMode);
        m_painter->setBackground(ToQColor(GetBkColor()));
    }
    QPolygon poly;
    for (int i = 0; i < nCount; ++i) poly << QPoint(pts[i].x, pts[i].y);
    // Closed outlines are drawn as a polygon; the brush was cleared above, so nothing is filled.
    if (closed)
        m_painter->drawPolygon(poly);
    else if (IsThinPen()) {
        // Segment by segment, so the final end pixel stays unpainted.
        for (int i = 0; i + 1 < nCount; ++i) m_painter->drawLine(poly[i], poly[i + 1]);
    } else {
        // Wide open lines as one polyline, so their round joins connect the segments.
        m_painter->drawPolyline(poly);
    }
    // Reset so later fills and text do not get an opaque background.
    m_painter->setBackgroundMode(Qt::TransparentMode);
}

void CQtPainterDC::StrokePath(const QPainterPath& path)
{
    if (!HasPen()) return;
    const PenAttr& pen = GetPenAttr();
    DirectTarget t;
    if (BeginDirectPen(t)) {
        const uint32_t argb = PenArgb();
        std::vector<POINT> pts;
        // Curves are flattened to polygons; each point is floored to the pixel holding it, which
        // is why callers shift points by 0.5 to pixel centres.
        for (const QPolygonF& poly : path.toSubpathPolygons()) {
            pts.clear();
            for (const QPointF& q : poly)
                pts.push_back(POINT{static_cast<int32_t>(std::floor(q.x())),
                                    static_cast<int32_t>(std::floor(q.y()))});
            if (pts.empty()) continue;
            // A subpath counts as closed only with more than two points; an open one includes its
            // last pixel, while a closed one ends back on its first.
            const bool closed = poly.isClosed() && pts.size() > 2;
            ForEachPolylinePixel(pts.data(), static_cast<int>(pts.size()), closed, !closed,
                                 [&t, argb](int x, int y) { t.Put(x, y, argb); });
        }
        return;
    }
    if (IsThinPen() && PixelExact()) {
        std::vector<int> pattern = PenDashPattern(pen.nStyle);
        std::vector<PenPixel> pixels;
        // All subpaths are walked with the same pattern and collected, then painted in one call.
        for (const QPolygonF& poly : path.toSubpathPolygons()) {
            std::vector<POINT> pts;
            pts.reserve(static_cast<size_t>(poly.size()));
            for (const QPointF& q : poly)
                pts.push_back(POINT{static_cast<int32_t>(std::floor(q.x())),
                                    static_cast<int32_t>(std::floor(q.y()))});
            if (pts.empty()) continue;
            bool closed = poly.isClosed() && pts.size() > 2;
            std::vector<PenPixel> part =
                WalkPolyline(pts.data(), static_cast<int>(pts.size()), closed, !closed, pattern);
            pixels.insert(pixels.end(), part.begin(), part.end());
        }
        PaintPenPixels(pixels);
        return;
    }
    m_painter->setBrush(Qt::NoBrush);
    if (GetBkMode() == OPAQUE) {
        m_painter->setBackgroundMode(Qt::OpaqueMode);
        m_painter->setBackground(ToQColor(GetBkColor()));
    }
    m_painter->strokePath(path, QtPenFor(pen, PenColor(), IsThinPen(), m_paged));
    m_painter->setBackgroundMode(Qt::TransparentMode);
}

// ---- primitives --------------------------------------------------------------------------

void CQtPainterDC::DoLine(POINT from, POINT to)
{
    // Charts draw many short solid lines: straight into the image, without painter state.
    DirectTarget t;
    if (DirectPen(t)) {
        const uint32_t argb = PenArgb();
        // Upright and level lines, the most common, as straight runs (the end pixel left out).
        if (from.x == to.x && from.y != to.y) {
            const bool down = to.y > from.y;
            t.Fill(from.x, down ? from.y : to.y + 1, from.x, down ? to.y - 1 : from.y, argb);
        } else if (from.y == to.y && from.x != to.x) {
            const bool right = to.x > from.x;
            t.Fill(right ? from.x : to.x + 1, from.y, right ? to.x - 1 : from.x, from.y, argb);
        } else {
            ForEachLinePixel(from, to, false, [&t, argb](int x, int y) { t.Put(x, y, argb); });
        }
        return;
    }
    // Otherwise the line is a two-point open polyline, with painter state set first.
    if (!BeginShape()) return;
    POINT pts[2] = {from, to};
    StrokePolyline(pts, 2, false);
}

void CQtPainterDC::DoRectangle(const RECT& rc)
{
    if (!BeginShape()) return;
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    const bool pen = HasPen();
    if (HasBrush()) {
        // With a pen, only the inside of the outline, so no pixel is painted twice.
        QRect fill =
            pen ? QRect(rc.left + 1, rc.top + 1, w - 2, h - 2) : QRect(rc.left, rc.top, w, h);
        if (fill.width() > 0 && fill.height() > 0) m_painter->fillRect(fill, BrushColor());
    }
    if (!pen) return;
    const PenAttr& attr = GetPenAttr();
    if (IsThinPen()) {
        DirectTarget t;
        if (BeginDirectPen(t)) {
            // The ring of outer pixels, as straight runs (a pixel met twice is the same colour).
            const uint32_t argb = PenArgb();
            const int l = rc.left, top = rc.top, r = rc.right - 1, b = rc.bottom - 1;
            t.Fill(l, top, r, top, argb);
            t.Fill(l, b, r, b, argb);
            t.Fill(l, top, l, b, argb);
            t.Fill(r, top, r, b, argb);
            return;
        }
        if (PixelExact()) {
            PaintPenPixels(WalkRectOutline(rc, PenDashPattern(attr.nStyle)));
            return;
        }
        // The ring runs through the outer pixels, one pixel inside right and bottom, as a closed
        // polyline.
        POINT ring[4] = {POINT{rc.left, rc.top}, POINT{rc.right - 1, rc.top},
                         POINT{rc.right - 1, rc.bottom - 1}, POINT{rc.left, rc.bottom - 1}};
        StrokePolyline(ring, 4, true);
        return;
    }
    // Square caps and miter joins keep the wide outline's corners square.
    QPen qpen(PenColor(), attr.nWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    m_painter->setPen(qpen);
    m_painter->setBrush(Qt::NoBrush);
    // Width and height one less so the pen's centre line runs through the outer ring of pixels,
    // from left, top to right - 1, bottom - 1.
    m_painter->drawRect(QRect(rc.left, rc.top, w - 1, h - 1));
}

void CQtPainterDC::DoFillRect(const RECT& rc, const BrushAttr& brush)
{
    // Uses the brush passed in, not the selected one, and ignores the ROP2 mode.
    if (brush.nStyle == BS_NULL) return;
    BeginCopy();
    m_painter->fillRect(QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top),
                        ToQColor(brush.crColor));
}

void CQtPainterDC::DoFrameRect(const RECT& rc, const BrushAttr& brush)
{
    if (brush.nStyle == BS_NULL) return;
    BeginCopy();
    const QColor c = ToQColor(brush.crColor);
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    // Two pixels or less across, the frame covers the whole box.
    if (w <= 2 || h <= 2) {
        m_painter->fillRect(QRect(rc.left, rc.top, w, h), c);
        return;
    }
    m_painter->fillRect(QRect(rc.left, rc.top, w, 1), c);
    m_painter->fillRect(QRect(rc.left, rc.bottom - 1, w, 1), c);
    // The side strips skip the top and bottom rows, so no pixel is filled twice. Example: w = 10,
    // h = 5 gives two rows of 10 and two columns of 3.
    m_painter->fillRect(QRect(rc.left, rc.top + 1, 1, h - 2), c);
    m_painter->fillRect(QRect(rc.right - 1, rc.top + 1, 1, h - 2), c);
}

void CQtPainterDC::DoPolygon(const POINT* pts, int nCount)
{
    if (!BeginShape()) return;
    if (HasBrush()) {
        // Pixel (x, y) is filled when the point (x, y) is inside: shift to pixel centres.
        QPolygonF poly;
        // Shifting by half a pixel makes Qt's coverage of pixel centres match pixels whose corner
        // point lies inside.
        for (int i = 0; i < nCount; ++i) poly << QPointF(pts[i].x + 0.5, pts[i].y + 0.5);
        m_painter->setPen(Qt::NoPen);
        m_painter->setBrush(BrushColor());
        m_painter->drawPolygon(poly,
                               GetPolyFillMode() == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    }
    // The outline is stroked after the fill, so it stays on top.
    StrokePolyline(pts, nCount, true);
}

void CQtPainterDC::DoPolyline(const POINT* pts, int nCount)
{
    // Held lines on the image need no painter state.
    if (!m_bHeldDirect && !BeginShape()) return;
    StrokePolyline(pts, nCount, false);
}

void CQtPainterDC::DoPolyBezier(const POINT* pts, int nCount)
{
    if (!BeginShape()) return;
    QPainterPath path(QPointF(pts[0].x + 0.5, pts[0].y + 0.5));
    // Each cubic takes the next three points; fewer than three left over are dropped. Example: 7
    // points give two curves, 6 points give one.
    for (int i = 1; i + 2 < nCount; i += 3) {
        path.cubicTo(QPointF(pts[i].x + 0.5, pts[i].y + 0.5),
                     QPointF(pts[i + 1].x + 0.5, pts[i + 1].y + 0.5),
                     QPointF(pts[i + 2].x + 0.5, pts[i + 2].y + 0.5));
    }
    StrokePath(path);
}

void CQtPainterDC::DoEllipse(const RECT& rc)
{
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    // Two pixels or less in either direction, the shape is drawn as a rectangle.
    if (w <= 2 || h <= 2) {
        // Too small to be round: the outline covers the box.
        DoRectangle(rc);
        return;
    }
    if (!BeginShape()) return;
    // The outline runs through the centres of the outermost pixels of the box.
    QPainterPath outline;
    outline.addEllipse(QRectF(rc.left + 0.5, rc.top + 0.5, w - 1, h - 1));
    if (HasBrush()) {
        QPainterPath fill;
        // With a pen the fill stops at the outline's centre line, under the stroke; without one it
        // reaches the box edges.
        if (HasPen())
            fill = outline;
        else
            fill.addEllipse(QRectF(rc.left, rc.top, w, h));
        m_painter->fillPath(fill, BrushColor());
    }
    StrokePath(outline);
}

void CQtPainterDC::DrawArcShape(ArcShape shape, const RECT& rc, POINT ptStart, POINT ptEnd)
{
    if (!BeginShape()) return;
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    // This centre is also the centre of both the outline box and the full box, so the start and
    // end angles suit either.
    const double cx = (rc.left + rc.right) / 2.0, cy = (rc.top + rc.bottom) / 2.0;

    auto build = [&](const QRectF& box, bool closedShape) {
        const double a = box.width() / 2.0, b = box.height() / 2.0;
        double start = EllipseAngle(cx, cy, a, b, ptStart.x + 0.5, ptStart.y + 0.5);
        double end = EllipseAngle(cx, cy, a, b, ptEnd.x + 0.5, ptEnd.y + 0.5);
        // The sweep runs counter-clockwise from start to end. Example: start 350 and end 10 give
        // fmod(380, 360) = 20 degrees.
        double sweep = std::fmod(end - start + 720.0, 360.0);
        if (sweep <= 1e-9) sweep = 360.0;  // the same radial twice: the whole ellipse
        QPainterPath path;
        // A pie joins the centre to both arc ends; a chord closes the arc with a straight line; an
        // arc stays open.
        if (shape == ArcShape::Pie && closedShape) {
            path.moveTo(box.center());
            path.arcTo(box, start, sweep);
            path.closeSubpath();
        } else {
            path.arcMoveTo(box, start);
            path.arcTo(box, start, sweep);
            if (closedShape) path.closeSubpath();
        }
        return path;
    };

    const QRectF outlineBox(rc.left + 0.5, rc.top + 0.5, w - 1, h - 1);
    const bool filled = shape != ArcShape::Arc && HasBrush();
    QPainterPath outline = build(outlineBox, shape != ArcShape::Arc);
    if (filled) {
        // Without a pen the fill is rebuilt on the full box, closed, so it reaches the box edges.
        QPainterPath fill = HasPen() ? outline : build(QRectF(rc.left, rc.top, w, h), true);
        m_painter->fillPath(fill, BrushColor());
    }
    StrokePath(outline);
}

void CQtPainterDC::DoArc(const RECT& rc, POINT ptStart, POINT ptEnd)
{
    DrawArcShape(ArcShape::Arc, rc, ptStart, ptEnd);
}

void CQtPainterDC::DoPie(const RECT& rc, POINT ptStart, POINT ptEnd)
{
    DrawArcShape(ArcShape::Pie, rc, ptStart, ptEnd);
}

void CQtPainterDC::DoChord(const RECT& rc, POINT ptStart, POINT ptEnd)
{
    DrawArcShape(ArcShape::Chord, rc, ptStart, ptEnd);
}

// ---- pixels ------------------------------------------------------------------------------

COLORREF CQtPainterDC::DoSetPixel(int x, int y, COLORREF cr)
{
    BeginCopy();
    // Ignores the ROP2 mode and returns the colour asked for, not the colour stored.
    m_painter->fillRect(QRect(x, y, 1, 1), ToQColor(cr));
    return cr;
}

COLORREF CQtPainterDC::DoGetPixel(int x, int y)
{
    QPaintDevice* dev = m_painter->device();
    // Only image devices can be read; others report CLR_INVALID.
    if (dev == nullptr || dev->devType() != QInternal::Image) return CLR_INVALID;
    BeginCopy();
    // To the image's own pixels, the device pixel ratio included.
    QPointF p = m_painter->deviceTransform().map(QPointF(x + 0.5, y + 0.5));
    const QImage* img = static_cast<const QImage*>(dev);
    int px = static_cast<int>(std::floor(p.x())), py = static_cast<int>(std::floor(p.y()));
    if (!img->valid(px, py)) return CLR_INVALID;
    QRgb rgb = img->pixel(px, py);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// ---- text --------------------------------------------------------------------------------

const QFont& CQtPainterDC::CurrentQFont()
{
    const LOGFONT& lf = GetFontAttr();
    // The cache is rebuilt only when the selected LOGFONT differs from the one it was built from.
    if (!m_haveFont || !LogFontEquals(lf, m_fontKey)) {
        m_fontKey = lf;
        m_qfont = QFontFromLogFont(lf);
        // Metrics are built for the painter's device so they use its resolution.
        m_metrics = std::make_unique<QFontMetricsF>(m_qfont, m_painter->device());
        // Whole-pixel ascent and line height, the same for measuring and drawing; asked once
        // per font (each question goes to the font engine).
        m_nAscent = static_cast<int>(std::lround(m_metrics->ascent()));
        m_nLineHeight = static_cast<int>(std::lround(m_metrics->ascent() + m_metrics->descent()));
        // A new font starts the number-advance check over.
        m_numberAdvances = NumberAdvances::kUnchecked;
        m_nNumbersMeasured = 0;
        m_haveFont = true;
    }
    return m_qfont;
}

const QFontMetricsF& CQtPainterDC::CurrentMetrics()
{
    CurrentQFont();
    return *m_metrics;
}

namespace {

// The characters of numbers as labels write them.
constexpr char kNumberChars[] = "0123456789.,-+%";
constexpr int kNumberCharCount = sizeof kNumberChars - 1;
// Numbers a font measures by shaping before its advances are checked.
constexpr int kNumbersBeforeCheck = 64;

int NumberCharIndex(char c)
{
    // Indexes follow the order of kNumberChars; any other character gives -1.
    if (c >= '0' && c <= '9') return c - '0';
    switch (c) {
    case '.':
        return 10;
    case ',':
        return 11;
    case '-':
        return 12;
    case '+':
        return 13;
    case '%':
        return 14;
    default:
        return -1;
    }
}

}  // namespace

void CQtPainterDC::CheckNumberAdvances(const QFontMetricsF& fm)
{
    // Stores the advance of each character alone, then compares every ordered pair, 15 x 15, with
    // the sum of its two advances.
    for (int i = 0; i < kNumberCharCount; ++i)
        m_numberAdvance[static_cast<std::size_t>(i)] =
            fm.horizontalAdvance(QString(QLatin1Char(kNumberChars[i])));
    m_numberAdvances = NumberAdvances::kExact;
    for (int i = 0; i < kNumberCharCount; ++i) {
        for (int j = 0; j < kNumberCharCount; ++j) {
            const char pair[2] = {kNumberChars[i], kNumberChars[j]};
            if (fm.horizontalAdvance(QString::fromLatin1(pair, 2)) !=
                m_numberAdvance[static_cast<std::size_t>(i)] +
                    m_numberAdvance[static_cast<std::size_t>(j)]) {
                // One pair that differs means kerning or shaping, and the summed fast path stays
                // off for this font.
                m_numberAdvances = NumberAdvances::kShaped;
                return;
            }
        }
    }
}

int CQtPainterDC::MeasureLine(std::string_view text)
{
    const QFontMetricsF& fm = CurrentMetrics();
    // Only strings of 1 to 64 characters, all from kNumberChars, can use summed advances; once the
    // font is shaped the scan is skipped.
    if (m_numberAdvances != NumberAdvances::kShaped && !text.empty() && text.size() <= 64) {
        bool bNumber = true;
        for (char c : text) bNumber = bNumber && NumberCharIndex(c) >= 0;
        // The check runs once, at the 64th number measured with this font.
        if (bNumber && m_numberAdvances == NumberAdvances::kUnchecked &&
            ++m_nNumbersMeasured >= kNumbersBeforeCheck)
            CheckNumberAdvances(fm);
        if (bNumber && m_numberAdvances == NumberAdvances::kExact) {
            double width = 0.0;
            for (char c : text)
                width += m_numberAdvance[static_cast<std::size_t>(NumberCharIndex(c))];
            // Example: advances 7, 7, 3.5, 7 for "12.5" sum to 24.5, reported as 25.
            return static_cast<int>(std::ceil(width));
        }
    }
    return static_cast<int>(std::ceil(fm.horizontalAdvance(ToQString(text))));
}

int CQtPainterDC::DoDrawText(std::string_view text, RECT& rc, UINT nFormat)
{
    CurrentMetrics();
    const int lineHeight = m_nLineHeight;
    auto measure = [this](std::string_view s) { return MeasureLine(s); };
    const bool bWrap = (nFormat & DT_WORDBREAK) && !(nFormat & DT_SINGLELINE);
    // The shortcut applies only to unwrapped text that is clipped and not just measured.
    if (!bWrap && !(nFormat & (DT_CALCRECT | DT_NOCLIP))) {
        const RECT c = Normalized(rc.left, rc.top, rc.right, rc.bottom);
        if (c.left == c.right || c.top == c.bottom) {
            // Clipped to nothing (a label cell narrower than a pixel): nothing shows, and the
            // height the layout would give needs no measuring.
            if (nFormat & DT_SINGLELINE) {
                // In 64 bits: a degenerate chart's rectangle may reach the ends of the 32-bit
                // range.
                const long long height = static_cast<long long>(rc.bottom) - rc.top;
                long long top = 0;
                if (nFormat & DT_VCENTER)
                    top = (height - lineHeight) / 2;
                else if (nFormat & DT_BOTTOM)
                    top = height - lineHeight;
                return static_cast<int>(std::clamp<long long>(top + lineHeight, INT_MIN, INT_MAX));
            }
            int lines = 1;
            // Counts line breaks; CR LF counts once. Example: "a\r\nb\nc" gives 3 lines.
            for (size_t i = 0; i < text.size(); ++i) {
                if (text[i] == '\r' || text[i] == '\n') {
                    ++lines;
                    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                }
            }
            return lines * lineHeight;
        }
    }
    TextLayout layout = LayoutText(text, rc, nFormat, lineHeight, measure);
    // DT_CALCRECT writes back right and bottom from the layout and draws nothing.
    if (nFormat & DT_CALCRECT) {
        rc.right = layout.bounds.right;
        rc.bottom = layout.bounds.bottom;
        return layout.height;
    }
    BeginCopy();
    // Save and restore keep the text clip and font from reaching later calls.
    m_painter->save();
    if (!(nFormat & DT_NOCLIP)) {
        RECT c = Normalized(rc.left, rc.top, rc.right, rc.bottom);
        m_painter->setClipRect(QRect(c.left, c.top, c.right - c.left, c.bottom - c.top),
                               m_painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    m_painter->setFont(m_qfont);
    const QColor textColor = ToQColor(GetTextColor());
    const QColor bkColor = ToQColor(GetBkColor());
    const int ascent = m_nAscent;
    for (const TextLine& line : layout.lines) {
        if (GetBkMode() == OPAQUE && line.width > 0)
            m_painter->fillRect(QRect(line.x, line.y, line.width, lineHeight), bkColor);
        m_painter->setPen(textColor);
        // Each line's baseline lies the cached ascent below its top, so the text sits in the same
        // line box that was measured.
        m_painter->drawText(QPointF(line.x, line.y + ascent), ToQString(line.text));
    }
    m_painter->restore();
    return layout.height;
}

SIZE CQtPainterDC::DoGetTextExtent(std::string_view text)
{
    const QFontMetricsF& fm = CurrentMetrics();
    // Always shaped, without the number fast path; the height is the cached line height.
    return SIZE{static_cast<int32_t>(std::ceil(fm.horizontalAdvance(ToQString(text)))),
                m_nLineHeight};
}

TEXTMETRIC CQtPainterDC::DoGetTextMetrics()
{
    const QFontMetricsF& fm = CurrentMetrics();
    TEXTMETRIC tm;
    tm.tmAscent = m_nAscent;
    // Descent is taken from the cached values so ascent plus descent equals the height exactly.
    tm.tmDescent = m_nLineHeight - m_nAscent;
    tm.tmHeight = m_nLineHeight;
    int em = m_qfont.pixelSize();
    // Internal leading is whatever the height exceeds the em pixel size by, never negative.
    tm.tmInternalLeading = tm.tmHeight > em ? tm.tmHeight - em : 0;
    tm.tmExternalLeading = static_cast<LONG>(std::ceil(fm.leading()));
    tm.tmAveCharWidth = static_cast<LONG>(std::lround(
        fm.horizontalAdvance(QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz")) / 36.0));
    tm.tmMaxCharWidth = static_cast<LONG>(std::ceil(fm.maxWidth()));
    return tm;
}

// ---- device ------------------------------------------------------------------------------

int CQtPainterDC::DoGetDeviceCaps(int nIndex)
{
    QPaintDevice* dev = m_painter->device();
    if (dev == nullptr) return 0;
    auto* paged = dynamic_cast<QPagedPaintDevice*>(dev);
    // Any depth of 24 or more is reported as 32.
    const int depth = dev->depth() >= 24 ? 32 : dev->depth();
    switch (nIndex) {
    case TECHNOLOGY:
        return paged ? DT_RASPRINTER : DT_RASDISPLAY;
    case HORZSIZE:
        return dev->widthMM();
    case VERTSIZE:
        return dev->heightMM();
    case HORZRES:
        return dev->width();
    case VERTRES:
        return dev->height();
    case BITSPIXEL:
        return depth;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return depth <= 8 ? (1 << depth) : -1;
    case RASTERCAPS:
        return RC_BITBLT | (depth <= 8 ? RC_PALETTE : 0);
    case LOGPIXELSX:
        return dev->logicalDpiX();
    case LOGPIXELSY:
        return dev->logicalDpiY();
    case SIZEPALETTE:
        return depth <= 8 ? (1 << depth) : 0;
    case PHYSICALWIDTH:
    case PHYSICALHEIGHT:
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY: {
        // Non-paged devices report their own size and no offset.
        if (paged == nullptr) {
            if (nIndex == PHYSICALWIDTH) return dev->width();
            if (nIndex == PHYSICALHEIGHT) return dev->height();
            return 0;
        }
        const int res = dev->logicalDpiX();
        // Full page and printable area in pixels at the device's horizontal logical resolution;
        // the offsets are the printable area's top-left corner.
        QRect full = paged->pageLayout().fullRectPixels(res);
        QRect paint = paged->pageLayout().paintRectPixels(res);
        if (nIndex == PHYSICALWIDTH) return full.width();
        if (nIndex == PHYSICALHEIGHT) return full.height();
        if (nIndex == PHYSICALOFFSETX) return paint.left();
        return paint.top();
    }
    default:
        return 0;
    }
}

void CQtPainterDC::DoBeginHeld()
{
    // Decided once per batch; the target filled here serves until DoEndHeld.
    m_bHeldDirect = BeginDirectPen(m_heldTarget);
}

void CQtPainterDC::DoEndHeld()
{
    m_bHeldDirect = false;
}

bool CQtPainterDC::DoDrawsWholePixels() const
{
    return m_image != nullptr && PixelExact();
}

RECT CQtPainterDC::DoGetClipBox()
{
    // BeginCopy first, so the clip and transform read below are those of the current mapping.
    BeginCopy();
    QRectF box;
    if (m_painter->hasClipping()) {
        box = m_painter->clipBoundingRect();  // logical coordinates already
    } else {
        QPaintDevice* dev = m_painter->device();
        QRectF devRect(0, 0, dev ? dev->width() : 0, dev ? dev->height() : 0);
        box = m_painter->combinedTransform().inverted().mapRect(devRect);
    }
    // Floor and ceil keep partly covered pixels inside the box.
    return RECT{static_cast<int32_t>(std::floor(box.left())),
                static_cast<int32_t>(std::floor(box.top())),
                static_cast<int32_t>(std::ceil(box.right())),
                static_cast<int32_t>(std::ceil(box.bottom()))};
}
