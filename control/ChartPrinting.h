// Printing and print preview on Qt: the engine's print page drawn on a QPrinter, always
// landscape, as vectors at the printer's resolution.
#pragma once

#include <QImage>
#include <QPageLayout>

#include <string>

class CChartWnd;
class QPrinter;
class QWidget;

// Turns the printer to landscape, whatever the print dialog chose.
void PrepareChartPrinter(QPrinter& printer);

// Prints one page of wnd on printer (landscape); wnd is not changed. False when the printer
// could not be started.
bool PrintChartPage(CChartWnd& wnd, QPrinter& printer);

// Prints wnd into a PDF file, as printing to a printer would. False when it cannot be written.
bool PrintChartToPdf(CChartWnd& wnd, const std::string& path);

// The page as a preview shows it: the whole sheet of layout at dpi, white, the chart drawn over
// its printable area exactly as the printer draws it.
QImage RenderPreviewPage(CChartWnd& wnd, const QPageLayout& layout, int dpi);

// The page layout a new printer starts with, landscape.
QPageLayout DefaultPrintLayout();

// The print dialog, then the print job (modal over parent).
void RunPrintDialog(CChartWnd& wnd, QWidget* parent);
// The print preview window ("Tabrix Chart打印预览"): the page as printed, with print and close
// (modal over parent).
void RunPrintPreview(CChartWnd& wnd, QWidget* parent);
