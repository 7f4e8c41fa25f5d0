/*
 * Checks RevisaIndices, which reads a column of point numbers typed as text and reports three
 * faults separately: a number outside 1 to puntos, an empty cell, and numbers that do not rise by
 * one. Blank cells read as 0 and 2.9 reads as 2, as the cases show. valida() must hold only when
 * no flag is set, and a valid run must lie inside the table.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DiferenciasDivididas.h"

TEST(DiferenciasDivididasIndices, RevisionDeLaTablaDeAjuste)
{
    struct Caso
    {
        const char* nombre;
        std::vector<std::string> celdas;
        int puntos;
        // The expected flags; one case can raise several at once, as "vacia y 2" raises both out
        // of range and incomplete.
        bool fuera, incompleta, noConsecutivos;
    } casos[] = {
        {"1 2 3 de tres", {"1", "2", "3"}, 3, false, false, false},
        {"2 3 de tres", {"2", "3"}, 3, false, false, false},
        {"1 3 no consecutivos", {"1", "3"}, 3, false, false, true},
        {"3 4 de tres: fuera, consecutivos", {"3", "4"}, 3, true, false, false},
        {"4 y vacia: solo incompleta", {"4", ""}, 3, false, true, false},
        {"vacia y 2: primero 0", {"", "2"}, 3, true, true, false},
        {"0 1: primero bajo 1", {"0", "1"}, 3, true, false, false},
        {"-1 0 1", {"-1", "0", "1"}, 3, true, false, false},
        {"blancos: llenas, se leen 0", {" ", " "}, 3, true, false, true},
        {"2.9 3: se lee 2 3", {"2.9", "3"}, 3, false, false, false},
        {"descendentes", {"3", "2"}, 3, false, false, true},
        {"enormes", {"99999999999", "99999999999"}, 10, true, false, true},
        {"1 a 10 de diez", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, 10, false, false, false},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        const RevisionIndices r = RevisaIndices(c.celdas, c.puntos);
        EXPECT_EQ(r.fueraDeRango, c.fuera);
        EXPECT_EQ(r.incompleta, c.incompleta);
        EXPECT_EQ(r.noConsecutivos, c.noConsecutivos);
        EXPECT_EQ(r.valida(), !c.fuera && !c.incompleta && !c.noConsecutivos);
        // filas counts every cell, the empty ones included.
        EXPECT_EQ(r.filas, static_cast<int>(c.celdas.size()));
        if (r.valida())
        {
            // a valid run lies inside the table
            EXPECT_GE(r.primero, 1);
            // With cells 1 to 10 of ten, primero + 9 may not pass 10, which together with primero
            // >= 1 forces primero to be exactly 1.
            EXPECT_LE(r.primero + r.filas - 1, c.puntos);
        }
    }
}
