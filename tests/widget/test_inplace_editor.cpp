// The in-place title editor on Qt: it opens over the title with the chart under it, takes what
// is typed, commits on a click on the chart or when it loses the focus, and Esc abandons it.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <QtMath>

#include "engine/window/InplaceEdit.h"
#include "geodra/gebox2d.h"
#include "platform/dc.h"
#include "platform/qt_fonts.h"
#include "tests/widget/WidgetTestSupport.h"

using namespace widgettest;

namespace {

class InplaceEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
        title = f.Find<CTextEntity>(kKindChartTitle);
        ASSERT_NE(title, nullptr);
        oldText = title->GetText();
    }
    QRect TitleRect()
    {
        CGeBox2d box;
        title->GetBoundingBox(box);
        const RECT r = f.Chart().WorldBoxToRect(box);
        return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    }
    void Open()
    {
        f.Chart().BeginInplaceEdit(title, kKindChartTitle);
        QApplication::processEvents();
    }
    // The width in pixels the title box takes for text once committed.
    double CommittedWidth(const std::string& text)
    {
        const int lfWidth = f.Chart().GetInplaceEdit().GetFont().lfWidth;
        return f.Chart().WorldToPixelsX(0) + TextByteCount(text) * lfWidth + 10;
    }
    double BoxWidthPixels()
    {
        return f.Chart().WorldToPixelsX(title->GetCorner2().x - title->GetCorner1().x);
    }

    ChartWindowFixture f;
    CTextEntity* title = nullptr;
    std::string oldText;
};

TEST_F(InplaceEditorTest, OpensOverTheTitleWithItsTextFontAndTheFocus)
{
    const QRect t = TitleRect();
    Open();
    CInplaceEditorWidget* ed = f.window.Editor();
    ASSERT_TRUE(ed->isVisible());
    EXPECT_EQ(ed->geometry(), QRect(t.left() + 3, t.top(), t.width() + 301, t.height()));
    EXPECT_EQ(ed->toPlainText().toStdString(), oldText);
    EXPECT_EQ(ed->font(), QFontFromLogFont(CInplaceEdit::EditorFont(t.height())));
    EXPECT_TRUE(ed->hasFocus());
    // The red frame around the widened title is on the screen, left of the editor.
    EXPECT_EQ(ScreenColor(f.window, t.left(), t.center().y()), QColor(Qt::red));
    f.SaveShot("widget_inplace_editor.png");
    // The editor's neighbourhood at 4x, for a closer look.
    const QRect around = ed->geometry().adjusted(-12, -8, 12 - 200, 8);
    f.window.grab(around)
        .scaled(around.size() * 4)
        .save(QString(WIDGET_SHOT_DIR) + "/widget_inplace_editor_zoom.png");
}

TEST_F(InplaceEditorTest, TypedTextIsCommittedByAClickOnTheChart)
{
    std::vector<HandlerCall> log;
    f.RecordHandler(&log);
    Open();
    QTest::keyClicks(f.window.Editor(), " 2026");
    EXPECT_EQ(f.window.GetInplaceEditorText(), oldText + " 2026");
    Click(&f.window, QPoint(3, 3));

    EXPECT_FALSE(f.window.Editor()->isVisible());
    EXPECT_EQ(f.Chart().GetChartTitle(), oldText + " 2026");
    EXPECT_EQ(title->GetText(), oldText + " 2026");
    EXPECT_NEAR(
        BoxWidthPixels(),
        TextByteCount(oldText + " 2026") * f.Chart().GetInplaceEdit().GetFont().lfWidth + 10, 1e-6);
    // The handler saw the cursor request and the press only after the commit.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].what, "cursor");
    EXPECT_FALSE(log[0].editOpen);
    EXPECT_EQ(log[1].what, "down");
    EXPECT_FALSE(log[1].editOpen);
    EXPECT_TRUE(f.window.hasFocus());
}

TEST_F(InplaceEditorTest, EnterInsertsALineBreak)
{
    Open();
    QTest::keyClicks(f.window.Editor(), "A");
    QTest::keyClick(f.window.Editor(), Qt::Key_Return);
    QTest::keyClicks(f.window.Editor(), "B");
    EXPECT_TRUE(f.window.Editor()->isVisible());
    f.Chart().EndInplaceEdit();
    EXPECT_EQ(f.Chart().GetChartTitle(), oldText + "A\nB");
}

TEST_F(InplaceEditorTest, EscAbandonsTheEdit)
{
    const double width = BoxWidthPixels();
    Open();
    QTest::keyClicks(f.window.Editor(), "xyz");
    QTest::keyClick(f.window.Editor(), Qt::Key_Escape);
    EXPECT_FALSE(f.window.Editor()->isVisible());
    EXPECT_EQ(f.Chart().GetEditEntity(), nullptr);
    EXPECT_EQ(f.Chart().GetChartTitle(), oldText);
    EXPECT_EQ(title->GetText(), oldText);
    EXPECT_DOUBLE_EQ(BoxWidthPixels(), width);
    // A click afterwards has nothing to commit.
    Click(&f.window, QPoint(3, 3));
    EXPECT_EQ(f.Chart().GetChartTitle(), oldText);
}

