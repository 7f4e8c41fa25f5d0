#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "PolinomiosCardinales.h"

namespace
{

struct CasoValor
{
    const char* nombre;
    std::vector<double> P;
    double x;
    double esperado;
};

const CasoValor kCasos[] = {
    // x^2 + x + 1 at 2 and at 3/2
    {"parabola en 2", {1, 1, 1}, 2, 7},
    {"parabola en 1.5", {1, 1, 1}, 1.5, 4.75},
    // 3x - 2 at a negative x
    {"recta", {-2, 3}, -1, -5},
    // the constant alone
    {"constante", {4.5}, 1e300, 4.5},
    // summed from the constant term up: 1 + 1e16 loses the 1 before -1e16
    // cancels, where Horner's rule or a sum from the top would keep it
    {"orden de la suma", {1, 1e16, -1e16}, 1, 0},
    // no coefficients at all
    {"vacio", {}, 3, 0},
};

TEST(PolinomiosCardinalesValor, Casos)
{
    for (const CasoValor& caso : kCasos)
    {
        SCOPED_TRACE(caso.nombre);
        EXPECT_DOUBLE_EQ(ValorPolinomio(caso.P, caso.x), caso.esperado);
    }
}

TEST(PolinomiosCardinalesValor, NoFinitos)
{
    // an overflow of pow gives infinity, signed by the coefficient
    EXPECT_EQ(ValorPolinomio({0, 0, -1}, 1e200), -std::numeric_limits<double>::infinity());
    // a not-a-number coefficient makes the value not-a-number
    EXPECT_TRUE(std::isnan(ValorPolinomio({1, std::nan("")}, 2)));
}

TEST(PolinomiosCardinalesValor, PasaPorLosPuntos)
{
    const std::vector<double> X = {-2, -0.5, 1, 2.5, 4};
    const std::vector<double> Y = {3, -1, 0.5, 2, -4};
    const std::vector<double> P = CoeficientesCardinales(X, Y);
    for (std::size_t i = 0; i < X.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(ValorPolinomio(P, X[i]), Y[i], 1e-10);
    }
}

} // namespace
