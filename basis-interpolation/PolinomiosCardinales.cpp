/*
 * Expands each cardinal basis polynomial into coefficients and sums them weighted by the
 * ordinates; separately, it evaluates the cardinal form one quotient at a time at a single point.
 */
#include "PolinomiosCardinales.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

std::vector<double> CoeficientesCardinales(const std::vector<double>& X,
                                           const std::vector<double>& Y)
{
    const std::size_t N = std::min(X.size(), Y.size());
    std::vector<double> P(N, 0.0);
    if (N == 0)
        return P;
    const std::size_t n = N - 1;

    std::vector<double> L(N, 0.0);
    for (std::size_t i = 0; i <= n; ++i)
    {
        std::fill(L.begin(), L.end(), 0.0);
        L[0] = 1.0;
        double den = 1.0;

        for (std::size_t j = 0; j <= n; ++j)
        {
            if (j == i)
                continue;
            // den becomes the product of X[i] - X[j] over j != i: for X = {0, 1, 2} and i = 1 it
            // is (1 - 0)(1 - 2) = -1.
            den = (X[i] - X[j]) * den;
            MultiplicaPorFactor(L, X[j]);
        }

        // Multiply by the ordinate first, divide by the whole denominator after.
        for (std::size_t c = 0; c <= n; ++c)
            P[c] = P[c] + (L[c] * Y[i]) / den;
    }
    return P;
}

double ValorCardinal(const std::vector<double>& X, const std::vector<double>& Y, double t)
{
    const std::size_t N = std::min(X.size(), Y.size());
    // A repeated abscissa returns NaN before any division by zero.
    if (HayAbscisaRepetida(X, N))
        return std::numeric_limits<double>::quiet_NaN();
    double v = 0.0;
    for (std::size_t i = 0; i < N; ++i)
    {
        double l = 1.0;
        for (std::size_t j = 0; j < N; ++j)
            if (j != i)
                l = l * ((t - X[j]) / (X[i] - X[j]));
        v = v + Y[i] * l;
    }
    return v;
}
