// CGeMath: static numeric operations. Null pointers are refused, never dereferenced.
#pragma once

#include "geodra/export.h"

class GEODRA_API CGeMath {
public:
    CGeMath();
    CGeMath(const CGeMath&);
    CGeMath& operator=(const CGeMath&);
    virtual ~CGeMath();

    // a[0]b[0] + a[1]b[1] + a[2]b[2]; 0 when either pointer is null.
    static double Dot(const double a[3], const double b[3]);
    // a[0]b[1] - a[1]b[0]; 0 when either pointer is null.
    static float Determinant2x2(const float a[2], const float b[2]);
    // ad - bc.
    static double Determinant2x2(double a, double b, double c, double d);
    // Solves A x = b for n = 1 and n = 2, writing x over b (A[i] is row i). False, b unchanged,
    // when the determinant (or A[0][0]) is exactly 0 or a pointer is null. Any other n reports
    // success and leaves b unchanged.
    static bool SolveLinearSystem(double** A, double* b, int n);
};
