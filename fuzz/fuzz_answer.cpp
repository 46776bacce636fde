// Fuzzes the dialog answers of scripts and the scene writer: the input is one @answer statement
// (after four bytes that pick the chart type, a click and the dialog to open), given to the
// offscreen dialogs of a small chart window; then the scene is written and must be valid JSON
// whatever the answer put into titles, names and formats.
//   byte 0: the dialog (a format command at the clicked element, the wizard, the options, export,
//           printing, the print preview, the about box or loading data)
//   bytes 1, 2: the click (x, y) inside the window; byte 3: the chart type
//   the rest, up to its first line break: the words after "@answer"
#include <QApplication>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Answers.h"
#include "cli/Runner.h"
#include "cli/Scene.h"
#include "cli/Script.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

std::string g_dir;

const char* const kOpeners[] = {
    "@command 32768",  // the format commands act on what the click selected
    "@command 32772", "@command 32774", "@command 32776", "@command 32779", "@command 32781",
    "@command 32783", "@command 32785", "@command 32786", "@command 32787", "@command 32788",
    "@command 32775", "ChartType",      "ChartOption",    "SaveAsPicture",  "PrintChart",
    "PrintPreview",   "AboutBox",       "@command 32789",
};

void WriteDataFiles()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "plotwell-fuzz-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    g_dir = tmpl;
    std::ofstream(std::filesystem::path(g_dir) / "sales.txt")
        << "3\n4\n120\n135\n150\n160\n90\n95\n110\n130\n60\n75\n80\n95\n";
    std::ofstream(std::filesystem::path(g_dir) / "one.txt") << "1\n1\n5\n";
}

// Files the answers wrote (exports, printed and previewed pages): gone before the next input.
void RemoveWrittenFiles()
{
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(g_dir, ec)) {
        const std::string name = e.path().filename().string();
        if (name != "sales.txt" && name != "one.txt") std::filesystem::remove_all(e.path(), ec);
    }
}

// Picture sizes up to 16384 are legal but one such picture takes the run's memory and time.
bool IsBounded(const CDialogAnswer& answer)
{
    for (const auto& [key, value] : answer.pairs) {
        if (key != "width" && key != "height") continue;
        int digits = 0;
        for (char c : value) digits += std::isdigit(static_cast<unsigned char>(c)) ? 1 : 0;
        if (digits > 3) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qargc = 1;
    static QApplication app(qargc, *argv);
    (void)argc;
    WriteDataFiles();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4) return 0;
    std::string_view words(reinterpret_cast<const char*>(data + 4), size - 4);
    words = words.substr(0, words.find_first_of("\r\n"));
    // Answers name files relative to the harness's folder only.
    if (words.find('/') != std::string_view::npos) return 0;

    const int x = data[1] * kWidth / 256;
    const int y = data[2] * kHeight / 256;
    const int type = 1 + data[3] % 35;
    const char* opener = kOpeners[data[0] % std::size(kOpeners)];

    std::ostringstream text;
    text << "ReadDataFile \"sales.txt\" TRUE\n"
         << "SetChartTitle \"季度销售\"\nSetLegendItem 1 \"华东\"\nSetSortAxisSign 1 \"一季度\"\n"
         << "SetChartType " << type << "\nCreateChart\n"
         << "@rclick " << x << ' ' << y << '\n'
         << "@answer " << words << '\n'
         << opener << '\n';
    std::vector<CScriptStatement> script;
    CScriptError err;
    if (!ParseScript(text.str(), script, err)) return 0;
    for (const CScriptStatement& st : script) {
        if (st.name != "@answer") continue;
        CDialogAnswer answer;
        std::string why;
        if (!ParseAnswer(st, answer, why) || !IsBounded(answer)) return 0;
    }

    CScriptRunner runner(kWidth, kHeight, g_dir);
    runner.Services().Downloader().SetFolder(g_dir + "/one.txt");
    if (!runner.Validate(script, err)) return 0;
    std::ostringstream out;
    (void)runner.Execute(script, err, out);

    const std::string scene = WriteScene(runner.Window(), runner.Services());
    QJsonParseError perr{};
    (void)QJsonDocument::fromJson(QByteArray::fromStdString(scene), &perr);
    if (perr.error != QJsonParseError::NoError) {
        std::fprintf(stderr, "scene is not valid JSON: %s at %d\n",
                     perr.errorString().toStdString().c_str(), perr.offset);
        std::abort();
    }
    RemoveWrittenFiles();
    return 0;
}
