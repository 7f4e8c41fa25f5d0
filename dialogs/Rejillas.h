#ifndef REJILLAS_H
#define REJILLAS_H

// The grids' own behaviour: how a grid is made and takes Tab, Delete and a
// paste, how its cells are read and checked, and how it fits its texts.

#include <functional>
#include <vector>

#include <wx/font.h>
#include <wx/string.h>

#include "Campos.h"
#include "Evaluar.h"

class CajaMensaje;
class wxGrid;

// Gives a new grid its font, its cells' and labels' fonts when valid, its column
// width and row-label width (rows and column labels 25 high), then its cells;
// its scroll bars show at rest, beside its cells.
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

// After every write that fills a grid: its columns fit their texts, then its
// dialog takes its layout again (Distribucion::Ajusta). A grid outside a
// recorded layout keeps within its parent's client area.
void AjustaGrid(wxGrid* grid);

// The width of a text in the grid's cell font, as its cells draw it.
int AnchoEnCelda(wxGrid* grid, const wxString& texto);

// Writes 0.0 at the precision into the given cells, auto-sizes each grid,
// calls entreAjusteYBorrado (for example the dialog's Fit), then clears the cells.
void AjustaColumnas(const std::vector<CeldasMuestra>& grids, int precision,
                    const std::function<void()>& entreAjusteYBorrado = nullptr);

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

// Fits the grid to the texts typed into it (AjustaGrid), then checks every
// cell of the block and lists each bad one (when there is a list);
// the box is shown once when any is bad. True when all pass.
bool CeldasValidas(Evaluar& ev, const BloqueCeldas& bloque, const ListaCeldas* lista, CajaMensaje* caja);

#endif
