/*
 * Builds indented JSON text in m_out as calls arrive, with no tree held in memory. m_hasMember is
 * a stack with one flag per open container; the flag decides whether a comma goes before the next
 * member. Key sets m_afterKey so that the value that follows stays on the key's line after ": ".
 * Callers must pair each Begin with its End and follow each Key with exactly one value.
 */
#include "cli/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

std::string FormatShortestDouble(double value)
{
    // std::to_chars without a format gives the shortest text that reads back to the same double
    // and ignores the locale; for example, 0.1 gives "0.1".
    if (!std::isfinite(value)) return "null";  // JSON has no NaN or infinity
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

void CJsonWriter::Indent()
{
    m_out += '\n';
    // The indent is two spaces per open container.
    m_out.append(m_hasMember.size() * 2, ' ');
}

void CJsonWriter::BeforeValue()
{
    // A value right after a key takes no comma or newline, since Key already wrote both.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // A top-level value gets no separator at all.
    if (!m_hasMember.empty()) {
        if (m_hasMember.back()) m_out += ',';
        m_hasMember.back() = true;
        Indent();
    }
}

CJsonWriter& CJsonWriter::BeginObject()
{
    BeforeValue();
    m_out += '{';
    m_hasMember.push_back(false);
    return *this;
}

CJsonWriter& CJsonWriter::Close(char bracket)
{
    bool had = m_hasMember.back();
    m_hasMember.pop_back();
    // The entry is popped first, so the closing bracket sits at the parent's indent. An empty
    // container closes on its own line as "{}" or "[]".
    if (had) Indent();
    m_out += bracket;
    return *this;
}

CJsonWriter& CJsonWriter::EndObject()
{
    return Close('}');
}

CJsonWriter& CJsonWriter::BeginArray()
{
    BeforeValue();
    m_out += '[';
    m_hasMember.push_back(false);
    return *this;
}

CJsonWriter& CJsonWriter::EndArray()
{
    return Close(']');
}

CJsonWriter& CJsonWriter::Key(std::string_view key)
{
    BeforeValue();
    WriteString(key);
    m_out += ": ";
    m_afterKey = true;
    return *this;
}

CJsonWriter& CJsonWriter::String(std::string_view value)
{
    BeforeValue();
    WriteString(value);
    return *this;
}

void CJsonWriter::WriteString(std::string_view value)
{
    m_out += '"';
    for (unsigned char c : value) {
        switch (c) {
        case '"':
            m_out += "\\\"";
            break;
        case '\\':
            m_out += "\\\\";
            break;
        case '\n':
            m_out += "\\n";
            break;
        case '\r':
            m_out += "\\r";
            break;
        case '\t':
            m_out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                m_out += buf;
            } else
                m_out += static_cast<char>(c);
        }
    }
    m_out += '"';
}

CJsonWriter& CJsonWriter::Number(double value)
{
    BeforeValue();
    m_out += FormatShortestDouble(value);
    return *this;
}

CJsonWriter& CJsonWriter::Int(long long value)
{
    BeforeValue();
    m_out += std::to_string(value);
    return *this;
}

CJsonWriter& CJsonWriter::Bool(bool value)
{
    BeforeValue();
    m_out += value ? "true" : "false";
    return *this;
}

CJsonWriter& CJsonWriter::Null()
{
    BeforeValue();
    m_out += "null";
    return *this;
}

CJsonWriter& CJsonWriter::Color(std::uint32_t colorref)
{
    char buf[8];
    // The low byte is red: 0x00336699 gives "#996633". The buffer holds '#', six digits and the
    // terminator.
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", colorref & 0xFF, (colorref >> 8) & 0xFF,
                  (colorref >> 16) & 0xFF);
    return String(buf);
}
