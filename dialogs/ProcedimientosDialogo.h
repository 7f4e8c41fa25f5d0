#ifndef PROCEDIMIENTOS_DIALOGO_H
#define PROCEDIMIENTOS_DIALOGO_H

// The procedures every dialog repeats around the evaluator and its grids.
// Work texts are sized to the text, so a field or cell of any length and any
// bytes is safe.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <wx/colour.h>
#include <wx/string.h>

#include "AparienciaDialogo.h"
#include "Evaluar.h"

class wxGrid;
class wxTextCtrl;
class wxStaticText;
class wxChoice;
class wxWindow;

// --- texts ------------------------------------------------------------------

// The 8-bit copy of a field or cell: UTF-8 bytes, never the C locale (which
// would turn any non-ASCII text into an empty string).
std::vector<char> CopiaTexto(const wxString& texto);

// The same as a string, up to the first NUL, for the plain-number readers.
std::string TextoPlano(const wxString& texto);

// Windows-1252 bytes (the evaluator's messages) as a Unicode string.
wxString TextoDesde1252(const char* bytes);

// The first line of a text field, as the handlers read it.
wxString PrimeraLinea(const wxTextCtrl* campo);

// --- the evaluator ------------------------------------------------------------

// The syntax code 0..25 of a field's or cell's text. An empty text normalises
// to "()" and gives 5.
int VerificaSintaxis(Evaluar& ev, const wxString& texto);

// The numbered explanation of a syntax code, ready to show.
wxString MensajeSintaxis(Evaluar& ev, int codigo);

// Compiles a text for later evaluation; false when the unary-minus rewrite
// could not get its work buffer (nothing was compiled then).
bool CompilaExpresion(Evaluar& ev, const wxString& texto);

// Value of the text last compiled, at x (only x is ever set).
double ValorEn(Evaluar& ev, double x);

// Compile and evaluate a constant text, or a function of x at *x.
// Not-a-number when the rewrite fails: stale steps are never run.
double ValorExpresion(Evaluar& ev, const wxString& texto, const double* x = nullptr);

// The text compiled as a function of x, which evaluates through ev; not-a-number
// at every x when the rewrite failed.
std::function<double(double)> FuncionDeX(Evaluar& ev, const wxString& texto);

// --- number texts -------------------------------------------------------------

// printf's "%*.*f" with width 3, at any precision.
wxString FormatoNumero(double valor, int precision);
// "%d".
wxString FormatoEntero(int valor);

// --- tabulation ---------------------------------------------------------------

// Largest table a tabulation writes unless its caller allows more.
constexpr int kMaxFilasTabla = 100000;

struct OpcionesTabla
{
    int decimalesX;            // 5 or 4
    int decimalesValor;        // 9 or 7
    double tolerancia;         // 1e-07, or 0.0 for the plain x <= Hasta test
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
    DemasiadasFilas    // more rows than the table takes ((Hasta - Desde) / Incremento + 1), or a step too small to move x
};
MotivoIncremento RevisaIncremento(double desde, double hasta, double incremento,
                                  int maxFilas = kMaxFilasTabla);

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
                                                 int maxFilas = kMaxFilasTabla);
    double Desde() const { return desde; }
    double Hasta() const { return hasta; }
    double Incremento() const { return incremento; }
    int MaxFilas() const { return maxFilas; }

private:
    PeticionTabla(double desde, double hasta, double incremento, int maxFilas)
        : desde(desde), hasta(hasta), incremento(incremento), maxFilas(maxFilas)
    {
    }
    double desde, hasta, incremento;
    int maxFilas;
};

// Trims the grid back to 14 rows (deleting from row 11), makes the value column
// of those rows black and titles the columns "x" and "f(x)".
void PreparaTabla(wxGrid* grid);

// PreparaTabla, then one row per value while x <= Hasta + tolerancia.
// The caller empties the grid (ClearGrid) where its handler says.
ResultadoTabla TabularFuncion(wxGrid* grid, const PeticionTabla& peticion,
                              const std::function<double(double)>& f, const OpcionesTabla& op);

// --- one-line fields ------------------------------------------------------------

// A one-line field keeps one line of a paste, the line it shows: GTK would keep
// the newlines out of sight and the reader would run the lines together.
void UnaLinea(wxTextCtrl* campo);
// The same for every one-line field of a dialog, each of which shows its start
// (the sign and the leading digits) once the focus leaves it.
void CamposDeUnaLinea(wxWindow* dialogo);

// --- grids --------------------------------------------------------------------

// Gives a new grid its font, its cells' and labels' fonts when valid, its column
// width and row-label width (rows and column labels 25 high), then its cells.
// Tab into the grid from any other control starts at its first cell, Shift+Tab
// at its last, and shows that cell; Tab at its last cell (Shift+Tab at its
// first) leaves it for the next control. Delete or Backspace empties the
// selected cells; a paste into a cell keeps its first line.
void CreaGrid(wxGrid* grid, int filas, int columnas, int anchoColumna, int anchoEtiquetaFila,
              const wxFont& fuente, const wxFont& fuenteCeldas = wxNullFont,
              const wxFont& fuenteEtiquetas = wxNullFont);

struct CeldasMuestra
{
    wxGrid* grid;
    std::vector<int> columnas;   // columns that receive the sample
    int filas = 1;               // in their rows 0 .. filas - 1
};

// Every column fitted to its widest text, without cap (AjustaColumnasATextos),
// then the grid's window holds all it shows (AjustaGridACeldas within derecha
// and abajo).
void AjustaGrid(wxGrid* grid, int derecha, int abajo);

