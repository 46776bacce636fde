// Namespace ve: single-precision 3-vectors and square-matrix routines.
// Matrices are row-major float arrays: element (i, j) of a c-column matrix is at i*c + j.
// Bad input never writes: null pointers, and any row, column or size count that is 0 or
// negative (also when both are negative), leave the destination untouched.
#pragma once

#include "geodra/export.h"

namespace ve {

struct VECTOR {
    float x;
    float y;
    float z;
};

GEODRA_API VECTOR operator*(VECTOR v, float s);
GEODRA_API VECTOR operator*(float s, VECTOR v);
// Cross product v x w.
GEODRA_API VECTOR operator*(VECTOR v, VECTOR w);
// Dot product.
GEODRA_API float operator^(VECTOR v, VECTOR w);

// Divides by the length when it is at least 1e-10; otherwise (and for NaN) unchanged.
GEODRA_API void VectorNormalize(VECTOR* v);
// Row vector (x, y, z, 1) times the 4x4 matrix m; the first three components (no division).
// A null m returns v.
GEODRA_API VECTOR VectorTransform(VECTOR v, const float m[16]);

GEODRA_API void MatrixCopy(float* dst, const float* src, int rows, int cols);
GEODRA_API void MatrixAdd(float* dst, const float* a, const float* b, int rows, int cols);
GEODRA_API void MatrixSub(float* dst, const float* a, const float* b, int rows, int cols);
// dst (aRows x bCols) = a * b when aCols == bRows; otherwise nothing is written. The sum runs in
// single precision. dst may even be a or b (the product then goes through a temporary).
GEODRA_API void MatrixMultiply(float* dst, const float* a, const float* b, int aRows, int aCols,
                               int bRows, int bCols);
// True transpose: dst (cols x rows) from src (rows x cols), through a temporary, so dst may be
// src.
GEODRA_API void MatrixTranspose(float* dst, const float* src, int rows, int cols);
GEODRA_API void MatrixTranspose(float* m, int rows, int cols);
// Inverse of the n x n matrix by Crout LU with implicit partial pivoting. False (dst untouched)
// when a row is all zeros, n <= 0, a pointer is null or memory runs out. An exactly-zero pivot
// becomes 1e-20, so other singular matrices give very large values instead of failure.
GEODRA_API bool MatrixInverse(float* dst, const float* src, int n);
GEODRA_API bool MatrixInverse(float* m, int n);
GEODRA_API void MatrixIdentity(float* m, int n);

}  // namespace ve

static_assert(sizeof(ve::VECTOR) == 3 * sizeof(float));
