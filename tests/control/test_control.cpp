// The control widget: its chart window from construction, resize and paint, the about box, the
// signals of what the end user changed, and the messages a host takes instead of modal boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "control/ChartWindow.h"
#include "control/PlotwellCtrl.h"
#include "engine/entities/ChartEntity.h"
#include "engine/entities/RectEntity.h"
#include "engine/entities/TextEntity.h"
#include "engine/window/ChartWnd.h"
#include "tests/support/MenuCommands.h"
#include "tests/support/ValueTable.h"
#include "tests/widget/WidgetTestSupport.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/dialogs/ChartOptionDialog.h"
#include "ui/dialogs/ChartWizardDialog.h"

using namespace widgettest;

namespace {

// A shown 440 x 300 control with two series over three categories, built.
class ShownControl {
public:
    ShownControl()
    {
        testsupport::FillTable(ctrl.Chart(), {{1, 2, 9}, {2, 1, 3}});
        ctrl.resize(440, 300);
        ctrl.show();
        (void)QTest::qWaitForWindowExposed(&ctrl);
        ctrl.CreateChart();
        QApplication::processEvents();
    }
    CChartWnd& Chart() { return ctrl.Chart(); }
    QWidget* Window() { return ctrl.ChartWindow(); }
    template <class T = CChartEntity>
    T* Find(int nKind, int nSeries = -1, int nCategory = -1)
    {
        for (CChartEntity* e : Chart().GetLayers())
            if (e->GetElementKind() == nKind && (nSeries < 0 || e->GetSeriesIndex() == nSeries) &&
                (nCategory < 0 || e->GetCategoryIndex() == nCategory))
                return dynamic_cast<T*>(e);
        return nullptr;
    }
    RECT PixelRect(CRectEntity* e) { return e->GetPixelRect(Chart().GetPaintContext()); }
    QPoint Centre(CRectEntity* e)
    {
        const RECT r = PixelRect(e);
        return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    CPlotwellCtrl ctrl;
};

QColor PixelAt(QWidget& w, int x, int y)
{
    return w.grab().toImage().pixelColor(x, y);
}

}  // namespace

// ---- Creation, resize, paint ----------------------------------------------------------------------

TEST(ControlShell, TheChartExistsBeforeAnyWindowAndTakesData)
{
    const std::string path = std::string(PLOTWELL_EXAMPLES) + "/sales.txt";
    CPlotwellCtrl ctrl;
    // Not shown, never sized: the chart window object is there and loads a file.
    EXPECT_TRUE(ctrl.ReadDataFile(QString::fromStdString(path), true));
    EXPECT_EQ(ctrl.Chart().GetModel()->GetSeriesCount(), 3);
    EXPECT_EQ(ctrl.Chart().GetChartType(), 1);
    ASSERT_NE(ctrl.ChartWindow(), nullptr);
    EXPECT_EQ(ctrl.ChartWindow()->parentWidget(), &ctrl);
    EXPECT_EQ(&ctrl.ChartWindow()->Chart(), &ctrl.Chart());
}

TEST(ControlShell, ResizeKeepsTheChartWindowOverTheClientAreaAndRebuilds)
{
    ShownControl s;
    for (QSize size : {QSize(600, 420), QSize(200, 150), QSize(440, 300)}) {
        SCOPED_TRACE(size.width());
        // A margin moved by a drag does not survive the next resize.
        CChartLayout moved = s.Chart().LayoutResults();
        moved.m_margins.m_nMarginLeft = 77;
        s.Chart().ReplaceLayout(moved);
        s.ctrl.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(s.ctrl.ChartWindow()->geometry(), QRect(QPoint(0, 0), size));
        EXPECT_EQ(s.Chart().GetClientRect().right, size.width());
        EXPECT_EQ(s.Chart().GetClientRect().bottom, size.height());
        EXPECT_NE(s.Chart().GetMargins().m_nMarginLeft, 77);
        // The picture was rebuilt for the size: the chart area spans the client area.
        auto* area = s.Find<CRectEntity>(kKindChartArea);
        ASSERT_NE(area, nullptr);
        const RECT r = s.PixelRect(area);
        EXPECT_NEAR(r.right - r.left, size.width(), 2);
    }
}

TEST(ControlShell, PaintsWhiteWhereTheChartWindowIsNot)
{
    ShownControl s;
    s.Chart().SetChartRgnBck(0x000000FFu);  // a red chart area
    s.Chart().CreateChart();
    QApplication::processEvents();
    EXPECT_EQ(PixelAt(s.ctrl, 5, 5), QColor(255, 0, 0));
    s.ctrl.grab().save(QString(CONTROL_SHOT_DIR) + "/control.png");
    // With the chart window narrowed, the control's own area shows white.
    s.ctrl.ChartWindow()->setGeometry(0, 0, 200, 300);
    QApplication::processEvents();
    const QImage shot = s.ctrl.grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(300, 150), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(439, 299), QColor(Qt::white));
    shot.save(QString(CONTROL_SHOT_DIR) + "/control_narrowed.png");
    // Hidden altogether: all white.
    s.ctrl.ChartWindow()->hide();
    EXPECT_EQ(PixelAt(s.ctrl, 5, 5), QColor(Qt::white));
}