// After every write that fills a grid: its columns fit their texts, then its
// dialog takes its layout again (Distribucion::Ajusta). A grid outside a
// recorded layout keeps within its parent's client area.
void AjustaGrid(wxGrid* grid);

// The width of a text in the grid's cell font, as its cells draw it.
int AnchoEnCelda(wxGrid* grid, const wxString& texto);

// The same in the grid's label font, as its row and column labels draw it.
int AnchoEnEtiqueta(wxGrid* grid, const wxString& texto);

// The width a one-line entry needs to show a text in the font whole: the text
// plus the entry's frame and padding, which GTK reports only once it is shown.
int AnchoEnCampo(wxWindow* campo, const wxFont& fuente, const wxString& texto);

// Writes 0.0 at the precision into the given cells, auto-sizes each grid,
// calls entreAjusteYBorrado (for example the dialog's Fit), then clears the cells.
void AjustaColumnas(const std::vector<CeldasMuestra>& grids, int precision,
                    const std::function<void()>& entreAjusteYBorrado = nullptr);

// --- polynomials --------------------------------------------------------------

// --- result fields -------------------------------------------------------------

// Appends a result to a one-line field and shows its start: sign and leading
// digits, or a polynomial's leading term, rather than its end.
void MuestraTexto(wxTextCtrl* campo, const wxString& texto);

// Text of c[0] + c[1] x + ... + c[n] x^n, highest power first.
wxString TextoPolinomio(const std::vector<double>& c, int n, int decimales);
// The same appended to a field, shown from its start.
void TextoPolinomio(wxTextCtrl* campo, const std::vector<double>& c, int n, int decimales);

// 4 while the choice has no selection, otherwise its index plus `base`.
int DecimalesElegidos(const wxChoice* eleccion, int base);

// --- bad-cell list --------------------------------------------------------------

enum class FormatoCelda
{
    FilaColumna,   // "(r,c) "
    SoloFila,      // "(r) "
    FilaCero       // "(r,0) "
};

// Enables the list and its "Error en:" caption and appends one entry.
void ListaCeldasInvalidas(wxTextCtrl* lista, wxStaticText* titulo, int fila, int columna,
                          FormatoCelda formato);

// Empties and disables the list and its caption before the cells are checked again.
void VaciaListaCeldas(wxTextCtrl* lista, wxStaticText* titulo);

// A cell's text, the empty text for a cell the grid does not have. A value still
// in the grid's cell editor is committed first: a click on a button reaches its
// handler before the editor gives the value up.
wxString TextoCelda(wxGrid* grid, int fila, int columna);

// The cells a scan checks: rows primeraFila .. primeraFila + filas - 1 of the
// given columns, row by row, or column by column.
struct BloqueCeldas
{
    wxGrid* grid;
    int primeraFila;
    int filas;
    std::vector<int> columnas;
    bool porColumnas = false;
};

// Where a scan lists its bad cells; base is added to the 0-based row and column.
struct ListaCeldas
{
    wxTextCtrl* lista;
    wxStaticText* titulo;
    FormatoCelda formato;
    int base;
};

class CajaMensaje;

// Fits the grid to the texts typed into it (AjustaGrid), then checks every
// cell of the block and lists each bad one (when there is a list);
// the box is shown once when any is bad. True when all pass.
bool CeldasValidas(Evaluar& ev, const BloqueCeldas& bloque, const ListaCeldas* lista, CajaMensaje* caja);

// --- keyboard order -------------------------------------------------------------

// Tab visits the controls in the order given (the toolkit would follow the order
// of creation); controls not named keep their places.
void OrdenTeclado(std::initializer_list<wxWindow*> orden);


// --- required fields -------------------------------------------------------------

struct CampoRequerido
{
    wxTextCtrl* campo;
    CajaMensaje* siVacio;     // shown when the field is empty
    bool expresion = true;    // false: a plain number, only its emptiness is checked here
};

struct RevisionCampos
{
    int vacios = 0;           // empty fields, each of which showed its box
    int conError = 0;         // fields whose text failed the syntax check
    wxTextCtrl* primerConError = nullptr;
    bool Validos() const { return vacios == 0 && conError == 0; }
};

// The fields in order: an empty one shows its box, any other is checked; then
// siError, when given, is shown once if a check failed.
RevisionCampos RevisaCampos(Evaluar& ev, std::initializer_list<CampoRequerido> campos,
                            CajaMensaje* siError);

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
    // Hasta not past Desde, where the program refuses it (after noFinito, before noPositivo).
    CajaMensaje* intervalo = nullptr;
    // Where the program reads the increment its own way (from another field, or
    // writing what follows from it beside it): the increment from Desde and Hasta,
    // or none once it has shown its own box.
    std::function<std::optional<double>(double desde, double hasta)> leeIncremento;
};

// The fields' own checks, in their order: each empty one shows its box, then the
// syntax box once.
RevisionCampos RevisaCamposTabla(Evaluar& ev, const CamposTabla& campos);

// Once the fields passed: their values, then the refusals in this order, each
// with its box: noFinito, intervalo, noPositivo, demasiadas. The request when
// none applies.
std::optional<PeticionTabla> LeeCamposTabla(Evaluar& ev, const CamposTabla& campos);

// Both, the values read only when the fields and the program's own earlier
// checks (previasValidas) passed.
std::optional<PeticionTabla> LeeTabla(Evaluar& ev, const CamposTabla& campos, bool previasValidas = true);

#endif
