#include <gtest/gtest.h>

#include <cmath>

#include "Comun.h"

namespace
{

struct CasoValor
{
    const char* texto;
    double x;
    double esperado;
};

// Precedence, associativity and the unary minus, as the user sees them.
const CasoValor kAritmetica[] = {
    {"5", 0, 5},                      // a lone number
    {"2+3*x", 4, 14},                 // * before +
    {"2^3^2", 0, 64},                 // ^ is left-associative
    {"8/2/2", 0, 2},                  // / left to right
    {"10-4-3", 0, 3},                 // - left to right
    {"-2^2", 0, 4},                   // the unary minus binds tighter than ^
    {"2*-3", 0, -6},                  // minus after an operator
    {"2+-3^2", 0, 11},                // (-3)^2
    {"2--3", 0, 5},                   // binary minus then unary
    {"--3", 0, 3},                    // two unary minus signs
    {"2^-x", 1, 0.5},                 // negative exponent
    {"(x+1)*(x-1)", 3, 8},            // two groups
    {"((x))", 5, 5},                  // nested plain parentheses
    {"3*x^2-sen(x)/2", 2, 12 - std::sin(2.0) / 2},  // the worked example
    {"12.50", 0, 12.5},               // trailing zero in the fraction
    {"007", 0, 7},                    // leading zeros
    {"2^0.5", 0, std::pow(2.0, 0.5)}, // fractional power
    {"SEN(X)", 1, std::sin(1.0)},     // upper case reads as lower case
};

TEST(EvaluarValores, Aritmetica)
{
    for (const CasoValor& c : kAritmetica)
    {
        SCOPED_TRACE(c.texto);
        Evaluar e;
        EXPECT_EQ(0, Sintaxis(e, c.texto));
        EXPECT_DOUBLE_EQ(c.esperado, Valor(c.texto, c.x));
    }
}

}  // namespace
