// The chart window widget: resizing rebuilds the chart, the mouse reaches the handler as the
// window's messages did, painting shows the cached chart, and immediate XOR drawing restores.
#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QWheelEvent>

#include "engine/entities/RectEntity.h"
#include "platform/dc.h"
#include "tests/widget/WidgetTestSupport.h"

using namespace widgettest;

namespace {

// With no table filled in: all four margins stay at 10, the only layer is the chart area, and the
// middle pixel stays white.
TEST(ChartWindowResize, WithoutATableTheMarginsStayTen)
{
    CChartWindowWidget w;
    w.resize(300, 200);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    CChartWnd& c = w.Chart();
    EXPECT_EQ(c.GetMargins().m_nMarginLeft, 10);
    EXPECT_EQ(c.GetMargins().m_nMarginRight, 10);
    EXPECT_EQ(c.GetMargins().m_nMarginTop, 10);
    EXPECT_EQ(c.GetMargins().m_nMarginBottom, 10);
    // Only the chart area, over the whole client area.
    ASSERT_EQ(c.GetLayers().GetCount(), 1);
    // The client rect's right and bottom equal the width and height (300 and 200), an exclusive
    // edge. PixelRect below reports width - 1 instead.
    EXPECT_EQ(c.GetClientRect().right, 300);
    EXPECT_EQ(c.GetClientRect().bottom, 200);
    const QImage shot = w.grab().toImage();
    EXPECT_EQ(shot.pixelColor(150, 100), QColor(Qt::white));
}

TEST(ChartWindowResize, EveryResizeRebuildsForTheNewSize)
{
    ChartWindowFixture f;
    CChartWnd& c = f.Chart();
    struct Size {
        int w, h;
    };
    // The fixture's own 440 x 300, a larger landscape size and a portrait size, so the text height
    // is seen to follow the shorter side.
    for (const Size s : {Size{440, 300}, Size{660, 450}, Size{300, 600}}) {
        f.window.resize(s.w, s.h);
        QApplication::processEvents();
        // Integer division of the shorter side by 22: 440 x 300 gives 300 / 22 = 13, 660 x 450
        // gives 20, and 300 x 600 gives 13 again.
        const int H = std::min(s.w, s.h) / 22;
        EXPECT_EQ(c.GetTextHeight(), H) << s.w << "x" << s.h;
        // The chart title needs a row of its own; the legend a column on the right.
        EXPECT_EQ(c.GetMargins().m_nMarginTop, H + 40);
        // The right margin is the legend's width plus 10 pixels on each side; for example, a
        // 60-pixel legend gives 80.
        EXPECT_EQ(c.GetMargins().m_nMarginRight, 10 + c.GetMargins().m_nLegendWidth + 10);
        auto* area = f.Find<CRectEntity>(kKindChartArea);
        ASSERT_NE(area, nullptr);
        const RECT r = f.PixelRect(area);
        EXPECT_EQ(r.left, 0);
        EXPECT_EQ(r.top, 0);
        // Its outline runs along the last pixel column and row.
        EXPECT_EQ(r.right, s.w - 1);
        EXPECT_EQ(r.bottom, s.h - 1);
        const QImage shot = f.window.grab().toImage();
        // grab() returns device pixels, so the picture's size is the logical size times the device
        // pixel ratio.
        EXPECT_EQ(shot.size(), QSize(s.w, s.h) * f.window.devicePixelRatio());
    }
}

TEST(ChartWindowMouse, EveryButtonMessageReachesTheHandlerWithItsFlags)
{
    ChartWindowFixture f;
    std::vector<HandlerCall> log;
    f.RecordHandler(&log);
    QWidget* w = &f.window;

    Press(w, QPoint(20, 30));
    // A move with the left button held and Shift down must arrive as kMkLButton | kMkShift at the
    // moved position.
    SendMouse(w, QEvent::MouseMove, Qt::NoButton, QPoint(25, 33), Qt::LeftButton,
              Qt::ShiftModifier);
    // Release sends no held buttons, so the up call carries flags 0.
    Release(w, QPoint(26, 34));
    // The double click is injected directly with Ctrl held, giving a "dbl" call with kMkLButton |
    // kMkControl at the same point.
    SendMouse(w, QEvent::MouseButtonDblClick, Qt::LeftButton, QPoint(26, 34), Qt::LeftButton,
              Qt::ControlModifier);
    Release(w, QPoint(26, 34));
    // A right press becomes "rdown". The right release and right double click that follow must
    // produce no call at all.
    Press(w, QPoint(40, 50), Qt::RightButton);
    Release(w, QPoint(40, 50), Qt::RightButton);
    SendMouse(w, QEvent::MouseButtonDblClick, Qt::RightButton, QPoint(40, 50), Qt::RightButton);

    struct Expected {
        const char* what;
        UINT flags;
        POINT pt;
    };
    // The cursor request comes before every press and every move, as the system sends it.
    const std::vector<Expected> expected = {
        {"cursor", 0, {0, 0}},
        {"down", kMkLButton, {20, 30}},
        {"cursor", 0, {0, 0}},
        {"move", kMkLButton | kMkShift, {25, 33}},
        {"up", 0, {26, 34}},
        {"cursor", 0, {0, 0}},
        {"dbl", kMkLButton | kMkControl, {26, 34}},
        {"up", 0, {26, 34}},
        {"cursor", 0, {0, 0}},
        {"rdown", kMkRButton, {40, 50}},
        // Right button up and right double click: nothing.
    };
    // The size check comes first, so any extra or missing call fails before the per-entry
    // comparison. An extra call would include a cursor request before a release.
    ASSERT_EQ(log.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log[i].what, expected[i].what) << i;
        EXPECT_EQ(log[i].flags, expected[i].flags) << i;
        EXPECT_EQ(log[i].pt.x, expected[i].pt.x) << i;
        EXPECT_EQ(log[i].pt.y, expected[i].pt.y) << i;
    }
}

