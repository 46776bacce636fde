// The recording device context and the state rules every device context shares.
#include "platform/recording_dc.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Builds a LOGFONT from value-initialised zeroes with only height, normal weight and face set. The
// sign of the height matters: the metric tests below expect cy 20 for height 20 and cy 15 for
// height -15.
LOGFONT Font(int32_t height, const char* face = "宋体")
{
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = FW_NORMAL;
    SetLogFontFace(lf, face);
    return lf;
}

// TextByteCount gives each well-formed multi-byte UTF-8 character 2, as a double-byte code page
// would, and each ASCII byte 1. For example, "系列1" is two 3-byte characters plus '1', giving 2 + 2
// + 1 = 5, and "Chart提示" gives 5 + 2 + 2 = 9.
TEST(TextByteCount, CountsLikeTheDoubleByteCodePage)
{
    struct Case {
        const char* text;
        int bytes;
    } cases[] = {
        {"", 0},          {"abc", 3},
        {"数值轴", 6},    {"系列1", 5},
        {"Chart提示", 9}, {"\xF0\x9F\x98\x80", 2},  // a 4-byte character counts 2 too
        {"\xE6\x95", 2},                            // a truncated character: its bytes count 1 each
        {"a\x80z", 3},                              // a stray continuation byte counts 1
    };
    // The streamed text names the failing case, because the loop hides which entry broke.
    for (const Case& c : cases) EXPECT_EQ(TextByteCount(c.text), c.bytes) << c.text;
}

// Thirty 3-byte characters give 90 bytes, far above the face buffer. The face must be cut to at
// most LF_FACESIZE - 1 bytes, leaving room for the terminator, and to a multiple of 3 so that no
// character is split.
TEST(LogFont, FaceIsTruncatedOnACharacterBoundary)
{
    LOGFONT lf{};
    std::string longFace;
    for (int i = 0; i < 30; ++i) longFace += "宋";  // 90 bytes
    SetLogFontFace(lf, longFace);
    size_t n = std::strlen(lf.lfFaceName);
    EXPECT_LE(n, static_cast<size_t>(LF_FACESIZE - 1));
    EXPECT_EQ(n % 3, 0u);
    // LogFontEquals compares more than the face: a change to lfItalic alone makes the fonts
    // unequal.
    EXPECT_TRUE(LogFontEquals(lf, lf));
    LOGFONT other = lf;
    other.lfItalic = 1;
    EXPECT_FALSE(LogFontEquals(lf, other));
}

// The grey stock brushes step 255, 192, 128, 64, 0. HOLLOW_BRUSH and NULL_BRUSH must give the very
// same object, since the check compares pointers.
TEST(StockObjects, HaveTheirColoursAndKinds)
{
    EXPECT_EQ(GetStockBrush(WHITE_BRUSH)->GetColor(), RGB(255, 255, 255));
    EXPECT_EQ(GetStockBrush(LTGRAY_BRUSH)->GetColor(), RGB(192, 192, 192));
    EXPECT_EQ(GetStockBrush(GRAY_BRUSH)->GetColor(), RGB(128, 128, 128));
    EXPECT_EQ(GetStockBrush(DKGRAY_BRUSH)->GetColor(), RGB(64, 64, 64));
    EXPECT_EQ(GetStockBrush(BLACK_BRUSH)->GetColor(), RGB(0, 0, 0));
    EXPECT_TRUE(GetStockBrush(NULL_BRUSH)->IsNull());
    EXPECT_EQ(GetStockBrush(HOLLOW_BRUSH), GetStockBrush(NULL_BRUSH));
    EXPECT_EQ(GetStockPen(NULL_PEN)->GetStyle(), PS_NULL);
    EXPECT_EQ(GetStockPen(WHITE_PEN)->GetColor(), RGB(255, 255, 255));
    EXPECT_STREQ(GetStockFont(DEFAULT_GUI_FONT)->GetLogFont().lfFaceName, "宋体");
    // Asking for a pen with a brush index gives null rather than a wrongly typed object; an index
    // outside the stock set gives null too.
    EXPECT_EQ(GetStockPen(WHITE_BRUSH), nullptr);  // wrong kind
    EXPECT_EQ(GetStockObject(99), nullptr);
}

