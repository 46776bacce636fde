/*
 * Paints one fixed test sheet of kSheetWidth by kSheetHeight through any CDeviceContext: pen
 * styles and widths, outlined and filled shapes, pies, chords and arcs, an XOR outline and text in
 * several fonts, colours and alignments. The same body can run on more than one device
 * implementation and the pictures can then be compared. Each section selects its own pens, brushes
 * and fonts and sets the background mode, ROP or colours it needs. At the end the pen, brush and
 * font current on entry are selected again.
 */
#include "primitives_sheet.h"

#include <string>

namespace {

// The GB2312 charset and CJK face match the Chinese text drawn below. Callers pass a negative
// height for a character height and a positive one for a cell height, as LOGFONT defines them.
LOGFONT SheetFont(int32_t height, int32_t weight = FW_NORMAL)
{
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = GB2312_CHARSET;
    lf.lfPitchAndFamily = FF_SWISS;
    SetLogFontFace(lf, "宋体");
    return lf;
}

// Each caption gets a single-line box 230 wide and 16 high, anchored at its top-left corner.
void Caption(CDeviceContext& dc, int x, int y, const char* text)
{
    RECT rc{x, y, x + 230, y + 16};
    dc.DrawText(text, -1, &rc, DT_LEFT | DT_TOP | DT_SINGLELINE);
}

}  // namespace

