#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biseccion.h"

namespace
{
using Funcion = std::function<double(double)>;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct CasoBiseccion
{
    const char* nombre;
    Funcion f;
    double x1, x2, emp;
    size_t filas;   // 0: only checked to be small
    double raiz;    // the last midpoint
    double cerca;   // how close it must be
};

// The root as the root field writes it: 11 decimals.
std::string Once(double v)
{
    char b[400];
    std::snprintf(b, sizeof b, "%*.*f", 3, 11, v);
    return b;
}

TEST(BiseccionIteracion, EndsWhereTheMidpointStopsMoving)
{
    const CasoBiseccion casos[] = {
        // x - 0.5 from -1 to 1: the first midpoint 0 no longer ends the run
        {"x-0.5", [](double x) { return x - 0.5; }, -1, 1, 0.001, 3, 0.5, 0},
        // f is 0 at the second midpoint: no end moves, the third row repeats it
        {"x on [-1,3]", [](double x) { return x; }, -1, 3, 0.001, 3, 0.0, 0},
        // f positive at both ends and the midpoint: the second row repeats it
        {"all positive", [](double x) { return x * x + 1; }, 1, 3, 0.001, 2, 2.0, 0},
        // first midpoint 0 and f zero there: two rows, root 0
        {"x on [-1,1]", [](double x) { return x; }, -1, 1, 0.5, 2, 0.0, 0},
        // ends given the other way round: the same root
        {"x^2-2 reversed", [](double x) { return x * x - 2; }, 2, 1, 1e-9, 0, std::sqrt(2.0), 2e-9},
        // f not a number everywhere: nothing moves
        {"NaN f", [](double) { return kNaN; }, 0, 4, 0.001, 2, 2.0, 0},
        // tolerance 0: runs until the midpoint no longer changes in double precision
        {"emp 0", [](double x) { return x * x - 2; }, 1, 2, 0.0, 0, std::sqrt(2.0), 4e-16},
    };
    for (const CasoBiseccion& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        const std::vector<FilaBiseccion> filas = Biseccion(c.x1, c.x2, c.emp, c.f);
        ASSERT_FALSE(filas.empty());
        if (c.filas)
            EXPECT_EQ(filas.size(), c.filas);
        else
            EXPECT_LT(filas.size(), 200u);
        EXPECT_NEAR(filas.back().xm, c.raiz, c.cerca);
        for (size_t i = 0; i < filas.size(); ++i)
            EXPECT_EQ(filas[i].iteracion, static_cast<int>(i));
    }
}

TEST(BiseccionIteracion, RowsOfXSquaredMinusTwo)
{
    const std::vector<FilaBiseccion> filas =
        Biseccion(1, 2, 0.001, [](double x) { return x * x - 2; });
    ASSERT_GE(filas.size(), 3u);
    const FilaBiseccion& r0 = filas[0];
    EXPECT_EQ(r0.iteracion, 0);
    EXPECT_EQ(r0.xa, 1);
    EXPECT_EQ(r0.xb, 2);
    EXPECT_EQ(r0.xm, 1.5);
    EXPECT_EQ(r0.fa, -1);
    EXPECT_EQ(r0.fm, 0.25);
    EXPECT_EQ(r0.fb, 2);
    EXPECT_EQ(r0.error, 1.5);   // measured from 0
    // f(1.5) > 0: the right end moves
    EXPECT_EQ(filas[1].xa, 1);
    EXPECT_EQ(filas[1].xb, 1.5);
    EXPECT_EQ(filas[1].error, 0.25);
    // the run ends with the first row whose change is 0.001 or less
    for (size_t i = 1; i + 1 < filas.size(); ++i)
        EXPECT_GT(filas[i].error, 0.001);
    EXPECT_LE(filas.back().error, 0.001);
    EXPECT_EQ(filas.size(), 10u);
    EXPECT_EQ(Once(filas.back().xm), "1.41503906250");
}

TEST(BiseccionIteracion, BothSignTestsUseTheOldEnds)
{
    // f(xa) and f(xb) both of the other sign than f(xm): both ends move to xm,
    // so the next row repeats the midpoint with change 0.
    const std::vector<FilaBiseccion> filas =
        Biseccion(-1, 3, 0.001, [](double x) { return x == 1 ? 1.0 : -1.0; });
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[1].xa, 1);
    EXPECT_EQ(filas[1].xb, 1);
    EXPECT_EQ(filas[1].error, 0);
}

