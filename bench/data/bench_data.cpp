// Loading a data file against the floor of reading the whole file into memory and converting
// every line with std::from_chars. Prints the ratio of the two at each size.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/data/DataFileReader.h"
#include "engine/data/NumberText.h"

namespace {

namespace fs = std::filesystem;

// A square-ish table of n values: series x categories, values of mixed sign and length.
std::string MakeDataFile(const fs::path& dir, long n)
{
    // Sizes of 1000 or more get 1000 series, so 1,000,000 values make 1000 x 1000 and 10,000 make
    // 1000 x 10; the integer division drops any remainder, so the file holds series x categories
    // values.
    const long series = n >= 1000 ? 1000 : 1;
    const long categories = n / series;
    const fs::path path = dir / ("data_" + std::to_string(n) + ".txt");
    // The path depends only on n, so both benchmarks at one size read the same file, written once
    // by whichever runs first.
    if (fs::exists(path)) return path.string();
    // A fixed seed keeps the file contents the same from run to run.
    std::mt19937_64 rng(42);
    std::uniform_real_distribution<double> value(-100000.0, 100000.0);
    std::string text = std::to_string(series) + "\n" + std::to_string(categories) + "\n";
    text.reserve(static_cast<std::size_t>(n) * 14);
    for (long k = 0; k < series * categories; ++k) {
        text += numtext::FormatFixed6(value(rng));
        // Values at k = 0, 7, 14, … end in CRLF, the rest in LF, so the reader meets both line
        // endings.
        text += (k % 7 == 0) ? "\r\n" : "\n";
    }
    // Binary mode writes the line endings exactly as built, with no translation.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

const fs::path& BenchDir()
{
    // Built once per process; the process id in the name keeps concurrent runs apart, and main
    // deletes the folder at exit.
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("plotwell-bench-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

void BM_LoadDataFile(benchmark::State& state)
{
    const std::string path = MakeDataFile(BenchDir(), state.range(0));
    for (auto _ : state) {
        CDataFileReader reader;
        reader.Open(path, CDataFileReader::modeRead);
        int s = 0, c = 0;
        double** table = nullptr;
        if (!reader.Parse(s, c, table)) state.SkipWithError("parse failed");
        reader.Close();
        benchmark::DoNotOptimize(table);
        // Freeing the table happens inside the timed loop, so the load time includes deallocation.
        for (int i = 0; i < s; ++i) delete[] table[i];
        delete[] table;
    }
    // Items are the n values per iteration; bytes are the file size per iteration.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(path)));
}

// The floor: the whole file in one read, then one from_chars per line.
void BM_ReadAllFromChars(benchmark::State& state)
{
    const std::string path = MakeDataFile(BenchDir(), state.range(0));
    for (auto _ : state) {
        std::string text;
        {
            std::FILE* f = std::fopen(path.c_str(), "rb");
            std::fseek(f, 0, SEEK_END);
            text.resize(static_cast<std::size_t>(std::ftell(f)));
            std::fseek(f, 0, SEEK_SET);
            if (std::fread(text.data(), 1, text.size(), f) != text.size())
                state.SkipWithError("short read");
            std::fclose(f);
        }
        std::vector<double> values;
        // The two header lines (series and category counts) also pass through this loop as values,
        // hence n + 2: 10,000 values make 10,002 pushes.
        values.reserve(static_cast<std::size_t>(state.range(0)) + 2);
        const char* p = text.data();
        const char* end = p + text.size();
        while (p < end) {
            double v = 0.0;
            const auto r = std::from_chars(p, end, v);
            values.push_back(v);
            // from_chars stops at the '\r' or '\n', and the search for the next '\n' moves past
            // both, so CRLF lines parse like LF ones.
            const char* nl = static_cast<const char*>(std::memchr(r.ptr, '\n', end - r.ptr));
            p = nl ? nl + 1 : end;
        }
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(path)));
}

BENCHMARK(BM_LoadDataFile)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAllFromChars)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Console output plus the ratio of the two benchmarks at every size.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colour and the other defaults on a terminal; plain tabular output when stdout is redirected.
    RatioReporter() : ConsoleReporter(::isatty(1) ? OO_Defaults : OutputOptions(OO_Tabular)) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // Aggregate rows from --benchmark_repetitions and failed runs are skipped; with
            // repetitions, the last run at each size is the one kept.
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            const std::string name = r.benchmark_name();
            // A name such as "BM_LoadDataFile/100000" splits into the function and the size key
            // "100000", which pairs the two benchmarks.
            const auto slash = name.find('/');
            const std::string fn = name.substr(0, slash);
            const std::string size = slash == std::string::npos ? "" : name.substr(slash + 1);
            const Times t{r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()};
            if (fn == "BM_LoadDataFile")
                load[size] = t;
            else if (fn == "BM_ReadAllFromChars")
                floor[size] = t;
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [size, t] : load) {
            const auto it = floor.find(size);
            // Sizes run by only one of the two benchmarks, for example under a filter, print no
            // ratio.
            if (it == floor.end()) continue;
            // Speed relative to the floor: 1.0 is as fast, 0.5 half as fast.
            std::printf("values %s: load %.2f ms, read+from_chars %.2f ms (real time): "
                        "relative speed %.2f real, %.2f cpu\n",
                        size.c_str(), t.real, it->second.real, it->second.real / t.real,
                        it->second.cpu / t.cpu);
        }
    }

private:
    struct Times {
        double real;
        double cpu;
    };
    std::map<std::string, Times> load;
    std::map<std::string, Times> floor;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing at exit.
    fs::remove_all(BenchDir(), ec);
    return 0;
}