TEST(ChartWindowMouse, TheWheelChangesNothing)
{
    ChartWindowFixture f;
    std::vector<HandlerCall> log;
    f.RecordHandler(&log);
    QApplication::processEvents();
    const QImage before = f.window.grab().toImage();
    const int renders = f.window.ChartRenderCount();
    // An angle delta of 120 is one standard wheel step. The widget must ignore it: no handler
    // call, no new render, and an identical screen.
    QWheelEvent wheel(QPointF(100, 100), f.window.mapToGlobal(QPointF(100, 100)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&f.window, &wheel);
    QApplication::processEvents();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(f.window.ChartRenderCount(), renders);
    EXPECT_EQ(f.window.grab().toImage(), before);
}

// The chart window takes no key itself: a key pressed on it goes on to its parent, and the
// chart and its handler hear nothing of it.
TEST(ChartWindowKeys, KeysGoOnToTheParent)
{
    // Collects the keys that reach the parent. Qt passes a key press the child leaves unaccepted
    // on to its parent, so this list shows what the chart window did not take.
    class KeyParent : public QWidget {
    public:
        std::vector<int> keys;

    protected:
        void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
    };
    KeyParent parent;
    CChartWindowWidget w(nullptr, &parent);
    testsupport::FillTable(w.Chart(), {{1, 2}, {3, 4}});
    parent.resize(300, 200);
    // The parent has no layout, so the chart window is sized by hand to fill it.
    w.resize(300, 200);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    std::vector<HandlerCall> log;
    // The recording handler is set after the table is filled, and pending events are processed
    // before the render count is taken.
    w.Chart().SetHandler(std::make_unique<RecordingHandler>(&w.Chart(), &log));
    QApplication::processEvents();
    const int renders = w.ChartRenderCount();
    // Shift is held for every key, yet the parent must still receive the plain key codes in the
    // order they were sent.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Delete, Qt::Key_A, Qt::Key_Return}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ShiftModifier);
        QApplication::sendEvent(&w, &press);
    }
    QApplication::processEvents();
    EXPECT_EQ(parent.keys,
              (std::vector<int>{Qt::Key_Escape, Qt::Key_Delete, Qt::Key_A, Qt::Key_Return}));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(w.ChartRenderCount(), renders);
}

