/*
 * Implements the float vector operators and the row-major matrix routines of namespace ve. Each
 * matrix routine first turns its counts into an element count with Elements, which is 0 for any
 * non-positive count, and returns without writing when that count is 0 or a pointer is null.
 * MatrixMultiply, MatrixTranspose and MatrixInverse work in a nothrow-allocated buffer when the
 * output may overlap an input. They copy the result back at the end and return without writing if
 * the allocation fails.
 */
#include "geodra/ve.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

namespace ve {

namespace {

// Element count of a rows x cols matrix, or 0 when either count is not positive.
std::size_t Elements(int rows, int cols)
{
    if (rows <= 0 || cols <= 0) return 0;
    // Both counts are widened before the product, so 50000 x 50000 gives 2.5e9 in size_t instead
    // of overflowing int.
    return static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
}

template <class T>
std::unique_ptr<T[]> Alloc(std::size_t n)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[n]);
}

}  // namespace

VECTOR operator*(VECTOR v, float s)
{
    return {v.x * s, v.y * s, v.z * s};
}
VECTOR operator*(float s, VECTOR v)
{
    return {v.x * s, v.y * s, v.z * s};
}

VECTOR operator*(VECTOR v, VECTOR w)
{
    return {v.y * w.z - v.z * w.y, v.z * w.x - v.x * w.z, v.x * w.y - v.y * w.x};
}

float operator^(VECTOR v, VECTOR w)
{
    return v.x * w.x + v.y * w.y + v.z * w.z;
}

void VectorNormalize(VECTOR* v)
{
    if (!v) return;
    const float len = std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
    if (len >= 1e-10f) {
        v->x /= len;
        v->y /= len;
        v->z /= len;
    }
}

// m[12], m[13] and m[14] are added as the fourth row times w = 1; m[3], m[7], m[11] and m[15] are
// not read.
VECTOR VectorTransform(VECTOR v, const float m[16])
{
    if (!m) return v;
    return {v.x * m[0] + v.y * m[4] + v.z * m[8] + m[12],
            v.x * m[1] + v.y * m[5] + v.z * m[9] + m[13],
            v.x * m[2] + v.y * m[6] + v.z * m[10] + m[14]};
}

void MatrixCopy(float* dst, const float* src, int rows, int cols)
{
    const std::size_t n = Elements(rows, cols);
    // dst == src is a no-op, and memmove keeps a partial overlap correct.
    if (!n || !dst || !src || dst == src) return;
    std::memmove(dst, src, n * sizeof(float));
}

void MatrixAdd(float* dst, const float* a, const float* b, int rows, int cols)
{
    const std::size_t n = Elements(rows, cols);
    if (!n || !dst || !a || !b) return;
    for (std::size_t i = 0; i < n; ++i) dst[i] = a[i] + b[i];
}

void MatrixSub(float* dst, const float* a, const float* b, int rows, int cols)
{
    const std::size_t n = Elements(rows, cols);
    if (!n || !dst || !a || !b) return;
    for (std::size_t i = 0; i < n; ++i) dst[i] = a[i] - b[i];
}

void MatrixMultiply(float* dst, const float* a, const float* b, int aRows, int aCols, int bRows,
                    int bCols)
{
    if (aCols != bRows || !dst || !a || !b) return;
    const std::size_t n = Elements(aRows, bCols);
    // aCols <= 0 is rejected here because Elements checks only aRows and bCols.
    if (!n || aCols <= 0) return;
    // Writing straight into a or b would read back half-finished results.
    std::unique_ptr<float[]> tmp;
    float* out = dst;
    if (dst == a || dst == b) {
        tmp = Alloc<float>(n);
        if (!tmp) return;
        out = tmp.get();
    }
    // Element (i, j) is row i of a dotted with column j of b; for 2x3 times 3x2, out[1*2+0] sums
    // a[3], a[4] and a[5] against b[0], b[2] and b[4].
    for (int i = 0; i < aRows; ++i) {
        for (int j = 0; j < bCols; ++j) {
            float sum = 0.f;
            for (int k = 0; k < aCols; ++k)
                sum += a[static_cast<std::size_t>(i) * aCols + k] *
                       b[static_cast<std::size_t>(k) * bCols + j];
            out[static_cast<std::size_t>(i) * bCols + j] = sum;
        }
    }
    if (tmp) std::memcpy(dst, tmp.get(), n * sizeof(float));
}

void MatrixTranspose(float* dst, const float* src, int rows, int cols)
{
    const std::size_t n = Elements(rows, cols);
    if (!n || !dst || !src) return;
    auto tmp = Alloc<float>(n);
    if (!tmp) return;
    // src is copied first, so writing in the new cols x rows order cannot overwrite values still
    // to be read when dst is src; in a 2x3 matrix, element (0, 1) at index 1 moves to index 1*2 +
    // 0 = 2.
    std::memcpy(tmp.get(), src, n * sizeof(float));
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            dst[static_cast<std::size_t>(j) * rows + i] =
                tmp[static_cast<std::size_t>(i) * cols + j];
}

