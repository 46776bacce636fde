// The designer plugin: loads, names its widget-box entry, and makes a control showing a chart.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPluginLoader>
#include <QSet>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <memory>

TEST(DesignerPlugin, LoadsAndMakesAControlShowingASampleChart)
{
    QPluginLoader loader(QStringLiteral(DESIGNER_PLUGIN));
    ASSERT_TRUE(loader.load()) << loader.errorString().toStdString();
    // Casts the plugin's root object to the single-widget interface. The second test casts the
    // same root object to the collection interface, so that object must offer both.
    auto* entry = qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name(), QStringLiteral("CPlotwellCtrl"));
    EXPECT_EQ(entry->group(), QStringLiteral("Tabrix Chart Control"));
    EXPECT_EQ(entry->includeFile(), QStringLiteral("control/PlotwellCtrl.h"));
    EXPECT_FALSE(entry->isContainer());
    EXPECT_TRUE(entry->domXml().contains(QStringLiteral("class=\"CPlotwellCtrl\"")));

    // No parent is given, so unique_ptr alone owns and deletes the widget.
    std::unique_ptr<QWidget> w(entry->createWidget(nullptr));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->inherits("CPlotwellCtrl"));
    w->resize(400, 300);
    const QImage shot = w->grab().toImage();
    shot.save(QStringLiteral(DESIGNER_SHOT_DIR "/designer_sample.png"));
    // A drawn chart has its series colours, not only the white chart area.
    QSet<QRgb> colours;
    // Every second pixel in each direction is enough to count colours at this size.
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 4);
}

TEST(DesignerPlugin, OffersTheChartViewWithItsPropertiesAndIcon)
{
    QPluginLoader loader(QStringLiteral(DESIGNER_PLUGIN));
    ASSERT_TRUE(loader.load()) << loader.errorString().toStdString();
    // The collection must list the control as well as the chart view, as the checks after the loop
    // require.
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    ASSERT_NE(collection, nullptr);
    const QList<QDesignerCustomWidgetInterface*> entries = collection->customWidgets();
    QStringList names;
    QDesignerCustomWidgetInterface* view = nullptr;
    for (QDesignerCustomWidgetInterface* e : entries) {
        names << e->name();
        if (e->name() == QStringLiteral("plotwell::ChartView")) view = e;
    }
    EXPECT_TRUE(names.contains(QStringLiteral("CPlotwellCtrl")));
    // On failure, prints the names that were found, to show what the plugin offers.
    ASSERT_NE(view, nullptr) << names.join(u',').toStdString();
    EXPECT_EQ(view->includeFile(), QStringLiteral("plotwell/ChartView.h"));
    EXPECT_TRUE(view->domXml().contains(QStringLiteral("class=\"plotwell::ChartView\"")));
    // The icon: drawn, not empty, with the columns' colours.
    const QImage icon = view->icon().pixmap(32, 32).toImage();
    ASSERT_FALSE(icon.isNull());
    icon.save(QStringLiteral(DESIGNER_SHOT_DIR "/designer_view_icon.png"));
    QSet<QRgb> iconColours;
    // Every pixel is read here because a 32 by 32 icon is small.
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) iconColours.insert(icon.pixel(x, y));
    EXPECT_GT(iconColours.size(), 4);

    std::unique_ptr<QWidget> w(view->createWidget(nullptr));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->inherits("plotwell::ChartView"));
    // The properties a form sets.
    for (const char* name :
         {"chartType", "title", "valueAxisTitle", "categoryAxisTitle", "shownElements"})
        EXPECT_GE(w->metaObject()->indexOfProperty(name), 0) << name;
    // setProperty returns true only for a declared property. For an undeclared name it adds a
    // dynamic property and returns false.
    EXPECT_TRUE(w->setProperty("title", QStringLiteral("Form")));
    w->resize(400, 300);
    // Shows the widget and processes events so it is laid out and painted before the grab.
    w->show();
    QApplication::processEvents();
    const QImage shot = w->grab().toImage();
    shot.save(QStringLiteral(DESIGNER_SHOT_DIR "/designer_view_sample.png"));
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 4);
}

int main(int argc, char** argv)
{
    // Defaults to the offscreen platform so the tests run without a display, but a platform
    // already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication is created before gtest parses the arguments, so Qt removes its own options
    // first.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
