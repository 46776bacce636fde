// Picture export, printing and preview as the engine does them: the dialogs' order, what the
// written picture is built from, the chart coming back unchanged, and the printed page.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/entities/EntityGroup.h"
#include "engine/window/ChartPaint.h"
#include "engine/window/ChartPrint.h"
#include "engine/window/ChartWnd.h"
#include "platform/recording_dc.h"
#include "tests/support/FakeWindowServices.h"
#include "tests/support/ValueTable.h"

namespace {

// A 640 x 480 window with a 3 x 4 table, built, with its first column selected.
struct Fixture {
    FakeWindowServices services;
    CChartWnd wnd{&services};

    // nType defaults to 1. The constructor clears the fake's records last, so each test sees only
    // what its own calls cause.
    explicit Fixture(int nType = 1)
    {
        services.clientSize = {640, 480};
        testsupport::FillTable(wnd, testsupport::CountingTable(3, 4));
        wnd.SetChartType(static_cast<short>(nType));
        wnd.SetChartTitle("Quarterly");
        wnd.CreateChart();
        SelectFirstDataPoint();
        services.Clear();
    }
    // Marks the first data point both ways: its own selection state and membership in the window's
    // selection group. Tests call it again after an export empties the selection, so pictures can
    // be compared with those taken before. An ASSERT failure here returns from this function only.
    void SelectFirstDataPoint()
    {
        CChartEntity* p = wnd.GetLayers().FindByKind(kKindDataPoint);
        ASSERT_NE(nullptr, p);
        p->SetSelectionState(kSelSingle);
        wnd.GetSelection().Add(p);
    }
};

// One string per recorded DC call, holding the op, rect, points, text and the three colors. Two
// recordings compare equal only if every call matches, in order.
std::vector<std::string> Lines(const CRecordingDC& dc)
{
    std::vector<std::string> lines;
    for (const DcRecord& r : dc.Records()) {
        std::ostringstream os;
        os << DcOpName(r.op) << ' ' << r.rect.left << ',' << r.rect.top << ',' << r.rect.right
           << ',' << r.rect.bottom;
        for (const POINT& p : r.points) os << ' ' << p.x << ',' << p.y;
        os << ' ' << r.text << ' ' << r.color << ' ' << r.pen.crColor << ' ' << r.brush.crColor;
        lines.push_back(os.str());
    }
    return lines;
}

// Everything the window would paint, selection marks included, as comparable lines.
std::vector<std::string> Picture(CChartWnd& wnd)
{
    const RECT rc = wnd.GetClientRect();
    // The recording DC is sized to the client rect, 640 x 480 for the fixture.
    CRecordingDC dc(rc.right, rc.bottom);
    PaintChartWindow(dc, wnd);
    return Lines(dc);
}

// Copies the group's pointers in iteration order, so the identity of entities can be compared, not
// just how they paint.
std::vector<CChartEntity*> Members(const CEntityGroup& g)
{
    std::vector<CChartEntity*> out;
    for (CChartEntity* p : g) out.push_back(p);
    return out;
}

}  // namespace

