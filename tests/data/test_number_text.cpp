/*
 * Checks the engine's text-to-number and number-to-text helpers against the C library's own
 * results under the C locale. Each case list is fed to both sides, and the results must match
 * exactly. Random plain decimals push the parser's fast path on rounding. One test switches the
 * process to a German locale to show the helpers ignore it. Tests that compare with the C library
 * build a CLocale first, because it sets LC_ALL and never restores it.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/data/NumberText.h"

namespace {

// Runs the C library in the C locale, the reference for the data file's numbers.
struct CLocale {
    CLocale() { std::setlocale(LC_ALL, "C"); }
};

// Switches LC_ALL for one test and restores it; ok() is false when the locale is missing.
class ScopedLocale {
public:
    // The old locale name is copied into a string because the pointer setlocale returns may be
    // overwritten by the next setlocale call.
    explicit ScopedLocale(const char* name) : m_old(std::setlocale(LC_ALL, nullptr))
    {
        m_ok = std::setlocale(LC_ALL, name) != nullptr;
    }
    // Restores the saved name even when the switch failed, so a missing locale leaves the process
    // unchanged.
    ~ScopedLocale() { std::setlocale(LC_ALL, m_old.c_str()); }
    bool ok() const { return m_ok; }

private:
    std::string m_old;
    bool m_ok;
};

const char* const kAtofCases[] = {
    "1.5",
    "-4",
    "+7.25",
    "  3.75",
    "\t-2",
    "1e2",
    "1E-3",
    ".5",
    "-.5",
    "5.",
    "1.e1",
    ",5",
    "",
    " ",
    "abc",
    "7.25xyz",
    "3 apples",
    "--5",
    "+-5",
    "-+5",
    "1e",
    "1e+",
    "2e-x",
    "0x10",
    "0x1p3",
    "0x",
    "0xg",
    "-0x.8",
    "1e400",
    "-1e400",
    "1e-400",
    "4.9e-324",
    "inf",
    "-Infinity",
    "infinite",
    "0.1",
    "123456789012345678901234567890",
    "1,5",
    "٣",
    "\v\f\r\n8",
};

const char* const kAtoiCases[] = {
    "3",   "-12",  "+7",   "  42", "3 apples",   "abc",         "",    "-", "+",
    "--1", "12.9", "0x1F", "1e3",  "2147483647", "-2147483648", "007",
};

}  // namespace

TEST(NumberText, AtofMatchesTheCLibraryInTheCLocale)
{
    CLocale c;
    for (const char* s : kAtofCases) {
        // strtod gives the reference result. The end pointer is not needed, because only the value
        // is compared.
        const double expected = std::strtod(s, nullptr);
        const double got = numtext::Atof(s);
        // NaN never equals itself, so NaN results are checked by kind rather than by EXPECT_EQ.
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(got)) << '"' << s << '"';
        else
            EXPECT_EQ(expected, got) << '"' << s << '"';
    }
    EXPECT_TRUE(std::isnan(numtext::Atof("nan")));
}

TEST(NumberText, AtofRoundsPlainDecimalsAsTheCLibraryDoes)
{
    // Plain decimals take a shortcut; every length of digits and of fraction around its limit
    // of 15 digits, signs, leading zeros and trailing text must round exactly as strtod.
    CLocale c;
    // A fixed seed makes every run test the same 200000 strings, so a failure repeats.
    std::uint64_t state = 12345;
    auto next = [&state]() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Returns the upper 31 bits of the 64-bit state.
        return state >> 33;
    };
    const char* const tails[] = {"", ".", "e", "E5", "x", " "};
    for (int i = 0; i < 200000; ++i) {
        // digits runs from 1 to 18 and fraction from 0 to digits. For digits 3 and fraction 1 the
        // point goes before the last digit, as in "47.2". For fraction 3 the string starts with
        // "0.", as in "0.472".
        const int digits = 1 + static_cast<int>(next() % 18);
        const int fraction = static_cast<int>(next() % (digits + 1));
        // About one string in three is negative.
        std::string s = next() % 3 == 0 ? "-" : "";
        for (int d = 0; d < digits; ++d) {
            if (d == digits - fraction && fraction > 0) s += d == 0 ? "0." : ".";
            s += static_cast<char>('0' + next() % 10);
        }
        s += tails[next() % 6];
        const double expected = std::strtod(s.c_str(), nullptr);
        const double got = numtext::Atof(s);
        // Compared separately because -0.0 == 0.0 holds, so only signbit catches a lost sign on
        // "-0" or "-0.000".
        ASSERT_EQ(std::signbit(expected), std::signbit(got)) << '"' << s << '"';
        ASSERT_EQ(expected, got) << '"' << s << '"';
    }
}

TEST(NumberText, AtofStopsAtTheEndOfTheView)
{
    const std::string text = "12345";
    // The view holds "12" but the buffer continues with "345". Reading past the view would give
    // 12345.
    EXPECT_EQ(12.0, numtext::Atof(std::string_view(text).substr(0, 2)));
}

TEST(NumberText, AtoiMatchesTheCLibraryWithinIntRange)
{
    CLocale c;
    // Only in-range inputs are listed, because atoi's result for values outside int is undefined.
    for (const char* s : kAtoiCases) EXPECT_EQ(std::atoi(s), numtext::Atoi(s)) << '"' << s << '"';
}

TEST(NumberText, AtoiSaturatesInsteadOfWrapping)
{
    // 4294967298 would wrap to 2 through a long-to-int conversion.
    EXPECT_EQ(2147483647, numtext::Atoi("4294967298"));
    EXPECT_EQ(2147483647, numtext::Atoi("99999999999999999999999"));
    // INT_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit in int.
    EXPECT_EQ(-2147483647 - 1, numtext::Atoi("-4294967298"));
}

TEST(NumberText, FormatMatchesPrintfInTheCLocale)
{
    CLocale c;
    for (double v : {0.0, 1.5, -4.0, 7.25, 0.1234565, 1e20, -1e-7, 123456.789}) {
        char buf[512];
        std::snprintf(buf, sizeof buf, "%.6f", v);
        EXPECT_EQ(buf, numtext::FormatFixed6(v)) << v;
    }
    EXPECT_EQ("-17", numtext::FormatInt(-17));
}

TEST(NumberText, TrimRemovesCLocaleWhiteSpaceAtBothEnds)
{
    EXPECT_EQ("1.5", numtext::Trim(" \t1.5\r"));
    EXPECT_EQ("a b", numtext::Trim("\v a b \f"));
    EXPECT_EQ("", numtext::Trim(" \r\n "));
}

TEST(NumberText, IndependentOfTheProcessLocale)
{
    ScopedLocale de("de_DE.UTF-8");
    if (!de.ok()) GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    // The German locale reads "1,5" as one and a half; the data file does not.
    ASSERT_EQ(1.5, std::strtod("1,5", nullptr));
    EXPECT_EQ(1.5, numtext::Atof("1.5"));
    // Atof stops at the comma, so only the 1 is read.
    EXPECT_EQ(1.0, numtext::Atof("1,5"));
    EXPECT_EQ("1.500000", numtext::FormatFixed6(1.5));
}
