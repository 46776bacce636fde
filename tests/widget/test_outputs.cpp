// Picture export, printing and print preview on Qt: the files of every format, the printed PDF
// page, the preview page and window, and the window's own export through its real dialogs.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSvgRenderer>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "control/ChartPrinting.h"
#include "control/PictureWriter.h"
#include "engine/window/ChartPrint.h"
#include "tests/support/FakeWindowServices.h"
#include "tests/support/TempFiles.h"
#include "tests/widget/WidgetTestSupport.h"
#include "ui/dialogs/PictureSizeDialog.h"

using namespace widgettest;
namespace fs = std::filesystem;

namespace {

// The title every chart here gets; the SVG and PDF checks search the files' text for it.
constexpr const char* kTitle = "Quarterly sales";

// Reads the whole file as raw bytes; a missing file gives an empty string, which the callers' size
// checks then catch.
std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads an unsigned 32-bit little-endian value at byte offset at, as the BMP header stores it. The
// loop starts at the highest byte so it is shifted furthest: bytes 36 00 00 00 give 54. There is
// no bounds check, so at + 3 must lie inside b.
std::uint32_t Le32(const std::string& b, size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Standard output of a command ("" when it cannot run).
std::string Capture(const std::string& cmd)
{
    std::string out;
    // If popen fails the result stays empty. A command that starts but fails yields only what it
    // printed before failing.
    if (FILE* p = popen(cmd.c_str(), "r")) {
        std::array<char, 4096> buf;
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
        pclose(p);
    }
    return out;
}

// The text of a PDF as a reader extracts it (poppler's pdftotext, installed by setup).
std::string PdfText(const fs::path& pdf)
{
    // Error output is discarded, so a missing tool or unreadable PDF gives an empty string and the
    // find() checks fail.
    return Capture("pdftotext -q \"" + pdf.string() + "\" - 2>/dev/null");
}

// A PDF page rendered to an image at dpi.
QImage PdfPage(const fs::path& pdf, int dpi)
{
    // pdftoppm with -singlefile writes stem.png next to the PDF; for /d/c.pdf that is
    // /d/c-page.png. Calling this twice for one PDF overwrites the same image.
    const fs::path stem = pdf.parent_path() / (pdf.stem().string() + "-page");
    const std::string cmd = "pdftoppm -q -r " + std::to_string(dpi) + " -png -singlefile \"" +
                            pdf.string() + "\" \"" + stem.string() + "\"";
    // A failed render returns a null QImage, which the size comparisons then reject.
    if (std::system(cmd.c_str()) != 0) return {};
    return QImage(QString::fromStdString(stem.string() + ".png"));
}

// A chart of nType with a 3 x 4 table and a title, built at 640 x 480 on the fake services.
struct Chart {
    // services is declared before wnd, so it is constructed first and the pointer wnd receives
    // already refers to a live object.
    FakeWindowServices services;
    CChartWnd wnd{&services};
    explicit Chart(int nType = 1)
    {
        // The client size must be set before CreateChart so the layout is computed at 640 x 480.
        services.clientSize = {640, 480};
        testsupport::FillTable(wnd, testsupport::CountingTable(3, 4));
        wnd.SetChartType(static_cast<short>(nType));
        wnd.SetChartTitle(kTitle);
        wnd.CreateChart();
        // Clears what building recorded, so later checks on invalidations, picture writes and
        // message boxes see only calls made after construction.
        services.Clear();
    }
    // SaveAsPicture at w x h into path, with the real picture writer.
    bool Export(const std::string& path, int w, int h)
    {
        // Queues the answers the size and save-as dialogs will take from the fake services.
        // onWritePicture is routed to the real writer so an actual file appears.
        services.pictureSizeAnswers.push_back(std::pair{w, h});
        services.saveAnswers.push_back(path);
        services.onWritePicture = [](const std::string& p, CChartWnd& c, int nW, int nH) {
            return WritePictureFile(p, c, nW, nH);
        };
        const size_t before = services.pictureWrites.size();
        wnd.SaveAsPicture();
        // Success means exactly one more write was recorded and no message box was ever shown.
        // messageBoxes is not cleared here, so a box from an earlier export on the same Chart also
        // counts as failure.
        return services.pictureWrites.size() == before + 1 && services.messageBoxes.empty();
    }
};

bool IsWhite(QRgb p)
{
    // Ignores the alpha byte and requires red, green and blue all at 255.
    return (p & 0xFFFFFF) == 0xFFFFFF;
}

}  // namespace

TEST(PictureExport, A320By240BitmapIsWhiteWithoutSelectionMarks)
{
    TempDir dir;
    Chart plain;
    // The size is 54 header bytes plus 320 x 240 pixels of 4 bytes each: 307200 + 54 = 307254.
    ASSERT_TRUE(plain.Export((dir.Path() / "plain.bmp").string(), 320, 240));
    Chart selected;
    CChartEntity* p = selected.wnd.GetLayers().FindByKind(kKindDataPoint);
    ASSERT_NE(nullptr, p);
    // Sets both the entity's own state and the chart's selection group, so marks driven by either
    // would show up in the second file.
    p->SetSelectionState(kSelSingle);
    selected.wnd.GetSelection().Add(p);
    ASSERT_TRUE(selected.Export((dir.Path() / "selected.bmp").string(), 320, 240));

    const std::string bmp = ReadAll(dir.Path() / "plain.bmp");
    ASSERT_EQ(307254u, bmp.size());
    EXPECT_EQ("BM", bmp.substr(0, 2));
    // Offset 2 holds the file size, 10 the pixel data offset, 14 the info header size, and 18 and
    // 22 the width and height.
    EXPECT_EQ(307254u, Le32(bmp, 2));
    EXPECT_EQ(54u, Le32(bmp, 10));
    EXPECT_EQ(40u, Le32(bmp, 14));
    EXPECT_EQ(320u, Le32(bmp, 18));
    EXPECT_EQ(240u, Le32(bmp, 22));
    // The two files must be byte for byte equal, so nothing about the selection may reach an
    // exported picture.
    EXPECT_EQ(bmp, ReadAll(dir.Path() / "selected.bmp")) << "selection marks in the picture";

    // The chart area's outline runs round the picture's edge pixels, all four sides; inside
    // it the background is white.
    const QImage image(QString::fromStdString((dir.Path() / "plain.bmp").string()));
    ASSERT_EQ(QSize(320, 240), image.size());
    // Points on each of the four edges must be black.
    for (QPoint pt :
         {QPoint(319, 239), QPoint(319, 120), QPoint(160, 239), QPoint(0, 120), QPoint(160, 0)})
        EXPECT_EQ(image.pixel(pt) & 0xFFFFFF, 0u) << pt.x() << "," << pt.y();
    // The same points moved one pixel inward, plus one near the corner, must be white.
    for (QPoint pt : {QPoint(318, 238), QPoint(318, 120), QPoint(160, 238), QPoint(3, 3)})
        EXPECT_TRUE(IsWhite(image.pixel(pt))) << pt.x() << "," << pt.y();
}

TEST(PictureExport, EveryTypeInEveryFormat)
{
    TempDir dir;
    // One Chart per type is reused for all four formats, so each type is built once.
    for (int nType = 1; nType <= 26; ++nType) {
        Chart c(nType);
        for (const char* ext : {"bmp", "png", "svg", "pdf"}) {
            // Labels any failure with its type number and extension.
            SCOPED_TRACE(std::to_string(nType) + "." + ext);
            const fs::path path = dir.Path() / (std::to_string(nType) + "." + ext);
            ASSERT_TRUE(c.Export(path.string(), 320, 240));
            const std::string bytes = ReadAll(path);
            ASSERT_FALSE(bytes.empty());
            const std::string e = ext;
            if (e == "bmp") {
                EXPECT_EQ(307254u, bytes.size());
                EXPECT_EQ(54u, Le32(bytes, 10));
            } else if (e == "png") {
                const QImage image(QString::fromStdString(path.string()));
                EXPECT_EQ(QSize(320, 240), image.size());
            } else if (e == "svg") {
                QSvgRenderer svg(QString::fromStdString(path.string()));
                EXPECT_TRUE(svg.isValid());
                EXPECT_EQ(QRectF(0, 0, 320, 240), svg.viewBoxF());
                EXPECT_NE(std::string::npos, bytes.find(kTitle));
            } else {
                EXPECT_EQ("%PDF", bytes.substr(0, 4));
            }
        }
    }
}

TEST(PictureExport, VectorPicturesKeepTheTitleAsText)
{
    TempDir dir;
    Chart c;
    // Mixes two scripts so the SVG is split into two text runs. CreateChart is rerun so the new
    // title is laid out.
    c.wnd.SetChartTitle("季度销售 Quarterly");
    c.wnd.CreateChart();
    const fs::path svg = dir.Path() / "c.svg";
    const fs::path pdf = dir.Path() / "c.pdf";
    ASSERT_TRUE(c.Export(svg.string(), 640, 480));
    ASSERT_TRUE(c.Export(pdf.string(), 640, 480));
    const std::string svgText = ReadAll(svg);
    // Qt writes a text element per script run.
    EXPECT_NE(std::string::npos, svgText.find(">季度销售 </text>"));
    EXPECT_NE(std::string::npos, svgText.find(">Quarterly</text>"));
    // Vectors: no embedded pixels.
    EXPECT_EQ(std::string::npos, svgText.find("<image"));
    const std::string pdfText = PdfText(pdf);
    EXPECT_NE(std::string::npos, pdfText.find("季度销售 Quarterly")) << pdfText;
    // One page of the picture's size: 640 x 480 pixels at 96 dpi are 480 x 360 points.
    const QImage page = PdfPage(pdf, 96);
    EXPECT_EQ(QSize(640, 480), page.size());
}

TEST(PictureExport, TheSameDrawingInEveryFormat)
{
    TempDir dir;
    Chart c;
    const fs::path png = dir.Path() / "c.png";
    const fs::path pdf = dir.Path() / "c.pdf";
    ASSERT_TRUE(c.Export(png.string(), 640, 480));
    ASSERT_TRUE(c.Export(pdf.string(), 640, 480));
    const QImage a(QString::fromStdString(png.string()));
    // Renders at 96 dpi so the PDF page comes out at the PNG's 640 x 480 pixels.
    const QImage b = PdfPage(pdf, 96).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(a.size(), b.size());
    // Columns, plot area and legend keys in the same places: most pixels agree (text and
    // edges are smoothed differently).
    int same = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            // Pixels agree when their summed red, green and blue differences stay under 60.
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                    std::abs(p.blue() - q.blue()) <
                60)
                ++same;
        }
    // At 640 x 480 that is more than 291840 of 307200 pixels.
    EXPECT_GT(same, a.width() * a.height() * 95 / 100);
}

