/*
 * Defines CGeTol's constructor, copy and accessors, which store and return the two tolerances
 * without any check, and the static gTol. The assignment operators of CGeContext and CGe copy
 * nothing and return *this.
 */
#include "geodra/getol.h"

CGeTol::CGeTol() : m_dEqualPoint(1e-10), m_dEqualVector(1e-10) {}
CGeTol::CGeTol(const CGeTol& t) = default;
CGeTol& CGeTol::operator=(const CGeTol& t) = default;

double CGeTol::EqualPoint() const
{
    return m_dEqualPoint;
}
void CGeTol::SetEqualPoint(double tol)
{
    m_dEqualPoint = tol;
}
double CGeTol::EqualVector() const
{
    return m_dEqualVector;
}
void CGeTol::SetEqualVector(double tol)
{
    m_dEqualVector = tol;
}

CGeTol CGeContext::gTol;

CGeContext& CGeContext::operator=(const CGeContext&)
{
    return *this;
}
CGe& CGe::operator=(const CGe&)
{
    return *this;
}
