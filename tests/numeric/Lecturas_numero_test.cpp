// A field read as one plain number takes the whole text or nothing: never its
// first digits.

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "Lecturas.h"

TEST(NumeroDecimal, UnNumeroEnteroONinguno)
{
    struct Caso
    {
        const char* texto;
        std::optional<double> valor;
    } const casos[] = {
        {"0.0001", 0.0001},        // the usual tolerance
        {".5", 0.5},               // no digit before the point
        {"5.", 5.0},               // nor after it
        {"1e-6", 1e-6},            // an exponent
        {"1E+3", 1000.0},          // upper case, signed exponent
        {"-0.5", -0.5},            // a sign: the negative box follows
        {"+2", 2.0},               //
        {" \t0.25  ", 0.25},       // blanks around it
        {"1e999", HUGE_VAL},       // a number, only too large for a double
        {"10^(-15)", std::nullopt},   // an expression read as 10 before
        {"1/1000", std::nullopt},     // read as 1 before
        {"0,001", std::nullopt},      // the decimal comma, read as 0 before
        {"abc", std::nullopt},        // no number at all
        {"", std::nullopt},           // empty
        {"   ", std::nullopt},        // blanks only
        {".", std::nullopt},          // a point without digits
        {"-", std::nullopt},          // a sign alone
        {"1e", std::nullopt},         // an exponent without digits
        {"1e+", std::nullopt},        //
        {"1.2.3", std::nullopt},      // two points
        {"1 2", std::nullopt},        // two numbers
        {"inf", std::nullopt},        // what strtod would take
        {"nan", std::nullopt},        //
        {"0x10", std::nullopt},       // hexadecimal, 16 to strtod
        {"- 5", std::nullopt},        // a blank after the sign
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(NumeroDecimal(c.texto), c.valor);
    }
    // a long text of digits is read whole, without limit
    EXPECT_EQ(NumeroDecimal("0." + std::string(100000, '0') + "1"), 0.0);
}

TEST(NumeroEntero, UnEnteroONinguno)
{
    struct Caso
    {
        const char* texto;
        std::optional<int> valor;
    } const casos[] = {
        {"100", 100},                 // plain
        {"  4", 4},                   // as a derived n is written, with leading blanks
        {"7 ", 7},                    // a trailing blank
        {"-3", -3},                   // a sign: the "at least 1" box follows
        {"+5", 5},                    //
        {"0", 0},                     //
        {"99999999999999999999", 2147483647},   // past the int range, still past the limit
        {"-99999999999999999999", -2147483647 - 1},
        {"2*5", std::nullopt},        // read as 2 before
        {"10.5", std::nullopt},       // read as 10 before, then a silent gap
        {"1e3", std::nullopt},        // an exponent is not a whole number's text
        {"4x", std::nullopt},         //
        {"", std::nullopt},           // empty
        {"  ", std::nullopt},         // blanks only
        {"-", std::nullopt},          // a sign alone
        {"1 0", std::nullopt},        // two numbers
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(NumeroEntero(c.texto), c.valor);
    }
}
