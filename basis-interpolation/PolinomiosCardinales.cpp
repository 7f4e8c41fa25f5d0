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

    // Two product rows, one power wider than L: row 0 is L times the constant
    // of the factor, row 1 is L times x. Zeroed once; W[1][0] is never written,
    // so the lowest power always comes from row 0 alone.
    std::vector<double> W[2] = {std::vector<double>(N + 1, 0.0), std::vector<double>(N + 1, 0.0)};
    std::vector<double> L(N, 0.0);
    double factor[2];

    for (std::size_t i = 0; i <= n; ++i)
    {
        factor[1] = 1.0;
        std::fill(L.begin(), L.end(), 0.0);
        L[0] = 1.0;
        double den = 1.0;

        for (std::size_t j = 0; j <= n; ++j)
        {
            if (j == i)
                continue;
            den = (X[i] - X[j]) * den;
            factor[0] = -X[j];
            for (std::size_t r = 0; r < 2; ++r)
                for (std::size_t c = 0; c <= n; ++c)
                    W[r][c + r] = factor[r] * L[c];
            for (std::size_t c = 0; c <= n; ++c)
                L[c] = (0.0 + W[0][c]) + W[1][c];
        }

        // Multiply by the ordinate first, divide by the whole denominator after.
        for (std::size_t c = 0; c <= n; ++c)
            P[c] = P[c] + (L[c] * Y[i]) / den;
    }
    return P;
}
