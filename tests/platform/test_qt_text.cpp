// Text on the QPainter device context: font substitution, sizes, alignment, clipping.
#include "canvas.h"
#include "platform/qt_fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

// Builds a LOGFONT of the given height and face, by default the Chinese system face. A negative
// height is the character height and a positive one the cell height.
LOGFONT Font(int32_t height, const char* face = "宋体")
{
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = GB2312_CHARSET;
    lf.lfPitchAndFamily = FF_SWISS;
    SetLogFontFace(lf, face);
    return lf;
}

TEST(QtFonts, ChineseSystemFaceBecomesTheInstalledCjkFont)
{
    // The Chinese face name and an empty name both map to kCjkFallbackFace; any other name passes
    // through unchanged.
    EXPECT_EQ(SubstituteFaceName("宋体"), QString::fromUtf8(kCjkFallbackFace));
    EXPECT_EQ(SubstituteFaceName(""), QString::fromUtf8(kCjkFallbackFace));
    EXPECT_EQ(SubstituteFaceName("Some Face"), QStringLiteral("Some Face"));
    QFontInfo info(QFontFromLogFont(Font(-16)));
    // QFontInfo reports the family actually matched, so this checks the fallback face is really
    // available, ignoring case.
    EXPECT_EQ(info.family().compare(QString::fromUtf8(kCjkFallbackFace), Qt::CaseInsensitive), 0)
        << info.family().toStdString();
    // After installation, Qt's own lookup for the Chinese face name resolves to the fallback too.
    InstallFontSubstitutions();
    EXPECT_EQ(QFont::substitute(QString::fromUtf8("宋体"))
                  .compare(QString::fromUtf8(kCjkFallbackFace), Qt::CaseInsensitive),
              0);
}

TEST(QtFonts, HeightSignChoosesCharacterOrCellHeight)
{
    QFont neg = QFontFromLogFont(Font(-20));
    // A negative height becomes the pixel size directly. A positive cell height must match ascent
    // plus descent to within 1.5 pixels.
    EXPECT_EQ(neg.pixelSize(), 20);
    for (int cell : {10, 18, 27, 40}) {
        QFontMetricsF fm(QFontFromLogFont(Font(cell)));
        EXPECT_NEAR(fm.ascent() + fm.descent(), cell, 1.5) << cell;
    }
    LOGFONT lf = Font(-20);
    lf.lfWeight = FW_BOLD;
    lf.lfItalic = 1;
    lf.lfUnderline = 1;
    QFont f = QFontFromLogFont(lf);
    EXPECT_EQ(f.weight(), QFont::Bold);
    EXPECT_TRUE(f.italic());
    EXPECT_TRUE(f.underline());
}

TEST(QtFonts, WidthFieldSetsTheAverageCharacterWidth)
{
    for (int width : {5, 9, 14}) {
        LOGFONT lf = Font(18);
        lf.lfWidth = width;
        QFontMetricsF fm(QFontFromLogFont(lf));
        double avg =
            fm.horizontalAdvance(QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz")) / 36.0;
        // The average advance over the 36 characters must lie within width * 0.15 + 0.5; for
        // example ±2.6 when the width is 14.
        EXPECT_NEAR(avg, width, width * 0.15 + 0.5) << width;
    }
}

// Ink bounding box inside a region.
RECT InkIn(const Canvas& c, const RECT& r, COLORREF bg = RGB(255, 255, 255))
{
    // The box starts inverted, left at the region's right and right at its left, so each ink pixel
    // widens it. If there is no ink, the box stays inverted with a negative width.
    RECT ink{r.right, r.bottom, r.left, r.top};
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (c.At(x, y) != bg) {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x + 1);
                ink.bottom = std::max(ink.bottom, y + 1);
            }
    return ink;
}

