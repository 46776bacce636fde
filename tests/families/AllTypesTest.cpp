// Every chart type number the window accepts, with labels on, builds its shapes and paints on
// the recording device context; odd tables (one value, zeros, negatives only) included.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/entities/EntityDescription.h"
#include "engine/entities/RectEntity.h"
#include "engine/window/ChartPaint.h"
#include "platform/recording_dc.h"
#include "tests/families/FamilyTestSupport.h"

using famtest::Chart;

namespace {

struct TableCase {
    const char* name;
    famtest::Table table;
};

class AllTypes : public testing::TestWithParam<TableCase> {};

TEST_P(AllTypes, BuildAndPaint)
{
    for (int type = 0; type <= 36; ++type) {
        SCOPED_TRACE(type);
        Chart c(type, GetParam().table);
        c.Build();
        CRecordingDC dc;
        PaintChartWindow(dc, c.wnd);
        // Every data label belongs to a value of the table.
        for (CTextEntity* l : c.Labels()) {
            ASSERT_GE(l->GetSeriesIndex(), 0);
            ASSERT_LT(l->GetSeriesIndex(), static_cast<int>(GetParam().table.size()));
            EXPECT_EQ(l->GetValue(), GetParam().table[l->GetSeriesIndex()][l->GetCategoryIndex()]);
        }
    }
}

// One pixel geometry per entity: the scene dump's pixels are the mapping of its points, and the
// rectangles are hit on the corners of the box they paint (not a pixel off, as a single-precision
// box could be) and not beyond.
TEST_P(AllTypes, ScenePixelsAndHitBoxesAreTheDrawnGeometry)
{
    const std::set<std::string> boxHit = {"CRectEntity",        "CTextEntity",  "CLegendTextEntity",
                                          "CScaleLabelsEntity", "CBox3DEntity", "CWalls3DEntity"};
    for (int type = 1; type <= 35; ++type) {
        SCOPED_TRACE(type);
        Chart c(type, GetParam().table);
        c.Build();
        const CPaintContext ctx = c.wnd.GetPaintContext();
        for (CChartEntity* e : c.wnd.GetLayers()) {
            CEntityDescription d;
            DescribeEntity(*e, ctx, d);
            ASSERT_EQ(d.pixels.size(), d.points.size());
            for (size_t i = 0; i < d.points.size(); ++i) {
                const POINT p = ctx.WorldToPixel(d.points[i]);
                EXPECT_TRUE(d.pixels[i].x == p.x && d.pixels[i].y == p.y) << e->GetClassName();
            }
            if (!boxHit.count(e->GetClassName())) continue;
            const RECT rc = static_cast<CRectEntity*>(e)->GetPixelRect(ctx);
            EXPECT_TRUE(e->HitTest(rc.left, rc.top, ctx)) << e->GetClassName();
            EXPECT_TRUE(e->HitTest(rc.right, rc.bottom, ctx)) << e->GetClassName();
            EXPECT_FALSE(e->HitTest(rc.left - 1, rc.top, ctx)) << e->GetClassName();
            EXPECT_FALSE(e->HitTest(rc.right, rc.bottom + 1, ctx)) << e->GetClassName();
        }
    }
}

// Windows too small for a plot: nothing may divide its way to unbounded coordinates.
TEST_P(AllTypes, TinyWindows)
{
    for (int type = 1; type <= 35; ++type) {
        for (int size : {0, 1, 30}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " size " << size);
            Chart c(type, GetParam().table, size, size);
            c.Build();
            CRecordingDC dc;
            PaintChartWindow(dc, c.wnd);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, AllTypes,
                         testing::Values(TableCase{"Mixed", {{3, -1, 4}, {1, 5, -9}}},
                                         TableCase{"OneValue", {{7}}},
                                         TableCase{"Zeros", {{0, 0}, {0, 0}}},
                                         TableCase{"AllNegative", {{-2, -8}, {-5, -1}}}),
                         [](const testing::TestParamInfo<TableCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
