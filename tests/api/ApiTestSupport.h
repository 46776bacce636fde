// Shared pieces of the ChartView tests: a shown view with a small table, where its elements lie
// on screen, synthetic mouse events and picture checks.
#pragma once

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <plotwell/ChartView.h>

#include "control/ChartWindow.h"
#include "control/PlotwellCtrl.h"
#include "engine/entities/RectEntity.h"
#include "engine/host/Menus.h"
#include "engine/window/ChartWnd.h"

namespace apitest {

inline void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint pos,
                      Qt::MouseButtons buttons)
{
    const QPointF local(pos);
    QMouseEvent ev(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}
inline void Press(QWidget* w, QPoint pos)
{
    SendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton, pos, Qt::LeftButton);
}
inline void Release(QWidget* w, QPoint pos)
{
    SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, pos, Qt::NoButton);
}
inline void Move(QWidget* w, QPoint pos, Qt::MouseButtons held = Qt::NoButton)
{
    SendMouse(w, QEvent::MouseMove, Qt::NoButton, pos, held);
}
inline void Click(QWidget* w, QPoint pos)
{
    Move(w, pos);
    Press(w, pos);
    Release(w, pos);
}

// A view on screen with a 2 x 3 table, its rebuild done.
class ShownView {
public:
    explicit ShownView(QSize size = QSize(440, 300))
    {
        view.setTable(2, 3);
        const double values[2][3] = {{1, 2, 9}, {2, 1, 3}};
        for (int s = 0; s < 2; ++s)
            for (int c = 0; c < 3; ++c) view.setValue(s, c, values[s][c]);
        view.resize(size);
        view.show();
        (void)QTest::qWaitForWindowExposed(&view);
        QApplication::processEvents();
    }
    // The control inside the view, and its chart window (the mouse's way in).
    CPlotwellCtrl* Ctrl() { return view.findChild<CPlotwellCtrl*>(); }
    QWidget* Window() { return Ctrl()->ChartWindow(); }
    CChartWnd& Chart() { return Ctrl()->Chart(); }
    CChartEntity* Find(int kind, int series = -1, int category = -1)
    {
        for (CChartEntity* e : Chart().GetLayers())
            if (e->GetElementKind() == kind && (series < 0 || e->GetSeriesIndex() == series) &&
                (category < 0 || e->GetCategoryIndex() == category))
                return e;
        return nullptr;
    }
    RECT PixelRect(CChartEntity* e)
    {
        return static_cast<CRectEntity*>(e)->GetPixelRect(Chart().GetPaintContext());
    }
    QPoint Centre(CChartEntity* e)
    {
        const RECT r = PixelRect(e);
        return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    plotwell::ChartView view;
};

// Pixels of exactly this colour.
inline int CountPixels(const QImage& image, QColor colour)
{
    int n = 0;
    const QRgb want = colour.rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == want) ++n;
    return n;
}

// The box around every pixel that is not white.
inline QRect InkBounds(const QImage& image)
{
    QRect box;
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != white) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace apitest
