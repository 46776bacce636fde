#include "platform/codecs/PngEncoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

namespace {

// ---- checksums -------------------------------------------------------------------------------

struct CrcTable {
    std::array<std::uint32_t, 256> t{};
    CrcTable()
    {
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
    }
};

std::uint32_t Crc32(const std::uint8_t* p, std::size_t n, std::uint32_t crc = 0)
{
    static const CrcTable table;
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i) crc = table.t[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Adler-32 of the uncompressed stream, fed pixel by pixel (three bytes each) or a run of one
// pixel at once.
class Adler {
public:
    void Byte(std::uint32_t v)
    {
        m_a += v;
        m_b += m_a;
        if (++m_pending == kMaxPending) Reduce();
    }
    void Pixel(std::uint32_t p)
    {
        const std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        m_a += r;
        m_b += m_a;
        m_a += g;
        m_b += m_a;
        m_a += b;
        m_b += m_a;
        m_pending += 3;
        if (m_pending >= kMaxPending) Reduce();
    }
    // n copies of pixel p: each adds s = r + g + b to a and 3a + 3r + 2g + b to b.
    void Run(std::uint32_t p, std::uint64_t n)
    {
        if (n < 8) {
            while (n--) Pixel(p);
            return;
        }
        Reduce();
        const std::uint64_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        const std::uint64_t s = r + g + b, c = 3 * r + 2 * g + b;
        const std::uint64_t a0 = m_a;
        const std::uint64_t tri = (n * (n - 1) / 2) % kMod;
        m_b = static_cast<std::uint32_t>(
            (m_b + (3 * (n % kMod) * a0) % kMod + (3 * s * tri) % kMod + ((n % kMod) * c) % kMod) %
            kMod);
        m_a = static_cast<std::uint32_t>((a0 + (n % kMod) * s) % kMod);
    }
    // n zero bytes: a stays, b grows by a each.
    void Zeros(std::uint64_t n)
    {
        Reduce();
        m_b = static_cast<std::uint32_t>((m_b + (n % kMod) * m_a) % kMod);
    }
    std::uint32_t Value()
    {
        Reduce();
        return (m_b << 16) | m_a;
    }

private:
    static constexpr std::uint32_t kMod = 65521;
    // Bytes between reductions: b stays below 2^32 (the usual bound is 5552).
    static constexpr int kMaxPending = 5550;
    void Reduce()
    {
        m_a %= kMod;
        m_b %= kMod;
        m_pending = 0;
    }
    std::uint32_t m_a = 1, m_b = 0;
    int m_pending = 0;
};

// ---- deflate ---------------------------------------------------------------------------------

class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : m_out(out) {}
    // Writes the n low bits of v, least significant first.
    void Put(std::uint32_t v, int n)
    {
        m_bits |= static_cast<std::uint64_t>(v) << m_count;
        m_count += n;
        if (m_count >= 32) {
            const std::uint32_t w = static_cast<std::uint32_t>(m_bits);
            const std::uint8_t b[4] = {
                static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8),
                static_cast<std::uint8_t>(w >> 16), static_cast<std::uint8_t>(w >> 24)};
            m_out.insert(m_out.end(), b, b + 4);
            m_bits >>= 32;
            m_count -= 32;
        }
    }
    void Flush()
    {
        while (m_count > 0) {
            m_out.push_back(static_cast<std::uint8_t>(m_bits));
            m_bits >>= 8;
            m_count -= 8;
        }
        m_count = 0;
        m_bits = 0;
    }

private:
    std::vector<std::uint8_t>& m_out;
    std::uint64_t m_bits = 0;
    int m_count = 0;
};

constexpr int kLitLenSymbols = 286;
constexpr int kDistSymbols = 30;
constexpr int kMaxMatch = 258;
constexpr int kWindow = 32768;

constexpr std::uint16_t kLengthBase[29] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                           15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                           67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::uint16_t kDistBase[30] = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::uint8_t kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr std::uint8_t kCodeLengthOrder[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                               11, 4,  12, 3, 13, 2, 14, 1, 15};

