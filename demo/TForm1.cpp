#include "demo/TForm1.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>

namespace {

const char* const kCaption = "Tabrix Chart - Demo";
const char* const kBoxCaption = "Tabrix Chart";
const char* const kDataFile = "data.txt";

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
    m_pPlotwell = std::make_unique<TPlotwell>(m_pClient);
    m_pClient->installEventFilter(this);
    BuildMenu();
    move(225, 125);
    // The client area (below the menu) is 752 x 520.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

TForm1::~TForm1() = default;

void TForm1::BuildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto item = [this](QWidget* owner, const char* name, const char* caption,
                       void (TForm1::*handler)()) {
        auto* a = new QAction(QString::fromUtf8(caption), this);
        a->setObjectName(QString::fromUtf8(name));
        if (handler) connect(a, &QAction::triggered, this, handler);
        owner->addAction(a);
        return a;
    };
    auto menu = [bar](const char* name, const char* caption) {
        QMenu* m = bar->addMenu(QString::fromUtf8(caption));
        m->menuAction()->setObjectName(QString::fromUtf8(name));
        m->setObjectName(QString::fromUtf8(name) + QStringLiteral("Menu"));
        return m;
    };
    item(bar, "N1", "加载数据", &TForm1::N1Click);
    item(bar, "N2", "---->", nullptr);
    QMenu* types = menu("N3", "选择类型");
    item(types, "N4", "柱状图", &TForm1::N4Click);
    item(types, "N5", "条形图", &TForm1::N5Click);
    item(types, "N6", "拆线图", &TForm1::N6Click);
    item(types, "N7", "饼图", &TForm1::N7Click);
    item(types, "N12", "更多……", &TForm1::N12Click);
    item(bar, "N8", "---->", nullptr);
    item(bar, "N9", "操作", &TForm1::N9Click);
    item(bar, "N10", "-----", nullptr);
    QMenu* help = menu("N11", "帮助");
    item(help, "Chart1", "关于Chart……", &TForm1::Chart1Click);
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
        ShowInfo(QString::fromUtf8("图表数据加载成功"));
}

void TForm1::ChooseType(short nChartType)
{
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
    ShowInfo(QString::fromUtf8("在图表上右击选择你要的操作"));
}

void TForm1::Chart1Click()
{
    m_pPlotwell->AboutBox();
}

void TForm1::FormResize()
{
    if (CPlotwellCtrl* ctrl = m_pPlotwell->Control())
        ctrl->setGeometry(0, 0, m_pClient->width(), m_pClient->height());
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pClient && event->type() == QEvent::Resize) FormResize();
    return QMainWindow::eventFilter(watched, event);
}
