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

#include "Gauss.h"

namespace prueba
{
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

// A number as the solution grid writes it.
inline std::string OchoDecimales(double v)
{
    char t[400];
    std::snprintf(t, sizeof t, "%*.*f", 3, 8, v);
    return t;
}
} // namespace prueba

#endif
