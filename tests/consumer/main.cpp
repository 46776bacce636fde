// Renders a small column chart with the installed control and writes it as a PNG; also uses
// Geodra and Splinox directly, so all three installed targets are linked and found.
#include <QApplication>
#include <QImage>

#include <cstdio>
#include <vector>

#include "control/PlotwellCtrl.h"
#include "geodra/geodra.h"
#include "splinox/splinox.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: consumer OUT.png\n");
        return 2;
    }
    CGeVector2d v(3, 4);
    v.Normalize();
    if (v.x < 0.59 || v.x > 0.61) return 1;
    const uintptr_t token = static_cast<uintptr_t>(GDIplusStartup());
    GDIplusShutdown(token);

    QApplication app(argc, argv);
    CPlotwellCtrl ctrl;
    ctrl.resize(400, 300);
    ctrl.SetRowsAndCols(2, 3);
    const double values[2][3] = {{3, 5, 2}, {4, 1, 6}};
    // Series and categories count from 1.
    for (short r = 1; r <= 2; ++r)
        for (short c = 1; c <= 3; ++c)
            if (!ctrl.SetDataVal(r, c, values[r - 1][c - 1])) return 1;
    // Through the dispatch interface too.
    const std::vector<CDispValue> args{CDispValue::Short(1)};
    if (!ctrl.Invoke("SetChartType", args).Ok()) return 1;
    ctrl.CreateChart();
    const QImage shot = ctrl.grab().toImage();
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]))) return 1;
    std::printf("consumer ok %dx%d\n", shot.width(), shot.height());
    return 0;
}
