// Titles formatted through the dialogs, then the chart exported as a picture, printed to PDF and
// shown in the print preview: every text's box holds its glyphs as the output's own device draws
// them, for every chart type the gallery offers and for small, middle and large chosen sizes.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "control/ChartPrinting.h"
#include "control/PictureWriter.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/PaintContext.h"
#include "engine/entities/TextEntity.h"
#include "engine/entities/axes/ScaleLabelsEntity.h"
#include "engine/window/ChartPaint.h"
#include "engine/window/ChartPrint.h"
#include "engine/window/ChartWnd.h"
#include "platform/qt_fonts.h"
#include "platform/qt_painter_dc.h"
#include "platform/qt_text_measurer.h"
#include "platform/text_layout.h"
#include "tests/support/FakeWindowServices.h"
#include "tests/support/TempFiles.h"
#include "tests/support/ValueTable.h"

namespace {

// Ink may reach this far into the clip edge from rounding of the glyph outlines.
constexpr double kInkTolerance = 0.5;

// What a text draws: its clip rectangle, the DrawText format and the font at the text height.
// Every text must keep its glyph rows; the titles and legend entries, whose boxes are sized by
// the measuring device, their columns too (the digits of tick and data labels in their fixed
// half-width boxes may reach a fraction of a pixel past the box at the smallest sizes).
struct DrawnText {
    std::string what;
    std::string text;
    RECT clip;
    UINT format;
    LOGFONT font;
    bool bColumns = true;
};

RECT Normalized(RECT r)
{
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    return r;
}

// Every text of the chart as its entity draws it (CTextEntity, CLegendTextEntity and the tick
// labels' cells).
std::vector<DrawnText> TextsOf(CChartWnd& wnd)
{
    const CPaintContext ctx = wnd.GetPaintContext();
    const int H = wnd.GetTextHeight();
    std::vector<DrawnText> out;
    for (CChartEntity* e : wnd.GetLayers()) {
        if (!e->IsVisible()) continue;
        const std::string kind = "kind " + std::to_string(e->GetElementKind());
        if (auto* labels = dynamic_cast<CScaleLabelsEntity*>(e)) {
            LOGFONT lf = labels->GetFont();
            lf.lfHeight = H;
            lf.lfWidth = 0;
            for (const CScaleLabelsEntity::Cell& cell : labels->GetCells(ctx))
                out.push_back({kind, cell.text, cell.rc, cell.format, lf, false});
            continue;
        }
        auto* t = dynamic_cast<CTextEntity*>(e);
        if (!t || t->GetText().empty()) continue;
        LOGFONT lf = t->GetFont();
        lf.lfHeight = H;
        const CRectEntity::PixelBox px = t->GetPixelBox(ctx);
        RECT rc{px.corner1.x, px.corner1.y, px.corner2.x, px.corner2.y};
        UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
        if (dynamic_cast<CLegendTextEntity*>(t)) {
            rc.left += H * 3 / 2;
            rc.top += 2;
            format = DT_CENTER | DT_VCENTER;
        }
        out.push_back({kind, t->GetText(), rc, format, lf, e->GetElementKind() != kKindDataLabel});
    }
    return out;
}

// The texts whose glyphs reach past their box or past the output (0, 0, width, height), laid
// out and measured on dc, the output's own device, in its logical units.
std::vector<std::string> CutTexts(CChartWnd& wnd, CQtPainterDC& dc, QPaintDevice* device, int width,
                                  int height)
{
    std::vector<std::string> cut;
    for (const DrawnText& d : TextsOf(wnd)) {
        const CFont font(d.font);
        const CFont* pOld = dc.SelectObject(&font);
        TEXTMETRIC tm{};
        dc.GetTextMetrics(&tm);
        const TextLayout layout =
            LayoutText(d.text, d.clip, d.format, tm.tmHeight, [&dc](std::string_view s) {
                return static_cast<int>(dc.GetTextExtent(s).cx);
            });
        if (pOld)
            dc.SelectObject(pOld);
        else
            dc.SelectStockObject(SYSTEM_FONT);
        const QFontMetricsF fm(QFontFromLogFont(d.font), device);
        RECT clip = Normalized(d.clip);
        clip.left = std::max(clip.left, 0);
        clip.top = std::max(clip.top, 0);
        clip.right = std::min(clip.right, width);
        clip.bottom = std::min(clip.bottom, height);
        for (const TextLine& line : layout.lines) {
            if (line.text.empty()) continue;
            const QRectF ink =
                fm.tightBoundingRect(
                      QString::fromUtf8(line.text.data(), static_cast<qsizetype>(line.text.size())))
                    .translated(line.x, line.y + tm.tmAscent);
            if (ink.isEmpty()) continue;
            const bool bRows = ink.top() >= clip.top - kInkTolerance &&
                               ink.bottom() <= clip.bottom + kInkTolerance;
            const bool bColumns = !d.bColumns || (ink.left() >= clip.left - kInkTolerance &&
                                                  ink.right() <= clip.right + kInkTolerance);
            if (!bRows || !bColumns) {
                std::ostringstream os;
                os << d.what << " \"" << line.text << "\" ink (" << ink.left() << ", " << ink.top()
                   << ")-(" << ink.right() << ", " << ink.bottom() << ") clip (" << clip.left
                   << ", " << clip.top << ")-(" << clip.right << ", " << clip.bottom << ")";
                cut.push_back(os.str());
            }
        }
    }
    return cut;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string s;
    for (const std::string& l : lines) s += "\n  " + l;
    return s;
}

// The three titles formatted as a user would: the chart title bold, the category title italic,
// the value title bold italic, all at one chosen size.
void FormatTitles(CChartWnd& wnd, int nSize)
{
    const struct {
        int kind;
        const char* style;
    } titles[] = {{kKindChartTitle, "Bold"},
                  {kKindCategoryAxisTitle, "Italic"},
                  {kKindValueAxisTitle, "Bold Italic"}};
    for (const auto& t : titles) {
        CAppliedFormat f;
        f.values.bHasFont = true;
        f.values.strFace = "宋体";
        f.values.strSize = std::to_string(nSize);
        f.values.strStyle = t.style;
        wnd.ApplyFormat({CElementKey{t.kind}}, f);
    }
}

// A chart of the type with its titles formatted at the size, on a 640 x 480 window; its text
// measured by a screen device, or by the fixed metric alone (a host without one).
struct FormattedChart {
    CQtTextMeasurer screen;  // as a screen window of pixel ratio 1 measures
    FakeWindowServices services;
    CChartWnd wnd;