TEST(Colorref, LayoutIsBlueGreenRed)
{
    // Red goes in the low byte, green in the next and blue in the third, so RGB(0x80, 0x80, 0xFF)
    // packs to 0x00FF8080.
    COLORREF c = RGB(0x80, 0x80, 0xFF);
    EXPECT_EQ(c, 0x00FF8080u);
    EXPECT_EQ(GetRValue(c), 0x80);
    EXPECT_EQ(GetGValue(c), 0x80);
    EXPECT_EQ(GetBValue(c), 0xFF);
}

TEST(RecordingDC, StartsWithTheDefaultState)
{
    // A fresh recording context has stock black pen, white brush and system font, copy-pen mixing,
    // an opaque white background, black text and window origin 0.
    CRecordingDC dc;
    EXPECT_EQ(dc.GetCurrentPen(), GetStockPen(BLACK_PEN));
    EXPECT_EQ(dc.GetCurrentBrush(), GetStockBrush(WHITE_BRUSH));
    EXPECT_EQ(dc.GetCurrentFont(), GetStockFont(SYSTEM_FONT));
    EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetBkColor(), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetWindowOrg().x, 0);
}

TEST(RecordingDC, SelectReturnsThePreviousObjectAndRestores)
{
    CRecordingDC dc;
    CPen red(PS_DASH, 1, RGB(255, 0, 0));
    CBrush green(RGB(0, 255, 0));
    // Pen and brush slots are separate: each SelectObject returns what was in its own slot.
    // SelectStockObject then returns the red pen it displaced.
    const CPen* oldPen = dc.SelectObject(&red);
    const CBrush* oldBrush = dc.SelectObject(&green);
    EXPECT_EQ(oldPen, GetStockPen(BLACK_PEN));
    EXPECT_EQ(oldBrush, GetStockBrush(WHITE_BRUSH));
    const CGdiObject* prevNull = dc.SelectStockObject(NULL_PEN);
    EXPECT_EQ(prevNull, &red);
    // Selecting a null pen changes nothing and returns null, so the NULL_PEN stays current.
    EXPECT_EQ(dc.SelectObject(static_cast<const CPen*>(nullptr)), nullptr);  // no change
    EXPECT_EQ(dc.GetCurrentPen(), GetStockPen(NULL_PEN));
    // Selecting the saved objects again, one per slot, puts the context back to its defaults.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    EXPECT_EQ(dc.GetCurrentPen(), GetStockPen(BLACK_PEN));
    EXPECT_EQ(dc.GetCurrentBrush(), GetStockBrush(WHITE_BRUSH));
}

TEST(RecordingDC, AnObjectMayDieWhileSelected)
{
    CRecordingDC dc;
    {
        CPen pen(PS_DOT, 1, RGB(1, 2, 3));
        // The pen dies at the end of the block while still selected. The LineTo record still
        // carries its colour, so the test requires the context to hold the pen's attributes rather
        // than a reference to the pen.
        dc.SelectObject(&pen);
    }
    dc.MoveTo(0, 0);
    dc.LineTo(5, 0);  // draws with the copied attributes, touches no dead object
    EXPECT_EQ(dc.Records().back().pen.crColor, RGB(1, 2, 3));
}

