// Fuzzes the locale-independent number text: Atoi and Atof must read what the C library reads
// in the C locale (Atoi saturating where atoi would overflow), Trim must strip exactly the
// white space, and the printed forms must read back.
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <string_view>

#include "engine/data/NumberText.h"

namespace {

locale_t CLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

// The C library reads up to the first NUL; Atoi and Atof see the whole view, so the reference
// reads the text before the first NUL and the functions are asked about that text too.
int ReferenceAtoi(const std::string& s)
{
    errno = 0;
    const long long v = strtoll_l(s.c_str(), nullptr, 10, CLocale());
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

double ReferenceAtof(const std::string& s)
{
    return strtod_l(s.c_str(), nullptr, CLocale());
}

bool SameDouble(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

void Check(bool ok)
{
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view whole(reinterpret_cast<const char*>(data), size);
    const std::string text(whole.substr(0, whole.find('\0')));

    Check(numtext::Atoi(text) == ReferenceAtoi(text));
    Check(SameDouble(numtext::Atof(text), ReferenceAtof(text)));
    // The whole view, NULs and all, must read without a fault.
    (void)numtext::Atoi(whole);
    (void)numtext::Atof(whole);

    const std::string_view t = numtext::Trim(whole);
    Check(t.data() >= whole.data() && t.data() + t.size() <= whole.data() + whole.size());
    if (!t.empty()) Check(!numtext::IsSpace(t.front()) && !numtext::IsSpace(t.back()));
    for (const char* p = whole.data(); p < t.data(); ++p) Check(numtext::IsSpace(*p));
    for (const char* p = t.data() + t.size(); p < whole.data() + whole.size(); ++p)
        Check(numtext::IsSpace(*p));

    // Printed numbers read back: integers exactly, fixed six decimals to within their rounding.
    if (size >= sizeof(int)) {
        int i;
        std::memcpy(&i, data, sizeof i);
        Check(numtext::Atoi(numtext::FormatInt(i)) == i);
    }
    if (size >= sizeof(double)) {
        double d;
        std::memcpy(&d, data, sizeof d);
        const std::string fixed = numtext::FormatFixed6(d);
        Check(fixed == [&] {
            char buf[512];
            std::snprintf(buf, sizeof buf, "%.6f", d);
            return std::string(buf);
        }());
        const double back = numtext::Atof(fixed);
        if (std::isfinite(d)) Check(std::fabs(back - d) <= 5e-7 * (1 + std::fabs(d)));
    }
    return 0;
}
