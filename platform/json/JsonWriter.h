// Minimal streaming JSON writer (the command line's scene, the control's interface description):
// UTF-8 strings, numbers in shortest round-trip form, locale-independent. Plain C++.
//
// Each member of a container goes on a line of its own, indented two spaces per container, unless
// the container is opened inline: then its members follow each other on one line, ", " apart
// (a container opened inside an inline one may again put its members on lines).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CJsonWriter {
public:
    CJsonWriter& BeginObject(bool bInline = false);
    CJsonWriter& EndObject();
    CJsonWriter& BeginArray(bool bInline = false);
    CJsonWriter& EndArray();
    CJsonWriter& Key(std::string_view key);

    CJsonWriter& String(std::string_view value);
    CJsonWriter& Number(double value);
    CJsonWriter& Int(long long value);
    CJsonWriter& Bool(bool value);
    CJsonWriter& Null();
    // COLORREF 0x00BBGGRR as "#RRGGBB".
    CJsonWriter& Color(std::uint32_t colorref);

    const std::string& str() const { return m_out; }

private:
    void BeforeValue();
    void WriteString(std::string_view value);
    CJsonWriter& Open(char bracket, bool bInline);
    CJsonWriter& Close(char bracket);
    void Indent();

    struct COpen {
        bool bHasMember = false;
        bool bInline = false;
    };
    std::string m_out;
    // One entry per open container.
    std::vector<COpen> m_open;
    // How many of the open containers put their members on lines.
    int m_nLined = 0;
    bool m_afterKey = false;
};

std::string FormatShortestDouble(double value);
