/*
 * Builds the texts the command line prints about itself from the chart-type table
 * (charttype::Info, charttype::HasLayout) and the display-flag constants. IsChartTypeNumber is the
 * one test for a type that draws. ChartTypeRanges folds runs of such numbers into ranges, and
 * HelpText lists each number with the name that ChartTypeName composes from the type's family,
 * stacking, markers and smoothing.
 */
#include "cli/Usage.h"

#include <cstdio>

#include "engine/charts/ChartFamily.h"
#include "engine/charts/ChartTypes.h"
#include "engine/window/ChartWnd.h"

namespace {
struct CFlagName {
    DWORD flag;
    const char* name;
};

// Help lists the flags in this order, each as its eight-digit hex value beside the name.
const CFlagName kFlags[] = {
    {kShowPlotArea, "plot area"},
    {kShowValueAxis, "value axis"},
    {kShowCategoryAxis, "category axis"},
    {kShowValueAxisLabels, "value axis labels"},
    {kShowCategoryAxisLabels, "category axis labels"},
    {kShowValueGridlines, "value gridlines"},
    {kShowCategoryGridlines, "category gridlines"},
    {kShowValueAxisTitle, "value axis title"},
    {kShowCategoryAxisTitle, "category axis title"},
    {kShowChartTitle, "chart title"},
    {kShowDataLabels, "data labels"},
    {kShowLegend, "legend"},
};

// The trailing space lets callers join the word directly, as in "stacked " + "column"; an empty
// result means no stacking.
const char* StackWord(chartseries::Stack stack)
{
    switch (stack) {
    case chartseries::Stack::kSum:
        return "stacked ";
    case chartseries::Stack::kPercent:
        return "100% stacked ";
    case chartseries::Stack::kNone:
        break;
    }
    return "";
}

std::string Hex(DWORD v)
{
    char buf[16];
    // The value always prints as eight upper-case hex digits, so 255 becomes "0x000000FF".
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(v));
    return buf;
}
}  // namespace

std::string UsageSynopsis()
{
    return "usage: plotwell render DATAFILE [--type N] [--size WxH] [--show FLAGS] --out FILE\n"
           "       plotwell run SCRIPT [--size WxH] [--scene FILE] [--picture FILE] "
           "[--dialogs DIR] [--out DIR]\n"
           "       plotwell describe\n"
           "       plotwell --help\n"
           "       plotwell --version\n"
           "render, run and describe take --lang en|zh (default: PLOTWELL_LANG when set, else "
           "zh)\n";
}

bool IsChartTypeNumber(long long n)
{
    // The window takes any number, but one without a layout only draws an empty pie frame.
    return n >= charttype::kFirst && n <= charttype::kLast && charttype::HasLayout(int(n));
}

std::string ChartTypeRanges()
{
    std::string s;
    for (int t = charttype::kFirst; t <= charttype::kLast; ++t) {
        // A range starts only at a drawing number whose predecessor does not draw. If 3, 4, 5 and
        // 7 drew, t = 3 would produce "3 to 5", t = 4 and t = 5 would be skipped, and t = 7 would
        // produce "7".
        if (!IsChartTypeNumber(t) || IsChartTypeNumber(t - 1)) continue;
        int last = t;
        while (IsChartTypeNumber(last + 1)) ++last;
        if (!s.empty()) s += ", ";
        // A run of one number is written without " to ".
        s += std::to_string(t) + (last > t ? " to " + std::to_string(last) : "");
    }
    return s;
}

std::string ChartTypeName(int nType)
{
    using charttype::Family;
    const charttype::TypeInfo& info = charttype::Info(nType);
    const std::string stack = StackWord(info.stack);
    switch (info.family) {
    case Family::kColumn:
        // Without stacking, a column or bar is named "clustered".
        return stack.empty() ? "clustered column" : stack + "column";
    case Family::kColumn3D:
        return stack.empty() ? "3-D clustered column" : "3-D " + stack + "column";
    case Family::kBar:
        return stack.empty() ? "clustered bar" : stack + "bar";
    case Family::kBar3D:
        return stack.empty() ? "3-D clustered bar" : "3-D " + stack + "bar";
    case Family::kLine:
        // Lines carry no "clustered" word, so unstacked types read "line" or "line with markers".
        return stack + (info.markers ? "line with markers" : "line");
    case Family::kPie:
        return "pie";
    case Family::kPie3D:
        return "3-D pie";
    case Family::kArea:
        return stack + "area";
    case Family::kScatter:
        // Scatter types without smoothing are all named "scatter", whatever their markers.
        if (!info.smooth) return "scatter";
        return info.markers ? "scatter, smooth lines with markers" : "scatter, smooth lines";
    case Family::kNone:
        break;
    }
    // No layout geometry: 27 and 28 still build the pie frame, anything else is no type.
    return info.makers == &chartfamily::kPie ? "pie without a layout" : "not a type";
}

std::string HelpText()
{
    std::string s = UsageSynopsis();
    s += "\nchart types (--type N, SetChartType N; from 29 on only through the interface;\n"
         "27 and 28 have no layout and are not drawn):\n";
    for (int t = charttype::kFirst; t <= charttype::kLast; ++t) {
        if (!IsChartTypeNumber(t)) continue;
        char num[8];
        // %2d right-aligns the number in two columns so the names line up.
        std::snprintf(num, sizeof num, "  %2d  ", t);
        s += num + ChartTypeName(t) + "\n";
    }
    s += "\ndisplay flags (--show FLAGS, SetShow FLAG 0|1; default " + Hex(kShowInitial) + "):\n";
    for (const auto& f : kFlags) s += "  " + Hex(f.flag) + "  " + f.name + "\n";
    s += "  (the legend is switched as " + Hex(kShowLegendMask) + ")\n";
    s += "\npictures (--out, --picture, @picture) by extension: .bmp (32-bit bitmap), .png,\n"
         ".svg and .pdf (vectors, text kept as text)\n";
    s += "\nscript directives (run; client pixels, see the README's \"Scripts\"):\n"
         "  @size W H, @down X Y, @up X Y, @move X Y, @click X Y, @dblclick X Y, @rclick X Y,\n"
         "  @drag X1 Y1 X2 Y2 [STEPS], @command ID, @type \"TEXT\", @key SEQUENCE,\n"
         "  @scene FILE, @picture FILE, @answer CAPTION [KEY=VALUE ...], @document \"URL\"\n"
         "  @hover X Y  a move without buttons, then the read-out of the point or legend entry\n"
         "              there (the scene's \"tooltip\", null over anything else)\n";
    return s;
}
