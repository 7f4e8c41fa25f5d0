#ifndef DESCOMPOSICION_LU_H
#define DESCOMPOSICION_LU_H

// Doolittle's LU decomposition without pivoting, and the two substitutions.
// No pivot is tested: a zero pivot spreads infinities and not-a-number values
// into L, U, c and x, which the dialog shows as they come out.

#include <cstddef>
#include <vector>

// A square matrix of doubles, indexed [row][column] from 0.
class MatrizCuadrada
{
public:
    explicit MatrizCuadrada(int orden = 0);

    int Orden() const { return n; }
    // Checked: an index outside the matrix is the caller's fault (std::out_of_range).
    double& operator()(int fila, int columna) { return v.at(Indice(fila, columna)); }
    double operator()(int fila, int columna) const { return v.at(Indice(fila, columna)); }

private:
    std::size_t Indice(int fila, int columna) const;

    int n;
    std::vector<double> v;
};

// L (unit diagonal, not stored) strictly below the diagonal, U on and above it.
// Row k of U is computed from the diagonal rightwards, interleaved with column k
// of L from row k + 1 down; every sum is accumulated upwards from 0.0.
MatrizCuadrada FactorizaLU(const MatrizCuadrada& a);

// The cells of the combined matrix that hold U (shown red); the others hold L (blue).
inline bool EsDeU(int fila, int columna) { return columna >= fila; }

// L c = b with the unit diagonal. Empty when b does not have one value per row.
std::vector<double> SustitucionAdelante(const MatrizCuadrada& lu, const std::vector<double>& b);

// U x = c, from the last row up, each sum taken from the last column down.
// Empty when c does not have one value per row.
std::vector<double> SustitucionAtras(const MatrizCuadrada& lu, const std::vector<double>& c);

#endif
