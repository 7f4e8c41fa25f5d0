#include "PolinomiosCardinales.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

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
            den = (X[i] - X[j]) * den;
            MultiplicaPorFactor(L, X[j]);
        }

        // Multiply by the ordinate first, divide by the whole denominator after.
        for (std::size_t c = 0; c <= n; ++c)
            P[c] = P[c] + (L[c] * Y[i]) / den;
    }
    return P;
}