TEST_F(InplaceEditorTest, EscLeavesTheTitleSelectedWithoutTheUnderline)
{
    const QPoint at = TitleRect().center();
    Click(&f.window, at);
    Click(&f.window, at);
    QApplication::processEvents();
    ASSERT_TRUE(f.window.Editor()->isVisible());
    const RECT box = f.PixelRect(title);
    const int x = box.left + (box.right - box.left) / 4;  // away from the handles
    f.window.repaint();
    ASSERT_EQ(ScreenColor(f.window, x, box.bottom), QColor(Qt::black)) << "the underline";

    QTest::keyClick(f.window.Editor(), Qt::Key_Escape);
    QApplication::processEvents();
    f.window.repaint();
    EXPECT_EQ(title->GetSelectionState(), kSelSingle);
    EXPECT_EQ(f.Chart().GetSelection().GetFirst(), title);
    EXPECT_NE(ScreenColor(f.window, x, box.bottom), QColor(Qt::black));
    // The title's handles show, as before the edit (they stand round the box, clear of the text).
    EXPECT_EQ(ScreenColor(f.window, (box.left + box.right) / 2, box.bottom + 3), QColor(Qt::black));
}

// Enter starts a new line: the editor grows so both lines show, and the chart shows the title
// on two lines as well.
TEST_F(InplaceEditorTest, LinesTypedWithEnterShowInTheEditorAndOnTheChart)
{
    Open();
    CInplaceEditorWidget* ed = f.window.Editor();
    const QRect opened = ed->geometry();
    f.window.SetInplaceEditorText("Line one");
    QTest::keyClick(ed, Qt::Key_Return);
    QTest::keyClicks(ed, "Line two");
    QApplication::processEvents();
    EXPECT_EQ(ed->toPlainText().toStdString(), "Line one\nLine two");
    EXPECT_EQ(ed->geometry().topLeft(), opened.topLeft());
    EXPECT_GE(ed->height(), 2 * QFontMetrics(ed->font()).lineSpacing());
    EXPECT_EQ(ed->cursorForPosition(QPoint(4, 4)).blockNumber(), 0) << "the first line in view";
    EXPECT_EQ(ed->palette().brush(QPalette::Base).textureImage().height(),
              qCeil(ed->height() * f.window.devicePixelRatioF()));
    f.SaveShot("widget_inplace_editor_two_lines.png");

    Click(&f.window, QPoint(3, 3));
    EXPECT_FALSE(ed->isVisible());
    EXPECT_EQ(f.Chart().GetChartTitle(), "Line one\nLine two");
    const RECT box = f.PixelRect(title);
    EXPECT_NEAR(box.bottom - box.top, 2 * f.Chart().GetTextHeight() + 5, 1);
    // Ink in both halves of the box: each line is drawn.
    f.window.repaint();
    const int middle = (box.top + box.bottom) / 2;
    int upper = 0, lower = 0;
    for (int y = box.top + 1; y < box.bottom; ++y)
        for (int x = box.left + 1; x < box.right; ++x)
            if (qGray(f.window.ChartImage().pixel(
                    static_cast<int>(x * f.window.ChartImage().devicePixelRatio()),
                    static_cast<int>(y * f.window.ChartImage().devicePixelRatio()))) < 128)
                ++(y < middle ? upper : lower);
    EXPECT_GT(upper, 10);
    EXPECT_GT(lower, 10);
    f.SaveShot("widget_title_two_lines.png");
}

TEST_F(InplaceEditorTest, LosingTheFocusCommits)
{
    // Another widget of the same window takes the focus.
    auto* other = new QLineEdit(&f.window);
    other->setGeometry(0, 270, 60, 24);
    other->show();
    Open();
    ASSERT_TRUE(f.window.Editor()->hasFocus());
    QTest::keyClicks(f.window.Editor(), "!");
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_FALSE(f.window.Editor()->isVisible());
    EXPECT_EQ(f.Chart().GetChartTitle(), oldText + "!");
    EXPECT_EQ(f.Chart().GetEditEntity(), nullptr);
}

TEST_F(InplaceEditorTest, ResizingCommits)
{
    Open();
    f.window.SetInplaceEditorText("Resized");
    f.window.resize(500, 320);
    QApplication::processEvents();
    EXPECT_FALSE(f.window.Editor()->isVisible());
    EXPECT_EQ(f.Chart().GetChartTitle(), "Resized");
    auto* rebuilt = f.Find<CTextEntity>(kKindChartTitle);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->GetText(), "Resized");
}

