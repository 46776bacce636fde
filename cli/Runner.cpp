/*
 * Runs a script against one chart window whose host services are offscreen. Prepare checks every
 * statement first: directives against a fixed table, calls against the dispatch table. It also
 * turns call arguments into typed values, so a bad script runs nothing. Run then takes the
 * prepared statements in order: it queues @answer entries with the services, turns other
 * directives into mouse, key, focus and command events on the window, and sends calls through the
 * dispatch table. Scene JSON and pictures build up in m_pending and are written only by Commit,
 * together with dialog pictures and the clipboard's output.
 */
#include "cli/Runner.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>

#include "cli/Scene.h"
#include "control/KeyInput.h"
#include "control/PictureWriter.h"
#include "dispatch/Dispatch.h"
#include "engine/charts/ChartHandler.h"
#include "engine/window/ChartPaint.h"
#include "engine/window/ChartWnd.h"
#include "platform/qt_painter_dc.h"

namespace {
// Expects a token that CheckArg has already passed as a short; the optional is dereferenced
// unchecked.
short Short(const CScriptToken& t)
{
    return static_cast<short>(*ScriptInteger(t));
}

// A long argument: a signed 32-bit number, or its bits written as 0x80000000 to 0xFFFFFFFF
// (colours and flag words).
std::int32_t Long(const CScriptToken& t)
{
    // Going through uint32 keeps the bit pattern: 0xFFFFFFFF (4294967295) becomes -1, and -5 stays
    // -5.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*ScriptInteger(t)));
}

// Returns no value when the token fits the parameter type, and a message otherwise. kEmpty, and
// any type not listed, gives "bad parameter type".
std::optional<std::string> CheckArg(EDispType type, const CScriptToken& t)
{
    switch (type) {
    case EDispType::kString:
        if (!t.quoted) return "expected a string in double quotes, got " + t.text;
        return std::nullopt;
    case EDispType::kBool:
        if (!ScriptBool(t)) return "expected a boolean (0, 1, TRUE or FALSE), got " + t.text;
        return std::nullopt;
    case EDispType::kShort: {
        auto v = ScriptInteger(t);
        if (!v || *v < -32768 || *v > 32767)
            return "expected a short integer (-32768 to 32767), got " + t.text;
        return std::nullopt;
    }
    case EDispType::kLong: {
        auto v = ScriptInteger(t);
        // Accepts everything from the int32 minimum up to 0xFFFFFFFF, so a 32-bit pattern can be
        // written signed or unsigned: -1 and 4294967295 both pass.
        if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > 0xFFFFFFFFll)
            return "expected a long integer, got " + t.text;
        return std::nullopt;
    }
    case EDispType::kDouble:
        if (!ScriptDouble(t)) return "expected a number, got " + t.text;
        return std::nullopt;
    case EDispType::kEmpty:
        break;
    }
    return "bad parameter type";
}

// A checked token as the value of its parameter's type.
CDispValue ArgValue(EDispType type, const CScriptToken& t)
{
    // Expects a token that CheckArg passed for this same type; kEmpty yields a default-constructed
    // value.
    switch (type) {
    case EDispType::kString:
        return CDispValue::String(t.text);
    case EDispType::kBool:
        return CDispValue::Bool(*ScriptBool(t));
    case EDispType::kShort:
        return CDispValue::Short(Short(t));
    case EDispType::kLong:
        return CDispValue::Long(Long(t));
    case EDispType::kDouble:
        return CDispValue::Double(*ScriptDouble(t));
    case EDispType::kEmpty:
        break;
    }
    return {};
}

// Directive signatures: integer argument counts (min, max), or a single string.
struct CDirective {
    // Written with its leading '@', compared exactly by FindDirective.
    const char* name;
    int minInts;
    int maxInts;
    // A directive taking exactly one quoted string; its integer counts are not used.
    bool stringArg;
    // False would make Prepare reject the directive; every entry in the table has it true.
    bool built;
};

