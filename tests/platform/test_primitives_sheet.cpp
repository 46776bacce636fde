// The same drawing body on both device contexts: the recording one lists it, the QPainter
// one paints it into /tmp/plotwell-primitives.png for a look.
#include "canvas.h"
#include "platform/recording_dc.h"
#include "primitives_sheet.h"

#include <gtest/gtest.h>

namespace {

TEST(PrimitivesSheet, RecordingListsEveryPrimitive)
{
    CRecordingDC dc(kSheetWidth, kSheetHeight);
    DrawPrimitivesSheet(dc);
    for (DcOp op : {DcOp::Line, DcOp::Rectangle, DcOp::FillRect, DcOp::FrameRect, DcOp::Polygon,
                    DcOp::Polyline, DcOp::PolyBezier, DcOp::Ellipse, DcOp::Arc, DcOp::Pie,
                    DcOp::Chord, DcOp::DrawText})
        EXPECT_GT(dc.Count(op), 0u) << DcOpName(op);
    EXPECT_EQ(dc.Count(DcOp::Pie), 2u);
    // The drag outlines ran under XOR with the dotted pen and an opaque background.
    int xorRects = 0;
    for (const DcRecord& r : dc.RecordsOf(DcOp::Rectangle))
        if (r.rop2 == R2_XORPEN) {
            ++xorRects;
            EXPECT_EQ(r.pen.nStyle, PS_DOT);
            EXPECT_EQ(r.bkMode, OPAQUE);
            EXPECT_FALSE(r.HasFill());
        }
    EXPECT_EQ(xorRects, 3);
    // Every selection was undone at the end.
    EXPECT_EQ(dc.GetCurrentPen(), GetStockPen(BLACK_PEN));
    EXPECT_EQ(dc.GetCurrentBrush(), GetStockBrush(WHITE_BRUSH));
    EXPECT_EQ(dc.GetCurrentFont(), GetStockFont(SYSTEM_FONT));
    EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
}

TEST(PrimitivesSheet, QPainterPaintsIt)
{
    Canvas c(kSheetWidth, kSheetHeight, RGB(128, 128, 128));
    c.Draw(DrawPrimitivesSheet);
    ASSERT_TRUE(c.img.save("/tmp/plotwell-primitives.png"));
    // The inner XOR rectangle drawn twice left the blue fill as it was.
    EXPECT_EQ(c.At(40, 335), RGB(80, 120, 255));
    EXPECT_EQ(c.At(105, 320), RGB(80, 120, 255));
    // The outer one shows: the dash pixels keep the fill, the gaps are inverted.
    EXPECT_EQ(c.At(20, 310), RGB(80, 120, 255));
    EXPECT_EQ(c.At(23, 310), RGB(175, 135, 0));
}

}  // namespace

namespace {

// Through a scaled painter the device context draws with Qt's own pens (the printer path).
TEST(PrimitivesSheet, ScaledPainterPaintsIt)
{
    Canvas c(kSheetWidth * 2, kSheetHeight * 2, RGB(128, 128, 128));
    {
        QPainter painter(&c.img);
        painter.scale(2, 2);
        CQtPainterDC dc(&painter);
        DrawPrimitivesSheet(dc);
    }
    ASSERT_TRUE(c.img.save("/tmp/plotwell-primitives-scaled.png"));
    EXPECT_EQ(c.At(2 * 300, 2 * 35), RGB(0, 255, 0));    // inside the first rectangle
    EXPECT_EQ(c.At(2 * 40, 2 * 200), RGB(255, 160, 0));  // inside the upper-left pie
}

}  // namespace
