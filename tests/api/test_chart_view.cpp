// plotwell::ChartView: data with 0-based indices, types, titles, names, colours, shown
// elements, errors, pictures, printing and the widget's place in a layout.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "tests/api/ApiTestSupport.h"
#include "ui/dialogs/ChartOptionDialog.h"
#include "ui/dialogs/ChartWizardDialog.h"

using namespace plotwell;
using apitest::ShownView;

namespace {

// Builds a path inside the directory named by the API_SHOT_DIR macro, which must be a string
// literal so that it joins with "/" at compile time. The pictures saved there are not read back by
// any test here.
QString Shot(const char* name)
{
    return QStringLiteral(API_SHOT_DIR "/") + QString::fromUtf8(name);
}

// Reads at most n bytes from the start of a file so that a format's signature can be compared. A
// file that cannot be opened gives an empty array, which then fails the comparison instead of
// stopping the test.
QByteArray Head(const QString& path, int n)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.read(n);
}

}  // namespace

// ---- Data ------------------------------------------------------------------------------------

TEST(ChartViewData, IndicesCountFromZeroAndOutsideTheTableIsAnError)
{
    // A fresh view has no table, so both counts start at zero and every write is out of range.
    ChartView view;
    EXPECT_EQ(view.seriesCount(), 0);
    EXPECT_EQ(view.categoryCount(), 0);
    // The spy is made before the first failing call so that every refusal below is counted. Each
    // refusal must emit errorOccurred exactly once.
    QSignalSpy errors(&view, &ChartView::errorOccurred);
    EXPECT_FALSE(view.setValue(0, 0, 1.0));  // no table yet
    EXPECT_EQ(errors.count(), 1);

    ASSERT_TRUE(view.setTable(2, 3));
    EXPECT_EQ(view.seriesCount(), 2);
    EXPECT_EQ(view.categoryCount(), 3);
    EXPECT_TRUE(view.errorString().isEmpty());
    // The two writes go to opposite corners of the 2 x 3 table, (0,0) and (1,2), so that the
    // out-of-range writes below can be checked against both edges.
    EXPECT_TRUE(view.setValue(0, 0, 1.5));
    EXPECT_TRUE(view.setValue(1, 2, -4.25));
    EXPECT_EQ(view.value(0, 0), 1.5);
    EXPECT_EQ(view.value(1, 2), -4.25);
    // A cell never written reads 0.0, so a new table starts zeroed.
    EXPECT_EQ(view.value(0, 1), 0.0);

    struct Cell {
        int series, category;
    } outside[] = {{-1, 0}, {0, -1}, {2, 0}, {0, 3}};
    // The four cells each sit one step past an edge: a negative series, a negative category,
    // series 2 of 2 and category 3 of 3. Reading such a cell gives NaN rather than a number, and
    // each write adds exactly one error.
    for (const Cell& c : outside) {
        SCOPED_TRACE(testing::Message() << c.series << "," << c.category);
        const int before = errors.count();
        EXPECT_FALSE(view.setValue(c.series, c.category, 7.0));
        EXPECT_EQ(errors.count(), before + 1);
        EXPECT_FALSE(view.errorString().isEmpty());
        EXPECT_TRUE(std::isnan(view.value(c.series, c.category)));
    }
    // Nothing outside was written into the cells at the edges.
    EXPECT_EQ(view.value(1, 2), -4.25);
    EXPECT_EQ(view.value(0, 0), 1.5);
}

TEST(ChartViewData, RefusedTableSizesKeepTheTable)
{
    ChartView view;
    ASSERT_TRUE(view.setTable(2, 2));
    view.setValue(1, 1, 5);
    QSignalSpy errors(&view, &ChartView::errorOccurred);
    // The sizes are series by categories. Zero or negative counts are refused, and so are tables
    // past the bound of 50,000,000 values. 50,000,001 x 1 is one over, and 7072 x 7072 is
    // 50,013,184, while 7071 x 7071 would be 49,999,041 and fit.
    const QSize refused[] = {{0, 3}, {3, 0}, {-1, 2}, {50000001, 1}, {7072, 7072}};
    for (const QSize& size : refused) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        EXPECT_FALSE(view.setTable(size.width(), size.height()));
    }
    // Five sizes give five errors, one signal for each refusal, and the 2 x 2 table with its 5.0
    // survives all of them.
    EXPECT_EQ(errors.count(), 5);
    EXPECT_EQ(view.seriesCount(), 2);
    EXPECT_EQ(view.value(1, 1), 5.0);
}

