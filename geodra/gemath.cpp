/*
 * Stateless helpers for dot products, 2x2 determinants and tiny linear systems solved by Cramer's
 * rule.
 */
#include "geodra/gemath.h"

CGeMath::CGeMath() = default;
CGeMath::CGeMath(const CGeMath&) = default;
CGeMath& CGeMath::operator=(const CGeMath&) = default;
CGeMath::~CGeMath() = default;

double CGeMath::Dot(const double a[3], const double b[3])
{
    if (!a || !b) return 0.0;
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

float CGeMath::Determinant2x2(const float a[2], const float b[2])
{
    if (!a || !b) return 0.f;
    return a[0] * b[1] - a[1] * b[0];
}

double CGeMath::Determinant2x2(double a, double b, double c, double d)
{
    return a * d - b * c;
}

bool CGeMath::SolveLinearSystem(double** A, double* b, int n)
{
    if (n == 2) {
        if (!A || !b || !A[0] || !A[1]) return false;
        const double det = A[0][0] * A[1][1] - A[1][0] * A[0][1];
        if (det == 0.0) return false;
        // Both unknowns are computed before b is overwritten because each reads b[0] and b[1]; A =
        // [[2,0],[0,4]] and b = [2,8] give det 8, x0 = 1 and x1 = 2.
        const double x0 = (b[0] * A[1][1] - A[0][1] * b[1]) / det;
        const double x1 = (A[0][0] * b[1] - b[0] * A[1][0]) / det;
        b[0] = x0;
        b[1] = x1;
        return true;
    }
    if (n == 1) {
        if (!A || !b || !A[0]) return false;
        // Only an exact zero is refused; a tiny pivot still divides.
        if (A[0][0] == 0.0) return false;
        b[0] = b[0] / A[0][0];
        return true;
    }
    return true;
}
