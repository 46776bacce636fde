// Text boxes against a chart given a measurer: where its device draws no wider than the fixed
// metric the layout is exactly the fixed one; where it draws wider, the boxes of titles, legend
// entries, value labels and data labels widen to hold the text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/entities/TextEntity.h"
#include "engine/entities/axes/ScaleLabelsEntity.h"
#include "geodra/gebox2d.h"
#include "platform/recording_dc.h"
#include "platform/text_measurer.h"
#include "tests/charts/ChartTestSupport.h"

namespace {

// A device whose text is a factor as wide as the fixed metric.
class ScaledTextDC : public CRecordingDC {
public:
    explicit ScaledTextDC(double dFactor) : m_dFactor(dFactor) {}

protected:
    SIZE DoGetTextExtent(std::string_view text) override
    {
        SIZE s = CRecordingDC::DoGetTextExtent(text);
        s.cx = static_cast<LONG>(std::ceil(s.cx * m_dFactor));
        return s;
    }

private:
    double m_dFactor;
};

struct Box {
    std::string cls;
    int kind;
    RECT rc;
};

std::vector<Box> Boxes(CChartWnd& wnd)
{
    std::vector<Box> out;
    for (CChartEntity* e : wnd.GetLayers()) {
        CGeBox2d b;
        e->GetBoundingBox(b);
        out.push_back({e->GetClassName(), e->GetElementKind(), wnd.WorldBoxToRect(b)});
    }
    return out;
}

void Build(charttest::Chart& c, int nType)
{
    c.SetTable({{12, 18, 25, 31}, {9, 14, 21, 17}, {6, 11, 8, 15}});
    c.wnd.SetChartType(static_cast<short>(nType));
    c.wnd.InitLegendNames(nType);
    c.wnd.SetChartTitle("Quarterly sales");
    c.Show(kShowDataLabels, true);
    c.wnd.CreateChart();
}

// Chart types of every layout branch: columns, 100% columns, bars, lines, pie, area, scatter.
const int kTypes[] = {1, 3, 7, 13, 19, 21, 24};

TEST(TextFit, ADeviceNoWiderThanTheFixedMetricChangesNoBox)
{
    for (int nType : kTypes) {
        for (double dFactor : {0.6, 1.0}) {
            SCOPED_TRACE("type " + std::to_string(nType) + ", factor " + std::to_string(dFactor));
            charttest::Chart fixed(640, 480);
            Build(fixed, nType);
            ScaledTextDC dc(dFactor);
            CDeviceTextMeasurer measurer(dc);
            charttest::Chart measured(640, 480, &measurer);
            Build(measured, nType);

            const CChartMargins& a = fixed.wnd.GetMargins();
            const CChartMargins& b = measured.wnd.GetMargins();
            EXPECT_EQ(a.m_nMarginLeft, b.m_nMarginLeft);
            EXPECT_EQ(a.m_nMarginRight, b.m_nMarginRight);
            EXPECT_EQ(a.m_nMarginTop, b.m_nMarginTop);
            EXPECT_EQ(a.m_nMarginBottom, b.m_nMarginBottom);
            EXPECT_EQ(a.m_nLegendWidth, b.m_nLegendWidth);
            EXPECT_EQ(a.m_nChartTitleWidth, b.m_nChartTitleWidth);
            EXPECT_EQ(a.m_nDataAxisSignWidth, b.m_nDataAxisSignWidth);

            const std::vector<Box> fa = Boxes(fixed.wnd);
            const std::vector<Box> fb = Boxes(measured.wnd);
            ASSERT_EQ(fa.size(), fb.size());
            for (size_t n = 0; n < fa.size(); ++n) {
                SCOPED_TRACE(fa[n].cls + " kind " + std::to_string(fa[n].kind));
                EXPECT_EQ(fa[n].cls, fb[n].cls);
                EXPECT_EQ(fa[n].rc.left, fb[n].rc.left);
                EXPECT_EQ(fa[n].rc.top, fb[n].rc.top);
                EXPECT_EQ(fa[n].rc.right, fb[n].rc.right);
                EXPECT_EQ(fa[n].rc.bottom, fb[n].rc.bottom);
            }
        }
    }
}

TEST(TextFit, ADeviceThatDrawsWiderWidensEveryTextBox)
{
    for (int nType : kTypes) {
        SCOPED_TRACE("type " + std::to_string(nType));
        ScaledTextDC dc(1.6);
        CDeviceTextMeasurer measurer(dc);
        charttest::Chart c(640, 480, &measurer);
        Build(c, nType);
        const CPaintContext ctx = c.wnd.GetPaintContext();
        const int H = c.wnd.GetTextHeight();
        // The text as the device draws it, in the entity's font at the text height.
        auto drawn = [&dc, H](const std::string& text, LOGFONT lf, bool bNatural) {
            lf.lfHeight = H;
            if (bNatural) lf.lfWidth = 0;
            const CFont font(lf);
            dc.SelectObject(&font);
            const int cx = dc.GetTextExtent(text).cx;
            dc.SelectStockObject(SYSTEM_FONT);
            return cx;
        };
        int nTexts = 0;
        for (CChartEntity* e : c.wnd.GetLayers()) {
            const int kind = e->GetElementKind();
            if (auto* labels = dynamic_cast<CScaleLabelsEntity*>(e)) {
                if (kind != kKindValueAxisLabels) continue;
                for (const CScaleLabelsEntity::Cell& cell : labels->GetCells(ctx)) {
                    ++nTexts;
                    EXPECT_LE(drawn(cell.text, labels->GetFont(), true),
                              std::abs(cell.rc.right - cell.rc.left))
                        << "value label " << cell.text;
                }
                continue;
            }
            auto* t = dynamic_cast<CTextEntity*>(e);
            // Data labels draw with characters half their box high: their box is their font.
            if (!t || t->GetText().empty() || kind == kKindDataLabel) continue;
            ++nTexts;
            const CRectEntity::PixelBox px = t->GetPixelBox(ctx);
            int width = std::abs(px.corner2.x - px.corner1.x);
            if (kind == kKindLegendText) width = px.corner2.x - px.corner1.x - H;
            EXPECT_LE(drawn(t->GetText(), t->GetFont(), false), width)
                << "kind " << kind << " \"" << t->GetText() << "\"";
        }
        EXPECT_GT(nTexts, 3);
    }
}

}  // namespace
