// Number reading and printing with the C library's atoi / atof / printf rules, but independent of
// the process locale: a data file written with "." reads the same everywhere.
#pragma once

#include <string>
#include <string_view>

namespace numtext {

// Leading white space, optional sign, digits; stops at the first other character; 0 when no
// digit follows. Values beyond int saturate to INT_MAX / INT_MIN.
int Atoi(std::string_view s);

// Leading white space, optional sign, then a decimal number with optional exponent, a
// hexadecimal number ("0x"), "inf"/"infinity" or "nan"; stops at the first character that does
// not fit; 0.0 when nothing fits. Overflow gives +-HUGE_VAL.
double Atof(std::string_view s);

// "%d" and "%.6f" in the C locale.
std::string FormatInt(int value);
std::string FormatFixed6(double value);

// White space as the C locale's isspace: blank, \t, \n, \v, \f, \r.
inline bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Trimmed at both ends.
std::string_view Trim(std::string_view s);

}  // namespace numtext
