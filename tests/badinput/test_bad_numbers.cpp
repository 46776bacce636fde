// Number texts that once read differently from the C library's atof in the C locale.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "engine/data/NumberText.h"

namespace {

double CAtof(const char* s)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return strtod_l(s, nullptr, c);
}

}  // namespace

TEST(BadNumberText, ReadsAsTheCLibraryDoesSignOfZeroIncluded)
{
    const char* const cases[] = {
        // A sign before no number reads +0.0, not -0.0.
        "-.",
        "-x",
        "- 5",
        "-abc",
        "+.",
        "-.e3",
        // A sign before a number that is zero keeps its sign.
        "-0",
        "-0x",
        "-0.0e5",
        // A malformed hexadecimal exponent ends the number before the "p".
        "0x4.940656458412465P+-324",
        "0x1p+-3",
        "-0x1P-+2",
        "0x1.8p",
        "0x.8p1x",
    };
    for (const char* s : cases) {
        const double want = CAtof(s);
        const double got = numtext::Atof(s);
        EXPECT_EQ(want, got) << '"' << s << '"';
        EXPECT_EQ(std::signbit(want), std::signbit(got)) << '"' << s << '"';
    }
}