TEST(ControlShell, DestroyingTheControlLeavesNothingBehind)
{
    // The chart window goes before the chart it shows (run under ASan to see a fault).
    auto ctrl = std::make_unique<CPlotwellCtrl>();
    ctrl->resize(300, 200);
    ctrl->show();
    ctrl->SetRowsAndCols(1, 2);
    ctrl->CreateChart();
    QApplication::processEvents();
    QPointer<QWidget> window = ctrl->ChartWindow();
    ctrl.reset();
    EXPECT_TRUE(window.isNull());
}

// ---- About box ---------------------------------------------------------------------------------------

TEST(AboutBox, ShowsIconVersionAndCloseButton)
{
    CDlg_AboutBox box;
    EXPECT_EQ(box.Caption(), "关于Tabrix Chart控件");
    EXPECT_EQ(box.windowTitle(), QString::fromUtf8("关于Tabrix Chart控件"));
    ASSERT_NE(box.VersionLabel(), nullptr);
    EXPECT_EQ(box.VersionLabel()->text(), "Tabrix Chart Control, Version 1.0");
    ASSERT_NE(box.CloseButton(), nullptr);
    EXPECT_EQ(box.CloseButton()->text(), QString::fromUtf8("关闭"));
    EXPECT_TRUE(box.CloseButton()->isDefault());
    ASSERT_NE(box.IconLabel(), nullptr);
    EXPECT_EQ(box.IconLabel()->pixmap().size(), QSize(32, 32));
    // Laid out as the template places them: icon left of the text, button at the right edge.
    EXPECT_LT(box.IconLabel()->geometry().right(), box.VersionLabel()->geometry().left());
    EXPECT_GT(box.CloseButton()->geometry().left(), box.VersionLabel()->geometry().right());
    EXPECT_LE(box.CloseButton()->geometry().right(), box.width());
    EXPECT_GT(box.width(), 3 * box.height());
    EXPECT_TRUE(box.Values().empty());
    std::string why;
    EXPECT_FALSE(box.Answer("x", "1", why));
    EXPECT_NE(why.find("no key"), std::string::npos);
    box.show();
    box.grab().save(QString(CONTROL_SHOT_DIR) + "/about_box.png");
}

TEST(AboutBox, TheControlShowsItModallyAndCloseEndsIt)
{
    ShownControl s;
    bool seen = false;
    WhenShown([] { return QApplication::activeModalWidget(); },
              [&seen](QWidget* w) {
                  auto* box = dynamic_cast<CDlg_AboutBox*>(w);
                  seen = box != nullptr;
                  if (box)
                      box->CloseButton()->click();
                  else if (auto* d = qobject_cast<QDialog*>(w))
                      d->reject();
              });
    s.ctrl.AboutBox();
    EXPECT_TRUE(seen);
    // The same member by DISPID, through the hook a scripted host sets.
    int hooked = 0;
    s.ctrl.aboutBoxHook = [&hooked] { ++hooked; };
    EXPECT_TRUE(s.ctrl.Invoke(kDispidAboutBox).Ok());
    EXPECT_EQ(hooked, 1);
}

// ---- Signals ---------------------------------------------------------------------------------------