TEST(RecordingDC, SettersReturnThePreviousValueAndRejectUnknownModes)
{
    CRecordingDC dc;
    EXPECT_EQ(dc.SetROP2(R2_XORPEN), R2_COPYPEN);
    // An unknown ROP2 (99) or background mode (7) is refused: the call returns the current value
    // and leaves it in place.
    EXPECT_EQ(dc.SetROP2(99), R2_XORPEN);
    EXPECT_EQ(dc.GetROP2(), R2_XORPEN);
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(dc.SetBkMode(7), TRANSPARENT);
    EXPECT_EQ(dc.SetBkColor(RGB(1, 2, 3)), RGB(255, 255, 255));
    // Only the low three bytes are kept, so 0xFF0000FF becomes 0x000000FF, which is RGB(255, 0, 0)
    // because red is the low byte.
    EXPECT_EQ(dc.SetTextColor(0xFF0000FF), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetTextColor(), RGB(255, 0, 0));  // the top byte is not a colour
    POINT old = dc.SetWindowOrg(-10, -20);
    EXPECT_EQ(old.x, 0);
    EXPECT_EQ(dc.GetWindowOrg().y, -20);
}

TEST(RecordingDC, RecordsPrimitivesWithTheStateAtTheCall)
{
    CRecordingDC dc;
    CPen pen(PS_DOT, 1, RGB(10, 20, 30));
    CBrush brush(RGB(40, 50, 60));
    CFont font(Font(-18));
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    dc.SelectObject(&font);
    dc.SetROP2(R2_XORPEN);
    dc.SetBkMode(TRANSPARENT);
    dc.SetBkColor(RGB(7, 8, 9));
    dc.SetTextColor(RGB(1, 1, 1));
    dc.SetWindowOrg(-5, -6);
    // The corners come swapped. The record must hold left 5, top 8, right 10, bottom 20.
    dc.Rectangle(10, 20, 5, 8);  // normalised
    dc.SetROP2(R2_COPYPEN);
    // After this call the polygon record has no fill but keeps its outline. Its brushStock becomes
    // NULL_BRUSH, while the user pen, and the user brush and font of the rectangle, record -1.
    dc.SelectStockObject(NULL_BRUSH);
    POINT tri[3] = {{0, 0}, {10, 0}, {5, 5}};
    dc.Polygon(tri, 3);

    // Each record is a snapshot of the whole state at the time of its call: pen, brush, font,
    // ROP2, background mode and colour, text colour and window origin.
    ASSERT_EQ(dc.Count(), 2u);
    const DcRecord& r = dc.Records()[0];
    EXPECT_EQ(r.op, DcOp::Rectangle);
    EXPECT_EQ(r.rect.left, 5);
    EXPECT_EQ(r.rect.top, 8);
    EXPECT_EQ(r.rect.right, 10);
    EXPECT_EQ(r.rect.bottom, 20);
    EXPECT_EQ(r.pen, (PenAttr{PS_DOT, 1, RGB(10, 20, 30)}));
    EXPECT_EQ(r.brush, (BrushAttr{BS_SOLID, RGB(40, 50, 60)}));
    EXPECT_EQ(r.font.lfHeight, -18);
    EXPECT_EQ(r.rop2, R2_XORPEN);
    EXPECT_EQ(r.bkMode, TRANSPARENT);
    EXPECT_EQ(r.bkColor, RGB(7, 8, 9));
    EXPECT_EQ(r.textColor, RGB(1, 1, 1));
    EXPECT_EQ(r.windowOrg.x, -5);
    const DcRecord& p = dc.Records()[1];
    EXPECT_EQ(p.op, DcOp::Polygon);
    EXPECT_EQ(p.points.size(), 3u);
    EXPECT_EQ(p.rop2, R2_COPYPEN);
    EXPECT_FALSE(p.HasFill());
    EXPECT_TRUE(p.HasOutline());
    EXPECT_EQ(p.brushStock, NULL_BRUSH);
    EXPECT_EQ(p.penStock, -1);
    EXPECT_EQ(r.brushStock, -1);
    EXPECT_EQ(r.fontStock, -1);
}