    FormattedChart(int nType, int nSize, bool bScreenMeasure = true)
        : wnd(&services, bScreenMeasure ? &screen : nullptr)
    {
        services.clientSize = {640, 480};
        testsupport::FillTable(wnd, {{3, 12, 7, 5}, {4, 6, 9, 2}, {8, 5, 3, 6}});
        wnd.SetChartType(static_cast<short>(nType));
        wnd.SetShowFlags(kShowInitial | kShowDataLabels);
        wnd.SetChartTitle("Quarterly sales 季度销售");
        wnd.SetSortAxisLabel("Quarter (grouped) 分类");
        wnd.SetDataAxisLabel("Yield 数值");
        wnd.CreateChart();
        FormatTitles(wnd, nSize);
    }

    // Save As Picture at that size; check runs on the window laid out for the picture.
    void Export(int nWidth, int nHeight, const std::function<void(CChartWnd&, int, int)>& check)
    {
        services.pictureSizeAnswers.push_back(std::pair{nWidth, nHeight});
        services.saveAnswers.push_back("/tmp/chart.png");
        services.onWritePicture = [&check](const std::string&, CChartWnd& w, int cx, int cy) {
            check(w, cx, cy);
            return true;
        };
        wnd.SaveAsPicture();
        services.onWritePicture = nullptr;
    }
};

// The texts cut in a raster picture of the window, measured on an image of its size.
std::vector<std::string> RasterCuts(CChartWnd& w, int cx, int cy)
{
    QImage image(cx, cy, QImage::Format_RGB32);
    QPainter painter(&image);
    CQtPainterDC dc(&painter);
    return CutTexts(w, dc, &image, cx, cy);
}

// The same on the PDF writer a PDF picture is drawn on (96 pixels an inch, one page the size
// of the picture).
std::vector<std::string> PdfPictureCuts(CChartWnd& w, int cx, int cy)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(96);
    pdf.setPageSize(QPageSize(QSizeF(cx * 0.75, cy * 0.75), QPageSize::Point, QString(),
                              QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    CQtPainterDC dc(&painter);
    return CutTexts(w, dc, &pdf, cx, cy);
}

// The same on the SVG generator an SVG picture is drawn on.
std::vector<std::string> SvgPictureCuts(CChartWnd& w, int cx, int cy)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(96);
    svg.setSize(QSize(cx, cy));
    svg.setViewBox(QRect(0, 0, cx, cy));
    QPainter painter(&svg);
    CQtPainterDC dc(&painter);
    return CutTexts(w, dc, &svg, cx, cy);
}

// A printed page of the chart drawn on device (a printer, or an image standing for the
// preview's page): the page's own chart, checked on the page's device context.
std::vector<std::string> PageCuts(CChartWnd& source, QPaintDevice* device)
{
    CChartPrintPage page(source);
    QPainter painter(device);
    CQtPainterDC dc(&painter);
    page.DrawPage(dc);
    const CPrintPageGeometry g = CChartPrintPage::Geometry(dc);
    return CutTexts(page.Chart(), dc, device, g.nChartWidth, g.nChartHeight);
}

// The printable area of the default landscape page at dpi, as RenderPreviewPage draws it (96:
// the preview's page).
QImage PreviewArea(int dpi = 96)
{
    const QRect printable = DefaultPrintLayout().paintRectPixels(dpi);
    QImage area(printable.size(), QImage::Format_RGB32);
    area.fill(Qt::white);
    const int dotsPerMeter = static_cast<int>(dpi / 0.0254 + 0.5);
    area.setDotsPerMeterX(dotsPerMeter);
    area.setDotsPerMeterY(dotsPerMeter);
    return area;
}

// Every title and data label box grown by n logical units on each side: the text stays where it
// was (centred both ways) and nothing of it is clipped any more. The corners go to the middle of
// their new pixels, so the conversion, truncating towards zero, gives exactly those.
void GrowTextBoxes(CChartWnd& wnd, int n)
{
    const CPaintContext ctx = wnd.GetPaintContext();
    const CPlotMapping& mp = wnd.LayoutResults().GetMapping();
    const auto worldX = [&mp](double px) { return mp.ExactWorldX(px); };
    const auto worldY = [&mp](double py) { return mp.ExactWorldY(py); };
    const auto middle = [](int p) { return p < 0 ? p - 0.5 : p + 0.5; };
    for (CChartEntity* e : wnd.GetLayers()) {
        auto* t = dynamic_cast<CTextEntity*>(e);
        if (!t || dynamic_cast<CScaleLabelsEntity*>(e) || dynamic_cast<CLegendTextEntity*>(e))
            continue;
        const CRectEntity::PixelBox px = t->GetPixelBox(ctx);
        const RECT r = Normalized(RECT{px.corner1.x, px.corner1.y, px.corner2.x, px.corner2.y});
        // Data labels only in height, as CutTexts checks them: their digits may reach a
        // fraction past the box's sides.
        const int across = e->GetElementKind() == kKindDataLabel ? 0 : n;
        t->SetCorner1(CGePoint2d(worldX(middle(r.left - across)), worldY(middle(r.top - n))));
        t->SetCorner2(CGePoint2d(worldX(middle(r.right + across)), worldY(middle(r.bottom + n))));
    }
}

// Where the text drawn without clipping is much darker than the printed page: ink the page lost.
// (A clip under the page's scaling may shade the edges of glyphs a little differently.)
constexpr int kLostInk = 96;

struct Difference {
    int count = 0;
    QRect where;
};
Difference LostInk(const QImage& printed, const QImage& whole)
{
    Difference d;
    for (int y = 0; y < printed.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(printed.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
        for (int x = 0; x < printed.width(); ++x)
            if (a[x] != b[x] && qGray(a[x]) - qGray(b[x]) > kLostInk) {
                ++d.count;
                d.where |= QRect(x, y, 1, 1);
            }
    }
    return d;
}

constexpr int kSizes[] = {8, 20, 48};

}  // namespace

// ---- Pictures -----------------------------------------------------------------------------

TEST(OutputText, EveryTypeExportedAtThreeSizesShowsEveryTextWhole)
{
    const struct {
        int cx, cy;
    } pictures[] = {{320, 240}, {800, 600}, {1600, 1200}};
    for (int nType = 1; nType <= 26; ++nType)
        for (int nSize : kSizes) {
            FormattedChart chart(nType, nSize);
            for (const auto& p : pictures)
                chart.Export(p.cx, p.cy, [&](CChartWnd& w, int cx, int cy) {
                    const std::vector<std::string> cut = RasterCuts(w, cx, cy);
                    EXPECT_TRUE(cut.empty()) << "type " << nType << ", size " << nSize << ", " << cx
                                             << "x" << cy << Joined(cut);
                });
        }
}

TEST(OutputText, PdfAndSvgPicturesShowEveryTextWhole)
{
    for (int nType = 1; nType <= 26; ++nType)
        for (int nSize : kSizes) {
            FormattedChart chart(nType, nSize);
            chart.Export(1600, 1200, [&](CChartWnd& w, int cx, int cy) {
                const std::vector<std::string> pdf = PdfPictureCuts(w, cx, cy);
                EXPECT_TRUE(pdf.empty())
                    << "PDF, type " << nType << ", size " << nSize << Joined(pdf);
                const std::vector<std::string> svg = SvgPictureCuts(w, cx, cy);
                EXPECT_TRUE(svg.empty())
                    << "SVG, type " << nType << ", size " << nSize << Joined(svg);
            });
        }
}

// A host without a measuring device (the command line's offscreen window) sizes the boxes by the
// fixed metric: a formatted title's box is never smaller than an unformatted one's.
TEST(OutputText, WithoutAMeasuringDeviceFormattedTitlesStillHoldTheirText)
{
    for (int nType : {1, 8, 13, 19, 23}) {
        for (int nSize : kSizes) {
            FormattedChart chart(nType, nSize, false);
            chart.Export(1600, 1200, [&](CChartWnd& w, int cx, int cy) {
                const std::vector<std::string> cut = RasterCuts(w, cx, cy);
                EXPECT_TRUE(cut.empty()) << "type " << nType << ", size " << nSize << Joined(cut);
            });
        }
    }
}

// ---- Printed pages ------------------------------------------------------------------------

TEST(OutputText, EveryTypePrintedToPdfAndPreviewedShowsEveryTextWhole)
{
    TempDir dir;
    for (int nType = 1; nType <= 26; ++nType)
        for (int nSize : kSizes) {
            FormattedChart chart(nType, nSize);
            QPrinter printer(QPrinter::HighResolution);
            PrepareChartPrinter(printer);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString((dir.Path() / "page.pdf").string()));
            const std::vector<std::string> printed = PageCuts(chart.wnd, &printer);
            EXPECT_TRUE(printed.empty())
                << "printed, type " << nType << ", size " << nSize << Joined(printed);

            QImage area = PreviewArea();
            const std::vector<std::string> previewed = PageCuts(chart.wnd, &area);
            EXPECT_TRUE(previewed.empty())
                << "preview, type " << nType << ", size " << nSize << Joined(previewed);
        }
}

