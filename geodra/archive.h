// CArchive: a small binary archive (our stand-in for the MFC archive a point serialises into).
// One archive is either storing or loading. It writes to / reads from a byte buffer or a standard
// stream; doubles travel as 8-byte IEEE-754 values in little-endian order whatever the host.
// Nothing throws: a failed read or write leaves the target unchanged and clears Good().
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "geodra/export.h"

class GEODRA_API CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // Storing appends to buf; loading reads buf from its beginning. buf must outlive the archive.
    CArchive(std::vector<std::uint8_t>& buf, Mode mode);
    // Loading from read-only memory (size bytes at data; data may be null when size is 0).
    CArchive(const std::uint8_t* data, std::size_t size);
    // Storing to an output stream, loading from an input stream.
    explicit CArchive(std::ostream& out);
    explicit CArchive(std::istream& in);
    // A bidirectional stream in the given mode.
    CArchive(std::iostream& io, Mode mode);

    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }
    // False once a read came up short, a write failed, or the wrong direction was used.
    bool Good() const { return m_good; }
    // Bytes written (storing) or consumed (loading) through this archive.
    std::size_t Position() const { return m_pos; }

    // Raw bytes. Write returns false and writes nothing when loading; Read reads all n bytes or
    // returns false (and the bytes it did get are not reported).
    bool Write(const void* data, std::size_t n);
    bool Read(void* data, std::size_t n);

    // Little-endian doubles.
    CArchive& operator<<(double v);
    CArchive& operator>>(double& v);
    bool WriteDouble(double v);
    bool ReadDouble(double& v);

private:
    Mode m_mode;
    bool m_good = true;
    std::size_t m_pos = 0;
    std::vector<std::uint8_t>* m_buf = nullptr;  // storing into / loading from a vector
    const std::uint8_t* m_mem = nullptr;         // loading from memory
    std::size_t m_memSize = 0;
    std::ostream* m_out = nullptr;
    std::istream* m_in = nullptr;
};
