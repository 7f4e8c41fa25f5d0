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

// q times (x - r) in place; the power past the last entry is dropped. Each new
// coefficient is (0.0 + -r q[s]) + q[s - 1], in the order the interpolation
// programs have always used, so their last digits stay as they were. Every
// entry takes part, the zero ones too: a non-finite r fills them with NaN.
inline void MultiplicaPorFactor(std::vector<double>& q, double r)
{
    double anterior = 0.0;
    for (double& c : q)
    {
        const double propio = c;
        c = (0.0 + -r * propio) + anterior;
        anterior = propio;
    }
}

#endif
