#include "cli/Answers.h"

namespace {
bool IsClosingWord(const CScriptToken& t)
{
    return !t.quoted && (t.text == "ok" || t.text == "cancel");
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
    if (a[0].text == "file") {
        out.file = true;
        out.caption = "file";
        if (a.size() != 2) {
            why = "file takes a path or cancel";
            return false;
        }
        if (!a[1].quoted && a[1].text == "cancel")
            out.ok = false;
        else if (a[1].text.empty()) {
            why = "file takes a path or cancel";
            return false;
        } else
            out.path = a[1].text;
        return true;
    }
    out.caption = a[0].text;
    for (size_t i = 1; i < a.size(); ++i) {
        const CScriptToken& t = a[i];
        if (IsClosingWord(t)) {
            if (i + 1 != a.size()) {
                why = t.text + " closes the dialog and comes last";
                return false;
            }
            out.ok = t.text == "ok";
            break;
        }
        const size_t eq = t.text.find('=');
        if (eq == std::string::npos || eq == 0) {
            why = "expected KEY=VALUE, ok or cancel, got " + t.text;
            return false;
        }
        std::string key = t.text.substr(0, eq);
        std::string value = t.text.substr(eq + 1);
        // The tokenizer splits KEY= "VALUE WITH SPACES" in two words.
        if (!t.quoted && value.empty() && i + 1 < a.size() && a[i + 1].quoted) value = a[++i].text;
        out.pairs.emplace_back(std::move(key), std::move(value));
    }
    return true;
}
