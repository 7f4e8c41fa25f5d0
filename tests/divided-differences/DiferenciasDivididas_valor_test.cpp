#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DiferenciasDivididas.h"

namespace
{
// The text Polidif shows for a value, in its field and in its table.
std::string Mostrado(double v)
{
    char texto[400];
    std::snprintf(texto, sizeof texto, "%*.*f", 3, 7, v);
    return texto;
}

struct Valor
{
    const char* t;  // as the user types it
    double x;
    const char* mostrado;  // the exact value rounded to 7 decimals
};

struct CasoValor
{
    const char* nombre;
    std::vector<double> x, y;
    std::vector<Valor> valores;
};

// Expected texts from tests/comun/valores_interpolacion.py: the polynomial through
// the same double points, evaluated at t in exact rational arithmetic and rounded.
const CasoValor kCasos[] = {
    // the census table: the powers of x near 2000 reach 5e29 and cancel down to 10^2
    {"censo",
     {1900, 1910, 1920, 1930, 1940, 1950, 1960, 1970, 1980, 1990},
     {76.0, 92.0, 105.7, 122.8, 131.7, 150.7, 179.3, 203.3, 226.5, 249.6},
     {{"1900", 1900, "76.0000000"},
      {"1910", 1910, "92.0000000"},
      {"1920", 1920, "105.7000000"},
      {"1930", 1930, "122.8000000"},
      {"1940", 1940, "131.7000000"},
      {"1950", 1950, "150.7000000"},
      {"1960", 1960, "179.3000000"},
      {"1970", 1970, "203.3000000"},
      {"1980", 1980, "226.5000000"},
      {"1990", 1990, "249.6000000"},
      {"1955", 1955, "164.8126968"},
      {"1945", 1945, "139.2692490"}}},
    // a run that is not the whole table: points 3 to 6 of the census, inside and past it
    {"censo, puntos 3 a 6",
     {1920, 1930, 1940, 1950},
     {105.7, 122.8, 131.7, 150.7},
     {{"1920", 1920, "105.7000000"},
      {"1935", 1935, "127.1312500"},
      {"1950", 1950, "150.7000000"},
      {"1955", 1955, "169.7062500"}}},
    // y = log(x), the C library's doubles, at x = 1 .. 10
    {"log de 1 a 10",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
     {0.0, 0.6931471805599453, 1.0986122886681098, 1.3862943611198906, 1.6094379124341003,
      1.791759469228055, 1.9459101490553132, 2.0794415416798357, 2.1972245773362196, 2.302585092994046},
     {{"3/2", 1.5, "0.4034653"}, {"11/2", 5.5, "1.7047317"}, {"19/2", 9.5, "2.2509143"}}},
    // y = log(x) at x = 100 .. 190: between the points and at the last one
    {"log de 100 a 190",
     {100, 110, 120, 130, 140, 150, 160, 170, 180, 190},
     {4.605170185988092, 4.700480365792417, 4.787491742782046, 4.867534450455582, 4.941642422609304,
      5.0106352940962555, 5.075173815233827, 5.135798437050262, 5.19295685089021, 5.247024072160486},
     {{"105", 105, "4.6539603"},
      {"115", 115, "4.7449321"},
      {"125", 125, "4.8283137"},
      {"135", 135, "4.9052748"},
      {"145", 145, "4.9767337"},
      {"155", 155, "5.0434251"},
      {"165", 165, "5.1059455"},
      {"175", 175, "5.1647860"},
      {"185", 185, "5.2203558"},
      {"190", 190, "5.2470241"}}},
    // 1 + x^2 through (0, 1), (1, 2), (2, 5)
    {"1 + x^2", {0, 1, 2}, {1, 2, 5}, {{"2", 2, "5.0000000"}, {"1/2", 0.5, "1.2500000"}}},
    // x^2 + x + 1 through (0, 1), (1, 3), (2, 7)
    {"x^2 + x + 1", {0, 1, 2}, {1, 3, 7}, {{"2", 2, "7.0000000"}, {"3/2", 1.5, "4.7500000"}}},
};
} // namespace

// Every shown digit of the value is the exact value's, at the points and between them.
TEST(DiferenciasDivididasValor, CadaDecimalMostrado)
{
    for (const CasoValor& caso : kCasos)
    {
        SCOPED_TRACE(caso.nombre);
        const FormaNewton forma = FormaDeNewton(caso.x, caso.y);
        for (const Valor& v : caso.valores)
        {
            SCOPED_TRACE(v.t);
            EXPECT_EQ(Mostrado(forma.Valor(v.x)), v.mostrado);
        }
    }
}

// The Newton form is the divided differences' own: nodes x[0 .. n-1], coefficients
// D[0][0 .. n]; at the first point the value is y[0] itself.
TEST(DiferenciasDivididasValor, FormaDeLasDiferencias)
{
    const std::vector<double> x = {1, 2, 4};
    const std::vector<double> y = {1, 4, 16};  // x^2 through three points: c = 1, 3, 1
    const FormaNewton forma = FormaDeNewton(x, y);
    EXPECT_EQ(forma.nodos, (std::vector<double>{1, 2}));
    EXPECT_EQ(forma.coeficientes, (std::vector<double>{1, 3, 1}));
    EXPECT_EQ(forma.Valor(1), 1.0);
    EXPECT_EQ(forma.Valor(-3), 9.0);

    // one point: the constant; none: 0
    EXPECT_EQ(FormaDeNewton({5}, {-2}).Valor(100), -2.0);
    EXPECT_EQ(FormaDeNewton({}, {}).Valor(1), 0.0);
}

// Values that are not finite: the dialog writes them as the formatted output
// gives them, so the form must never turn them into a finite number.
TEST(DiferenciasDivididasValor, NoFinitos)
{
    const double inf = std::numeric_limits<double>::infinity();
    // beyond the largest double: 1 + x^2 at 10^200 is +inf, as the table colours it
    EXPECT_EQ(FormaDeNewton({0, 1, 2}, {1, 2, 5}).Valor(1e200), inf);
    EXPECT_EQ(FormaDeNewton({0, 1, 2}, {-1, -2, -5}).Valor(1e200), -inf);

    // a repeated x: not a number at the points, the repeated one included, and
    // between them, where the differences alone would give infinities
    struct Caso
    {
        const char* nombre;
        std::vector<double> x, y;
    } const repetidas[] = {
        {"dos puntos", {1, 1}, {1, 2}},
        {"la misma y", {1, 1}, {2, 2}},
        {"no vecinos", {0, 1, 0}, {1, 2, 3}},
        {"al final de una serie", {0, 1, 2, 3, 3}, {1, 2, 5, 10, 10}},
        {"la primera y la ultima", {2, 0, 1, 2}, {5, 1, 2, 5}},
    };
    for (const Caso& c : repetidas)
    {
        SCOPED_TRACE(c.nombre);
        const FormaNewton forma = FormaDeNewton(c.x, c.y);
        for (double t : {-1.0, 0.0, 0.5, 1.0, 2.0, 3.0, 10.0})
            EXPECT_TRUE(std::isnan(forma.Valor(t))) << "t = " << t;
    }
}
