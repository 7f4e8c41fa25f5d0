/*
 * Computes the composite trapezoid, Simpson 1/3 and Simpson 3/8 sums from ordinates y[0..n] and a
 * step h. It also builds those ordinates and abscissas by stepping x from a, and checks n, and the
 * text it comes from, against the rule and the limit. Integra dispatches to a rule. RevisaN and
 * RevisaTextoN name the reason for a refusal, and HayBrecha tells whether n steps of h land on b.
 */
#include "ReglasIntegracion.h"

#include <cmath>

namespace
{

// The ends shared by the three rules; front and back need a non-empty y, and the rules themselves
// expect at least two values.
SumasRegla Extremos(const std::vector<double>& y)
{
    SumasRegla r;
    r.y0 = y.front();
    r.yn = y.back();
    return r;
}

} // namespace

// --- rules ----------------------------------------------------------------------

SumasRegla Trapecio(const std::vector<double>& y, double h)
{
    SumasRegla r = Extremos(y);
    const std::size_t n = y.size() - 1;
    for (std::size_t i = 1; i < n; ++i)
        r.suma1 += y[i];
    // Ends weigh 1 and inner ordinates 2: y = {1, 2, 3} with h = 0.5 gives suma1 = 2 and 0.25 * (4
    // + 4) = 2.
    r.integral = (h * 0.5) * ((r.y0 + r.yn) + (r.suma1 + r.suma1));
    return r;
}

SumasRegla Simpson13(const std::vector<double>& y, double h)
{
    SumasRegla r = Extremos(y);
    const std::size_t n = y.size() - 1;
    for (std::size_t i = 1; i < n; i += 2)
        r.suma1 += y[i];
    for (std::size_t i = 2; i < n; i += 2)
        r.suma2 += y[i];
    // y = {1, 2, 3} with h = 1: suma1 = 2 from the odd i, suma2 = 0 since no even i lies below n =
    // 2, so the integral is (1/3) * (4 + 8) = 4.
    r.integral = (h / 3) * (((r.y0 + r.yn) + r.suma1 * 4) + (r.suma2 + r.suma2));
    return r;
}

SumasRegla Simpson38(const std::vector<double>& y, double h)
{
    SumasRegla r = Extremos(y);
    const std::size_t n = y.size() - 1;
    for (std::size_t i = 1; i < n; ++i)
    {
        // Interior multiples of 3 weigh 2 and the rest weigh 3. With n = 3 there is no such
        // multiple, so y = {1, 1, 1, 1} with h = 1 gives suma2 = 2 and 0.375 * (2 + 6) = 3.
        if (i % 3 == 0)
            r.suma1 += y[i];
        else
            r.suma2 += y[i];
    }
    r.integral = (h * 0.375) * (((r.y0 + r.yn) + (r.suma1 + r.suma1)) + r.suma2 * 3);
    return r;
}

SumasRegla Integra(Regla regla, const std::vector<double>& y, double h)
{
    switch (regla)
    {
    case Regla::Simpson13:
        return Simpson13(y, h);
    case Regla::Simpson38:
        return Simpson38(y, h);
    case Regla::Trapecio:
        break;
    }
    // Any value other than the two Simpson cases, Trapecio included, falls through to the
    // trapezoid.
    return Trapecio(y, h);
}

// --- n ----------------------------------------------------------------------------

bool AdmiteSimpson13(int n)
{
    return n % 2 == 0;
}

bool AdmiteSimpson38(int n)
{
    return n % 3 == 0;
}

MotivoN RevisaN(Regla regla, int n)
{
    if (n < 1)
        return MotivoN::MenorQueUno;
    // Range comes before divisibility: 100001 reports MayorQueLimite even for Simpson 3/8,
    // although it is not a multiple of 3.
    if (n > kMaxSubintervalos)
        return MotivoN::MayorQueLimite;
    if (regla == Regla::Simpson13 && !AdmiteSimpson13(n))
        return MotivoN::Impar;
    if (regla == Regla::Simpson38 && !AdmiteSimpson38(n))
        return MotivoN::NoMultiploDe3;
    return MotivoN::Admitido;
}

std::vector<double> Ordenadas(const std::function<double(double)>& f, double a, double h, int n)
{
    std::vector<double> y;
    if (n < 0)
        return y;
    y.reserve(static_cast<std::size_t>(n) + 1);
    double x = a;
    // x is summed rather than computed as a + i h, so the last abscissa can differ from b by
    // rounding; HayBrecha measures a + n h by multiplication.
    for (int i = 0; i <= n; ++i)
    {
        y.push_back(f(x));
        x = x + h;
    }
    return y;
}

std::vector<double> Abscisas(double a, double h, int n)
{
    return Ordenadas([](double x) { return x; }, a, h, n);
}

std::optional<int> LeeN(const std::string& texto)
{
    // Past the int range the reader stops at INT_MAX or INT_MIN: outside either way.
    const std::optional<int> valor = NumeroEntero(texto);
    if (!valor || *valor < 1 || *valor > kMaxSubintervalos)
        return std::nullopt;
    return valor;
}

MotivoN RevisaTextoN(Regla regla, const std::string& texto)
{
    const std::optional<int> n = NumeroEntero(texto);
    // The text must be one whole number before its value is judged, so 10.5 gives NoEntero rather
    // than a range reason.
    if (!n)
        return MotivoN::NoEntero;
    return RevisaN(regla, *n);
}

bool HayBrecha(double a, int n, double h, double b)
{
    const double d = std::fabs(a + n * h - b);
    // The test is a negated <=, so a NaN distance, coming from a NaN bound or step, counts as a
    // gap.
    return !(d <= kToleranciaBrecha);
}
