// Every chart subtype (1 to 26) built by CreateChart and painted by PaintChartWindow through the
// QPainter device context, compared with its reviewed baseline picture. Text antialiasing may
// differ between machines, so a few pixels may differ slightly.
//
// --regenerate (or PLOTWELL_REGENERATE=1) writes the pictures as the new baselines instead.
// Whatever the outcome, the pictures drawn are left in the build folder for a look; a mismatch
// also leaves a difference picture there.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "engine/charts/ChartTypes.h"
#include "engine/entities/PaintContext.h"
#include "engine/entities/RectEntity.h"
#include "engine/entities/shapes/Pie3DEntity.h"
#include "engine/window/ChartPaint.h"
#include "engine/window/ChartWnd.h"
#include "platform/qt_fonts.h"
#include "platform/qt_painter_dc.h"
#include "tests/support/ValueTable.h"

namespace {

bool g_bRegenerate = false;

constexpr int kWidth = 480;
constexpr int kHeight = 360;
// A pixel differs when one of its channels moved by more than this ...
constexpr int kChannelTolerance = 8;
// ... and a picture matches while at most this share of its pixels differ.
constexpr double kPixelShare = 0.005;

// Three series over four categories with one negative value (series 1, category 2); the pies
// show series 0, whose third value is negative and drawn by its absolute value.
const testsupport::ValueTable kValues = {
    {30, 45, -20, 60},
    {50, 25, 35, 40},
    {20, 35, 45, 15},
};

// Scatter charts take their x values from the category names: unevenly spaced numbers.
const char* const kScatterNames[4] = {"1", "2", "4", "7"};

void BuildChart(CChartWnd& wnd, int type)
{
    wnd.SetClientSize(kWidth, kHeight);
    testsupport::FillTable(wnd, kValues);
    wnd.SetChartType(static_cast<short>(type));
    wnd.InitLegendNames(type);
    if (charttype::IsScatter(type))
        for (int i = 0; i < 4; ++i)
            wnd.SetSortAxisSign(static_cast<short>(i + 1), kScatterNames[i]);
    wnd.SetShow(kShowDataLabels, TRUE);
    wnd.CreateChart();
}

// bThroughPainter: a clip over the whole picture makes the device context draw every pixel
// through the painter instead of writing one-pixel lines straight into the image. The painter
// may be moved by (dx, dy) and its image have a pixel ratio.
QImage Paint(CChartWnd& wnd, bool bThroughPainter = false, int dx = 0, int dy = 0,
             double ratio = 1.0)
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::black);
    QPainter painter(&img);
    if (bThroughPainter) painter.setClipRect(QRect(0, 0, kWidth, kHeight));
    painter.translate(dx, dy);
    CQtPainterDC dc(&painter);
    PaintChartWindow(dc, wnd);
    return img;
}

std::string Name(int type)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "type%02d.png", type);
    return buf;
}

int ChannelDistance(QRgb a, QRgb b)
{
    const int dr = std::abs(qRed(a) - qRed(b));
    const int dg = std::abs(qGreen(a) - qGreen(b));
    const int db = std::abs(qBlue(a) - qBlue(b));
    return std::max(dr, std::max(dg, db));
}

class Pictures : public ::testing::TestWithParam<int> {};

