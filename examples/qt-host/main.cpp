// A window with a chart: a table filled from code, a chart-type switch, PNG export, and a line
// that tells what the user did (drag a column's top, click elements, double-click a title).
//
//   plotwell_qt_host                        the window
//   plotwell_qt_host --offscreen-test OUT   no screen: fills the chart, switches the type as a
//                                           user would, writes OUT (PNG) and checks it
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMetaEnum>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstring>

#include <plotwell/ChartView.h>

namespace {

class HostWindow : public QWidget {
public:
    HostWindow()
    {
        setWindowTitle(QStringLiteral("Plotwell Qt host"));
        // The type box is filled before anything is connected to it, so the index change that the
        // first addItem causes does not reach the chart.
        auto* types = new QComboBox;
        // Each item carries its ChartType value as item data, so the chart type is read from
        // itemData and never from the item's position in the list.
        const QMetaEnum e = QMetaEnum::fromType<plotwell::ChartType>();
        for (int i = 0; i < e.keyCount(); ++i)
            types->addItem(QString::fromLatin1(e.key(i)), e.value(i));
        auto* save = new QPushButton(QStringLiteral("Export PNG..."));
        auto* bar = new QHBoxLayout;
        bar->addWidget(new QLabel(QStringLiteral("Chart type:")));
        bar->addWidget(types, 1);
        bar->addWidget(save);

        chart = new plotwell::ChartView;
        status = new QLabel(QStringLiteral("Drag the top of a column to change its value."));
        // Giving the layout this window as parent makes the window the parent of every widget
        // added to it, including the bar's widgets, so the raw new calls need no deletes.
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(bar);
        layout->addWidget(chart, 1);
        layout->addWidget(status);

        // The table is filled while no chart signal is connected yet, so filling it does not write
        // to the status line.
        Fill();
        typeBox = types;
        connect(types, &QComboBox::currentIndexChanged, this, [this](int index) {
            chart->setChartType(static_cast<plotwell::ChartType>(typeBox->itemData(index).toInt()));
        });
        connect(save, &QPushButton::clicked, this, [this] {
            const QString path = QFileDialog::getSaveFileName(
                this, QStringLiteral("Export PNG"), QStringLiteral("chart.png"),
                QStringLiteral("PNG pictures (*.png)"));
            // An empty path means the dialog was cancelled; the status line changes only when the
            // export reports success.
            if (!path.isEmpty() && chart->exportImage(path, QSize(1200, 900)))
                status->setText(QStringLiteral("Wrote %1").arg(path));
        });
        connect(chart, &plotwell::ChartView::valueChanged, this,
                [this](int series, int category, double value) {
                    status->setText(
                        QStringLiteral("%1, %2: %3")
                            .arg(chart->seriesName(series), chart->categoryLabel(category))
                            .arg(value));
                });
        connect(chart, &plotwell::ChartView::selectionChanged, this,
                [this](plotwell::ChartElement element, int series, int category) {
                    const char* name = QMetaEnum::fromType<plotwell::ChartElement>().valueToKey(
                        static_cast<int>(element));
                    status->setText(QStringLiteral("Selected %1 (series %2, category %3)")
                                        .arg(QString::fromLatin1(name))
                                        .arg(series)
                                        .arg(category));
                });
        connect(chart, &plotwell::ChartView::titleChanged, this,
                [this](plotwell::TitleKind, const QString& text) {
                    status->setText(QStringLiteral("Title: %1").arg(text));
                });
        // Error messages go straight into the status line and replace whatever it showed.
        connect(chart, &plotwell::ChartView::errorOccurred, status, &QLabel::setText);
    }

    // Three regions by four quarters, all indices from 0.
    void Fill()
    {
        // Rows are series (regions) and columns are quarters; for example, sales[2][3] is 15, West
        // in Q4, which OffscreenTest checks.
        const double sales[3][4] = {{12, 18, 25, 31}, {9, 14, 21, 17}, {6, 11, 8, 15}};
        const char* regions[3] = {"North", "South", "West"};
        // The table is sized before any name, value or label is set, so every index below stays
        // within 0..2 and 0..3.
        chart->setTable(3, 4);
        for (int s = 0; s < 3; ++s) {
            chart->setSeriesName(s, QString::fromLatin1(regions[s]));
            for (int q = 0; q < 4; ++q) chart->setValue(s, q, sales[s][q]);
        }
        // The labels are numbered from 1: q = 0 gives "Q1", up to "Q4".
        for (int q = 0; q < 4; ++q) chart->setCategoryLabel(q, QStringLiteral("Q%1").arg(q + 1));
        chart->setSeriesColor(0, QColor(0x3b, 0x6f, 0xd4));
        chart->setTitle(QStringLiteral("Sales by quarter"));
        chart->setTitle(plotwell::TitleKind::ValueAxis, QStringLiteral("Units"));
        chart->setTitle(plotwell::TitleKind::CategoryAxis, QStringLiteral("Quarter"));
    }

    plotwell::ChartView* chart = nullptr;
    QComboBox* typeBox = nullptr;
    QLabel* status = nullptr;
};

// The window driven without a screen; 0 when everything did what it should.
int OffscreenTest(HostWindow& window, const QString& out)
{
    // The window is shown and events are processed so the chart exists and is laid out before the
    // type switch.
    window.resize(640, 480);
    window.show();
    QApplication::processEvents();
    // The user's type switch: the combo box to the 3-D pie.
    const int pie = window.typeBox->findData(static_cast<int>(plotwell::ChartType::Pie3D));
    window.typeBox->setCurrentIndex(pie);
    QApplication::processEvents();
    // Success shows that the combo box's index change travelled through the constructor's lambda
    // to setChartType.
    if (window.chart->chartType() != plotwell::ChartType::Pie3D) {
        std::fprintf(stderr, "the type switch did not reach the chart\n");
        return 1;
    }
    window.typeBox->setCurrentIndex(
        window.typeBox->findData(static_cast<int>(plotwell::ChartType::ClusteredColumn)));
    // 15.0 is sales[2][3] and "South" is regions[1]; these checks show that the two type switches
    // left the filled table as it was.
    if (window.chart->value(2, 3) != 15.0 ||
        window.chart->seriesName(1) != QLatin1String("South")) {
        std::fprintf(stderr, "the table is not as filled\n");
        return 1;
    }
    if (!window.chart->exportImage(out, QSize(800, 600))) {
        std::fprintf(stderr, "%s\n", qPrintable(window.chart->errorString()));
        return 1;
    }
    // Reading the file back checks what was written: a missing or unreadable file gives a null
    // image, whose size is not 800x600.
    const QImage written(out);
    if (written.size() != QSize(800, 600)) {
        std::fprintf(stderr, "%s is not an 800x600 picture\n", qPrintable(out));
        return 1;
    }
    std::printf("qt-host ok: %s\n", qPrintable(out));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Test mode needs exactly two arguments: the flag and the output path.
    const bool test = argc == 3 && std::strcmp(argv[1], "--offscreen-test") == 0;
    // The platform has to be chosen before QApplication is constructed. A QT_QPA_PLATFORM that the
    // caller already set is kept.
    if (test && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    HostWindow window;
    // In test mode no event loop runs; OffscreenTest's result becomes the exit code.
    if (test) return OffscreenTest(window, QString::fromLocal8Bit(argv[2]));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
