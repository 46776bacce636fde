// TabrixChartDemo: the chart control in a main window, driven from a menu.
#include <QApplication>

#include "demo/TForm1.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TForm1 form;
    form.show();
    return app.exec();
}
