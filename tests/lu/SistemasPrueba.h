#ifndef SISTEMAS_PRUEBA_H
#define SISTEMAS_PRUEBA_H

// Well-conditioned systems and an independent solve, shared by the method and
// dialog tests.

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace prueba
{
using Filas = std::vector<std::vector<double>>;

// Strictly diagonally dominant, whole numbers in -9..9 off the diagonal: no
// pivot comes near zero, so no exchange is needed.
inline std::pair<Filas, std::vector<double>> SistemaDominante(int n, unsigned semilla)
{
    std::mt19937 gen(semilla);
    std::uniform_int_distribution<int> d(-9, 9);
    Filas a(n, std::vector<double>(n));
    std::vector<double> b(n);
    for (int i = 0; i < n; ++i)
    {
        double suma = 0;
        for (int j = 0; j < n; ++j)
            if (j != i)
            {
                a[i][j] = d(gen);
                suma += std::fabs(a[i][j]);
            }
        a[i][i] = (d(gen) < 0 ? -1 : 1) * (suma + 1 + std::abs(d(gen)));
        b[i] = d(gen);
    }
    return {a, b};
}

// Gaussian elimination with partial pivoting: a different algorithm from the
// program's, so agreement is evidence and not a copy.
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

// A number as the solution grid writes it.
inline std::string OchoDecimales(double v)
{
    char t[400];
    std::snprintf(t, sizeof t, "%*.*f", 3, 8, v);
    return t;
}
} // namespace prueba

#endif