struct SymbolTables {
    std::array<std::uint8_t, kMaxMatch + 1> length{};  // by match length
    std::array<std::uint8_t, 512> dist{};              // by distance - 1, see DistSymbol
    SymbolTables()
    {
        for (int len = 3, i = 0; len <= kMaxMatch; ++len) {
            while (i < 28 && kLengthBase[i + 1] <= len) ++i;
            length[static_cast<std::size_t>(len)] = static_cast<std::uint8_t>(i);
        }
        for (int d = 1, i = 0; d <= kWindow; ++d) {
            while (i < 29 && kDistBase[i + 1] <= d) ++i;
            if (d <= 256)
                dist[static_cast<std::size_t>(d - 1)] = static_cast<std::uint8_t>(i);
            else if ((d - 1) % 128 == 0)
                dist[256 + static_cast<std::size_t>((d - 1) >> 7)] = static_cast<std::uint8_t>(i);
        }
    }
};

const SymbolTables& Symbols()
{
    static const SymbolTables tables;
    return tables;
}

int LengthSymbol(const SymbolTables& t, int len)
{
    return t.length[static_cast<std::size_t>(len)];
}

// Distances above 256 share their symbol in steps of 128.
int DistSymbol(const SymbolTables& t, int dist)
{
    return dist <= 256 ? t.dist[static_cast<std::size_t>(dist - 1)]
                       : t.dist[256 + static_cast<std::size_t>((dist - 1) >> 7)];
}

// Code lengths of at most maxLen bits for the symbols' frequencies (zero: no code).
void HuffmanLengths(const std::uint32_t* freq, int n, int maxLen, std::uint8_t* lengths)
{
    std::fill(lengths, lengths + n, 0);
    std::vector<int> used;
    for (int i = 0; i < n; ++i)
        if (freq[i] > 0) used.push_back(i);
    if (used.empty()) return;
    if (used.size() == 1) {
        lengths[used[0]] = 1;
        return;
    }
    // Huffman's tree by repeated merging of the two lightest nodes; each leaf's depth counted.
    std::sort(used.begin(), used.end(),
              [&](int a, int b) { return freq[a] != freq[b] ? freq[a] < freq[b] : a < b; });
    const std::size_t m = used.size();
    std::vector<std::uint64_t> weight(2 * m);
    std::vector<int> parent(2 * m, -1);
    for (std::size_t i = 0; i < m; ++i) weight[i] = freq[used[i]];
    // Two queues: the sorted leaves and the merged nodes (made in increasing weight).
    std::size_t leaf = 0, node = m, next = m;
    auto take = [&]() -> std::size_t {
        if (leaf < m && (node >= next || weight[leaf] <= weight[node])) return leaf++;
        return node++;
    };
    while (next < 2 * m - 1) {
        const std::size_t a = take(), b = take();
        weight[next] = weight[a] + weight[b];
        parent[a] = parent[b] = static_cast<int>(next);
        ++next;
    }
    std::vector<int> depth(2 * m - 1, 0);
    for (std::size_t i = 2 * m - 2; i-- > 0;)
        depth[i] = depth[static_cast<std::size_t>(parent[i])] + 1;
    // Too deep: move leaves up until the lengths fit maxLen and still make a complete code.
    std::vector<int> count(64, 0);
    for (std::size_t i = 0; i < m; ++i) ++count[std::min(depth[i], maxLen)];
    std::uint64_t kraft = 0;
    for (int len = 1; len <= maxLen; ++len)
        kraft += static_cast<std::uint64_t>(count[len]) << (maxLen - len);
    while (kraft > (1ull << maxLen)) {
        --count[maxLen];
        for (int len = maxLen - 1; len > 0; --len)
            if (count[len] > 0) {
                --count[len];
                count[len + 1] += 2;
                break;
            }
        --kraft;
    }
    // The most frequent symbols (the end of used) get the shortest codes.
    std::size_t k = m;
    for (int len = 1; len <= maxLen; ++len)
        for (int c = 0; c < count[len]; ++c) lengths[used[--k]] = static_cast<std::uint8_t>(len);
}

