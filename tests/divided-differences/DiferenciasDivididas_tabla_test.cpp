#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "DiferenciasDivididas.h"

namespace
{
struct CasoTabla
{
    const char* nombre;
    std::vector<double> x, y;
    // esperado[j] is the column of order j, rows 0 .. N-1-j.
    std::vector<std::vector<double>> esperado;
};

const CasoTabla kCasosTabla[] = {
    // the squares: a constant second difference
    {"cuadrados", {1, 2, 3}, {1, 4, 9}, {{1, 4, 9}, {3, 5}, {1}}},
    // two points: one slope
    {"dos puntos", {0, 2}, {1, 5}, {{1, 5}, {2}}},
    // the x need not be in order
    {"desordenados", {2, 0, 1}, {5, 1, 2}, {{5, 1, 2}, {2, 1}, {1}}},
    // a cubic has a constant third difference and a zero fourth
    {"cubica", {0, 1, 2, 3, 4}, {0, 1, 8, 27, 64}, {{0, 1, 8, 27, 64}, {1, 7, 19, 37}, {3, 6, 9}, {1, 1}, {0}}},
};
} // namespace

TEST(DiferenciasDivididasTabla, ColumnasDeCadaOrden)
{
    for (const CasoTabla& caso : kCasosTabla)
    {
        SCOPED_TRACE(caso.nombre);
        const auto D = TablaDiferencias(caso.x, caso.y);
        ASSERT_EQ(D.size(), caso.x.size());
        for (std::size_t j = 0; j < caso.esperado.size(); ++j)
        {
            ASSERT_EQ(caso.esperado[j].size(), caso.x.size() - j);
            for (std::size_t i = 0; i < caso.esperado[j].size(); ++i)
                EXPECT_NEAR(D[i][j], caso.esperado[j][i], 1e-12) << "order " << j << " row " << i;
        }
    }
}

TEST(DiferenciasDivididasTabla, DiezPuntosDanUnSoloValorDeNovenoOrden)
{
    std::vector<double> x, y;
    for (int i = 0; i < 10; ++i)
    {
        x.push_back(i);
        y.push_back(std::pow(i, 9.0));
    }
    const auto D = TablaDiferencias(x, y);
    ASSERT_EQ(D.size(), 10u);
    // the leading coefficient of x^9 is 1
    EXPECT_NEAR(D[0][9], 1.0, 1e-9);
}

TEST(DiferenciasDivididasTabla, XRepetidaDaValoresNoFinitos)
{
    const auto D = TablaDiferencias({1, 1, 2}, {3, 4, 5});
    EXPECT_TRUE(std::isinf(D[0][1]));
    EXPECT_FALSE(std::isfinite(D[0][2]));
    EXPECT_DOUBLE_EQ(D[1][1], 1.0);
}
