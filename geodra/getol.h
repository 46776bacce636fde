// CGeTol (tolerance record), CGeContext (carrier of the library-wide gTol) and CGe (empty
// record). No library operation reads gTol: the operations use fixed thresholds.
#pragma once

#include "geodra/export.h"

class GEODRA_API CGeTol {
public:
    CGeTol();  // both tolerances 1e-10
    CGeTol(const CGeTol& t);
    CGeTol& operator=(const CGeTol& t);

    double EqualPoint() const;
    void SetEqualPoint(double tol);
    double EqualVector() const;
    void SetEqualVector(double tol);

private:
    double m_dEqualPoint;   // field 1, "EqualPoint"
    double m_dEqualVector;  // field 2, "EqualVector"
};

static_assert(sizeof(CGeTol) == 2 * sizeof(double));

class GEODRA_API CGeContext {
public:
    CGeContext& operator=(const CGeContext&);
    // Default-constructed when the library is loaded, exported as data.
    static CGeTol gTol;
};

class GEODRA_API CGe {
public:
    CGe& operator=(const CGe&);
};
