#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "ReglasIntegracion.h"

namespace
{

// The rules written out directly from their textbook forms, to compare with.
double TrapecioDirecto(const std::vector<double>& y, double h)
{
    double s = 0.0;
    for (std::size_t i = 0; i + 1 < y.size(); ++i)
        s += h * (y[i] + y[i + 1]) / 2.0;
    return s;
}

double Simpson13Directo(const std::vector<double>& y, double h)
{
    double s = 0.0;
    for (std::size_t i = 0; i + 2 < y.size(); i += 2)
        s += h / 3.0 * (y[i] + 4.0 * y[i + 1] + y[i + 2]);
    return s;
}

double Simpson38Directo(const std::vector<double>& y, double h)
{
    double s = 0.0;
    for (std::size_t i = 0; i + 3 < y.size(); i += 3)
        s += 3.0 * h / 8.0 * (y[i] + 3.0 * y[i + 1] + 3.0 * y[i + 2] + y[i + 3]);
    return s;
}

struct CasoRegla
{
    const char* nota;
    double (*f)(double);
    double a, b;
    int n;
};

double Cuadrado(double x) { return x * x; }
double Cubo(double x) { return x * x * x; }
double Seno(double x) { return std::sin(x); }
double Exponencial(double x) { return std::exp(-x * x); }

const CasoRegla kCasosReglas[] = {
    {"x^2 on [0,1], n 6", Cuadrado, 0.0, 1.0, 6},
    {"x^3 on [0,1], n 12", Cubo, 0.0, 1.0, 12},
    {"sin on [0,pi], n 30", Seno, 0.0, 3.141592653589793, 30},
    {"exp(-x^2) on [-2,3], n 18", Exponencial, -2.0, 3.0, 18},
    {"x^3 backwards on [1,-1], n 6", Cubo, 1.0, -1.0, 6},
};

} // namespace

// Each rule agrees with the panel-by-panel form of the same rule on the same ordinates.
TEST(ReglasIntegracion, CoincidenConLaFormaPorPaneles)
{
    for (const CasoRegla& c : kCasosReglas)
    {
        SCOPED_TRACE(c.nota);
        const double h = (c.b - c.a) / c.n;
        const std::vector<double> y = Ordenadas(c.f, c.a, h, c.n);
        ASSERT_EQ(y.size(), static_cast<std::size_t>(c.n) + 1);
        EXPECT_NEAR(Trapecio(y, h).integral, TrapecioDirecto(y, h), 1e-12);
        EXPECT_NEAR(Simpson13(y, h).integral, Simpson13Directo(y, h), 1e-12);
        EXPECT_NEAR(Simpson38(y, h).integral, Simpson38Directo(y, h), 1e-12);
    }
}

namespace
{

struct CasoSumas
{
    const char* nota;
    Regla regla;
    std::vector<double> y;
    double h;
    SumasRegla esperado;
};

} // namespace

// The partial sums are the plain sums, not multiplied by their factors.
TEST(ReglasIntegracion, SumasParciales)
{
    const CasoSumas casos[] = {
        // x^2 at 0, .25, .5, .75, 1
        {"trapezoid x^2 n 4", Regla::Trapecio, {0, 0.0625, 0.25, 0.5625, 1}, 0.25, {0.34375, 0, 1, 0.875, 0}},
        {"Simpson 1/3 x^2 n 4", Regla::Simpson13, {0, 0.0625, 0.25, 0.5625, 1}, 0.25,
         {1.0 / 3.0, 0, 1, 0.625, 0.25}},
        // x^3 at thirds: no multiple of 3 below n
        {"Simpson 3/8 x^3 n 3", Regla::Simpson38, {0, 1.0 / 27, 8.0 / 27, 1}, 1.0 / 3, {0.25, 0, 1, 0, 1.0 / 3}},
        // x^3 at sixths: y[3] alone in the first sum
        {"Simpson 3/8 x^3 n 6", Regla::Simpson38, {0, 1.0 / 216, 8.0 / 216, 27.0 / 216, 64.0 / 216, 125.0 / 216, 1},
         1.0 / 6, {0.25, 0, 1, 0.125, 11.0 / 12}},
        // n 1: no inner ordinate
        {"trapezoid n 1", Regla::Trapecio, {2, 4}, 0.5, {1.5, 2, 4, 0, 0}},
        // typed table 1, 2, 3 at 0, .5, 1
        {"trapezoid table", Regla::Trapecio, {1, 2, 3}, 0.5, {2, 1, 3, 2, 0}},
        {"Simpson 1/3 table", Regla::Simpson13, {1, 2, 3}, 0.5, {2, 1, 3, 2, 0}},
    };
    for (const CasoSumas& c : casos)
    {
        SCOPED_TRACE(c.nota);
        const SumasRegla r = Integra(c.regla, c.y, c.h);
        EXPECT_NEAR(r.integral, c.esperado.integral, 1e-12);
        EXPECT_DOUBLE_EQ(r.y0, c.esperado.y0);
        EXPECT_DOUBLE_EQ(r.yn, c.esperado.yn);
        EXPECT_NEAR(r.suma1, c.esperado.suma1, 1e-12);
        EXPECT_NEAR(r.suma2, c.esperado.suma2, 1e-12);
    }
}

// A non-finite ordinate is carried through, not hidden.
TEST(ReglasIntegracion, NoFinitoSePropaga)
{
    const std::vector<double> y = {1, std::nan(""), 3};
    EXPECT_TRUE(std::isnan(Trapecio(y, 0.5).integral));
    EXPECT_TRUE(std::isnan(Simpson13(y, 0.5).suma1));
    EXPECT_EQ(Simpson13(y, 0.5).suma2, 0.0);
}

// x is accumulated by addition, as the table shows it.
TEST(ReglasIntegracion, AbscisasAcumuladas)
{
    const std::vector<double> x = Abscisas(0.0, 0.1, 10);
    ASSERT_EQ(x.size(), 11u);
    double esperado = 0.0;
    for (int i = 0; i < 10; ++i)
        esperado = esperado + 0.1;
    EXPECT_EQ(x[10], esperado);
    EXPECT_LT(x[10], 1.0);   // 0.9999999999999999, shown as 1.00000
    EXPECT_TRUE(Abscisas(0.0, 1.0, -1).empty());
}
