#ifndef DIFERENCIAS_DIVIDIDAS_H
#define DIFERENCIAS_DIVIDIDAS_H

// Interpolation by divided differences: the table, the polynomial through a run
// of points expanded into powers of x, its value, and the test of the fit table.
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