// Ctrl+Z and Ctrl+Y (Ctrl+Shift+Z) are the chart's own: they take back and do again the user's
// last edit, and do not go on to the parent.
TEST(ChartWindowKeys, CtrlZAndCtrlYUndoAndRedo)
{
    ChartWindowFixture f;
    CChartWnd& c = f.Chart();
    auto* legend = f.Find<CRectEntity>(kKindLegend);
    ASSERT_NE(legend, nullptr);
    const RECT before = f.PixelRect(legend);
    // The legend is dragged by its key column, as a user would.
    auto* key = f.Find<CRectEntity>(kKindLegendKey);
    ASSERT_NE(key, nullptr);
    const QPoint from = f.Centre(key);
    QTest::mousePress(&f.window, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&f.window, from + QPoint(-20, 15));
    QTest::mouseMove(&f.window, from + QPoint(-40, 30));
    QTest::mouseRelease(&f.window, Qt::LeftButton, Qt::NoModifier, from + QPoint(-40, 30));
    QApplication::processEvents();
    ASSERT_TRUE(c.CanUndo());
    const RECT moved = f.PixelRect(f.Find<CRectEntity>(kKindLegend));
    EXPECT_NE(moved.left, before.left);

    // Returns whether the window accepted the key. True means the chart consumed it rather than
    // passing it on to a parent.
    const auto press = [&](Qt::Key k, Qt::KeyboardModifiers mods) {
        QKeyEvent event(QEvent::KeyPress, k, mods);
        QApplication::sendEvent(&f.window, &event);
        QApplication::processEvents();
        return event.isAccepted();
    };
    // Undo puts the legend back at its first left edge, and redo becomes available.
    EXPECT_TRUE(press(Qt::Key_Z, Qt::ControlModifier));
    EXPECT_EQ(f.PixelRect(f.Find<CRectEntity>(kKindLegend)).left, before.left);
    EXPECT_TRUE(c.CanRedo());
    EXPECT_TRUE(press(Qt::Key_Y, Qt::ControlModifier));
    EXPECT_EQ(f.PixelRect(f.Find<CRectEntity>(kKindLegend)).left, moved.left);
    // Undo, then Ctrl+Shift+Z acting as redo: the legend ends at the moved position again, and the
    // undo text names the drag.
    EXPECT_TRUE(press(Qt::Key_Z, Qt::ControlModifier));
    EXPECT_TRUE(press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_EQ(f.PixelRect(f.Find<CRectEntity>(kKindLegend)).left, moved.left);
    EXPECT_EQ(c.UndoText(), "移动图例");
}

// Repaints with no invalidation reuse the cached chart picture. After Invalidate, exactly one more
// render happens.
TEST(ChartWindowPaint, RepaintsRenderTheChartOnlyAfterAnInvalidation)
{
    ChartWindowFixture f;
    QApplication::processEvents();
    const int renders = f.window.ChartRenderCount();
    f.window.repaint();
    f.window.repaint();
    EXPECT_EQ(f.window.ChartRenderCount(), renders);
    f.Chart().Invalidate();
    f.window.repaint();
    EXPECT_EQ(f.window.ChartRenderCount(), renders + 1);
}

TEST(ChartWindowPaint, XorDrawnTwiceThroughTheClientDCRestoresTheScreen)
{
    ChartWindowFixture f;
    QApplication::processEvents();
    // A deep copy of the screen picture before any drawing, kept as the reference for restoring.
    const QImage chart = f.window.ScreenImage().copy();
    const int renders = f.window.ChartRenderCount();
    auto* plot = f.Find<CRectEntity>(kKindPlotArea);
    ASSERT_NE(plot, nullptr);
    std::unique_ptr<CChartEntity> outline = plot->Clone();
    // The clone is offset by 17 and -9 pixels, converted to world units, so its outline does not
    // lie on the plot's own border.
    outline->MoveBy(CGeVector2d(f.Chart().PixelsToWorldX(17), f.Chart().PixelsToWorldY(-9)));

    // The client DC draws straight onto the screen picture without rendering the chart. The grab
    // must show exactly that picture, converted to the grab's format for the comparison.
    CDeviceContext* dc = f.window.GetClientDC();
    ASSERT_NE(dc, nullptr);
    outline->Draw(*dc, f.Chart().GetPaintContext(), kDrawXorOutline);
    f.window.ReleaseClientDC(dc);
    QApplication::processEvents();
    EXPECT_NE(f.window.ScreenImage(), chart);
    EXPECT_EQ(f.window.grab().toImage(),
              f.window.ScreenImage().convertToFormat(f.window.grab().toImage().format()));

    // The same XOR outline drawn again inverts the same pixels back, so the screen equals the
    // saved copy.
    dc = f.window.GetClientDC();
    outline->Draw(*dc, f.Chart().GetPaintContext(), kDrawXorOutline);
    f.window.ReleaseClientDC(dc);
    QApplication::processEvents();
    EXPECT_EQ(f.window.ScreenImage(), chart);
    // Neither pass rendered the chart again.
    EXPECT_EQ(f.window.ChartRenderCount(), renders);
}

TEST(ChartWindowPaint, AnInvalidationWhileDrawingAtOnceWaitsForTheRelease)
{
    ChartWindowFixture f;
    QApplication::processEvents();
    const int renders = f.window.ChartRenderCount();
    CDeviceContext* dc = f.window.GetClientDC();
    ASSERT_NE(dc, nullptr);
    // While a client DC is out, Invalidate and UpdateWindow must not render. The render waits
    // until the DC is released.
    f.Chart().Invalidate();
    f.window.UpdateWindow();
    EXPECT_EQ(f.window.ChartRenderCount(), renders);
    // The device context still draws.
    const CBrush red(0x000000FFu);
    // The brush value is read as 0x00BBGGRR, so 0x000000FF is pure red; it fills pixels 5 to 8 in
    // both directions.
    dc->FillRect(RECT{5, 5, 9, 9}, &red);
    f.window.ReleaseClientDC(dc);
    // Pixel (6, 6) lies inside the filled square. ScreenColor scales it to device pixels.
    EXPECT_EQ(ScreenColor(f.window, 6, 6), QColor(Qt::red));
    // This repaint does the one deferred render, and the screen matches the chart picture again,
    // without the red square.
    f.window.repaint();
    EXPECT_EQ(f.window.ChartRenderCount(), renders + 1);
    EXPECT_EQ(f.window.ScreenImage(), f.window.ChartImage());
}

// ---- With the chart handlers --------------------------------------------------------------------

// A point of the plot area that no other element covers.
QPoint FreePlotPoint(ChartWindowFixture& f)
{
    // Scans a 3-pixel grid, starting 6 pixels inside the plot area's box. It returns the first
    // point that no element other than the chart area and plot area hits, or (-1, -1) if there is
    // none; the tests check for that with ASSERT_GE.
    auto* plot = f.Find<CRectEntity>(kKindPlotArea);
    const RECT r = f.PixelRect(plot);
    const CPaintContext ctx = f.Chart().GetPaintContext();
    for (int y = r.top + 6; y < r.bottom - 6; y += 3)
        for (int x = r.left + 6; x < r.right - 6; x += 3) {
            bool other = false;
            for (CChartEntity* e : f.Chart().GetLayers()) {
                const int k = e->GetElementKind();
                if (k != kKindChartArea && k != kKindPlotArea && e->HitTest(x, y, ctx))
                    other = true;
            }
            if (!other) return QPoint(x, y);
        }
    return QPoint(-1, -1);
}

TEST(ChartWindowHandlers, PlotAreaHandlesSetTheirCursors)
{
    ChartWindowFixture f;
    const QPoint inside = FreePlotPoint(f);
    ASSERT_GE(inside.x(), 0);
    // The click selects the plot area alone (kSelSingle), which makes its sizing handles respond.
    Click(&f.window, inside);
    auto* plot = f.Find<CRectEntity>(kKindPlotArea);
    ASSERT_NE(plot, nullptr);
    ASSERT_EQ(plot->GetSelectionState(), kSelSingle);
    f.window.repaint();
    f.SaveShot("widget_selected_plot_area.png");

    // The corners a and b are converted to pixels; mx and my are their midpoints. Edge midpoints
    // expect the straight sizing cursors, and corners expect the diagonal ones.
    const POINT a = f.Chart().WorldToPixel(plot->GetCorner1());
    const POINT b = f.Chart().WorldToPixel(plot->GetCorner2());
    const int mx = (a.x + b.x) / 2;
    const int my = (a.y + b.y) / 2;
    struct Case {
        QPoint at;
        CursorKind kind;
    };
    const Case cases[] = {
        {QPoint(mx, a.y), CursorKind::SizeVertical},
        {QPoint(mx, b.y), CursorKind::SizeVertical},
        {QPoint(a.x, my), CursorKind::SizeHorizontal},
        {QPoint(b.x, my), CursorKind::SizeHorizontal},
        {QPoint(a.x, a.y), CursorKind::SizeDiagonalDown},
        {QPoint(b.x, b.y), CursorKind::SizeDiagonalDown},
        {QPoint(b.x, a.y), CursorKind::SizeDiagonalUp},
        {QPoint(a.x, b.y), CursorKind::SizeDiagonalUp},
        {QPoint(a.x + 1, a.y + 2), CursorKind::SizeDiagonalDown},  // within 3 pixels
        {inside, CursorKind::Arrow},
    };
    for (const Case& c : cases) {
        // The cursor request precedes the move that finds the handle: the second move shows it.
        Move(&f.window, c.at);
        Move(&f.window, c.at);
        EXPECT_EQ(f.window.CurrentCursorKind(), c.kind) << c.at.x() << "," << c.at.y();
        // Every non-arrow kind is drawn as a bitmap cursor, so Qt reports BitmapCursor for it.
        const Qt::CursorShape shape =
            c.kind == CursorKind::Arrow ? Qt::ArrowCursor : Qt::BitmapCursor;
        EXPECT_EQ(f.window.cursor().shape(), shape);
    }
}

TEST(ChartWindowHandlers, PlotAreaDragShowsAnOutlineWithoutRedrawingTheChart)
{
    ChartWindowFixture f;
    const QPoint inside = FreePlotPoint(f);
    ASSERT_GE(inside.x(), 0);
    // The click selects the plot area and the move over it updates the hover state, before the
    // press starts a drag.
    Click(&f.window, inside);
    Move(&f.window, inside);
    QApplication::processEvents();

    Press(&f.window, inside);
    Move(&f.window, inside + QPoint(10, 5), Qt::LeftButton);
    QApplication::processEvents();
    // The render count is taken after the first drag move, so only the later moves, to offsets
    // (20,10), (30,15) and (40,20), must leave it unchanged.
    const int renders = f.window.ChartRenderCount();
    for (int i = 2; i <= 4; ++i) Move(&f.window, inside + QPoint(10 * i, 5 * i), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(f.window.ChartRenderCount(), renders);
    // The feedback outline is on the screen, not in the chart.
    EXPECT_NE(f.window.ScreenImage(), f.window.MarkedChartImage());
    f.SaveShot("widget_plot_area_drag.png");

    auto* plot = f.Find<CRectEntity>(kKindPlotArea);
    const RECT before = f.PixelRect(plot);
    Release(&f.window, inside + QPoint(40, 20));
    QApplication::processEvents();
    // The plot area is looked up again after the release instead of reusing the pointer found
    // before it.
    plot = f.Find<CRectEntity>(kKindPlotArea);
    ASSERT_NE(plot, nullptr);
    const RECT after = f.PixelRect(plot);
    // The box moves by the release offset (40, 20), allowing one pixel for rounding through world
    // units.
    EXPECT_NEAR(after.left - before.left, 40, 1);
    EXPECT_NEAR(after.top - before.top, 20, 1);
    // The release repainted the chart; no feedback is left over.
    EXPECT_EQ(f.window.ScreenImage(), f.window.MarkedChartImage());
}

}  // namespace
