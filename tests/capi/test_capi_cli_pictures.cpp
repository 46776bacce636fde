// The same calls drawn by the command line (`plotwell run --picture`) and by the C interface's
// render give the same pixels: both lay the chart out with the widget's text measurer. Long Latin
// titles and series names are where a layout by the fixed metric alone would differ.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "control/plotwell.h"

namespace {

namespace fs = std::filesystem;

// The same size goes to the command line's --size and to pw_create, so both pictures have equal
// dimensions and their byte counts can be compared.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// One call, replayed twice: once as a line of the script file and once through pw_call_name, so
// both paths get the same calls in the same order.
struct Step {
    const char* name;
    std::vector<pw_value> args;
};

// Each builder zeroes the union through {0} and then sets the member that matches the tag; Short
// keeps only the low 16 bits of n through the cast.
pw_value Short(int n)
{
    pw_value v{PW_SHORT, {0}};
    v.v.s = static_cast<int16_t>(n);
    return v;
}
pw_value Long(int32_t n)
{
    pw_value v{PW_LONG, {0}};
    v.v.l = n;
    return v;
}
pw_value Double(double d)
{
    pw_value v{PW_DOUBLE, {0}};
    v.v.d = d;
    return v;
}
pw_value Bool(bool b)
{
    pw_value v{PW_BOOL, {0}};
    v.v.b = b ? 1 : 0;
    return v;
}
pw_value String(const char* s)
{
    pw_value v{PW_STRING, {0}};
    // Only the pointer is stored; the literals passed in Steps outlive both the script writing and
    // the pw_call_name calls.
    v.v.str = s;
    return v;
}

// A table, wide Latin names and title, data labels, and the chart of that type.
std::vector<Step> Steps(int nType)
{
    // SetDataVal takes 1-based row and column, so values[2][3] = 15 goes to row 3, column 4 of the
    // 3 by 4 table.
    std::vector<Step> steps = {{"SetRowsAndCols", {Short(3), Short(4)}}};
    const double values[3][4] = {{12, 18, 25, 31}, {9, 14, 21, 17}, {6, 11, 8, 15}};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i)
            steps.push_back({"SetDataVal", {Short(j + 1), Short(i + 1), Double(values[j][i])}});
    steps.push_back({"CreateChart", {}});
    steps.push_back({"SetLegendItem", {Short(1), String("WWW MMM WWW MMM")}});
    steps.push_back({"SetLegendItem", {Short(2), String("Mammoth Warehouses MMW")}});
    steps.push_back({"SetLegendItem", {Short(3), String("MWMWMWMWMW")}});
    steps.push_back({"SetChartTitle", {String("WWW MMM WWW MMM WWW MMM WWW MMM WWW")}});
    steps.push_back({"SetDataAxisLabel", {String("MWMWMWMW")}});
    steps.push_back({"SetSortAxisLabel", {String("WMWMWMWMWM")}});
    steps.push_back({"SetShow", {Long(0x00010000), Bool(true)}});
    steps.push_back({"SetChartType", {Short(nType)}});
    // The second CreateChart builds the chart again after the names, titles, show flag and type
    // have been set, so the rendered picture reflects them.
    steps.push_back({"CreateChart", {}});
    return steps;
}

// Writes one line per step: the name, then each argument after a space. Doubles use %.17g, enough
// digits to read back the same double, so the script and the C calls pass equal values. Booleans
// print as TRUE or FALSE and strings go between double quotes as they are. A PW_EMPTY argument
// leaves only its separating space.
std::string ScriptOf(const std::vector<Step>& steps)
{
    std::ostringstream s;
    for (const Step& st : steps) {
        s << st.name;
        for (const pw_value& v : st.args) {
            s << ' ';
            switch (v.type) {
            case PW_SHORT:
                s << v.v.s;
                break;
            case PW_LONG:
                s << v.v.l;
                break;
            case PW_DOUBLE: {
                char text[32];
                std::snprintf(text, sizeof text, "%.17g", v.v.d);
                s << text;
                break;
            }
            case PW_BOOL:
                s << (v.v.b ? "TRUE" : "FALSE");
                break;
            case PW_STRING:
                s << '"' << v.v.str << '"';
                break;
            case PW_EMPTY:
                break;
            }
        }
        s << '\n';
    }
    return s.str();
}

// Reads the whole file as bytes; a file that does not exist gives an empty vector, which the
// non-empty check on the command line's picture catches.
std::vector<char> ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SamePicture : public ::testing::TestWithParam<int> {};

TEST_P(SamePicture, CommandLineAndCInterfaceDrawTheSamePixels)
{
    const int nType = GetParam();
    // One directory per chart type keeps the runs of different types from overwriting each other's
    // files, and it keeps the pictures on disk after a failure.
    const fs::path dir = fs::path(CAPI_OUTPUT_DIR) / ("same-picture-" + std::to_string(nType));
    fs::create_directories(dir);
    const std::vector<Step> steps = Steps(nType);

    const fs::path script = dir / "chart.pws";
    std::ofstream(script, std::ios::binary) << ScriptOf(steps);
    const fs::path fromCli = dir / "cli.bmp";
    // Removing an earlier cli.bmp keeps a stale picture from being compared if the command line
    // writes none.
    fs::remove(fromCli);
    // The quoted paths survive spaces. The program's standard output is discarded, so only its
    // exit status is checked.
    const std::string command = std::string("\"") + PLOTWELL_EXE + "\" run \"" + script.string() +
                                "\" --size " + std::to_string(kWidth) + "x" +
                                std::to_string(kHeight) + " --picture \"" + fromCli.string() +
                                "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    pw_control* c = pw_create(kWidth, kHeight);
    ASSERT_NE(c, nullptr);
    // The assertion stops at the first call that fails and reports its name with pw_last_error,
    // which is read before pw_destroy.
    for (const Step& st : steps)
        ASSERT_EQ(
            pw_call_name(c, st.name, st.args.data(), static_cast<int>(st.args.size()), nullptr),
            PW_OK)
            << st.name << ": " << pw_last_error(c);
    const fs::path fromC = dir / "capi.bmp";
    ASSERT_EQ(pw_render(c, fromC.string().c_str(), 1), PW_OK) << pw_last_error(c);
    pw_destroy(c);

    // Both are 32-bit bitmaps of the same encoder: the same pixels are the same bytes.
    const std::vector<char> a = ReadAll(fromCli);
    const std::vector<char> b = ReadAll(fromC);
    ASSERT_FALSE(a.empty());
    // The sizes must match before the loop, which indexes b with a's positions.
    ASSERT_EQ(a.size(), b.size());
    size_t nDiffer = 0;
    // Every differing byte is counted, not just the first, so the failure message reports how far
    // the two pictures differ.
    for (size_t i = 0; i < a.size(); ++i) nDiffer += a[i] != b[i] ? 1 : 0;
    EXPECT_EQ(nDiffer, 0u) << "bytes that differ; pictures left in " << dir.string();
}

// Columns, bars, lines, a pie, areas and scatter: every layout branch of the text boxes.
INSTANTIATE_TEST_SUITE_P(ChartTypes, SamePicture, ::testing::Values(1, 8, 14, 19, 21, 24),
                         [](const ::testing::TestParamInfo<int>& p) {
                             // The test names become type1, type8, and so on, after the chart-type
                             // number.
                             return "type" + std::to_string(p.param);
                         });

}  // namespace
