/*
 * Turns script text into statements. ParseScript cuts the text at each newline, numbers the lines
 * from 1, and hands each line to ParseLine. ParseLine splits a line into bare words and quoted
 * strings, drops everything after a '#' that starts a token, and keeps the first word as the
 * statement name. The first bad line stops the parse and puts its number and reason in err;
 * statements already pushed stay in out. ScriptInteger, ScriptDouble and ScriptBool then convert
 * argument tokens, and each of them refuses quoted tokens.
 */
#include "cli/Script.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace {
bool ParseLine(std::string_view line, int lineNo, CScriptStatement& st, bool& empty,
               CScriptError& err)
{
    std::vector<CScriptToken> toks;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        CScriptToken tok;
        if (c == '"') {
            tok.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\') {
                    // A backslash at the very end of the line leaves closed false, so it is
                    // reported as an unterminated string rather than as an escape.
                    if (i >= line.size()) break;
                    char e = line[i++];
                    if (e == 'n')
                        tok.text += '\n';
                    else if (e == '"' || e == '\\')
                        tok.text += e;
                    else {
                        err = {lineNo, std::string("unknown escape \\") + e};
                        return false;
                    }
                } else
                    tok.text += d;
            }
            if (!closed) {
                err = {lineNo, "unterminated string"};
                return false;
            }
        } else {
            // A '#' inside a word belongs to it (colours: borderColor=#FF0000).
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '"')
                tok.text += line[i++];
        }
        toks.push_back(std::move(tok));
    }
    // A line of only blanks, carriage returns or a comment sets empty and leaves st untouched, so
    // the caller skips it.
    empty = toks.empty();
    if (empty) return true;
    // A quoted first token is refused because the name must be a bare word, for example a method
    // name or "@size".
    if (toks[0].quoted) {
        err = {lineNo, "a statement starts with a method name or a directive"};
        return false;
    }
    st.line = lineNo;
    st.name = toks[0].text;
    st.args.assign(toks.begin() + 1, toks.end());
    return true;
}
}  // namespace

bool ParseScript(std::string_view text, std::vector<CScriptStatement>& out, CScriptError& err)
{
    int lineNo = 0;
    size_t pos = 0;
    // A UTF-8 byte-order mark is tolerated.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        ++lineNo;
        CScriptStatement st;
        bool empty = true;
        if (!ParseLine(line, lineNo, st, empty, err)) return false;
        if (!empty) out.push_back(std::move(st));
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
    return true;
}

std::optional<long long> ScriptInteger(const CScriptToken& tok)
{
    if (tok.quoted || tok.text.empty()) return std::nullopt;
    std::string_view s = tok.text;
    bool neg = false;
    if (s[0] == '-' || s[0] == '+') {
        neg = s[0] == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    // The size > 2 test requires a digit after "0x". A lone "0x" stays base 10, from_chars stops
    // at the 'x', and the token is refused.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    unsigned long long v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v, base);
    // The s.empty() test refuses a bare "-" or "+" once the sign has been removed.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size() || s.empty()) return std::nullopt;
    // The limit applies to the magnitude before the sign. "0xFFFFFFFF" gives 4294967295,
    // "-0xFFFFFFFF" gives -4294967295, and 4294967296 is refused.
    if (v > 0xFFFFFFFFull) return std::nullopt;
    long long r = static_cast<long long>(v);
    return neg ? -r : r;
}

std::optional<double> ScriptDouble(const CScriptToken& tok)
{
    // Integers are tried first, so "0x10" becomes 16.0. A magnitude above 32 bits fails there and
    // falls through to the decimal parse, so "5000000000" gives 5e9.
    if (auto i = ScriptInteger(tok)) return static_cast<double>(*i);
    if (tok.quoted || tok.text.empty()) return std::nullopt;
    std::string_view s = tok.text;
    // std::from_chars does not accept a leading '+', so it is stripped here; a leading '-' it
    // handles itself.
    if (s[0] == '+') s.remove_prefix(1);
    double v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<bool> ScriptBool(const CScriptToken& tok)
{
    if (tok.quoted) return std::nullopt;
    // Only the upper-case words and the digits 1 and 0 are accepted; "true" gives nullopt.
    if (tok.text == "TRUE" || tok.text == "1") return true;
    if (tok.text == "FALSE" || tok.text == "0") return false;
    return std::nullopt;
}
