/*
 * CJsonWriter appends JSON text to one string as the calls arrive. BeginObject and BeginArray push
 * a COpen entry and EndObject and EndArray pop it. Every value call first runs BeforeValue, which
 * writes the separator and the newline or indentation from the innermost container's state. Key
 * sets m_afterKey so the value that follows stays on the key's line. Callers must balance Begin
 * and End and follow each Key with exactly one value.
 */
#include "platform/json/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

std::string FormatShortestDouble(double value)
{
    if (!std::isfinite(value)) return "null";  // JSON has no NaN or infinity
    char buf[64];
    // With no precision given, to_chars writes the shortest text that reads back to the same
    // double, independent of the locale; for example, 0.1 becomes "0.1".
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

void CJsonWriter::Indent()
{
    m_out += '\n';
    // Each lined container adds two spaces of indentation; inline containers add nothing.
    m_out.append(static_cast<std::size_t>(m_nLined) * 2, ' ');
}

void CJsonWriter::BeforeValue()
{
    // A value right after its key gets no separator and no newline.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // A top-level value has nothing written before it.
    if (m_open.empty()) return;
    COpen& open = m_open.back();
    if (open.bInline) {
        if (open.bHasMember) m_out += ", ";
    } else {
        // In a lined object, the first member is preceded by "\n  " and the second by ",\n  ".
        if (open.bHasMember) m_out += ',';
        Indent();
    }
    open.bHasMember = true;
}

CJsonWriter& CJsonWriter::Open(char bracket, bool bInline)
{
    BeforeValue();
    m_out += bracket;
    m_open.push_back({false, bInline});
    if (!bInline) ++m_nLined;
    return *this;
}

CJsonWriter& CJsonWriter::Close(char bracket)
{
    // The entry is copied because pop_back destroys the element that back() refers to.
    const COpen open = m_open.back();
    m_open.pop_back();
    if (!open.bInline) {
        --m_nLined;
        // An empty lined container closes as "{}". Otherwise the bracket goes on a new line at the
        // parent's depth, since m_nLined was already decremented.
        if (open.bHasMember) Indent();
    }
    m_out += bracket;
    return *this;
}

CJsonWriter& CJsonWriter::BeginObject(bool bInline)
{
    return Open('{', bInline);
}

CJsonWriter& CJsonWriter::EndObject()
{
    return Close('}');
}

CJsonWriter& CJsonWriter::BeginArray(bool bInline)
{
    return Open('[', bInline);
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

namespace {

// Length of the well-formed UTF-8 sequence at the start of s, 0 when it is not one (stray or
// missing continuation bytes, overlong forms, surrogates, code points above U+10FFFF).
std::size_t Utf8SequenceLength(std::string_view s)
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    std::size_t n = 0;
    // The second byte's range is narrowed to reject overlong forms (E0 needs A0 or more, F0 needs
    // 90 or more), surrogates (ED allows at most 9F) and code points above U+10FFFF (F4 allows at
    // most 8F). C0, C1 and F5 or above fail outright.
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else
        return 0;
    // The size is checked before b(1) so that reads never go past the end of s.
    if (s.size() < n || b(1) < lo || b(1) > hi) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (b(i) < 0x80 || b(i) > 0xBF) return 0;
    return n;
}

}  // namespace

// Text that is not UTF-8 (names from files or scripts in another encoding) is written with
// U+FFFD in place of each bad byte, so the output stays JSON.
void CJsonWriter::WriteString(std::string_view value)
{
    m_out += '"';
    for (std::size_t i = 0; i < value.size();) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c >= 0x80) {
            const std::size_t n = Utf8SequenceLength(value.substr(i));
            if (n == 0) {
                m_out += "\\ufffd";
                ++i;
            } else {
                m_out.append(value.substr(i, n));
                i += n;
            }
            continue;
        }
        ++i;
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
    // The low byte of colorref is red, so 0x00FF8000 becomes "#0080FF". The output is '#', six
    // digits and the terminator, which is exactly 8 bytes.
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", colorref & 0xFF, (colorref >> 8) & 0xFF,
                  (colorref >> 16) & 0xFF);
    return String(buf);
}
