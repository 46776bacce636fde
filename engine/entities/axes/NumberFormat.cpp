#include "engine/entities/axes/NumberFormat.h"

#include <charconv>
#include <system_error>

std::string FormatLabelNumber(double value, bool bPercent)
{
    // Fixed notation with six decimals by hand: printf would print a decimal comma under some
    // locales. 400 bytes hold every double (at most 309 integer digits).
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 6);
    std::string s(buf, res.ec == std::errc() ? res.ptr : buf);
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (bPercent) s += '%';
    return s;
}
