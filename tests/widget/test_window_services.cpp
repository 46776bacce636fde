// The window services on Qt: message boxes with their exact texts, context menus built from
// the engine's items, cursors and capture.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "control/ChartCursors.h"
#include "tests/support/MenuCommands.h"
#include "tests/widget/WidgetTestSupport.h"
#include "ui/dialogs/AnswerableDialog.h"

using namespace widgettest;

namespace {

// Both probes are handed to WhenShown: each returns the widget Qt currently reports as the active
// modal dialog or popup, or null while none is up.
QWidget* ActiveModal()
{
    return QApplication::activeModalWidget();
}
QWidget* ActivePopup()
{
    return QApplication::activePopupWidget();
}

// What AnswerBox copies out of the box before answering it, so the test can check the box after
// MessageBox has returned.
struct BoxSeen {
    QString title, text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool parented = false;
};

// Answers the next message box by clicking the button whose text is answer (empty: Esc).
void AnswerBox(BoxSeen* seen, const QString& answer, QWidget* owner)
{
    // The handler is registered before the call that shows the box, because MessageBox has to wait
    // for the box to be answered before it can return the pressed button; seen is captured as a
    // pointer, so it must outlive that call.
    WhenShown(ActiveModal, [=](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // A modal widget that is not a QMessageBox is left alone, and seen keeps its defaults, so
        // the checks fail instead of reading a wrong widget.
        if (!box) return;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        // True only when the box's parent is exactly owner; for a box shown without an owner this
        // stays false.
        seen->parented = box->parentWidget() == owner;
        for (QAbstractButton* b : box->buttons()) {
            seen->buttons << b->text();
        }
        // Sorting makes the list independent of the order the platform lays the buttons out in;
        // the cases list their expected texts in the same sorted order.
        seen->buttons.sort();
        // Esc goes to the box's escape button: the cases expect kIdOk for an OK-only box and
        // kIdCancel for OK/Cancel.
        if (answer.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton* b : box->buttons())
            if (b->text() == answer) b->click();
    });
}

TEST(MessageBoxes, ShowTheExactTextAndCaptionAndAnswerTheButtonPressed)
{
    CChartWindowWidget w;
    w.resize(200, 100);
    w.show();
    struct Case {
        unsigned type;
        QString press;  // empty: Esc
        int answer;
        QStringList buttons;
    };
    // Each case gives the type flags, the button text to press (empty for Esc), the id MessageBox
    // must return, and the sorted button texts.
    const Case cases[] = {
        {kMbOk | kMbIconWarning, "确定", kIdOk, {"确定"}},
        {kMbOk, "", kIdOk, {"确定"}},
        {kMbOkCancel, "取消", kIdCancel, {"取消", "确定"}},
        {kMbOkCancel, "", kIdCancel, {"取消", "确定"}},
        {kMbYesNo | kMbIconInformation, "否(&N)", kIdNo, {"否(&N)", "是(&Y)"}},
        {kMbYesNo, "是(&Y)", kIdYes, {"否(&N)", "是(&Y)"}},
    };
    for (const Case& c : cases) {
        BoxSeen seen;
        AnswerBox(&seen, c.press, &w);
        // The last argument true shows the box with w as its parent, which the parented check
        // confirms.
        const int answer = w.MessageBox("数据文件格式错误！", "Chart提示", c.type, true);
        EXPECT_EQ(answer, c.answer) << c.type << " " << c.press.toStdString();
        EXPECT_EQ(seen.title, QString("Chart提示"));
        EXPECT_EQ(seen.text, QString("数据文件格式错误！"));
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_TRUE(seen.parented);
        // The expected icon is read from the bits of the type under 0xF0: kMbYesNo |
        // kMbIconInformation gives Information, a plain kMbOk gives NoIcon.
        const QMessageBox::Icon icon = (c.type & 0xF0u) == kMbIconWarning ? QMessageBox::Warning
                                       : (c.type & 0xF0u) == kMbIconInformation
                                           ? QMessageBox::Information
                                           : QMessageBox::NoIcon;
        EXPECT_EQ(seen.icon, icon);
    }
}

TEST(MessageBoxes, AnUnownedBoxHasNoParentAndTheEngineShowsItsOwnTexts)
{
    CChartWindowWidget w;
    w.resize(200, 100);
    w.show();
    BoxSeen seen;
    AnswerBox(&seen, "确定", &w);
    // With false as the last argument, the box must not have w as its parent.
    EXPECT_EQ(w.MessageBox("下载失败", "提示", kMbOk, false), kIdOk);
    EXPECT_FALSE(seen.parented);
    EXPECT_EQ(seen.title, QString("提示"));

    // A message of the chart itself (a data file that is not there) arrives the same way.
    BoxSeen engine;
    AnswerBox(&engine, "确定", &w);
    // ReadDataFile on a missing path returns false after showing its own box, and the handler
    // installed just above answers it; caption and text come from the engine, not from the test.
    EXPECT_FALSE(w.Chart().ReadDataFile("/nonexistent/plotwell/data.txt", TRUE));
    EXPECT_EQ(engine.title, QString("Chart提示"));
    EXPECT_EQ(engine.text, QString("打开文件出错!"));
    EXPECT_FALSE(engine.parented);
}

struct MenuSeen {
    // texts and enabled run in parallel, one entry per QAction in menu order.
    QStringList texts;  // "-" for a separator
    std::vector<bool> enabled;
};

void ChooseInMenu(MenuSeen* seen, std::function<void(QMenu*)> choose)
{
    // Every action is recorded before choose runs, so the content is kept even when choose closes
    // the menu.
    WhenShown(ActivePopup, [=](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (!menu) return;
        for (QAction* a : menu->actions()) {
            seen->texts << (a->isSeparator() ? QString("-") : a->text());
            seen->enabled.push_back(a->isEnabled());
        }
        choose(menu);
    });
}

CPopupMenu SampleMenu()
{
    CPopupMenu m;
    m.resource = 211;
    // The entry with id 0, empty text and its last flag true becomes the separator; kChartOptions
    // has its third flag false and shows greyed.
    m.items = {{menucmd::kFormatChartArea, "图表区格式(&F)...", true, false},
               {0, "", true, true},
               {menucmd::kChartType, "图表类型(&Y)...", true, false},
               {menucmd::kChartOptions, "图表选项(&O)...", false, false},
               {32773, "另存为图片(&S)...", true, false}};
    return m;
}

TEST(ContextMenus, ItemsSeparatorsAndGreyedItemsAsTheEngineGivesThem)
{
    CChartWindowWidget w;
    w.resize(300, 200);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    MenuSeen seen;
    // The mnemonic of "图表类型(&Y)" chooses it.
    ChooseInMenu(&seen, [](QMenu* m) { QTest::keyClick(m, Qt::Key_Y); });
    // ShowContextMenu returns the id of the chosen item, here the one the Y mnemonic picks.
    EXPECT_EQ(w.ShowContextMenu(SampleMenu(), POINT{30, 40}), menucmd::kChartType);
    EXPECT_EQ(seen.texts, QStringList({"图表区格式(&F)...", "-", "图表类型(&Y)...",
                                       "图表选项(&O)...", "另存为图片(&S)..."}));
    // The separator's action reports itself enabled, hence true in second place.
    EXPECT_EQ(seen.enabled, (std::vector<bool>{true, true, true, false, true}));
}

TEST(ContextMenus, GreyedItemsCannotBeChosenAndEscDismisses)
{
    CChartWindowWidget w;
    w.resize(300, 200);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    MenuSeen seen;
    ChooseInMenu(&seen, [](QMenu* m) {
        QTest::keyClick(m, Qt::Key_O);  // greyed: nothing happens
        // Esc is sent only while this menu is still the active popup, so either way the menu ends
        // closed and nothing is chosen.
        if (QApplication::activePopupWidget() == m) QTest::keyClick(m, Qt::Key_Escape);
    });
    // 0 stands for no item chosen.
    EXPECT_EQ(w.ShowContextMenu(SampleMenu(), POINT{30, 40}), 0);
    EXPECT_EQ(w.TrackPopupMenu(211, POINT{30, 40}, 0), 0);
}

TEST(ContextMenus, ARightClickOnTheChartOpensTheHandlersMenu)
{
    ChartWindowFixture f;
    MenuSeen seen;
    ChooseInMenu(&seen, [](QMenu* m) { QTest::keyClick(m, Qt::Key_Escape); });
    // The chart area: a corner of the window that no other element covers.
    Press(&f.window, QPoint(3, 3), Qt::RightButton);
    Release(&f.window, QPoint(3, 3), Qt::RightButton);
    // A non-empty record proves the handler's menu was shown.
    ASSERT_FALSE(seen.texts.isEmpty());
    EXPECT_TRUE(seen.texts.contains("图表选项(&O)"));
    auto* area = f.Find<CChartEntity>(kKindChartArea);
    ASSERT_NE(area, nullptr);
    // The right click also selects the chart area on its own.
    EXPECT_EQ(area->GetSelectionState(), kSelSingle);
}

// Counts the chart-area format command; everything else as the base handler.
class FormatCountingHandler : public CChartHandler {
public:
    using CChartHandler::CChartHandler;
    // Returns true, as if the dialog had run; count lets the test prove the command ran exactly
    // once.
    bool FormatChartArea() override { return ++count, true; }
    int count = 0;
};

TEST(ContextMenus, TheChosenCommandIsCarriedOutOnce)
{
    ChartWindowFixture f;
    auto handler = std::make_unique<FormatCountingHandler>(&f.Chart());
    FormatCountingHandler* h = handler.get();
    // The chart takes ownership of the handler; h stays valid only while the chart keeps it.
    f.Chart().SetHandler(std::move(handler));
    MenuSeen seen;
    // The first item, "图表区格式(&O)", by the keyboard.
    ChooseInMenu(&seen, [](QMenu* m) {
        // Down highlights the first item and Return triggers it.
        QTest::keyClick(m, Qt::Key_Down);
        QTest::keyClick(m, Qt::Key_Return);
    });
    Press(&f.window, QPoint(3, 3), Qt::RightButton);
    Release(&f.window, QPoint(3, 3), Qt::RightButton);
    // Lets any queued handling of the chosen command run before count is read.
    QApplication::processEvents();
    ASSERT_FALSE(seen.texts.isEmpty());
    EXPECT_EQ(seen.texts.front(), QString("图表区格式(&O)"));
    EXPECT_EQ(h->count, 1);
}

TEST(Cursors, EachKindSetsItsCursorOnTheWindow)
{
    CChartWindowWidget w;
    w.resize(100, 100);
    for (CursorKind k :
         {CursorKind::SizeVertical, CursorKind::SizeHorizontal, CursorKind::SizeDiagonalDown,
          CursorKind::SizeDiagonalUp, CursorKind::Move, CursorKind::Arrow}) {
        // Arrow must map to Qt's arrow cursor; every other kind is a bitmap cursor whose hot spot
        // must equal ChartCursorHotSpot for that kind.
        w.SetCursor(k);
        EXPECT_EQ(w.CurrentCursorKind(), k);
        if (k == CursorKind::Arrow) {
            EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
        } else {
            EXPECT_EQ(w.cursor().shape(), Qt::BitmapCursor);
            EXPECT_EQ(w.cursor().hotSpot(), ChartCursorHotSpot(k));
        }
    }
}

TEST(Capture, SetAndReleaseGrabTheMouse)
{
    CChartWindowWidget w;
    w.resize(100, 100);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Grabbing needs a shown, exposed window, hence the wait above.
    w.SetCapture();
    EXPECT_EQ(QWidget::mouseGrabber(), &w);
    w.ReleaseCapture();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    // Hidden windows do not grab.
    w.hide();
    w.SetCapture();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

// The real path: a right click, the menu's format command, the modal dialog over the window,
// and the choice written back to the chart.
TEST(ContextMenus, TheFormatCommandRunsItsDialogModally)
{
    ChartWindowFixture f;
    MenuSeen seen;
    ChooseInMenu(&seen, [](QMenu* m) {
        QTest::keyClick(m, Qt::Key_Down);
        QTest::keyClick(m, Qt::Key_Return);
    });
    QString caption;
    bool bModal = false;
    // A second handler, for the dialog that the chosen format command opens while the menu's
    // handler is also installed.
    WhenShown([] { return QApplication::activeModalWidget(); },
              [&](QWidget* w) {
                  auto* dialog = dynamic_cast<IAnswerableDialog*>(w);
                  ASSERT_NE(dialog, nullptr);
                  caption = QString::fromStdString(dialog->Caption());
                  // Both conditions are needed: modal, and owned by the chart window.
                  bModal = w->isModal() && w->parentWidget() == &f.window;
                  std::string error;
                  EXPECT_TRUE(dialog->Answer("area", "auto", error)) << error;
                  EXPECT_TRUE(dialog->Answer("areaColor", "#008000", error)) << error;
                  dialog->PressOk();
              });
    Press(&f.window, QPoint(3, 3), Qt::RightButton);
    Release(&f.window, QPoint(3, 3), Qt::RightButton);
    QApplication::processEvents();
    EXPECT_EQ(caption, QString("图表区格式"));
    EXPECT_TRUE(bModal);
    // "#008000" has red and blue both 0, so the colour value is 0x00008000 whichever order red and
    // blue are stored in; the chart and the area entity must both hold it.
    EXPECT_EQ(f.Chart().GetChartRgnBck(), 0x00008000u);
    EXPECT_EQ(f.Find<CChartEntity>(kKindChartArea)->GetFillColorRef(), 0x00008000u);
}

}  // namespace
