/*
 * Table-driven checks of how the n field is read and judged. LeeN turns text into a whole number
 * or nothing; RevisaTextoN gives a reason for a rule's field text; RevisaN judges an n already
 * read; HayBrecha tells whether n steps of h from a miss b. Each case runs under a SCOPED_TRACE
 * with its note, so a failure names the case.
 */
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ReglasIntegracion.h"

// n read back as one whole number, refused outside 1 .. 100000 whatever its length.
TEST(SumareaLeeN, EnteroConLimites)
{
    struct Caso
    {
        const char* nota;
        std::string texto;
        std::optional<int> esperado;
    };
    // Blanks and a sign are accepted, a fractional part or trailing text is not. 5000 zeros
    // followed by 7 reads as 7, so length alone never refuses; 1 followed by 308 zeros is refused
    // by the upper limit.
    const Caso casos[] = {
        {"formatted with two blanks", "  4", 4},
        {"sign and blanks", " \t+12", 12},
        {"a decimal part is not a whole number", "10.5", std::nullopt},
        {"nor is trailing text", "6abc", std::nullopt},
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

// The n field as the rules and the n mode read it: one whole number, or its own
// refusal, never the first digits of another text.
TEST(SumareaRevisaTextoN, UnEnteroOSuMotivo)
{
    struct Caso
    {
        const char* nota;
        Regla regla;
        const char* texto;
        MotivoN motivo;
    };
    // The checks run in order: whole number, then range, then the rule's own test. "4.5" under
    // Simpson 3/8 gives NoEntero, never NoMultiploDe3, and "5" under Simpson 1/3 reaches Impar
    // only because it is whole and in range.
    const Caso casos[] = {
        {"whole number", Regla::Trapecio, "3", MotivoN::Admitido},
        {"an expression, read as 2 before", Regla::Trapecio, "2*5", MotivoN::NoEntero},
        {"a decimal, a silent gap before", Regla::Trapecio, "10.5", MotivoN::NoEntero},
        {"an exponent", Regla::Trapecio, "1e3", MotivoN::NoEntero},
        {"a letter after the digits", Regla::Trapecio, "4x", MotivoN::NoEntero},
        {"no number", Regla::Trapecio, "abc", MotivoN::NoEntero},
        {"blanks only", Regla::Trapecio, "   ", MotivoN::NoEntero},
        {"hexadecimal", Regla::Trapecio, "0x10", MotivoN::NoEntero},
        {"zero", Regla::Trapecio, "0", MotivoN::MenorQueUno},
        {"negative", Regla::Trapecio, "-3", MotivoN::MenorQueUno},
        {"upper limit", Regla::Trapecio, "100000", MotivoN::Admitido},
        {"just past the limit", Regla::Trapecio, "100001", MotivoN::MayorQueLimite},
        {"the derived n, right-aligned", Regla::Simpson13, "  4", MotivoN::Admitido},
        {"whole, then the rule's own test", Regla::Simpson13, "5", MotivoN::Impar},
        {"not whole comes before the rule", Regla::Simpson38, "4.5", MotivoN::NoEntero},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(RevisaTextoN(c.regla, c.texto), c.motivo);
    }
}

// Which n each rule takes, and why it refuses the others.
TEST(SumareaRevisaN, PorRegla)
{
    struct Caso
    {
        const char* nota;
        Regla regla;
        int n;
        MotivoN motivo;
    };
    // -2 is even, yet Simpson 1/3 gives MenorQueUno, since the range comes before parity. INT_MAX
    // stands for an overflowing text and is refused by the limit.
    const Caso casos[] = {
        {"trapezoid n 1", Regla::Trapecio, 1, MotivoN::Admitido},
        {"trapezoid n 0", Regla::Trapecio, 0, MotivoN::MenorQueUno},
        {"trapezoid odd", Regla::Trapecio, 7, MotivoN::Admitido},
        {"trapezoid at the limit", Regla::Trapecio, kMaxSubintervalos, MotivoN::Admitido},
        {"trapezoid past the limit", Regla::Trapecio, kMaxSubintervalos + 1, MotivoN::MayorQueLimite},
        {"Simpson 1/3 even", Regla::Simpson13, 4, MotivoN::Admitido},
        {"Simpson 1/3 odd", Regla::Simpson13, 3, MotivoN::Impar},
        {"Simpson 1/3 negative even: the range comes first", Regla::Simpson13, -2, MotivoN::MenorQueUno},
        {"Simpson 1/3 even past the limit", Regla::Simpson13, 100002, MotivoN::MayorQueLimite},
        {"Simpson 3/8 multiple of 3", Regla::Simpson38, 6, MotivoN::Admitido},
        {"Simpson 3/8 not a multiple", Regla::Simpson38, 4, MotivoN::NoMultiploDe3},
        {"Simpson 3/8 zero", Regla::Simpson38, 0, MotivoN::MenorQueUno},
        {"Simpson 3/8 an overflowing text read as INT_MAX", Regla::Simpson38, INT_MAX, MotivoN::MayorQueLimite},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(RevisaN(c.regla, c.n), c.motivo);
    }
}

// n h reaches from a to b within the tolerance; a gap that is not a number is a gap.
TEST(SumareaHayBrecha, Tolerancia)
{
    struct Caso
    {
        const char* nota;
        double a;
        int n;
        double h, b;
        bool brecha;
    };
    // 0 + 3 × 0.3 is 0.9, a gap of 0.1. 3 × 0.1 in double is just off 0.3 but within tolerance, as
    // is a gap of 5e-8. 1e308 + 1e308 overflows to infinity, and a NaN step never compares as
    // close, so both count as gaps.
    const Caso casos[] = {
        {"0 to 1 by 0.25", 0, 4, 0.25, 1, false},
        {"0 to 1 by 0.1", 0, 10, 0.1, 1, false},
        {"0 to 1 by 0.3: gap 0.1", 0, 3, 0.3, 1, true},
        {"0 to 0.3 by 0.1: quotient just below 3", 0, 3, 0.1, 0.3, false},
        {"tiny gap just inside", 0, 2, 0.5, 1 + 5e-8, false},
        {"n 0 from a step past Hasta", 0, 0, 3, 1, true},
        {"huge values: the gap overflows", 1e308, 1, 1e308, 1.7e308, true},
        {"not-a-number step", 0, 1, std::nan(""), 1, true},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(HayBrecha(c.a, c.n, c.h, c.b), c.brecha);
    }
}