// The pixels themselves: a page painted as printed equals the same page painted again with every
// title and data label box grown far beyond its text, so no glyph row was clipped. At the
// preview's 96 pixels an inch and at 300, where the page's hundredths of an inch are scaled up
// as on a printer.
TEST(OutputText, PrintedPagesLoseNoPixelsOfTheirTitles)
{
    for (int dpi : {96, 300})
        for (int nType : {1, 7, 13, 19, 21})
            for (int nSize : {8, 20}) {
                FormattedChart chart(nType, nSize);
                CChartPrintPage page(chart.wnd);
                QImage printed = PreviewArea(dpi);
                {
                    QPainter painter(&printed);
                    CQtPainterDC dc(&painter);
                    page.DrawPage(dc);
                }
                GrowTextBoxes(page.Chart(), 200);
                QImage whole = PreviewArea(dpi);
                {
                    QPainter painter(&whole);
                    CQtPainterDC dc(&painter);
                    CChartPrintPage::PrepareDC(dc);
                    const CPrintPageGeometry g = CChartPrintPage::Geometry(dc);
                    dc.SetWindowOrg(-g.nMarginX, -g.nMarginY);
                    PaintChartPicture(dc, page.Chart());
                }
                const Difference d = LostInk(printed, whole);
                EXPECT_EQ(d.count, 0)
                    << dpi << " dpi, type " << nType << ", size " << nSize << ", pixels in ("
                    << d.where.left() << ", " << d.where.top() << ")-(" << d.where.right() << ", "
                    << d.where.bottom() << ")";
                if (d.count != 0) {
                    const std::string name = std::string(CONTROL_SHOT_DIR) + "/cut-" +
                                             std::to_string(dpi) + "-" + std::to_string(nType) +
                                             "-" + std::to_string(nSize);
                    printed.save(QString::fromStdString(name + "-printed.png"));
                    whole.save(QString::fromStdString(name + "-whole.png"));
                }
            }
}
