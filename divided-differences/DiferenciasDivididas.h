#ifndef DIFERENCIAS_DIVIDIDAS_H
#define DIFERENCIAS_DIVIDIDAS_H

// Interpolation by divided differences: the table, the polynomial through a run
// of points expanded into powers of x and in Newton form for its values, and the
// test of the fit table.
// Plain C++: the dialog reads and writes its controls, this unit only computes.

#include <string>
#include <vector>

#include "Polinomio.h"

// D[i][j] is the difference of order j that starts at point i (D[i][0] = y[i]),
// defined for i + j < N; the entries below the triangle are 0. Differences are
// built order by order, so a repeated x gives infinities or NaNs, as the user
// is shown them.
std::vector<std::vector<double>> TablaDiferencias(const std::vector<double>& x,
                                                  const std::vector<double>& y);

// P[s], the coefficient of x^s of the polynomial through the points (x[k], y[k]):
// the Newton form c[j] = D[0][j] multiplied out product by product, in the
// order the program has always used (so 1 + x^2 keeps an exact 0 for x).
std::vector<double> PolinomioExpandido(const std::vector<double>& x, const std::vector<double>& y);

// The same polynomial in Newton form, c[0] + c[1](t - x[0]) + ... + c[n](t - x[0])..(t - x[n-1])
// with c[j] = D[0][j], for its values: nested multiplication keeps the digits that
// the expanded powers lose to cancellation far from 0 (x near 2000, say).
struct FormaNewton
{
    std::vector<double> nodos;         // x[0 .. n-1]
    std::vector<double> coeficientes;  // c[0 .. n]

    // ((c[n] (t - x[n-1]) + c[n-1]) (t - x[n-2]) + ...) (t - x[0]) + c[0]; 0 with no
    // points. At x[0] it is y[0] exactly, at the other points y to rounding.
    double Valor(double t) const;
};

// The Newton form through the points (x[k], y[k]). A repeated x (HayAbscisaRepetida)
// gives coefficients that are all NaN, so that the value is not a number at every
// t, as the expanded sum made it nearly everywhere; the differences alone would
// give infinities of either sign.
FormaNewton FormaDeNewton(const std::vector<double>& x, const std::vector<double>& y);

// What the fit table says about a build through consecutive points.
struct RevisionIndices
{
    int primero = 0;           // number in the first row
    int ultimo = 0;            // number in the last row
    int filas = 0;             // m, the rows of the fit table
    bool fueraDeRango = false; // last beyond N or first below 1: "Verifique los valores"
    bool incompleta = false;   // an empty cell: "Complete la tabla..."
    bool noConsecutivos = false; // a step other than 1: "Los valores deben ser consecutivos"

    bool valida() const { return !fueraDeRango && !incompleta && !noConsecutivos; }
};

// Each cell reads as LeeEntero reads it. The consecutive test is made only for
// a complete table. A valid result names the points primero .. primero + filas - 1,
// all within 1 .. numeroPuntos.
RevisionIndices RevisaIndices(const std::vector<std::string>& celdas, int numeroPuntos);

#endif
