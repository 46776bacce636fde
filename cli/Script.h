// The plotwell script language: one statement a line, a control call or an @ directive.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CScriptToken {
    bool quoted = false;  // a "..." string (escapes resolved)
    std::string text;
};

struct CScriptStatement {
    int line = 0;
    std::string name;  // method name, or directive with its '@'
    std::vector<CScriptToken> args;
};

struct CScriptError {
    int line = 0;
    std::string reason;
};

// Splits a whole script into statements; the first syntax error stops it.
bool ParseScript(std::string_view text, std::vector<CScriptStatement>& out, CScriptError& err);

// Argument conversions; nullopt when the token is not of that type.
std::optional<long long> ScriptInteger(const CScriptToken& tok);
std::optional<double> ScriptDouble(const CScriptToken& tok);
std::optional<bool> ScriptBool(const CScriptToken& tok);
