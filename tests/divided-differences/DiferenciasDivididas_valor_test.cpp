#include <vector>

#include <gtest/gtest.h>

#include "DiferenciasDivididas.h"

TEST(DiferenciasDivididasValor, ValorSumadoDesdeElTerminoConstante)
{
    struct Caso
    {
        const char* nombre;
        std::vector<double> P;
        double x, v;
    } casos[] = {
        {"1 + x^2 en 2", {1, 0, 1}, 2, 5},
        {"1 + x^2 en 1/2", {1, 0, 1}, 0.5, 1.25},
        {"constante", {7}, 100, 7},
        {"x^2 - 1 en -1", {-1, 0, 1}, -1, 0},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        EXPECT_DOUBLE_EQ(ValorPolinomio(c.P, c.x), c.v);
    }
}
