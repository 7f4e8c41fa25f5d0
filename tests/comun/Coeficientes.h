#ifndef COEFICIENTES_H
#define COEFICIENTES_H

// Shown polynomials read back as numbers, so that they can be held against an
// independent fit: two algorithms agree to a tolerance, not to the last digit.

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include <gtest/gtest.h>

namespace prueba
{
// The terms of a text written as c*x^k+c*x^k...+c0, by power; a term left out is absent.
inline std::map<int, double> LeeTerminos(const std::string& texto)
{
    std::map<int, double> terminos;
    const char* p = texto.c_str();
    while (*p)
    {
        char* fin = nullptr;
        const double valor = std::strtod(p, &fin);
        if (fin == p)
        {
            ADD_FAILURE() << "no number at: " << p;
            break;
        }
        p = fin;
        int potencia = 0;
        if (std::strncmp(p, "*x^", 3) == 0)
        {
            potencia = static_cast<int>(std::strtol(p + 3, &fin, 10));
            p = fin;
        }
        terminos[potencia] = valor;
        if (*p == '+')
            ++p;
    }
    return terminos;
}

// Half a unit of the last shown decimal: how far a shown number may lie from any
// value it rounds, with room for the two fits' own rounding errors.
inline double MediaUnidad(int decimales)
{
    return 0.5 * std::pow(10.0, -decimales) * 1.000001 + 1e-12;
}
} // namespace prueba

#endif
