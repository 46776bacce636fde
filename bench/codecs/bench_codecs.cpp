// PNG encoders on chart-like pictures at 1600 x 1200: the encoder picture export uses (runs,
// repeated rows and copies from the row above, Huffman codes per block) against zlib at its
// fastest settings, level 1, in two ways: rows less the row above coded as runs (Z_RLE), and
// plain rows with zlib's string search (rows equal to the one above as zeros). Each reports the
// file size as "bytes". The whole-process figures are bench_render's (bench/README.md).
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/codecs/PngEncoder.h"

namespace {

enum class EZlibRows { kUpRuns, kPlainMatches };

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
    CRowDeflater(std::vector<std::uint8_t>& out, int strategy) : m_out(out)
    {
        m_ok = deflateInit2(&m_z, 1, Z_DEFLATED, 15, 9, strategy) == Z_OK;
    }
    ~CRowDeflater() { deflateEnd(&m_z); }
    CRowDeflater(const CRowDeflater&) = delete;
    CRowDeflater& operator=(const CRowDeflater&) = delete;

    bool Put(const std::uint8_t* data, std::size_t size) { return Run(data, size, Z_NO_FLUSH); }
    bool Finish() { return Run(nullptr, 0, Z_FINISH); }

private:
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

std::vector<std::uint8_t> EncodePngZlib(const QImage& image, EZlibRows rows)
{
    const int width = image.width();
    const int height = image.height();
    std::vector<std::uint8_t> out;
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
        CRowDeflater z(out, rows == EZlibRows::kUpRuns ? Z_RLE : Z_DEFAULT_STRATEGY);
        const std::size_t pixels = static_cast<std::size_t>(width);
        std::vector<std::uint8_t> plain(1 + 3 * pixels);
        std::vector<std::uint8_t> zeros(1 + 3 * pixels, 0);
        zeros[0] = 2;
        const std::uint32_t* above = nullptr;
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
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
            } else if (rows == EZlibRows::kPlainMatches) {
                plain[0] = 0;
                std::uint8_t* b = plain.data() + 1;
                for (std::size_t x = 0; x < pixels; ++x, b += 3) {
                    const std::uint32_t p = row[x];
                    b[0] = static_cast<std::uint8_t>(p >> 16);
                    b[1] = static_cast<std::uint8_t>(p >> 8);
                    b[2] = static_cast<std::uint8_t>(p);
                }
                if (!z.Put(plain.data(), plain.size())) return false;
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

// What the render workloads write: white, a grey plot area with gridlines, and a chart in it.
QImage Picture(int kind)
{
    QImage img(1600, 1200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const QRect plot(120, 100, 1300, 950);
    p.fillRect(plot, QColor(192, 192, 192));
    p.setPen(Qt::black);
    for (int y = plot.top(); y < plot.bottom(); y += 95)
        p.drawLine(plot.left(), y, plot.right(), y);
    if (kind == 0) {  // one column (the 1 x 1 table)
        p.fillRect(QRect(500, 300, 500, 750), QColor(153, 153, 255));
    } else if (kind == 1) {  // crowded columns
        for (int x = plot.left(); x < plot.right(); x += 3)
            p.fillRect(QRect(x, plot.bottom() - (x * 7919) % 900, 2, (x * 7919) % 900),
                       QColor(153, 51, 102));
    } else {  // lines
        for (int s = 0; s < 5; ++s) {
            p.setPen(QColor(s * 50, 255 - s * 40, 100));
            QPoint last(plot.left(), plot.center().y());
            for (int x = plot.left(); x < plot.right(); x += 2) {
                const QPoint next(x, plot.top() + (x * 31 + s * 977) % plot.height());
                p.drawLine(last, next);
                last = next;
            }
        }
    }
    return img;
}

const std::uint32_t* ImageRow(const void* ctx, int y)
{
    return reinterpret_cast<const std::uint32_t*>(
        static_cast<const QImage*>(ctx)->constScanLine(y));
}

void BM_PngOwn(benchmark::State& state)
{
    const QImage img = Picture(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> f = EncodePng24(img.width(), img.height(), ImageRow, &img);
        bytes = f.size();
        benchmark::DoNotOptimize(f.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_PngZlib(benchmark::State& state, EZlibRows rows)
{
    const QImage img = Picture(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> f = EncodePngZlib(img, rows);
        bytes = f.size();
        benchmark::DoNotOptimize(f.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

}  // namespace

// 0: one column, 1: crowded columns, 2: lines.
BENCHMARK(BM_PngOwn)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PngZlib, up_runs, EZlibRows::kUpRuns)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PngZlib, plain_matches, EZlibRows::kPlainMatches)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