TEST(ControlSignals, ClicksThatChangeTheSelectionAreSignalledOnce)
{
    ShownControl s;
    QSignalSpy spy(&s.ctrl, &CPlotwellCtrl::selectionChanged);
    auto* column = s.Find<CRectEntity>(kKindDataPoint, 0, 1);
    ASSERT_NE(column, nullptr);
    const QPoint at = s.Centre(column);
    struct Step {
        const char* what;
        QPoint where;
        int total;  // signals after the click, once the event loop ran
    } steps[] = {
        {"series selected", at, 1},
        {"the point alone", at, 2},
        {"the same point again", at, 2},
        {"nothing under the mouse", QPoint(1, 1), 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Move(s.Window(), step.where);
        Click(s.Window(), step.where);
        // Emitted from the event loop, not during the click.
        QApplication::processEvents();
        EXPECT_EQ(spy.count(), step.total);
    }
}

TEST(ControlSignals, ValueDragTitleEditAndClearAreSignalled)
{
    ShownControl s;
    QSignalSpy dragged(&s.ctrl, &CPlotwellCtrl::valueDragged);
    QSignalSpy edited(&s.ctrl, &CPlotwellCtrl::titleEdited);
    QSignalSpy formatted(&s.ctrl, &CPlotwellCtrl::formatChanged);

    // A column selected alone, then its value end pulled up 20 pixels.
    auto* column = s.Find<CRectEntity>(kKindDataPoint, 0, 2);
    ASSERT_NE(column, nullptr);
    const QPoint at = s.Centre(column);
    Move(s.Window(), at);
    Click(s.Window(), at);
    Click(s.Window(), at);
    const double before = s.Chart().GetModel()->GetCell(0, 2);
    const QPoint top(at.x(), s.PixelRect(column).top);
    Move(s.Window(), top);
    Press(s.Window(), top);
    Move(s.Window(), top - QPoint(0, 20), Qt::LeftButton);
    Release(s.Window(), top - QPoint(0, 20));
    EXPECT_EQ(dragged.count(), 0);
    QApplication::processEvents();
    EXPECT_GT(s.Chart().GetModel()->GetCell(0, 2), before);
    EXPECT_EQ(dragged.count(), 1);

    // The chart title edited in place: a commit with another text is signalled, the same text
    // is not.
    auto* title = s.Find<CTextEntity>(kKindChartTitle);
    ASSERT_NE(title, nullptr);
    s.Chart().BeginInplaceEdit(title, kKindChartTitle);
    s.ctrl.ChartWindow()->SetInplaceEditorText("新标题");
    s.Chart().EndInplaceEdit();
    QApplication::processEvents();
    EXPECT_EQ(s.Chart().GetChartTitle(), "新标题");
    EXPECT_EQ(edited.count(), 1);
    title = s.Find<CTextEntity>(kKindChartTitle);
    s.Chart().BeginInplaceEdit(title, kKindChartTitle);
    s.Chart().EndInplaceEdit();
    QApplication::processEvents();
    EXPECT_EQ(edited.count(), 1);

    // The legend selected and cleared.
    auto* legend = s.Find<CRectEntity>(kKindLegend);
    ASSERT_NE(legend, nullptr);
    const RECT lr = s.PixelRect(legend);
    const QPoint inLegend(lr.left + 3, lr.top + 3);
    Move(s.Window(), inLegend);
    Click(s.Window(), inLegend);
    EXPECT_TRUE(s.Chart().OnCommand(menucmd::kClear));
    QApplication::processEvents();
    EXPECT_EQ(formatted.count(), 1);
    EXPECT_EQ(s.Find(kKindLegend), nullptr);
}

// The user's value drag is a step; the host's member calls record nothing and keep it; the host
// clears the history through the control.
TEST(ControlHistory, HostCallsKeepTheUsersStepsUntilTheHostClearsThem)
{
    ShownControl s;
    auto* column = s.Find<CRectEntity>(kKindDataPoint, 0, 2);
    ASSERT_NE(column, nullptr);
    const QPoint at = s.Centre(column);
    Move(s.Window(), at);
    Click(s.Window(), at);
    Click(s.Window(), at);
    const double before = s.Chart().GetModel()->GetCell(0, 2);
    const QPoint top(at.x(), s.PixelRect(column).top);
    Move(s.Window(), top);
    Press(s.Window(), top);
    Move(s.Window(), top - QPoint(0, 20), Qt::LeftButton);
    Release(s.Window(), top - QPoint(0, 20));
    QApplication::processEvents();
    ASSERT_TRUE(s.ctrl.CanUndo());
    EXPECT_EQ(s.ctrl.UndoText(), QString::fromUtf8("拖动数值"));
    const double dragged = s.Chart().GetModel()->GetCell(0, 2);
    ASSERT_NE(dragged, before);

    s.ctrl.SetChartTitle("Host");
    s.ctrl.SetDataVal(2, 1, 7.0);
    s.ctrl.CreateChart();
    EXPECT_TRUE(s.ctrl.CanUndo());
    EXPECT_FALSE(s.ctrl.CanRedo());
    ASSERT_TRUE(s.ctrl.Undo());
    EXPECT_EQ(s.Chart().GetModel()->GetCell(0, 2), before);
    ASSERT_TRUE(s.ctrl.Redo());
    EXPECT_EQ(s.Chart().GetModel()->GetCell(0, 2), dragged);

    s.ctrl.ClearHistory();
    EXPECT_FALSE(s.ctrl.CanUndo());
    EXPECT_FALSE(s.ctrl.Undo());
    EXPECT_TRUE(s.ctrl.UndoText().isEmpty());
}

TEST(ControlSignals, TheWizardAndTheOptionsSignalOnlyWhenClosedWithOk)
{
    ShownControl s;
    QSignalSpy formatted(&s.ctrl, &CPlotwellCtrl::formatChanged);
    auto wizard = [](bool bOk) {
        WhenShown([] { return dynamic_cast<CDlg_ChartWizard*>(QApplication::activeModalWidget()); },
                  [bOk](QWidget* w) {
                      auto* dlg = static_cast<CDlg_ChartWizard*>(w);
                      std::string error;
                      EXPECT_TRUE(dlg->Answer("family", "3", error)) << error;
                      EXPECT_TRUE(dlg->Answer("subtype", "1", error)) << error;
                      bOk ? dlg->PressOk() : dlg->PressCancel();
                  });
    };
    auto options = [](bool bOk) {
        WhenShown([] { return dynamic_cast<CDlg_ChartOption*>(QApplication::activeModalWidget()); },
                  [bOk](QWidget* w) {
                      auto* dlg = static_cast<CDlg_ChartOption*>(w);
                      std::string error;
                      EXPECT_TRUE(dlg->Answer("legend", "0", error)) << error;
                      bOk ? dlg->PressOk() : dlg->PressCancel();
                  });
    };
    struct Step {
        const char* what;
        std::function<void()> answer;
        const char* member;
        int total;  // signals once the event loop ran
    } steps[] = {
        {"wizard cancelled", [&] { wizard(false); }, "ChartType", 0},
        {"options cancelled", [&] { options(false); }, "ChartOption", 0},
        {"wizard OK", [&] { wizard(true); }, "ChartType", 1},
        {"options OK", [&] { options(true); }, "ChartOption", 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.answer();
        EXPECT_TRUE(s.ctrl.Invoke(std::string_view(step.member)).Ok());
        QApplication::processEvents();
        EXPECT_EQ(formatted.count(), step.total);
    }
    EXPECT_EQ(s.Chart().GetChartType(), 19);
    EXPECT_EQ(s.Find(kKindLegend), nullptr);
}

TEST(ControlSignals, ASlotMayRebuildTheChart)
{
    // The signal comes after the handler has finished: a rebuild from the slot is safe.
    ShownControl s;
    int rebuilt = 0;
    QObject::connect(&s.ctrl, &CPlotwellCtrl::selectionChanged, [&] {
        s.ctrl.CreateChart();
        ++rebuilt;
    });
    auto* column = s.Find<CRectEntity>(kKindDataPoint, 1, 0);
    ASSERT_NE(column, nullptr);
    Click(s.Window(), s.Centre(column));
    QApplication::processEvents();
    EXPECT_EQ(rebuilt, 1);
}

// ---- Messages --------------------------------------------------------------------------------------

TEST(ControlMessages, AHandlerTakesTheMessageInsteadOfTheBox)
{
    CPlotwellCtrl ctrl;
    std::vector<QString> seen;
    ctrl.SetMessageHandler([&seen](const QString& caption, const QString& text, unsigned type) {
        seen.push_back(caption + ": " + text + " " + QString::number(type));
        return 1;
    });
    // No modal box opens (the test would hang), the handler hears it.
    EXPECT_FALSE(ctrl.ReadDataFile(QStringLiteral("/nonexistent/data.txt"), true));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], QString::fromUtf8("Chart提示: 打开文件出错! 0"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ControlMessages, AsSignalsTheMessageIsEmittedAndAnsweredQuietly)
{
    CPlotwellCtrl ctrl;
    ctrl.SetMessagesAsSignals(true);
    QSignalSpy spy(&ctrl, &CPlotwellCtrl::messageRaised);
    EXPECT_FALSE(ctrl.ReadDataFile(QStringLiteral("/nonexistent/data.txt"), true));
    QApplication::processEvents();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toString(), QString::fromUtf8("Chart提示"));
    EXPECT_EQ(spy[0][1].toString(), QString::fromUtf8("打开文件出错!"));
    // The quiet answers: nothing done where the box offers a way out.
    struct Case {
        unsigned type;
        int answer;
    } cases[] = {{0x00u, 1}, {0x01u, 2}, {0x04u, 7}, {0x03u, 2}, {0x30u, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ctrl.ChartWindow()->MessageBox("t", "c", c.type, true), c.answer) << c.type;
    // Back to the default: the modal box (answered here by its OK button).
    ctrl.SetMessagesAsSignals(false);
    bool boxShown = false;
    WhenShown([] { return QApplication::activeModalWidget(); },
              [&boxShown](QWidget* w) {
                  boxShown = true;
                  if (auto* d = qobject_cast<QDialog*>(w)) d->accept();
              });
    ctrl.ReadDataFile(QStringLiteral("/nonexistent/data.txt"), true);
    EXPECT_TRUE(boxShown);
}
