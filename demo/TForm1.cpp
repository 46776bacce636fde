/*
 * Builds the demo's main window around the chart control: TPlotwell creates the control inside a
 * plain client widget, and an event filter on that client refits the control whenever the client
 * is resized. Menu actions connect to the click handlers, which forward through TPlotwell. The
 * static s_language is set by InstallLanguage before the form exists and by the language items
 * later. Each action keeps its untranslated caption in a property, so ShowLanguage can translate
 * every caption anew after a switch.
 */
#include "demo/TForm1.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>

#include "plotwell/Translations.h"

namespace {

const char* const kCaption = "Tabrix Chart - Demo";
const char* const kBoxCaption = "Tabrix Chart";
const char* const kDataFile = "data.txt";
// The property holding an item's source text, translated again when the language changes.
const char* const kSourceText = "sourceText";

// The context "TForm1" must match the one given to QT_TRANSLATE_NOOP on the captions; otherwise
// the installed translator finds no entry and the source text comes back unchanged.
QString Tr(const char* source)
{
    return QCoreApplication::translate("TForm1", source);
}

// The program's icon: three columns, drawn rather than shipped as a file.
QIcon ProgramIcon()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    const QColor colours[] = {QColor(0x99, 0x99, 0xff), QColor(0x99, 0x33, 0x66),
                              QColor(0xff, 0xff, 0xcc)};
    const int heights[] = {14, 26, 20};
    // Column i sits at x = 3 + 9i, is 8 wide and has its base at y = 30; for i = 2 that is x 21 to
    // 29 and, with height 20, y 10 to 30.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colours[i]);
        p.drawRect(3 + i * 9, 30 - heights[i], 8, heights[i]);
    }
    return QIcon(pm);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setWindowIcon(ProgramIcon());
    m_pClient = new QWidget(this);
    m_pClient->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_pClient);
    // The control is created as a child of the client, so the client's deletion takes it;
    // TPlotwell only holds a guarded pointer to it.
    m_pPlotwell = std::make_unique<TPlotwell>(m_pClient);
    // Installed after the control exists, so FormResize finds it on the client's first resize.
    m_pClient->installEventFilter(this);
    BuildMenu();
    // The following resize adds the menu bar's hinted height so the central widget gets the full
    // client size; with a 24-pixel bar the window is 752 x 544.
    move(225, 125);
    // The client area (below the menu) is 752 x 520.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

TForm1::~TForm1() = default;

void TForm1::BuildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Creates an action owned by the form, so Item and ShowLanguage find it among the form's
    // children, and stores its untranslated caption for later translation; a null handler leaves
    // the item unconnected, as for the arrow and dash items.
    auto item = [this](QWidget* owner, const char* name, const char* caption,
                       void (TForm1::*handler)()) {
        auto* a = new QAction(Tr(caption), this);
        a->setObjectName(QString::fromUtf8(name));
        a->setProperty(kSourceText, QByteArray(caption));
        if (handler) connect(a, &QAction::triggered, this, handler);
        owner->addAction(a);
        return a;
    };
    // A menu's title lives on its menuAction, so that action gets the name and source text, while
    // the QMenu itself is named with a "Menu" suffix.
    auto menu = [bar](const char* name, const char* caption) {
        QMenu* m = bar->addMenu(Tr(caption));
        m->menuAction()->setObjectName(QString::fromUtf8(name));
        m->menuAction()->setProperty(kSourceText, QByteArray(caption));
        m->setObjectName(QString::fromUtf8(name) + QStringLiteral("Menu"));
        return m;
    };
    item(bar, "N1", QT_TRANSLATE_NOOP("TForm1", "加载数据"), &TForm1::N1Click);
    item(bar, "N2", "---->", nullptr);
    QMenu* types = menu("N3", QT_TRANSLATE_NOOP("TForm1", "选择类型"));
    item(types, "N4", QT_TRANSLATE_NOOP("TForm1", "柱状图"), &TForm1::N4Click);
    item(types, "N5", QT_TRANSLATE_NOOP("TForm1", "条形图"), &TForm1::N5Click);
    item(types, "N6", QT_TRANSLATE_NOOP("TForm1", "拆线图"), &TForm1::N6Click);
    item(types, "N7", QT_TRANSLATE_NOOP("TForm1", "饼图"), &TForm1::N7Click);
    item(types, "N12", QT_TRANSLATE_NOOP("TForm1", "更多……"), &TForm1::N12Click);
    item(bar, "N8", "---->", nullptr);
    item(bar, "N9", QT_TRANSLATE_NOOP("TForm1", "操作"), &TForm1::N9Click);
    item(bar, "N10", "-----", nullptr);
    QMenu* help = menu("N11", QT_TRANSLATE_NOOP("TForm1", "帮助"));
    item(help, "Chart1", QT_TRANSLATE_NOOP("TForm1", "关于Chart……"), &TForm1::Chart1Click);
    // Each language by its own name; choosing one loads the control's and Qt's texts for it.
    QMenu* languages = menu("N13", QT_TRANSLATE_NOOP("TForm1", "语言"));
    // An action group is exclusive by default, so checking one language unchecks the other.
    auto* group = new QActionGroup(this);
    const struct {
        const char* name;
        const char* caption;
        void (TForm1::*handler)();
    } kLanguages[] = {{"LangZh", "中文", &TForm1::LangZhClick},
                      {"LangEn", "English", &TForm1::LangEnClick}};
    for (const auto& l : kLanguages) {
        QAction* a = item(languages, l.name, l.caption, l.handler);
        // A language keeps its own name whatever language is installed: clearing the source text
        // makes ShowLanguage skip this item.
        a->setProperty(kSourceText, QVariant());
        a->setCheckable(true);
        // Checked when both sides agree: with s_language English, LangZh gets false == true and
        // stays unchecked, while LangEn gets false == false and is checked; any language but
        // Chinese checks English.
        a->setChecked((s_language == QLocale::Chinese) == (l.handler == &TForm1::LangZhClick));
        group->addAction(a);
    }
}

