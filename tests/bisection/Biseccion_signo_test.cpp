#include <limits>

#include <gtest/gtest.h>

#include "Biseccion.h"

namespace
{
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const double kDenormal = std::numeric_limits<double>::denorm_min();

struct CasoSigno
{
    const char* nombre;
    double fa, fb;
    bool mismoSigno;
    bool sinNumero;   // an end is not a number
};

// Ends of one sign, or an end that is not a number, bracket no root.
TEST(BiseccionSigno, EndsWithoutABracketAreRefused)
{
    const CasoSigno casos[] = {
        // x^2+1 on [1, 2]: both positive
        {"both positive", 2, 5, true, false},
        // x-5 on [0, 1]: both negative
        {"both negative", -5, -4, true, false},
        // a sign change, in either order
        {"rising", -1, 2, false, false},
        {"falling", 2, -1, false, false},
        // a zero at an end is a root the iteration finds
        {"f(X1) zero", 0, 3, false, false},
        {"f(X2) zero", -3, 0, false, false},
        {"both zero", 0, 0, false, false},
        // negative zero is a zero, not a negative value
        {"-0 and negative", -0.0, -1, false, false},
        // not-a-number ends have no sign, and are refused as such
        {"NaN X1", kNaN, 1, false, true},
        {"NaN X2", -1, kNaN, false, true},
        {"NaN both", kNaN, kNaN, false, true},
        // an infinite end counts by its sign: 1/x on [0, 2]
        {"+inf and positive", kInf, 0.5, true, false},
        {"-inf and negative", -1, -kInf, true, false},
        {"+inf and negative", kInf, -1, false, false},
        {"inf and NaN", kInf, kNaN, false, true},
        // tiny values whose product underflows to 0 still have one sign
        {"tiny positive", 1e-200, 1e-200, true, false},
        {"tiny negative", -1e-300, -1e-30, true, false},
        {"denormal", kDenormal, kDenormal, true, false},
        // the largest finite values, whose product overflows
        {"huge negative", -std::numeric_limits<double>::max(), -1e300, true, false},
    };
    for (const CasoSigno& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(MismoSigno(c.fa, c.fb), c.mismoSigno);
        EXPECT_EQ(AlgunoNoEsNumero(c.fa, c.fb), c.sinNumero);
    }
}
}  // namespace