TEST(PictureExport, APictureThatCannotBeWrittenLeavesNoFile)
{
    TempDir dir;
    Chart c;
    // The directory missing is never created, so the write has nowhere to go.
    const fs::path path = dir.Path() / "missing" / "c.png";
    EXPECT_FALSE(WritePictureFile(path.string(), c.wnd, 320, 240));
    EXPECT_FALSE(fs::exists(path));
    // Bounds: no picture of no pixels or of more than the largest side.
    for (auto [w, h] : {std::pair{0, 10}, std::pair{16385, 10}}) {
        std::vector<std::uint8_t> bytes;
        // Out-of-range sizes are refused without writing any bytes into the output vector.
        EXPECT_FALSE(EncodePicture(c.wnd, w, h, false, EPictureFormat::kPng, bytes));
        EXPECT_TRUE(bytes.empty());
    }
    // The extension test ignores case, so B.SVG gives SVG. Any unknown or missing extension falls
    // back to BMP.
    EXPECT_EQ(EPictureFormat::kSvg, PictureFormatOfPath("a/B.SVG"));
    EXPECT_EQ(EPictureFormat::kPdf, PictureFormatOfPath("c.pdf"));
    EXPECT_EQ(EPictureFormat::kBmp, PictureFormatOfPath("c.gif"));
    EXPECT_EQ(EPictureFormat::kBmp, PictureFormatOfPath("Chart"));
    // gif does not count as a picture extension, even though its format resolves to BMP.
    EXPECT_FALSE(IsPictureExtension("c.gif"));
}

