#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biseccion.h"

namespace
{
struct CasoCorchetes
{
    const char* nombre;
    std::vector<FilaTexto> tabla;
    std::vector<Corchete> esperados;
};

TEST(BiseccionCorchetes, ZerosAndSignChangesOfTheTable)
{
    const CasoCorchetes casos[] = {
        // one sign change: the x of both rows
        {"change", {{"-1.00000", "-1.000000000"}, {"1.00000", "1.000000000"}}, {{-1, 1}}},
        // an exact zero counts once; the passages into and out of it count nothing
        {"zero",
         {{"-0.12500", "-0.125000000"}, {"0.00000", "0.000000000"}, {"0.12500", "0.125000000"}},
         {{0, 0}}},
        // "Error" rows are skipped: the change is measured across them
        {"error rows",
         {{"-1.00000", "-2.000000000"}, {"0.00000", "Error"}, {"1.00000", "3.000000000"}},
         {{-1, 1}}},
        // empty f(x) cells are skipped too, not read as zeros at x = 0
        {"empty rows", {{"1.00000", "1.000000000"}, {"", ""}, {"", ""}}, {}},
        // a value that prints as zero at 9 decimals is a zero
        {"tiny", {{"2.00000", "0.000000000"}, {"3.00000", "-0.000000000"}}, {{2, 2}, {3, 3}}},
        // several brackets, in table order
        {"two",
         {{"-2", "2"}, {"-1.5", "0.25"}, {"-1.25", "-0.4375"}, {"1.25", "-0.4375"}, {"1.5", "0.25"}},
         {{-1.5, -1.25}, {1.25, 1.5}}},
        // no change of sign: nothing
        {"none", {{"0", "1"}, {"1", "2"}}, {}},
        // an edited cell counts with its new text
        {"edited", {{"0", "1"}, {"1", "-7junk"}}, {{0, 1}}},
        // an empty table
        {"empty", {}, {}},
    };
    for (const CasoCorchetes& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        const std::vector<Corchete> lista = Corchetes(c.tabla);
        ASSERT_EQ(lista.size(), c.esperados.size());
        for (size_t i = 0; i < lista.size(); ++i)
        {
            EXPECT_DOUBLE_EQ(lista[i].izquierdo, c.esperados[i].izquierdo) << i;
            EXPECT_DOUBLE_EQ(lista[i].derecho, c.esperados[i].derecho) << i;
        }
    }
}

TEST(BiseccionCorchetes, MoreBracketsThanTheOldListsHeld)
{
    // alternating signs: one bracket per passage, far beyond 199
    std::vector<FilaTexto> tabla;
    for (int i = 0; i < 1001; ++i)
        tabla.push_back({std::to_string(i), i % 2 ? "-1" : "1"});
    const std::vector<Corchete> lista = Corchetes(tabla);
    ASSERT_EQ(lista.size(), 1000u);
    EXPECT_DOUBLE_EQ(lista.back().izquierdo, 999);
    EXPECT_DOUBLE_EQ(lista.back().derecho, 1000);
}
}  // namespace
