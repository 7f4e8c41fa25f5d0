#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ReglasIntegracion.h"

// n read as atoi reads it, refused outside 1 .. 100000 whatever its length.
TEST(SumareaLeeN, ComoAtoiConLimites)
{
    struct Caso
    {
        const char* nota;
        std::string texto;
        std::optional<int> esperado;
    };
    const Caso casos[] = {
        {"formatted with two blanks", "  4", 4},
        {"sign and blanks", " \t+12", 12},
        {"decimal part ignored", "10.5", 10},
        {"trailing text ignored", "6abc", 6},
        {"upper limit", "100000", 100000},
        {"just past the limit", "100001", std::nullopt},
        {"zero", "  0", std::nullopt},
        {"negative", "-3", std::nullopt},
        {"no digits", "abc", std::nullopt},
        {"empty", "", std::nullopt},
        {"printf text of infinity", "inf", std::nullopt},
        {"printf text of not-a-number", "-nan", std::nullopt},
        {"overflowing int", "99999999999999999999999", std::nullopt},
        {"overflowing with leading zeros", std::string(5000, '0') + "7", 7},
        {"309 digits of a huge quotient", "1" + std::string(308, '0'), std::nullopt},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(LeeN(c.texto), c.esperado);
    }
}

// The n-mode text is read as a decimal number (atof), then range checked.
TEST(SumareaLeeDecimal, ComoAtof)
{
    struct Caso
    {
        const char* nota;
        const char* texto;
        double esperado;
        bool admitido;
    };
    const Caso casos[] = {
        {"whole number", "3", 3.0, true},
        {"only the leading number", "2*5", 2.0, true},
        {"no number", "abc", 0.0, false},
        {"decimal", "10.5", 10.5, true},
        {"below one", "0.5", 0.5, false},
        {"exponent past the limit", "1e9", 1e9, false},
        {"upper limit", "100000", 100000.0, true},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(LeeDecimal(c.texto), c.esperado);
        EXPECT_EQ(DecimalNAdmitido(LeeDecimal(c.texto)), c.admitido);
    }
    EXPECT_FALSE(DecimalNAdmitido(std::nan("")));
    EXPECT_FALSE(DecimalNAdmitido(std::numeric_limits<double>::infinity()));
}

// Which n each rule takes.
TEST(SumareaNAdmitido, PorRegla)
{
    struct Caso
    {
        const char* nota;
        Regla regla;
        int n;
        bool admitido;
    };
    const Caso casos[] = {
        {"trapezoid n 1", Regla::Trapecio, 1, true},
        {"trapezoid n 0", Regla::Trapecio, 0, false},
        {"trapezoid at the limit", Regla::Trapecio, kMaxSubintervalos, true},
        {"trapezoid past the limit", Regla::Trapecio, kMaxSubintervalos + 1, false},
        {"Simpson 1/3 even", Regla::Simpson13, 4, true},
        {"Simpson 1/3 odd", Regla::Simpson13, 3, false},
        {"Simpson 1/3 negative even", Regla::Simpson13, -2, false},
        {"Simpson 3/8 multiple of 3", Regla::Simpson38, 6, true},
        {"Simpson 3/8 not a multiple", Regla::Simpson38, 4, false},
        {"Simpson 3/8 zero", Regla::Simpson38, 0, false},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(NAdmitido(c.regla, c.n), c.admitido);
    }
}

// The step is refused before the gap is looked at; a gap that is not a number is a gap.
TEST(SumareaCompruebaPaso, RechazosYBrecha)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    struct Caso
    {
        const char* nota;
        double a, b, h;
        std::optional<int> n;
        bool exigeHastaMayor;
        Paso esperado;
    };
    const Caso casos[] = {
        {"0 to 1 by 0.25", 0, 1, 0.25, 4, false, Paso::Aceptado},
        {"0 to 1 by 0.1", 0, 1, 0.1, 10, false, Paso::Aceptado},
        {"0 to 1 by 0.3: gap 0.1", 0, 1, 0.3, 3, false, Paso::Brecha},
        {"0 to 0.3 by 0.1: quotient just below 3", 0, 0.3, 0.1, 3, true, Paso::Aceptado},
        {"n refused by its reader", 0, 1, 0.25, std::nullopt, false, Paso::Rechazado},
        {"negative step", 1, 0, -0.25, 4, false, Paso::Rechazado},
        {"zero step", 0, 1, 0.0, 1, false, Paso::Rechazado},
        {"infinite step (1/0)", 0, 1, inf, 1, false, Paso::Rechazado},
        {"not-a-number step", 0, 1, nan, 1, false, Paso::Rechazado},
        {"infinite Hasta", 0, inf, 1, 1, false, Paso::Rechazado},
        {"not-a-number Desde", nan, 1, 1, 1, false, Paso::Rechazado},
        {"Hasta below Desde for the table", 1, 1, 0.5, 1, true, Paso::Rechazado},
        {"tiny gap just inside", 0, 1 + 5e-8, 0.5, 2, false, Paso::Aceptado},
        {"huge values: the gap overflows", 1e308, 1.7e308, 1e308, 1, false, Paso::Brecha},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(CompruebaPaso(c.a, c.b, c.h, c.n, c.exigeHastaMayor), c.esperado);
    }
    EXPECT_TRUE(HayBrecha(0, 1, nan, 1));
    EXPECT_FALSE(HayBrecha(0, 4, 0.25, 1));
}