TEST_F(InplaceEditorTest, ASecondClickOnASelectedTitleOpensTheEditor)
{
    const QPoint at = TitleRect().center();
    Click(&f.window, at);
    EXPECT_FALSE(f.window.Editor()->isVisible());
    Click(&f.window, at);
    QApplication::processEvents();
    EXPECT_TRUE(f.window.Editor()->isVisible());
    EXPECT_EQ(f.Chart().GetEditEntity(), title);
    EXPECT_EQ(f.Chart().GetEditTarget(), kKindChartTitle);
    EXPECT_EQ(title->GetSelectionState(), kSelEditing);
    QTest::keyClicks(f.window.Editor(), "+");
    // A third click on the title commits, then opens it again with the new text.
    Click(&f.window, at);
    EXPECT_EQ(f.Chart().GetChartTitle(), oldText + "+");
}

// The editor's background is the chart under it with the old title's text left out: typing
// shows only the new text, on the chart's own background, with the underline and the red frame.
TEST_F(InplaceEditorTest, BackgroundShowsTheChartWithoutTheOldTitle)
{
    const QPoint at = TitleRect().center();
    Click(&f.window, at);
    Click(&f.window, at);
    QApplication::processEvents();
    CInplaceEditorWidget* ed = f.window.Editor();
    ASSERT_TRUE(ed->isVisible());
    ASSERT_EQ(title->GetSelectionState(), kSelEditing);
    const QRect e = ed->geometry();
    const RECT box = f.PixelRect(title);  // both corner pixels inside
    const RECT frame = f.Chart().GetInplaceEdit().GetTextRect();

    // The background as the editor paints it.
    QImage back(e.size(), QImage::Format_RGB32);
    back.fill(Qt::green);
    {
        QPainter p(&back);
        p.fillRect(back.rect(), ed->palette().brush(QPalette::Base));
    }
    const QColor white(Qt::white), red(Qt::red), black(Qt::black);
    int nChecked = 0;
    for (int x = box.left; x <= box.right; ++x) {
        const int ex = x - e.left();
        if (ex < 0 || ex >= e.width()) continue;
        for (int y = e.top(); y <= e.bottom(); ++y) {
            const QColor c = back.pixelColor(ex, y - e.top());
            if (y == frame.top || y == frame.bottom - 1)
                EXPECT_EQ(c, red) << "frame at " << x << ", " << y;
            else if (y == box.bottom)
                EXPECT_EQ(c, black) << "underline at " << x << ", " << y;
            else
                EXPECT_EQ(c, white) << "old title at " << x << ", " << y;
            ++nChecked;
        }
    }
    EXPECT_GT(nChecked, 100);
    // Left of the editor the frame stays on the screen, though the click repainted the chart.
    const int midRow = (frame.top + frame.bottom) / 2;
    f.window.repaint();
    EXPECT_EQ(ScreenColor(f.window, frame.left, midRow), red);

    // What is typed shows alone: right of the new text the editor shows the bare background.
    f.window.SetInplaceEditorText("A");
    QApplication::processEvents();
    const QImage shown = ed->grab().toImage();
    for (int x = box.left + 30; x <= box.right; ++x)
        for (int y = frame.top + 1; y < box.bottom; ++y) {
            const int ex = x - e.left();
            if (ex >= 0 && ex < shown.width()) {
                ASSERT_EQ(shown.pixelColor(ex, y - e.top()), white) << x << ", " << y;
            }
        }
    f.SaveShot("widget_inplace_editor_typed.png");

    // The commit ends the frame.
    Click(&f.window, QPoint(3, 3));
    f.window.repaint();
    EXPECT_NE(ScreenColor(f.window, frame.left, midRow), red);
}

}  // namespace

namespace {

// A title stretched to the pixel limits asks for an editor far larger than the window: its
// background holds only the part on the chart, placed where that part is.
TEST_F(InplaceEditorTest, AnEditorFarLargerThanTheWindowCopiesOnlyWhatIsOnTheChart)
{
    const int kFar = 134217727;  // the pixel clamp of the engine
    LOGFONT lf{};
    lf.lfHeight = 12;
    f.window.ShowInplaceEditor(RECT{-kFar, -kFar, kFar, kFar}, lf, "x");
    QApplication::processEvents();
    const QBrush back = f.window.Editor()->palette().brush(QPalette::Base);
    const QImage texture = back.textureImage();
    ASSERT_FALSE(texture.isNull());
    const qreal ratio = f.window.devicePixelRatioF();
    EXPECT_LE(texture.width(), qCeil(f.window.width() * ratio));
    EXPECT_LE(texture.height(), qCeil(f.window.height() * ratio));
    // The part begins at the window's corner, kFar pixels into the editor.
    EXPECT_EQ(back.transform().dx(), kFar);
    EXPECT_EQ(back.transform().dy(), kFar);
    f.window.HideInplaceEditor();
}

}  // namespace
