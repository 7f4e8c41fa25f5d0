/*
 * Checks the solve path that follows the factorisation. FactorizaLU turns A into one square matrix
 * holding both factors. SustitucionAdelante takes that matrix and b to c, and SustitucionAtras
 * takes the same matrix and c to x, so the three calls run in that order on one factorised matrix.
 * The cases cover hand-worked systems, a zero pivot that is not exchanged, agreement with pivoted
 * Gaussian elimination, and vectors whose length does not match the matrix.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "DescomposicionLU.h"
#include "MatrizPrueba.h"
#include "SistemasPrueba.h"

namespace
{
using prueba::Matriz;

struct CasoSolucion
{
    const char* nombre;
    prueba::Filas a;
    // b is the right-hand side, c the expected result of forward substitution and x the expected
    // solution.
    std::vector<double> b, c, x;
};

// For "dos" the multiplier is 6/4 = 1.5 and the second pivot is 3 - 1.5·3 = -1.5. So c = [10, 12 -
// 1.5·10] = [10, -3], then x2 = -3 / -1.5 = 2 and x1 = (10 - 3·2) / 4 = 1.
const CasoSolucion casos[] = {
    // a 2 x 2 system whose solution is 1, 2
    {"dos", {{4, 3}, {6, 3}}, {10, 12}, {10, -3}, {1, 2}},
    // the 3 x 3 system whose solution is all ones
    {"tres", {{2, 1, 1}, {4, 3, 3}, {8, 7, 9}}, {4, 10, 24}, {4, 2, 2}, {1, 1, 1}},
    // a homogeneous system: everything stays zero
    {"homogeneo", {{5, 1}, {1, 5}}, {0, 0}, {0, 0}, {0, 0}},
};
} // namespace

TEST(Sustituciones, CasosConocidos)
{
    for (const CasoSolucion& caso : casos)
    {
        SCOPED_TRACE(caso.nombre);
        const MatrizCuadrada lu = FactorizaLU(Matriz(caso.a));
        const std::vector<double> c = SustitucionAdelante(lu, caso.b);
        const std::vector<double> x = SustitucionAtras(lu, c);
        // Sizes are asserted first, so the loop below never indexes past a shorter expected
        // vector.
        ASSERT_EQ(c.size(), caso.c.size());
        ASSERT_EQ(x.size(), caso.x.size());
        for (size_t i = 0; i < c.size(); ++i)
        {
            EXPECT_DOUBLE_EQ(c[i], caso.c[i]) << "c " << i;
            EXPECT_DOUBLE_EQ(x[i], caso.x[i]) << "x " << i;
        }
    }
}

// The zero pivot of [[0, 1], [1, 0]] is not exchanged: c gets -inf and x two NaNs.
TEST(Sustituciones, PivoteCeroSeExtiende)
{
    // The multiplier is 1/0 = inf and the second pivot 0 - inf·1 = -inf. Then c2 = 1 - inf·1 =
    // -inf, x2 = -inf / -inf = NaN, and x1 divides a NaN-tainted value by the zero pivot.
    const MatrizCuadrada lu = FactorizaLU(Matriz({{0, 1}, {1, 0}}));
    const std::vector<double> c = SustitucionAdelante(lu, {1, 1});
    const std::vector<double> x = SustitucionAtras(lu, c);
    ASSERT_EQ(c.size(), 2u);
    ASSERT_EQ(x.size(), 2u);
    EXPECT_EQ(c[0], 1.0);
    EXPECT_TRUE(std::isinf(c[1]) && c[1] < 0) << c[1];
    EXPECT_TRUE(std::isnan(x[0])) << x[0];
    EXPECT_TRUE(std::isnan(x[1])) << x[1];
}

// Against Gaussian elimination with partial pivoting, every order 2..10.
TEST(Sustituciones, CoincideConGaussConPivoteo)
{
    for (int n = 2; n <= 10; ++n)
        for (unsigned semilla = 1; semilla <= 5; ++semilla)
        {
            SCOPED_TRACE(::testing::Message() << "order " << n << " seed " << semilla);
            // The seed 31·semilla + n gives each pair of order and seed its own system; order 2
            // with seed 1, for instance, uses 33.
            const auto sistema = prueba::SistemaDominante(n, semilla * 31u + n);
            const std::vector<double> esperado = prueba::GaussPivoteo(sistema.first, sistema.second);
            const MatrizCuadrada lu = FactorizaLU(Matriz(sistema.first));
            const std::vector<double> x = SustitucionAtras(lu, SustitucionAdelante(lu, sistema.second));
            ASSERT_EQ(x.size(), esperado.size());
            for (int i = 0; i < n; ++i)
            {
                EXPECT_NEAR(x[i], esperado[i], 1e-10) << "x " << i;
                EXPECT_EQ(prueba::OchoDecimales(x[i]), prueba::OchoDecimales(esperado[i])) << "x " << i;
            }
        }
}

// A vector of another length than the matrix gives nothing, and reads nothing past either.
TEST(Sustituciones, LongitudesQueNoCasan)
{
    const MatrizCuadrada lu = FactorizaLU(Matriz({{4, 3}, {6, 3}}));
    const std::vector<std::vector<double>> vectores = {{}, {1}, {1, 2, 3}};
    for (const auto& v : vectores)
    {
        SCOPED_TRACE(::testing::Message() << "length " << v.size());
        EXPECT_TRUE(SustitucionAdelante(lu, v).empty());
        EXPECT_TRUE(SustitucionAtras(lu, v).empty());
    }
    EXPECT_TRUE(SustitucionAdelante(MatrizCuadrada(0), {}).empty());
    EXPECT_TRUE(SustitucionAtras(MatrizCuadrada(0), {}).empty());
}