TEST_P(Pictures, MatchTheBaseline)
{
    const int type = GetParam();
    CChartWnd wnd;
    BuildChart(wnd, type);
    const QImage img = Paint(wnd);

    const std::string name = Name(type);
    const QString out = QString::fromStdString(std::string(PICTURE_OUTPUT_DIR) + "/" + name);
    img.save(out);
    const QString base = QString::fromStdString(std::string(PICTURE_BASELINE_DIR) + "/" + name);
    if (g_bRegenerate) {
        // Three channels at the strongest compression keep the baselines small.
        ASSERT_TRUE(img.convertToFormat(QImage::Format_RGB888).save(base, "PNG", 0));
        return;
    }

    QImage expected(base);
    ASSERT_FALSE(expected.isNull())
        << "no baseline " << base.toStdString() << " (run tests/pictures/regenerate.sh)";
    expected = expected.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(expected.size(), img.size());

    QImage diff(img.size(), QImage::Format_RGB32);
    diff.fill(Qt::white);
    int nDiffering = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (ChannelDistance(img.pixel(x, y), expected.pixel(x, y)) > kChannelTolerance) {
                ++nDiffering;
                diff.setPixel(x, y, qRgb(255, 0, 0));
            }
    const int nAllowed = static_cast<int>(kPixelShare * img.width() * img.height());
    if (nDiffering > nAllowed)
        diff.save(QString::fromStdString(std::string(PICTURE_OUTPUT_DIR) + "/diff_" + name));
    EXPECT_LE(nDiffering, nAllowed) << name << ": " << nDiffering << " pixels differ";
}

// The chart area's outline lies inside the picture: its four sides are the picture's edge
// pixels (black, the outline's colour), and the pixels just inside are not outline.
TEST_P(Pictures, ChartAreaOutlineRunsRoundTheEdgePixels)
{
    CChartWnd wnd;
    BuildChart(wnd, GetParam());
    const QImage img = Paint(wnd);
    const QRgb black = qRgb(0, 0, 0);
    int nOff = 0;
    for (int x = 0; x < kWidth; ++x) {
        nOff += img.pixel(x, 0) != black;
        nOff += img.pixel(x, kHeight - 1) != black;
    }
    for (int y = 0; y < kHeight; ++y) {
        nOff += img.pixel(0, y) != black;
        nOff += img.pixel(kWidth - 1, y) != black;
    }
    EXPECT_EQ(nOff, 0);
    // One pixel in, at the middle of each side, the chart area's white fill.
    for (QPoint pt : {QPoint(kWidth / 2, 1), QPoint(kWidth / 2, kHeight - 2),
                      QPoint(1, kHeight / 2 + 3), QPoint(kWidth - 2, kHeight / 2)})
        EXPECT_EQ(img.pixel(pt), qRgb(255, 255, 255)) << pt.x() << "," << pt.y();
}

// The side of a 3-D pie slice in front shows its two vertical edges and the base's curved
// outline, and no straight line across it: every column between the edges runs in the rim
// colour from just under the top face down to the base's outline.
TEST(Pie3DSide, NoStraightLineCrossesTheSide)
{
    // Top ellipse centred on (200, 100) pixels, half-axes 150 and 50, 60 pixels deep; the slice
    // runs from 200 to 340 degrees, across the front.
    const CPlotMapping mapping(1.0, 1.0, 0, 300);
    const CPaintContext ctx(mapping);
    const auto on = [](double deg) {
        const double a = deg * std::numbers::pi / 180.0;
        return CGePoint2d(200 + 150 * std::cos(a), 200 + 50 * std::sin(a));
    };
    CPie3DEntity slice(CGePoint2d(50, 250), CGePoint2d(350, 150), on(200), on(340),
                       CGeVector2d(0, -60));
    slice.SetFillColor(RGB(255, 255, 128));
    const QRgb rim = qRgb(GetRValue(CPie3DEntity::RimColor(RGB(255, 255, 128))),
                          GetGValue(CPie3DEntity::RimColor(RGB(255, 255, 128))),
                          GetBValue(CPie3DEntity::RimColor(RGB(255, 255, 128))));

    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter painter(&img);
        CQtPainterDC dc(&painter);
        slice.Draw(dc, ctx, kDrawNormal);
    }
    img.save(QString::fromStdString(std::string(PICTURE_OUTPUT_DIR) + "/pie3d_side.png"));

    const int left = static_cast<int>(on(200).x) + 2;
    const int right = static_cast<int>(on(340).x) - 2;
    int nOff = 0;
    for (int x = left; x <= right; ++x) {
        // Front points of the top and bottom ellipses in this column (pixel y).
        const double dx = (x + 0.5 - 200) / 150.0;
        const double front = 50 * std::sqrt(std::max(0.0, 1 - dx * dx));
        const int topY = static_cast<int>(300 - (200 - front)) + 2;
        const int bottomY = static_cast<int>(300 - (140 - front)) - 2;
        for (int y = topY; y <= bottomY; ++y) nOff += img.pixel(x, y) != rim;
    }
    EXPECT_EQ(nOff, 0);
}

