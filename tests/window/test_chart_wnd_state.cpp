// The chart window's state: defaults, setters, flags, titles and the coordinate conversions.
#include <gtest/gtest.h>

#include <string>

#include "engine/entities/TextEntity.h"
#include "engine/window/ChartWnd.h"
#include "geodra/gebox2d.h"
#include "tests/support/FakeWindowServices.h"

TEST(ChartWndState, Defaults)
{
    // A window built without services; every value checked is what the constructor leaves before
    // any setter or CreateChart runs.
    CChartWnd wnd;
    EXPECT_EQ(10, wnd.GetMargins().m_nMarginLeft);
    EXPECT_EQ(10, wnd.GetMargins().m_nMarginRight);
    EXPECT_EQ(10, wnd.GetMargins().m_nMarginTop);
    EXPECT_EQ(20, wnd.GetMargins().m_nMarginBottom);
    EXPECT_EQ(0xFFFEFBFFu, wnd.GetShow());
    EXPECT_EQ("数值轴", wnd.GetDataAxisLabel());
    EXPECT_EQ("分类轴", wnd.GetSortAxisLabel());
    EXPECT_EQ("图例", wnd.GetChartTitle());
    EXPECT_EQ(0x00FFFFFFu, wnd.GetChartRgnBck());
    EXPECT_EQ(0x00C0C0C0u, wnd.GetDrawRgnBck());
    EXPECT_EQ(1, wnd.GetChartType());
    EXPECT_EQ(0, wnd.GetEditTarget());
    EXPECT_EQ(nullptr, wnd.GetEditEntity());
    const CChartNames& names = wnd.GetNames();
    EXPECT_EQ(nullptr, names.GetLegendNames());
    EXPECT_EQ(nullptr, names.GetSeriesNames());
    EXPECT_EQ(nullptr, names.GetSortAxisSigns());
    EXPECT_EQ(nullptr, names.GetLegendColors());
    EXPECT_EQ(nullptr, names.GetSeriesColors());
    EXPECT_EQ(nullptr, names.GetCategoryColors());
    EXPECT_EQ(CLegendSource::None, names.GetLegendNameSource());
    EXPECT_EQ(CLegendSource::None, names.GetLegendColorSource());
    ASSERT_NE(nullptr, wnd.GetModel());
    EXPECT_EQ(nullptr, wnd.GetModel()->GetTable());
    EXPECT_TRUE(wnd.GetLayers().IsEmpty());
    // The layers own their entities while the selection only points at them, which is why later
    // tests add each new entity to both and delete none.
    EXPECT_TRUE(wnd.GetLayers().OwnsMembers());
    EXPECT_TRUE(wnd.GetSelection().IsEmpty());
    EXPECT_FALSE(wnd.GetSelection().OwnsMembers());
    // Initially off: category gridlines and data labels.
    EXPECT_FALSE(wnd.IsShown(kShowCategoryGridlines));
    EXPECT_FALSE(wnd.IsShown(kShowDataLabels));
    EXPECT_TRUE(wnd.IsShown(kShowLegend));
}

TEST(ChartWndState, DisplayFlagMasks)
{
    CChartWnd wnd;
    // Trace: 0xFFFEFBFF with 0x000E0000 cleared is 0xFFF0FBFF.
    wnd.SetChartShowLegend(FALSE);
    EXPECT_EQ(0xFFF0FBFFu, wnd.GetShow()) << "legend mask 0x000E0000 cleared as a whole";
    // Passing 7 sets those bits back, so the flags equal the default again.
    wnd.SetChartShowLegend(7);
    EXPECT_EQ(0xFFFEFBFFu, wnd.GetShow());

    wnd.SetShow(kShowDataLabels, TRUE);
    EXPECT_TRUE(wnd.IsShown(kShowDataLabels));
    wnd.SetShow(kShowDataLabels, FALSE);
    EXPECT_FALSE(wnd.IsShown(kShowDataLabels));
    // Clearing both axis flags turns 0xFFFEFBFF into 0xFFFEFBCF, so together the two flags are the
    // bits 0x30.
    wnd.SetShow(kShowValueAxis | kShowCategoryAxis, FALSE);
    EXPECT_EQ(0xFFFEFBCFu, wnd.GetShow());
}

