// Whole-process cost of `plotwell render`: CPU time (user + system of the child) and peak
// resident memory, for one or two plotwell programs side by side in one run.
//
//   bench_render [--base PLOTWELL] [--new PLOTWELL] [--runs N] [--dir FOLDER] [--only NAME]
//                [--large]
//   bench_render --base PLOTWELL [--new PLOTWELL] --pictures
//
// --new defaults to the plotwell next to this program; --base is optional (an older build to
// compare with). Each workload runs N times per program (default 7), the programs taking turns,
// and the best run counts: the machine is shared, so CPU time is less noisy than wall time and
// the minimum is the figure least disturbed by others. Peak memory is the child's ru_maxrss.
//
// The 1 x 1 chart is the start-up figure; "above" subtracts it from each workload, and "B/value"
// is the peak memory above start-up per value. The ratio rows divide new by base and say
// whether both programs wrote byte-identical pictures. The data files are generated into --dir
// (default: a folder under /tmp) on first use.
//
// --large adds the tables of a million categories (1 and 5 series of lines, columns, areas and
// scatter); their data files (up to about 50 MB) are generated like the others.
//
// --pictures measures nothing: it draws every chart type on a set of tables with both programs
// and lists the pictures that are not pixel-identical.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <QImage>

extern char** environ;

namespace {

struct Workload {
    const char* name;
    int type;
    int series;
    int categories;
};

// Big tables of each kind of drawing; 1600 x 1200 throughout.
const Workload kWorkloads[] = {
    {"startup 1x1", 1, 1, 1},         {"columns 5x10000", 1, 5, 10000},
    {"columns 5x30000", 1, 5, 30000}, {"lines 5x30000", 13, 5, 30000},
    {"areas 5x30000", 21, 5, 30000},  {"scatter 5x10000", 24, 5, 10000},
    {"pie 1x1000", 19, 1, 1000},
};
// Tables of a million categories, one and five series: opt-in (--large), since each run takes
// seconds and the files are large.
const Workload kLargeWorkloads[] = {
    {"lines 1x1M", 13, 1, 1000000},   {"lines 5x1M", 13, 5, 1000000},
    {"columns 1x1M", 1, 1, 1000000},  {"columns 5x1M", 1, 5, 1000000},
    {"areas 1x1M", 21, 1, 1000000},   {"areas 5x1M", 21, 5, 1000000},
    {"scatter 1x1M", 24, 1, 1000000}, {"scatter 5x1M", 24, 5, 1000000},
};
constexpr const char* kSize = "1600x1200";

struct Sample {
    double ms = 0;   // user + system CPU time
    long rssKb = 0;  // peak resident set
    bool ok = false;
};

std::string DataFile(const std::string& dir, int series, int categories)
{
    const std::string path =
        dir + "/data_" + std::to_string(series) + "x" + std::to_string(categories) + ".txt";
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) return path;
    // Smoothly varying values with a few negative ones, as a measured signal would be (pies
    // draw a negative value by its size).
    std::string text = std::to_string(series) + "\n" + std::to_string(categories) + "\n";
    text.reserve(text.size() + static_cast<std::size_t>(series) * categories * 9);
    char line[64];
    for (int j = 0; j < series; ++j)
        for (int i = 0; i < categories; ++i) {
            const double v = 50.0 + 40.0 * std::sin(0.37 * i + j) +
                             15.0 * std::cos(0.011 * i * (j + 1)) - 10.0 * j;
            std::snprintf(line, sizeof line, "%.4f\n", v);
            text += line;
        }
    const std::string tmp = path + ".part";
    std::ofstream(tmp, std::ios::binary) << text;
    std::rename(tmp.c_str(), path.c_str());
    return path;
}

