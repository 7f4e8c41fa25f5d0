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

// The same polynomial at t, from the cardinal form itself:
// Y[0] l_0(t) + ... + Y[n] l_n(t), l_i(t) the product of (t - X[j]) / (X[i] - X[j])
// over j != i, one quotient at a time. Far from 0 the expanded powers cancel
// away their digits; the quotients stay near the size of the value. At t = X[i]
// every quotient of l_i is exactly 1 and every other l_j has an exact 0, so the
// value is Y[i] itself. Two equal abscissas (HayAbscisaRepetida) give NaN at
// every t, as the expanded sum made it nearly everywhere; the quotients alone
// would divide by 0 into infinities of either sign.
double ValorCardinal(const std::vector<double>& X, const std::vector<double>& Y, double t);

#endif