// Every legend entry leaves a gap between its colour key and its text, the pies' one-digit
// category names as much as the series names of the other families; the text stays inside the
// legend.
TEST_P(Pictures, LegendTextKeepsClearOfItsKey)
{
    CChartWnd wnd;
    BuildChart(wnd, GetParam());
    const QImage img = Paint(wnd);
    std::vector<RECT> keys;
    for (CChartEntity* p : wnd.GetLayers())
        if (p->GetElementKind() == kKindLegendKey)
            keys.push_back(static_cast<CRectEntity*>(p)->GetPixelRect(wnd.GetPaintContext()));
    ASSERT_FALSE(keys.empty());
    const RECT legend = static_cast<CRectEntity*>(wnd.GetLayers().FindByKind(kKindLegend))
                            ->GetPixelRect(wnd.GetPaintContext());
    const int minGap = wnd.GetTextHeight() / 8;
    // The body of a glyph, not the pale fringe of its smoothed edges.
    const auto Ink = [](QRgb p) { return qGray(p) < 128; };
    for (const RECT& key : keys) {
        // White columns right of the key's outline, over the key's rows, up to the first ink.
        int gap = 0;
        for (int x = key.right + 1; x < kWidth; ++x, ++gap) {
            bool bInk = false;
            for (int y = key.top; y <= key.bottom && !bInk; ++y) bInk = Ink(img.pixel(x, y));
            if (bInk) break;
        }
        EXPECT_GE(gap, minGap) << "key at " << key.left << "," << key.top;
        EXPECT_LT(gap, kWidth - key.right - 1) << "no text beside the key";
        // From the legend's right edge leftwards to the last ink of the text.
        int pad = 0;
        for (int x = legend.right - 1; x > key.right; --x, ++pad) {
            bool bInk = false;
            for (int y = key.top; y <= key.bottom && !bInk; ++y) bInk = Ink(img.pixel(x, y));
            if (bInk) break;
        }
        EXPECT_GE(pad, 1) << "key at " << key.left << "," << key.top;
    }
}

// Lines written straight into the image are the very pixels the painter would paint.
TEST_P(Pictures, DirectPixelsAreThePaintersPixels)
{
    CChartWnd wnd;
    BuildChart(wnd, GetParam());
    const QImage direct = Paint(wnd);
    const QImage painted = Paint(wnd, true);
    int nDiffering = 0;
    for (int y = 0; y < direct.height(); ++y)
        for (int x = 0; x < direct.width(); ++x)
            if (direct.pixel(x, y) != painted.pixel(x, y)) ++nDiffering;
    EXPECT_EQ(nDiffering, 0);
}

// The same on a painter moved by whole pixels, and on an image of pixel ratio 2.
TEST_P(Pictures, DirectPixelsFollowThePainter)
{
    CChartWnd wnd;
    BuildChart(wnd, GetParam());
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage direct = Paint(wnd, false, 7, -5, ratio);
        const QImage painted = Paint(wnd, true, 7, -5, ratio);
        EXPECT_TRUE(direct == painted);
    }
}

INSTANTIATE_TEST_SUITE_P(AllSubtypes, Pictures, ::testing::Range(1, 27),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "Type" + std::to_string(param.param);
                         });

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--regenerate") == 0) g_bRegenerate = true;
    if (qEnvironmentVariableIntValue("PLOTWELL_REGENERATE") != 0) g_bRegenerate = true;
    QGuiApplication app(argc, argv);
    InstallFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
