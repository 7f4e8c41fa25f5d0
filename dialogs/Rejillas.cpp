#include "Rejillas.h"

#include <algorithm>
#include <vector>

#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include "Distribucion.h"
#include "Expresiones.h"
#include "Foco.h"
#include "Gtk.h"
#include "CajaMensaje.h"
#include "Textos.h"

namespace
{
// The next control after `desde` in keyboard order (the previous one with
// atras) that the user could reach with Tab, or none.
wxWindow* VecinoAlcanzable(wxWindow* desde, bool atras)
{
    wxWindow* padre = desde->GetParent();
    if (!padre)
        return nullptr;
    std::vector<wxWindow*> hermanos(padre->GetChildren().begin(), padre->GetChildren().end());
    const auto aqui = std::find(hermanos.begin(), hermanos.end(), desde);
    if (aqui == hermanos.end())
        return nullptr;
    const std::size_t n = hermanos.size();
    const std::size_t i = static_cast<std::size_t>(aqui - hermanos.begin());
    for (std::size_t paso = 1; paso < n; ++paso)
    {
        wxWindow* w = hermanos[atras ? (i + n - paso) % n : (i + paso) % n];
        if (w->IsShown() && w->IsEnabled() && w->CanAcceptFocusFromKeyboard())
            return w;
    }
    return nullptr;
}

// At a grid's edge GTK keeps the focus among the grid's own inner windows, so
// the grid hands it to the next (or previous) control in keyboard order itself.
bool SaltaFuera(wxGrid* grid, bool atras)
{
    wxWindow* w = VecinoAlcanzable(grid, atras);
    if (!w)
        return false;
    w->SetFocusFromKbd();
    return true;
}

// The grid keeps its cursor where the user left it, so Tab from another control
// would land in that cell: it starts at the first cell instead (the last one
// for Shift+Tab).
// GTK's own focus chain (from a button or a field) brings the focus to the grid
// itself, a jump from another grid to its cell window: both are watched. GoToCell
// also shows the cell, which may be far down a long table.
void EntraConTab(wxGrid* grid, wxFocusEvent& ev)
{
    ev.Skip();
    const wxWindow* antes = ev.GetWindow();
    for (const wxWindow* w = antes; w; w = w->GetParent())
        if (w == grid)
            return;
    bool atras = false;
    if (!TabPulsado(atras) || grid->GetNumberRows() == 0 || grid->GetNumberCols() == 0)
        return;
    if (atras)
        grid->GoToCell(grid->GetNumberRows() - 1, grid->GetNumberCols() - 1);
    else
        grid->GoToCell(0, 0);
}

// Delete or Backspace on cells not being edited empties the selected cells and
// the current one, as in any table; the toolkit would open the current cell's
// editor and take away one character.
bool VaciaSeleccion(wxGrid* grid, const wxKeyEvent& ev)
{
    const int k = ev.GetKeyCode();
    if ((k != WXK_DELETE && k != WXK_BACK && k != WXK_NUMPAD_DELETE) || ev.HasAnyModifiers() ||
        grid->IsCellEditControlEnabled() || !grid->IsEditable())
        return false;
    const int filas = grid->GetNumberRows(), columnas = grid->GetNumberCols();
    auto vacia = [&](int fila, int col) {
        if (fila >= 0 && fila < filas && col >= 0 && col < columnas && !grid->IsReadOnly(fila, col) &&
            !grid->GetCellValue(fila, col).empty())
            grid->SetCellValue(fila, col, wxString());
    };
    grid->BeginBatch();
    for (const wxGridBlockCoords& b : grid->GetSelectedBlocks())
        for (int r = std::max(0, b.GetTopRow()); r <= std::min(b.GetBottomRow(), filas - 1); ++r)
            for (int c = std::max(0, b.GetLeftCol()); c <= std::min(b.GetRightCol(), columnas - 1); ++c)
                vacia(r, c);
    vacia(grid->GetGridCursorRow(), grid->GetGridCursorCol());
    grid->EndBatch();
    return true;
}
}  // namespace

