// Layouts that once produced non-finite or unbounded geometry: windows whose plot has no pixels,
// and tables of non-finite or extreme values. Painted into a recording context, so that a
// sanitizer build also sees the drawing arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/entities/ChartEntity.h"
#include "engine/entities/EntityDescription.h"
#include "engine/window/ChartPaint.h"
#include "engine/window/ChartWnd.h"
#include "platform/recording_dc.h"
#include "tests/support/TempFiles.h"

namespace {

constexpr long kPixelLimit = 134217727;

// Empty when every entity has finite world points and pixels within the limit.
std::string CheckGeometry(CChartWnd& wnd)
{
    const CChartLayout& m = wnd.LayoutResults();
    if (!std::isfinite(m.GetMapping().GetUnitsPerPixelX()) ||
        !std::isfinite(m.GetMapping().GetUnitsPerPixelY()))
        return "non-finite mapping";
    for (CChartEntity* e : wnd.GetLayers()) {
        CEntityDescription d;
        DescribeEntity(*e, wnd.GetPaintContext(), d);
        for (const CGePoint2d& p : d.points) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                return std::string("non-finite point of ") + e->GetClassName();
            const POINT px = wnd.WorldToPixel(p);
            if (std::labs(px.x) > kPixelLimit || std::labs(px.y) > kPixelLimit)
                return std::string("unbounded pixel of ") + e->GetClassName();
        }
    }
    return {};
}

void Paint(CChartWnd& wnd)
{
    const RECT rc = wnd.GetClientRect();
    CRecordingDC dc(std::max<int>(rc.right, 1), std::max<int>(rc.bottom, 1));
    PaintChartWindow(dc, wnd);
}

}  // namespace

TEST(BadLayout, APlotOfNoPixelsMapsFinitely)
{
    // Every width and height near the margins, so that the plot's width or height (3-D: less
    // its depth) is exactly 0 somewhere for every type.
    TempDir dir;
    for (int type = 1; type <= 26; ++type) {
        CChartWnd wnd;
        ASSERT_TRUE(wnd.ReadDataFile(
            dir.Write("d.txt", "3\n4\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n"), TRUE));
        wnd.SetChartType(static_cast<short>(type));
        for (int side = 1; side <= 160; ++side) {
            for (const auto& [w, h] : {std::pair{side, 300}, std::pair{440, side}}) {
                wnd.SetClientSize(w, h);
                wnd.CreateChart();
                const std::string broken = CheckGeometry(wnd);
                ASSERT_EQ(broken, "") << "type " << type << " at " << w << "x" << h;
            }
        }
    }
}

TEST(BadLayout, NonFiniteAndExtremeValuesBuildAndPaintWithinBounds)
{
    TempDir dir;
    const char* const tables[] = {
        "2\n2\ninf\n-inf\nnan\n1e308\n",
        "2\n5\n3.5\n0\n0\n0\n1e308\n0\n0\n-2\n0\n0\n",
        "1\n3\n-1e308\n1e308\n1e-320\n",
    };
    for (const char* table : tables) {
        for (int type = 1; type <= 35; ++type) {
            for (const auto& [w, h] : {std::pair{160, 120}, std::pair{1, 1}, std::pair{320, 240}}) {
                CChartWnd wnd;
                wnd.SetClientSize(w, h);
                ASSERT_TRUE(wnd.ReadDataFile(dir.Write("d.txt", table), TRUE));
                wnd.SetChartType(static_cast<short>(type));
                wnd.CreateChart();
                Paint(wnd);
                // Non-finite values may leave non-finite world points; their pixels stay bounded.
                for (CChartEntity* e : wnd.GetLayers()) {
                    CEntityDescription d;
                    DescribeEntity(*e, wnd.GetPaintContext(), d);
                    for (const CGePoint2d& p : d.points) {
                        const POINT px = wnd.WorldToPixel(p);
                        EXPECT_LE(std::labs(px.x), kPixelLimit) << table << " type " << type;
                        EXPECT_LE(std::labs(px.y), kPixelLimit) << table << " type " << type;
                    }
                }
            }
        }
    }
}
