// Painting and scripts that once overflowed: text rectangles at the ends of the 32-bit range on
// the Qt device context, and charts of values near the ends of the double range through the
// command line's script runner.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <climits>
#include <sstream>

#include "cli/Runner.h"
#include "cli/Script.h"
#include "platform/qt_painter_dc.h"

TEST(BadPainting, ClippedSingleLineTextAtTheEndsOfTheRangeGivesItsHeight)
{
    QImage image(40, 40, QImage::Format_RGB32);
    QPainter painter(&image);
    CQtPainterDC dc(&painter);
    // An empty rectangle passed to DrawText measures one line of text. The returned height, line,
    // scales the expected values below.
    RECT probe{0, 0, 0, 0};
    const int line = dc.DrawText("x", &probe, DT_SINGLELINE);
    // The height is kept as long long so that INT_MIN and INT_MAX can be written here exactly.
    struct Case {
        RECT rc;
        UINT format;
        long long height;
    };
    // Cases: a zero-height rectangle at either end of the range gives 0 when bottom-aligned.
    // Centred, it gives line - line / 2; for example, a 15-pixel line expects 8. A full-range
    // rectangle gives INT_MAX, or INT_MIN when reversed, and the line height with no vertical
    // flag.
    const Case cases[] = {
        {{0, INT_MIN, 0, INT_MIN}, DT_SINGLELINE | DT_BOTTOM, 0},
        {{0, INT_MIN, 0, INT_MIN}, DT_SINGLELINE | DT_VCENTER, line - line / 2},
        {{0, INT_MAX, 0, INT_MAX}, DT_SINGLELINE | DT_BOTTOM, 0},
        {{5, INT_MIN, 5, INT_MAX}, DT_SINGLELINE | DT_BOTTOM, INT_MAX},
        {{5, INT_MAX, 5, INT_MIN}, DT_SINGLELINE | DT_BOTTOM, INT_MIN},
        {{5, INT_MIN, 5, INT_MAX}, DT_SINGLELINE, line},
    };
    for (const Case& c : cases) {
        // The copy is passed because DrawText receives a pointer. The failure message prints the
        // rectangle as it is after the call.
        RECT rc = c.rc;
        EXPECT_EQ(dc.DrawText("label", &rc, c.format), c.height) << rc.top << " " << rc.bottom;
    }
}

TEST(BadPainting, ScriptsWithValuesNearTheEndOfTheDoubleRangePaint)
{
    // Each script stores 1e308 in one cell, builds a chart, clicks and drags on it, then asks for
    // a picture. The only check is that Execute succeeds.
    const char* const scripts[] = {
        "SetRowsAndCols 2 5\nSetDataVal 1 1 3.5\nSetDataVal 2 3 -2\nSetDataVal 1 5 1e308\n"
        "SetChartType 17\nCreateChart\n@click 100 120\n@drag 100 120 100 40\n@move 5 5\n"
        "@picture \"l.png\"\n",
        "SetRowsAndCols 4 5\nSetDataVal 1 1 3.5\nSetDataVal 2 3 -2\nSetDataVal 1 5 1e308\n"
        "SetChartType 18\nCreateChart\n@click 100 120\n@drag 100 120 100 40\n@move 5 0\n"
        "@picture \"l.png\"\n",
    };
    for (const char* text : scripts) {
        std::vector<CScriptStatement> script;
        CScriptError err;
        ASSERT_TRUE(ParseScript(text, script, err)) << err.reason;
        CScriptRunner runner(320, 240, "");
        ASSERT_TRUE(runner.Validate(script, err)) << err.reason;
        std::ostringstream out;
        EXPECT_TRUE(runner.Execute(script, err, out)) << err.reason;
    }
}

int main(int argc, char** argv)
{
    // Uses the offscreen platform unless QT_QPA_PLATFORM is already set, so the test runs without
    // a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
