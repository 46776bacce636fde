/*
 * Reads and writes a line-based data file through a raw descriptor. Open picks the flags, refuses
 * directories and resets the buffer and error flags, so a reader can be reopened. Fill reads into
 * a growing buffer that NextLine scans for line ends, and each Read method parses one line. Parse
 * reads two counts, then the values series by series into newly allocated rows, and records why it
 * failed through Refuse. Writes go to an output string that is flushed once it reaches kOutFlush
 * bytes and again on Close, which flushes before it closes the descriptor.
 */
#include "engine/data/DataFileReader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/data/ChartModel.h"
#include "engine/data/NumberText.h"

namespace {

// Large reads: a table of millions of lines takes few system calls.
constexpr std::size_t kChunk = 1024 * 1024;
// A line longer than this keeps only its first part: no number needs more, and a file without
// line ends must not be pulled into memory whole.
constexpr std::size_t kMaxLine = 1024 * 1024;
// Output is held until it reaches 64 KiB, so a written value is not a system call of its own.
constexpr std::size_t kOutFlush = 64 * 1024;

}  // namespace

CDataFileReader::CDataFileReader() = default;

CDataFileReader::~CDataFileReader()
{
    Close();
}

bool CDataFileReader::Open(const std::string& path, OpenMode mode)
{
    Close();
    int flags = O_CLOEXEC;
    switch (mode) {
    case modeRead:
        flags |= O_RDONLY;
        break;
    case modeReadCreate:
        flags |= O_RDONLY | O_CREAT;
        break;
    case modeWrite:
        flags |= O_WRONLY | O_CREAT | O_TRUNC;
        break;
    }
    int fd = -1;
    // A path holding a NUL is refused, because c_str would name only the part before it.
    if (!path.empty() && path.find('\0') == std::string::npos) {
        do {
            fd = ::open(path.c_str(), flags, 0666);
        } while (fd < 0 && errno == EINTR);
    }
    if (fd >= 0) {
        struct stat st {};
        // A directory can be opened read-only; fstat turns it away here, so Open fails instead of
        // the reads.
        if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) return false;
    m_fd = fd;
    // The read buffer starts at kChunk bytes; Fill doubles it only when no room is left behind the
    // unread bytes.
    m_buf.assign(kChunk, '\0');
    m_pos = m_end = 0;
    m_bEof = false;
    m_bReadError = false;
    m_bWriteError = false;
    m_out.clear();
    return true;
}

void CDataFileReader::Close()
{
    if (m_fd < 0) return;
    FlushOutput();
    ::close(m_fd);
    m_fd = -1;
    m_buf.clear();
    m_buf.shrink_to_fit();
    m_pos = m_end = 0;
    // With m_bEof set after Close, Fill returns false at once.
    m_bEof = true;
}

bool CDataFileReader::Fill()
{
    if (m_bEof || m_fd < 0) return false;
    // Keep the unread tail at the front, then read behind it.
    if (m_pos > 0) {
        // Unread bytes move to the front, so a line that is not yet ended stays contiguous in the
        // buffer.
        std::memmove(m_buf.data(), m_buf.data() + m_pos, m_end - m_pos);
        m_end -= m_pos;
        m_pos = 0;
    }
    if (m_end == m_buf.size()) m_buf.resize(m_buf.size() * 2);
    ssize_t n;
    do {
        n = ::read(m_fd, m_buf.data() + m_end, m_buf.size() - m_end);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        m_bReadError = true;
        m_bEof = true;
        return false;
    }
    if (n == 0) {
        m_bEof = true;
        return false;
    }
    m_end += static_cast<std::size_t>(n);
    return true;
}

bool CDataFileReader::NextLine(std::string_view& line)
{
    if (m_fd < 0) return false;
    std::size_t scanFrom = m_pos;
    for (;;) {
        const char* base = m_buf.data();
        // scanFrom skips the bytes searched in earlier rounds, so a long line is not searched
        // again after each Fill.
        const void* nl = std::memchr(base + scanFrom, '\n', m_end - scanFrom);
        if (nl) {
            const std::size_t at = static_cast<const char*>(nl) - base;
            line = std::string_view(base + m_pos, at - m_pos);
            m_pos = at + 1;
            return true;
        }
        // For example, 1 MiB of unread bytes without a LF: the first kMaxLine bytes are handed
        // out, and everything up to the next LF is dropped.
        if (m_end - m_pos >= kMaxLine) {
            // Overlong line: hand out its first part and skip the rest up to the next LF.
            std::string_view head(base + m_pos, kMaxLine);
            // A copy is needed because the following Fill calls overwrite the bytes the view
            // points into.
            m_overflow.assign(head);
            m_pos = m_end;
            for (;;) {
                if (!Fill()) break;
                // With m_pos equal to m_end before Fill, nothing is moved, so the new bytes start
                // at index 0.
                const void* skip = std::memchr(m_buf.data(), '\n', m_end);
                if (skip) {
                    m_pos = static_cast<const char*>(skip) - m_buf.data() + 1;
                    break;
                }
                m_pos = m_end;
            }
            line = m_overflow;
            return true;
        }
        const std::size_t scanned = m_end - m_pos;
        if (!Fill()) {
            if (m_end > m_pos) {
                // Last line without a line end.
                line = std::string_view(m_buf.data() + m_pos, m_end - m_pos);
                m_pos = m_end;
                return true;
            }
            return false;
        }
        // Fill moved the unread bytes to the front, so the search resumes just past the part
        // already searched.
        scanFrom = m_pos + scanned;
    }
}

