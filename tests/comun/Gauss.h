#ifndef GAUSS_H
#define GAUSS_H

// Independent solves for the tests: Gaussian elimination with partial pivoting,
// an algorithm none of the programs uses, so agreement is evidence, not a copy.

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace prueba
{
using Filas = std::vector<std::vector<double>>;

// The solution x of a x = b.
inline std::vector<double> GaussPivoteo(Filas a, std::vector<double> b)
{
    const int n = static_cast<int>(b.size());
    for (int k = 0; k < n; ++k)
    {
        int p = k;
        for (int i = k + 1; i < n; ++i)
            if (std::fabs(a[i][k]) > std::fabs(a[p][k]))
                p = i;
        std::swap(a[k], a[p]);
        std::swap(b[k], b[p]);
        for (int i = k + 1; i < n; ++i)
        {
            const double m = a[i][k] / a[k][k];
            for (int j = k; j < n; ++j)
                a[i][j] -= m * a[k][j];
            b[i] -= m * b[k];
        }
    }
    std::vector<double> x(n);
    for (int i = n - 1; i >= 0; --i)
    {
        double s = b[i];
        for (int j = i + 1; j < n; ++j)
            s -= a[i][j] * x[j];
        x[i] = s / a[i][i];
    }
    return x;
}

// Coefficients c[0..n-1] (c[k] multiplies x^k) of the polynomial through the
// points, from the Vandermonde system.
inline std::vector<double> Vandermonde(const std::vector<double>& x, const std::vector<double>& y)
{
    Filas a(x.size(), std::vector<double>(x.size()));
    for (std::size_t i = 0; i < x.size(); ++i)
        for (std::size_t j = 0; j < x.size(); ++j)
            a[i][j] = std::pow(x[i], static_cast<double>(j));
    return GaussPivoteo(a, y);
}
}  // namespace prueba

#endif
