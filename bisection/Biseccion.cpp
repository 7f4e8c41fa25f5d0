#include "Biseccion.h"

#include <cmath>

#include "Lecturas.h"

std::vector<FilaBiseccion> Biseccion(double x1, double x2, double emp,
                                     const std::function<double(double)>& f)
{
    std::vector<FilaBiseccion> filas;
    double xa = x1;
    double xb = x2;
    double anterior = 0.0;
    for (int fila = 0;; ++fila)
    {
        const double xm = PuntoMedio(xa, xb);
        const double error = std::fabs(anterior - xm);
        const double fa = f(xa);
        const double fb = f(xb);
        const double fm = f(xm);
        filas.push_back({fila, xa, xb, xm, fa, fm, fb, error});
        // the midpoint would move away from a root already found
        if (fa == 0 || fb == 0)
            break;

        // Both products before either end moves; both tests may apply.
        const double pa = fa * fm;
        const double pb = fb * fm;
        if (pa < 0)
            xb = xm;
        if (pb < 0)
            xa = xm;
        anterior = xm;
        if (fila > 0 && !(error > emp))
            break;
    }
    return filas;
}

double RaizBiseccion(const std::vector<FilaBiseccion>& filas)
{
    if (filas.empty())
        return std::nan("");
    const FilaBiseccion& u = filas.back();
    return u.fa == 0 ? u.xa : u.fb == 0 ? u.xb : u.xm;
}

double PuntoMedio(double a, double b)
{
    const double suma = a + b;
    // halving each end first is exact unless it loses a subnormal's last bit
    return std::isfinite(suma) ? suma / 2.0 : a / 2.0 + b / 2.0;
}

bool MismoSigno(double fa, double fb)
{
    // Signs, not fa * fb > 0: the product of two tiny values underflows to 0.
    return (fa > 0 && fb > 0) || (fa < 0 && fb < 0);
}

bool AlgunoNoEsNumero(double fa, double fb)
{
    return std::isnan(fa) || std::isnan(fb);
}

bool FilaIgnorada(const FilaTexto& fila)
{
    return fila.fx.empty() || fila.fx[0] == 'E';
}

std::vector<Corchete> Corchetes(const std::vector<FilaTexto>& tabla)
{
    std::vector<Corchete> lista;
    double yAnterior = 0.0;
    double xAnterior = 0.0;
    for (const FilaTexto& fila : tabla)
    {
        if (FilaIgnorada(fila))
            continue;
        const double y = LeeDecimal(fila.fx);
        const double x = LeeDecimal(fila.x);
        if (y == 0)
            lista.push_back({x, x});
        if (yAnterior * y < 0 && y != 0)
            lista.push_back({xAnterior, x});
        yAnterior = y;
        xAnterior = x;
    }
    return lista;
}