TEST(SaveAsPicture, WritesTheChartBuiltAtThePictureSizeThenRebuildsForTheWindow)
{
    Fixture f;
    const std::vector<std::string> before = Picture(f.wnd);
    // onWritePicture runs while the picture is written, so its checks see the chart during the
    // export: laid out at 320 x 240 and with nothing selected.
    f.services.pictureSizeAnswers.push_back(std::pair{320, 240});
    f.services.saveAnswers.push_back("/tmp/out/Chart.bmp");
    bool bChecked = false;
    f.services.onWritePicture = [&](const std::string& path, CChartWnd& w, int nW, int nH) {
        EXPECT_EQ("/tmp/out/Chart.bmp", path);
        EXPECT_EQ(320, nW);
        EXPECT_EQ(240, nH);
        EXPECT_EQ(320, w.LayoutResults().GetClientWidth());
        EXPECT_EQ(240, w.LayoutResults().GetClientHeight());
        EXPECT_TRUE(w.GetSelection().IsEmpty());
        for (CChartEntity* p : w.GetLayers()) EXPECT_EQ(kSelNone, p->GetSelectionState());
        // Built at the picture's size: the chart area covers it and nothing lies beyond.
        CRecordingDC dc(nW, nH);
        PaintChartPicture(dc, w);
        const std::vector<DcRecord> fills = dc.RecordsOf(DcOp::Rectangle);
        EXPECT_FALSE(dc.Records().empty());
        for (const DcRecord& r : dc.Records())
            if (!r.points.empty() || r.op == DcOp::Rectangle) {
                EXPECT_LE(r.rect.right, nW + 1) << DcOpName(r.op);
                EXPECT_LE(r.rect.bottom, nH + 1) << DcOpName(r.op);
            }
        const std::vector<std::string> texts = dc.Texts();
        EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "Quarterly"));
        bChecked = true;
        return true;
    };

    f.wnd.SaveAsPicture();

    EXPECT_TRUE(bChecked);
    EXPECT_EQ(1, f.services.pictureSizeDialogs);
    ASSERT_EQ(1u, f.services.saveDialogs.size());
    const auto& save = f.services.saveDialogs[0];
    // The save dialog offers these filters in this order, with .bmp as the default extension and
    // "Chart" as the default name.
    EXPECT_EQ((std::vector<std::string>{"Pic Files (*.bmp)", "PNG Files (*.png)",
                                        "SVG Files (*.svg)", "PDF Files (*.pdf)", "All Files (*)"}),
              save.filters);
    EXPECT_EQ(".bmp", save.defExt);
    EXPECT_EQ("Chart", save.defName);
    ASSERT_EQ(1u, f.services.pictureWrites.size());
    // nSelected of 0 records that the selection was empty at the moment of writing.
    EXPECT_EQ(0, f.services.pictureWrites[0].nSelected);
    EXPECT_TRUE(f.services.messageBoxes.empty());
    // Back at the window's size; the export's only lasting effect is the emptied selection.
    EXPECT_EQ(640, f.wnd.LayoutResults().GetClientWidth());
    EXPECT_EQ(480, f.wnd.LayoutResults().GetClientHeight());
    EXPECT_TRUE(f.wnd.GetSelection().IsEmpty());
    // The export emptied the selection, so the first point is reselected before comparing with the
    // picture from before the export, which had it selected.
    f.SelectFirstDataPoint();
    EXPECT_EQ(before, Picture(f.wnd));
}

TEST(SaveAsPicture, CancelAtEitherDialogChangesNothing)
{
    struct Case {
        const char* name;
        bool bSizeOk;
        int nSaveDialogs;
    };
    // A cancelled size dialog means the save dialog never opens (0). A cancel at the save dialog
    // comes after an accepted size (1).
    for (const Case c :
         {Case{"size dialog cancelled", false, 0}, Case{"save as cancelled", true, 1}}) {
        SCOPED_TRACE(c.name);
        Fixture f;
        const std::vector<CChartEntity*> layers = Members(f.wnd.GetLayers());
        const std::vector<CChartEntity*> selection = Members(f.wnd.GetSelection());
        const std::vector<std::string> before = Picture(f.wnd);
        // In the second case the size queue answers 320 x 240 first. Each nullopt is a cancel, and
        // in the first case the size queue holds only that nullopt.
        if (c.bSizeOk) f.services.pictureSizeAnswers.push_back(std::pair{320, 240});
        f.services.pictureSizeAnswers.push_back(std::nullopt);
        f.services.saveAnswers.push_back(std::nullopt);

        f.wnd.SaveAsPicture();

        EXPECT_EQ(1, f.services.pictureSizeDialogs);
        EXPECT_EQ(c.nSaveDialogs, static_cast<int>(f.services.saveDialogs.size()));
        EXPECT_TRUE(f.services.pictureWrites.empty());
        // No repaint is requested, and the same entity pointers stay in the layers and the
        // selection, so the cancel caused no rebuild.
        EXPECT_TRUE(f.services.invalidations.empty());
        // The very same entities, still selected.
        EXPECT_EQ(layers, Members(f.wnd.GetLayers()));
        EXPECT_EQ(selection, Members(f.wnd.GetSelection()));
        EXPECT_EQ(before, Picture(f.wnd));
    }
}

