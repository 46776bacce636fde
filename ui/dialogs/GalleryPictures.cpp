#include "ui/dialogs/GalleryPictures.h"

#include <QPainter>

#include <algorithm>

#include "engine/charts/ChartTypes.h"
#include "engine/window/ChartPaint.h"
#include "engine/window/ChartWnd.h"
#include "platform/qt_painter_dc.h"

namespace {

// Series by category: rises and falls so every family shows its shape.
constexpr double kSample[3][4] = {
    {4.0, 6.0, 5.0, 8.0},
    {3.0, 4.0, 7.0, 5.0},
    {2.0, 5.0, 3.0, 4.0},
};

// A picture is too small for texts: only the shapes, axes and gridlines.
constexpr DWORD kTextFlags = kShowValueAxisLabels | kShowCategoryAxisLabels | kShowValueAxisTitle |
                             kShowCategoryAxisTitle | kShowChartTitle | kShowLegendMask |
                             kShowDataLabels;

void Bevel(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

QImage RenderGalleryChart(int nType, QSize size)
{
    // Shapes are drawn at three times the size and scaled down: at button size the one-pixel
    // gridlines and the fixed margins would crowd them out. Lines and points are drawn at twice
    // the size, so their one-pixel strokes stay visible.
    const bool bStrokes = charttype::IsLineOrArea(nType) && !charttype::IsArea(nType);
    const int kScale = bStrokes || charttype::IsScatter(nType) ? 2 : 3;
    const QSize target = size.expandedTo(QSize(1, 1));
    QImage image(target * kScale, QImage::Format_RGB32);
    image.fill(Qt::white);
    CChartWnd wnd;
    wnd.SetClientSize(image.width(), image.height());
    wnd.SetRowsAndCols(3, 4);
    for (short j = 0; j < 3; ++j)
        for (short i = 0; i < 4; ++i)
            wnd.SetDataVal(static_cast<short>(j + 1), static_cast<short>(i + 1), kSample[j][i]);
    wnd.SetShow(kTextFlags, FALSE);
    wnd.SetChartType(static_cast<short>(nType));
    wnd.CreateChart();
    {
        // The device context restores the painter's state when it goes: before the painter ends.
        QPainter painter(&image);
        CQtPainterDC dc(&painter);
        PaintChartPicture(dc, wnd);
    }
    return image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage GalleryPicture(int nType, QSize size, bool bFocus)
{
    QImage image(size.expandedTo(QSize(8, 8)), QImage::Format_RGB32);
    image.fill(QColor(0xF0, 0xF0, 0xF0));
    const QRect outer = image.rect();
    const QRect inner = outer.adjusted(4, 4, -4, -4);
    const QImage chart = RenderGalleryChart(nType, inner.size());
    {
        QPainter p(&image);
        if (bFocus) {
            // Pressed in, with the highlight round the picture.
            p.fillRect(outer, QColor(0x33, 0x66, 0xCC));
            Bevel(p, outer, QColor(0x40, 0x40, 0x40), Qt::white);
            p.drawImage(inner.topLeft(), chart);
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(inner.adjusted(-2, -2, 1, 1));
        } else {
            Bevel(p, outer, Qt::white, QColor(0x40, 0x40, 0x40));
            Bevel(p, outer.adjusted(1, 1, -1, -1), QColor(0xE0, 0xE0, 0xE0),
                  QColor(0x80, 0x80, 0x80));
            p.drawImage(inner.topLeft(), chart);
        }
    }
    return image;
}

// ---- CGalleryPictures -------------------------------------------------------------------------

CGalleryPictures::CGalleryPictures(std::size_t nCapacity)
    : m_nCapacity(std::max<std::size_t>(nCapacity, 1))
{
}

std::shared_ptr<CGalleryPictures> CGalleryPictures::Shared()
{
    // Only a weak link stays here: the pictures belong to the galleries holding them.
    static std::weak_ptr<CGalleryPictures> current;
    std::shared_ptr<CGalleryPictures> pictures = current.lock();
    if (!pictures) {
        pictures = std::make_shared<CGalleryPictures>();
        current = pictures;
    }
    return pictures;
}

QImage CGalleryPictures::Picture(int nType, QSize size, bool bFocus)
{
    const Key key(nType, size.width(), size.height(), bFocus);
    if (auto it = m_index.find(key); it != m_index.end()) {
        m_recent.splice(m_recent.begin(), m_recent, it->second);
        return it->second->image;
    }
    if (m_index.size() >= m_nCapacity) {
        m_index.erase(m_recent.back().key);
        m_recent.pop_back();
    }
    m_recent.push_front(Entry{key, GalleryPicture(nType, size, bFocus)});
    m_index.emplace(key, m_recent.begin());
    return m_recent.front().image;
}