// @answer and @key list no integers and no string because Prepare handles them separately, before
// the string and count checks.
const CDirective kDirectives[] = {
    {"@size", 2, 2, false, true},    {"@down", 2, 2, false, true},
    {"@up", 2, 2, false, true},      {"@move", 2, 2, false, true},
    {"@click", 2, 2, false, true},   {"@dblclick", 2, 2, false, true},
    {"@rclick", 2, 2, false, true},  {"@drag", 4, 5, false, true},
    {"@command", 1, 1, false, true}, {"@type", 0, 0, true, true},
    {"@scene", 0, 0, true, true},    {"@picture", 0, 0, true, true},
    {"@answer", 0, 0, false, true},  {"@document", 0, 0, true, true},
    {"@key", 0, 0, false, true},     {"@hover", 2, 2, false, true},
    {"@focus", 1, 1, false, true},
};

// A linear scan with an exact, case-sensitive match; an unknown name gives nullptr.
const CDirective* FindDirective(const std::string& name)
{
    for (const auto& d : kDirectives)
        if (name == d.name) return &d;
    return nullptr;
}

// Expects a token already checked as an integer.
int Int(const CScriptToken& t)
{
    return static_cast<int>(*ScriptInteger(t));
}

// The range of identifiers @command accepts, besides kPrintCommand.
constexpr int kFirstCommand = 32768;
constexpr int kLastCommand = 32789;
// The standard print command, outside the context menus' range; the window routes it too.
constexpr int kPrintCommand = 57607;

// Whether a menu command's work is built, as the window answers it: OnCommand is false for a
// command it cannot carry out. A bare window (no host, no chart) is asked, before anything runs,
// so a script that sends a command that is not built fails without running at all.
bool IsCommandBuilt(int nId)
{
    // Each query builds a fresh window with no host and no chart, so the answer depends only on
    // the command identifier.
    CChartWnd probe;
    return probe.OnCommand(nId);
}
}  // namespace

// Returns empty for names that are not picture files, which Prepare and QueuePicture treat as
// unsupported. BMP is the fallback for a recognised extension.
std::string PictureFormatOf(const std::string& path)
{
    if (!IsPictureExtension(path)) return {};
    switch (PictureFormatOfPath(path)) {
    case EPictureFormat::kPng:
        return "png";
    case EPictureFormat::kSvg:
        return "svg";
    case EPictureFormat::kPdf:
        return "pdf";
    case EPictureFormat::kBmp:
        break;
    }
    return "bmp";
}

bool RenderPicture(CChartWnd& wnd, int width, int height, bool bWindow, const std::string& format,
                   std::vector<std::uint8_t>& bytes)
{
    // An empty format fails without rendering. Otherwise a file name is rebuilt from the format so
    // that the same path mapping picks the encoder.
    if (format.empty()) return false;
    return EncodePicture(wnd, width, height, bWindow, PictureFormatOfPath("picture." + format),
                         bytes);
}

// m_svc must be built before m_wnd, which takes pointers to it and its text measurer. The header
// declares them in that order.
CScriptRunner::CScriptRunner(int width, int height, std::string scriptDir)
    : m_svc(width, height),
      m_wnd(std::make_unique<CChartWnd>(&m_svc, &m_svc.TextMeasurer())),
      m_scriptDir(std::move(scriptDir))
{
    // A new control window gets its first size at once: margins 10 and an (empty) rebuild.
    ResizeChartWindow(*m_wnd);
}

CScriptRunner::~CScriptRunner() = default;

bool CScriptRunner::Validate(const std::vector<CScriptStatement>& script, CScriptError& err) const
{
    // Runs the full check and throws away the prepared statements.
    CPreparedScript prepared;
    return Prepare(script, prepared, err);
}

