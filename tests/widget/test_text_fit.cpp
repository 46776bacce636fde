// Text boxes hold their text as the platform's real font draws it: titles, legend entries, value
// labels, data labels and the value-drag tooltip, also where that font draws wider than the fixed
// metric the layout starts from.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <ostream>
#include <string>
#include <vector>

#include "engine/entities/axes/ScaleLabelsEntity.h"
#include "engine/window/ChartWnd.h"
#include "platform/qt_painter_dc.h"
#include "tests/widget/WidgetTestSupport.h"

using namespace widgettest;

namespace {

// Width in pixels of one line of text in the font, measured on an image of the widget's pixel
// ratio (as the widget draws).
int DeviceWidth(const QWidget& w, const std::string& text, const LOGFONT& lf)
{
    QImage img(1, 1, QImage::Format_RGB32);
    img.setDevicePixelRatio(w.devicePixelRatioF());
    QPainter painter(&img);
    CQtPainterDC dc(&painter);
    const CFont font(lf);
    dc.SelectObject(&font);
    return dc.GetTextExtent(text).cx;
}

// The font a text entity draws with: its own record at the chart's text height.
LOGFONT DrawnFont(const CTextEntity& t, int nTextHeight, bool bNaturalWidth = false)
{
    LOGFONT lf = t.GetFont();
    lf.lfHeight = nTextHeight;
    if (bNaturalWidth) lf.lfWidth = 0;
    return lf;
}

struct Overflow {
    std::string what;
    std::string text;
    int textWidth;
    int boxWidth;
};

// Every text of the chart that its box would cut off.
std::vector<Overflow> CutTexts(CChartWindowWidget& w)
{
    CChartWnd& c = w.Chart();
    const CPaintContext ctx = c.GetPaintContext();
    const int H = c.GetTextHeight();
    std::vector<Overflow> cut;
    for (CChartEntity* e : c.GetLayers()) {
        if (!e->IsVisible()) continue;
        const int kind = e->GetElementKind();
        if (auto* labels = dynamic_cast<CScaleLabelsEntity*>(e)) {
            if (kind != kKindValueAxisLabels) continue;  // category cells are a category wide
            for (const CScaleLabelsEntity::Cell& cell : labels->GetCells(ctx)) {
                const int tw = DeviceWidth(w, cell.text, DrawnFont(*labels, H, true));
                const int bw = std::abs(cell.rc.right - cell.rc.left);
                if (tw > bw) cut.push_back({"value label", cell.text, tw, bw});
            }
            continue;
        }
        auto* t = dynamic_cast<CTextEntity*>(e);
        if (!t || t->GetText().empty()) continue;
        const CRectEntity::PixelBox px = t->GetPixelBox(ctx);
        int bw = std::abs(px.corner2.x - px.corner1.x);
        if (kind == kKindLegendText) bw = px.corner2.x - (px.corner1.x + H);
        const int tw = DeviceWidth(w, t->GetText(), DrawnFont(*t, H));
        if (tw > bw) cut.push_back({"kind " + std::to_string(kind), t->GetText(), tw, bw});
    }
    return cut;
}

std::string Describe(const std::vector<Overflow>& cut)
{
    std::string s;
    for (const Overflow& o : cut)
        s += o.what + " \"" + o.text + "\": " + std::to_string(o.textWidth) + " px in " +
             std::to_string(o.boxWidth) + " px\n";
    return s;
}

struct FitCase {
    const char* name;
    int nType;
    int nWidth, nHeight;
    std::vector<std::string> seriesNames;  // empty: the default names
    std::string chartTitle;                // empty: the default title
    bool bDataLabels;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name << " (type " << c.nType << ", " << c.nWidth << " x " << c.nHeight << ")";
}

// Wide Latin letters and "%" are wider in the real font than the fixed half a text height.
const FitCase kFitCases[] = {
    {"default names", 1, 752, 520, {}, "", false},
    {"wide legend names", 1, 752, 520, {"Wm", "WWmm", "MWW"}, "", false},
    {"wide chart title", 1, 640, 480, {}, "WWW Mmm %%%", false},
    {"percent value labels", 3, 752, 520, {}, "", false},
    {"percent bars", 9, 640, 480, {}, "", false},
    {"data labels", 1, 900, 600, {}, "", true},
    {"pie with wide names", 19, 640, 480, {"Wm", "WWmm", "MWW"}, "", true},
};

class TextFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFit, EveryTextFitsItsBoxInTheRealFont)
{
    const FitCase& fc = GetParam();
    CChartWindowWidget w;
    CChartWnd& c = w.Chart();
    testsupport::FillTable(c, {{12, 18, 25, 31}, {9, 14, 21, 17}, {6, 11, 8, 15}});
    c.SetChartType(static_cast<short>(fc.nType));
    c.InitLegendNames(fc.nType);
    for (size_t n = 0; n < fc.seriesNames.size(); ++n)
        ASSERT_TRUE(c.SetLegendItem(static_cast<short>(n + 1), fc.seriesNames[n]));
    if (!fc.chartTitle.empty()) c.SetChartTitle(fc.chartTitle);
    c.SetShow(kShowDataLabels, fc.bDataLabels ? TRUE : FALSE);
    w.resize(fc.nWidth, fc.nHeight);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    c.CreateChart();
    const std::vector<Overflow> cut = CutTexts(w);
    EXPECT_TRUE(cut.empty()) << Describe(cut);
}

