#include <gtest/gtest.h>

#include "Lecturas.h"

TEST(LeeEntero, NumeroLeidoComoAtoi)
{
    struct Caso
    {
        const char* texto;
        int valor;
    } casos[] = {
        {"3", 3},                          // plain
        {"3.7", 3},                        // the fraction ends the number
        {"2.9", 2},                        //
        {"2x", 2},                         // so does a letter
        {"x", 0},                          // no digits
        {"", 0},                           // empty
        {" ", 0},                          // blanks only
        {"  \t 4", 4},                     // leading blanks skipped
        {"-2", -2},                        // a sign
        {"+5", 5},                         //
        {"- 5", 0},                        // nothing may follow the sign but digits
        {"99999999999999999999", 2147483647},   // stops at the int range
        {"-99999999999999999999", -2147483647 - 1},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(LeeEntero(c.texto), c.valor);
    }
}