bool CScriptRunner::Prepare(const std::vector<CScriptStatement>& script, CPreparedScript& out,
                            CScriptError& err) const
{
    // On failure, out holds the statements read so far, with the failing one last.
    out.clear();
    out.reserve(script.size());
    for (const auto& st : script) {
        CPreparedStatement& prepared = out.emplace_back();
        prepared.st = st;
        // A leading '@' marks a directive. An empty name falls through to the method lookup and
        // fails as an unknown method.
        if (!st.name.empty() && st.name[0] == '@') {
            const CDirective* d = FindDirective(st.name);
            if (!d) {
                err = {st.line, "unknown directive " + st.name};
                return false;
            }
            if (!d->built) {
                err = {st.line,
                       st.name + " is not available: the feature behind it is not built yet"};
                return false;
            }
            if (st.name == "@answer") {
                CDialogAnswer& answer = prepared.answer.emplace();
                std::string why;
                if (!ParseAnswer(st, answer, why)) {
                    err = {st.line, "@answer " + why};
                    return false;
                }
                // Only an accepted file answer carries a path, and it is resolved against the
                // script's folder.
                if (answer.file && answer.ok) answer.path = ScriptRelative(answer.path);
                continue;
            }
            if (st.name == "@key") {
                UINT nKey = 0;
                InputFlags flags = 0;
                // The key text is parsed here only to check it; RunDirective parses it again when
                // it runs.
                if (st.args.size() != 1 || !KeyFromPortableText(st.args[0].text, nKey, flags)) {
                    err = {st.line, "@key takes one key sequence in Qt's portable text, such as "
                                    "Ctrl+Z, Shift+Tab or F2"};
                    return false;
                }
                continue;
            }
            if (d->stringArg) {
                if (st.args.size() != 1 || !st.args[0].quoted) {
                    err = {st.line, st.name + " takes one string in double quotes"};
                    return false;
                }
                // A string directive that writes a picture must name a supported format up front,
                // so the run cannot fail on it later.
                if ((st.name == "@picture") && PictureFormatOf(st.args[0].text).empty()) {
                    err = {st.line, "@picture writes .png, .bmp, .svg or .pdf files"};
                    return false;
                }
                continue;
            }
            int n = static_cast<int>(st.args.size());
            // For example, @drag with 3 arguments fails with "takes 4 or 5 integer arguments".
            if (n < d->minInts || n > d->maxInts) {
                err = {st.line,
                       st.name + " takes " + std::to_string(d->minInts) +
                           (d->maxInts > d->minInts ? " or " + std::to_string(d->maxInts) : "") +
                           " integer arguments"};
                return false;
            }
            for (const auto& a : st.args) {
                auto v = ScriptInteger(a);
                // Every integer argument must lie within -100000 to 100000.
                if (!v || *v < -100000 || *v > 100000) {
                    err = {st.line, st.name + ": expected an integer, got " + a.text};
                    return false;
                }
            }
            if (st.name == "@command") {
                int id = Int(st.args[0]);
                if ((id < kFirstCommand || id > kLastCommand) && id != kPrintCommand) {
                    err = {st.line, "@command takes a menu command identifier from 32768 to 32789 "
                                    "or 57607 (print)"};
                    return false;
                }
                // Asks a probe window at check time, so a command without a built feature stops
                // the script before anything runs.
                if (!IsCommandBuilt(id)) {
                    err = {st.line, "menu command " + std::to_string(id) +
                                        " is not available: its feature is not built yet"};
                    return false;
                }
            }
            if (st.name == "@size" && (Int(st.args[0]) <= 0 || Int(st.args[1]) <= 0)) {
                err = {st.line, "@size needs a positive width and height"};
                return false;
            }
            // A count of 0 is allowed: the drag then presses at the start and releases at the end
            // with no moves between.
            if (st.name == "@drag" && n == 5 && Int(st.args[4]) < 0) {
                err = {st.line, "@drag needs a step count of 0 or more"};
                return false;
            }
            continue;
        }
        // Anything that is not a directive must name a dispatch member.
        const CDispMember* m = FindDispMember(st.name);
        if (!m) {
            err = {st.line, "unknown method " + st.name};
            return false;
        }
        const size_t want = m->params.size();
        // The argument count must match the member's parameters exactly.
        if (st.args.size() != want) {
            err = {st.line, st.name + " takes " + std::to_string(want) + " argument" +
                                (want == 1 ? "" : "s") + ", got " + std::to_string(st.args.size())};
            return false;
        }
        for (size_t i = 0; i < want; ++i)
            if (auto why = CheckArg(m->params[i].type, st.args[i])) {
                err = {st.line, st.name + " argument " + std::to_string(i + 1) + ": " + *why};
                return false;
            }
        // Only calls get a member; RunStatement uses it without a null check.
        prepared.member = m;
        // After conversion, a ReadDataFile call whose second argument is true has its first
        // argument resolved against the script's folder.
        for (size_t i = 0; i < want; ++i)
            prepared.args.push_back(ArgValue(m->params[i].type, st.args[i]));
        // Data files named by a script are found beside the script.
        if (m->dispid == kDispidReadDataFile && prepared.args[1].AsBool())
            prepared.args[0] = CDispValue::String(ScriptRelative(prepared.args[0].AsString()));
    }
    return true;
}