TEST(SaveAsPicture, AFileThatCannotBeWrittenIsReportedAndTheChartComesBack)
{
    Fixture f;
    const std::vector<std::string> before = Picture(f.wnd);
    f.services.pictureSizeAnswers.push_back(std::pair{1024, 768});
    f.services.saveAnswers.push_back("/no/such/dir/Chart.bmp");
    // writeResult false makes the fake's write fail. The window then shows exactly one message box
    // whose text holds the path, and it still returns to the 640-wide layout.
    f.services.writeResult = false;

    f.wnd.SaveAsPicture();

    ASSERT_EQ(1u, f.services.messageBoxes.size());
    EXPECT_EQ("创建文件/no/such/dir/Chart.bmp失败", f.services.messageBoxes[0].text);
    EXPECT_EQ("写文件错误", f.services.messageBoxes[0].caption);
    EXPECT_EQ(640, f.wnd.LayoutResults().GetClientWidth());
    f.SelectFirstDataPoint();
    EXPECT_EQ(before, Picture(f.wnd));
}

TEST(SaveAsPicture, ASizeOutsideTheBoundsGoesNoFurther)
{
    // Zero, negative and 16385 sizes are each rejected before the save dialog. The bounds 1 and
    // 16384, checked below, are allowed.
    for (const auto& size : {std::pair{0, 240}, std::pair{320, 0}, std::pair{16385, 240},
                             std::pair{320, 16385}, std::pair{-5, -5}}) {
        Fixture f;
        f.services.pictureSizeAnswers.push_back(size);
        f.services.saveAnswers.push_back("/tmp/x.bmp");
        f.wnd.SaveAsPicture();
        EXPECT_TRUE(f.services.saveDialogs.empty()) << size.first << "x" << size.second;
        EXPECT_TRUE(f.services.pictureWrites.empty());
    }
    EXPECT_TRUE(IsPictureSizeAllowed(1, 1));
    EXPECT_TRUE(IsPictureSizeAllowed(16384, 16384));
}

TEST(SaveAsPicture, AnOpenTitleEditIsCommittedIntoThePicture)
{
    Fixture f;
    CChartEntity* title = f.wnd.GetLayers().FindByKind(kKindChartTitle);
    ASSERT_NE(nullptr, title);
    // A title edit is open when the export starts, and editorText is what the fake's editor holds.
    // The export commits it first, so the picture shows "Edited", the title keeps it afterwards
    // and the editor is hidden.
    f.wnd.BeginInplaceEdit(title, kKindChartTitle);
    f.services.editorText = "Edited";
    f.services.pictureSizeAnswers.push_back(std::pair{320, 240});
    f.services.saveAnswers.push_back("/tmp/x.bmp");
    std::vector<std::string> texts;
    f.services.onWritePicture = [&](const std::string&, CChartWnd& w, int nW, int nH) {
        CRecordingDC dc(nW, nH);
        PaintChartPicture(dc, w);
        texts = dc.Texts();
        return true;
    };
    f.wnd.SaveAsPicture();
    EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "Edited"));
    EXPECT_EQ("Edited", f.wnd.GetChartTitle());
    EXPECT_FALSE(f.services.editorVisible);
}

TEST(SaveAsPicture, WithoutServicesNothingHappens)
{
    // A default-constructed window has no services, so SetClientSize supplies its size. Export,
    // print and preview then leave the very same entities in the layers.
    CChartWnd wnd;
    wnd.SetClientSize(400, 300);
    testsupport::FillTable(wnd, testsupport::CountingTable(2, 3));
    wnd.CreateChart();
    const std::vector<CChartEntity*> layers = Members(wnd.GetLayers());
    wnd.SaveAsPicture();
    wnd.PrintChart();
    wnd.PrintPreview();
    EXPECT_EQ(layers, Members(wnd.GetLayers()));
}

TEST(PrintChart, PrintAndPreviewHandTheWindowToTheHost)
{
    Fixture f;
    CChartWnd* printed = nullptr;
    CChartWnd* previewed = nullptr;
    f.services.onPrint = [&](CChartWnd& w) { printed = &w; };
    f.services.onPreview = [&](CChartWnd& w) { previewed = &w; };
    // Both command ids are handled (true). After both, the print hook and the preview hook have
    // each received the window itself, once.
    EXPECT_TRUE(f.wnd.OnCommand(57607));
    EXPECT_TRUE(f.wnd.OnCommand(32770));
    EXPECT_EQ(&f.wnd, printed);
    EXPECT_EQ(&f.wnd, previewed);
    EXPECT_EQ(1, f.services.prints);
    EXPECT_EQ(1, f.services.previews);
}