INSTANTIATE_TEST_SUITE_P(Widget, TextFit, ::testing::ValuesIn(kFitCases),
                         [](const ::testing::TestParamInfo<FitCase>& p) {
                             std::string s = p.param.name;
                             for (char& ch : s)
                                 if (ch == ' ') ch = '_';
                             return s;
                         });

// Dragging the first column of the sample up to 19.25 in the demo's window: the tooltip holds
// the whole number as the real font draws it.
TEST(TooltipFit, ValueDragTooltipHoldsItsNumber)
{
    CChartWindowWidget w;
    CChartWnd& c = w.Chart();
    testsupport::FillTable(c, {{12, 18, 25, 31}, {9, 14, 21, 17}, {6, 11, 8, 15}});
    c.SetChartType(1);
    w.resize(752, 520);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    c.CreateChart();

    CRectEntity* col = dynamic_cast<CRectEntity*>(c.GetLayers().FindDataPoint(0, 0));
    ASSERT_NE(col, nullptr);
    const CPaintContext ctx = c.GetPaintContext();
    const RECT r = col->GetPixelRect(ctx);
    const QPoint inside((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Click(&w, inside);
    Click(&w, inside);
    ASSERT_EQ(col->GetSelectionState(), kSelSingle);
    const QPoint handle((r.left + r.right) / 2, r.top);
    Move(&w, handle);
    Press(&w, handle);
    // The value that lands on 19.25 exactly is the one the pixel grid allows: find the pixel.
    const double perPixel = c.PixelsToWorldY(1);
    const int dy = static_cast<int>(std::lround((19.25 - 12.0) / perPixel));
    Move(&w, handle - QPoint(0, dy), Qt::LeftButton);

    const CTextEntity* tip = nullptr;
    for (CChartEntity* p : c.GetChartHandler()->GetFeedback())
        if (auto* t = dynamic_cast<const CTextEntity*>(p)) tip = t;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetText().substr(0, 3), "19.");
    const RECT box = tip->GetPixelRect(ctx);
    const int H = c.GetTextHeight();
    EXPECT_GE(box.right - box.left, DeviceWidth(w, tip->GetText(), DrawnFont(*tip, H)));
    // One line of the text is as high as the text height.
    EXPECT_GE(box.bottom - box.top, H - 1);
    // Not smaller than the box a small window gives it.
    EXPECT_GE(box.right - box.left, 40);
    EXPECT_GE(box.bottom - box.top, 13);
    Release(&w, handle - QPoint(0, dy));
}

// A title edited in place to a text the real font draws wider than the editor's character width
// takes a box that holds it.
TEST(TitleFit, AnEditedTitleHoldsItsTextAsDrawn)
{
    CChartWindowWidget w;
    CChartWnd& c = w.Chart();
    testsupport::FillTable(c, {{12, 18, 25, 31}, {9, 14, 21, 17}, {6, 11, 8, 15}});
    w.resize(752, 520);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    c.CreateChart();
    CChartEntity* title = nullptr;
    for (CChartEntity* e : c.GetLayers())
        if (e->GetElementKind() == kKindChartTitle) title = e;
    ASSERT_NE(title, nullptr);
    c.BeginInplaceEdit(title, kKindChartTitle);
    w.SetInplaceEditorText("WWWWWWWWWWWWWWWWWWWWWWWW");
    c.EndInplaceEdit();
    EXPECT_EQ(c.GetChartTitle(), "WWWWWWWWWWWWWWWWWWWWWWWW");
    const std::vector<Overflow> cut = CutTexts(w);
    EXPECT_TRUE(cut.empty()) << Describe(cut);
}

}  // namespace