bool CScriptRunner::Execute(const std::vector<CScriptStatement>& script, CScriptError& err,
                            std::ostream& out)
{
    CPreparedScript prepared;
    // Run starts only when the whole script prepared cleanly.
    return Prepare(script, prepared, err) && Run(prepared, err, out);
}

bool CScriptRunner::Run(const CPreparedScript& script, CScriptError& err, std::ostream& out)
{
    // Stops at the first failing statement; anything queued in m_pending stays unwritten unless
    // Commit is called.
    for (const auto& st : script) {
        if (!RunStatement(st, err, out)) return false;
        // A dialog answer that failed inside the statement stops the run, reported at its
        // @answer.
        if (auto dialogErr = m_svc.TakeDialogError()) {
            err = *dialogErr;
            return false;
        }
    }
    return true;
}

std::string CScriptRunner::ScriptRelative(const std::string& path) const
{
    // Absolute paths, and any path when the script folder is unknown, come back unchanged. For
    // example, folder "tests" and "data.csv" give "tests/data.csv".
    std::filesystem::path p(path);
    if (m_scriptDir.empty() || !p.is_relative()) return path;
    return (std::filesystem::path(m_scriptDir) / p).string();
}

bool CScriptRunner::RunStatement(const CPreparedStatement& prepared, CScriptError& err,
                                 std::ostream& out)
{
    const CScriptStatement& st = prepared.st;
    // An @answer only queues the answer for a later dialog; it opens nothing itself.
    if (prepared.answer) {
        m_svc.QueueAnswer(*prepared.answer);
        return true;
    }
    // Other directives are read from their tokens, which Prepare already checked.
    if (st.name[0] == '@') return RunDirective(st, err);
    const CDispMember* m = prepared.member;
    // Passes this runner as the target, so the call acts on m_wnd through DispatchChart.
    const CDispResult r = InvokeDispatch(*this, m->dispid, prepared.args);
    if (!r.Ok()) {
        err = {st.line, r.message};
        return false;
    }
    // Only boolean results are printed, as the name followed by " -> TRUE" or " -> FALSE".
    if (m->result == EDispType::kBool)
        out << st.name << " -> " << (r.value.AsBool() ? "TRUE" : "FALSE") << "\n";
    return true;
}

void CScriptRunner::MouseDown(int x, int y)
{
    // The flag is set after the window handles the press, so later moves carry the left button.
    m_wnd->OnMouseDown(kMkLButton, POINT{x, y});
    m_bLeftDown = true;
}

void CScriptRunner::MouseUp(int x, int y)
{
    // The flag is cleared before the window sees the release.
    m_bLeftDown = false;
    m_wnd->OnMouseUp(0, POINT{x, y});
}

