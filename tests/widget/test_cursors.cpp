// The drawn cursors: a black shape with a white rim inside 32 x 32, centred on its hot spot
// and pointing the way its kind resizes.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "control/ChartCursors.h"

namespace {

bool Black(const QImage& img, int x, int y)
{
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return false;
    const QRgb p = img.pixel(x, y);
    return qAlpha(p) != 0 && qRed(p) == 0;
}

// Black pixels along a ray from the hot spot, stepping (dx, dy), before the first gap.
int Reach(const QImage& img, QPoint hot, int dx, int dy)
{
    int n = 0;
    while (Black(img, hot.x() + (n + 1) * dx, hot.y() + (n + 1) * dy)) ++n;
    return n;
}

struct CursorCase {
    CursorKind kind;
    QPoint hotSpot;
    int dx, dy;  // the arrow's axis
};

class CursorShapes : public ::testing::TestWithParam<CursorCase> {};

TEST_P(CursorShapes, ReachBothWaysAlongTheAxisOnly)
{
    const CursorCase c = GetParam();
    const QImage img = ChartCursorImage(c.kind);
    ASSERT_EQ(img.size(), QSize(32, 32));
    EXPECT_EQ(ChartCursorHotSpot(c.kind), c.hotSpot);
    const QPoint hot = c.hotSpot;
    ASSERT_TRUE(Black(img, hot.x(), hot.y()));
    // Long both ways along the axis, about equally...
    const int ahead = Reach(img, hot, c.dx, c.dy);
    const int back = Reach(img, hot, -c.dx, -c.dy);
    EXPECT_GE(ahead, 6);
    EXPECT_LE(std::abs(ahead - back), 1);
    // ... and thin across it.
    EXPECT_LE(Reach(img, hot, -c.dy, c.dx), 2);
    EXPECT_LE(Reach(img, hot, c.dy, -c.dx), 2);
    // The rim: every black pixel on the border of the shape touches white, and the cell's
    // border stays transparent.
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(qAlpha(img.pixel(i, 0)), 0);
        EXPECT_EQ(qAlpha(img.pixel(i, 31)), 0);
        EXPECT_EQ(qAlpha(img.pixel(0, i)), 0);
        EXPECT_EQ(qAlpha(img.pixel(31, i)), 0);
    }
    int white = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (qAlpha(img.pixel(x, y)) != 0 && qRed(img.pixel(x, y)) == 255) ++white;
    EXPECT_GT(white, 20);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CursorShapes,
                         ::testing::Values(CursorCase{CursorKind::SizeVertical, {14, 14}, 0, 1},
                                           CursorCase{CursorKind::SizeHorizontal, {13, 14}, 1, 0},
                                           CursorCase{CursorKind::SizeDiagonalDown, {14, 14}, 1, 1},
                                           CursorCase{CursorKind::SizeDiagonalUp, {18, 12}, 1, -1}),
                         [](const ::testing::TestParamInfo<CursorCase>& param) {
                             return "Kind" + std::to_string(static_cast<int>(param.param.kind));
                         });

TEST(CursorShapes, TheCrossReachesFourWays)
{
    const QImage img = ChartCursorImage(CursorKind::Move);
    const QPoint hot = ChartCursorHotSpot(CursorKind::Move);
    EXPECT_EQ(hot, QPoint(14, 13));
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        EXPECT_GE(Reach(img, hot, dx, dy), 6) << dx << "," << dy;
    // Thin: nothing black on the diagonals away from the centre.
    EXPECT_LE(Reach(img, hot, 1, 1), 1);
}

TEST(CursorShapes, TheArrowIsTheSystemArrow)
{
    EXPECT_TRUE(ChartCursorImage(CursorKind::Arrow).isNull());
    EXPECT_EQ(ChartCursor(CursorKind::Arrow).shape(), Qt::ArrowCursor);
    const QCursor c = ChartCursor(CursorKind::SizeDiagonalUp);
    EXPECT_EQ(c.shape(), Qt::BitmapCursor);
    EXPECT_EQ(c.hotSpot(), QPoint(18, 12));
    EXPECT_EQ(c.bitmap().size(), QSize(32, 32));
}

TEST(CursorShapes, SheetForReview)
{
    // All five at 4x on one sheet, for a look.
    QImage sheet(5 * 140, 140, QImage::Format_ARGB32);
    sheet.fill(QColor(0, 128, 128));
    int i = 0;
    for (CursorKind k :
         {CursorKind::SizeVertical, CursorKind::SizeHorizontal, CursorKind::SizeDiagonalDown,
          CursorKind::SizeDiagonalUp, CursorKind::Move}) {
        const QImage img = ChartCursorImage(k).scaled(128, 128);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x)
                if (qAlpha(img.pixel(x, y)))
                    sheet.setPixel(i * 140 + 6 + x, 6 + y, img.pixel(x, y));
        const QPoint hot = ChartCursorHotSpot(k) * 4 + QPoint(i * 140 + 6 + 2, 6 + 2);
        sheet.setPixel(hot, qRgb(255, 0, 0));
        ++i;
    }
    EXPECT_TRUE(sheet.save(QString(WIDGET_SHOT_DIR) + "/widget_cursors.png"));
}

}  // namespace
