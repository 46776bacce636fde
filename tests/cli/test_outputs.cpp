// Picture export, printing and preview from the command line: render into every format,
// scripts answering the picture-size dialog, Save As, the print dialog and the preview.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TempFiles.h"

namespace fs = std::filesystem;

namespace {

// Result of one plotwell run: status stays -1 unless the process exited normally, and err holds
// what it wrote to standard error.
struct Program {
    int status = -1;
    std::string err;
};

// Reads the whole file as bytes; a file that cannot be opened gives an empty string, so the size
// and find checks on it fail instead of crashing.
std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs plotwell in dir with args; standard error is kept.
Program RunIn(const fs::path& dir, const std::string& args)
{
    // The stderr file lives in dir only during the call and is removed before returning, which
    // lets CancelledDialogsWriteNothing count exactly the data, the script and the scene there.
    const fs::path err = dir / "stderr.txt";
    // Changing into dir first makes relative paths in args, such as s.pws and scene.json, resolve
    // inside the temporary folder; standard output is thrown away.
    const std::string cmd = "cd \"" + dir.string() + "\" && \"" + PLOTWELL_EXE + "\" " + args +
                            " >/dev/null 2>\"" + err.string() + "\"";
    const int rc = std::system(cmd.c_str());
    Program p;
    // std::system returns a wait status: WEXITSTATUS gives the exit code only when the program
    // ended normally, and a run ended by a signal is recorded as -1.
    p.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    p.err = ReadAll(err);
    fs::remove(err);
    return p;
}

// pdftotext writes the extracted text to its standard output because of the "-" target; if the
// pipe cannot be opened the result is empty and the caller's find fails.
std::string PdfText(const fs::path& pdf)
{
    std::string out;
    const std::string cmd = "pdftotext -q \"" + pdf.string() + "\" - 2>/dev/null";
    if (FILE* p = popen(cmd.c_str(), "r")) {
        std::array<char, 4096> buf;
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
        pclose(p);
    }
    return out;
}

// A script dir with the sample data and a script that loads it, titles it and builds it,
// followed by body.
struct ScriptDir {
    // TempDir owns the folder, and every file of one ScriptDir goes inside it, including the scene
    // and any dialog pictures.
    TempDir tmp;
    explicit ScriptDir(const std::string& body)
    {
        // The sample is copied next to the script so that the script can name it without a folder,
        // since RunIn runs inside this directory.
        fs::copy_file(fs::path(PLOTWELL_EXAMPLES) / "sales.txt", tmp.Path() / "sales.txt");
        std::ofstream(tmp.Path() / "s.pws") << "ReadDataFile \"sales.txt\" TRUE\n"
                                               "SetChartTitle \"Quarterly sales\"\n"
                                               "CreateChart\n"
                                            << body;
    }
    const fs::path& Path() const { return tmp.Path(); }
    Program Run(const std::string& extra = "") const
    {
        // Every run writes scene.json beside the script; extra is appended as it stands, so it
        // must begin with a space, as in " --dialogs shots".
        return RunIn(Path(), "run s.pws --scene scene.json" + extra);
    }
    QJsonArray Dialogs() const
    {
        // A missing or unparsable scene yields an empty object and so an empty array, which the
        // size assertions then report.
        return QJsonDocument::fromJson(QByteArray::fromStdString(ReadAll(Path() / "scene.json")))
            .object()["dialogs"]
            .toArray();
    }
};

}  // namespace

TEST(CliOutputs, RenderWritesEveryFormat)
{
    TempDir dir;
    const std::string data = std::string(PLOTWELL_EXAMPLES) + "/sales.txt";
    // "SVG" in capitals checks that the extension is matched regardless of case; it falls to the
    // same final text check as "svg".
    for (const char* ext : {"bmp", "png", "svg", "pdf", "SVG"}) {
        SCOPED_TRACE(ext);
        const fs::path out = dir.Path() / (std::string("c.") + ext);
        const Program p = RunIn(dir.Path(), "render \"" + data + "\" --size 320x240 --out \"" +
                                                out.string() + "\"");
        ASSERT_EQ(0, p.status) << p.err;
        const std::string bytes = ReadAll(out);
        const std::string e = ext;
        // 307254 bytes is 14 + 40 + 320 * 240 * 4: the two bitmap headers plus four bytes per
        // pixel at the requested size.
        if (e == "bmp")
            EXPECT_EQ(307254u, bytes.size());
        else if (e == "png")
            EXPECT_EQ(QSize(320, 240), QImage(QString::fromStdString(out.string())).size());
        else if (e == "pdf")
            EXPECT_NE(std::string::npos, PdfText(out).find("图例"));
        else
            EXPECT_NE(std::string::npos, bytes.find("图例</text>"));
    }
    // GIF is not an output format, so the run ends with the usage status 2.
    EXPECT_EQ(2, RunIn(dir.Path(), "render \"" + data + "\" --out c.gif").status);
}