TEST(QtText, ChineseGlyphsRender)
{
    Canvas c(120, 40);
    SIZE extent{};
    c.Draw([&](CDeviceContext& dc) {
        CFont font(Font(-24));
        dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        extent = dc.GetTextExtent("数值轴");
        dc.TextOut(0, 0, "数值轴");
    });
    // Three characters at height -24 are expected to measure about 3 * 24 = 72 pixels across.
    EXPECT_NEAR(extent.cx, 72, 3);  // three full-width characters
    QImage glyphs[3];
    for (int i = 0; i < 3; ++i) {
        // Each character gets a 24-pixel cell. Thirty rows are copied so the glyph's lower part is
        // included.
        glyphs[i] = c.img.copy(i * 24, 0, 24, 30);
        RECT ink = InkIn(c, RECT{i * 24, 0, i * 24 + 24, 30});
        EXPECT_GT(ink.right - ink.left, 12) << "glyph " << i;
        EXPECT_GT(ink.bottom - ink.top, 12) << "glyph " << i;
    }
    // Missing glyphs would all be the same empty box.
    EXPECT_NE(glyphs[0], glyphs[1]);
    EXPECT_NE(glyphs[1], glyphs[2]);
    QFontMetricsF fm(QFontFromLogFont(Font(-24)));
    // The selected font must actually contain the character, not borrow a substitute box.
    EXPECT_TRUE(fm.inFontUcs4(U'数'));
}

TEST(QtText, AlignmentFlags)
{
    struct Case {
        UINT flags;
        int wantLeft, wantRight;  // expected ink centre range in x
    } cases[] = {
        {DT_LEFT | DT_TOP | DT_SINGLELINE, 10, 40},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, 85, 115},
        {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, 160, 190},
    };
    for (const Case& k : cases) {
        Canvas c(200, 100);
        c.Draw([&](CDeviceContext& dc) {
            CFont font(Font(20));
            dc.SelectObject(&font);
            RECT rc{10, 10, 190, 90};
            dc.DrawText("Ab数", &rc, k.flags);
        });
        RECT ink = c.Ink();
        // The box spans x 10-190. Left alignment should centre the ink within 10-40, centring
        // within 85-115 around 100, and right alignment within 160-190.
        int cx = (ink.left + ink.right) / 2, cy = (ink.top + ink.bottom) / 2;
        EXPECT_GE(cx, k.wantLeft) << k.flags;
        EXPECT_LE(cx, k.wantRight) << k.flags;
        if (k.flags & DT_VCENTER) {
            // DT_VCENTER in the box's rows 10-90 should centre the ink near row 50.
            EXPECT_NEAR(cy, 50, 4);
        }
        if (k.flags & DT_BOTTOM) {
            EXPECT_GE(ink.top, 65);
        }
        if (k.flags == (DT_LEFT | DT_TOP | DT_SINGLELINE)) {
            EXPECT_LE(ink.bottom, 35);
        }
    }
}

TEST(QtText, ClippedToTheRectangleUnlessNoClip)
{
    for (bool noclip : {false, true}) {
        Canvas c(200, 40);
        c.Draw([&](CDeviceContext& dc) {
            CFont font(Font(20));
            dc.SelectObject(&font);
            RECT rc{80, 10, 120, 30};
            // Nine characters about 20 pixels each far exceed the 40-pixel box. Centred on x =
            // 100, unclipped text spills past 70 and 130, while clipped text stays within 80-120
            // yet still covers more than 30 pixels.
            dc.DrawText("数值轴数值轴数值轴", &rc,
                        DT_CENTER | DT_VCENTER | DT_SINGLELINE | (noclip ? DT_NOCLIP : 0));
        });
        RECT ink = c.Ink();
        if (noclip) {
            EXPECT_LT(ink.left, 70);
            EXPECT_GT(ink.right, 130);
        } else {
            EXPECT_GE(ink.left, 80);
            EXPECT_LE(ink.right, 120);
            EXPECT_GT(ink.right - ink.left, 30);
        }
    }
}

TEST(QtText, ColourBackgroundModeAndRop)
{
    const COLORREF kText = RGB(200, 0, 0), kBk = RGB(0, 0, 200);
    for (int mode : {OPAQUE, TRANSPARENT}) {
        Canvas c(100, 40);
        c.Draw([&](CDeviceContext& dc) {
            CFont font(Font(20));
            dc.SelectObject(&font);
            dc.SetTextColor(kText);
            dc.SetBkColor(kBk);
            dc.SetBkMode(mode);
            // Text is drawn plainly despite XOR. In OPAQUE mode the text box is filled with
            // exactly the background colour, giving over 100 such pixels; in TRANSPARENT mode
            // there are none.
            dc.SetROP2(R2_XORPEN);  // text ignores the raster operation
            dc.TextOut(10, 10, "数值");
        });
        int reddish = 0;  // text is antialiased: count pixels where the text colour dominates
        for (int y = 0; y < c.img.height(); ++y)
            for (int x = 0; x < c.img.width(); ++x) reddish += GetRValue(c.At(x, y)) > 150;
        EXPECT_GT(reddish, 20);
        if (mode == OPAQUE) {
            EXPECT_GT(c.Count(kBk), 100);
        } else {
            EXPECT_EQ(c.Count(kBk), 0);
        }
    }
}

