#ifndef POLINOMIO_H
#define POLINOMIO_H

#include <cmath>
#include <cstddef>
#include <vector>

// P[0] + pow(x, 1) P[1] + ... + pow(x, n) P[n], the terms summed from the
// constant up (not Horner), so the last digits match what the interpolation
// programs show. The sum starts from 0.0, so a constant -0.0 reads 0.0.
inline double ValorPolinomio(const std::vector<double>& P, double x)
{
    if (P.empty())
        return 0.0;
    double v = 0.0 + P[0];
    for (std::size_t k = 1; k < P.size(); ++k)
        v = v + std::pow(x, static_cast<double>(k)) * P[k];
    return v;
}

#endif
