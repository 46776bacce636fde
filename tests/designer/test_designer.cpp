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
    auto* entry = qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name(), QStringLiteral("CPlotwellCtrl"));
    EXPECT_EQ(entry->group(), QStringLiteral("Tabrix Chart Control"));
    EXPECT_EQ(entry->includeFile(), QStringLiteral("control/PlotwellCtrl.h"));
    EXPECT_FALSE(entry->isContainer());
    EXPECT_TRUE(entry->domXml().contains(QStringLiteral("class=\"CPlotwellCtrl\"")));

    std::unique_ptr<QWidget> w(entry->createWidget(nullptr));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->inherits("CPlotwellCtrl"));
    w->resize(400, 300);
    const QImage shot = w->grab().toImage();
    shot.save(QStringLiteral(DESIGNER_SHOT_DIR "/designer_sample.png"));
    // A drawn chart has its series colours, not only the white chart area.
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 4);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
