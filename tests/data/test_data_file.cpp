/*
 * Tests of CDataFileReader and the table bounds it uses. A data file is a series-count line, a
 * category-count line, then one value line per cell, series by series; missing lines read 0.0 and
 * extra lines are ignored. Parse hands over a new row array, leaves nullptr and counts of -1 when
 * it refuses, and records why. Counts are read as atoi reads them and values as strtod reads them
 * in the C locale, whatever the current locale. The same class also writes and reads single values
 * line by line, and a refused table size gets a message naming the counts.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "engine/data/ChartModel.h"
#include "engine/data/DataFileReader.h"
#include "tests/support/TempFiles.h"

namespace {

// The outcome of one parse; series and categories are -1 after a refusal, and rows copy the table
// so it can be freed at once.
struct ParseResult {
    bool ok = false;
    int series = 0;
    int categories = 0;
    std::vector<std::vector<double>> rows;
};

class DataFileTest : public ::testing::Test {
protected:
    ParseResult ParseText(const std::string& content)
    {
        return ParsePath(dir.Write("data.txt", content));
    }

    // Parse hands the caller a table of new[] rows; on success they are copied into the result and
    // freed row by row, then the row array itself.
    ParseResult ParsePath(const std::string& path)
    {
        ParseResult r;
        CDataFileReader reader;
        if (!reader.Open(path, CDataFileReader::modeRead)) return r;
        // A non-null start value shows that a failing Parse writes nullptr instead of leaving the
        // argument as it was.
        double** table = reinterpret_cast<double**>(0x1);  // must be overwritten
        r.ok = reader.Parse(r.series, r.categories, table);
        reader.Close();
        if (r.ok) {
            for (int i = 0; i < r.series; ++i) {
                r.rows.emplace_back(table[i], table[i] + r.categories);
                delete[] table[i];
            }
            delete[] table;
        } else {
            EXPECT_EQ(nullptr, table);
        }
        return r;
    }

    TempDir dir;
};

using Rows = std::vector<std::vector<double>>;

}  // namespace

TEST_F(DataFileTest, EightLineExample)
{
    for (const char* eol : {"\n", "\r\n"}) {
        // The same text with LF and with CR LF line ends: 2 series x 3 categories, the first three
        // values going to series 0.
        std::string text;
        for (const char* line : {"2", "3", "1.5", "2", "-4", "10", "0", "7.25"})
            text += std::string(line) + eol;
        const ParseResult r = ParseText(text);
        ASSERT_TRUE(r.ok) << "line end " << (eol[1] ? "CR LF" : "LF");
        EXPECT_EQ(2, r.series);
        EXPECT_EQ(3, r.categories);
        EXPECT_EQ((Rows{{1.5, 2, -4}, {10, 0, 7.25}}), r.rows);
    }
}

TEST_F(DataFileTest, LineRules)
{
    struct Case {
        const char* name;
        std::string content;
        Rows expected;
    };
    // "3 apples" reads 3 as atoi reads it; a blank or text line reads 0 but takes its cell; ",5"
    // reads 0 because strtod stops at the comma; a short file leaves its last cells 0.
    const Case cases[] = {
        {"no value lines", "1\n1\n", {{0.0}}},
        {"no final line end", "1\n2\n5\n6", {{5, 6}}},
        {"short file", "2\n2\n1\n2\n3", {{1, 2}, {3, 0}}},
        {"count with a word", "3 apples\n1\n1\n2\n3\n", {{1}, {2}, {3}}},
        {"blanks and CR", "1\n2\n  1.25\n-3\r\n", {{1.25, -3}}},
        {"exponent and comma", "1\n2\n1e2\n,5\n", {{100, 0}}},
        {"blank line counts", "1\n3\n1\n\n3\n", {{1, 0, 3}}},
        {"text line reads 0", "1\n2\nabc\n4\n", {{0, 4}}},
        {"extra lines ignored", "1\n2\n1\n2\n3\n4\n", {{1, 2}}},
        {"trailing text ignored", "1\n1\n7.5 kg\n", {{7.5}}},
        {"padded counts", "  2 \t\n\t1\r\n8\n9\n", {{8}, {9}}},
    };
    for (const Case& c : cases) {
        const ParseResult r = ParseText(c.content);
        ASSERT_TRUE(r.ok) << c.name;
        EXPECT_EQ(c.expected, r.rows) << c.name;
    }
}

TEST_F(DataFileTest, InvalidCounts)
{
    // Every refusal also sets both counts to -1.
    const char* const cases[] = {
        "",                           // empty file
        "0\n3\n1\n",                  // no series
        "3\n0\n",                     // no categories
        "-2\n3\n",                    // negative
        "abc\n2\n",                   // not a number
        "\n2\n1\n",                   // blank count line
        "2\n",                        // category count missing
        "50000001\n1\n",              // one value more than the bound
        "1\n50000001\n",              // the same in categories
        "7072\n7072\n",               // 50,013,184 values
        "2147483647\n2147483647\n",   // a product beyond 32 bits
        "4294967298\n1\n",            // would wrap to 2 through a 32-bit conversion
        "99999999999999999999\n1\n",  // saturates, then refused
    };
    for (const char* content : cases) {
        const ParseResult r = ParseText(content);
        EXPECT_FALSE(r.ok) << '"' << content << '"';
        EXPECT_EQ(-1, r.series);
        EXPECT_EQ(-1, r.categories);
    }
}

TEST(DataFileBounds, TableSizeLimits)
{
    struct Case {
        std::int64_t series, categories;
        // From the cases: the model takes up to 50,000,000 values, while the dispatch interface
        // takes up to 32767 of each count and 16,777,216 values.
        bool table, dispatch;  // within the model's bound, within the dispatch interface's
    } cases[] = {
        {1, 1, true, true},
        {32767, 512, true, true},
        {4096, 4096, true, true},  // exactly 16,777,216
        {4096, 4097, true, false},
        {32768, 1, true, false},
        {1, 40000, true, false},
        {5000, 5000, true, false},
        {1, 50000000, true, false},  // exactly the bound
        {50000000, 1, true, false},
        {10000, 5000, true, false},
        {1, 50000001, false, false},
        {7072, 7072, false, false},
        {2147483647, 2147483647, false, false},
        {INT64_MAX, INT64_MAX, false, false},  // no overflow on the way
        {INT64_MAX, 2, false, false},
        {0, 1, false, false},
        {1, -1, false, false},
        {-50000000, -1, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.table, IsAcceptableTableSize(c.series, c.categories))
            << c.series << " x " << c.categories;
        EXPECT_EQ(c.dispatch, IsDispatchTableSize(c.series, c.categories))
            << c.series << " x " << c.categories;
    }
}

TEST(DataFileBounds, RefusalNamesTheCountsAndTheBound)
{
    // The message gives both counts, their product and the bound as digits.
    EXPECT_EQ("数据表有 50000001 个系列、1 个分类，共 50000001 个数值，超过上限 50000000 个数值",
              TableTooLargeText(50000001, 1));
    // Counts beyond int have no product to show, and none overflows.
    EXPECT_NE(std::string::npos, TableTooLargeText(INT64_MAX, 3).find("9223372036854775807"));
    EXPECT_EQ("内存不足，无法建立 2 个系列、3 个分类的数据表", TableNoMemoryText(2, 3));
}

TEST_F(DataFileTest, RefusalSaysWhy)
{
    // The counts the file gave stay readable after a refusal: "x" reads 0 and 99999999999
    // saturates to INT_MAX.
    struct Case {
        const char* content;
        CDataFileReader::EParseFailure why;
        int series, categories;  // the counts the file gave
    } cases[] = {
        {"2\n0\n", CDataFileReader::EParseFailure::kBadCounts, 2, 0},
        {"50000001\n1\n", CDataFileReader::EParseFailure::kTooLarge, 50000001, 1},
        {"x\n99999999999\n", CDataFileReader::EParseFailure::kBadCounts, 0, 2147483647},
        {"2\n3\n1\n", CDataFileReader::EParseFailure::kNone, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        CDataFileReader reader;
        ASSERT_TRUE(reader.Open(dir.Write("why.txt", c.content)));
        int s = 0, n = 0;
        double** table = nullptr;
        const bool ok = reader.Parse(s, n, table);
        EXPECT_EQ(c.why == CDataFileReader::EParseFailure::kNone, ok);
        EXPECT_EQ(c.why, reader.GetParseFailure());
        EXPECT_EQ(c.series, reader.GetFileSeriesCount());
        EXPECT_EQ(c.categories, reader.GetFileCategoryCount());
        if (ok) {
            for (int i = 0; i < s; ++i) delete[] table[i];
            delete[] table;
        }
    }
}

TEST_F(DataFileTest, HundredThousandCategoriesRead)
{
    // Beyond the 16-bit counts of the dispatch interface; a few values given, the rest 0.0.
    constexpr int kCategories = 100000;
    std::string text = "2\n" + std::to_string(kCategories) + "\n";
    // Series 0 takes values j % 97 + 0.5 in every category; series 1 gets only -7 and reads 0.0 in
    // the rest. The last category: 99999 % 97 = 89, so 89.5.
    for (int j = 0; j < kCategories; ++j) text += std::to_string(j % 97) + ".5\n";
    text += "-7\n";
    const ParseResult r = ParseText(text);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(2, r.series);
    EXPECT_EQ(kCategories, r.categories);
    ASSERT_EQ(2u, r.rows.size());
    EXPECT_EQ(0.5, r.rows[0][0]);
    EXPECT_EQ(99999 % 97 + 0.5, r.rows[0][kCategories - 1]);
    EXPECT_EQ(-7.0, r.rows[1][0]);
    EXPECT_EQ(0.0, r.rows[1][kCategories - 1]);
}

TEST_F(DataFileTest, OpenFailureIsAnswered)
{
    const std::string missing = (dir.Path() / "missing.txt").string();
    // A missing file, a directory and an empty path: each open fails and the reader stays closed.
    for (const std::string& path : {missing, dir.Path().string(), std::string()}) {
        CDataFileReader reader;
        EXPECT_FALSE(reader.Open(path, CDataFileReader::modeRead)) << path;
        EXPECT_FALSE(reader.IsOpen()) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(missing)) << "reading never creates the file";
}

TEST_F(DataFileTest, ReadCreateModeCreatesAMissingFileThatReadsInvalid)
{
    const std::string path = (dir.Path() / "new.txt").string();
    CDataFileReader reader;
    // modeReadCreate creates the missing file empty, and an empty file has no counts, so Parse
    // refuses.
    ASSERT_TRUE(reader.Open(path, CDataFileReader::modeReadCreate));
    int s = 0, c = 0;
    double** table = nullptr;
    EXPECT_FALSE(reader.Parse(s, c, table));
    reader.Close();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(0u, std::filesystem::file_size(path));
}

// Reading needs only read access. Checked as an unprivileged user in a child process, since
// root may open any file for writing.
TEST_F(DataFileTest, ReadOnlyFileLoads)
{
    const std::string path = dir.Write("ro.txt", "1\n2\n3\n4\n");
    ::chmod(path.c_str(), 0444);
    ::chmod(dir.Path().c_str(), 0755);
    auto parseAsUnprivileged = [&] {
        // Exit 3 when the user cannot be changed, 1 when the open fails, 2 when the parse or its
        // values differ.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
        CDataFileReader reader;
        if (!reader.Open(path, CDataFileReader::modeRead)) std::_Exit(1);
        int s = 0, c = 0;
        double** table = nullptr;
        const bool ok = reader.Parse(s, c, table);
        std::_Exit(ok && s == 1 && c == 2 && table[0][0] == 3.0 && table[0][1] == 4.0 ? 0 : 2);
    };
    EXPECT_EXIT(parseAsUnprivileged(), ::testing::ExitedWithCode(0), "");
}

TEST_F(DataFileTest, ReadErrorMakesTheContentInvalid)
{
    // Reading the process's own memory at offset 0 fails with EIO.
    CDataFileReader reader;
    if (!reader.Open("/proc/self/mem", CDataFileReader::modeRead))
        GTEST_SKIP() << "/proc/self/mem cannot be opened here";
    int s = 0, c = 0;
    double** table = nullptr;
    EXPECT_FALSE(reader.Parse(s, c, table));
    // A read error refuses the parse like bad counts: null table and -1 counts.
    EXPECT_TRUE(reader.HasReadError());
    EXPECT_EQ(nullptr, table);
    EXPECT_EQ(-1, s);
}

TEST_F(DataFileTest, LongLinesKeepTheirNumber)
{
    // A value line longer than the read buffer, and a first line with no line end for a
    // while: the numbers at their starts still count.
    std::string content = "1\n2\n" + std::string("2.5") + std::string(300000, ' ') + "x\n" + "4" +
                          std::string(3 * 1024 * 1024, '0').insert(0, ".") + "\n";
    const ParseResult r = ParseText(content);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ((Rows{{2.5, 4.0}}), r.rows);
}

TEST_F(DataFileTest, WritersProduceWhatTheReadersRead)
{
    const std::string path = (dir.Path() / "out.txt").string();
    {
        CDataFileReader writer;
        ASSERT_TRUE(writer.Open(path, CDataFileReader::modeWrite));
        // Each write is one line: an int in decimal, a double with six decimals, a bool as 1 or 0,
        // and a line trimmed of blanks and CR.
        writer.WriteInt(-12);
        writer.WriteDouble(1.5);
        writer.WriteBool(TRUE);
        writer.WriteBool(2);  // only 1 is TRUE for the writer
        writer.WriteLine("  Umsatz 2026 \r");
        writer.Close();
        EXPECT_FALSE(writer.HasWriteError());
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ("-12\n1.500000\n1\n0\nUmsatz 2026\n", text);

    CDataFileReader reader;
    ASSERT_TRUE(reader.Open(path, CDataFileReader::modeRead));
    // Read back in the order written, each reader taking one line.
    EXPECT_EQ(-12, reader.ReadInt());
    EXPECT_EQ(1.5, reader.ReadDouble());
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_FALSE(reader.ReadBool());
    EXPECT_EQ("Umsatz 2026", reader.ReadLine());
    // Past the end every reader answers its zero.
    EXPECT_EQ(0, reader.ReadInt());
    EXPECT_EQ(0.0, reader.ReadDouble());
    EXPECT_FALSE(reader.ReadBool());
    EXPECT_EQ("", reader.ReadLine());
}

TEST_F(DataFileTest, ReadBoolIsAtoiNonZero)
{
    // "2" and "-1" are non-zero, "0" and "yes" read 0.
    const std::string path = dir.Write("b.txt", "2\n0\n-1\nyes\n");
    CDataFileReader reader;
    ASSERT_TRUE(reader.Open(path));
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_FALSE(reader.ReadBool());
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_FALSE(reader.ReadBool());
}

TEST_F(DataFileTest, ReadsTheSameUnderAGermanLocale)
{
    const char* old = std::setlocale(LC_ALL, nullptr);
    // setlocale may overwrite the string it returned, so the old locale name is copied before the
    // switch.
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    const ParseResult r = ParseText("1\n3\n1.5\n-0.25\n2e1\n");
    const std::string path = (dir.Path() / "w.txt").string();
    std::string written;
    {
        CDataFileReader writer;
        writer.Open(path, CDataFileReader::modeWrite);
        writer.WriteDouble(2.75);
        writer.Close();
        std::ifstream in(path);
        std::getline(in, written);
    }
    // The C locale comes back before any ASSERT can return early and leave the German locale for
    // later tests.
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ((Rows{{1.5, -0.25, 20.0}}), r.rows);
    // The German locale writes a comma as the decimal sign, yet the writer keeps the point.
    EXPECT_EQ("2.750000", written);
}

// Every value line is read as the C library's strtod in the C locale reads that line; the cases
// are the texts where a from_chars reader could part from it.
TEST_F(DataFileTest, ValuesReadAsTheCLibraryReadsEachLine)
{
    // The expected values come from strtod, so it must read with a decimal point too.
    std::setlocale(LC_ALL, "C");
    const std::string longTail(3 * 1024 * 1024, 'x');  // beyond the reader's 1 MB line head
    const std::string cases[] = {
        "+7.25",
        "+.5",
        "+-1",
        "-+1",
        "0x1A",
        "0x1p-2",
        "-0X.8p1",
        "0x",
        "0x1p+-3",
        "inf",
        "-INF",
        "infinity and more",
        "infinite",
        "nan",
        "-NaN(123)",
        "nanx",
        " \t 3.5",
        "\t\t-2e3",
        "\v\f12",
        "1e400",
        "-1e400",
        "1e-400",
        "4.9e-325",
        "1.7976931348623159e308",
        "1e99999999999999999999",
        "1e-99999999999999999999",
        std::string(400, '9'),
        "0." + std::string(400, '0') + "1",
        "12.5" + longTail,
        "-3e2 " + longTail,
        "1.5\r",
        ".e5",
        "5e",
        "",
        "   ",
        "1,5",
    };
    const int n = static_cast<int>(std::size(cases));
    // One series with one category per case, one case per value line.
    std::string text = "1\n" + std::to_string(n) + "\n";
    for (const std::string& c : cases) text += c + "\n";
    const ParseResult r = ParseText(text);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(n, r.categories);
    for (int j = 0; j < n; ++j) {
        // strtod reads each whole case text and stops where the number ends, as with the long
        // tails.
        const double expected = std::strtod(cases[j].c_str(), nullptr);
        const double got = r.rows[0][j];
        const std::string shown = cases[j].substr(0, 40);
        // NaN never equals itself, so only its kind is checked; signbit tells -0.0 from 0.0, which
        // EXPECT_EQ takes as equal.
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(got)) << '"' << shown << '"';
        } else {
            EXPECT_EQ(expected, got) << '"' << shown << '"';
            EXPECT_EQ(std::signbit(expected), std::signbit(got)) << '"' << shown << '"';
        }
    }
}

// The counts as atoi reads them, within int; beyond it they saturate (refused as too large).
TEST_F(DataFileTest, CountsReadAsTheCLibraryReadsThem)
{
    std::setlocale(LC_ALL, "C");
    // As atoi reads them: "+3" is 3, "2.9" is 2, "0x2" is 0 and refused, "002" is 2.
    const char* const counts[] = {"+3", " \t2", "2.9", "2 series", "0x2", "\t+1\r", "002"};
    for (const char* c : counts) {
        SCOPED_TRACE(c);
        const int expected = std::atoi(c);
        // The same text serves as both counts, with no value lines, so every cell reads 0.0.
        const ParseResult r = ParseText(std::string(c) + "\n" + c + "\n");
        EXPECT_EQ(expected > 0, r.ok);
        if (r.ok) {
            EXPECT_EQ(expected, r.series);
            EXPECT_EQ(expected, r.categories);
        }
    }
}