TEST(BiseccionIteracion, ExtremeEndsStillEnd)
{
    struct Caso
    {
        const char* nombre;
        double x1, x2, emp;
    };
    const Caso casos[] = {
        // the widest finite interval, root near 0: every halving is a row
        {"widest", -std::numeric_limits<double>::max(), std::numeric_limits<double>::max() / 3, 0.0},
        // the sum of the ends overflows
        {"overflow", std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 0.0},
        // infinite ends
        {"infinite", -kInf, kInf, 0.0},
        {"one infinite", 0, kInf, 0.0},
        // not-a-number end and tolerance
        {"NaN end", kNaN, 1, 0.0},
        {"NaN emp", 1, 2, kNaN},
        {"infinite emp", 1, 2, kInf},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        const std::vector<FilaBiseccion> filas =
            Biseccion(c.x1, c.x2, c.emp, [](double x) { return x - 1e-300; });
        EXPECT_GE(filas.size(), 2u);
        EXPECT_LT(filas.size(), 2500u);
    }
}

// The root field shows what the rows found, never a midpoint beside a root.
TEST(BiseccionIteracion, RootIsWhatTheRowsFound)
{
    struct Caso
    {
        const char* nombre;
        Funcion f;
        double x1, x2;
        size_t filas;
        double raiz;   // exactly
    };
    const Caso casos[] = {
        // f(X1) = 0: that end is the root, the first row the only one
        {"x^2-4 on [2, 3]", [](double x) { return x * x - 4; }, 2, 3, 1, 2.0},
        // f(X2) = 0
        {"x^2-4 on [1, 2]", [](double x) { return x * x - 4; }, 1, 2, 1, 2.0},
        // both ends zero: the left one
        {"x^2-1 on [-1, 1]", [](double x) { return x * x - 1; }, -1, 1, 1, -1.0},
        // f zero at a midpoint: the repeated midpoint
        {"x on [-1, 3]", [](double x) { return x; }, -1, 3, 3, 0.0},
        // no zero met: the last midpoint
        {"x^2-2 on [1, 2]", [](double x) { return x * x - 2; }, 1, 2, 10, 1.4150390625},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        const std::vector<FilaBiseccion> filas = Biseccion(c.x1, c.x2, 0.001, c.f);
        EXPECT_EQ(filas.size(), c.filas);
        EXPECT_EQ(RaizBiseccion(filas), c.raiz);
    }
    EXPECT_TRUE(std::isnan(RaizBiseccion({})));
}

// Two large ends whose sum overflows still have a finite midpoint, and ordinary
// ends keep the midpoint (a + b) / 2 to the last bit.
TEST(BiseccionIteracion, MidpointNeverOverflows)
{
    const std::vector<FilaBiseccion> filas =
        Biseccion(1e308, 17e307, 1e295, [](double x) { return x - 15e307; });
    for (const FilaBiseccion& r : filas)
        EXPECT_TRUE(std::isfinite(r.xm)) << "row " << r.iteracion;
    EXPECT_NEAR(RaizBiseccion(filas), 15e307, 1e296);

    const double max = std::numeric_limits<double>::max();
    const double menor = std::numeric_limits<double>::denorm_min();
    struct Caso
    {
        const char* nota;
        double a, b, medio;
    };
    const Caso casos[] = {
        // the sum overflows
        {"largest ends", max, max, max},
        {"largest negative ends", -max, -max, -max},
        {"sum past the largest", 1e308, 1.7e308, 1.35e308},
        // ordinary ends: the rounded sum, halved
        {"whole", 1, 2, 1.5},
        {"negative", -30, -10, -20},
        {"0.1 + 0.7 rounds down", 0.1, 0.7, 0.39999999999999997},
        {"tiny", 1e-300, 3e-300, 2e-300},
        {"opposite", -1e200, 1e200, 0},
        // halving each end first would lose the last bit and give 0
        {"smallest subnormal", menor, menor, menor},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(PuntoMedio(c.a, c.b), c.medio);
    }
}
}  // namespace