TEST(RecordingDC, LinesFollowTheCurrentPosition)
{
    CRecordingDC dc;
    // Each LineTo records a segment from the current position to its target and then moves there:
    // (1,2)→(3,4), (3,4)→(5,6), ending at y 6.
    dc.MoveTo(1, 2);
    dc.LineTo(3, 4);
    dc.LineTo(5, 6);
    auto lines = dc.RecordsOf(DcOp::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Point(0).x, 1);
    EXPECT_EQ(lines[0].Point(1).y, 4);
    EXPECT_EQ(lines[1].Point(0).x, 3);
    EXPECT_EQ(lines[1].Point(1).x, 5);
    EXPECT_EQ(dc.GetCurrentPosition().y, 6);
}

TEST(RecordingDC, FillAndFrameRecordTheBrushPassedAndSkipEmptyRectangles)
{
    CRecordingDC dc;
    CBrush black(RGB(0, 0, 0));
    // FillRect and FrameRect record the brush passed to them, not the selected one.
    dc.FillRect(RECT{1, 1, 7, 7}, &black);
    dc.FrameRect(RECT{1, 1, 7, 7}, GetStockBrush(GRAY_BRUSH));
    // A zero-width rectangle (left 5, right 5), a null brush, or a Rectangle with equal left and
    // right records nothing. So five calls leave two records.
    dc.FillRect(RECT{5, 5, 5, 9}, &black);   // empty
    dc.FillRect(RECT{1, 1, 7, 7}, nullptr);  // no brush
    dc.Rectangle(3, 3, 3, 10);               // empty
    ASSERT_EQ(dc.Count(), 2u);
    EXPECT_EQ(dc.Records()[0].brush.crColor, RGB(0, 0, 0));
    EXPECT_EQ(dc.Records()[0].op, DcOp::FillRect);
    EXPECT_EQ(dc.Records()[1].brush.crColor, RGB(128, 128, 128));
    EXPECT_EQ(dc.Records()[1].op, DcOp::FrameRect);
    EXPECT_EQ(dc.Records()[0].brushStock, -1);
    EXPECT_EQ(dc.Records()[1].brushStock, GRAY_BRUSH);
}

TEST(RecordingDC, ArcsAreRecordedCounterClockwise)
{
    CRecordingDC dc;
    // With the default direction the start radial (10,5) comes first.
    dc.Pie(0, 0, 10, 10, 10, 5, 5, 0);
    dc.SetArcDirection(AD_CLOCKWISE);
    // After switching to clockwise, the start and end points are swapped in the record, giving
    // first point (5,0) and second point (10,5).
    dc.Arc(0, 0, 10, 10, 10, 5, 5, 0);  // clockwise from A to B = counter-clockwise from B to A
    auto pie = dc.RecordsOf(DcOp::Pie);
    auto arc = dc.RecordsOf(DcOp::Arc);
    ASSERT_EQ(pie.size(), 1u);
    ASSERT_EQ(arc.size(), 1u);
    EXPECT_EQ(pie[0].Point(0).x, 10);
    EXPECT_EQ(arc[0].Point(0).x, 5);
    EXPECT_EQ(arc[0].Point(1).x, 10);
}

TEST(RecordingDC, RejectsMalformedPointLists)
{
    CRecordingDC dc;
    POINT pts[5] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
    // Four points form one curve (1 + 3×1) and are accepted. Five, a one-point polygon, and a null
    // array are all refused, so only one record exists.
    EXPECT_FALSE(dc.PolyBezier(pts, 5));  // needs 1 + 3k points
    EXPECT_TRUE(dc.PolyBezier(pts, 4));
    EXPECT_FALSE(dc.Polygon(pts, 1));
    EXPECT_FALSE(dc.Polyline(nullptr, 3));
    EXPECT_EQ(dc.Count(), 1u);
}