// ---- Printing -----------------------------------------------------------------------------------

TEST(Printing, APrintedPageIsLandscapeWithTheChartInsideTenPercentMargins)
{
    TempDir dir;
    Chart c;
    const fs::path pdf = dir.Path() / "print.pdf";
    // Prints to a PDF file instead of a printer, so the page can be read back as text and as an
    // image.
    ASSERT_TRUE(PrintChartToPdf(c.wnd, pdf.string()));
    EXPECT_NE(std::string::npos, PdfText(pdf).find(kTitle));
    // Printed at 50 dpi, the same resolution used below to compute the expected margins.
    const QImage page = PdfPage(pdf, 50).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());

    // Where the chart area's border lies on the page: the printable area less a tenth on each
    // side, as the preview draws it at the same resolution.
    const QPageLayout layout = DefaultPrintLayout();
    const QRect printable = layout.paintRectPixels(50);
    // Each side loses a tenth of the printable size. For example, a printable area starting at x =
    // 10 and 500 pixels wide puts the border at 10 + 50 = 60.
    const int left = printable.left() + printable.width() / 10;
    const int top = printable.top() + printable.height() / 10;
    int firstDark = -1;
    const int y = page.height() / 2;
    // Scans the middle row from the left for the first dark pixel, taken as the chart area's
    // border. The vertical scan below does the same down the middle column.
    for (int x = 0; x < page.width() && firstDark < 0; ++x)
        if (qGray(page.pixel(x, y)) < 128) firstDark = x;
    EXPECT_NEAR(left, firstDark, 2);
    int firstDarkY = -1;
    for (int yy = 0; yy < page.height() && firstDarkY < 0; ++yy)
        if (qGray(page.pixel(page.width() / 2, yy)) < 128) firstDarkY = yy;
    EXPECT_NEAR(top, firstDarkY, 2);
    // The source is the same as before.
    EXPECT_EQ(640, c.wnd.LayoutResults().GetClientWidth());
    EXPECT_TRUE(c.services.invalidations.empty());
}

