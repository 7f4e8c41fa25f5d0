#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "DescomposicionLU.h"
#include "MatrizPrueba.h"
#include "SistemasPrueba.h"

namespace
{
using prueba::Matriz;

const double inf = std::numeric_limits<double>::infinity();

struct CasoFactor
{
    const char* nombre;
    prueba::Filas a;
    prueba::Filas lu;   // U on and above the diagonal, L below
};

const CasoFactor casosFactor[] = {
    // a 2 x 2 system: one multiplier 1.5
    {"dos", {{4, 3}, {6, 3}}, {{4, 3}, {1.5, -1.5}}},
    // the 3 x 3 system: L and U share their rows here
    {"tres", {{2, 1, 1}, {4, 3, 3}, {8, 7, 9}}, {{2, 1, 1}, {2, 1, 1}, {4, 3, 2}}},
    // already upper triangular: L is the identity, U is A
    {"triangular", {{3, -2, 5}, {0, 1, 4}, {0, 0, 2}}, {{3, -2, 5}, {0, 1, 4}, {0, 0, 2}}},
    // a zero pivot is not exchanged: the division spreads an infinity into U
    {"pivote cero", {{0, 1}, {1, 0}}, {{0, 1}, {inf, -inf}}},
};

// Each entry either equal, or both not-a-number.
void IgualOAmbosNaN(double visto, double esperado, int i, int j)
{
    SCOPED_TRACE(::testing::Message() << "cell " << i << "," << j);
    if (std::isnan(esperado))
        EXPECT_TRUE(std::isnan(visto)) << visto;
    else
        EXPECT_DOUBLE_EQ(visto, esperado);
}
} // namespace

TEST(FactorizaLU, CasosConocidos)
{
    for (const CasoFactor& caso : casosFactor)
    {
        SCOPED_TRACE(caso.nombre);
        const MatrizCuadrada lu = FactorizaLU(Matriz(caso.a));
        ASSERT_EQ(lu.Orden(), static_cast<int>(caso.a.size()));
        for (int i = 0; i < lu.Orden(); ++i)
            for (int j = 0; j < lu.Orden(); ++j)
                IgualOAmbosNaN(lu(i, j), caso.lu[i][j], i, j);
    }
}

// L times U gives A back, for every order the dialog offers.
TEST(FactorizaLU, ReconstruyeLaMatriz)
{
    for (int n = 2; n <= 10; ++n)
    {
        SCOPED_TRACE(::testing::Message() << "order " << n);
        const prueba::Filas a = prueba::SistemaDominante(n, 100u + n).first;
        const MatrizCuadrada lu = FactorizaLU(Matriz(a));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
            {
                // L has a unit diagonal; both factors are zero on the other side.
                double s = 0;
                for (int p = 0; p <= std::min(i, j); ++p)
                    s += (p == i ? 1.0 : lu(i, p)) * lu(p, j);
                EXPECT_NEAR(s, a[i][j], 1e-9) << i << "," << j;
            }
    }
}

struct CasoCelda
{
    int fila, columna;
    bool deU;
};

// Which cells are shown as U (red) and which as L (blue).
TEST(FactorizaLU, CeldasDeU)
{
    const CasoCelda casos[] = {
        {0, 0, true},   // the diagonal belongs to U
        {0, 9, true},   // the top row
        {3, 7, true},   // above the diagonal
        {1, 0, false},  // just below the diagonal
        {9, 8, false},  // the last row
    };
    for (const CasoCelda& c : casos)
    {
        SCOPED_TRACE(::testing::Message() << c.fila << "," << c.columna);
        EXPECT_EQ(EsDeU(c.fila, c.columna), c.deU);
    }
}

// A wrong index is refused, never read or written past the matrix.
TEST(MatrizCuadrada, IndicesFueraDeRango)
{
    MatrizCuadrada m(3);
    const int indices[][2] = {{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {2, 3}, {1, -100}};
    for (const auto& ij : indices)
    {
        SCOPED_TRACE(::testing::Message() << ij[0] << "," << ij[1]);
        EXPECT_THROW(m(ij[0], ij[1]) = 1.0, std::out_of_range);
    }
    EXPECT_EQ(MatrizCuadrada(-4).Orden(), 0);
    EXPECT_EQ(FactorizaLU(MatrizCuadrada(0)).Orden(), 0);
}
