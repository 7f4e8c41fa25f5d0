/*
 * Builds the divided-difference table order by order, then uses its first row in two ways:
 * multiplied out into powers of x, and as the Newton form that FormaNewton::Valor evaluates by
 * nested multiplication. RevisaIndices checks the fit-table cells the dialog passes in. The
 * functions keep no state, and x and y are paired only up to the shorter one's length.
 */
#include "DiferenciasDivididas.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "Lecturas.h"

// --- the difference table ---------------------------------------------------------

std::vector<std::vector<double>> TablaDiferencias(const std::vector<double>& x,
                                                  const std::vector<double>& y)
{
    const std::size_t n = x.size() < y.size() ? x.size() : y.size();
    std::vector<std::vector<double>> D(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i)
        D[i][0] = y[i];
    for (std::size_t j = 0; j + 1 < n; ++j)
        for (std::size_t i = 0; i + 1 + j < n; ++i)
            D[i][j + 1] = (D[i + 1][j] - D[i][j]) / (x[i + j + 1] - x[i]);
    return D;
}

// --- the expanded polynomial --------------------------------------------------------

std::vector<double> PolinomioExpandido(const std::vector<double>& x, const std::vector<double>& y)
{
    const std::vector<std::vector<double>> D = TablaDiferencias(x, y);
    // With no points there is no polynomial and the result is empty.
    if (D.empty())
        return {};
    const std::size_t n = D.size() - 1;

    std::vector<double> c(n + 1);
    for (std::size_t j = 0; j <= n; ++j)
        c[j] = D[0][j];

    std::vector<double> q(n + 1);
    std::vector<double> P(n + 1, 0.0);
    P[0] = c[0];
    for (std::size_t k = 1; k <= n; ++k)
    {
        // q is rebuilt from 1 for each k: the k-th Newton product is multiplied out factor by
        // factor, then c[k] times it is added into P. For x = {0, 1, 3}, c = {1, 1, 1} gives 1 + x
        // + x(x - 1) = 1 + 0x + x^2.
        q.assign(n + 1, 0.0);
        q[0] = 1.0;
        for (std::size_t i = 0; i < k; ++i)
            MultiplicaPorFactor(q, x[i]);
        for (std::size_t s = 0; s <= n; ++s)
            P[s] = P[s] + q[s] * c[k];
    }
    return P;
}

// --- the Newton form ---------------------------------------------------------------

FormaNewton FormaDeNewton(const std::vector<double>& x, const std::vector<double>& y)
{
    const std::vector<std::vector<double>> D = TablaDiferencias(x, y);
    FormaNewton forma;
    if (D.empty())
        return forma;
    const std::size_t n = D.size() - 1;
    // The last x is not a node of the Newton form, so only the first n are kept.
    forma.nodos.assign(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
    forma.coeficientes = D[0];
    if (HayAbscisaRepetida(x, D.size()))
        forma.coeficientes.assign(n + 1, std::numeric_limits<double>::quiet_NaN());
    return forma;
}

double FormaNewton::Valor(double t) const
{
    if (coeficientes.empty())
        return 0.0;
    // Horner's scheme from the top coefficient down. For c = {1, 1, 1} with nodes {0, 1} at t = 3:
    // v = 1, then 1·(3 - 1) + 1 = 3, then 3·(3 - 0) + 1 = 10.
    std::size_t k = coeficientes.size() - 1;
    double v = coeficientes[k];
    while (k > 0)
    {
        --k;
        v = v * (t - nodos[k]) + coeficientes[k];
    }
    return v;
}

// --- the fit table --------------------------------------------------------------------

RevisionIndices RevisaIndices(const std::vector<std::string>& celdas, int numeroPuntos)
{
    RevisionIndices r;
    r.filas = static_cast<int>(celdas.size());
    // An empty table counts as incomplete, with both numbers left at 0.
    if (celdas.empty())
    {
        r.incompleta = true;
        return r;
    }
    r.primero = LeeEntero(celdas.front());
    r.ultimo = LeeEntero(celdas.back());
    // A first number below 1 would name rows before the first point.
    r.fueraDeRango = r.ultimo > numeroPuntos || r.primero < 1;

    int llenas = 0;
    for (const std::string& c : celdas)
        if (!c.empty())
            ++llenas;
    r.incompleta = llenas < r.filas;

    if (!r.incompleta)
    {
        for (std::size_t f = 0; f + 1 < celdas.size(); ++f)
        {
            // The step is taken in long long, so the gap between two extreme ints cannot overflow.
            // For example, cells "2", "3", "4" pass with at least four points.
            const long long paso = static_cast<long long>(LeeEntero(celdas[f + 1])) -
                                   LeeEntero(celdas[f]);
            if (paso != 1)
                r.noConsecutivos = true;
        }
    }
    return r;
}
