// Pictures of drags in the Qt chart window, for review: a column's value drag in progress (the
// XOR outline and the tooltip) and a pie with a slice pulled out. Written to HANDLER_SHOT_DIR.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "control/ChartWindow.h"
#include "engine/data/ChartModel.h"
#include "engine/entities/RectEntity.h"
#include "engine/entities/shapes/PieEntity.h"
#include "engine/window/ChartWnd.h"
#include "platform/qt_fonts.h"
#include "tests/widget/WidgetTestSupport.h"

using namespace widgettest;

namespace {

// Scans the layers in order and returns the first data-point entity of series j and category i, or
// null when the chart drew none.
CChartEntity* FindPoint(CChartWnd& c, int j, int i)
{
    for (CChartEntity* e : c.GetLayers())
        if (e->GetElementKind() == kKindDataPoint && e->GetSeriesIndex() == j &&
            e->GetCategoryIndex() == i)
            return e;
    return nullptr;
}

// CreateChart builds the entities, so FindPoint only finds anything after this has run.
void Fill(CChartWnd& c, const testsupport::ValueTable& rows, int nType)
{
    testsupport::FillTable(c, rows);
    c.SetChartType(static_cast<short>(nType));
    c.CreateChart();
}

// The widget helpers take QPoint, while the chart window reports pixels as POINT.
QPoint Q(POINT p)
{
    return QPoint(p.x, p.y);
}

}  // namespace

TEST(DragShots, ColumnValueDragInProgress)
{
    CChartWindowWidget w;
    w.resize(440, 300);
    w.show();
    (void)QTest::qWaitForWindowExposed(&w);
    Fill(w.Chart(), {{1, 2, 9}, {2, 1, 3}}, 1);
    QApplication::processEvents();
    // Series 0, category 1 of the table is the column of value 2, the middle one of the first row.
    auto* col = static_cast<CRectEntity*>(FindPoint(w.Chart(), 0, 1));
    ASSERT_NE(col, nullptr);
    const RECT rc = col->GetPixelRect(w.Chart().GetPaintContext());
    const QPoint mid((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    Move(&w, mid);
    Click(&w, mid);
    Click(&w, mid);
    const POINT a = w.Chart().WorldToPixel(col->GetCorner1());
    const POINT b = w.Chart().WorldToPixel(col->GetCorner2());
    // The middle of the column's width, on the pixel row of its first corner; the two hovers that
    // follow must leave the value handle offered there.
    const QPoint end((a.x + b.x) / 2, a.y);
    Move(&w, end);
    Move(&w, end);
    ASSERT_EQ(w.Chart().GetChartHandler()->GetHandleCode(), kHandleValue);
    Press(&w, end);
    // With the left button held, four moves of 15 pixels each take the pointer 60 pixels up; the
    // release lands at the same point.
    for (int k = 1; k <= 4; ++k) Move(&w, end + QPoint(0, -15 * k), Qt::LeftButton);
    QApplication::processEvents();
    // While the drag is in progress, the screen image carries the outline and tooltip that the
    // chart image lacks.
    EXPECT_NE(w.ScreenImage(), w.ChartImage());
    w.ScreenImage().save(QString(HANDLER_SHOT_DIR) + "/drag_column_value.png");
    Release(&w, end + QPoint(0, -60));
    QApplication::processEvents();
    w.grab().save(QString(HANDLER_SHOT_DIR) + "/drag_column_value_done.png");
    // The upward drag raised the cell above its starting value of 2.
    EXPECT_GT(w.Chart().GetModel()->GetCell(0, 1), 2.0);
}

TEST(DragShots, PieSlicePulledOut)
{
    CChartWindowWidget w;
    w.resize(440, 300);
    w.show();
    (void)QTest::qWaitForWindowExposed(&w);
    Fill(w.Chart(), {{1, 2, 3, 2}}, 19);
    QApplication::processEvents();
    CChartWnd& c = w.Chart();
    auto* slice = dynamic_cast<CPieEntity*>(FindPoint(c, 0, 1));
    ASSERT_NE(slice, nullptr);
    // Inside the slice, halfway along its bisector.
    const CGePoint2d m = slice->GetArcMidpoint();
    const QPoint in = Q(c.WorldToPixel(CGePoint2d(m.x * 0.5, m.y * 0.5)));
    // A quarter of the midpoint's vector further along the same line than the pointer's start.
    const QPoint out = Q(c.WorldToPixel(CGePoint2d(m.x * 0.75, m.y * 0.75)));
    Move(&w, in);
    Click(&w, in);
    Click(&w, in);
    Press(&w, in);
    Move(&w, (in + out) / 2, Qt::LeftButton);
    Move(&w, out, Qt::LeftButton);
    QApplication::processEvents();
    w.ScreenImage().save(QString(HANDLER_SHOT_DIR) + "/drag_pie_pull_feedback.png");
    Release(&w, out);
    QApplication::processEvents();
    w.grab().save(QString(HANDLER_SHOT_DIR) + "/drag_pie_pulled.png");
    // The pulled slice's centre now lies more than 10 world units from the origin.
    EXPECT_GT(slice->GetCentre().Length(), 10.0);
}

int main(int argc, char** argv)
{
    // Without a platform set by the caller, the offscreen one lets the tests run with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