void MatrixTranspose(float* m, int rows, int cols)
{
    MatrixTranspose(m, m, rows, cols);
}

bool MatrixInverse(float* dst, const float* src, int n)
{
    const std::size_t nn = Elements(n, n);
    if (!nn || !dst || !src) return false;
    const std::size_t N = static_cast<std::size_t>(n);
    auto lu = Alloc<float>(nn);    // working copy, becomes L and U
    auto inv = Alloc<float>(nn);   // the result, column by column
    auto scale = Alloc<float>(N);  // implicit pivoting: 1 / largest |element| per row
    auto perm = Alloc<std::size_t>(N);
    auto col = Alloc<float>(N);
    if (!lu || !inv || !scale || !perm || !col) return false;
    std::memcpy(lu.get(), src, nn * sizeof(float));
    auto A = [&](std::size_t i, std::size_t j) -> float& { return lu[i * N + j]; };

    for (std::size_t i = 0; i < N; ++i) {
        float big = 0.f;
        for (std::size_t j = 0; j < N; ++j) {
            const float t = std::fabs(A(i, j));
            if (t > big) big = t;
        }
        if (big == 0.f)  // a row without a non-zero element (NaN counts as none)
            return false;
        // A row (2, -8) gives 0.125, so pivots are compared as if each row's largest magnitude
        // were 1.
        scale[i] = 1.f / big;
    }

    // Crout's method, column by column.
    for (std::size_t j = 0; j < N; ++j) {
        // Upper part of column j: U(i, j) for i < j, built from L and U entries finished in
        // earlier columns.
        for (std::size_t i = 0; i < j; ++i) {
            float sum = A(i, j);
            for (std::size_t k = 0; k < i; ++k) sum -= A(i, k) * A(k, j);
            A(i, j) = sum;
        }
        float big = 0.f;
        std::size_t imax = j;  // stays j when every candidate is NaN
        for (std::size_t i = j; i < N; ++i) {
            float sum = A(i, j);
            for (std::size_t k = 0; k < j; ++k) sum -= A(i, k) * A(k, j);
            A(i, j) = sum;
            const float t = scale[i] * std::fabs(sum);
            // With >=, a later row with an equal weighted magnitude wins, and a column of zeros
            // ends with imax at the last row.
            if (t >= big) {
                big = t;
                imax = i;
            }
        }
        if (imax != j) {
            for (std::size_t k = 0; k < N; ++k) {
                const float t = A(imax, k);
                A(imax, k) = A(j, k);
                A(j, k) = t;
            }
            // The weight of the row moved down follows it; scale[j] is not read again because row
            // j is now final.
            scale[imax] = scale[j];
        }
        perm[j] = imax;
        if (A(j, j) == 0.f) A(j, j) = 1e-20f;
        if (j + 1 < N) {
            const float d = 1.f / A(j, j);
            for (std::size_t i = j + 1; i < N; ++i) A(i, j) *= d;
        }
    }

    // Solve L U x = e_c for every unit vector; x becomes column c of the inverse.
    for (std::size_t c = 0; c < N; ++c) {
        for (std::size_t i = 0; i < N; ++i) col[i] = (i == c) ? 1.f : 0.f;
        for (std::size_t i = 0; i < N; ++i) {  // forward substitution with the row swaps
            const std::size_t ip = perm[i];
            // Takes the entry at perm[i] and moves the displaced value into its slot, replaying
            // the row swap made at step i.
            float sum = col[ip];
            col[ip] = col[i];
            for (std::size_t k = 0; k < i; ++k) sum -= A(i, k) * col[k];
            col[i] = sum;
        }
        for (std::size_t i = N; i-- > 0;) {  // back substitution
            float sum = col[i];
            for (std::size_t k = i + 1; k < N; ++k) sum -= A(i, k) * col[k];
            col[i] = sum / A(i, i);
        }
        for (std::size_t i = 0; i < N; ++i) inv[i * N + c] = col[i];
    }
    // dst is written only now, so dst may be src, and an earlier failure leaves it untouched.
    std::memcpy(dst, inv.get(), nn * sizeof(float));
    return true;
}

bool MatrixInverse(float* m, int n)
{
    return MatrixInverse(m, m, n);
}

void MatrixIdentity(float* m, int n)
{
    const std::size_t nn = Elements(n, n);
    if (!nn || !m) return;
    const std::size_t N = static_cast<std::size_t>(n);
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = 0; j < N; ++j) m[i * N + j] = (i == j) ? 1.f : 0.f;
}

}  // namespace ve
