// The demo host: the form's caption, client size and menu; each menu item's call on the control
// and its message boxes; the control filling the client area on resize.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "control/ChartWindow.h"
#include "demo/TForm1.h"
#include "engine/data/ChartModel.h"
#include "engine/window/ChartWnd.h"
#include "plotwell/Translations.h"

namespace {

// Runs action on the first widget find() returns, once it appears (a modal box runs its own
// loop). Gives up after two seconds.
void WhenShown(std::function<QWidget*()> find, std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    auto* tries = new int(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, find, action] {
        QWidget* w = find();
        if (w || ++*tries > 200) {
            timer->stop();
            timer->deleteLater();
            delete tries;
            if (w) action(w);
        }
    });
    timer->start(10);
}

struct BoxSeen {
    bool shown = false;
    QString caption, text;
    bool ownedByForm = false;
    bool onlyOk = false;
    QMessageBox::Icon icon = QMessageBox::Information;
};

// Answers the next modal message box with OK, noting what it showed.
void AnswerNextBox(BoxSeen* seen, const QWidget* form)
{
    WhenShown([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
              [seen, form](QWidget* w) {
                  auto* box = static_cast<QMessageBox*>(w);
                  seen->shown = true;
                  seen->caption = box->windowTitle();
                  seen->text = box->text();
                  seen->ownedByForm = box->parentWidget() == form;
                  seen->onlyOk = box->standardButtons() == QMessageBox::Ok;
                  seen->icon = box->icon();
                  box->button(QMessageBox::Ok)->click();
              });
}

// A shown form whose current folder holds data.txt (or not); the control's own messages are
// caught by a handler instead of boxes.
class DemoFixture {
public:
    explicit DemoFixture(bool bWithData = true)
    {
        if (bWithData) {
            EXPECT_TRUE(QFile::copy(DEMO_DATA_FILE, m_dir.filePath(QStringLiteral("data.txt"))));
        }
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        Ctrl().SetMessageHandler([this](const QString& caption, const QString& text, unsigned) {
            controlMessages.push_back(caption + ": " + text);
            return 1;
        });
        form.show();
        (void)QTest::qWaitForWindowExposed(&form);
        QApplication::processEvents();
    }
    ~DemoFixture() { QDir::setCurrent(m_previous); }

    CPlotwellCtrl& Ctrl() { return *form.Plotwell1().Control(); }
    CChartWnd& Chart() { return Ctrl().Chart(); }
    void Trigger(const char* item)
    {
        QAction* a = form.Item(QString::fromUtf8(item));
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
        QApplication::processEvents();
    }
    // Distinct colours of the control's picture: a chart area alone has very few.
    int Colours()
    {
        const QImage img = Ctrl().grab().toImage();
        QSet<QRgb> seen;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) seen.insert(img.pixel(x, y));
        return static_cast<int>(seen.size());
    }

    QTemporaryDir m_dir;
    QString m_previous;
    TForm1 form;
    std::vector<QString> controlMessages;
};

}  // namespace

TEST(DemoForm, CaptionClientSizeAndMenu)
{
    DemoFixture f;
    EXPECT_EQ(f.form.windowTitle(), QString::fromUtf8("Tabrix Chart - Demo"));
    EXPECT_EQ(f.form.Client()->size(), QSize(752, 520));
    EXPECT_EQ(f.Ctrl().geometry(), QRect(0, 0, 752, 520));
    EXPECT_FALSE(f.form.windowIcon().isNull());

    // The menu bar from left to right, then the two drop-down menus.
    QStringList top;
    for (QAction* a : f.form.menuBar()->actions()) top << a->objectName() + "=" + a->text();
    EXPECT_EQ(top.join(' '), QString::fromUtf8("N1=加载数据 N2=----> N3=选择类型 N8=----> "
                                               "N9=操作 N10=----- N11=帮助 N13=语言"));
    auto subItems = [&f](const char* name) {
        QStringList items;
        for (QAction* a : f.form.Item(QString::fromUtf8(name))->menu()->actions())
            items << a->objectName() + "=" + a->text();
        return items.join(' ');
    };
    EXPECT_EQ(subItems("N3"),
              QString::fromUtf8("N4=柱状图 N5=条形图 N6=拆线图 N7=饼图 N12=更多……"));
    EXPECT_EQ(subItems("N11"), QString::fromUtf8("Chart1=关于Chart……"));
    EXPECT_EQ(subItems("N13"), QString::fromUtf8("LangZh=中文 LangEn=English"));
    EXPECT_TRUE(f.form.Item(QStringLiteral("LangZh"))->isChecked());
}