TEST(ChartViewData, CountsBeyondSixteenBits)
{
    ChartView view;
    // 40,000 categories pass 32767, the largest signed 16-bit number. An index kept in a 16-bit
    // short would turn 39999 into 39999 - 65536 = -25537, so the value, the signal's category
    // argument and the label must all come back at 39999.
    ASSERT_TRUE(view.setTable(1, 40000));
    EXPECT_EQ(view.seriesCount(), 1);
    EXPECT_EQ(view.categoryCount(), 40000);
    QSignalSpy changed(&view, &ChartView::valueChanged);
    EXPECT_TRUE(view.setValue(0, 39999, 7.5));
    ASSERT_EQ(changed.count(), 1);
    // The signal's second argument is the category index.
    EXPECT_EQ(changed[0][1].toInt(), 39999);
    EXPECT_EQ(view.value(0, 39999), 7.5);
    EXPECT_EQ(view.value(0, 0), 0.0);
    // Category 40000 is one past the last, so it reads NaN like any other cell outside the table.
    EXPECT_TRUE(std::isnan(view.value(0, 40000)));
    // Names of categories past 32767 land on their own category.
    EXPECT_TRUE(view.setCategoryLabel(39999, QStringLiteral("last")));
    EXPECT_EQ(view.categoryLabel(39999), QStringLiteral("last"));
    EXPECT_NE(view.categoryLabel(0), QStringLiteral("last"));
}

TEST(ChartViewData, RefusalBeyondTheBoundNamesCountsAndBound)
{
    ChartView view;
    ASSERT_TRUE(view.setTable(2, 2));
    QSignalSpy errors(&view, &ChartView::errorOccurred);
    // 10,000 x 5,001 is 50,010,000 values: refused before anything is allocated.
    EXPECT_FALSE(view.setTable(10000, 5001));
    ASSERT_EQ(errors.count(), 1);
    const QString message = errors[0][0].toString();
    // The message must hold both counts, their product and the bound as plain digits without
    // separators, since "50010000" is searched for as one piece.
    for (const char* part : {"10000", "5001", "50010000", "50000000"})
        EXPECT_TRUE(message.contains(QLatin1String(part))) << message.toStdString();
    // errorString keeps the same text that the signal carried, and the refused call leaves the 2 x
    // 2 table in place.
    EXPECT_EQ(view.errorString(), message);
    EXPECT_EQ(view.categoryCount(), 2);
}

TEST(ChartViewData, SetValueSignalsOnlyAChange)
{
    ChartView view;
    view.setTable(1, 2);
    QSignalSpy changed(&view, &ChartView::valueChanged);
    // The second write stores the same 3.0, so only the first one, which changes the cell from
    // 0.0, is signalled. The arguments are series, category and the new value.
    view.setValue(0, 1, 3.0);
    view.setValue(0, 1, 3.0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 0);
    EXPECT_EQ(changed[0][1].toInt(), 1);
    EXPECT_EQ(changed[0][2].toDouble(), 3.0);
}