// Canonical codes for the lengths, bit-reversed for writing least significant bit first.
void CanonicalCodes(const std::uint8_t* lengths, int n, std::uint16_t* codes)
{
    int count[16] = {0};
    for (int i = 0; i < n; ++i) ++count[lengths[i]];
    count[0] = 0;
    int next[16] = {0};
    int code = 0;
    for (int len = 1; len < 16; ++len) {
        code = (code + count[len - 1]) << 1;
        next[len] = code;
    }
    for (int i = 0; i < n; ++i) {
        const int len = lengths[i];
        if (len == 0) {
            codes[i] = 0;
            continue;
        }
        int c = next[len]++, r = 0;
        for (int b = 0; b < len; ++b) {
            r = (r << 1) | (c & 1);
            c >>= 1;
        }
        codes[i] = static_cast<std::uint16_t>(r);
    }
}

// A literal (dist 0, value in len) or a match of len bytes dist back.
struct Token {
    std::uint16_t len;
    std::uint16_t dist;
};

class Deflater {
public:
    explicit Deflater(std::vector<std::uint8_t>& out) : m_bits(out) { m_tokens.reserve(kBlock); }

    void Literal(std::uint8_t v)
    {
        m_tokens.push_back(Token{v, 0});
        if (m_tokens.size() == kBlock) WriteBlock(false);
    }
    // bytes (at least 3) copied from dist back, in matches of at most 258.
    void Match(std::uint64_t bytes, int dist)
    {
        while (bytes > 0) {
            std::uint64_t len = std::min<std::uint64_t>(bytes, kMaxMatch);
            // Leave no remainder below the shortest match.
            if (bytes - len > 0 && bytes - len < 3) len -= 3;
            m_tokens.push_back(
                Token{static_cast<std::uint16_t>(len), static_cast<std::uint16_t>(dist)});
            if (m_tokens.size() == kBlock) WriteBlock(false);
            bytes -= len;
        }
    }
    void Finish()
    {
        WriteBlock(true);
        m_bits.Flush();
    }

private:
    static constexpr std::size_t kBlock = 1 << 14;