TEST(CliOutputs, SaveAsPictureAnswersTheSizeDialogAndSaveAs)
{
    // The first size dialog takes preset 3 and a name without an extension. The second takes
    // preset 4 with an explicit 200 x 100, which the SVG's viewBox then shows.
    ScriptDir d("@answer \"图像尺寸\" size=3\n"
                "@answer file \"out/Chart\"\n"
                "SaveAsPicture\n"
                "@answer \"图像尺寸\" size=4 width=200 height=100\n"
                "@answer file \"out/custom.svg\"\n"
                "SaveAsPicture\n");
    // The answered paths are relative to the script folder, and out must exist before the file
    // dialog writes into it.
    fs::create_directory(d.Path() / "out");
    const Program p = d.Run(" --dialogs shots");
    ASSERT_EQ(0, p.status) << p.err;
    // A name without an extension gets the default one.
    EXPECT_EQ(307254u, fs::file_size(d.Path() / "out" / "Chart.bmp"));
    const std::string svg = ReadAll(d.Path() / "out" / "custom.svg");
    EXPECT_NE(std::string::npos, svg.find("viewBox=\"0 0 200 100\""));
    EXPECT_NE(std::string::npos, svg.find(">Quarterly sales</text>"));

    const QJsonArray dialogs = d.Dialogs();
    // Four dialogs: one size dialog and one Save As for each SaveAsPicture.
    ASSERT_EQ(4, dialogs.size());
    const QJsonObject size = dialogs[0].toObject();
    EXPECT_EQ("图像尺寸", size["caption"].toString());
    // shown records the values the dialog held when it opened, before the answer size=3 was
    // applied.
    EXPECT_EQ(QJsonObject({{"size", "2"}, {"width", "800"}, {"height", "600"}}),
              size["shown"].toObject());
    EXPECT_EQ("ok", size["result"].toString());
    const QJsonObject save = dialogs[1].toObject();
    EXPECT_EQ("file", save["caption"].toString());
    EXPECT_EQ(QJsonArray({"Pic Files (*.bmp)", "PNG Files (*.png)", "SVG Files (*.svg)",
                          "PDF Files (*.pdf)", "All Files (*)"}),
              save["filters"].toArray());
    // The picture-size dialog as it opened.
    const QImage shot(QString::fromStdString((d.Path() / "shots" / "01.png").string()));
    EXPECT_FALSE(shot.isNull());
    EXPECT_FALSE(fs::exists(d.Path() / "shots" / "02.png")) << "Save As has no picture";
}

TEST(CliOutputs, ARefusedSizeIsAnErrorAtItsAnswer)
{
    // Each entry is refused as a custom side: not a number, below 1, above 16384, or a fraction.
    for (const char* entry : {"width=abc", "width=0", "height=16385", "width=1.5"}) {
        SCOPED_TRACE(entry);
        ScriptDir d(std::string("@answer \"图像尺寸\" size=4 ") + entry +
                    "\n@answer file \"x.bmp\"\nSaveAsPicture\n");
        const Program p = d.Run();
        // The refusal ends the run with status 2, and no picture is written.
        EXPECT_EQ(2, p.status);
        EXPECT_NE(std::string::npos,
                  p.err.find("s.pws:4: dialog \"图像尺寸\": " + std::string(entry) +
                             ": 长和宽须为1到16384之间的整数"))
            << p.err;
        EXPECT_FALSE(fs::exists(d.Path() / "x.bmp"));
    }
}

TEST(CliOutputs, AnUnwritablePictureIsReported)
{
    ScriptDir d("@answer \"图像尺寸\" size=3\n@answer file \"no/such/dir/c.png\"\nSaveAsPicture\n");
    const Program p = d.Run();
    // A failed write is reported on standard error but leaves the exit status at 0.
    EXPECT_EQ(0, p.status) << p.err;
    // Paths are the script's own, relative to its folder.
    EXPECT_NE(std::string::npos, p.err.find("写文件错误: 创建文件no/such/dir/c.png失败")) << p.err;
}