// The language menu: English shows the menu, the control's texts and Qt's own in English; Chinese
// goes back to the source texts. Each language keeps its own name in the menu.
TEST(DemoForm, TheLanguageMenuSwitchesTheTexts)
{
    DemoFixture f;
    auto bar = [&f] {
        QStringList texts;
        for (QAction* a : f.form.menuBar()->actions()) texts << a->text();
        return texts.join(' ');
    };
    f.Trigger("LangEn");
    EXPECT_TRUE(f.form.Item(QStringLiteral("LangEn"))->isChecked());
    EXPECT_EQ(bar(), "Load Data ----> Chart Type ----> Actions ----- Help Language");
    EXPECT_EQ(f.form.Item(QStringLiteral("LangZh"))->text(), QString::fromUtf8("中文"));
    EXPECT_EQ(QCoreApplication::translate("ChartDefaults", "数值轴"), "Value Axis");
    EXPECT_EQ(QCoreApplication::translate("ChartMenus", "绘图区格式(&O)"), "F&ormat Plot Area...");
    BoxSeen box;
    AnswerNextBox(&box, &f.form);
    f.Trigger("N9");
    EXPECT_EQ(box.text, "Right-click the chart to choose what to do.");

    f.Trigger("LangZh");
    EXPECT_TRUE(f.form.Item(QStringLiteral("LangZh"))->isChecked());
    EXPECT_EQ(bar(), QString::fromUtf8("加载数据 ----> 选择类型 ----> 操作 ----- 帮助 语言"));
    EXPECT_EQ(QCoreApplication::translate("ChartDefaults", "数值轴"), QString::fromUtf8("数值轴"));
    // No language at all for the tests that follow in this process.
    plotwell::installTranslator(QLocale::c());
}

TEST(DemoForm, AChartTypeBeforeAnyDataDrawsTheChartAreaAlone)
{
    DemoFixture f;
    f.Trigger("N4");
    EXPECT_EQ(f.Chart().GetChartType(), 1);
    EXPECT_EQ(f.Chart().GetModel()->GetTable(), nullptr);
    EXPECT_LE(f.Colours(), 4);
    EXPECT_TRUE(f.controlMessages.empty());
}

TEST(DemoForm, LoadingSaysSoAndTheTypeItemsRebuild)
{
    DemoFixture f;
    BoxSeen box;
    AnswerNextBox(&box, &f.form);
    f.Trigger("N1");
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.caption, QString::fromUtf8("Tabrix Chart"));
    EXPECT_EQ(box.text, QString::fromUtf8("图表数据加载成功"));
    EXPECT_TRUE(box.ownedByForm);
    EXPECT_TRUE(box.onlyOk);
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    const CChartModel* m = f.Chart().GetModel();
    ASSERT_NE(m->GetTable(), nullptr);
    EXPECT_EQ(m->GetSeriesCount(), 3);
    EXPECT_EQ(m->GetCategoryCount(), 4);
    // Loading alone does not rebuild the picture.
    EXPECT_LE(f.Colours(), 4);

    const struct {
        const char* item;
        int type;
    } items[] = {{"N4", 1}, {"N5", 7}, {"N6", 13}, {"N7", 19}};
    for (const auto& it : items) {
        SCOPED_TRACE(it.item);
        f.Trigger(it.item);
        EXPECT_EQ(f.Chart().GetChartType(), it.type);
        EXPECT_GT(f.Colours(), 4);
    }
    f.form.grab().save(QStringLiteral(DEMO_SHOT_DIR "/demo_window_pie.png"));
    EXPECT_TRUE(f.controlMessages.empty());
}