TEST(Printing, ThePreviewPageIsThePrintedPage)
{
    TempDir dir;
    Chart c;
    const fs::path pdf = dir.Path() / "print.pdf";
    ASSERT_TRUE(PrintChartToPdf(c.wnd, pdf.string()));
    // Both images are made at 48 dpi so they can be compared pixel for pixel.
    const QImage printed = PdfPage(pdf, 48).convertToFormat(QImage::Format_RGB32);
    const QImage preview = RenderPreviewPage(c.wnd, DefaultPrintLayout(), 48);
    preview.save(QString(WIDGET_SHOT_DIR) + "/preview-page.png");
    // The sheet's size in pixels may round differently by one.
    ASSERT_LE(std::abs(printed.width() - preview.width()), 1);
    ASSERT_LE(std::abs(printed.height() - preview.height()), 1);
    // Compares only the area both images cover, allowing for the one-pixel rounding difference.
    const int w = std::min(printed.width(), preview.width());
    const int h = std::min(printed.height(), preview.height());
    int same = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::abs(qGray(printed.pixel(x, y)) - qGray(preview.pixel(x, y))) < 60) ++same;
    EXPECT_GT(same, w * h * 95 / 100);
}

// ---- The window's own services --------------------------------------------------------------------

TEST(WindowOutputs, SaveAsPictureRunsTheSizeDialogThenSaveAs)
{
    TempDir dir;
    ChartWindowFixture f;
    f.Chart().SetChartTitle(kTitle);
    f.Chart().CreateChart();
    bool bSizeModal = false;
    bool bSaveSeen = false;
    // The size dialog's handler registers the file dialog's handler before pressing OK, so it is
    // in place when the save-as dialog opens after the size dialog closes.
    WhenShown([] { return QApplication::activeModalWidget(); },
              [&](QWidget* w) {
                  auto* dlg = dynamic_cast<CDlg_PictureSize*>(w);
                  ASSERT_NE(nullptr, dlg);
                  bSizeModal = w->isModal() && w->parentWidget() == &f.window;
                  std::string error;
                  EXPECT_TRUE(dlg->Answer("size", "3", error)) << error;
                  WhenShown(
                      [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
                      [&](QWidget* fw) {
                          auto* fd = static_cast<QFileDialog*>(fw);
                          bSaveSeen = true;
                          EXPECT_EQ(fd->defaultSuffix(), "bmp");
                          fd->setDirectory(QString::fromStdString(dir.Path().string()));
                          // The name has no extension, so the dialog appends its default suffix
                          // and the file becomes Chart.bmp.
                          fd->findChild<QLineEdit*>("fileNameEdit")->setText("Chart");
                          static_cast<QDialog*>(fd)->accept();
                      });
                  // Returning from this handler with the dialog accepted lets SaveAsPicture go on
                  // to the save-as dialog.
                  dlg->PressOk();
              });
    f.Chart().SaveAsPicture();
    EXPECT_TRUE(bSizeModal);
    EXPECT_TRUE(bSaveSeen);
    // The file has the same 307254 bytes as the 320 x 240 bitmaps above.
    EXPECT_EQ(307254u, fs::file_size(dir.Path() / "Chart.bmp"));
    // The window shows its own chart again.
    EXPECT_EQ(440, f.Chart().LayoutResults().GetClientWidth());
}

TEST(WindowOutputs, PrintPreviewShowsThePageInItsCaptionedWindow)
{
    ChartWindowFixture f;
    QString caption;
    bool bModal = false;
    WhenShown([] { return qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget()); },
              [&](QWidget* w) {
                  caption = w->windowTitle();
                  bModal = w->isModal() && w->parentWidget() == &f.window;
                  QApplication::processEvents();
                  w->grab().save(QString(WIDGET_SHOT_DIR) + "/print-preview.png");
                  // Closing the dialog ends its modal loop, so PrintPreview returns and the
                  // caption can be checked.
                  w->close();
              });
    f.Chart().PrintPreview();
    // The window title is compared exactly as a UTF-8 string.
    EXPECT_EQ(QString::fromUtf8("Tabrix Chart打印预览"), caption);
    EXPECT_TRUE(bModal);
}

TEST(WindowOutputs, CancellingThePrintDialogPrintsNothingAndChangesNothing)
{
    ChartWindowFixture f;
    const int renders = f.window.ChartRenderCount();
    bool seen = false;
    WhenShown([] { return qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()); },
              [&](QWidget* w) {
                  seen = true;
                  auto* pd = static_cast<QPrintDialog*>(w);
                  // The print dialog must open with a landscape page already chosen.
                  EXPECT_EQ(QPageLayout::Landscape, pd->printer()->pageLayout().orientation());
                  pd->reject();
              });
    f.Chart().PrintChart();
    EXPECT_TRUE(seen);
    // Lets any pending repaint run first, so a render triggered by the cancelled print would show
    // in the count.
    QApplication::processEvents();
    EXPECT_EQ(renders, f.window.ChartRenderCount());
}
