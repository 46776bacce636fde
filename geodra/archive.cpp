/*
 * Moves raw bytes and little-endian doubles between the caller and one backing: a vector,
 * read-only memory or a standard stream, chosen by the constructor along with the direction. Write
 * and Read check the direction and the sticky m_good flag first, so after one failure every later
 * call fails. m_pos counts the bytes passed and is also the read offset for memory and vectors.
 */
#include "geodra/archive.h"

#include <cstring>
#include <istream>
#include <new>
#include <ostream>

CArchive::CArchive(std::vector<std::uint8_t>& buf, Mode mode) : m_mode(mode), m_buf(&buf) {}

// Null data forces the size to 0, so every later Read of n > 0 fails.
CArchive::CArchive(const std::uint8_t* data, std::size_t size)
    : m_mode(load),
      m_mem(data),
      m_memSize(data ? size : 0)
{
}

CArchive::CArchive(std::ostream& out) : m_mode(store), m_out(&out) {}

CArchive::CArchive(std::istream& in) : m_mode(load), m_in(&in) {}

CArchive::CArchive(std::iostream& io, Mode mode) : m_mode(mode)
{
    if (mode == store)
        m_out = &io;
    else
        m_in = &io;
}

bool CArchive::Write(const void* data, std::size_t n)
{
    if (m_mode != store || !m_good || (n && !data)) {
        m_good = false;
        return false;
    }
    if (n == 0) return true;
    try {
        const auto* p = static_cast<const std::uint8_t*>(data);
        if (m_buf) {
            m_buf->insert(m_buf->end(), p, p + n);
        } else if (m_out) {
            m_out->write(reinterpret_cast<const char*>(p), static_cast<std::streamsize>(n));
            if (!*m_out) {
                m_good = false;
                return false;
            }
        } else {
            m_good = false;
            return false;
        }
    } catch (...) {  // bad_alloc from the vector, or a stream with exceptions enabled
        m_good = false;
        return false;
    }
    m_pos += n;
    return true;
}

bool CArchive::Read(void* data, std::size_t n)
{
    if (m_mode != load || !m_good || (n && !data)) {
        m_good = false;
        return false;
    }
    if (n == 0) return true;
    if (m_in) {
        try {
            m_in->read(static_cast<char*>(data), static_cast<std::streamsize>(n));
            if (static_cast<std::size_t>(m_in->gcount()) != n) {
                // m_pos still advances by what the stream delivered before it came up short.
                m_pos += static_cast<std::size_t>(m_in->gcount());
                m_good = false;
                return false;
            }
        } catch (...) {
            m_good = false;
            return false;
        }
    } else {
        // A vector is read live, so it may grow or shrink between reads.
        const std::uint8_t* mem = m_buf ? m_buf->data() : m_mem;
        const std::size_t size = m_buf ? m_buf->size() : m_memSize;
        // Testing m_pos > size first keeps size - m_pos from wrapping after a vector shrank; with
        // size 10, m_pos 8 and n 4, 2 < 4 and the read fails.
        if (!mem || m_pos > size || size - m_pos < n) {
            m_good = false;
            return false;
        }
        std::memcpy(data, mem + m_pos, n);
    }
    m_pos += n;
    return true;
}

bool CArchive::WriteDouble(double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    std::uint8_t bytes[8];
    // Byte i takes bits 8i to 8i+7, so the low byte comes first: 1.0, bits 0x3FF0000000000000,
    // stores 00 00 00 00 00 00 F0 3F.
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return Write(bytes, sizeof bytes);
}

bool CArchive::ReadDouble(double& v)
{
    std::uint8_t bytes[8];
    // On failure v keeps its old value.
    if (!Read(bytes, sizeof bytes)) return false;
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    std::memcpy(&v, &bits, sizeof v);
    return true;
}

CArchive& CArchive::operator<<(double v)
{
    // The result is dropped; a failure shows only through Good().
    WriteDouble(v);
    return *this;
}

CArchive& CArchive::operator>>(double& v)
{
    ReadDouble(v);
    return *this;
}