void CScriptRunner::MouseMove(int x, int y, bool bButtons)
{
    // A move carries the left button only when asked to and a press is held; a @move with no press
    // is a bare move.
    m_wnd->OnMouseMove(bButtons && m_bLeftDown ? kMkLButton : 0, POINT{x, y});
}

bool CScriptRunner::RunDirective(const CScriptStatement& st, CScriptError& err)
{
    const auto& a = st.args;
    const std::string& n = st.name;
    if (n == "@size") {
        // Resizes the offscreen client, then lets the window lay out for the new size.
        m_svc.Resize(Int(a[0]), Int(a[1]));
        ResizeChartWindow(*m_wnd);
    } else if (n == "@down")
        MouseDown(Int(a[0]), Int(a[1]));
    else if (n == "@up")
        MouseUp(Int(a[0]), Int(a[1]));
    else if (n == "@move")
        MouseMove(Int(a[0]), Int(a[1]));
    else if (n == "@hover") {
        // As the widget's tooltip: a move without buttons, then what is under the pointer;
        // nothing while a button is held, a drag goes on or the editor is open.
        MouseMove(Int(a[0]), Int(a[1]), false);
        const CChartHandler* pHandler = m_wnd->GetChartHandler();
        std::optional<CHoverInfo> hover;
        // Asks the window for hover information only when no button is held, no handler is
        // dragging and no in-place editor is open.
        if (!m_bLeftDown && !(pHandler && pHandler->IsDragging()) && !m_svc.IsEditorShown())
            hover = m_wnd->HoverAt(POINT{Int(a[0]), Int(a[1])});
        // The tooltip is cleared whenever nothing is found or the hover is suppressed.
        m_svc.m_tooltip = hover ? std::optional<std::string>(hover->text) : std::nullopt;
    } else if (n == "@click") {
        MouseDown(Int(a[0]), Int(a[1]));
        MouseUp(Int(a[0]), Int(a[1]));
    } else if (n == "@dblclick") {
        // The system's order: down, up, double click, up.
        MouseDown(Int(a[0]), Int(a[1]));
        MouseUp(Int(a[0]), Int(a[1]));
        m_wnd->OnDoubleClick(kMkLButton, POINT{Int(a[0]), Int(a[1])});
        MouseUp(Int(a[0]), Int(a[1]));
    } else if (n == "@rclick")
        m_wnd->OnRightButtonDown(kMkRButton, POINT{Int(a[0]), Int(a[1])});
    else if (n == "@drag") {
        int x1 = Int(a[0]), y1 = Int(a[1]), x2 = Int(a[2]), y2 = Int(a[3]);
        // Defaults to 8 steps. Each step moves to a rounded fraction of the way: from (0,0) to
        // (10,5) in 4 steps gives (3,1), (5,3), (8,4), (10,5).
        int steps = a.size() > 4 ? Int(a[4]) : 8;
        // The hand reaches the start point before pressing: the handlers decide what a press
        // does (resize, move, select) from where the mouse last moved.
        MouseMove(x1, y1, false);
        MouseDown(x1, y1);
        for (int i = 1; i <= steps; ++i)
            MouseMove(x1 + static_cast<int>(std::lround(double(x2 - x1) * i / steps)),
                      y1 + static_cast<int>(std::lround(double(y2 - y1) * i / steps)));
        // Released at the end point, which the last step has already reached when there is at
        // least one step.
        MouseUp(x2, y2);
    } else if (n == "@command")
        m_wnd->OnCommand(Int(a[0]));
    else if (n == "@key") {
        // The key reaches the window as the widget's key press does.
        UINT nKey = 0;
        InputFlags flags = 0;
        // Parsed again; Prepare guaranteed it succeeds.
        KeyFromPortableText(a[0].text, nKey, flags);
        // An open editor has the focus: Esc is its own and cancels the edit, as in the widget.
        if (m_svc.IsEditorShown() && nKey == kVkEscape && flags == 0)
            m_wnd->CancelInplaceEdit();
        else
            m_wnd->OnKeyDown(nKey, flags);
    } else if (n == "@focus")
        // The window gains (1) or loses (0) the keyboard focus, as the widget tells it.
        m_wnd->OnFocusChanged(Int(a[0]) != 0);
    else if (n == "@type") {
        // Whether an editor is open is known only while running, so this check cannot happen in
        // Prepare.
        if (!m_svc.IsEditorShown()) {
            err = {st.line, "@type needs an open in-place editor (click a selected title first)"};
            return false;
        }
        m_svc.SetInplaceEditorText(a[0].text);
    } else if (n == "@scene")
        QueueScene(a[0].text);
    else if (n == "@document")
        m_svc.Downloader().SetDocumentUrl(a[0].text);
    else if (n == "@picture") {
        // Renders now at the current client size; a failure is reported at this statement.
        if (!QueuePicture(a[0].text)) {
            err = {st.line, "cannot render the picture"};
            return false;
        }
    }
    return true;
}

