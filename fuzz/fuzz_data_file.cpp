// Fuzzes the data-file reader and what the window builds on the table it loads: the input is a
// data file, read by a new chart window, then laid out and built for a few chart types at small
// client sizes (the types and sizes follow from the input, so every input picks the same ones).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

#include "FuzzBounds.h"
#include "engine/data/NumberText.h"
#include "engine/window/ChartWnd.h"

namespace {

const std::string& InputPath()
{
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        std::string tmpl = std::string(dir && *dir ? dir : "/tmp") + "/plotwell-fuzz-XXXXXX";
        const int fd = ::mkstemp(tmpl.data());
        if (fd < 0) std::abort();
        ::close(fd);
        return tmpl;
    }();
    return path;
}

bool WriteInput(const std::uint8_t* data, std::size_t size)
{
    FILE* f = std::fopen(InputPath().c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

// The first two lines as the reader reads the counts.
std::string_view Line(std::string_view& rest)
{
    const std::size_t nl = rest.find('\n');
    std::string_view line = rest.substr(0, nl);
    rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
    return line;
}

std::uint32_t Hash(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
    return h;
}

struct CSize {
    int cx, cy;
};
constexpr CSize kSizes[] = {{160, 120}, {1, 1}, {48, 36}, {300, 12}, {12, 300}, {0, 0}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view seriesLine = Line(rest);
    const std::string_view categoriesLine = Line(rest);
    // Counts beyond the model's bounds are refused before anything is allocated: read those.
    if (!fuzzbounds::IsCheapToRead(seriesLine, categoriesLine)) return 0;
    const long long nSeries = numtext::Atoi(seriesLine);
    const long long nCategories = numtext::Atoi(categoriesLine);
    const long long nValues = nSeries > 0 && nCategories > 0 ? nSeries * nCategories : 0;
    if (!WriteInput(data, size)) return 0;

    CChartWnd wnd;
    const std::uint32_t h = Hash(data, size);
    const CSize sz = kSizes[h % std::size(kSizes)];
    wnd.SetClientSize(sz.cx, sz.cy);
    if (!wnd.ReadDataFile(InputPath(), TRUE) || nValues > fuzzbounds::kMaxBuiltValues) return 0;

    // Three types of 1 to 35, and one number no type has.
    const short types[] = {
        static_cast<short>(1 + (h >> 4) % 35), static_cast<short>(1 + (h >> 10) % 35),
        static_cast<short>(1 + (h >> 16) % 35), static_cast<short>(36 + (h >> 22) % 3)};
    for (short t : types) {
        wnd.SetChartType(t);
        wnd.CreateChart();
    }
    // A second size on the last real type: the rebuild after a resize.
    wnd.SetChartType(types[2]);
    wnd.SetClientSize(sz.cy + 7, sz.cx + 3);
    wnd.CreateChart();
    return 0;
}