    void WriteBlock(bool last)
    {
        const SymbolTables& sym = Symbols();
        std::uint32_t litFreq[kLitLenSymbols] = {0}, distFreq[kDistSymbols] = {0};
        for (const Token& t : m_tokens) {
            if (t.dist == 0) {
                ++litFreq[t.len];
            } else {
                ++litFreq[257 + LengthSymbol(sym, t.len)];
                ++distFreq[DistSymbol(sym, t.dist)];
            }
        }
        litFreq[256] = 1;
        // Every code gets two symbols at least: a one-symbol code is incomplete, which decoders
        // need not accept.
        if (std::count_if(litFreq, litFreq + 256, [](std::uint32_t f) { return f > 0; }) == 0 &&
            m_tokens.empty())
            litFreq[0] = 1;
        for (int i = 0, have = 0; i < kDistSymbols && have < 2; ++i)
            if (distFreq[i] == 0) {
                distFreq[i] = 1;
                ++have;
            } else {
                ++have;
            }
        std::uint8_t litLen[kLitLenSymbols], distLen[kDistSymbols];
        HuffmanLengths(litFreq, kLitLenSymbols, 15, litLen);
        HuffmanLengths(distFreq, kDistSymbols, 15, distLen);
        std::uint16_t litCode[kLitLenSymbols], distCode[kDistSymbols];
        CanonicalCodes(litLen, kLitLenSymbols, litCode);
        CanonicalCodes(distLen, kDistSymbols, distCode);

        int hlit = kLitLenSymbols;
        while (hlit > 257 && litLen[hlit - 1] == 0) --hlit;
        int hdist = kDistSymbols;
        while (hdist > 1 && distLen[hdist - 1] == 0) --hdist;
        // Both length lists as one sequence, run-length coded (16: repeat the previous 3 to 6
        // times, 17 and 18: 3 to 10 and 11 to 138 zeros).
        std::vector<std::uint8_t> all(litLen, litLen + hlit);
        all.insert(all.end(), distLen, distLen + hdist);
        struct Cl {
            std::uint8_t sym, extra;
        };
        std::vector<Cl> cls;
        std::uint32_t clFreq[19] = {0};
        for (std::size_t i = 0; i < all.size();) {
            const std::uint8_t v = all[i];
            std::size_t run = 1;
            while (i + run < all.size() && all[i + run] == v) ++run;
            std::size_t left = run;
            if (v == 0) {
                while (left >= 11) {
                    const std::size_t r = std::min<std::size_t>(left, 138);
                    cls.push_back(Cl{18, static_cast<std::uint8_t>(r - 11)});
                    left -= r;
                }
                if (left >= 3) {
                    cls.push_back(Cl{17, static_cast<std::uint8_t>(left - 3)});
                    left = 0;
                }
            } else {
                cls.push_back(Cl{v, 0});
                --left;
                while (left >= 3) {
                    const std::size_t r = std::min<std::size_t>(left, 6);
                    cls.push_back(Cl{16, static_cast<std::uint8_t>(r - 3)});
                    left -= r;
                }
            }
            while (left-- > 0) cls.push_back(Cl{v, 0});
            i += run;
        }
        for (const Cl& c : cls) ++clFreq[c.sym];
        if (std::count_if(clFreq, clFreq + 19, [](std::uint32_t f) { return f > 0; }) < 2)
            ++clFreq[clFreq[0] > 0 ? 1 : 0];
        std::uint8_t clLen[19];
        HuffmanLengths(clFreq, 19, 7, clLen);
        std::uint16_t clCode[19];
        CanonicalCodes(clLen, 19, clCode);
        int hclen = 19;
        while (hclen > 4 && clLen[kCodeLengthOrder[hclen - 1]] == 0) --hclen;

        m_bits.Put(last ? 1 : 0, 1);
        m_bits.Put(2, 2);  // dynamic Huffman codes
        m_bits.Put(static_cast<std::uint32_t>(hlit - 257), 5);
        m_bits.Put(static_cast<std::uint32_t>(hdist - 1), 5);
        m_bits.Put(static_cast<std::uint32_t>(hclen - 4), 4);
        for (int i = 0; i < hclen; ++i) m_bits.Put(clLen[kCodeLengthOrder[i]], 3);
        for (const Cl& c : cls) {
            m_bits.Put(clCode[c.sym], clLen[c.sym]);
            if (c.sym == 16) m_bits.Put(c.extra, 2);
            if (c.sym == 17) m_bits.Put(c.extra, 3);
            if (c.sym == 18) m_bits.Put(c.extra, 7);
        }
        for (const Token& t : m_tokens) {
            if (t.dist == 0) {
                m_bits.Put(litCode[t.len], litLen[t.len]);
                continue;
            }
            const int ls = LengthSymbol(sym, t.len);
            m_bits.Put(litCode[257 + ls], litLen[257 + ls]);
            if (kLengthExtra[ls]) m_bits.Put(t.len - kLengthBase[ls], kLengthExtra[ls]);
            const int ds = DistSymbol(sym, t.dist);
            m_bits.Put(distCode[ds], distLen[ds]);
            if (kDistExtra[ds]) m_bits.Put(t.dist - kDistBase[ds], kDistExtra[ds]);
        }
        m_bits.Put(litCode[256], litLen[256]);
        m_tokens.clear();
    }

    BitWriter m_bits;
    std::vector<Token> m_tokens;
};

// ---- PNG -------------------------------------------------------------------------------------

void PutBe32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(v >> 24),
                               static_cast<std::uint8_t>(v >> 16),
                               static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    out.insert(out.end(), b, b + 4);
}