TEST(DemoForm, AMissingDataFileLeavesTheMessageToTheControl)
{
    DemoFixture f(false);
    // Any box would be the host's own (the control's go to the handler): close and note it.
    bool bHostBox = false;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&bHostBox] {
        if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            bHostBox = true;
            b->accept();
        }
    });
    guard.start(10);
    f.Trigger("N1");
    guard.stop();
    EXPECT_FALSE(bHostBox);
    ASSERT_EQ(f.controlMessages.size(), 1u);
    EXPECT_NE(f.controlMessages[0].indexOf(QString::fromUtf8("打开文件出错")), -1);
    EXPECT_EQ(f.Chart().GetModel()->GetTable(), nullptr);
}

TEST(DemoForm, OperationsExplainsTheRightClick)
{
    DemoFixture f;
    BoxSeen box;
    AnswerNextBox(&box, &f.form);
    f.Trigger("N9");
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.caption, QString::fromUtf8("Tabrix Chart"));
    EXPECT_EQ(box.text, QString::fromUtf8("在图表上右击选择你要的操作"));
    EXPECT_TRUE(box.ownedByForm);
    EXPECT_TRUE(box.onlyOk);
}

TEST(DemoForm, TheSeparatorItemsDoNothing)
{
    DemoFixture f;
    f.Trigger("N4");
    const int type = f.Chart().GetChartType();
    for (const char* item : {"N2", "N8", "N10"}) {
        SCOPED_TRACE(item);
        f.Trigger(item);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(f.Chart().GetChartType(), type);
        EXPECT_EQ(f.Chart().GetModel()->GetTable(), nullptr);
    }
}

TEST(DemoForm, MoreOpensTheWizardWhoseFinishChangesTheType)
{
    DemoFixture f;
    BoxSeen loaded;
    AnswerNextBox(&loaded, &f.form);
    f.Trigger("N1");
    f.Trigger("N4");
    bool bWizard = false;
    WhenShown(
        [] {
            QWidget* w = QApplication::activeModalWidget();
            return w && w->windowTitle() == QString::fromUtf8("图表向导") ? w : nullptr;
        },
        [&bWizard](QWidget* w) {
            bWizard = true;
            auto* families = w->findChild<QListWidget*>();
            ASSERT_NE(families, nullptr);
            families->setCurrentRow(3);  // pie
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->text() == QString::fromUtf8("完成")) b->click();
        });
    f.Trigger("N12");
    EXPECT_TRUE(bWizard);
    EXPECT_EQ(f.Chart().GetChartType(), 19);
}

TEST(DemoForm, AboutGoesToTheControlsAboutBox)
{
    DemoFixture f;
    int shown = 0;
    f.Ctrl().aboutBoxHook = [&shown] { ++shown; };
    f.Trigger("Chart1");
    EXPECT_EQ(shown, 1);
}

TEST(DemoForm, TheControlFillsTheClientAreaOnResize)
{
    DemoFixture f;
    BoxSeen loaded;
    AnswerNextBox(&loaded, &f.form);
    f.Trigger("N1");
    f.Trigger("N7");
    const QSize sizes[] = {{900, 640}, {400, 300}};
    for (const QSize& s : sizes) {
        f.form.resize(s);
        QApplication::processEvents();
        EXPECT_EQ(f.Ctrl().geometry(), QRect(QPoint(0, 0), f.form.Client()->size()));
        EXPECT_EQ(f.Ctrl().ChartWindow()->size(), f.form.Client()->size());
    }
    // Rebuilt for the new size, not just stretched: the chart still has its pie.
    EXPECT_GT(f.Colours(), 4);
    f.form.grab().save(QStringLiteral(DEMO_SHOT_DIR "/demo_form_small.png"));
}
