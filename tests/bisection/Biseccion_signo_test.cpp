#include <cmath>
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
    bool rechazado;
};

TEST(BiseccionSigno, EndsOfOneSignAreRefused)
{
    const CasoSigno casos[] = {
        // x^2+1 on [1, 2]: both positive
        {"both positive", 2, 5, true},
        // x-5 on [0, 1]: both negative
        {"both negative", -5, -4, true},
        // a sign change, in either order
        {"rising", -1, 2, false},
        {"falling", 2, -1, false},
        // a zero at an end is a root the iteration finds
        {"f(X1) zero", 0, 3, false},
        {"f(X2) zero", -3, 0, false},
        {"both zero", 0, 0, false},
        // negative zero is a zero, not a negative value
        {"-0 and negative", -0.0, -1, false},
        // not-a-number ends have no sign: NoEsNumero refuses them
        {"NaN X1", kNaN, 1, false},
        {"NaN X2", -1, kNaN, false},
        {"NaN both", kNaN, kNaN, false},
        // an infinite end counts by its sign: 1/x on [0, 2]
        {"+inf and positive", kInf, 0.5, true},
        {"-inf and negative", -1, -kInf, true},
        {"+inf and negative", kInf, -1, false},
        {"inf and NaN", kInf, kNaN, false},
        // tiny values whose product underflows to 0 still have one sign
        {"tiny positive", 1e-200, 1e-200, true},
        {"tiny negative", -1e-300, -1e-30, true},
        {"denormal", kDenormal, kDenormal, true},
        // the largest finite values, whose product overflows
        {"huge negative", -std::numeric_limits<double>::max(), -1e300, true},
    };
    for (const CasoSigno& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(MismoSigno(c.fa, c.fb), c.rechazado);
        EXPECT_EQ(NoEsNumero(c.fa, c.fb), std::isnan(c.fa) || std::isnan(c.fb));
    }
}
}  // namespace