// atoi and atof skip leading white space and stop before trailing text, so trimming the line
// first would not change the number.
int CDataFileReader::ReadInt()
{
    std::string_view line;
    return NextLine(line) ? numtext::Atoi(line) : 0;
}

double CDataFileReader::ReadDouble()
{
    std::string_view line;
    return NextLine(line) ? numtext::Atof(line) : 0.0;
}

bool CDataFileReader::ReadBool()
{
    return ReadInt() != 0;
}

std::string CDataFileReader::ReadLine()
{
    std::string_view line;
    return NextLine(line) ? std::string(numtext::Trim(line)) : std::string();
}

bool CDataFileReader::Parse(int& nSeries, int& nCategories, double**& ppTable)
{
    const int s = ReadInt();
    const int c = ReadInt();
    // The outputs hold -1 and null before any check, so every refusal leaves them that way.
    nSeries = -1;
    nCategories = -1;
    ppTable = nullptr;
    // The counts read from the file are kept even when the table is refused.
    m_nFileSeries = s;
    m_nFileCategories = c;
    if (m_bReadError) return Refuse(EParseFailure::kReadError);
    if (s < 1 || c < 1) return Refuse(EParseFailure::kBadCounts);
    if (!IsAcceptableTableSize(s, c)) return Refuse(EParseFailure::kTooLarge);

    // Each value goes straight from the read buffer into its row: no copy of the text or of
    // the numbers on the way.
    double** rows = new (std::nothrow) double*[static_cast<std::size_t>(s)]();
    if (!rows) return Refuse(EParseFailure::kNoMemory);
    auto freeRows = [&rows, s] {
        for (int i = 0; i < s; ++i) delete[] rows[i];
        delete[] rows;
        rows = nullptr;
    };
    for (int i = 0; i < s; ++i) {
        rows[i] = new (std::nothrow) double[static_cast<std::size_t>(c)];
        if (!rows[i]) {
            freeRows();
            return Refuse(EParseFailure::kNoMemory);
        }
    }
    for (int i = 0; i < s; ++i) {
        double* row = rows[i];
        // A line missing at the end of the file reads as 0.0, so a short file gives zeros; only a
        // read error fails the parse.
        for (int j = 0; j < c; ++j) row[j] = ReadDouble();
    }
    if (m_bReadError) {
        freeRows();
        return Refuse(EParseFailure::kReadError);
    }
    m_failure = EParseFailure::kNone;
    nSeries = s;
    nCategories = c;
    ppTable = rows;
    return true;
}

bool CDataFileReader::Refuse(EParseFailure why)
{
    m_failure = why;
    return false;
}

void CDataFileReader::FlushOutput()
{
    std::size_t done = 0;
    while (done < m_out.size() && m_fd >= 0) {
        const ssize_t n = ::write(m_fd, m_out.data() + done, m_out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // On a failed write the rest is not retried: m_out is cleared below and m_bWriteError
        // records the failure.
        if (n <= 0) {
            m_bWriteError = true;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    m_out.clear();
}

void CDataFileReader::WriteInt(int value)
{
    m_out += numtext::FormatInt(value);
    m_out += '\n';
    if (m_out.size() >= kOutFlush) FlushOutput();
}

void CDataFileReader::WriteDouble(double value)
{
    m_out += numtext::FormatFixed6(value);
    m_out += '\n';
    if (m_out.size() >= kOutFlush) FlushOutput();
}

void CDataFileReader::WriteBool(BOOL value)
{
    WriteInt(value == 1 ? 1 : 0);
}

void CDataFileReader::WriteLine(const std::string& text)
{
    // Text is written trimmed, as ReadLine returns it, so a line reads back as it was written.
    m_out += numtext::Trim(text);
    m_out += '\n';
    if (m_out.size() >= kOutFlush) FlushOutput();
}
