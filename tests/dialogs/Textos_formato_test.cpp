// The texts the dialogs write: numbers as printf writes them, polynomials, and
// the copies between UTF-8, Windows-1252 and wxString.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Arnes.h"
#include "Textos.h"

namespace
{
struct CasoNumero
{
    double valor;
    int precision;
    const char* texto;
    const char* nota;
};

const CasoNumero kNumeros[] = {
    {0.5, 7, "0.5000000", "fixed point"},
    {-2, 7, "-2.0000000", "negative"},
    {8, 0, "  8", "width 3 shows at precision 0"},
    {1.41421356237, 11, "1.41421356237", "eleven decimals"},
    {INFINITY, 4, "inf", "library text"},
    {-INFINITY, 9, "-inf", "library text"},
};

TEST(FormatoNumero, Texts)
{
    for (const CasoNumero& c : kNumeros)
    {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(FormatoNumero(c.valor, c.precision), wxString::FromUTF8(c.texto));
    }
    EXPECT_TRUE(FormatoNumero(std::nan(""), 4).Contains(wxT("nan")));
    EXPECT_EQ(FormatoEntero(-2147483647 - 1), wxT("-2147483648"));
}

TEST(FormatoNumero, LargestDoubleWrittenWhole)
{
    const wxString t = FormatoNumero(-1.7976931348623157e308, 15);
    EXPECT_EQ(t.length(), 1u + 309 + 1 + 15);
    EXPECT_TRUE(t.StartsWith(wxT("-17976931348623157")));
}

// The number texts come from a faster path than printf: they must be printf's, digit for digit.
TEST(FormatoNumero, SameTextAsPrintf)
{
    const double kValores[] = {
        0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375, -0.0625,  // exact ties round to even
        0.995, 0.9999999999999999, 9.5, 99.5, 1e-7, -1e-10, 5e-324, -5e-324, 2.2250738585072014e-308,  // tiny: zero with or without a sign
        0.1, 0.7, 1.0 / 3, 2.0 / 3, 1.41421356237, 3.14159265358979,
        99999.5, 1e15 + 0.5, 9007199254740993.0, 9.2233720368547758e18, 1.8446744073709552e19, 1e22, 1.7976931348623157e308, -1.7976931348623157e308,
    };
    char esperado[400];
    for (double v : kValores)
        for (int p = 0; p <= 20; ++p)
        {
            std::snprintf(esperado, sizeof esperado, "%*.*f", 3, p, v);
            ASSERT_EQ(FormatoNumero(v, p), wxString::FromAscii(esperado)) << v << " at " << p;
        }
    // Values as the tables meet them: every magnitude, both signs, every precision.
    std::mt19937_64 azar(20261216);
    std::uniform_real_distribution<double> mantisa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponente(-30, 30), precision(0, 20);
    for (int i = 0; i < 200000; ++i)
    {
        const double v = mantisa(azar) * std::pow(10.0, exponente(azar));
        const int p = precision(azar);
        std::snprintf(esperado, sizeof esperado, "%*.*f", 3, p, v);
        ASSERT_EQ(FormatoNumero(v, p), wxString::FromAscii(esperado)) << v << " at " << p;
    }
    // Dyadic values: exact ties at many precisions, carries into the whole part.
    std::uniform_int_distribution<long long> entero(0, (1LL << 40) - 1);
    std::uniform_int_distribution<int> potencia(0, 40);
    for (int i = 0; i < 200000; ++i)
    {
        const double v = std::ldexp(static_cast<double>(entero(azar)), -potencia(azar)) * (i % 2 ? -1 : 1);
        const int p = precision(azar);
        std::snprintf(esperado, sizeof esperado, "%*.*f", 3, p, v);
        ASSERT_EQ(FormatoNumero(v, p), wxString::FromAscii(esperado)) << v << " at " << p;
    }
    // Any bit pattern that is a finite double, the largest and the subnormal ones included.
    std::uniform_int_distribution<unsigned long long> bits;
    for (int i = 0; i < 100000; ++i)
    {
        const unsigned long long b = bits(azar);
        double v;
        std::memcpy(&v, &b, sizeof v);
        if (!std::isfinite(v))
            continue;
        const int p = precision(azar);
        std::snprintf(esperado, sizeof esperado, "%*.*f", 3, p, v);
        ASSERT_EQ(FormatoNumero(v, p), wxString::FromAscii(esperado)) << v << " at " << p;
    }
    EXPECT_EQ(FormatoNumero(1.0, 25), wxT("1.0000000000000000000000000"));  // past 20 decimals too
    EXPECT_EQ(FormatoEntero(0), wxT("0"));
    EXPECT_EQ(FormatoEntero(2147483647), wxT("2147483647"));
}

struct CasoPolinomio
{
    std::vector<double> c;
    int decimales;
    const char* texto;
    const char* nota;
};

const CasoPolinomio kPolinomios[] = {
    {{-1, 0, 1}, 4, "1.0000*x^2-1.0000", "negative constant brings its sign"},
    {{1, -1e-12, 1}, 4, "1.0000*x^2+1.0000", "tiny term left out"},
    {{0, 0, 0}, 4, "0.0000", "only the constant"},
    {{-2, 3}, 2, "3.00*x^1-2.00", "x^1 written as such"},
    {{1, 1, 1}, 4, "1.0000*x^2+1.0000*x^1+1.0000", "every term"},
    {{1, -3, 0, 2}, 1, "2.0*x^3-3.0*x^1+1.0", "gap in the powers"},
    {{0, 1, std::nan(""), 1}, 4, "1.0000*x^3+1.0000*x^1+0.0000", "not-a-number term left out"},
    {{std::nan(""), 2}, 4, "2.0000*x^1nan", "not-a-number constant: no + before it"},
};

TEST(TextoPolinomio, Texts)
{
    for (const CasoPolinomio& c : kPolinomios)
    {
        SCOPED_TRACE(c.nota);
        wxString t = TextoPolinomio(c.c, static_cast<int>(c.c.size()) - 1, c.decimales);
        t.Replace(wxT("-nan"), wxT("nan"));
        EXPECT_EQ(t, wxString::FromUTF8(c.texto));
    }
    // n beyond the coefficients given is cut to them.
    EXPECT_EQ(TextoPolinomio({2}, 5, 4), wxT("2.0000"));
}

TEST(Textos, EightBitCopyIsUtf8)
{
    const std::vector<char> c = CopiaTexto(U("Bisección"));
    EXPECT_EQ(std::string(c.data()), "Bisecci\xc3\xb3n");
    EXPECT_EQ(TextoDesde1252("Par\xe9ntesis"), U("Paréntesis"));
}
}  // namespace
