#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PolinomiosCardinales.h"

namespace
{
// The text Cardipol shows for a value: 10 decimals in the field, 7 in the table.
std::string Mostrado(double v, int decimales)
{
    char texto[400];
    std::snprintf(texto, sizeof texto, "%*.*f", 3, decimales, v);
    return texto;
}

struct Valor
{
    const char* t;  // as the user types it
    double x;
    const char* campo;  // the exact value rounded to 10 decimals
    const char* tabla;  // and to 7
};

struct CasoValor
{
    const char* nombre;
    std::vector<double> X, Y;
    std::vector<Valor> valores;
};

// Expected texts from tests/comun/valores_interpolacion.py: the polynomial through
// the same double points, evaluated at t in exact rational arithmetic and rounded.
const CasoValor kCasos[] = {
    // the census table: the expanded powers near 2000 cancel away every digit
    {"censo",
     {1900, 1910, 1920, 1930, 1940, 1950, 1960, 1970, 1980, 1990},
     {76.0, 92.0, 105.7, 122.8, 131.7, 150.7, 179.3, 203.3, 226.5, 249.6},
     {{"1900", 1900, "76.0000000000", "76.0000000"},
      {"1910", 1910, "92.0000000000", "92.0000000"},
      {"1920", 1920, "105.7000000000", "105.7000000"},
      {"1930", 1930, "122.8000000000", "122.8000000"},
      {"1940", 1940, "131.7000000000", "131.7000000"},
      {"1950", 1950, "150.7000000000", "150.7000000"},
      {"1960", 1960, "179.3000000000", "179.3000000"},
      {"1970", 1970, "203.3000000000", "203.3000000"},
      {"1980", 1980, "226.5000000000", "226.5000000"},
      {"1990", 1990, "249.6000000000", "249.6000000"},
      {"1955", 1955, "164.8126968384", "164.8126968"},
      {"1945", 1945, "139.2692489624", "139.2692490"}}},
    // y = log(x), the C library's doubles, at x = 1 .. 10: near the last point the
    // expanded sum lost its tenth decimal
    {"log de 1 a 10",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
     {0.0, 0.6931471805599453, 1.0986122886681098, 1.3862943611198906, 1.6094379124341003,
      1.791759469228055, 1.9459101490553132, 2.0794415416798357, 2.1972245773362196, 2.302585092994046},
     {{"3/2", 1.5, "0.4034652845", "0.4034653"},
      {"11/2", 5.5, "1.7047316941", "1.7047317"},
      {"19/2", 9.5, "2.2509142637", "2.2509143"}}},
    // y = log(x) at x = 100 .. 190: between the points and at the last one
    {"log de 100 a 190",
     {100, 110, 120, 130, 140, 150, 160, 170, 180, 190},
     {4.605170185988092, 4.700480365792417, 4.787491742782046, 4.867534450455582, 4.941642422609304,
      5.0106352940962555, 5.075173815233827, 5.135798437050262, 5.19295685089021, 5.247024072160486},
     {{"105", 105, "4.6539603372", "4.6539603"},
      {"115", 115, "4.7449321305", "4.7449321"},
      {"125", 125, "4.8283137366", "4.8283137"},
      {"135", 135, "4.9052747788", "4.9052748"},
      {"145", 145, "4.9767337422", "4.9767337"},
      {"155", 155, "5.0434251172", "5.0434251"},
      {"165", 165, "5.1059454734", "5.1059455"},
      {"175", 175, "5.1647859754", "5.1647860"},
      {"185", 185, "5.2203558173", "5.2203558"},
      {"190", 190, "5.2470240722", "5.2470241"}}},
    // x^2 + x + 1 through (0, 1), (1, 3), (2, 7)
    {"x^2 + x + 1",
     {0, 1, 2},
     {1, 3, 7},
     {{"2", 2, "7.0000000000", "7.0000000"}, {"3/2", 1.5, "4.7500000000", "4.7500000"}}},
    // 1 + x^2 through (0, 1), (1, 2), (2, 5)
    {"1 + x^2",
     {0, 1, 2},
     {1, 2, 5},
     {{"2", 2, "5.0000000000", "5.0000000"}, {"1/2", 0.5, "1.2500000000", "1.2500000"}}},
};
} // namespace

// Every shown digit of the value is the exact value's, at the points and between them.
TEST(PolinomiosCardinalesValor, CadaDecimalMostrado)
{
    for (const CasoValor& caso : kCasos)
    {
        SCOPED_TRACE(caso.nombre);
        for (const Valor& v : caso.valores)
        {
            SCOPED_TRACE(v.t);
            const double valor = ValorCardinal(caso.X, caso.Y, v.x);
            EXPECT_EQ(Mostrado(valor, 10), v.campo);
            EXPECT_EQ(Mostrado(valor, 7), v.tabla);
        }
    }
}

// At its own points the value is the ordinate itself, to the last bit, wherever
// the points lie and whatever their order.
TEST(PolinomiosCardinalesValor, EnLosPuntosLaOrdenada)
{
    const std::vector<double> X = {-2, 1990, -0.5, 1e-3, 2.5, 1e6, 4};
    const std::vector<double> Y = {3, -1, 0.1, 2, -4e-12, 7e5, 0};
    for (std::size_t i = 0; i < X.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(ValorCardinal(X, Y, X[i]), Y[i]);
    }
    // only the first min(X.size(), Y.size()) points count, also for a repeated x
    // beyond them; none give 0
    EXPECT_EQ(ValorCardinal({0, 1, 2}, {4, 6}, 2), 8.0);
    EXPECT_EQ(ValorCardinal({0, 1, 1}, {4, 6}, 2), 8.0);
    EXPECT_EQ(ValorCardinal({}, {}, 3), 0.0);
    EXPECT_EQ(ValorCardinal({5}, {-2}, 100), -2.0);
}

// Values that are not finite: the dialog writes them as the formatted output
// gives them, so the form must never turn them into a finite number.
TEST(PolinomiosCardinalesValor, NoFinitos)
{
    const double inf = std::numeric_limits<double>::infinity();
    // beyond the largest double: the line 2x at 10^308 is +inf, -2x is -inf
    EXPECT_EQ(ValorCardinal({0, 1}, {0, 2}, 1e308), inf);
    EXPECT_EQ(ValorCardinal({0, 1}, {0, -2}, 1e308), -inf);
    // a not-a-number ordinate makes the value not-a-number
    EXPECT_TRUE(std::isnan(ValorCardinal({0, 1}, {std::nan(""), 1}, 2)));

    // two equal abscissas: not a number at the points, the repeated one
    // included, and between them, where the quotients alone would give infinities
    struct Caso
    {
        const char* nombre;
        std::vector<double> X, Y;
    } const repetidas[] = {
        {"dos puntos", {1, 1}, {1, 2}},
        {"la misma y", {1, 1}, {2, 2}},
        {"ordenada 0", {1, 1}, {0, 0}},
        {"no vecinos", {0, 1, 0}, {1, 2, 3}},
        {"entre otros", {0, 1, 2, 3, 3}, {1, 2, 5, 10, 10}},
    };
    for (const Caso& c : repetidas)
    {
        SCOPED_TRACE(c.nombre);
        for (double t : {-1.0, 0.0, 0.5, 1.0, 2.0, 3.0, 10.0})
            EXPECT_TRUE(std::isnan(ValorCardinal(c.X, c.Y, t))) << "t = " << t;
    }
}
