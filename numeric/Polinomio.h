#ifndef POLINOMIO_H
#define POLINOMIO_H

#include <cstddef>
#include <vector>

// The points a polynomial interpolates, x[k] with y[k]: what the interpolation
// programs read from their cells, so that each way of using the polynomial (its
// expanded text, its values) starts from the same numbers.
struct PuntosInterpolacion
{
    std::vector<double> x;
    std::vector<double> y;
};

// Whether two of the first n abscissas are equal. Through such points no
// polynomial of their degree passes (two ordinates for one x) or none is fixed
// by them (the same point twice): the interpolation programs' values are then
// not a number, at every x.
inline bool HayAbscisaRepetida(const std::vector<double>& x, std::size_t n)
{
    if (n > x.size())
        n = x.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (x[i] == x[j])
                return true;
    return false;
}

// q times (x - r) in place; the power past the last entry is dropped. Each new
// coefficient is (0.0 + -r q[s]) + q[s - 1], in the order the interpolation
// programs have always used, so their last digits stay as they were. Every
// entry takes part, the zero ones too: a non-finite r fills them with NaN.
inline void MultiplicaPorFactor(std::vector<double>& q, double r)
{
    double anterior = 0.0;
    for (double& c : q)
    {
        const double propio = c;
        c = (0.0 + -r * propio) + anterior;
        anterior = propio;
    }
}

#endif
