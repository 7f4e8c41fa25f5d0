#ifndef PROCEDIMIENTOS_DIALOGO_H
#define PROCEDIMIENTOS_DIALOGO_H

// The procedures every dialog repeats around the evaluator and its grids.
// Work texts are sized to the text, so a field or cell of any length and any
// bytes is safe; a text that fits the old fixed buffers behaves the same.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/string.h>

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

// --- number texts -------------------------------------------------------------

// "%*.*f" with width 3; the buffer holds any double at any precision 0..20.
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
    int maxFilas = kMaxFilasTabla;
};

struct ResultadoTabla
{
    bool hecha = false;        // false: the increment was refused, nothing written
    int filas = 0;             // values written
    int filasError = 0;        // rows written "Error"
};

// True when Desde, Hasta and Incremento are finite, the increment moves x
// forward and the table has at most maxFilas rows ((Hasta - Desde) / Incremento + 1).
bool IncrementoAceptable(double desde, double hasta, double incremento,
                         int maxFilas = kMaxFilasTabla);

// Trims the grid back to 14 rows (deleting from row 11), makes the value column
// of those rows black and titles the columns "x" and "f(x)".
void PreparaTabla(wxGrid* grid);

// Steps 2..6 of the tabulation: PreparaTabla, then one row per value while
// x <= Hasta + tolerancia.
// The caller empties the grid (ClearGrid) where its handler says, and shows
// its own box when the result is not `hecha`.
ResultadoTabla TabularFuncion(wxGrid* grid, double desde, double hasta, double incremento,
                              const std::function<double(double)>& f, const OpcionesTabla& op);

// --- grids --------------------------------------------------------------------

struct CeldasMuestra
{
    wxGrid* grid;
    std::vector<int> columnas;   // columns that receive the sample
    int filas = 1;               // in their rows 0 .. filas - 1
};

// Writes 0.0 at the precision into the given cells, auto-sizes each grid,
// calls entreAjusteYBorrado (for example the dialog's Fit), then clears the cells.
void AjustaColumnas(const std::vector<CeldasMuestra>& grids, int precision,
                    const std::function<void()>& entreAjusteYBorrado = nullptr);

// --- polynomials --------------------------------------------------------------

// Text of c[0] + c[1] x + ... + c[n] x^n, highest power first.
wxString TextoPolinomio(const std::vector<double>& c, int n, int decimales);
// The same appended to a field.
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

// --- keyboard order -------------------------------------------------------------

// Tab visits the controls in the order given (the toolkit would follow the order
// of creation); controls not named keep their places.
void OrdenTeclado(std::initializer_list<wxWindow*> orden);

// --- message boxes ------------------------------------------------------------

// A box created once with the dialog and shown when needed. The toolkit refuses a
// parent that is not shown yet, so the real box is built, with its parent, at
// each ShowModal.
class CajaMensaje
{
public:
    CajaMensaje(wxWindow* padre, const wxString& mensaje, const wxString& titulo, long estilo);
    int ShowModal();
    const wxString& GetMessage() const { return mensaje; }
    const wxString& GetTitle() const { return titulo; }
    long GetStyle() const { return estilo; }

private:
    wxWindow* padre;
    wxString mensaje;
    wxString titulo;
    long estilo;
};

// --- fonts --------------------------------------------------------------------

// The font as the layouts were drawn: a missing face (Segoe UI and the like)
// falls back to "Arial", whose metric twin is installed.
wxFont Fuente(int puntos, wxFontFamily familia, wxFontStyle estilo, wxFontWeight peso,
              bool subrayado = false, const wxString& cara = wxT("Arial"));

// A static text whose font changed after creation keeps the old size: refit it.
void AjustaEtiqueta(wxStaticText* etiqueta);

// Fits a dialog to its visible children, forgetting the cached best size.
void AjustaDialogo(wxWindow* dialogo);

// --- pictures -----------------------------------------------------------------

// The same image, bitmap and icon as the toolkit builds from an XPM, read without
// the toolkit's per-pixel string conversions.
wxImage ImagenXpm(const char* const* xpm);
wxBitmap MapaXpm(const char* const* xpm);
wxIcon IconoXpm(const char* const* xpm);

// --- GTK's look -----------------------------------------------------------------

// GTK keeps a control's own text colour when it is disabled, so a disabled red
// label looks as live as an enabled one: this control greys when disabled.
void GrisCuandoInactivo(wxWindow* control);

// A choice narrower than GTK's natural width shows only its arrow: slimmer
// padding lets the chosen item show at the width the layout gives (it also
// greys when disabled).
void EleccionEstrecha(wxChoice* eleccion);

#endif
