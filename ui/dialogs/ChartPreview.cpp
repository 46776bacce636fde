/*
 * Acts as the preview chart's window. It hosts the chart with null dialog, output and download
 * roles, counts repaint requests and passes them to Qt, and paints by rendering the whole chart
 * into an image.
 */
#include "ui/dialogs/ChartPreview.h"

#include <QPainter>

#include "engine/host/NullChartHost.h"
#include "engine/window/ChartPaint.h"
#include "engine/window/ChartWnd.h"
#include "platform/qt_painter_dc.h"

CChartPreview::CChartPreview(CChartWnd& wnd, QWidget* parent) : QWidget(parent), m_wnd(wnd)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    m_wnd.SetHost(this, CNullChartDialogs::Instance(), CNullChartOutputs::Instance(),
                  CNullChartDownloads::Instance());
}

CChartPreview::~CChartPreview()
{
    // The chart outlives its window (the caller reads it after the dialog).
    if (m_wnd.GetSurface() == this) m_wnd.SetServices(nullptr);
}

int CChartPreview::MessageBox(const std::string&, const std::string&, unsigned, bool)
{
    return kIdOk;
}

void CChartPreview::Invalidate(bool)
{
    ++m_nRepaintRequests;
    update();
}

SIZE CChartPreview::GetClientSize() const
{
    return {width(), height()};
}

QImage CChartPreview::Render() const
{
    // expandedTo keeps the image at least 1 x 1 before the widget has a size. The black fill lies
    // under anything the chart leaves unpainted.
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    CQtPainterDC dc(&painter);
    PaintChartWindow(dc, m_wnd);
    return image;
}

void CChartPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Render());
}