void CreaGrid(wxGrid* grid, int filas, int columnas, int anchoColumna, int anchoEtiquetaFila,
              const wxFont& fuente, const wxFont& fuenteCeldas, const wxFont& fuenteEtiquetas)
{
    grid->SetFont(fuente);
    BarrasClasicas(grid);
    // The grid's font does not reach its cells and labels, which keep the toolkit's.
    if (fuenteCeldas.IsOk())
        grid->SetDefaultCellFont(fuenteCeldas);
    if (fuenteEtiquetas.IsOk())
        grid->SetLabelFont(fuenteEtiquetas);
    grid->SetDefaultColSize(anchoColumna);
    grid->SetDefaultRowSize(25);
    grid->SetRowLabelSize(anchoEtiquetaFila);
    grid->SetColLabelSize(25);
    grid->CreateGrid(filas, columnas, wxGrid::wxGridSelectCells);
    AnotaCreacion(grid);
    // Tab must not stop at a row's end, where the next key would overwrite the cell.
    grid->SetTabBehaviour(wxGrid::Tab_Wrap);
    grid->Bind(wxEVT_GRID_TABBING, [grid](wxGridEvent& ev) {
        const bool atras = ev.ShiftDown();
        const bool borde = atras ? ev.GetRow() == 0 && ev.GetCol() == 0
                                 : ev.GetRow() == grid->GetNumberRows() - 1 &&
                                       ev.GetCol() == grid->GetNumberCols() - 1;
        if (!borde || !SaltaFuera(grid, atras))
            ev.Skip();
    });
    grid->GetGridWindow()->Bind(wxEVT_SET_FOCUS, [grid](wxFocusEvent& ev) { EntraConTab(grid, ev); });
    grid->Bind(wxEVT_SET_FOCUS, [grid](wxFocusEvent& ev) { EntraConTab(grid, ev); });
    grid->Bind(wxEVT_KEY_DOWN, [grid](wxKeyEvent& ev) {
        if (!VaciaSeleccion(grid, ev))
            ev.Skip();
    });
    // A hidden cell editor stays a child of the cell window, and GTK complains at
    // every scroll that moves it; made again at the next edit, it is let go.
    grid->Bind(wxEVT_GRID_EDITOR_HIDDEN, [grid](wxGridEvent& ev) {
        ev.Skip();
        const int fila = ev.GetRow(), columna = ev.GetCol();
        grid->CallAfter([grid, fila, columna] {
            if (grid->IsCellEditControlShown() || fila < 0 || columna < 0 || fila >= grid->GetNumberRows() ||
                columna >= grid->GetNumberCols())
                return;
            wxGridCellEditor* editor = grid->GetCellEditor(fila, columna);
            if (editor->IsCreated())
                editor->Destroy();
            editor->DecRef();
        });
    });
    // A paste into a cell keeps its first line only: the cell shows no more.
    grid->Bind(wxEVT_GRID_EDITOR_CREATED, [](wxGridEditorCreatedEvent& ev) {
        UnaLinea(dynamic_cast<wxTextCtrl*>(ev.GetControl()));
        ev.Skip();
    });
}

void AjustaGrid(wxGrid* grid)
{
    if (Distribucion* d = Distribucion::De(grid))
    {
        d->Ajusta({grid});
        return;
    }
    // outside a recorded layout, the parent's client area is its room
    AjustaColumnasATextos(grid);
    const wxSize sala = grid->GetParent()->GetClientSize();
    AjustaGridACeldas(grid, sala.x, sala.y);
}

int AnchoEnCelda(wxGrid* grid, const wxString& texto)
{
    wxClientDC dc(grid->GetGridWindow());
    dc.SetFont(grid->GetDefaultCellFont());
    return dc.GetTextExtent(texto).x;
}

void AjustaColumnas(const std::vector<CeldasMuestra>& grids, int precision,
                    const std::function<void()>& entreAjusteYBorrado)
{
    const wxString muestra = FormatoNumero(0.0, precision);
    for (const CeldasMuestra& g : grids)
    {
        for (int fila = 0; fila < g.filas && fila < g.grid->GetNumberRows(); ++fila)
            for (int col : g.columnas)
                if (col >= 0 && col < g.grid->GetNumberCols())
                    g.grid->SetCellValue(fila, col, muestra);
        g.grid->Fit();
    }
    if (entreAjusteYBorrado)
        entreAjusteYBorrado();
    for (const CeldasMuestra& g : grids)
        g.grid->ClearGrid();
}

wxString TextoCelda(wxGrid* grid, int fila, int columna)
{
    if (grid->IsCellEditControlEnabled())
        grid->DisableCellEditControl();
    if (fila < 0 || fila >= grid->GetNumberRows() || columna < 0 || columna >= grid->GetNumberCols())
        return wxString();
    return grid->GetCellValue(fila, columna);
}

bool CeldasValidas(Evaluar& ev, const BloqueCeldas& bloque, const ListaCeldas* lista, CajaMensaje* caja)
{
    // What was typed reads whole once it is read, refused or not.
    if (bloque.grid->IsCellEditControlEnabled())
        bloque.grid->DisableCellEditControl();
    AjustaGrid(bloque.grid);
    bool validas = true;
    int primeraFila = 0;
    int primeraColumna = 0;
    auto revisa = [&](int fila, int columna) {
        if (VerificaSintaxis(ev, TextoCelda(bloque.grid, fila, columna)) == 0)
            return;
        if (validas)
        {
            primeraFila = fila;
            primeraColumna = columna;
        }
        validas = false;
        if (lista)
            ListaCeldasInvalidas(lista->lista, lista->titulo, fila + lista->base, columna + lista->base,
                                 lista->formato);
    };
    const int ultima = bloque.primeraFila + bloque.filas;
    if (bloque.porColumnas)
    {
        for (int columna : bloque.columnas)
            for (int fila = bloque.primeraFila; fila < ultima; ++fila)
                revisa(fila, columna);
    }
    else
    {
        for (int fila = bloque.primeraFila; fila < ultima; ++fila)
            for (int columna : bloque.columnas)
                revisa(fila, columna);
    }
    if (!validas)
    {
        // the box names the cells: the first of them takes the focus after it
        SenalaCampo(Destino(bloque.grid, primeraFila, primeraColumna));
        caja->ShowModal();
    }
    return validas;
}