// Runs PROGRAM render DATA --type TYPE --size SIZE --out OUT [--show SHOW].
Sample RunOnce(const std::string& program, const std::string& data, int type,
               const std::string& size, const std::string& out, const std::string& show = {})
{
    Sample s;
    const std::string typeText = std::to_string(type);
    std::vector<const char*> args = {program.c_str(), "render",         data.c_str(),
                                     "--type",        typeText.c_str(), "--size",
                                     size.c_str(),    "--out",          out.c_str()};
    if (!show.empty()) {
        args.push_back("--show");
        args.push_back(show.c_str());
    }
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int err = posix_spawn(&pid, program.c_str(), &actions, nullptr,
                                const_cast<char* const*>(args.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) {
        std::fprintf(stderr, "bench_render: cannot start %s: %s\n", program.c_str(),
                     std::strerror(err));
        return s;
    }
    int status = 0;
    rusage ru{};
    if (wait4(pid, &status, 0, &ru) != pid) return s;
    s.ms = (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 +
           (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
    s.rssKb = ru.ru_maxrss;
    s.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!s.ok)
        std::fprintf(stderr, "bench_render: %s failed on %s, type %d (status %d)\n",
                     program.c_str(), data.c_str(), type, status);
    return s;
}

// Pixel for pixel, not byte for byte: two encoders may pack the same picture differently.
bool SamePixels(const std::string& a, const std::string& b)
{
    QImage ia(QString::fromStdString(a)), ib(QString::fromStdString(b));
    if (ia.isNull() || ib.isNull() || ia.size() != ib.size()) return false;
    ia = ia.convertToFormat(QImage::Format_RGB32);
    ib = ib.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < ia.height(); ++y)
        if (std::memcmp(ia.constScanLine(y), ib.constScanLine(y),
                        static_cast<std::size_t>(ia.width()) * 4) != 0)
            return false;
    return true;
}

std::string SelfFolder()
{
    std::vector<char> buf(4096);
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return ".";
    std::string self(buf.data(), static_cast<std::size_t>(n));
    return self.substr(0, self.rfind('/'));
}

// Every chart type 1 to 26 on a few tables, sizes and display flags, drawn by both programs
// and compared pixel for pixel: a faster build must draw the same pictures. Returns the number
// of pictures that differ (each one named).
int ComparePictures(const std::string& base, const std::string& fresh, const std::string& dir)
{
    struct Case {
        int series, categories;
        const char* size;
        const char* show;  // empty: the default flags
        const char* ext;
    };
    // Small tables as people draw them, with data labels, crowded lines (several points in a
    // pixel column, and about one), a one-value chart and a tiny picture; the exports too.
    const Case cases[] = {
        {3, 4, "640x480", "", "png"},
        {3, 4, "800x600", "0xFFFFFBFF", "png"},
        {5, 3000, "1600x1200", "", "png"},
        {4, 1400, "1600x1200", "", "png"},
        {2, 700, "640x480", "", "png"},
        {1, 1, "320x240", "", "png"},
        {3, 40, "80x60", "", "png"},
        {3, 4, "800x600", "", "bmp"},
        {5, 3000, "800x600", "0xFFFFFBFF", "bmp"},
    };
    int differ = 0, total = 0;
    for (const Case& c : cases) {
        const std::string data = DataFile(dir, c.series, c.categories);
        for (int type = 1; type <= 26; ++type) {
            const std::string tag = std::to_string(type) + "_" + std::to_string(c.series) + "x" +
                                    std::to_string(c.categories) + "_" + c.size +
                                    (*c.show ? std::string("_") + c.show : "") + "." + c.ext;
            const std::string a = dir + "/pic_base_" + tag, b = dir + "/pic_new_" + tag;
            const bool ran = RunOnce(base, data, type, c.size, a, c.show).ok &&
                             RunOnce(fresh, data, type, c.size, b, c.show).ok;
            ++total;
            if (!ran || !SamePixels(a, b)) {
                ++differ;
                std::printf("DIFFERS: type %d, %dx%d values, %s, flags %s, .%s (%s, %s)\n", type,
                            c.series, c.categories, c.size, *c.show ? c.show : "default", c.ext,
                            a.c_str(), b.c_str());
            }
        }
    }
    std::printf("%d of %d pictures pixel-identical\n", total - differ, total);
    return differ;
}

int Usage()
{
    std::fputs("usage: bench_render [--base PLOTWELL] [--new PLOTWELL] [--runs N] [--dir FOLDER]"
               " [--only NAME] [--large] [--pictures]\n",
               stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string base, fresh = SelfFolder() + "/plotwell", only;
    std::string dir = "/tmp/plotwell-bench-render-" + std::to_string(getuid());
    int runs = 7;
    bool pictures = false;
    bool large = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--pictures") {
            pictures = true;
            continue;
        }
        if (a == "--large") {
            large = true;
            continue;
        }
        if (i + 1 >= argc) return Usage();
        const std::string v = argv[++i];
        if (a == "--base")
            base = v;
        else if (a == "--new")
            fresh = v;
        else if (a == "--runs")
            runs = std::max(1, std::atoi(v.c_str()));
        else if (a == "--dir")
            dir = v;
        else if (a == "--only")
            only = v;
        else
            return Usage();
    }
    mkdir(dir.c_str(), 0700);

    std::vector<std::string> programs;
    if (!base.empty()) programs.push_back(base);
    programs.push_back(fresh);
    for (const std::string& p : programs)
        if (access(p.c_str(), X_OK) != 0) {
            std::fprintf(stderr, "bench_render: %s is not a program\n", p.c_str());
            return 1;
        }

    if (pictures) {
        if (base.empty()) return Usage();
        return ComparePictures(base, fresh, dir) == 0 ? 0 : 1;
    }

    std::printf("CPU ms (user+sys, best of %d) and peak RSS, plotwell render at %s\n", runs, kSize);
    for (std::size_t p = 0; p < programs.size(); ++p)
        std::printf("  %s: %s\n", p + 1 == programs.size() ? "new " : "base", programs[p].c_str());
    std::printf("\n%-16s %8s  %-5s %9s %9s %9s %9s\n", "workload", "values", "build", "CPU ms",
                "above", "peak MB", "B/value");

    std::vector<Sample> startup(programs.size());
    bool allOk = true;
    std::vector<Workload> workloads(std::begin(kWorkloads), std::end(kWorkloads));
    if (large)
        workloads.insert(workloads.end(), std::begin(kLargeWorkloads), std::end(kLargeWorkloads));
    for (const Workload& w : workloads) {
        const bool isStartup = w.series * w.categories == 1;
        if (!only.empty() && !isStartup && std::string(w.name).find(only) == std::string::npos)
            continue;
        const std::string data = DataFile(dir, w.series, w.categories);
        std::vector<Sample> best(programs.size());
        std::vector<std::string> outs;
        for (std::size_t p = 0; p < programs.size(); ++p)
            outs.push_back(dir + "/out_" + std::to_string(p) + "_" + std::to_string(w.type) + "_" +
                           std::to_string(w.series) + "x" + std::to_string(w.categories) + ".png");
        for (int r = 0; r < runs; ++r)
            for (std::size_t p = 0; p < programs.size(); ++p) {
                const Sample s = RunOnce(programs[p], data, w.type, kSize, outs[p]);
                allOk = allOk && s.ok;
                if (!s.ok) continue;
                if (!best[p].ok || s.ms < best[p].ms) best[p].ms = s.ms;
                if (!best[p].ok || s.rssKb < best[p].rssKb) best[p].rssKb = s.rssKb;
                best[p].ok = true;
            }
        const long values = static_cast<long>(w.series) * w.categories;
        for (std::size_t p = 0; p < programs.size(); ++p) {
            if (isStartup) startup[p] = best[p];
            const char* tag = p + 1 == programs.size() ? "new" : "base";
            std::printf("%-16s %8ld  %-5s %9.1f %9.1f %9.1f", p == 0 ? w.name : "", values, tag,
                        best[p].ms, best[p].ms - startup[p].ms, best[p].rssKb / 1024.0);
            if (isStartup)
                std::printf(" %9s\n", "-");
            else
                std::printf(" %9.0f\n", (best[p].rssKb - startup[p].rssKb) * 1024.0 /
                                            static_cast<double>(values));
        }
        if (programs.size() == 2) {
            const double above0 = best[0].ms - startup[0].ms, above1 = best[1].ms - startup[1].ms;
            std::printf("%-16s %8s  %-5s %9.2f", "", "", "ratio", best[1].ms / best[0].ms);
            if (isStartup)
                std::printf(" %9s", "-");
            else
                std::printf(" %9.2f", above0 > 0 ? above1 / above0 : 0.0);
            std::printf(" %9.2f %9s  %s\n", static_cast<double>(best[1].rssKb) / best[0].rssKb, "",
                        SamePixels(outs[0], outs[1]) ? "same picture" : "PICTURES DIFFER");
        }
        std::fflush(stdout);
    }
    return allOk ? 0 : 1;
}
