// Fuzzes the script language: parsing, checking and running a script against a small offscreen
// chart window (mouse, sizes, commands, scenes and pictures kept in memory, never written).
// Scripts are bounded so that one input stays short: few statements, small sizes and tables,
// and data files only from a folder of the harness's own; downloads never leave the machine.
#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Runner.h"
#include "cli/Script.h"

namespace {

constexpr std::size_t kMaxStatements = 48;
constexpr long long kMaxSide = 400;
constexpr long long kMaxSteps = 32;
constexpr long long kMaxTableValues = 256;
constexpr int kMaxPictures = 2;

std::string g_dataDir;

// Data files the scripts may read by name: the rest of the reader is fuzzed on its own.
void WriteDataFiles()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "plotwell-fuzz-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    g_dataDir = tmpl;
    const std::pair<const char*, const char*> files[] = {
        {"sales.txt", "3\n4\n120\n135\n150\n160\n90\n95\n110\n130\n60\n75\n80\n95\n"},
        {"one.txt", "1\n1\n5\n"},
        {"mixed.txt", "2\n3\n-4\n0\n2.5\n1e3\n-1e-3\n7\n"},
        {"zeros.txt", "2\n2\n0\n0\n0\n0\n"},
        {"bad.txt", "0\n3\n"},
    };
    for (const auto& [name, text] : files)
        std::ofstream(std::filesystem::path(g_dataDir) / name) << text;
}

long long Int(const CScriptToken& t, long long fallback = 0)
{
    const auto v = ScriptInteger(t);
    return v ? *v : fallback;
}

// False for scripts that could run long or reach outside the harness's folder.
bool IsBounded(const std::vector<CScriptStatement>& script)
{
    if (script.size() > kMaxStatements) return false;
    int pictures = 0;
    for (const CScriptStatement& st : script) {
        const auto& a = st.args;
        if (st.name == "@size") {
            for (const CScriptToken& t : a)
                if (Int(t) > kMaxSide) return false;
        } else if (st.name == "@drag") {
            if (a.size() > 4 && Int(a[4]) > kMaxSteps) return false;
        } else if (st.name == "@picture") {
            if (++pictures > kMaxPictures) return false;
        } else if (st.name == "ReadDataFile") {
            if (!a.empty() && a[0].text.find('/') != std::string::npos) return false;
        } else if (st.name == "SetRowsAndCols") {
            if (a.size() == 2 && Int(a[0]) * Int(a[1]) > kMaxTableValues) return false;
        }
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
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<CScriptStatement> script;
    CScriptError err;
    if (!ParseScript(text, script, err) || !IsBounded(script)) return 0;
    CScriptRunner runner(320, 240, g_dataDir);
    // Web addresses are resolved and refused before reaching the network: the folder for
    // download files is a file.
    runner.Services().Downloader().SetFolder(g_dataDir + "/one.txt");
    if (!runner.Validate(script, err)) return 0;
    std::ostringstream out;
    (void)runner.Execute(script, err, out);
    return 0;
}
