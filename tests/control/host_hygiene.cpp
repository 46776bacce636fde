// A host that has names of its own that platform headers also use (TRUE, FALSE, BOOL, RGB,
// RECT, ...) includes the control's header and links only libplotwell.so. It compiles only
// when the header brings none of those names into the global namespace.
#include "control/PlotwellCtrl.h"

#if defined(TRUE) || defined(FALSE) || defined(RGB) || defined(GetRValue) ||                       \
    defined(CLR_INVALID) || defined(LF_FACESIZE)
#error "the control's header defines platform macros"
#endif
#ifdef PLOTWELL_PLATFORM_WINTYPES_H
#error "the control's header includes the platform types"
#endif

// The host's own meanings of the names.
#define TRUE 7
#define FALSE 3
#define RGB(r, g, b) ((r) + (g) + (b))
typedef double BOOL;
typedef long LONG;
typedef unsigned long DWORD;
typedef unsigned COLORREF;
struct RECT {
    double x, y, w, h;
};
struct POINT {
    float x, y;
};
struct SIZE {
    short cx, cy;
};

#include <QApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CPlotwellCtrl ctrl;
    ctrl.resize(320, 240);
    ctrl.show();
    ctrl.SetRowsAndCols(2, 3);
    for (short row = 1; row <= 2; ++row)
        for (short col = 1; col <= 3; ++col) ctrl.SetDataVal(row, col, row * 10.0 + col);
    const BOOL shown = TRUE;
    ctrl.SetChartShowLegend(shown == TRUE);
    ctrl.SetDataSeriesClr(1, static_cast<int>(RGB(0, 0, 0xFF)));
    ctrl.CreateChart();
    const RECT whole{0, 0, 320, 240};
    const QImage picture = ctrl.grab().toImage();
    if (picture.width() != int(whole.w) || picture.height() != int(whole.h)) return 1;
    // By DISPID, as the generic hosts call.
    const CDispValue args[] = {CDispValue::String("host")};
    if (!ctrl.Invoke(kDispidSetChartTitle, args).Ok()) return 2;
    if (ctrl.Invoke(kDispidSetChartTitle).status != EDispStatus::kBadParamCount) return 3;
    std::puts("host ok");
    return 0;
}
