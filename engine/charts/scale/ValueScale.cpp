#include "engine/charts/scale/ValueScale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/charts/ChartTypes.h"
#include "engine/entities/axes/NumberFormat.h"

namespace chartscale {

namespace {

// Absolute total of category i; the 100% rules divide by it.
double AbsTotal(const double* const* v, int series, int i)
{
    double t = 0.0;
    for (int j = 0; j < series; ++j) t += std::fabs(v[j][i]);
    return t;
}

// Share of v in a category of total t, in percent; a category that sums to 0 counts as 0%.
double Percent(double v, double t)
{
    return t == 0.0 ? 0.0 : v / t * 100.0;
}

bool HasTable(const double* const* values, int series, int categories)
{
    return values != nullptr && series > 0 && categories > 0;
}

// Extreme over the table by the rule of the type; wantMax picks the side.
double Extreme(const double* const* v, int S, int C, int type, bool wantMax)
{
    if (!HasTable(v, S, C)) return 0.0;
    auto better = [wantMax](double a, double b) { return wantMax ? a > b : a < b; };

    if (charttype::IsStackedColumnOrBar(type) || charttype::IsPercentColumnOrBar(type)) {
        const bool percent = charttype::IsPercentColumnOrBar(type);
        double best = 0.0;
        for (int i = 0; i < C; ++i) {
            const double t = percent ? AbsTotal(v, S, i) : 0.0;
            double sum = 0.0;
            for (int j = 0; j < S; ++j) {
                const double x = v[j][i];
                if (wantMax ? x >= 0.0 : x < 0.0) sum += percent ? Percent(x, t) : x;
            }
            if (better(sum, best)) best = sum;
        }
        return best;
    }
    if (charttype::IsStackedLineOrArea(type) || charttype::IsPercentLineOrArea(type)) {
        const bool percent = charttype::IsPercentLineOrArea(type);
        double best = 0.0;
        for (int i = 0; i < C; ++i) {
            const double t = percent ? AbsTotal(v, S, i) : 0.0;
            double run = 0.0;
            for (int j = 0; j < S; ++j) {
                run += percent ? Percent(v[j][i], t) : v[j][i];
                if (better(run, best)) best = run;
            }
        }
        return best;
    }
    double best = v[0][0];
    for (int j = 0; j < S; ++j)
        for (int i = 0; i < C; ++i)
            if (better(v[j][i], best)) best = v[j][i];
    return best;
}

}  // namespace

double maximum(const double* const* values, int series, int categories, int type)
{
    return Extreme(values, series, categories, type, true);
}

double minimum(const double* const* values, int series, int categories, int type)
{
    return Extreme(values, series, categories, type, false);
}

double niceUnit(double x, int type, int& count)
{
    double b = std::fabs(x * 0.1);
    double unit = 0.0;
    bool fromFraction = false;
    if (b <= 1.0) {
        fromFraction = true;
        int n = 0;
        while (b < 0.1 && n < 308) {
            b *= 10.0;
            ++n;
        }
        double m = b;
        if (m >= 0.1 && m < 0.2)
            m = 0.2;
        else if (m >= 0.2 && m < 0.5)
            m = 0.5;
        else if (m >= 0.5 && m <= 1.0)
            m = 1.0;
        for (int k = 0; k < n; ++k) m *= 0.1;
        unit = m;
    } else {
        // Integer division on a double: ranges beyond any integer type still get a unit.
        double d = std::trunc(b);
        int k = 0;
        while (!(d >= 1.0 && d <= 9.0) && k < 308) {
            d = std::trunc(d / 10.0);
            ++k;
        }
        double m = d <= 1.0 ? 2.0 : d <= 4.0 ? 5.0 : 10.0;
        for (int i = 0; i < k; ++i) m *= 10.0;
        unit = m;
    }

    count = 14;
    const bool percent = charttype::IsPercent(type);
    for (int n = 0; n <= 13; ++n) {
        const double top = n * unit;
        bool ok;
        if (percent) {
            ok = top >= x;
        } else {
            const double headroom = (top - x) / unit;
            ok = top > x && (fromFraction ? headroom >= 0.3 : headroom > 0.3);
        }
        if (ok) {
            count = n;
            break;
        }
    }
    return unit;
}

int sideCount(double a, double unit, int type)
{
    const double c = std::fabs(a);
    const bool percent = charttype::IsPercent(type);
    for (int i = 0; i <= 13; ++i) {
        const double top = i * unit;
        if (percent ? top >= c : (c < top && (top - c) / unit > 0.3)) return i;
    }
    return -1;
}

bool scale(double max, double min, int type, double& unit, int& pos, int& neg)
{
    bool ok;
    if (min >= 0.0) {
        unit = niceUnit(max, type, pos);
        neg = 0;
        ok = pos != 14;
    } else if (max > 0.0) {
        int discarded = 0;
        unit = niceUnit(max - min, type, discarded);
        pos = sideCount(max, unit, type);
        neg = sideCount(-min, unit, type);
        ok = pos != -1 && neg != -1;
    } else {
        unit = niceUnit(-min, type, neg);
        pos = 0;
        ok = neg != 14;
    }
    if (!(unit > 0.0)) {
        // Zero range: read 0 to 1 rather than divide by a zero extent.
        unit = 1.0;
        pos = 1;
        neg = 0;
        ok = true;
    }
    return ok;
}

Scale ComputeScale(const double* const* values, int series, int categories, int type)
{
    Scale s;
    s.max = maximum(values, series, categories, type);
    s.min = minimum(values, series, categories, type);
    scale(s.max, s.min, type, s.unit, s.pos, s.neg);
    s.top = s.pos * s.unit;
    s.bottom = -(s.unit * s.neg) + 0.0;  // + 0.0 turns -0 into 0
    return s;
}

std::string format(double value, bool percent)
{
    return FormatLabelNumber(value, percent);
}

namespace {
// The number format's decimals.
constexpr int kMaxDecimals = 6;
// Beyond this a double has no decimals left to round.
constexpr double kWholeNumbers = 1e15;
// log10 of a power of ten may miss its whole number by a rounding error.
constexpr double kLogRounding = 1e-9;
}  // namespace

int dragDecimals(double unit, double unitsPerPixel)
{
    if (!(unitsPerPixel > 0.0) || !std::isfinite(unitsPerPixel)) return kMaxDecimals;
    int label = 0;
    if (unit > 0.0 && std::isfinite(unit)) {
        const std::string text = FormatLabelNumber(unit);
        const std::size_t point = text.find('.');
        if (point != std::string::npos) label = static_cast<int>(text.size() - point - 1);
    }
    // The finest power of ten that one pixel still reaches.
    const double finest = std::floor(-std::log10(unitsPerPixel) + kLogRounding);
    const int pixel = static_cast<int>(std::clamp(finest, 0.0, double{kMaxDecimals}));
    return std::min(kMaxDecimals, std::max(label, pixel));
}

double roundToDecimals(double value, int decimals)
{
    if (!std::isfinite(value) || std::fabs(value) >= kWholeNumbers) return value;
    // Through the decimal text: the double read back is the one nearest the written digits.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                                   std::clamp(decimals, 0, kMaxDecimals));
    if (res.ec != std::errc()) return value;
    double rounded = value;
    if (std::from_chars(buf, res.ptr, rounded).ec != std::errc()) return value;
    return rounded + 0.0;  // never -0
}

}  // namespace chartscale
