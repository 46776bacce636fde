// plotwell: the chart control from the command line.
//   plotwell render DATAFILE [--type N] [--size WxH] [--show FLAGS] --out FILE
//   plotwell run SCRIPT [--size WxH] [--scene FILE] [--picture FILE] [--dialogs DIR] [--out DIR]
//   plotwell describe
//   plotwell --help
//   plotwell --version
// render, run and describe also take --lang en|zh.
#include <QApplication>
#include <QLocale>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "cli/Runner.h"
#include "cli/Scene.h"
#include "cli/Usage.h"
#include "dispatch/Dispatch.h"
#include "engine/window/ChartPrint.h"
#include "engine/window/ChartWnd.h"
#include "plotwell/Translations.h"

namespace {
// Bad options, a bad script or a script error end with kExitUsage (2); a run that fails while
// reading, rendering or writing ends with kExitFailure (1).
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// This holds the handler that was installed before FilterQtMessages (set in main), so messages
// that are not filtered still reach it.
QtMessageHandler g_qtMessages = nullptr;

// The offscreen platform warns whenever a dialog with a size constraint is shown; it says
// nothing about the run and would mix with the control's messages on standard error.
void FilterQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Only this exact text is dropped. Other messages go to the previous handler, or to standard
    // error in Qt's configured format when there was none.
    if (text == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    if (g_qtMessages)
        g_qtMessages(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

int Usage(const char* why)
{
    // A null why prints only the synopsis, as when no command is given.
    if (why) std::fprintf(stderr, "plotwell: %s\n", why);
    std::fputs(UsageSynopsis().c_str(), stderr);
    return kExitUsage;
}

// Reads WIDTHxHEIGHT into w and h; otherwise says what is wrong with it, naming the side that is
// out of range (a picture side is 1 to kMaxPictureSide pixels).
std::string ParseSize(const std::string& s, int& w, int& h)
{
    const std::string malformed = "--size takes WIDTHxHEIGHT";
    // The split is at the first 'x'. For "800x600x2" the height text is "600x2", which is neither
    // digits nor an integer, so the size is malformed.
    const auto x = s.find('x');
    if (x == std::string::npos) return malformed;
    const std::string texts[2] = {s.substr(0, x), s.substr(x + 1)};
    const char* const names[2] = {"width", "height"};
    int sides[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const std::string& text = texts[i];
        // The digits test separates a malformed size from one out of range. "99999999999" is all
        // digits but ScriptInteger refuses it (over 32 bits), so the range message names the side.
        // "-5" parses to -5 and gets the range message too, and "0x200" is taken as hex 512.
        const bool digits =
            !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
        const auto n = ScriptInteger(CScriptToken{false, text});
        if (!n && !digits) return malformed;
        if (!n || *n < kMinPictureSide || *n > kMaxPictureSide)
            return "--size: the " + std::string(names[i]) + " must be " +
                   std::to_string(kMinPictureSide) + " to " + std::to_string(kMaxPictureSide) +
                   ", got " + text;
        sides[i] = static_cast<int>(*n);
    }
    // w and h change only after both sides pass, so a rejected size leaves the callers' defaults
    // in place.
    w = sides[0];
    h = sides[1];
    return {};
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // The stream state after flush reports failure to open the file as well as failure to write
    // it.
    return bool(f.flush());
}

// Takes --lang LANG out of the arguments into lang; false (with why) for a bad or second one.
bool TakeLanguage(std::vector<char*>& args, std::string& lang, std::string& why)
{
    for (size_t i = 0; i < args.size(); ++i) {
        if (std::strcmp(args[i], "--lang") != 0) continue;
        if (!lang.empty()) {
            why = "--lang given twice";
            return false;
        }
        // The value must be exactly en or zh; a --lang with nothing after it is refused the same
        // way.
        if (i + 1 >= args.size() ||
            (std::strcmp(args[i + 1], "en") != 0 && std::strcmp(args[i + 1], "zh") != 0)) {
            why = "--lang takes en or zh";
            return false;
        }
        lang = args[i + 1];
        // The option and its value are removed as a pair. The --i makes the loop look again at the
        // element that moved into slot i; at i = 0 the unsigned wrap is undone by the ++i.
        args.erase(args.begin() + std::ptrdiff_t(i), args.begin() + std::ptrdiff_t(i) + 2);
        --i;
    }
    return true;
}

// The language of the run: --lang, else PLOTWELL_LANG (en, zh or a locale name such as en_GB;
// "system" follows the user's locale), else none: the source texts, nothing loaded.
void ChooseLanguage(const std::string& lang)
{
    QString name = QString::fromStdString(lang);
    if (name.isEmpty()) name = qEnvironmentVariable("PLOTWELL_LANG");
    if (name.isEmpty()) return;
    const QLocale locale = name == QLatin1String("system") ? QLocale::system()
                           : name == QLatin1String("en")   ? QLocale(QLocale::English)
                           : name == QLatin1String("zh") ? QLocale(QLocale::Chinese, QLocale::China)
                                                         : QLocale(name);
    // Only an explicit --lang warns when no texts are found; a language taken from PLOTWELL_LANG
    // falls back to the source texts silently.
    if (!plotwell::installTranslator(locale) && !lang.empty())
        std::fprintf(stderr, "plotwell: no %s texts found, showing the source texts\n",
                     lang.c_str());
}

int Render(int argc, char** argv)
{
    std::string data, out;
    // These are the defaults when options are absent: type 1, an 800 by 600 picture, and the
    // chart's own display flags.
    int type = 1, w = 800, h = 600;
    bool haveShow = false;
    DWORD show = 0;
    for (int i = 0; i < argc; ++i) {
        std::string a = argv[i];
        // next() moves i past the value so the loop does not read it as a data file name; it
        // returns null when the option is the last argument.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--type") {
            const char* v = next();
            // A missing value becomes empty text, which ScriptInteger refuses, so the usage
            // message is printed.
            CScriptToken t{false, v ? v : ""};
            auto n = ScriptInteger(t);
            if (!n) return Usage("--type takes a chart type number");
            if (!IsChartTypeNumber(*n))
                return Usage(("--type " + t.text + " is not a chart type that draws (" +
                              ChartTypeRanges() + ", listed by plotwell --help)")
                                 .c_str());
            type = int(*n);
        } else if (a == "--size") {
            const char* v = next();
            if (!v) return Usage("--size takes WIDTHxHEIGHT");
            if (const std::string why = ParseSize(v, w, h); !why.empty()) return Usage(why.c_str());
        } else if (a == "--show") {
            const char* v = next();
            CScriptToken t{false, v ? v : ""};
            auto n = ScriptInteger(t);
            // The flag word may be hex or decimal up to 0xFFFFFFFF; negative numbers are refused.
            if (!n || *n < 0) return Usage("--show takes the display flag word in hex or decimal");
            show = DWORD(*n);
            haveShow = true;
        } else if (a == "--out") {
            const char* v = next();
            if (!v) return Usage("--out takes a file name");
            out = v;
        } else if (!a.empty() && a[0] == '-')
            return Usage(("unknown option " + a).c_str());
        else if (data.empty())
            data = a;
        else
            return Usage("one data file only");
    }
    if (data.empty() || out.empty()) return Usage("render needs a data file and --out FILE");
    // The format comes from the extension of the --out name and is checked only after all options
    // are read.
    std::string format = PictureFormatOf(out);
    if (format.empty()) return Usage("--out writes .png, .bmp, .svg or .pdf files");

    COffscreenServices svc(w, h);
    CChartWnd wnd(&svc, &svc.TextMeasurer());
    // Nothing is printed here when the data file cannot be read; the exit is kExitFailure.
    if (!wnd.ReadDataFile(data, TRUE)) return kExitFailure;
    // The type and the flags are set before CreateChart, so the chart is built with them before it
    // is rendered.
    wnd.SetChartType(short(type));
    if (haveShow) wnd.SetShowFlags(show);
    wnd.CreateChart();
    std::vector<std::uint8_t> bytes;
    // A failed render and a failed write both give the same "cannot write" message.
    if (!RenderPicture(wnd, w, h, false, format, bytes) || !WriteFile(out, bytes)) {
        std::fprintf(stderr, "plotwell: cannot write %s\n", out.c_str());
        return kExitFailure;
    }
    std::printf("wrote %s (%dx%d, type %d)\n", out.c_str(), w, h, type);
    return 0;
}

int Run(int argc, char** argv)
{
    std::string script, scene, picture, dialogs, outDir;
    int w = 800, h = 600;
    for (int i = 0; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--size") {
            const char* v = next();
            if (!v) return Usage("--size takes WIDTHxHEIGHT");
            if (const std::string why = ParseSize(v, w, h); !why.empty()) return Usage(why.c_str());
        } else if (a == "--scene") {
            const char* v = next();
            if (!v) return Usage("--scene takes a file name");
            scene = v;
        } else if (a == "--picture") {
            const char* v = next();
            if (!v) return Usage("--picture takes a file name");
            picture = v;
            // Unlike render's --out, the picture format is checked as soon as the option is read.
            if (PictureFormatOf(picture).empty())
                return Usage("--picture writes .png, .bmp, .svg or .pdf files");
        } else if (a == "--dialogs") {
            const char* v = next();
            // An empty string is refused as a folder, as with --out below.
            if (!v || !*v) return Usage("--dialogs takes a folder");
            dialogs = v;
        } else if (a == "--out") {
            const char* v = next();
            if (!v || !*v) return Usage("--out takes a folder");
            outDir = v;
        } else if (!a.empty() && a[0] == '-')
            return Usage(("unknown option " + a).c_str());
        else if (script.empty())
            script = a;
        else
            return Usage("one script only");
    }
    if (script.empty()) return Usage("run needs a script");

    // Reading in binary keeps any '\r' bytes; ParseLine treats them as blanks.
    std::ifstream in(script, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read the script\n", script.c_str());
        return kExitUsage;
    }
    std::stringstream text;
    text << in.rdbuf();

    std::vector<CScriptStatement> statements;
    CPreparedScript prepared;
    CScriptError err;
    // This is the script's folder, empty when the script is named without one.
    std::string dir = std::filesystem::path(script).parent_path().string();
    CScriptRunner runner(w, h, dir);
    runner.SetDialogsFolder(dialogs);
    runner.SetOutputFolder(outDir);
    // Parsing, preparing and running stop at the first stage that fails. Each stage fills err,
    // which is reported as SCRIPT:LINE: REASON with exit code 2.
    if (!ParseScript(text.str(), statements, err) || !runner.Prepare(statements, prepared, err) ||
        !runner.Run(prepared, err, std::cout)) {
        std::fprintf(stderr, "%s:%d: %s\n", script.c_str(), err.line, err.reason.c_str());
        return kExitUsage;
    }
    // The scene and picture requests are queued only after the script has run without error;
    // Commit names the first path it could not write in failed.
    if (!scene.empty()) runner.QueueScene(scene);
    if (!picture.empty() && !runner.QueuePicture(picture)) {
        std::fprintf(stderr, "plotwell: cannot render %s\n", picture.c_str());
        return kExitFailure;
    }
    std::string failed;
    if (!runner.Commit(failed)) {
        std::fprintf(stderr, "plotwell: cannot write %s\n", failed.c_str());
        return kExitFailure;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    // Qt draws offscreen unless the caller has chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Qt wants a private runtime folder; without one it complains on every run.
        std::string dir = "/tmp/plotwell-runtime-" + std::to_string(getuid());
        struct stat st {};
        // An existing folder is used only if lstat (which does not follow a symlink) shows a
        // directory owned by this user with no group or other permission bits. Otherwise
        // XDG_RUNTIME_DIR stays unset.
        bool ok = mkdir(dir.c_str(), 0700) == 0 ||
                  (errno == EEXIST && lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
                   st.st_uid == getuid() && (st.st_mode & 0077) == 0);
        if (ok) qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dir));
    }
    // The arguments are copied so TakeLanguage can remove entries; the pushed nullptr keeps
    // argv[argc] null as in the original array.
    std::vector<char*> args(argv, argv + argc);
    std::string lang, why;
    if (!TakeLanguage(args, lang, why)) return Usage(why.c_str());
    argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    argv = args.data();
    // With no command, only the synopsis is printed, with exit code 2.
    if (argc < 2) return Usage(nullptr);
    std::string cmd = argv[1];
    // Help and --version are handled before the check on --lang, so they accept it and ignore it.
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    if (cmd == "--version") {
        if (argc > 2) return Usage("--version takes no arguments");
        std::printf("plotwell %s\n", PLOTWELL_VERSION);
        return 0;
    }
    if (!lang.empty() && cmd != "render" && cmd != "run" && cmd != "describe")
        return Usage("--lang goes with render, run or describe");
    // describe prints the dispatch description without creating the Qt application.
    if (cmd == "describe") {
        if (argc > 2) return Usage("describe takes no arguments");
        std::fputs(DescribeDispatchJson().c_str(), stdout);
        return 0;
    }
    // A widget application: dialogs may open while a script runs.
    int qargc = 1;
    // qargc is 1 so Qt sees only the program name and removes none of the options. It lives until
    // main returns, which outlasts app, as QApplication's int& parameter needs.
    QApplication app(qargc, argv);
    g_qtMessages = qInstallMessageHandler(FilterQtMessages);
    ChooseLanguage(lang);
    // argv + 2 skips the program name and the command, so the option loops see only their own
    // arguments.
    if (cmd == "render") return Render(argc - 2, argv + 2);
    if (cmd == "run") return Run(argc - 2, argv + 2);
    return Usage(("unknown command " + cmd).c_str());
}