// ---- The printed page ---------------------------------------------------------------------------

TEST(PrintPage, GeometryIsThePrintableAreaInHundredthsOfAnInchLessTenPercent)
{
    struct Case {
        int nHorzRes, nVertRes, nDpiX, nDpiY;
        CPrintPageGeometry g;
    };
    // Page size is pixels times 100 over dpi, by integer division; the margin is a tenth of that,
    // and the chart is the page less both margins. In the first case, 3150 * 100 / 300 = 1050, the
    // margin is 105 and the chart 1050 - 210 = 840. Likewise 800 gives 80 and 640. In the second
    // case, 6814 * 100 / 600 = 1135, the margin is 113 and the chart 909.
    const Case cases[] = {
        // Letter landscape at 300 dpi (10.5 x 8 inch printable).
        {3150, 2400, 300, 300, {1050, 800, 105, 80, 840, 640}},
        // A4 landscape at 600 dpi, odd sizes: integer division throughout.
        {6814, 4760, 600, 600, {1135, 793, 113, 79, 909, 635}},
        // Different resolutions across and down.
        {1200, 1200, 120, 240, {1000, 500, 100, 50, 800, 400}},
        // A device that reports no resolution: no page.
        {1000, 1000, 0, 0, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CRecordingDC dc(c.nHorzRes, c.nVertRes);
        dc.SetDeviceCaps(LOGPIXELSX, c.nDpiX);
        dc.SetDeviceCaps(LOGPIXELSY, c.nDpiY);
        const CPrintPageGeometry g = CChartPrintPage::Geometry(dc);
        SCOPED_TRACE(c.nHorzRes);
        EXPECT_EQ(c.g.nPageWidth, g.nPageWidth);
        EXPECT_EQ(c.g.nPageHeight, g.nPageHeight);
        EXPECT_EQ(c.g.nMarginX, g.nMarginX);
        EXPECT_EQ(c.g.nMarginY, g.nMarginY);
        EXPECT_EQ(c.g.nChartWidth, g.nChartWidth);
        EXPECT_EQ(c.g.nChartHeight, g.nChartHeight);
    }
}

TEST(PrintPage, DrawsTheChartInsideTheMarginsInHundredthsOfAnInch)
{
    Fixture f;
    CChartPrintPage page(f.wnd);
    CRecordingDC dc(3150, 2400);
    dc.SetDeviceCaps(LOGPIXELSX, 300);
    dc.SetDeviceCaps(LOGPIXELSY, 300);
    page.DrawPage(dc);

    // Window extent 100 against a viewport extent equal to the dpi makes one logical unit a
    // hundredth of an inch: at 300 dpi, 3 device pixels.
    EXPECT_EQ(MM_ANISOTROPIC, dc.GetMapMode());
    EXPECT_EQ(100, dc.GetWindowExt().cx);
    EXPECT_EQ(100, dc.GetWindowExt().cy);
    EXPECT_EQ(300, dc.GetViewportExt().cx);
    EXPECT_EQ(300, dc.GetViewportExt().cy);
    ASSERT_FALSE(dc.Records().empty());
    // The chart area comes first, at the chart's (0, 0), which the window origin puts on the
    // margin corner: 105 x 80 hundredths, 315 x 240 printer pixels.
    const DcRecord& first = dc.Records().front();
    EXPECT_EQ(0, first.rect.left);
    EXPECT_EQ(0, first.rect.top);
    for (const DcRecord& r : dc.Records()) {
        // A window origin of (-105, -80) puts logical (0, 0) on the margin corner: 105 * 3 = 315
        // and 80 * 3 = 240 printer pixels.
        EXPECT_EQ(-105, r.windowOrg.x);
        EXPECT_EQ(-80, r.windowOrg.y);
    }
    EXPECT_DOUBLE_EQ(315.0, dc.LogicalToDeviceX(first.rect.left));
    EXPECT_DOUBLE_EQ(240.0, dc.LogicalToDeviceY(first.rect.top));
    // Inside the margins, the page is the picture of a window of the chart's size.
    FakeWindowServices refServices;
    // The reference window is the geometry's chart size, 840 x 640. Its picture must match the
    // printed page call for call.
    refServices.clientSize = {840, 640};
    CChartWnd ref(&refServices);
    testsupport::FillTable(ref, testsupport::CountingTable(3, 4));
    ref.SetChartTitle("Quarterly");
    ref.CreateChart();
    CRecordingDC refDC(840, 640);
    PaintChartPicture(refDC, ref);
    EXPECT_EQ(Lines(refDC), Lines(dc));
    // The chart's right edge stays within the page less the right margin, 3150 - 315, plus 3
    // pixels, one logical unit at 300 dpi.
    EXPECT_LE(dc.LogicalToDeviceX(first.rect.right), 3150.0 - 315.0 + 3);
    EXPECT_EQ(840, page.Chart().LayoutResults().GetClientWidth());
    EXPECT_EQ(640, page.Chart().LayoutResults().GetClientHeight());
    const std::vector<std::string> texts = dc.Texts();
    EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "Quarterly"));
}