void DrawPrimitivesSheet(CDeviceContext& dc)
{
    // The whole sheet is filled white first, so the picture does not depend on what the device
    // held before.
    dc.FillRect(RECT{0, 0, kSheetWidth, kSheetHeight}, GetStockBrush(WHITE_BRUSH));
    CFont caption(SheetFont(-12));
    const CFont* oldFont = dc.SelectObject(&caption);
    // With a transparent background, captions paint only their glyphs and no box behind them.
    dc.SetBkMode(TRANSPARENT);

    // Row 1: pen styles.
    const char* styleNames[] = {"PS_SOLID", "PS_DASH", "PS_DOT", "PS_DASHDOT", "PS_DASHDOTDOT"};
    // The loop indexes styleNames by the style value, so it needs PS_SOLID to PS_DASHDOTDOT to run
    // 0 to 4. The lines land at y = 12, 26, 40, 54 and 68, and each caption starts 7 pixels above
    // its line.
    for (int s = PS_SOLID; s <= PS_DASHDOTDOT; ++s) {
        int y = 12 + s * 14;
        CPen pen(s, 1, RGB(0, 0, 128));
        const CPen* old = dc.SelectObject(&pen);
        dc.MoveTo(10, y);
        dc.LineTo(150, y);
        dc.SelectObject(old);
        Caption(dc, 156, y - 7, styleNames[s]);
    }
    Caption(dc, 10, 84, "DOT, OPAQUE, BK 红");
    {
        CPen dot(PS_DOT, 1, RGB(0, 0, 0));
        const CPen* old = dc.SelectObject(&dot);
        // An opaque background with a red background colour fills the gaps of the dotted line in
        // red. Both settings are restored straight after.
        dc.SetBkMode(OPAQUE);
        COLORREF oldBk = dc.SetBkColor(RGB(255, 0, 0));
        dc.MoveTo(10, 104);
        dc.LineTo(150, 104);
        dc.SetBkColor(oldBk);
        dc.SetBkMode(TRANSPARENT);
        dc.SelectObject(old);
    }
    // Green solid lines of widths 1 to 4 at y = 124, 132, 140 and 148.
    for (int w = 1; w <= 4; ++w) {
        CPen pen(PS_SOLID, w, RGB(0, 128, 0));
        const CPen* old = dc.SelectObject(&pen);
        dc.MoveTo(10, 116 + w * 8);
        dc.LineTo(150, 116 + w * 8);
        dc.SelectObject(old);
    }
    Caption(dc, 156, 128, "width 1..4");

    // Row 1, right: rectangles, ellipse, polygon.
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush green(RGB(0, 255, 0));
    CBrush blue(RGB(80, 120, 255));
    const CPen* oldPen = dc.SelectObject(&black);
    const CBrush* oldBrush = dc.SelectObject(&green);
    dc.Rectangle(260, 10, 330, 60);
    Caption(dc, 260, 62, "Rectangle");
    // The three rectangles show pen and brush, then fill only under NULL_PEN, then outline only
    // under NULL_BRUSH.
    dc.SelectStockObject(NULL_PEN);
    dc.Rectangle(340, 10, 410, 60);
    Caption(dc, 340, 62, "NULL_PEN");
    dc.SelectObject(&black);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(420, 10, 490, 60);
    Caption(dc, 420, 62, "NULL_BRUSH");
    // Selecting the blue brush replaces NULL_BRUSH, so the ellipse and the diamond are filled;
    // Polyline and PolyBezier do not fill.
    dc.SelectObject(&blue);
    dc.Ellipse(500, 10, 630, 60);
    Caption(dc, 500, 62, "Ellipse");
    POINT diamond[4] = {{295, 80}, {330, 110}, {295, 140}, {260, 110}};
    dc.Polygon(diamond, 4);
    Caption(dc, 260, 142, "Polygon");
    POINT zig[5] = {{340, 140}, {360, 80}, {380, 140}, {400, 80}, {420, 140}};
    dc.Polyline(zig, 5);
    Caption(dc, 340, 142, "Polyline");
    POINT bez[7] = {{430, 110}, {450, 60},  {480, 160}, {510, 110},
                    {540, 60},  {570, 160}, {620, 110}};
    // Seven points make a start point plus two cubic segments of three points each.
    dc.PolyBezier(bez, 7);
    Caption(dc, 500, 142, "PolyBezier");

    // Row 2: pie, chord, arc, FillRect, FrameRect, handles.
    CBrush orange(RGB(255, 160, 0));
    dc.SelectObject(&orange);
    // The centre is (60, 220). The radial points lie 50 to the right and 20 below or above it,
    // about 22 degrees either side of 0. The second pie runs from straight up (90 degrees) to
    // straight left (180 degrees).
    dc.Pie(10, 170, 110, 270, 110, 240, 110, 200);  // through 0 degrees, counter-clockwise
    dc.Pie(10, 170, 110, 270, 60, 170, 10, 220);
    Caption(dc, 10, 272, "Pie 340°→20°, 90°→180°");
    // The centre is (180, 220); the upper-right corner gives 45 degrees and the lower-left corner
    // 225.
    dc.Chord(130, 170, 230, 270, 230, 170, 130, 270);
    Caption(dc, 160, 272, "Chord 45°→225°");
    dc.Arc(250, 170, 350, 270, 350, 220, 300, 170);
    // The inner arc, of radius 40, starts at 90 degrees and ends at 0. Drawn counter-clockwise, it
    // takes the long 270-degree way round, unlike the outer quarter arc.
    dc.Arc(260, 180, 340, 260, 300, 180, 350, 220);
    Caption(dc, 262, 272, "Arc 0→90°, 90→0°");
    CBrush black1(RGB(0, 0, 0));
    // FillRect and FrameRect take their brush as an argument instead of the selected one. The
    // handles are 6-pixel squares centred at x = 520, 550, 580 and 610.
    dc.FillRect(RECT{370, 170, 430, 230}, &orange);
    dc.FrameRect(RECT{440, 170, 500, 230}, &black1);
    for (int i = 0; i < 4; ++i) {
        int x = 520 + i * 30, y = 200;
        dc.FillRect(RECT{x - 3, y - 3, x + 3, y + 3}, &black1);
    }
    Caption(dc, 370, 232, "FillRect, FrameRect, handles");

    // Row 3: the drawing modes of the chart: dotted XOR drag outline and the dashed cyan one.
    CPen dot(PS_DOT, 1, RGB(0, 0, 0));
    dc.SelectObject(&dot);
    dc.SelectStockObject(NULL_BRUSH);
    // Under XOR, drawing the same outline twice restores the pixels under it, so only the outer
    // rectangle should remain. The previous ROP is restored before the captions.
    int oldRop = dc.SetROP2(R2_XORPEN);
    dc.SetBkMode(OPAQUE);
    dc.FillRect(RECT{10, 300, 200, 370}, &blue);
    dc.Rectangle(20, 310, 190, 360);
    dc.Rectangle(40, 320, 170, 350);
    dc.Rectangle(40, 320, 170, 350);  // twice: gone again
    dc.SetROP2(oldRop);
    dc.SetBkMode(TRANSPARENT);
    Caption(dc, 10, 372, "XOR dotted outline, inner one twice");
    // NULL_BRUSH is still selected, so the dashed cyan rectangle is outline only.
    CPen cyan(PS_DASH, 1, RGB(0, 255, 255));
    dc.SelectObject(&cyan);
    dc.Rectangle(220, 300, 400, 370);
    Caption(dc, 220, 372, "PS_DASH cyan");

    // Text: alignment, colours, sizes.
    dc.SelectObject(&black);
    dc.SelectStockObject(NULL_BRUSH);
    CFont title(SheetFont(22, FW_BOLD));
    dc.SelectObject(&title);
    RECT box{420, 290, 630, 330};
    dc.Rectangle(box);
    COLORREF oldText = dc.SetTextColor(RGB(180, 0, 0));
    dc.DrawText("图表标题 Chart", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SetTextColor(oldText);
    LOGFONT labelLf = SheetFont(16);
    // A fixed average character width of 8 narrows the 16-high label font.
    labelLf.lfWidth = 8;
    CFont label(labelLf);
    dc.SelectObject(&label);
    // Opaque mode with a pale yellow background colour paints the cells behind the right-aligned
    // label.
    dc.SetBkMode(OPAQUE);
    COLORREF oldBk = dc.SetBkColor(RGB(255, 255, 160));
    RECT right{420, 340, 630, 360};
    dc.Rectangle(right);
    dc.DrawText("数值轴 12.5%", -1, &right, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    dc.SetBkColor(oldBk);
    dc.SetBkMode(TRANSPARENT);
    CFont small(SheetFont(-12));
    dc.SelectObject(&small);
    RECT wrap{420, 364, 630, 416};
    // DT_WORDBREAK wraps the text within the 210-pixel width of the box.
    dc.DrawText("系列1 系列2 系列3 category label wrapped over lines", -1, &wrap,
                DT_LEFT | DT_WORDBREAK);

    // Reselecting the entry objects releases the local pens, brushes and fonts before they are
    // destroyed.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldFont);
}