TEST(ChartViewData, LoadsADataFileAndReportsABadOneBeforeReturning)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.txt"));
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file gives the series count, then the category count, then the values series by
        // series. That is 1, 2 and 3 for series 0 and 4, 5 and 6.5 for series 1, as the checks on
        // (0,0) and (1,2) below expect.
        f.write("2\n3\n1\n2\n3\n4\n5\n6.5\n");
    }
    ChartView view;
    ASSERT_TRUE(view.loadDataFile(good));
    EXPECT_EQ(view.seriesCount(), 2);
    EXPECT_EQ(view.categoryCount(), 3);
    EXPECT_EQ(view.value(0, 0), 1.0);
    EXPECT_EQ(view.value(1, 2), 6.5);
    // Loading also gives each series a name that is not empty.
    EXPECT_FALSE(view.seriesName(1).isEmpty());

    // One path names no file and the other names a directory, so both reads fail.
    const QString bad[] = {dir.filePath(QStringLiteral("missing.txt")), dir.path()};
    for (const QString& path : bad) {
        SCOPED_TRACE(path.toStdString());
        bool returned = false;
        QString heard;
        // The handler fails the test if errorOccurred arrives after the call has returned, so the
        // error must be emitted from inside loadDataFile and not queued. The processEvents after
        // the call flushes anything queued, so a late signal is caught before the disconnect.
        const QMetaObject::Connection c =
            QObject::connect(&view, &ChartView::errorOccurred, [&](const QString& message) {
                EXPECT_FALSE(returned) << "errorOccurred came after the call returned";
                heard = message;
            });
        EXPECT_FALSE(view.loadDataFile(path));
        returned = true;
        QApplication::processEvents();
        QObject::disconnect(c);
        EXPECT_FALSE(heard.isEmpty());
        EXPECT_EQ(heard, view.errorString());
        // The message names the path that failed.
        EXPECT_TRUE(view.errorString().contains(path));
        // The table read before stays.
        EXPECT_EQ(view.value(1, 2), 6.5);
    }
    // A success clears the reason.
    EXPECT_TRUE(view.loadDataFile(good));
    EXPECT_TRUE(view.errorString().isEmpty());
}

// ---- Types -----------------------------------------------------------------------------------

TEST(ChartViewType, EnumValuesAreTheChartTypeNumbers)
{
    const QMetaEnum e = QMetaEnum::fromType<ChartType>();
    // The enum has 26 keys numbered 1 to 26 in order, so the key at index i has value i + 1 and no
    // number is skipped.
    EXPECT_EQ(e.keyCount(), 26);
    for (int i = 0; i < e.keyCount(); ++i) EXPECT_EQ(e.value(i), i + 1) << e.key(i);
    const struct {
        ChartType type;
        int number;
    } rows[] = {{ChartType::ClusteredColumn, 1},
                {ChartType::StackedColumn, 2},
                {ChartType::ClusteredColumn3D, 4},
                {ChartType::ClusteredBar, 7},
                {ChartType::PercentStackedBar3D, 12},
                {ChartType::Line, 13},
                {ChartType::LineWithMarkers, 16},
                {ChartType::Pie, 19},
                {ChartType::Pie3D, 20},
                {ChartType::Area, 21},
                {ChartType::Scatter, 24},
                {ChartType::ScatterSmoothLinesWithMarkers, 25},
                {ChartType::ScatterSmoothLines, 26}};
    for (const auto& row : rows) EXPECT_EQ(static_cast<int>(row.type), row.number);
}

TEST(ChartViewType, AValidTypeIsSetAndSignalledAnInvalidOneRefused)
{
    ChartView view;
    // ClusteredColumn, number 1, is the type of a new view.
    EXPECT_EQ(view.chartType(), ChartType::ClusteredColumn);
    QSignalSpy changed(&view, &ChartView::chartTypeChanged);
    QSignalSpy errors(&view, &ChartView::errorOccurred);
    EXPECT_TRUE(view.setChartType(ChartType::Pie));
    EXPECT_EQ(view.chartType(), ChartType::Pie);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<ChartType>(), ChartType::Pie);
    EXPECT_TRUE(view.setChartType(ChartType::Pie));  // the same: no signal
    EXPECT_EQ(changed.count(), 1);

    // 0 lies below the range and 27 just above its top of 26; 28, 35, 99 and -1 lie further out.
    // Each refusal leaves Pie in place and sets errorString, so six numbers give six errors and no
    // further chartTypeChanged.
    for (int n : {0, 27, 28, 35, 99, -1}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(view.setChartType(static_cast<ChartType>(n)));
        EXPECT_EQ(view.chartType(), ChartType::Pie);
        EXPECT_FALSE(view.errorString().isEmpty());
    }
    EXPECT_EQ(errors.count(), 6);
    EXPECT_EQ(changed.count(), 1);
}

