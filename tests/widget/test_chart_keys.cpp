// The widget's keyboard: Ctrl+C puts the chart on the application's clipboard, Tab goes to the
// chart before Qt's focus chain, and the focus mark shows only while the window has the focus.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "tests/widget/WidgetTestSupport.h"

using namespace widgettest;

namespace {

bool Press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &event);
    QApplication::processEvents();
    return event.isAccepted();
}

}  // namespace

TEST(ChartWindowClipboard, CtrlCPutsPngAndSvgOfTheWindowSizeOnTheClipboard)
{
    ChartWindowFixture f;
    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(Press(&f.window, Qt::Key_C, Qt::ControlModifier));
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_TRUE(mime->hasFormat("image/png"));
    EXPECT_TRUE(mime->hasFormat("image/svg+xml"));
    ASSERT_TRUE(mime->hasImage());

    const QImage png = QImage::fromData(mime->data("image/png"), "PNG");
    EXPECT_EQ(png.size(), QSize(440, 300));
    EXPECT_EQ(qvariant_cast<QImage>(mime->imageData()).size(), QSize(440, 300));
    const QByteArray svg = mime->data("image/svg+xml");
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 440 300\""));
    EXPECT_FALSE(f.window.Chart().CanUndo());
}

TEST(ChartWindowKeys, TabWalksTheChartBeforeTheFocusChain)
{
    QWidget parent;
    auto* layout = new QVBoxLayout(&parent);
    auto* chart = new CChartWindowWidget(nullptr, &parent);
    auto* edit = new QLineEdit(&parent);
    layout->addWidget(chart);
    layout->addWidget(edit);
    testsupport::FillTable(chart->Chart(), {{1, 2}, {3, 4}});
    parent.resize(400, 320);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    chart->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(chart->hasFocus());
    // Focus given by the program (or a click) shows no mark until the first key.
    EXPECT_FALSE(chart->Chart().ShowsFocusMark());

    QTest::keyClick(chart, Qt::Key_Tab);
    EXPECT_TRUE(chart->hasFocus());
    EXPECT_TRUE(chart->Chart().HasFocus());
    const CChartEntity* head = chart->Chart().GetSelection().GetFirst();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetElementKind(), kKindChartArea);
    QTest::keyClick(chart, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(chart->hasFocus());
    head = chart->Chart().GetSelection().GetFirst();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetElementKind(), kKindDataPoint);

    edit->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(chart->Chart().HasFocus());
}

// The dotted focus mark: drawn over the chart while the focused window has nothing selected,
// gone without the focus and under a selection, never in the chart's own picture.
TEST(ChartWindowKeys, FocusMarkShowsOnlyWithTheFocusAndNoSelection)
{
    ChartWindowFixture f;
    f.window.Chart().GetSelection().RemoveAll();
    f.window.Chart().OnFocusChanged(false);
    const QImage unfocused = f.window.MarkedChartImage();
    f.window.Chart().OnFocusChanged(true);
    const QImage focused = f.window.MarkedChartImage();
    ASSERT_EQ(focused.size(), unfocused.size());
    EXPECT_NE(focused, unfocused);
    EXPECT_EQ(unfocused, f.window.ChartImage());
    f.window.grab().save(QString(WIDGET_SHOT_DIR) + "/focus-mark.png");

    // A selection shows where the keyboard is: no mark then.
    EXPECT_TRUE(Press(&f.window, Qt::Key_Tab));
    f.window.Chart().OnFocusChanged(false);
    const QImage selectedUnfocused = f.window.MarkedChartImage();
    f.window.Chart().OnFocusChanged(true);
    EXPECT_EQ(f.window.MarkedChartImage(), selectedUnfocused);
}
