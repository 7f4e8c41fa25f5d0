#ifndef BISECCION_H
#define BISECCION_H

// The numeric side of the bisection program, free of the toolkit: the
// iteration table, the plain reading of the tolerance and the search for
// zeros and sign changes in a tabulation read back as text.

#include <functional>
#include <string>
#include <vector>

// One row of the iteration table.
struct FilaBiseccion
{
    int iteracion;   // counted from 0
    double xa, xb, xm;
    double fa, fm, fb;
    double error;    // |previous midpoint - xm|, the first measured from 0
};

// Halves [x1, x2] until the midpoint moves by no more than emp. The end test
// starts with the second row: measured from 0, the first change says nothing.
// An end where f is zero is the root: the first row is the only one. No sign
// check at the start (the caller refuses ends that are not finite, ends of one
// sign with MismoSigno, and not-a-number values at the ends with
// AlgunoNoEsNumero) and no cap: with emp >= 0 (or not a number) the midpoint
// stops moving in double precision, so the loop always ends. A negative emp
// must be refused by the caller.
std::vector<FilaBiseccion> Biseccion(double x1, double x2, double emp,
                                     const std::function<double(double)>& f);

// The root the rows found: the end of the last row where f is zero, else its
// midpoint.
double RaizBiseccion(const std::vector<FilaBiseccion>& filas);

// The midpoint of a and b, also where a + b would overflow; (a + b) / 2 to the
// last bit elsewhere.
double PuntoMedio(double a, double b);

// True when f at the ends, fa and fb, is not zero and of one sign, an infinity
// counting by its sign: the interval brackets no root and its last midpoint
// would pass for one. An end where f is zero is a root.
bool MismoSigno(double fa, double fb);

// True when f at either end is not a number: its sign says nothing of a root.
bool AlgunoNoEsNumero(double fa, double fb);

// A row of the tabulation as the grid shows it.
struct FilaTexto
{
    std::string x;
    std::string fx;
};

// A place where f is zero (both ends that row's x) or changes sign between
// two consecutive counted rows.
struct Corchete
{
    double izquierdo;
    double derecho;
};

// True for a row the search ignores: "Error" rows and empty f(x) cells.
bool FilaIgnorada(const FilaTexto& fila);

// The brackets of the table, in table order; the count of roots is their number.
std::vector<Corchete> Corchetes(const std::vector<FilaTexto>& tabla);

#endif
