#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <string>
#include <vector>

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
    {"3*x^2-sen(x)/2", 2, 12 - std::sin(2.0) / 2},  // a function of x with a sine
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

namespace
{

const double INF = std::numeric_limits<double>::infinity();

// The thirteen functions, in radians; abs is |A| and rcb the real cube root.
const CasoValor kFunciones[] = {
    {"sin(x)", 0.5, std::sin(0.5)},
    {"sen(x)", 0.5, std::sin(0.5)},
    {"cos(x)", 0.5, std::cos(0.5)},
    {"tan(x)", 0.5, std::tan(0.5)},
    {"abs(x)", -2.7, 2.7},            // the magnitude, not a truncation
    {"abs(x)", 2.7, 2.7},
    {"abs(x)", -0.5, 0.5},
    {"abs(x)", -3e10, 3e10},          // beyond 32 bits
    {"asn(x)", 0.5, std::asin(0.5)},
    {"acs(x)", 0.5, std::acos(0.5)},
    {"atn(x)", 0.5, std::atan(0.5)},
    {"log(x)", 0.5, std::log(0.5)},
    {"cei(x)", 1.2, 2},
    {"cei(x)", -1.2, -1},
    {"exp(x)", 0.5, std::exp(0.5)},
    {"sqr(x)", 2, std::sqrt(2.0)},
    {"rcb(x)", 8, 2},                 // exactly 2
    {"rcb(x)", -8, -2},               // real root of a negative number
    {"rcb(x)", 27, 3},
    {"sen(x)^2+cos(x)^2", 0.7, 1},
    {"log(0)", 0, -INF},
    {"1/log(0)", 0, -INF},            // the infinite operand ends the evaluation
    {"x/0", 1, INF},
    {"-x/0", 1, -INF},
    {"1/(1/0)", 0, INF},              // not 0
    {"atn(1/0)", 0, INF},             // not pi/2
    {"0*(1/0)", 0, INF},              // not not-a-number
    {"exp(1000)", 0, INF},            // overflow of the last step itself
    {"10^400", 0, INF},
};

TEST(EvaluarValores, FuncionesYNoFinitos)
{
    for (const CasoValor& c : kFunciones)
    {
        SCOPED_TRACE(c.texto);
        SCOPED_TRACE(c.x);
        Evaluar e;
        EXPECT_EQ(0, Sintaxis(e, c.texto));
        const double v = Valor(c.texto, c.x);
        if (std::isinf(c.esperado))
        {
            EXPECT_EQ(c.esperado, v);
        }
        else
        {
            EXPECT_NEAR(c.esperado, v, 1e-15 * std::fabs(c.esperado) + 1e-300);
        }
    }
    EXPECT_EQ(2.0, Valor("rcb(8)"));
    EXPECT_EQ(-2.0, Valor("rcb(-8)"));
}

TEST(EvaluarValores, NoEsUnNumero)
{
    const char* textos[] = {
        "0/0",            // IEEE
        "(-8)^(1/3)",     // negative base, non-integer power
        "sqr(-1)",
        "log(-1)",
        "asn(2)",
        "acs(-2)",
        "(0/0)*0+5",      // the not-a-number operand ends the evaluation
        "cos(1/0)",       // the infinite operand is returned, not cos of it
    };
    for (const char* t : textos)
    {
        SCOPED_TRACE(t);
        const double v = Valor(t);
        if (std::string(t) == "cos(1/0)")
        {
            EXPECT_EQ(INF, v);
        }
        else
        {
            EXPECT_TRUE(std::isnan(v)) << v;
        }
    }
}

TEST(EvaluarValores, CompilaUnaVezEvaluaMuchas)
{
    Evaluar e;
    Compila(e, "2*x");
    e.ValorVariable('x', 3);
    EXPECT_EQ(6.0, e.Calcular());
    e.ValorVariable('x', 4);
    EXPECT_EQ(8.0, e.Calcular());

    // A tabulation: one compilation, many points, each as a fresh compilation gives it.
    Compila(e, "3*x^2-sen(x)/2+1/x");
    for (int k = -50; k <= 50; ++k)
    {
        const double x = k / 7.0;
        e.ValorVariable('x', x);
        const double v = e.Calcular();
        const double fresco = Valor("3*x^2-sen(x)/2+1/x", x);
        if (std::isnan(fresco))
        {
            EXPECT_TRUE(std::isnan(v));
        }
        else
        {
            EXPECT_EQ(fresco, v) << x;
        }
    }
    // An early return leaves no trace in the next call.
    e.ValorVariable('x', 0);
    EXPECT_EQ(INF, e.Calcular());
    e.ValorVariable('x', 1);
    EXPECT_EQ(3 - std::sin(1.0) / 2 + 1, e.Calcular());
}

TEST(EvaluarValores, VariablesYCasosSinPasos)
{
    EXPECT_EQ(1.0, Valor("y+1"));               // never set: 0.0
    EXPECT_EQ(3.0, Valor("a+b+c+d+3"));

    Evaluar e;
    EXPECT_TRUE(std::isnan(e.Calcular()));      // nothing compiled yet
    e.ValorVariable('x', 2);
    e.ValorVariable('z', 5);
    e.ValorVariable('a', 7);
    // Outside a..z: ignored, whatever the byte.
    for (int c : {'X', 'A', '`', '{', '\0', '\xff', '\x80', '0'})
        e.ValorVariable(static_cast<char>(c), 99);
    Compila(e, "x+z*10+a*100");
    EXPECT_EQ(752.0, e.Calcular());

    // The variables outlive a new compilation.
    Compila(e, "x");
    EXPECT_EQ(2.0, e.Calcular());
    // A text that does not reduce leaves no steps: not-a-number.
    Compila(e, "2x");
    EXPECT_TRUE(EvaluarAcceso::Pasos(e).empty());
    EXPECT_TRUE(std::isnan(e.Calcular()));
    // Nor does a text with no piece at all, after a compiled one.
    Compila(e, "x");
    std::string sinPiezas = "X";
    e.Analizar(&sinPiezas[0]);
    EXPECT_TRUE(std::isnan(e.Calcular()));
}

}  // namespace