// ---- Titles, names, colours, shown elements --------------------------------------------------

TEST(ChartViewLook, TitlesAreSetReadAndSignalledByKind)
{
    ChartView view;
    QSignalSpy changed(&view, &ChartView::titleChanged);
    const struct {
        TitleKind kind;
        const char* text;
        ShownElement shown;
    } rows[] = {{TitleKind::Chart, "Sales", ShownElement::ChartTitle},
                {TitleKind::ValueAxis, "Units", ShownElement::ValueAxisTitle},
                {TitleKind::CategoryAxis, "Quarter", ShownElement::CategoryAxisTitle}};
    // Each kind is set, checked through its getter, its signal (kind, then text) and its
    // shown-element flag, and then cleared with an empty text. It is set again at the end so that
    // all three titles hold text for the getter checks after the loop.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const QString text = QString::fromUtf8(row.text);
        const int before = changed.count();
        view.setTitle(row.kind, text);
        EXPECT_EQ(view.title(row.kind), text);
        ASSERT_EQ(changed.count(), before + 1);
        EXPECT_EQ(changed.last()[0].value<TitleKind>(), row.kind);
        EXPECT_EQ(changed.last()[1].toString(), text);
        // A title that is not empty also turns its element on in shownElements.
        EXPECT_TRUE(view.shownElements().testFlag(row.shown));
        // An empty text hides the title.
        view.setTitle(row.kind, QString());
        EXPECT_TRUE(view.title(row.kind).isEmpty());
        EXPECT_FALSE(view.shownElements().testFlag(row.shown));
        view.setTitle(row.kind, text);
    }
    // title() with no argument reads the chart title, the same text as TitleKind::Chart.
    EXPECT_EQ(view.title(), QStringLiteral("Sales"));
    EXPECT_EQ(view.valueAxisTitle(), QStringLiteral("Units"));
    EXPECT_EQ(view.categoryAxisTitle(), QStringLiteral("Quarter"));
    const int before = changed.count();
    view.setTitle(QStringLiteral("Sales"));  // unchanged: no signal
    EXPECT_EQ(changed.count(), before);
}

TEST(ChartViewLook, SeriesNamesAndCategoryLabelsCountFromZero)
{
    ChartView view;
    view.setTable(2, 3);
    QSignalSpy errors(&view, &ChartView::errorOccurred);
    EXPECT_TRUE(view.setSeriesName(0, QStringLiteral("North")));
    EXPECT_TRUE(view.setSeriesName(1, QStringLiteral("South")));
    EXPECT_TRUE(view.setCategoryLabel(2, QStringLiteral("Q3")));
    EXPECT_EQ(view.seriesName(0), QStringLiteral("North"));
    EXPECT_EQ(view.seriesName(1), QStringLiteral("South"));
    EXPECT_EQ(view.categoryLabel(2), QStringLiteral("Q3"));
    EXPECT_NE(view.categoryLabel(0), QStringLiteral("Q3"));
    // Series 2 and -1 lie outside a 2-series table and category 3 outside a 3-category one. That
    // gives three refusals and three errors, and reading such an index gives an empty string.
    EXPECT_FALSE(view.setSeriesName(2, QStringLiteral("x")));
    EXPECT_FALSE(view.setSeriesName(-1, QStringLiteral("x")));
    EXPECT_FALSE(view.setCategoryLabel(3, QStringLiteral("x")));
    EXPECT_EQ(errors.count(), 3);
    EXPECT_TRUE(view.seriesName(2).isEmpty());
    EXPECT_TRUE(view.categoryLabel(-1).isEmpty());
    // A smaller table: what lies outside it is not read back.
    view.setTable(1, 2);
    // Series 0 is still inside the 1 x 2 table and keeps its name, while series 1 and category 2
    // fall outside and read back empty.
    EXPECT_EQ(view.seriesName(0), QStringLiteral("North"));
    EXPECT_TRUE(view.seriesName(1).isEmpty());
    EXPECT_TRUE(view.categoryLabel(2).isEmpty());
}

