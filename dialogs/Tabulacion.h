#ifndef TABULACION_H
#define TABULACION_H

// A function tabulated into a two-column grid: the request read from the
// Desde, Hasta and Incremento fields, its refusals, and the table written.

#include <functional>
#include <optional>

#include <wx/string.h>

#include "Evaluar.h"
#include "Expresiones.h"

class CajaMensaje;
class wxGrid;

// Largest table a tabulation writes unless its caller allows more.
constexpr int kMaxFilasTabla = 100000;
// The end test is x <= Hasta + kToleranciaTabla, unless a program ends at Hasta itself.
constexpr double kToleranciaTabla = 1e-07;

struct OpcionesTabla
{
    int decimalesX;            // 5 or 4
    int decimalesValor;        // 9 or 7
    bool marcaNoFinitos;       // true: NaN and infinities written "Error"
};

struct ResultadoTabla
{
    int filas = 0;             // values written
    int filasError = 0;        // rows written "Error"
};

// Why a tabulation is refused, each reason with its own box.
enum class MotivoIncremento
{
    Aceptable,
    NoFinito,          // Desde, Hasta or Incremento infinite or not a number
    NoPositivo,        // an increment of 0 or below
    DemasiadasFilas    // more rows than the table takes, or a step too small to move x
};
MotivoIncremento RevisaIncremento(double desde, double hasta, double incremento, double tolerancia,
                                  int maxFilas = kMaxFilasTabla);

// The rows a tabulation writes: x = Desde, then x += Incremento while
// x <= Hasta + tolerancia, counted with that same arithmetic. Counting stops one
// past maxFilas, which also stands for an x that stops moving before the end.
int FilasDeTabla(double desde, double hasta, double incremento, double tolerancia, int maxFilas);

// "Desde, Hasta e Incremento deben ser números finitos."
wxString TextoNoFinitos();
// "El incremento debe ser mayor que 0."
wxString TextoIncrementoNoPositivo();
// "La tabla tendría más de <maxFilas> filas. Use un incremento mayor."
wxString TextoDemasiadasFilas(int maxFilas = kMaxFilasTabla);

// A tabulation that RevisaIncremento accepted, the only kind TabularFuncion takes.
class PeticionTabla
{
public:
    // The request, or none when RevisaIncremento refuses it.
    static std::optional<PeticionTabla> Aceptada(double desde, double hasta, double incremento,
                                                 double tolerancia, int maxFilas = kMaxFilasTabla);
    double Desde() const { return desde; }
    double Hasta() const { return hasta; }
    double Incremento() const { return incremento; }
    // The rows the table takes (FilasDeTabla), within the caller's limit.
    int Filas() const { return filas; }

private:
    PeticionTabla(double desde, double hasta, double incremento, int filas)
        : desde(desde), hasta(hasta), incremento(incremento), filas(filas)
    {
    }
    double desde, hasta, incremento;
    int filas;
};

// Trims the grid back to 14 rows (deleting from row 11), makes the value column
// of those rows black and titles the columns "x" and "f(x)".
void PreparaTabla(wxGrid* grid);

// PreparaTabla, then the request's rows, one per value.
// The caller empties the grid (ClearGrid) where its handler says.
ResultadoTabla TabularFuncion(wxGrid* grid, const PeticionTabla& peticion,
                              const std::function<double(double)>& f, const OpcionesTabla& op);

// --- the three fields of a tabulation ------------------------------------------------

// Desde, Hasta and Incremento as one program reads them, with its boxes.
struct CamposTabla
{
    CamposTabla(const CampoRequerido& desde, const CampoRequerido& hasta, const CampoRequerido& incremento,
                CajaMensaje* sintaxis, CajaMensaje* noFinito, CajaMensaje* noPositivo, CajaMensaje* demasiadas,
                int maxFilas = kMaxFilasTabla)
        : desde(desde), hasta(hasta), incremento(incremento), sintaxis(sintaxis), noFinito(noFinito),
          noPositivo(noPositivo), demasiadas(demasiadas), maxFilas(maxFilas)
    {
    }

    CampoRequerido desde;
    CampoRequerido hasta;
    CampoRequerido incremento;   // or the field the increment comes from (leeIncremento)
    CajaMensaje* sintaxis;       // once, for a syntax fault in any of the three
    CajaMensaje* noFinito;       // a value infinite or not a number
    CajaMensaje* noPositivo;     // an increment of 0 or below
    CajaMensaje* demasiadas;     // more rows than maxFilas
    int maxFilas;
    // The end test's margin past Hasta: 0.0 where the table ends at Hasta itself.
    double tolerancia = kToleranciaTabla;
    // Hasta not past Desde, where the program refuses it (after noFinito, before noPositivo).
    CajaMensaje* intervalo = nullptr;
    // Where the program reads the increment its own way (from another field, or
    // writing what follows from it beside it): the increment from Desde and Hasta,
    // or none once it has shown its own box.
    std::function<std::optional<double>(double desde, double hasta)> leeIncremento;
};

// The fields' own checks, in their order: each empty one shows its box, then the
// syntax box once.
RevisionCampos AvisaCamposTabla(Evaluar& ev, const CamposTabla& campos);

// Once the fields passed: their values, then the refusals in this order, each
// with its box: noFinito, intervalo, noPositivo, demasiadas. The request when
// none applies.
std::optional<PeticionTabla> LeeCamposTabla(Evaluar& ev, const CamposTabla& campos);

// Both, the values read only when the fields and the program's own earlier
// checks (previasValidas) passed.
std::optional<PeticionTabla> LeeTabla(Evaluar& ev, const CamposTabla& campos, bool previasValidas = true);

// An interpolating polynomial's table from its fields (LeeTabla): x with 4
// decimals, P(x) with 7, a not-a-number value leaving its cell empty. A refused
// field leaves the grid as it is.
void TablaDePolinomio(wxGrid* grid, Evaluar& ev, const CamposTabla& campos, const std::function<double(double)>& p);

#endif