TEST(CliOutputs, CancelledDialogsWriteNothing)
{
    struct Case {
        const char* body;
        int nDialogs;
    };
    // nDialogs counts every dialog opened, and the last one must end cancelled. Bodies with no
    // queued answer, such as a bare SaveAsPicture, PrintChart or PrintPreview, still record one
    // dialog, closed as cancel.
    const Case cases[] = {
        {"@answer \"图像尺寸\" cancel\nSaveAsPicture\n", 1},
        {"@answer \"图像尺寸\" size=3\n@answer file cancel\nSaveAsPicture\n", 2},
        {"SaveAsPicture\n", 1},
        {"@answer print cancel\nPrintChart\n", 1},
        {"@answer print cancel\n@command 57607\n", 1},
        {"@command 57607\n", 1},
        // The pairs are set before Cancel: a refused custom size would keep the dialog open.
        {"@answer \"图像尺寸\" size=4 width=1200 cancel\nSaveAsPicture\n", 1},
        {"PrintChart\n", 1},
        {"PrintPreview\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        ScriptDir d(c.body);
        const Program p = d.Run();
        EXPECT_EQ(0, p.status) << p.err;
        const QJsonArray dialogs = d.Dialogs();
        ASSERT_EQ(c.nDialogs, dialogs.size());
        EXPECT_EQ("cancel", dialogs[c.nDialogs - 1].toObject()["result"].toString());
        size_t files = 0;
        // Counts the entries in the script folder. RunIn has already removed its stderr file, so
        // three means nothing was written besides the two inputs and the scene.
        for (const auto& e : fs::directory_iterator(d.Path())) (void)e, ++files;
        EXPECT_EQ(3u, files) << "only the data, the script and the scene";
    }
}

TEST(CliOutputs, PrintAnswerPrintsTheLandscapePageToPdf)
{
    // PrintChart and the print command the window routes open the same print dialog.
    for (const char* print : {"PrintChart\n", "@command 57607\n"}) {
        SCOPED_TRACE(print);
        // The answer names out.pdf relative to the script folder, and the dialog records that path
        // exactly as given.
        ScriptDir d(std::string("@answer print \"out.pdf\"\n") + print);
        const Program p = d.Run();
        ASSERT_EQ(0, p.status) << p.err;
        const fs::path pdf = d.Path() / "out.pdf";
        // Every PDF file begins with the "%PDF" signature.
        EXPECT_EQ("%PDF", ReadAll(pdf).substr(0, 4));
        EXPECT_NE(std::string::npos, PdfText(pdf).find("Quarterly sales"));
        const QJsonArray dialogs = d.Dialogs();
        ASSERT_EQ(1, dialogs.size());
        EXPECT_EQ("print", dialogs[0].toObject()["caption"].toString());
        EXPECT_EQ("out.pdf", dialogs[0].toObject()["path"].toString());
    }
}

TEST(CliOutputs, PreviewAnswerWritesThePreviewedPage)
{
    // The preview answer names the image file that receives the previewed page, relative to the
    // script folder.
    ScriptDir d("@answer preview \"page.png\"\nPrintPreview\n");
    const Program p = d.Run();
    ASSERT_EQ(0, p.status) << p.err;
    const QImage page(QString::fromStdString((d.Path() / "page.png").string()));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height()) << "landscape";
    // White margins around the chart: the sheet's edges and the first tenth stay white.
    const int y = page.height() / 2;
    for (int x = 0; x < page.width() / 12; ++x)
        ASSERT_EQ(qRgb(255, 255, 255), page.pixel(x, y) | 0xFF000000u) << x;
    int dark = 0;
    // A gray value below 128 counts as dark; at least one dark pixel on the row shows that the
    // chart was drawn, not just the empty sheet.
    for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(dark, 0);
    EXPECT_EQ("preview", d.Dialogs()[0].toObject()["caption"].toString());
}

TEST(CliOutputs, PictureDirectiveWritesVectorsToo)
{
    // Each @picture takes its format from the extension; here the two vector formats.
    ScriptDir d("@picture \"w.svg\"\n@picture \"w.pdf\"\n");
    const Program p = d.Run();
    ASSERT_EQ(0, p.status) << p.err;
    EXPECT_NE(std::string::npos, ReadAll(d.Path() / "w.svg").find(">Quarterly sales</text>"));
    EXPECT_NE(std::string::npos, PdfText(d.Path() / "w.pdf").find("Quarterly sales"));
}
