// Runs plotwell scripts against a chart window with an offscreen client area.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Offscreen.h"
#include "cli/Script.h"
#include "dispatch/Dispatch.h"

class CChartWnd;

// Picture output formats by file name: "png", "bmp", "svg" or "pdf"; empty for other names.
std::string PictureFormatOf(const std::string& path);

// Renders a picture of the window into encoded file bytes. bWindow: the window's current look
// (grey background, selection marks); otherwise the exported picture (white, chart only).
bool RenderPicture(CChartWnd& wnd, int width, int height, bool bWindow, const std::string& format,
                   std::vector<std::uint8_t>& bytes);

// A statement checked and read once, ready to run: a call with its argument values, an @answer
// with its answer, or another directive (read from its tokens as it runs).
struct CPreparedStatement {
    CScriptStatement st;
    const CDispMember* member = nullptr;  // calls
    std::vector<CDispValue> args;         // calls
    std::optional<CDialogAnswer> answer;  // @answer, file paths resolved
};
using CPreparedScript = std::vector<CPreparedStatement>;

// Calls go through the control's dispatch table, acting on this runner's chart window; the
// about box opens offscreen and is answered like the other dialogs.
class CScriptRunner : public IDispatchTarget {
public:
    CScriptRunner(int width, int height, std::string scriptDir);
    ~CScriptRunner() override;

    // Checks every statement (names, argument counts and types, features) and reads its
    // arguments into out; nothing runs.
    bool Prepare(const std::vector<CScriptStatement>& script, CPreparedScript& out,
                 CScriptError& err) const;
    // Runs prepared statements; results of calls go to out. Files named by @scene and @picture
    // are kept in memory until Commit, so a failing run writes nothing.
    bool Run(const CPreparedScript& script, CScriptError& err, std::ostream& out);
    // Prepare alone, and Prepare then Run: a script that does not check runs nothing.
    bool Validate(const std::vector<CScriptStatement>& script, CScriptError& err) const;
    bool Execute(const std::vector<CScriptStatement>& script, CScriptError& err, std::ostream& out);

    void QueueScene(const std::string& path);
    bool QueuePicture(const std::string& path);
    // Keeps a picture of every dialog as it opened, written by Commit as DIR/01.png, ...
    void SetDialogsFolder(const std::string& dir);
    // The folder of what the run put out besides the scene and pictures: the clipboard's last
    // picture as DIR/clipboard.png and DIR/clipboard.svg, written by Commit (none copied: none).
    void SetOutputFolder(const std::string& dir) { m_outputDir = dir; }
    // Writes the queued files (and dialog pictures); false (with the failing path) when one
    // cannot be written.
    bool Commit(std::string& failedPath);

    CChartWnd& Window() { return *m_wnd; }
    CChartWnd& DispatchChart() override { return *m_wnd; }
    void ShowAboutBox() override { m_svc.RunAboutBox(); }
    COffscreenServices& Services() { return m_svc; }

private:
    bool RunStatement(const CPreparedStatement& prepared, CScriptError& err, std::ostream& out);
    bool RunDirective(const CScriptStatement& st, CScriptError& err);
    // A file named by the script, relative to the script's folder.
    std::string ScriptRelative(const std::string& path) const;
    void MouseDown(int x, int y);
    void MouseUp(int x, int y);
    // bButtons: with the button state held (false: a bare move).
    void MouseMove(int x, int y, bool bButtons = true);

    COffscreenServices m_svc;
    std::unique_ptr<CChartWnd> m_wnd;
    std::string m_scriptDir;
    std::string m_dialogsDir;
    std::string m_outputDir;
    bool m_bLeftDown = false;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> m_pending;
};