TEST(ChartWndState, PlainSetters)
{
    CChartWnd wnd;
    wnd.SetChartType(27);
    EXPECT_EQ(27, wnd.GetChartType());
    wnd.SetChartType(-3);  // no check
    EXPECT_EQ(-3, wnd.GetChartType());
    wnd.SetChartRgnBck(RGB(1, 2, 3));
    wnd.SetDrawRgnBck(0x00123456);
    // RGB puts red in the low byte, so RGB(1, 2, 3) reads back as 0x00030201.
    EXPECT_EQ(0x00030201u, wnd.GetChartRgnBck());
    EXPECT_EQ(0x00123456u, wnd.GetDrawRgnBck());
}

namespace {

// Binds one title's setter and getter to the element kind of its text entity and to its show flag,
// so both title-rule tests run the same checks over all three titles.
struct TitleSetter {
    const char* name;
    void (CChartWnd::*set)(const std::string&);
    const std::string& (CChartWnd::*get)() const;
    int kind;
    DWORD flag;
};

const TitleSetter kTitles[] = {
    {"chart title", &CChartWnd::SetChartTitle, &CChartWnd::GetChartTitle, 15, 0x4000},
    {"value-axis title", &CChartWnd::SetDataAxisLabel, &CChartWnd::GetDataAxisLabel, 13, 0x1000},
    {"category-axis title", &CChartWnd::SetSortAxisLabel, &CChartWnd::GetSortAxisLabel, 14, 0x2000},
};

// Adds a text entity of the given kind to the layers, which own it and delete it with the window.
void AddTitleEntity(CChartWnd& wnd, int kind)
{
    auto* p = new CTextEntity(CGePoint2d(0, 0), CGePoint2d(1, 1), "old");
    p->SetElementKind(kind);
    wnd.GetLayers().Add(p);
}

}  // namespace

TEST(ChartWndState, TitleRuleWhileTheTitleIsShown)
{
    for (const TitleSetter& t : kTitles) {
        // A fresh window for each title, so every round starts from the default flags.
        CChartWnd wnd;
        AddTitleEntity(wnd, t.kind);
        (wnd.*t.set)("Umsatz");
        EXPECT_EQ("Umsatz", (wnd.*t.get)()) << t.name;
        EXPECT_TRUE(wnd.IsShown(t.flag)) << t.name;
        (wnd.*t.set)("");
        EXPECT_EQ("", (wnd.*t.get)()) << t.name;
        EXPECT_FALSE(wnd.IsShown(t.flag)) << t.name;
        EXPECT_EQ(0xFFFEFBFFu & ~t.flag, wnd.GetShow()) << "only the title's bit changes";
    }
}

TEST(ChartWndState, TitleRuleWhileTheTitleIsHidden)
{
    for (const TitleSetter& t : kTitles) {
        CChartWnd wnd;
        AddTitleEntity(wnd, t.kind == 15 ? 13 : 15);  // some other title is shown
        // Hidden first, so the empty text below meets the hidden-title case.
        wnd.SetShow(t.flag, FALSE);
        const std::string before = (wnd.*t.get)();
        (wnd.*t.set)("");
        EXPECT_EQ(before, (wnd.*t.get)()) << t.name << ": an empty text changes nothing";
        EXPECT_FALSE(wnd.IsShown(t.flag)) << t.name;
        (wnd.*t.set)("Gewinn");
        EXPECT_EQ("Gewinn", (wnd.*t.get)()) << t.name;
        EXPECT_TRUE(wnd.IsShown(t.flag)) << t.name;
    }
}

TEST(ChartWndState, SetSelectedLegendItemWritesTheFirstSelectedText)
{
    FakeWindowServices services;
    CChartWnd wnd(&services);

    // Nothing is selected yet, so the call writes nothing and causes no repaint.
    wnd.SetSelectedLegendItem("ignored");
    EXPECT_TRUE(services.invalidations.empty()) << "empty selection: nothing";

    auto* text = new CTextEntity(CGePoint2d(0, 0), CGePoint2d(1, 1), "系列1");
    text->SetElementKind(19);
    // Added to the layers, which own it, and then to the selection, which only points at it.
    wnd.GetLayers().Add(text);
    wnd.GetSelection().Add(text);
    wnd.SetSelectedLegendItem("Nord");
    EXPECT_EQ("Nord", text->GetText());
    ASSERT_EQ(1u, services.invalidations.size());
    EXPECT_FALSE(services.invalidations[0]) << "invalidated without erasing";

    // A shape that is not a text entity first: nothing.
    wnd.GetSelection().RemoveAll();
    auto* rect = new CRectEntity(CGePoint2d(0, 0), CGePoint2d(1, 1));
    wnd.GetLayers().Add(rect);
    wnd.GetSelection().Add(rect);
    // The text entity is now second behind a rectangle; the text keeps "Nord" and no new
    // invalidation is recorded.
    wnd.GetSelection().Add(text);
    wnd.SetSelectedLegendItem("Süd");
    EXPECT_EQ("Nord", text->GetText());
    EXPECT_EQ(1u, services.invalidations.size());
}

