// A host program that links only libplotwell.so: it builds a chart through the control, by its
// members, by name and by DISPID, reads the dispatch table and the C interface, and paints.
// Fails to link when one of the public names is not exported.
#include <QApplication>
#include <QImage>

#include <cstdio>
#include <string>

#include "control/PlotwellCtrl.h"
#include "control/plotwell.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CPlotwellCtrl ctrl;
    ctrl.resize(320, 240);
    ctrl.show();
    ctrl.SetRowsAndCols(2, 3);
    for (short row = 1; row <= 2; ++row)
        for (short col = 1; col <= 3; ++col)
            if (!ctrl.SetDataVal(row, col, row * 10.0 + col)) return 1;
    const CDispValue type[] = {CDispValue::Short(1)};
    if (!ctrl.Invoke("SetChartType", type).Ok()) return 2;
    const CDispValue title[] = {CDispValue::String("host")};
    if (!ctrl.Invoke(kDispidSetChartTitle, title).Ok()) return 3;
    if (ctrl.Invoke("NoSuchMember").status != EDispStatus::kUnknownMember) return 4;
    const CDispMember* member = FindDispMember(std::string_view("CreateChart"));
    if (!member || FindDispMember(member->dispid) != member) return 5;
    if (DescribeDispatchJson().find("\"SetDataVal\"") == std::string::npos) return 6;
    if (std::string(DispTypeName(EDispType::kBool)) != "BOOL") return 7;
    if (pw_dispid("SetDataVal") != 6) return 8;
    ctrl.CreateChart();
    const QImage picture = ctrl.grab().toImage();
    if (picture.width() != 320 || picture.height() != 240) return 9;
    // Something other than the background was drawn.
    const QRgb corner = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != corner) {
                std::puts("host ok");
                return 0;
            }
    return 10;
}
