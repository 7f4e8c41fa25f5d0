#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Comun.h"

namespace
{

// Thousands of valid expressions from the grammar, each valued by the independent
// oracle: exactly equal when every part is finite, and not finite otherwise (the
// first non-finite operand ends the evaluation, so only that much is certain).
TEST(EvaluarSemantica, ValorIgualAlDeLaGramatica)
{
    Gramatica gramatica(2024);
    int finitos = 0;
    for (int k = 0; k < 10000; ++k)
    {
        const double x = (k % 41 - 20) / 8.0;
        double esperado;
        bool finito;
        const std::string t = gramatica.Genera(x, esperado, finito);
        SCOPED_TRACE(t);
        Evaluar e;
        ASSERT_EQ(0, Sintaxis(e, t));
        const double v = Valor(t, x);
        if (finito)
        {
            ++finitos;
            ASSERT_EQ(esperado, v) << "x = " << x;
        }
        else
        {
            ASSERT_FALSE(std::isfinite(v)) << v;
        }
    }
    EXPECT_GT(finitos, 1000);  // the oracle is not vacuous
}

}  // namespace