TEST(ChartViewLook, QtColoursDrawAsThemselves)
{
    ChartView view;
    view.setTable(2, 3);
    // Series 0 gets 4, 5 and 6 and series 1 gets 6, 5 and 4, so both series have the same total
    // height of 15. That is why the red and green pixel counts below can be compared.
    for (int c = 0; c < 3; ++c) {
        view.setValue(0, c, 4 + c);
        view.setValue(1, c, 6 - c);
    }
    const QColor colours[] = {Qt::red, Qt::green};
    for (int s = 0; s < 2; ++s) ASSERT_TRUE(view.setSeriesColor(s, colours[s]));
    EXPECT_EQ(view.seriesColor(0), QColor(Qt::red));
    EXPECT_EQ(view.seriesColor(1), QColor(Qt::green));
    // Series 2 does not exist in a 2-series table: its colour reads invalid and setting one fails.
    EXPECT_FALSE(view.seriesColor(2).isValid());
    EXPECT_FALSE(view.setSeriesColor(2, Qt::blue));

    const QImage image = view.toImage(QSize(400, 300));
    image.save(Shot("api_colours.png"));
    // Columns and legend keys in the colours given, as many of each.
    const int red = apitest::CountPixels(image, Qt::red);
    const int green = apitest::CountPixels(image, Qt::green);
    EXPECT_GT(red, 500);
    EXPECT_GT(green, 500);
    // The two counts may differ by less than half the red count. With red at 1000, green must lie
    // strictly between 500 and 1500.
    EXPECT_LT(std::abs(red - green), red / 2);
    // Nothing drawn in the colour a swapped red would give.
    EXPECT_EQ(apitest::CountPixels(image, Qt::blue), 0);
}

TEST(ChartViewLook, ShownElementsMapToTheDrawnElements)
{
    ShownView s;
    // A shown 2 x 3 view starts with the legend and value gridlines on and with data labels and
    // category gridlines off.
    const ShownElements initial = s.view.shownElements();
    EXPECT_TRUE(initial.testFlag(ShownElement::Legend));
    EXPECT_TRUE(initial.testFlag(ShownElement::ValueGridlines));
    EXPECT_FALSE(initial.testFlag(ShownElement::DataLabels));
    EXPECT_FALSE(initial.testFlag(ShownElement::CategoryGridlines));

    const struct {
        ShownElement element;
        int kind;
    } rows[] = {{ShownElement::Legend, kKindLegend},
                {ShownElement::ValueGridlines, kKindValueGridlines},
                {ShownElement::DataLabels, kKindDataLabel},
                {ShownElement::CategoryGridlines, kKindCategoryGridlines},
                {ShownElement::ValueAxis, kKindValueAxis}};
    // Each row flips one flag with XOR and checks that the drawn layers gain or lose the matching
    // element once events are processed, then flips the flag back. Find returns the first layer of
    // that kind, so only presence is tested.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        const bool was = s.view.shownElements().testFlag(row.element);
        s.view.setShownElements(s.view.shownElements() ^ row.element);
        EXPECT_EQ(s.view.shownElements().testFlag(row.element), !was);
        QApplication::processEvents();
        EXPECT_EQ(s.Find(row.kind) != nullptr, !was);
        s.view.setShownElements(s.view.shownElements() ^ row.element);
        QApplication::processEvents();
        EXPECT_EQ(s.Find(row.kind) != nullptr, was);
    }
    // After every flag has been flipped twice, the set is back where it began.
    EXPECT_EQ(s.view.shownElements(), initial);
}

// ---- Pictures and printing -------------------------------------------------------------------

