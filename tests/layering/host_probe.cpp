// A host program that links only libplotwell.so: it loads a table, builds a chart and paints it
// through the exported classes. Fails to link when one of them is not exported.
#include <QApplication>
#include <QImage>

#include <cstdio>

#include "control/ChartWindow.h"
#include "engine/window/ChartWnd.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CChartWindowWidget widget;
    widget.resize(320, 240);
    CChartWnd& chart = widget.Chart();
    chart.SetRowsAndCols(2, 3);
    for (short row = 1; row <= 2; ++row)
        for (short col = 1; col <= 3; ++col) chart.SetDataVal(row, col, row * 10.0 + col);
    chart.SetChartType(1);
    chart.CreateChart();
    const QImage picture = widget.grab().toImage();
    if (picture.width() != 320 || picture.height() != 240) return 1;
    // Something other than the white background was drawn.
    const QRgb corner = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != corner) {
                std::puts("host ok");
                return 0;
            }
    return 2;
}