TEST(RecordingDC, FixedTextMetrics)
{
    CRecordingDC dc;
    CFont font(Font(20));
    dc.SelectObject(&font);
    // Each text byte is half the font height wide: "数值轴" is 6 bytes at height 20, so 6 × 20 / 2 =
    // 60. The height of the extent is the absolute lfHeight.
    SIZE s = dc.GetTextExtent("数值轴");
    EXPECT_EQ(s.cx, 60);
    EXPECT_EQ(s.cy, 20);
    CFont negative(Font(-15));
    dc.SelectObject(&negative);
    EXPECT_EQ(dc.GetTextExtent("abc").cx, 22);  // 3 * 15 / 2, truncated
    EXPECT_EQ(dc.GetTextExtent("abc").cy, 15);
    TEXTMETRIC tm;
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, 15);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, 15);
}

TEST(RecordingDC, DrawTextRecordsAndCalcRectMeasures)
{
    CRecordingDC dc;
    CFont font(Font(10));
    dc.SelectObject(&font);
    RECT rc{0, 0, 100, 50};
    // Height 10 centred in 0..50 puts the line at 20..30, and DrawText returns 30.
    int h = dc.DrawText("系列1", &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(h, 30);  // offset of the vertically centred line's bottom from the top
    ASSERT_EQ(dc.Texts().size(), 1u);
    EXPECT_EQ(dc.Texts()[0], "系列1");
    EXPECT_EQ(dc.Records()[0].format, static_cast<UINT>(DT_CENTER | DT_VCENTER | DT_SINGLELINE));

    RECT calc{5, 5, 5, 5};
    // A length of -1 measures up to the terminator. The widest line, "abcd", is 4 × 10 / 2 = 20
    // wide, and the two lines of 10 make 20 tall; the rectangle grows from its (5,5) corner.
    dc.DrawText("ab\nabcd", -1, &calc, DT_CALCRECT);
    EXPECT_EQ(calc.right, 5 + 20);
    EXPECT_EQ(calc.bottom, 5 + 20);
    EXPECT_EQ(dc.Count(), 1u);  // measuring draws nothing

    RECT part{0, 0, 100, 50};
    // A count of 3 keeps only the first three bytes.
    dc.DrawText("abcdef", 3, &part, DT_LEFT);
    EXPECT_EQ(dc.Texts().back(), "abc");
}

TEST(RecordingDC, DeviceCapsAndOverrides)
{
    // The constructor sizes become HORZRES and VERTRES. The other capabilities default to 96 dpi,
    // 32 bits, 1 plane and no palette until SetDeviceCaps overrides them.
    CRecordingDC dc(320, 240);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 320);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 240);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
    EXPECT_EQ(dc.GetDeviceCaps(BITSPIXEL), 32);
    EXPECT_EQ(dc.GetDeviceCaps(PLANES), 1);
    EXPECT_EQ(dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE, 0);
    dc.SetDeviceCaps(BITSPIXEL, 8);
    dc.SetDeviceCaps(RASTERCAPS, RC_BITBLT | RC_PALETTE);
    EXPECT_EQ(dc.GetDeviceCaps(BITSPIXEL), 8);
    EXPECT_NE(dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE, 0);
    RECT clip;
    dc.SetWindowOrg(-10, -10);
    // The clip box is the device size in logical units shifted by the window origin: with origin
    // -10, left is -10 and right is 320 − 10 = 310.
    dc.GetClipBox(&clip);
    EXPECT_EQ(clip.left, -10);
    EXPECT_EQ(clip.right, 310);
}

TEST(RecordingDC, HandleRoundTrip)
{
    CRecordingDC dc;
    // ToHDC and FromHDC carry the context pointer there and back, and null maps to null.
    HDC h = ToHDC(&dc);
    EXPECT_EQ(FromHDC(h), &dc);
    EXPECT_EQ(dc.GetSafeHdc(), h);
    EXPECT_EQ(ToHDC(nullptr), nullptr);
    // The recording context reads no pixels back, so GetPixel gives CLR_INVALID.
    EXPECT_EQ(dc.GetPixel(1, 1), CLR_INVALID);
}

}  // namespace
