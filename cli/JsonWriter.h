// Minimal streaming JSON writer for the scene dump: UTF-8 strings, numbers in
// shortest round-trip form, locale-independent.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CJsonWriter {
public:
    CJsonWriter& BeginObject();
    CJsonWriter& EndObject();
    CJsonWriter& BeginArray();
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
    CJsonWriter& Close(char bracket);
    void Indent();

    std::string m_out;
    // One entry per open container: true once it has a member.
    std::vector<bool> m_hasMember;
    bool m_afterKey = false;
};

std::string FormatShortestDouble(double value);