TEST(ChartViewOutput, ToImageIsLaidOutAtItsSizeWhateverTheWidget)
{
    // One view hidden and small, one shown at another size: the same picture at each size.
    ChartView hidden;
    // This view is never shown and is smaller than every picture asked of it.
    hidden.resize(200, 150);
    ShownView shown(QSize(500, 400));
    hidden.setTable(2, 3);
    for (int s = 0; s < 2; ++s)
        for (int c = 0; c < 3; ++c) hidden.setValue(s, c, shown.view.value(s, c));
    // For each size, toImage must give a picture of exactly that size, equal from both views
    // whatever their own size or visibility.
    for (const QSize size : {QSize(800, 600), QSize(320, 240), QSize(1200, 500)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const QImage a = hidden.toImage(size);
        const QImage b = shown.view.toImage(size);
        ASSERT_EQ(a.size(), size);
        EXPECT_EQ(a, b);
        // The chart fills the picture, not a corner of it.
        const QRect ink = apitest::InkBounds(a);
        // The ink must reach past 80% of each side. At 800 x 600 its right edge must lie beyond x
        // 640 and its bottom beyond y 480.
        EXPECT_GT(ink.right(), size.width() * 8 / 10);
        EXPECT_GT(ink.bottom(), size.height() * 8 / 10);
    }
    hidden.toImage(QSize(800, 600)).save(Shot("api_hidden_800x600.png"));
    EXPECT_FALSE(hidden.isVisible());
    // The widget's own chart kept its size.
    EXPECT_EQ(shown.Ctrl()->ChartWindow()->size(), QSize(500, 400));
    // A zero width and a width of 20,000 each give a null image.
    EXPECT_TRUE(hidden.toImage(QSize(0, 10)).isNull());
    EXPECT_TRUE(hidden.toImage(QSize(20000, 10)).isNull());
}

TEST(ChartViewOutput, ExportImageWritesEachFormatByItsExtension)
{
    ShownView s;
    QTemporaryDir dir;
    const struct {
        const char* name;
        // The expected first bytes are each format's signature: the PNG header, "BM" for a bitmap,
        // an XML declaration for SVG and "%PDF". The upper-case ".PNG" must also be written as
        // PNG.
        QByteArray magic;
    } rows[] = {{"chart.png", QByteArray("\x89PNG", 4)},
                {"chart.PNG", QByteArray("\x89PNG", 4)},
                {"chart.bmp", QByteArray("BM")},
                {"chart.svg", QByteArray("<?xml")},
                {"chart.pdf", QByteArray("%PDF")}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.filePath(QString::fromUtf8(row.name));
        // Every format is written at 640 x 360, which the PNG and BMP sizes and the SVG text are
        // checked against below.
        ASSERT_TRUE(s.view.exportImage(path, QSize(640, 360)));
        EXPECT_EQ(Head(path, row.magic.size()), row.magic);
    }
    const QImage png(dir.filePath(QStringLiteral("chart.png")));
    EXPECT_EQ(png.size(), QSize(640, 360));
    const QImage bmp(dir.filePath(QStringLiteral("chart.bmp")));
    EXPECT_EQ(bmp.size(), QSize(640, 360));
    // The PNG read back, once converted to RGB32, must match toImage at the same size pixel for
    // pixel.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), s.view.toImage(QSize(640, 360)));
    const QByteArray svg = Head(dir.filePath(QStringLiteral("chart.svg")), 4096);
    // The first 4096 bytes of the SVG must hold "640", the width asked for.
    EXPECT_TRUE(svg.contains("640")) << svg.left(400).toStdString();

    QSignalSpy errors(&s.view, &ChartView::errorOccurred);
    // An unknown extension, a path with no extension and a folder that does not exist are each
    // refused, and none of them leaves a file behind.
    const QString refused[] = {dir.filePath(QStringLiteral("chart.jpg")),
                               dir.filePath(QStringLiteral("chart")),
                               dir.filePath(QStringLiteral("no/such/folder/chart.png"))};
    for (const QString& path : refused) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(s.view.exportImage(path, QSize(100, 100)));
        EXPECT_FALSE(QFile::exists(path));
    }
    // A width of 16,385 pixels is refused as well, which brings the errors to four: three paths
    // and one size.
    EXPECT_FALSE(s.view.exportImage(dir.filePath(QStringLiteral("big.png")), QSize(16385, 10)));
    EXPECT_EQ(errors.count(), 4);
}