TEST(PrintPage, TakesTheSourcesChartWithoutChangingIt)
{
    Fixture f(4);  // 3-D clustered column
    f.wnd.SetLegendItem(2, "North");
    f.wnd.SetShow(kShowDataLabels, TRUE);
    f.wnd.CreateChart();
    f.SelectFirstDataPoint();
    f.services.Clear();
    const std::vector<CChartEntity*> layers = Members(f.wnd.GetLayers());
    const std::vector<std::string> before = Picture(f.wnd);
    // This pointer is kept to check afterwards that making the page neither replaced nor took over
    // the source's name arrays.
    const auto* names = f.wnd.GetNames().GetSeriesNames();

    std::vector<std::string> texts;
    {
        CChartPrintPage page(f.wnd);
        // The values are a copy: a later change of the source does not reach the page.
        f.wnd.SetDataVal(1, 1, 99.0);
        CRecordingDC dc(3150, 2400);
        dc.SetDeviceCaps(LOGPIXELSX, 300);
        dc.SetDeviceCaps(LOGPIXELSY, 300);
        page.DrawPage(dc);
        texts = dc.Texts();
        EXPECT_EQ(4, page.Chart().GetChartType());
        EXPECT_EQ(f.wnd.GetShow(), page.Chart().GetShow());
        EXPECT_DOUBLE_EQ(1.0, page.Chart().GetModel()->GetCell(0, 0));
        EXPECT_TRUE(page.Chart().GetSelection().IsEmpty());
    }
    // The page's texts include the title, the renamed series and values written by the data
    // labels.
    for (const char* t : {"Quarterly", "North", "1", "12"})
        EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), t)) << t;
    EXPECT_EQ(names, f.wnd.GetNames().GetSeriesNames()) << "the source keeps its own arrays";
    EXPECT_EQ("North", f.wnd.GetSeriesName(1));
    EXPECT_EQ(layers, Members(f.wnd.GetLayers()));
    EXPECT_TRUE(f.services.invalidations.empty());
    EXPECT_TRUE(f.services.messageBoxes.empty());
    // Puts back the value changed above, so the source's picture can be compared with the one
    // taken before the page existed.
    f.wnd.SetDataVal(1, 1, 1.0);
    EXPECT_EQ(before, Picture(f.wnd));
}

TEST(PrintPage, AChartWithoutDataPrintsItsChartAreaOnly)
{
    FakeWindowServices services;
    services.clientSize = {300, 200};
    CChartWnd wnd(&services);
    wnd.CreateChart();
    CChartPrintPage page(wnd);
    CRecordingDC dc(1100, 850);
    // At 100 dpi an 1100 x 850 device gives a page of 1100 x 850 hundredths, margins of 110 and
    // 85, and a chart of 880 x 680. With no data the page draws no text.
    dc.SetDeviceCaps(LOGPIXELSX, 100);
    dc.SetDeviceCaps(LOGPIXELSY, 100);
    page.DrawPage(dc);
    ASSERT_FALSE(dc.Records().empty());
    // The chart area of an 880 x 680 chart ends on its last pixel column, as on screen.
    EXPECT_EQ(880, dc.Records().front().rect.right);
    EXPECT_TRUE(dc.Texts().empty());
}
