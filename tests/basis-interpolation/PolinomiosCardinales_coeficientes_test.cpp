#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Coeficientes.h"
#include "Gauss.h"
#include "PolinomiosCardinales.h"

namespace
{

using prueba::MediaUnidad;
using prueba::Vandermonde;

// The value shown with the given decimals, read back.
double Mostrado(double v, int decimales)
{
    char texto[400];
    std::snprintf(texto, sizeof texto, "%.*f", decimales, v);
    return std::strtod(texto, nullptr);
}

struct CasoCoeficientes
{
    const char* nombre;
    std::vector<double> X, Y;
    std::vector<double> esperados;  // P[0..n]
};

// The points that the dialog's own examples use, with their exact polynomials.
const CasoCoeficientes kCasos[] = {
    // the line through (1, 1), (2, 4): 3x - 2
    {"recta", {1, 2}, {1, 4}, {-2, 3}},
    // x^2 + x + 1
    {"parabola", {0, 1, 2}, {1, 3, 7}, {1, 1, 1}},
    // x^2 + 1: the x term comes out 0
    {"sin termino x", {0, 1, 2}, {1, 2, 5}, {1, 0, 1}},
    // x^2 - 1: the x term 0 and a negative constant
    {"constante negativa", {1, 2, 3}, {0, 3, 8}, {-1, 0, 1}},
    // x^3: every lower term 0
    {"cubo", {0, 1, 2, 3}, {0, 1, 8, 27}, {0, 0, 0, 1}},
    // the line through (0, -1), (1, 0), tabulated in the dialog
    {"recta por el origen menos uno", {0, 1}, {-1, 0}, {-1, 1}},
    // points given out of order give the same polynomial
    {"desordenados", {2, 0, 1}, {7, 1, 3}, {1, 1, 1}},
    // a single point: the constant
    {"un punto", {5}, {3}, {3}},
};

TEST(PolinomiosCardinalesCoeficientes, PolinomiosConocidos)
{
    for (const CasoCoeficientes& caso : kCasos)
    {
        SCOPED_TRACE(caso.nombre);
        const std::vector<double> P = CoeficientesCardinales(caso.X, caso.Y);
        ASSERT_EQ(P.size(), caso.esperados.size());
        for (std::size_t c = 0; c < P.size(); ++c)
            EXPECT_NEAR(P[c], caso.esperados[c], 1e-12) << "coeficiente de x^" << c;
    }
}

TEST(PolinomiosCardinalesCoeficientes, TerminosNulosSonCeroExacto)
{
    // These vanish exactly, and with a plus sign: the text leaves out terms up
    // to 1e-07 and writes the constant as it is, so -0.0 would show "+-0.0000".
    struct Caso
    {
        const char* nombre;
        std::vector<double> X, Y;
        std::vector<std::size_t> nulos;
    };
    const Caso casos[] = {
        {"x^2+1", {0, 1, 2}, {1, 2, 5}, {1}},
        {"x^2-1", {1, 2, 3}, {0, 3, 8}, {1}},
        {"x^3", {0, 1, 2, 3}, {0, 1, 8, 27}, {0, 1, 2}},
    };
    for (const Caso& caso : casos)
    {
        SCOPED_TRACE(caso.nombre);
        const std::vector<double> P = CoeficientesCardinales(caso.X, caso.Y);
        for (std::size_t c : caso.nulos)
        {
            EXPECT_EQ(P[c], 0.0) << "x^" << c;
            EXPECT_FALSE(std::signbit(P[c])) << "x^" << c;
        }
    }
}

TEST(PolinomiosCardinalesCoeficientes, CoincideConAjusteVandermonde)
{
    struct Caso
    {
        const char* nombre;
        std::vector<double> X, Y;
    };
    const Caso casos[] = {
        // irregular abscissas, four points
        {"cuatro", {-1.5, 0.25, 2, 3.75}, {2.2, -0.4, 1.9, 7.3}},
        // ten points of a smooth function, the most the dialog takes
        {"diez", {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5},
         {1, 1.6487, 2.7183, 4.4817, 7.3891, 12.1825, 20.0855, 33.1155, 54.5982, 90.0171}},
        // negative and mixed-sign data, seven points
        {"siete", {-3, -2, -1, 0, 1, 2, 3}, {-5, 4, -3, 2, -1, 0, 1}},
    };
    for (const Caso& caso : casos)
    {
        SCOPED_TRACE(caso.nombre);
        const std::vector<double> P = CoeficientesCardinales(caso.X, caso.Y);
        const std::vector<double> V = Vandermonde(caso.X, caso.Y);
        ASSERT_EQ(P.size(), V.size());
        for (std::size_t c = 0; c < P.size(); ++c)
        {
            EXPECT_NEAR(Mostrado(P[c], 4), V[c], MediaUnidad(4)) << "x^" << c;
            EXPECT_NEAR(P[c], V[c], 1e-6 * (1 + std::fabs(V[c]))) << "x^" << c;
        }
    }
}

TEST(PolinomiosCardinalesCoeficientes, CasosLimite)
{
    // two equal abscissas: a zero denominator, no refusal, non-finite result
    {
        SCOPED_TRACE("abscisas iguales");
        const std::vector<double> P = CoeficientesCardinales({1, 1}, {2, 3});
        ASSERT_EQ(P.size(), 2u);
        EXPECT_FALSE(std::isfinite(P[0]));
        EXPECT_FALSE(std::isfinite(P[1]));
    }
    // no points: nothing to read, nothing returned
    {
        SCOPED_TRACE("sin puntos");
        EXPECT_TRUE(CoeficientesCardinales({}, {}).empty());
    }
    // lists of different length: only the common points count, nothing is read past either
    {
        SCOPED_TRACE("listas desiguales");
        const std::vector<double> P = CoeficientesCardinales({1, 2, 3}, {1, 4});
        ASSERT_EQ(P.size(), 2u);
        EXPECT_NEAR(P[0], -2, 1e-12);
        EXPECT_NEAR(P[1], 3, 1e-12);
    }
    // a not-a-number ordinate spoils every coefficient: each sums over all the ordinates
    {
        SCOPED_TRACE("ordenada NaN");
        const std::vector<double> P = CoeficientesCardinales({0, 1}, {std::nan(""), 1});
        ASSERT_EQ(P.size(), 2u);
        for (std::size_t c = 0; c < P.size(); ++c)
            EXPECT_TRUE(std::isnan(P[c])) << "x^" << c;
    }
}

} // namespace
