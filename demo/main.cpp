// TabrixChartDemo: the chart control in a main window, driven from a menu.
#include <QApplication>

#include "demo/TForm1.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The source texts unless PLOTWELL_LANG chooses a language, before the control makes its
    // default titles; the menu switches it later.
    TForm1::InstallLanguage(qEnvironmentVariable("PLOTWELL_LANG"));
    TForm1 form;
    form.show();
    return app.exec();
}