namespace
{

bool MismosBits(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// The correctly rounded square, from one rounding of the exact one: every square of
// the fixture below is exact in a 64-bit significand, or far past the double range.
static_assert(std::numeric_limits<long double>::digits >= 64, "the long double square is not exact");
double Cuadrado(double x) { return static_cast<double>(static_cast<long double>(x) * x); }
// Exponents the compiler cannot see, so that it calls the library's power.
volatile double exponentes[] = {2.0, 3.0, 0.5, -2.0};
double PotenciaDos(double x) { return std::pow(x, exponentes[0]); }
double Cubo(double x) { return std::pow(x, exponentes[1]); }
double RaizPorPotencia(double x) { return std::pow(x, exponentes[2]); }
double InversoDelCuadrado(double x) { return std::pow(x, exponentes[3]); }

// A literal exponent of exactly 2 gives the correctly rounded square, whatever the
// library's power does; every other exponent is the library's power. A non-finite x
// ends the evaluation with itself before any of them.
TEST(EvaluarValores, CuadradoCorrectamenteRedondeado)
{
    const struct
    {
        const char* texto;
        double (*esperado)(double);
    } casos[] = {
        {"x^2", Cuadrado},
        {"x^2.00", Cuadrado},              // the same number written otherwise
        {"(x+0)^2", Cuadrado},             // a group as the base
        {"x^3", Cubo},
        {"x^(2)", PotenciaDos},            // a group is no literal exponent
        {"x^0.5", RaizPorPotencia},
        {"x^-2", InversoDelCuadrado},      // nor is a negated one
    };
    std::vector<double> xs = {0.0, -0.0, 3.0, -3.0, 1e200, -1e200, 1e-200, std::numeric_limits<double>::max(),
                              INF, -INF, std::nan("")};
    // Odd integers near 2^26.5: their squares lie halfway between two doubles, where
    // only ties-to-even decides and a power that is merely close can miss.
    for (int k = 0; k < 2000; ++k)
    {
        const double x = 94906267.0 + 2 * k;
        ASSERT_EQ(1.0, std::fabs(std::fma(x, x, -Cuadrado(x)))) << std::setprecision(17) << x;
        xs.push_back(x);
    }

    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.texto);
        Evaluar e;
        Compila(e, c.texto);
        for (double x : xs)
        {
            e.ValorVariable('x', x);
            const double esperado = std::isfinite(x) ? c.esperado(x) + 0.0 : x;  // + 0.0: the outer group
            const double v = e.Calcular();
            ASSERT_TRUE(MismosBits(esperado, v)) << x << " gives " << v;
            ASSERT_TRUE(MismosBits(esperado, EvaluarAcceso::CalcularPasoAPaso(e))) << x;
        }
    }
}

}  // namespace
