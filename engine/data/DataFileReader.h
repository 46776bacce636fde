// CDataFileReader: reads and writes the chart's text data file, one number a line:
//   series count S, category count C, then the S x C values series by series.
// Lines end with LF or CR LF; each line is trimmed and read with atoi / atof rules (locale
// independent), so trailing text is ignored, a line without a number reads 0, a blank line is a
// line like any other, missing values read 0.0 and lines after the last value are ignored.
//
// The reader shows nothing: it answers whether the file opened and whether its table is valid,
// and the chart window tells the user.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/wintypes.h"

class CDataFileReader {
public:
    enum OpenMode {
        modeRead,        // an existing file, read access only
        modeReadCreate,  // read access; a missing file is created empty
        modeWrite,       // created or truncated, write access
    };

    CDataFileReader();
    ~CDataFileReader();
    CDataFileReader(const CDataFileReader&) = delete;
    CDataFileReader& operator=(const CDataFileReader&) = delete;

    // False when the file cannot be opened (missing, a directory, no name, no access).
    bool Open(const std::string& path, OpenMode mode = modeRead);
    // Why the last Parse returned false.
    enum class EParseFailure {
        kNone,
        kBadCounts,  // a count below 1
        kTooLarge,   // series x categories beyond kMaxTableValues
        kNoMemory,   // within the bound, but the table could not be allocated
        kReadError,  // the file system reported a read error
    };

    // Reads the counts (32-bit, saturating) and the table, in one pass straight into the rows.
    // False, with nSeries = nCategories = -1 and a null table, when a count is below 1, the table
    // exceeds the model's bounds, cannot be allocated or the file system reports a read error;
    // nothing is left allocated then. On true the caller owns the table (rows and row array
    // allocated with new[]).
    bool Parse(int& nSeries, int& nCategories, double**& ppTable);
    EParseFailure GetParseFailure() const { return m_failure; }
    // The counts the file gave, also when Parse refused them (0 before any Parse).
    int GetFileSeriesCount() const { return m_nFileSeries; }
    int GetFileCategoryCount() const { return m_nFileCategories; }
    void Close();

    bool IsOpen() const { return m_fd >= 0; }
    // A read error of the file system happened since Open.
    bool HasReadError() const { return m_bReadError; }
    bool HasWriteError() const { return m_bWriteError; }

    // One line each, trimmed at both ends; at the end of the file they read 0, 0.0, false, "".
    int ReadInt();
    double ReadDouble();
    bool ReadBool();
    std::string ReadLine();

    // One line each: "%d", "%.6f", "%d" of (value == 1), the text trimmed; then "\n".
    void WriteInt(int value);
    void WriteDouble(double value);
    // Takes the file's BOOL as its callers hold it: only 1 writes 1, any other value 0.
    void WriteBool(BOOL value);
    void WriteLine(const std::string& text);

private:
    // The next line without its LF (untrimmed); false at the end of the file. The view is valid
    // until the next call.
    bool NextLine(std::string_view& line);
    bool Refuse(EParseFailure why);
    bool Fill();
    void FlushOutput();

    int m_fd = -1;
    std::vector<char> m_buf;
    std::size_t m_pos = 0;  // first unread byte in m_buf
    std::size_t m_end = 0;  // end of the valid bytes in m_buf
    bool m_bEof = false;
    bool m_bReadError = false;
    bool m_bWriteError = false;
    std::string m_overflow;  // head of an overlong line
    std::string m_out;
    EParseFailure m_failure = EParseFailure::kNone;
    int m_nFileSeries = 0;
    int m_nFileCategories = 0;
};