TEST(QtText, MeasuringAgreesWithDrawing)
{
    Canvas c(300, 100);
    c.Draw([](CDeviceContext& dc) {
        CFont font(Font(18));
        dc.SelectObject(&font);
        SIZE s = dc.GetTextExtent("系列1 Series");
        EXPECT_NEAR(s.cy, 18, 1);
        RECT calc{0, 0, 0, 0};
        // With DT_CALCRECT nothing is drawn. The rectangle is set to the text's extent, and the
        // return value is its height.
        int h = dc.DrawText("系列1 Series", &calc, DT_CALCRECT | DT_SINGLELINE);
        EXPECT_EQ(calc.right, s.cx);
        EXPECT_EQ(calc.bottom, s.cy);
        EXPECT_EQ(h, s.cy);
        RECT two{0, 0, 0, 0};
        dc.DrawText("a\nbb", &two, DT_CALCRECT);
        // Without DT_SINGLELINE the newline starts a second line, doubling the height.
        EXPECT_EQ(two.bottom, 2 * s.cy);
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        EXPECT_EQ(tm.tmHeight, s.cy);
        EXPECT_GT(tm.tmAveCharWidth, 0);
        // Word wrapping stacks lines within the width.
        RECT wrap{0, 0, 60, 0};
        // Word breaking keeps each line within 60 pixels, so the four words need at least two
        // lines.
        dc.DrawText("one two three four", &wrap, DT_CALCRECT | DT_WORDBREAK);
        EXPECT_LE(wrap.right, 60);
        EXPECT_GE(wrap.bottom, 2 * s.cy);
    });
}

TEST(QtText, ManyNumbersMeasureAsShapingMeasuresThem)
{
    // After many numbers a font measures them from its characters' advances: every width must
    // still be the shaped one, in faces and sizes with different digit shapes.
    const char* const faces[] = {"Arial", "Times New Roman", "Courier New", "宋体"};
    for (const char* face : faces) {
        for (int height : {9, 13, 27}) {
            SCOPED_TRACE(std::string(face) + " " + std::to_string(height));
            Canvas c(300, 100);
            c.Draw([&](CDeviceContext& dc) {
                const LOGFONT lf = Font(height, face);
                CFont font(lf);
                dc.SelectObject(&font);
                const QFontMetricsF fm(QFontFromLogFont(lf), &c.img);
                // A fixed seed yields the same 400 strings each run. Bits of state choose a
                // leading minus, a ".25%" suffix and a "+1,0" prefix around a number in 0-99999.
                std::uint32_t state = 7;
                for (int i = 0; i < 400; ++i) {
                    state = state * 1103515245u + 12345u;
                    std::string text = (state >> 28) % 3 == 0 ? "-" : "";
                    text += std::to_string(state % 100000);
                    if ((state >> 20) % 2) text += ".25%";
                    if ((state >> 21) % 3 == 0) text = "+1,0" + text;
                    RECT calc{0, 0, 0, 0};
                    dc.DrawText(text, &calc, DT_CALCRECT | DT_SINGLELINE);
                    // Every measured width must equal the rounded-up shaped advance from Qt
                    // exactly, even after hundreds of measurements in the same font.
                    ASSERT_EQ(calc.right, static_cast<int>(std::ceil(
                                              fm.horizontalAdvance(QString::fromStdString(text)))))
                        << text;
                }
            });
        }
    }
}

TEST(QtText, LabelFontWithHalfWidthFitsTheByteCountRule)
{
    // Data labels draw with a character width of half their box height.
    Canvas c(10, 10);
    c.Draw([](CDeviceContext& dc) {
        LOGFONT lf = Font(16);
        lf.lfWidth = 8;
        CFont font(lf);
        dc.SelectObject(&font);
        SIZE s = dc.GetTextExtent("12.5");
        // Four characters at width 8 should measure about 4 * 8 = 32 pixels, within ±6.
        EXPECT_NEAR(s.cx, 4 * 8, 6);
    });
}

}  // namespace