QAction* TForm1::Item(const QString& name) const
{
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == name) return a;
    return nullptr;
}

void TForm1::ShowInfo(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kBoxCaption), text, QMessageBox::Ok,
                    this);
    box.exec();
}

void TForm1::N1Click()
{
    // Relative to the current folder; the control shows its own message when this fails.
    // Loading does not rebuild the chart: a chart type item does.
    if (m_pPlotwell->ReadDataFile(QString::fromUtf8(kDataFile), true))
        ShowInfo(Tr(QT_TRANSLATE_NOOP("TForm1", "图表数据加载成功")));
}

void TForm1::ChooseType(short nChartType)
{
    // SetChartType only stores the type; CreateChart then rebuilds the picture so the choice shows
    // at once.
    m_pPlotwell->SetChartType(nChartType);
    m_pPlotwell->CreateChart();
}

void TForm1::N4Click()
{
    ChooseType(1);
}

void TForm1::N5Click()
{
    ChooseType(7);
}

void TForm1::N6Click()
{
    ChooseType(13);
}

void TForm1::N7Click()
{
    ChooseType(19);
}

void TForm1::N12Click()
{
    m_pPlotwell->ChartType();
}

void TForm1::N9Click()
{
    ShowInfo(Tr(QT_TRANSLATE_NOOP("TForm1", "在图表上右击选择你要的操作")));
}

// The language installed last (the source language until a choice).
QLocale::Language TForm1::s_language = QLocale::Chinese;

bool TForm1::InstallLanguage(const QString& name)
{
    QLocale locale;
    // Exact lowercase names are matched first, and any other non-empty text is parsed by QLocale;
    // an empty name installs nothing and leaves s_language as it was.
    if (name == QLatin1String("en"))
        locale = QLocale(QLocale::English);
    else if (name == QLatin1String("zh"))
        locale = QLocale(QLocale::Chinese, QLocale::China);
    else if (name == QLatin1String("system"))
        locale = QLocale::system();
    else if (!name.isEmpty())
        locale = QLocale(name);
    else
        return false;
    plotwell::installTranslator(locale);
    // Stored for BuildMenu, which runs later in the constructor and checks this language's item.
    s_language = locale.language();
    return true;
}

void TForm1::ChooseLanguage(const QLocale& locale)
{
    // The translator must be in place before ShowLanguage calls Tr, or the captions would come
    // back in the old language.
    plotwell::installTranslator(locale);
    s_language = locale.language();
    ShowLanguage();
}

void TForm1::ShowLanguage()
{
    // Any language other than Chinese is shown as English, and checking one item lets the group
    // uncheck the other.
    const bool bChinese = s_language == QLocale::Chinese;
    if (QAction* a = Item(bChinese ? QStringLiteral("LangZh") : QStringLiteral("LangEn")))
        a->setChecked(true);
    for (QAction* a : findChildren<QAction*>()) {
        const QByteArray source = a->property(kSourceText).toByteArray();
        // Tr works on the stored source bytes, so each caption is translated from its source every
        // time, never from a text already translated.
        if (!source.isEmpty()) a->setText(Tr(source.constData()));
    }
}

void TForm1::LangZhClick()
{
    ChooseLanguage(QLocale(QLocale::Chinese, QLocale::China));
}

void TForm1::LangEnClick()
{
    ChooseLanguage(QLocale(QLocale::English));
}

void TForm1::Chart1Click()
{
    m_pPlotwell->AboutBox();
}

void TForm1::FormResize()
{
    // The control is gone once its parent has deleted it; otherwise it is stretched from 0,0 to
    // the client's size, replacing its design size.
    if (CPlotwellCtrl* ctrl = m_pPlotwell->Control())
        ctrl->setGeometry(0, 0, m_pClient->width(), m_pClient->height());
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // Only the client's resizes are acted on, and every event is still passed to the base class's
    // filter afterwards.
    if (watched == m_pClient && event->type() == QEvent::Resize) FormResize();
    return QMainWindow::eventFilter(watched, event);
}
