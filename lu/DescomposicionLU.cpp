/*
 * Solves A x = b by three calls in order: FactorizaLU packs L and U into one matrix,
 * SustitucionAdelante reads its L part to give c, and SustitucionAtras reads its U part to give x.
 * The matrix keeps its cells row by row in one vector.
 */
#include "DescomposicionLU.h"

// --- MatrizCuadrada -------------------------------------------------------------

MatrizCuadrada::MatrizCuadrada(int orden)
    : n(orden > 0 ? orden : 0), v(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0.0)
{
}

std::size_t MatrizCuadrada::Indice(int fila, int columna) const
{
    // A negative or too large column lands past the end, where at() refuses it.
    if (fila < 0 || columna < 0 || fila >= n || columna >= n)
        return v.size();
    // Row by row: in order 3, cell (1, 2) is at 1 * 3 + 2 = 5.
    return static_cast<std::size_t>(fila) * static_cast<std::size_t>(n) + static_cast<std::size_t>(columna);
}

// --- factorisation ----------------------------------------------------------------

MatrizCuadrada FactorizaLU(const MatrizCuadrada& a)
{
    const int n = a.Orden();
    MatrizCuadrada lu(n);
    for (int k = 0; k < n; ++k)
    {
        for (int j = k; j < n; ++j)
        {
            double sU = 0.0;
            for (int p = 0; p < k; ++p)
                sU += lu(k, p) * lu(p, j);
            lu(k, j) = a(k, j) - sU;

            // The pivot lu(k, k) is stored at j == k, before the first division by it.
            const int i = j + 1;
            // Only j up to n - 2 has a row below, so column k of L is filled for rows k + 1 to n -
            // 1.
            if (i <= n - 1)
            {
                double sL = 0.0;
                for (int p = 0; p < k; ++p)
                    sL += lu(i, p) * lu(p, k);
                // For a = [[4, 3], [6, 3]]: U00 = 4, L10 = 6 / 4 = 1.5, U01 = 3, then U11 = 3 -
                // 1.5 * 3 = -1.5.
                lu(i, k) = (a(i, k) - sL) / lu(k, k);
            }
        }
    }
    return lu;
}

// --- substitutions ------------------------------------------------------------------

std::vector<double> SustitucionAdelante(const MatrizCuadrada& lu, const std::vector<double>& b)
{
    const int n = lu.Orden();
    // Order 0 also returns empty, so c[0] is never written into an empty vector.
    if (b.size() != static_cast<std::size_t>(n) || n == 0)
        return {};
    std::vector<double> c(b.size(), 0.0);
    c[0] = b[0];
    for (int i = 1; i < n; ++i)
    {
        double s = 0.0;
        for (int p = 0; p < i; ++p)
            s += lu(i, p) * c[p];
        c[i] = b[i] - s;
    }
    return c;
}

std::vector<double> SustitucionAtras(const MatrizCuadrada& lu, const std::vector<double>& c)
{
    const int n = lu.Orden();
    if (c.size() != static_cast<std::size_t>(n) || n == 0)
        return {};
    std::vector<double> x(c.size(), 0.0);
    x[n - 1] = c[n - 1] / lu(n - 1, n - 1);
    for (int i = n - 2; i >= 0; --i)
    {
        double s = 0.0;
        for (int p = n - 1; p >= i + 1; --p)
            s += lu(i, p) * x[p];
        x[i] = (c[i] - s) / lu(i, i);
    }
    return x;
}
