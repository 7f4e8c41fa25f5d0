#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "DiferenciasDivididas.h"
#include "Gauss.h"

namespace
{
using prueba::Vandermonde;

struct CasoPolinomio
{
    const char* nombre;
    std::vector<double> x, y;
    std::vector<double> exacto;  // empty: compare with the Vandermonde fit only
};

const CasoPolinomio kCasos[] = {
    // 1 + x^2: the coefficient of x comes out as an exact 0
    {"uno mas x cuadrado", {0, 1, 2}, {1, 2, 5}, {1, 0, 1}},
    // x^2 - 1, again with an exact 0 for x
    {"x cuadrado menos uno", {1, 2, 3}, {0, 3, 8}, {-1, 0, 1}},
    // the line through (1, 2) and (2, 5)
    {"recta", {1, 2}, {2, 5}, {-1, 3}},
    // points in no order and with fractions
    {"desordenados", {0.5, -1, 3, 2}, {1, 4, -2, 0.25}, {}},
    // ten points of a wiggly function, degree 9
    {"diez puntos", {-2, -1.5, -1, -0.3, 0, 0.4, 1, 1.7, 2.2, 3}, {0.1, 2, -1, 3, 0, 1, 2.5, -2, 1, 0.5}, {}},
};
} // namespace

TEST(DiferenciasDivididasPolinomio, CoeficientesComoUnAjusteIndependiente)
{
    for (const CasoPolinomio& caso : kCasos)
    {
        SCOPED_TRACE(caso.nombre);
        const std::vector<double> P = PolinomioExpandido(caso.x, caso.y);
        const std::vector<double> V = Vandermonde(caso.x, caso.y);
        ASSERT_EQ(P.size(), caso.x.size());
        for (std::size_t s = 0; s < P.size(); ++s)
        {
            // to the 7 decimals the dialog shows at most for its tables
            EXPECT_NEAR(P[s], V[s], 5e-8 * std::max(1.0, std::fabs(V[s]))) << "x^" << s;
            if (!caso.exacto.empty())
            {
                EXPECT_EQ(P[s], caso.exacto[s]) << "x^" << s;
            }
        }
        // and the polynomial goes through every point
        for (std::size_t i = 0; i < caso.x.size(); ++i)
        {
            double v = 0;
            for (std::size_t s = P.size(); s-- > 0;)
                v = v * caso.x[i] + P[s];
            EXPECT_NEAR(v, caso.y[i], 1e-8) << "point " << i;
        }
    }
}

TEST(DiferenciasDivididasPolinomio, XRepetidaNoDetieneElCalculo)
{
    const std::vector<double> P = PolinomioExpandido({1, 1}, {2, 3});
    ASSERT_EQ(P.size(), 2u);
    EXPECT_FALSE(std::isfinite(P[1]));
}
