#include "platform/codecs/PngEncoder.h"

#include <zlib.h>

#include <array>
#include <cstring>

namespace {

void PutBe32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(v >> 24),
                               static_cast<std::uint8_t>(v >> 16),
                               static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    out.insert(out.end(), b, b + 4);
}

// Appends a chunk whose data the writer puts at the end of out; false when the writer failed.
template <class Write>
bool Chunk(std::vector<std::uint8_t>& out, const char* type, Write write)
{
    const std::size_t at = out.size();
    PutBe32(out, 0);
    out.insert(out.end(), type, type + 4);
    if (!write()) return false;
    const std::size_t length = out.size() - at - 8;
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
    const std::uint8_t* p = out.data() + at + 4;
    PutBe32(out, static_cast<std::uint32_t>(
                     crc32(crc32(0L, Z_NULL, 0), p, static_cast<uInt>(length + 4))));
    return true;
}

// The deflate stream of the picture's rows, appended to out as it is made.
class CRowDeflater {
public:
    explicit CRowDeflater(std::vector<std::uint8_t>& out) : m_out(out)
    {
        // Runs only, at the fastest level: with each row taken less the row above (filter "up"),
        // a chart picture is mostly runs of zeros, which need no search for earlier strings.
        m_ok = deflateInit2(&m_z, kLevel, Z_DEFLATED, 15, 9, kStrategy) == Z_OK;
    }
    ~CRowDeflater() { deflateEnd(&m_z); }
    CRowDeflater(const CRowDeflater&) = delete;
    CRowDeflater& operator=(const CRowDeflater&) = delete;

    bool Put(const std::uint8_t* data, std::size_t size) { return Run(data, size, Z_NO_FLUSH); }
    bool Finish() { return Run(nullptr, 0, Z_FINISH); }

private:
    static constexpr int kLevel = 1;
    static constexpr int kStrategy = Z_RLE;

    bool Run(const std::uint8_t* data, std::size_t size, int flush)
    {
        if (!m_ok) return false;
        m_z.next_in = const_cast<Bytef*>(data);
        m_z.avail_in = static_cast<uInt>(size);
        for (;;) {
            m_z.next_out = m_buffer.data();
            m_z.avail_out = static_cast<uInt>(m_buffer.size());
            const int rc = deflate(&m_z, flush);
            if (rc == Z_STREAM_ERROR) {
                m_ok = false;
                return false;
            }
            m_out.insert(m_out.end(), m_buffer.data(),
                         m_buffer.data() + m_buffer.size() - m_z.avail_out);
            if (flush == Z_FINISH) {
                if (rc == Z_STREAM_END) return true;
            } else if (m_z.avail_in == 0 && m_z.avail_out != 0)
                return true;
        }
    }

    std::vector<std::uint8_t>& m_out;
    std::array<std::uint8_t, 1 << 16> m_buffer;
    z_stream m_z{};
    bool m_ok = false;
};

}  // namespace

std::vector<std::uint8_t> EncodePng24(int width, int height, PixelRowFn rowAt, const void* ctx)
{
    std::vector<std::uint8_t> out;
    if (width <= 0 || height <= 0 || !rowAt) return out;
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.insert(out.end(), kSignature, kSignature + 8);
    Chunk(out, "IHDR", [&] {
        PutBe32(out, static_cast<std::uint32_t>(width));
        PutBe32(out, static_cast<std::uint32_t>(height));
        const std::uint8_t rest[5] = {8, 2, 0, 0,
                                      0};  // 8 bits, RGB, deflate, per-row filter, plain
        out.insert(out.end(), rest, rest + 5);
        return true;
    });
    Chunk(out, "pHYs", [&] {
        PutBe32(out, 3780);  // 96 dpi in pixels per metre, as the bitmaps say
        PutBe32(out, 3780);
        out.push_back(1);
        return true;
    });
    const bool ok = Chunk(out, "IDAT", [&] {
        CRowDeflater z(out);
        // Each row: a filter byte, then the pixels' bytes. The first row plainly, every other
        // one less the row above: areas, columns and gridlines then leave runs of zeros (a row
        // equal to the one above is zeros throughout, a few bits in all).
        const std::size_t pixels = static_cast<std::size_t>(width);
        std::vector<std::uint8_t> plain(1 + 3 * pixels);
        std::vector<std::uint8_t> zeros(1 + 3 * pixels, 0);
        zeros[0] = 2;
        const std::uint32_t* above = nullptr;
        for (int y = 0; y < height; ++y) {
            const std::uint32_t* row = rowAt(ctx, y);
            if (!above) {
                plain[0] = 0;  // no filter: nothing above the first row
                std::uint8_t* b = plain.data() + 1;
                for (std::size_t x = 0; x < pixels; ++x, b += 3) {
                    const std::uint32_t p = row[x];
                    b[0] = static_cast<std::uint8_t>(p >> 16);
                    b[1] = static_cast<std::uint8_t>(p >> 8);
                    b[2] = static_cast<std::uint8_t>(p);
                }
                if (!z.Put(plain.data(), plain.size())) return false;
            } else if (std::memcmp(row, above, pixels * 4) == 0) {
                if (!z.Put(zeros.data(), zeros.size())) return false;
            } else {
                plain[0] = 2;  // up: each byte less the one above it
                std::uint8_t* b = plain.data() + 1;
                for (std::size_t x = 0; x < pixels; ++x, b += 3) {
                    const std::uint32_t p = row[x];
                    const std::uint32_t q = above[x];
                    b[0] = static_cast<std::uint8_t>((p >> 16) - (q >> 16));
                    b[1] = static_cast<std::uint8_t>((p >> 8) - (q >> 8));
                    b[2] = static_cast<std::uint8_t>(p - q);
                }
                if (!z.Put(plain.data(), plain.size())) return false;
            }
            above = row;
        }
        return z.Finish();
    });
    if (!ok) return {};
    Chunk(out, "IEND", [] { return true; });
    return out;
}