void CScriptRunner::QueueScene(const std::string& path)
{
    // Captures the scene as it is at this statement, not as it is at the end of the run.
    std::string json = WriteScene(*m_wnd, m_svc);
    m_pending.emplace_back(path, std::vector<std::uint8_t>(json.begin(), json.end()));
}

bool CScriptRunner::QueuePicture(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    // The picture uses the window's own look, with selection marks, rather than the exported chart
    // look.
    if (!RenderPicture(*m_wnd, m_svc.m_size.cx, m_svc.m_size.cy, true, PictureFormatOf(path),
                       bytes))
        return false;
    m_pending.emplace_back(path, std::move(bytes));
    return true;
}

void CScriptRunner::SetDialogsFolder(const std::string& dir)
{
    m_dialogsDir = dir;
    // Dialogs are grabbed as pictures only when a folder is set.
    m_svc.m_bGrabDialogs = !dir.empty();
}

bool CScriptRunner::Commit(std::string& failedPath)
{
    if (!m_dialogsDir.empty()) {
        // Pictures are numbered as the scene lists the dialogs; file dialogs have none.
        std::error_code ec;
        // Creates the folder first; a failure reports the folder itself as the failing path.
        std::filesystem::create_directories(m_dialogsDir, ec);
        if (ec) {
            failedPath = m_dialogsDir;
            return false;
        }
        for (size_t i = 0; i < m_svc.m_dialogs.size(); ++i) {
            const auto& png = m_svc.m_dialogs[i].png;
            if (png.empty()) continue;
            char name[32];
            // Names follow each dialog's position in the recorded list, not a running count of
            // pictures. For example, if the second dialog has no picture, the third is still
            // written as 03.png.
            std::snprintf(name, sizeof name, "%02zu.png", i + 1);
            m_pending.emplace_back((std::filesystem::path(m_dialogsDir) / name).string(), png);
        }
    }
    // Clipboard files are written only when an output folder is set and something was copied.
    if (!m_outputDir.empty() && m_svc.m_clipboard) {
        std::error_code ec;
        std::filesystem::create_directories(m_outputDir, ec);
        if (ec) {
            failedPath = m_outputDir;
            return false;
        }
        const std::filesystem::path dir(m_outputDir);
        m_pending.emplace_back((dir / "clipboard.png").string(), m_svc.m_clipboard->png);
        m_pending.emplace_back((dir / "clipboard.svg").string(), m_svc.m_clipboard->svg);
    }
    for (const auto& [path, bytes] : m_pending) {
        FILE* f = std::fopen(path.c_str(), "wb");
        bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        // A failing fclose also counts as a failed write, so buffered data that never reached the
        // file is reported.
        if (f) ok = (std::fclose(f) == 0) && ok;
        if (!ok) {
            failedPath = path;
            return false;
        }
    }
    // Cleared only after every file has been written.
    m_pending.clear();
    return true;
}
