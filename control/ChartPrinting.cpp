#include "control/ChartPrinting.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

#include "engine/window/ChartPrint.h"
#include "engine/window/ChartWnd.h"
#include "engine/window/OutputStrings.h"
#include "platform/qt_painter_dc.h"
#include "platform/text_translator.h"

namespace {

void DrawPage(CChartPrintPage& page, QPainter& painter)
{
    CQtPainterDC dc(&painter);
    page.DrawPage(dc);
}

}  // namespace

void PrepareChartPrinter(QPrinter& printer)
{
    printer.setPageOrientation(QPageLayout::Landscape);
}

bool PrintChartPage(CChartWnd& wnd, QPrinter& printer)
{
    PrepareChartPrinter(printer);
    // The page takes its own copy of the chart: the source stays as it is.
    CChartPrintPage page(wnd);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    DrawPage(page, painter);
    return painter.end();
}

bool PrintChartToPdf(CChartWnd& wnd, const std::string& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    printer.setCreator(QStringLiteral("Plotwell"));
    printer.setDocName(QString::fromUtf8(outstr::kDefaultName));
    return PrintChartPage(wnd, printer) && QFileInfo(printer.outputFileName()).size() > 0;
}

QPageLayout DefaultPrintLayout()
{
    QPrinter printer(QPrinter::HighResolution);
    PrepareChartPrinter(printer);
    return printer.pageLayout();
}

QImage RenderPreviewPage(CChartWnd& wnd, const QPageLayout& layout, int dpi)
{
    const QRect sheet = layout.fullRectPixels(dpi);
    const QRect printable = layout.paintRectPixels(dpi);
    QImage page(sheet.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    page.fill(Qt::white);
    if (printable.isEmpty()) return page;
    // The printable area is a device of its own, as a printer's is: its resolution and size are
    // what the page lays the chart out by.
    QImage area(printable.size(), QImage::Format_RGB32);
    area.fill(Qt::white);
    const int dotsPerMeter = static_cast<int>(dpi / 0.0254 + 0.5);
    area.setDotsPerMeterX(dotsPerMeter);
    area.setDotsPerMeterY(dotsPerMeter);
    {
        CChartPrintPage chart(wnd);
        QPainter painter(&area);
        painter.setRenderHint(QPainter::Antialiasing, false);
        DrawPage(chart, painter);
    }
    QPainter painter(&page);
    painter.drawImage(printable.topLeft(), area);
    return page;
}

void RunPrintDialog(CChartWnd& wnd, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    PrepareChartPrinter(printer);
    printer.setDocName(
        QString::fromStdString(TranslateText(trctx::kOutputs, outstr::kPrintCaption)));
    QPrintDialog dlg(&printer, parent);
    if (dlg.exec() != QDialog::Accepted) return;
    PrintChartPage(wnd, printer);
}

void RunPrintPreview(CChartWnd& wnd, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    PrepareChartPrinter(printer);
    QPrintPreviewDialog dlg(&printer, parent);
    dlg.setWindowTitle(
        QString::fromStdString(TranslateText(trctx::kOutputs, outstr::kPreviewCaption)));
    // Printing from the preview, or showing a page again, draws it as the print does.
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [&wnd](QPrinter* p) {
        PrepareChartPrinter(*p);
        CChartPrintPage page(wnd);
        QPainter painter;
        if (!painter.begin(p)) return;
        DrawPage(page, painter);
    });
    // Print is on the dialog's own tool bar; close goes beside it.
    if (auto* bar = dlg.findChild<QToolBar*>()) {
        bar->addSeparator();
        QAction* close = bar->addAction(
            QString::fromStdString(TranslateText(trctx::kOutputs, outstr::kPreviewClose)));
        QObject::connect(close, &QAction::triggered, &dlg, &QDialog::reject);
    }
    // The whole screen even where no window manager honours the maximised state.
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        dlg.setGeometry(screen->availableGeometry());
    dlg.setWindowState(dlg.windowState() | Qt::WindowMaximized);
    dlg.exec();
}
