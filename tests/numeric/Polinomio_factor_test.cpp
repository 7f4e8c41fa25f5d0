#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Polinomio.h"

// q(x) (x - r) in powers of x, highest power dropped past the room given.
TEST(MultiplicaPorFactor, Productos)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Caso
    {
        const char* nota;
        std::vector<double> q;
        double r;
        std::vector<double> esperado;
    };
    const Caso casos[] = {
        {"1 (x - 2) with room to grow", {1, 0, 0}, 2, {-2, 1, 0}},
        {"(x - 2)(x - 3)", {-2, 1, 0}, 3, {6, -5, 1}},
        {"a root at 0 shifts the powers", {5, 7, 0}, 0, {0, 5, 7}},
        {"x^2 dropped when there is no room for it", {0, 1}, 1, {0, -1}},
        {"a negative root", {1, 1, 0}, -0.5, {0.5, 1.5, 1}},
        {"the empty polynomial stays empty", {}, 4, {}},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nota);
        std::vector<double> q = c.q;
        MultiplicaPorFactor(q, c.r);
        ASSERT_EQ(q.size(), c.esperado.size());
        for (std::size_t s = 0; s < q.size(); ++s)
        {
            EXPECT_EQ(q[s], c.esperado[s]) << "power " << s;
            EXPECT_FALSE(std::signbit(q[s]) && q[s] == 0) << "power " << s << " is -0.0";
        }
    }

    // An infinite root reaches the zero entries too (inf times 0 is NaN), as the
    // programs show it; only the constant is a plain product.
    std::vector<double> q = {1, 0, 0};
    MultiplicaPorFactor(q, inf);
    EXPECT_EQ(q[0], -inf);
    EXPECT_TRUE(std::isnan(q[1]));
    EXPECT_TRUE(std::isnan(q[2]));
}
