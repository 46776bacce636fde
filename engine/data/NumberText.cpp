#include "engine/data/NumberText.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <locale.h>

namespace numtext {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// strtod in the C locale, for the rare texts from_chars cannot give a value for (overflow and
// underflow, where strtod answers +-HUGE_VAL or the nearest small value, and hexadecimal).
double StrtodC(const char* first, const char* last)
{
    // Made on first use, freed at exit.
    struct CLocale {
        locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
        ~CLocale()
        {
            if (loc) freelocale(loc);
        }
    };
    static const CLocale c;
    const std::string text(first, last);
    return strtod_l(text.c_str(), nullptr, c.loc);
}

// The number at p (no sign); read tells whether any text formed one, so that a sign before
// nothing reads 0.0 as atof does, not -0.0.
double ParseUnsigned(const char* p, const char* e, bool& read)
{
    read = false;
    double v = 0.0;
    if (*p == '0' && p + 1 < e && (p[1] == 'x' || p[1] == 'X')) {
        // Hexadecimal numbers are rare; strtod reads them, since from_chars takes a malformed
        // exponent such as "p+-3" as one.
        read = true;
        return StrtodC(p, e);
    }
    // from_chars takes no sign of its own here (it was consumed), so only these may start.
    const char c = *p;
    if (!(IsDigit(c) || c == '.' || c == 'i' || c == 'I' || c == 'n' || c == 'N')) return 0.0;
    const auto r = std::from_chars(p, e, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        read = true;
        return StrtodC(p, e);
    }
    read = r.ec == std::errc();
    return read ? v : 0.0;
}

// A plain decimal of at most 15 digits ("104.8207", "-3"): the digits form an integer and the
// fraction a power of ten, both exact in a double, so one division gives the correctly rounded
// value, the one from_chars gives. False for anything else (exponents, long digit strings).
bool ReadShortDecimal(const char* p, const char* e, double& v)
{
    static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr int kMaxDigits = 15;
    const bool neg = p < e && *p == '-';
    if (neg) ++p;
    std::uint64_t m = 0;
    int digits = 0;
    int fraction = 0;
    const char* start = p;
    for (; p < e && IsDigit(*p); ++p) {
        if (++digits > kMaxDigits) return false;
        m = m * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    if (p == start) return false;
    if (p < e && *p == '.') {
        for (++p; p < e && IsDigit(*p); ++p) {
            if (++digits > kMaxDigits) return false;
            m = m * 10 + static_cast<std::uint64_t>(*p - '0');
            ++fraction;
        }
    }
    if (p < e && (*p == 'e' || *p == 'E')) return false;
    const double r = static_cast<double>(m) / kPow10[fraction];
    v = neg ? -r : r;
    return true;
}

}  // namespace

std::string_view Trim(std::string_view s)
{
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && IsSpace(s[b])) ++b;
    while (e > b && IsSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

int Atoi(std::string_view s)
{
    const char* p = s.data();
    const char* e = p + s.size();
    while (p < e && IsSpace(*p)) ++p;
    bool neg = false;
    if (p < e && (*p == '+' || *p == '-')) {
        neg = *p == '-';
        ++p;
    }
    // Saturate instead of wrapping, so a huge count never reads as a small one.
    std::int64_t v = 0;
    constexpr std::int64_t kLimit = static_cast<std::int64_t>(INT_MAX) + 1;
    for (; p < e && IsDigit(*p); ++p) {
        if (v < kLimit) v = v * 10 + (*p - '0');
    }
    if (neg) v = -v;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

double Atof(std::string_view s)
{
    const char* p = s.data();
    const char* e = p + s.size();
    while (p < e && IsSpace(*p)) ++p;
    // Fast path for the common decimal number: from_chars takes the "-" itself; a leading "0"
    // followed by x is left to the full path (hexadecimal).
    if (p < e) {
        const char* d = (*p == '-' && p + 1 < e) ? p + 1 : p;
        if (IsDigit(*d) && !(*d == '0' && d + 1 < e && (d[1] == 'x' || d[1] == 'X'))) {
            double v = 0.0;
            if (ReadShortDecimal(p, e, v) || std::from_chars(p, e, v).ec == std::errc()) return v;
        }
    }
    bool neg = false;
    if (p < e && (*p == '+' || *p == '-')) {
        neg = *p == '-';
        ++p;
    }
    if (p == e) return 0.0;
    bool read = false;
    const double v = ParseUnsigned(p, e, read);
    if (!read) return 0.0;
    return neg ? -v : v;
}

std::string FormatInt(int value)
{
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string FormatFixed6(double value)
{
    // The widest fixed text of a double is about 330 characters.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 6);
    if (r.ec != std::errc()) return "0.000000";
    return std::string(buf, r.ptr);
}

}  // namespace numtext
