// Shared pieces of the widget tests: a shown chart window with a small table, synthetic mouse
// events, a handler that records what reaches it, and answering modal boxes and menus.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "control/ChartWindow.h"
#include "engine/charts/ChartHandler.h"
#include "engine/entities/RectEntity.h"
#include "engine/entities/TextEntity.h"
#include "engine/window/ChartWnd.h"
#include "tests/support/ValueTable.h"

namespace widgettest {

// Sends one mouse event through the application (focus changes and grabs included).
inline void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint pos,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const QPointF local(pos);
    QMouseEvent ev(type, local, w->mapToGlobal(local), button, buttons, mods);
    QApplication::sendEvent(w, &ev);
}
inline void Press(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton,
                  Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    SendMouse(w, QEvent::MouseButtonPress, b, pos, b, mods);
}
inline void Release(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton,
                    Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    SendMouse(w, QEvent::MouseButtonRelease, b, pos, Qt::NoButton, mods);
}
inline void Click(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton)
{
    Press(w, pos, b);
    Release(w, pos, b);
}
inline void Move(QWidget* w, QPoint pos, Qt::MouseButtons held = Qt::NoButton)
{
    SendMouse(w, QEvent::MouseMove, Qt::NoButton, pos, held);
}

// Runs action on the first widget that find() returns, as soon as it appears (a modal box or
// a popup menu running its own loop). Gives up after two seconds.
inline void WhenShown(std::function<QWidget*()> find, std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    auto* elapsed = new int(0);
    QObject::connect(timer, &QTimer::timeout, [timer, elapsed, find, action] {
        QWidget* w = find();
        if (w || ++*elapsed > 200) {
            timer->stop();
            timer->deleteLater();
            delete elapsed;
            if (w) action(w);
        }
    });
    timer->start(10);
}

// The colour the screen picture shows at a logical pixel (the picture has the device's pixels).
inline QColor ScreenColor(const CChartWindowWidget& w, int x, int y)
{
    const QImage& screen = w.ScreenImage();
    const qreal ratio = screen.devicePixelRatio();
    return screen.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}

// What reached the handler, in order.
struct HandlerCall {
    std::string what;  // "down", "up", "dbl", "rdown", "move", "cursor"
    UINT flags = 0;
    POINT pt{0, 0};
    bool editOpen = false;  // an in-place edit was open when the call came
};

class RecordingHandler : public CChartHandler {
public:
    RecordingHandler(CChartWnd* pWnd, std::vector<HandlerCall>* log)
        : CChartHandler(pWnd),
          m_pChart(pWnd),
          m_log(log)
    {
    }
    void OnLButtonDown(UINT f, POINT p) override { Add("down", f, p); }
    void OnLButtonUp(UINT f, POINT p) override { Add("up", f, p); }
    void OnLButtonDblClk(UINT f, POINT p) override { Add("dbl", f, p); }
    void OnRButtonDown(UINT f, POINT p) override { Add("rdown", f, p); }
    void OnMouseMove(UINT f, POINT p) override { Add("move", f, p); }
    void OnSetCursor() override { Add("cursor", 0, POINT{0, 0}); }

private:
    void Add(const char* what, UINT f, POINT p)
    {
        m_log->push_back({what, f, p, m_pChart->GetEditEntity() != nullptr});
    }
    CChartWnd* m_pChart;
    std::vector<HandlerCall>* m_log;
};

// A shown 440 x 300 chart window with two series over three categories.
class ChartWindowFixture {
public:
    ChartWindowFixture()
    {
        CChartWnd& c = window.Chart();
        testsupport::FillTable(c, {{1, 2, 9}, {2, 1, 3}});
        window.resize(440, 300);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        QApplication::processEvents();
    }

    CChartWnd& Chart() { return window.Chart(); }
    template <class T = CChartEntity>
    T* Find(int nKind)
    {
        for (CChartEntity* e : Chart().GetLayers())
            if (e->GetElementKind() == nKind) return dynamic_cast<T*>(e);
        return nullptr;
    }
    // The pixel box of an entity (both corner pixels).
    RECT PixelRect(CRectEntity* e) { return e->GetPixelRect(Chart().GetPaintContext()); }
    QPoint Centre(CRectEntity* e)
    {
        const RECT r = PixelRect(e);
        return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // Replaces the chart's handler by a recording one (until the next rebuild).
    void RecordHandler(std::vector<HandlerCall>* log)
    {
        CChartWnd& c = Chart();
        c.SetHandler(std::make_unique<RecordingHandler>(&c, log));
    }
    void SaveShot(const char* name) { window.grab().save(QString(WIDGET_SHOT_DIR) + "/" + name); }

    CChartWindowWidget window;
};

}  // namespace widgettest