TEST(ChartViewOutput, PrintsOnAPrinter)
{
    ShownView s;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    // Printing to a PDF file lets the printed page be checked as a file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    s.view.print(&printer);
    EXPECT_EQ(Head(path, 4), QByteArray("%PDF"));
    // The size check asks for more than the four-byte signature: the page must hold more than 1000
    // bytes.
    EXPECT_GT(QFile(path).size(), 1000);
    s.view.print(nullptr);  // nothing to print on: nothing happens
}

// ---- The user's actions ----------------------------------------------------------------------

TEST(ChartViewSignals, SelectionNamesTheElementSeriesAndPoint)
{
    ShownView s;
    QSignalSpy spy(&s.view, &ChartView::selectionChanged);
    // The column of series 0, category 2, holds 9, the largest value in the table.
    CChartEntity* column = s.Find(kKindDataPoint, 0, 2);
    ASSERT_NE(column, nullptr);
    const QPoint at = s.Centre(column);
    const struct {
        const char* what;
        QPoint where;
        ChartElement element;
        int series, category;
    } steps[] = {
        {"the whole series", at, ChartElement::DataPoint, 0, -1},
        {"the point alone", at, ChartElement::DataPoint, 0, 2},
        {"nothing", QPoint(1, 1), ChartElement::ChartArea, -1, -1},
    };
    // The steps depend on each other. The first click on a column selects its whole series
    // (category -1), and a second click on the same spot narrows the selection to that point. A
    // click at (1,1) hits the chart area and gives -1 for both indices.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const int before = spy.count();
        apitest::Click(s.Window(), step.where);
        QApplication::processEvents();
        // Every click signals selectionChanged once, with the element, the series and the
        // category.
        ASSERT_EQ(spy.count(), before + 1);
        EXPECT_EQ(spy.last()[0].value<ChartElement>(), step.element);
        EXPECT_EQ(spy.last()[1].toInt(), step.series);
        EXPECT_EQ(spy.last()[2].toInt(), step.category);
    }
}

TEST(ChartViewSignals, AnInPlaceTitleEditIsSignalledWithItsKindAndText)
{
    ShownView s;
    s.view.setTitle(QStringLiteral("Old"));
    QApplication::processEvents();
    QSignalSpy spy(&s.view, &ChartView::titleChanged);
    CChartEntity* title = s.Find(kKindChartTitle);
    ASSERT_NE(title, nullptr);
    // The edit is driven directly: begin it on the title layer, put text in the chart window's
    // editor, then end it. Ending it commits the text and signals titleChanged once, with the
    // chart kind.
    s.Chart().BeginInplaceEdit(title, kKindChartTitle);
    s.Ctrl()->ChartWindow()->SetInplaceEditorText("New");
    s.Chart().EndInplaceEdit();
    QApplication::processEvents();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].value<TitleKind>(), TitleKind::Chart);
    EXPECT_EQ(spy[0][1].toString(), QStringLiteral("New"));
    EXPECT_EQ(s.view.title(), QStringLiteral("New"));
}

TEST(ChartViewSignals, TheUsersDialogsReportTheTypeAndTitlesTheyChange)
{
    ShownView s;
    QSignalSpy types(&s.view, &ChartView::chartTypeChanged);
    QSignalSpy titles(&s.view, &ChartView::titleChanged);
    // The chart wizard, as opened from the chart area's menu: the pie family, first subtype.
    QTimer::singleShot(0, [] {
        auto* dlg = dynamic_cast<CDlg_ChartWizard*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        std::string error;
        EXPECT_TRUE(dlg->Answer("family", "3", error)) << error;
        EXPECT_TRUE(dlg->Answer("subtype", "1", error)) << error;
        dlg->PressOk();
    });
    ASSERT_TRUE(s.Chart().OnCommand(kCmdChartType));
    QApplication::processEvents();
    ASSERT_EQ(types.count(), 1);
    EXPECT_EQ(types[0][0].value<ChartType>(), ChartType::Pie);
    EXPECT_EQ(s.view.chartType(), ChartType::Pie);

    // The chart options: a new chart title.
    QTimer::singleShot(0, [] {
        auto* dlg = dynamic_cast<CDlg_ChartOption*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        std::string error;
        EXPECT_TRUE(dlg->Answer("chartTitle", "From the dialog", error)) << error;
        dlg->PressOk();
    });
    // The options dialog changes only the title, so titleChanged fires once and chartTypeChanged
    // stays at the one signal from the wizard.
    ASSERT_TRUE(s.Chart().OnCommand(kCmdChartOptions));
    QApplication::processEvents();
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles[0][0].value<TitleKind>(), TitleKind::Chart);
    EXPECT_EQ(titles[0][1].toString(), QStringLiteral("From the dialog"));
    EXPECT_EQ(types.count(), 1);
}

