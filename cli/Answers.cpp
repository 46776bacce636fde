/*
 * Turns the tokens of an @answer statement into a CDialogAnswer. The words file, print and
 * preview, when unquoted, take exactly one path or cancel. Any other first word is a dialog
 * caption, followed by KEY=VALUE pairs and an optional closing word. On error the function returns
 * false with why set. out is reset at the start, so nothing of an earlier answer carries over.
 */
#include "cli/Answers.h"

#include <cctype>
#include <filesystem>

namespace {
// A quoted word is never a closing word, so a quoted "ok" falls through to the KEY=VALUE check and
// fails there for want of '='.
bool IsClosingWord(const CScriptToken& t)
{
    return !t.quoted &&
           (t.text == "ok" || t.text == "cancel" || t.text == "finish" || t.text == "next");
}
}  // namespace

bool ParseAnswer(const CScriptStatement& st, CDialogAnswer& out, std::string& why)
{
    const auto& a = st.args;
    out = CDialogAnswer{};
    out.line = st.line;
    if (a.empty()) {
        why = "takes a dialog caption or file";
        return false;
    }
    const std::string& kind = a[0].text;
    // Only the unquoted forms select a file-like answer; a quoted "file" is taken as a caption.
    if (!a[0].quoted && (kind == "file" || kind == "print" || kind == "preview")) {
        out.file = true;
        out.caption = kind;
        const std::string usage =
            kind == "preview" ? "preview takes a .png path" : kind + " takes a path or cancel";
        if (a.size() != 2 || a[1].text.empty()) {
            why = usage;
            return false;
        }
        // Preview has no cancel form: "preview cancel" becomes the path "cancel" and then fails
        // the .png check below.
        if (!a[1].quoted && a[1].text == "cancel" && kind != "preview") {
            out.ok = false;
            out.closing = "cancel";
        } else
            out.path = a[1].text;
        // The extension is lowercased, so "out/Chart.PDF" gives ".pdf" and passes. A print cancel
        // has an empty path, but out.ok is false, so the .pdf test is skipped.
        auto ext = std::filesystem::path(out.path).extension().string();
        for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if ((kind == "print" && out.ok && ext != ".pdf") || (kind == "preview" && ext != ".png")) {
            why = kind == "print" ? "print takes a .pdf path or cancel" : usage;
            return false;
        }
        return true;
    }
    out.caption = a[0].text;
    for (size_t i = 1; i < a.size(); ++i) {
        const CScriptToken& t = a[i];
        if (IsClosingWord(t)) {
            // "CAP ok a=1" fails here, because a closing word must be the last token.
            if (i + 1 != a.size()) {
                why = t.text + " closes the dialog and comes last";
                return false;
            }
            out.closing = t.text;
            out.ok = t.text != "cancel";
            break;
        }
        const size_t eq = t.text.find('=');
        // "=5" is refused for its empty key, while "a=" is allowed and gives an empty value.
        if (eq == std::string::npos || eq == 0) {
            why = "expected KEY=VALUE or a closing word (ok, cancel, finish, next), got " + t.text;
            return false;
        }
        std::string key = t.text.substr(0, eq);
        std::string value = t.text.substr(eq + 1);
        // The tokenizer splits KEY= "VALUE WITH SPACES" in two words.
        if (!t.quoted && value.empty() && i + 1 < a.size() && a[i + 1].quoted) value = a[++i].text;
        // Pairs keep their written order, and a repeated key is stored twice.
        out.pairs.emplace_back(std::move(key), std::move(value));
    }
    return true;
}
