#ifndef POLINOMIOS_CARDINALES_H
#define POLINOMIOS_CARDINALES_H

// The interpolating polynomial as the sum of each ordinate times its cardinal
// basis polynomial, expanded into powers of x. Plain C++: no toolkit here.

#include <vector>

#include "Polinomio.h"

// Coefficients P[0..N-1] (P[c] multiplies x^c) of the polynomial through the
// points (X[i], Y[i]). Only the first min(X.size(), Y.size()) points count.
// Two equal abscissas give a zero denominator and non-finite coefficients, as
// the arithmetic gives them; nothing is refused here.
std::vector<double> CoeficientesCardinales(const std::vector<double>& X,
                                           const std::vector<double>& Y);

#endif