// ---- Widget citizenship ----------------------------------------------------------------------

TEST(ChartViewWidget, SizeHintsPolicyAndFocus)
{
    // Even an empty view reports valid hints, a preferred size no smaller than its minimum and a
    // minimum height of at least 100. It expands both ways and takes focus by tab and by click.
    ChartView view;
    EXPECT_TRUE(view.sizeHint().isValid());
    EXPECT_TRUE(view.minimumSizeHint().isValid());
    EXPECT_GE(view.sizeHint().width(), view.minimumSizeHint().width());
    EXPECT_GE(view.sizeHint().height(), view.minimumSizeHint().height());
    EXPECT_GE(view.minimumSizeHint().height(), 100);
    EXPECT_EQ(view.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(view.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(view.focusPolicy(), Qt::StrongFocus);
}

TEST(ChartViewWidget, TakesTheRoomOfALayoutAndTheFocusOfAClick)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("Sales by quarter"));
    auto* view = new ChartView;
    QSignalSpy errors(view, &ChartView::errorOccurred);
    layout->addWidget(label);
    layout->addWidget(view);
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    // The window is 400 x 300 and the label takes part of the height, yet the view must get more
    // than 200 of the height and 350 of the width.
    EXPECT_GT(view->height(), 200);
    EXPECT_GT(view->width(), 350);
    // An empty view shows no error of its own.
    EXPECT_EQ(errors.count(), 0);
    // The chart inside covers the view.
    EXPECT_EQ(view->findChild<CPlotwellCtrl*>()->size(), view->size());
    // The window is activated first, since hasFocus is true only for a widget inside the active
    // window.
    window.activateWindow();
    view->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(view->hasFocus());
}

TEST(ChartViewWidget, PropertiesForTheDesigner)
{
    ChartView view;
    const char* names[] = {"chartType", "title", "valueAxisTitle", "categoryAxisTitle",
                           "shownElements"};
    // Each of the five properties must exist, be writable and be designable.
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const int i = view.metaObject()->indexOfProperty(name);
        ASSERT_GE(i, 0);
        const QMetaProperty p = view.metaObject()->property(i);
        EXPECT_TRUE(p.isWritable());
        EXPECT_TRUE(p.isDesignable());
    }
    // chartType must be an enum property and shownElements a flag property, so that both can be
    // set through QVariant as the lines below do.
    EXPECT_TRUE(
        view.metaObject()->property(view.metaObject()->indexOfProperty("chartType")).isEnumType());
    EXPECT_TRUE(view.metaObject()
                    ->property(view.metaObject()->indexOfProperty("shownElements"))
                    .isFlagType());
    EXPECT_TRUE(view.setProperty("chartType", QVariant::fromValue(ChartType::Line)));
    EXPECT_EQ(view.chartType(), ChartType::Line);
    EXPECT_TRUE(view.setProperty("valueAxisTitle", QStringLiteral("Units")));
    EXPECT_EQ(view.valueAxisTitle(), QStringLiteral("Units"));
    // The result of this setProperty is not checked; reading the set back shows that it was
    // replaced by Legend alone.
    view.setProperty("shownElements", QVariant::fromValue(ShownElements(ShownElement::Legend)));
    EXPECT_EQ(view.shownElements(), ShownElements(ShownElement::Legend));
}