// Appends a chunk whose data the writer puts at the end of out.
template <class Write>
void Chunk(std::vector<std::uint8_t>& out, const char* type, Write write)
{
    const std::size_t at = out.size();
    PutBe32(out, 0);
    out.insert(out.end(), type, type + 4);
    write();
    const std::size_t length = out.size() - at - 8;
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
    PutBe32(out, Crc32(out.data() + at + 4, length + 4));
}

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
        const std::uint8_t rest[5] = {8, 2, 0, 0, 0};  // 8 bits, RGB, deflate, no filter, plain
        out.insert(out.end(), rest, rest + 5);
    });
    Chunk(out, "pHYs", [&] {
        PutBe32(out, 3780);  // 96 dpi in pixels per metre, as the bitmaps say
        PutBe32(out, 3780);
        out.push_back(1);
    });
    Chunk(out, "IDAT", [&] {
        out.push_back(0x78);  // deflate, 32 KB window
        out.push_back(0x01);
        Deflater z(out);
        Adler adler;
        // Each row: filter byte 0, then the pixels' bytes. A pixel is coded as a copy of the
        // pixel before it (3 bytes back), of the one above (a row back) or of the ones above it
        // to the left and right (edges that slant), whichever repeats longest, else as three
        // literals. Copies from the row above cost more bits (their distance is long), so they
        // must repeat a little longer to win.
        const std::uint64_t rowBytes = 1 + 3 * static_cast<std::uint64_t>(width);
        const std::uint32_t* above = nullptr;
        // How far back the stream holds the row above as plain pixel bytes: the last row coded
        // without a filter (the "up" rows after it repeat it but are zeros in the stream).
        std::uint64_t plainBack = 0;
        // How many pixels from x on repeat from[0], from[1], ...; from ends at end.
        auto repeat = [](const std::uint32_t* row, int x, const std::uint32_t* from, int end) {
            int n = 0;
            while (x + n < end && row[x + n] == from[n]) ++n;
            return n;
        };
        const std::uint64_t rowPixelBytes = 3 * static_cast<std::uint64_t>(width);
        for (int y = 0; y < height; ++y) {
            const std::uint32_t* row = rowAt(ctx, y);
            if (above && std::memcmp(row, above, rowPixelBytes / 3 * 4) == 0) {
                // The same as the row above: filter "up" makes it all zeros, and a run of zeros
                // costs a few bits (a copy from 1 byte back).
                z.Literal(2);
                adler.Byte(2);
                z.Literal(0);
                if (rowPixelBytes - 1 >= 3)
                    z.Match(rowPixelBytes - 1, 1);
                else
                    for (std::uint64_t i = 1; i < rowPixelBytes; ++i) z.Literal(0);
                adler.Zeros(rowPixelBytes);
                above = row;
                if (plainBack) plainBack += rowBytes;
                continue;
            }
            z.Literal(0);
            adler.Byte(0);
            int x = 0;
            while (x < width) {
                int best = 0, bestScore = 0;
                std::uint64_t dist = 3;
                if (x > 0) {
                    const std::uint32_t p = row[x - 1];
                    while (x + best < width && row[x + best] == p) ++best;
                    bestScore = best;
                }
                if (plainBack && plainBack + 3 <= kWindow && best < width - x) {
                    const int v = repeat(row, x, above + x, width);
                    if (v - 1 > bestScore) {
                        best = v;
                        bestScore = v - 1;
                        dist = plainBack;
                    }
                    if (best < 4) {
                        if (x > 0) {
                            const int l = repeat(row, x, above + x - 1, width);
                            if (l - 1 > bestScore) {
                                best = l;
                                bestScore = l - 1;
                                dist = plainBack + 3;
                            }
                        }
                        const int r = x + 1 < width ? repeat(row, x, above + x + 1, width - 1) : 0;
                        if (r - 1 > bestScore) {
                            best = r;
                            bestScore = r - 1;
                            dist = plainBack - 3;
                        }
                    }
                }
                // A pixel that starts a run of its own is cheaper as literals followed by a
                // short copy of itself than as a long copy from the row above.
                if (dist != 3 && x + 1 < width && row[x + 1] == row[x] &&
                    repeat(row, x + 1, row + x, width) + 2 >= best)
                    best = 0;
                if (best == 0) {
                    const std::uint32_t p = row[x];
                    z.Literal(static_cast<std::uint8_t>(p >> 16));
                    z.Literal(static_cast<std::uint8_t>(p >> 8));
                    z.Literal(static_cast<std::uint8_t>(p));
                    adler.Pixel(p);
                    ++x;
                } else if (dist == 3) {
                    z.Match(3 * static_cast<std::uint64_t>(best), 3);
                    adler.Run(row[x - 1], static_cast<std::uint64_t>(best));
                    x += best;
                } else {
                    z.Match(3 * static_cast<std::uint64_t>(best), static_cast<int>(dist));
                    for (int i = 0; i < best; ++i) adler.Pixel(row[x + i]);
                    x += best;
                }
            }
            above = row;
            plainBack = rowBytes;
        }
        z.Finish();
        PutBe32(out, adler.Value());
    });
    Chunk(out, "IEND", [] {});
    return out;
}