TEST(ChartWndState, ConversionsUseTheLayoutMapping)
{
    CChartWnd wnd;
    // A default layout maps world to pixels one to one with y flipped: (10, -20) lands on pixel
    // (10, 20).
    wnd.ReplaceLayout(CChartLayout());
    POINT p = wnd.WorldToPixel(CGePoint2d(10, -20));
    EXPECT_EQ(10, p.x);
    EXPECT_EQ(20, p.y);

    CChartLayout placed;
    // From the numbers asserted below, this mapping gives pixel x = 40 + 2·x and pixel y = 300 −
    // 0.5·y: (5, 100) becomes (40 + 10, 300 − 50) = (50, 250).
    placed.m_mapping = CPlotMapping(0.5, 2.0, 40, 300);
    wnd.ReplaceLayout(placed);
    p = wnd.WorldToPixel(CGePoint2d(5.0, 100.0));
    EXPECT_EQ(50, p.x);
    EXPECT_EQ(250, p.y);
    const CGePoint2d w = wnd.PixelToWorld(POINT{50, 250});
    EXPECT_EQ(5.0, w.x);
    EXPECT_EQ(100.0, w.y);

    // The rectangle runs from the pixel of (xMin, yMax) to the pixel of (xMax, yMin).
    const RECT rc = wnd.WorldBoxToRect(CGeBox2d(1.0f, 20.0f, 3.0f, 60.0f));
    // Trace: left = 40 + 2·1 = 42, right = 40 + 2·3 = 46, top from yMax = 300 − 0.5·60 = 270,
    // bottom from yMin = 300 − 0.5·20 = 290.
    EXPECT_EQ(42, rc.left);
    EXPECT_EQ(270, rc.top);
    EXPECT_EQ(46, rc.right);
    EXPECT_EQ(290, rc.bottom);
    // Converting the rectangle back gives exactly the box it came from.
    const CGeBox2d box = wnd.RectToWorldBox(rc);
    EXPECT_EQ(1.0f, box.xMin());
    EXPECT_EQ(20.0f, box.yMin());
    EXPECT_EQ(3.0f, box.xMax());
    EXPECT_EQ(60.0f, box.yMax());

    // Lengths use only the scales and not the offsets: 3 world units are 6 pixels in x and 1.5 in
    // y, and the reverse calls divide by the same scales.
    EXPECT_EQ(6.0, wnd.WorldToPixelsX(3.0));
    EXPECT_EQ(1.5, wnd.WorldToPixelsY(3.0));
    EXPECT_EQ(1.5, wnd.PixelsToWorldX(3.0));
    EXPECT_EQ(6.0, wnd.PixelsToWorldY(3.0));
}

TEST(ChartWndState, WindowServicesAreOptional)
{
    // Without services, ShowMessage answers kIdOk and the client rectangle is the size set on the
    // window itself.
    CChartWnd bare;
    EXPECT_EQ(kIdOk, bare.ShowMessage("x", "y"));
    bare.Invalidate();
    bare.SetClientSize(300, 200);
    RECT rc = bare.GetClientRect();
    EXPECT_EQ(300, rc.right);
    EXPECT_EQ(200, rc.bottom);

    FakeWindowServices services;
    services.clientSize = SIZE{640, 480};
    // The queued answer is what ShowMessage returns, and each box is recorded with its text,
    // caption, type and owner flag.
    services.messageBoxAnswers.push_back(kIdCancel);
    CChartWnd wnd(&services);
    rc = wnd.GetClientRect();
    EXPECT_EQ(640, rc.right);
    EXPECT_EQ(480, rc.bottom);
    EXPECT_EQ(kIdCancel, wnd.ShowMessage("text", "caption", kMbOkCancel));
    ASSERT_EQ(1u, services.messageBoxes.size());
    EXPECT_EQ("text", services.messageBoxes[0].text);
    EXPECT_EQ("caption", services.messageBoxes[0].caption);
    EXPECT_EQ(kMbOkCancel, services.messageBoxes[0].type);
    EXPECT_TRUE(services.messageBoxes[0].bOwned);
}
