// Renders a small column chart with the installed control and writes it as a PNG; uses every
// member of plotwell::ChartView once, and Geodra and Splinox directly, so all three installed
// targets are linked and found.
#include <plotwell/ChartView.h>
#include <plotwell/Translations.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QStandardItemModel>

#include <cmath>
#include <cstdio>
#include <vector>

#include "control/PlotwellCtrl.h"
#include "geodra/geodra.h"
#include "splinox/splinox.h"

namespace {

// On failure, prints the failed condition's text to stderr and returns false from the enclosing
// function, so it only fits functions returning bool; the do-while(0) wrapper lets it stand as one
// statement after an unbraced if.
#define CHECK(cond)                                                                                \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "consumer: failed: %s\n", #cond);                                 \
            return false;                                                                          \
        }                                                                                          \
    } while (0)

// Every member of the Qt API, through the installed headers and library.
bool UseChartView(const QString& folder)
{
    using namespace plotwell;
    ChartView view;
    // Each counter is raised by the matching signal's lambda below; selections and hovers are
    // never checked because nothing here clicks or moves the mouse.
    int values = 0, titles = 0, types = 0, errors = 0, selections = 0, hovers = 0;
    QObject::connect(&view, &ChartView::valueChanged, [&](int, int, double) { ++values; });
    QObject::connect(&view, &ChartView::titleChanged, [&](TitleKind, const QString&) { ++titles; });
    QObject::connect(&view, &ChartView::chartTypeChanged, [&](ChartType) { ++types; });
    QObject::connect(&view, &ChartView::errorOccurred, [&](const QString&) { ++errors; });
    QObject::connect(&view, &ChartView::selectionChanged,
                     [&](ChartElement, int, int) { ++selections; });
    QObject::connect(&view, &ChartView::hovered, [&](int, int, bool) { ++hovers; });

    // Data, 0-based.
    CHECK(view.setTable(2, 3));
    CHECK(view.seriesCount() == 2 && view.categoryCount() == 3);
    CHECK(view.setValue(1, 2, 7.5));
    CHECK(view.value(1, 2) == 7.5);
    // Exactly one valueChanged so far: setTable emitted none and the single setValue emitted one.
    CHECK(values == 1);
    const QString bad = folder + "/no-such-file.txt";
    CHECK(!view.loadDataFile(bad));
    CHECK(errors == 1 && !view.errorString().isEmpty());
    const QString good = folder + "/data.txt";
    QFile file(good);
    CHECK(file.open(QIODevice::WriteOnly));
    // Two counts, then four values. Whatever the order of the values, the last one, 4, is what
    // value(1, 1) must read below.
    file.write("2\n2\n1\n2\n3\n4\n");
    file.close();
    CHECK(view.loadDataFile(good));
    CHECK(view.seriesCount() == 2 && view.categoryCount() == 2 && view.value(1, 1) == 4.0);

    // A model: rows are series, columns categories.
    QStandardItemModel model(2, 4);
    // Cell (r, c) holds r*4 + c + 1, so row 1, column 3 is 1*4 + 3 + 1 = 8, the value checked
    // after setModel.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) model.setData(model.index(r, c), r * 4 + c + 1.0);
    view.setModel(&model);
    CHECK(view.model() == &model);
    CHECK(view.categoryCount() == 4 && view.value(1, 3) == 8.0);
    // The change is made after setModel, so the check below shows that the view follows later
    // edits to the model.
    model.setData(model.index(0, 0), 9.0);
    CHECK(view.value(0, 0) == 9.0);

    // Look.
    CHECK(view.setChartType(ChartType::ClusteredBar));
    CHECK(view.chartType() == ChartType::ClusteredBar && types == 1);
    // An out-of-range enum value is rejected, and chartTypeChanged stays at one emission.
    CHECK(!view.setChartType(static_cast<ChartType>(99)));
    view.setTitle(QStringLiteral("Sales"));
    CHECK(view.title() == QStringLiteral("Sales"));
    view.setTitle(TitleKind::ValueAxis, QStringLiteral("Units"));
    view.setCategoryAxisTitle(QStringLiteral("Quarter"));
    CHECK(view.title(TitleKind::ValueAxis) == QStringLiteral("Units"));
    CHECK(view.valueAxisTitle() == QStringLiteral("Units"));
    CHECK(view.categoryAxisTitle() == QStringLiteral("Quarter"));
    view.setValueAxisTitle(QStringLiteral("Pieces"));
    // At least four, one for each of the four title setters above; more emissions are allowed.
    CHECK(titles >= 4);
    CHECK(view.setSeriesName(0, QStringLiteral("East")));
    CHECK(view.seriesName(0) == QStringLiteral("East"));
    CHECK(view.setCategoryLabel(1, QStringLiteral("Q2")));
    CHECK(view.categoryLabel(1) == QStringLiteral("Q2"));
    CHECK(view.setSeriesColor(0, QColor(Qt::red)));
    CHECK(view.seriesColor(0) == QColor(Qt::red));
    const ShownElements shown = ShownElement::ChartTitle | ShownElement::Legend;
    view.setShownElements(shown);
    CHECK(view.shownElements() == shown);
    // The chart type is also reachable as a Qt property; value<ChartType>() needs ChartType
    // registered as a metatype.
    CHECK(view.property("chartType").value<ChartType>() == ChartType::ClusteredBar);

    // Outputs, at a size of their own.
    const QImage image = view.toImage(QSize(320, 240));
    CHECK(image.size() == QSize(320, 240));
    CHECK(view.exportImage(folder + "/view.svg", QSize(320, 240)));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder + "/view.pdf");
    // Prints to a PDF file; the existence check after it is the only proof the output was written.
    view.print(&printer);
    CHECK(QFile::exists(folder + "/view.pdf"));

    // A widget that lays out well.
    CHECK(view.sizeHint().isValid() && view.minimumSizeHint().isValid());
    CHECK(view.sizePolicy().horizontalPolicy() == QSizePolicy::Expanding);
    CHECK(view.focusPolicy() != Qt::NoFocus);
    view.show();
    // Lets the show and its first layout and paint events run before returning.
    QApplication::processEvents();
    (void)selections;
    (void)hovers;
    (void)installTranslator(QLocale(QLocale::Chinese));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Exit code 2 is kept for wrong usage, and 1 for any failed step below.
    if (argc != 2) {
        std::fprintf(stderr, "usage: consumer OUT.png\n");
        return 2;
    }
    CGeVector2d v(3, 4);
    v.Normalize();
    // Normalizing (3, 4) gives length 5, so x is 3/5 = 0.6; the range allows for floating-point
    // error.
    if (v.x < 0.59 || v.x > 0.61) return 1;
    // The token returned by startup is handed straight back to shutdown.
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
    // The member is called by name through the dispatch path with a single short argument; Ok()
    // checks the returned status.
    if (!ctrl.Invoke("SetChartType", args).Ok()) return 1;
    // The chart is built before grab so that the picture shows the data and chart type set above.
    ctrl.CreateChart();
    const QImage shot = ctrl.grab().toImage();
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]))) return 1;
    // The folder of the PNG argument also receives the data, SVG and PDF files written by
    // UseChartView.
    const QString folder = QFileInfo(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!UseChartView(folder)) return 1;
    std::printf("consumer ok %dx%d\n", shot.width(), shot.height());
    return 0;
}
