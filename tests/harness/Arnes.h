#ifndef ARNES_H
#define ARNES_H

// Drives a real dialog through its event table under a real X server and
// records every message box instead of showing it.

#include <cstddef>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/modalhook.h>
#include <wx/string.h>
#include <wx/window.h>

#include <gtest/gtest.h>

#include "Eventos.h"

class wxButton;
class wxChoice;
class wxGrid;
class wxRadioButton;
class wxSpinButton;

void BorraPendientes();

// --- message boxes ------------------------------------------------------------

struct Caja
{
    wxString mensaje;
    wxString titulo;
    long estilo;
};

// Installed for the life of the object; every modal dialog is recorded and
// answered with wxID_OK (or `respuesta`) without being shown.
class RegistroCajas : public wxModalDialogHook
{
public:
    RegistroCajas();
    ~RegistroCajas() override;

    const std::vector<Caja>& cajas() const { return registradas; }
    std::vector<wxString> mensajes() const;
    void limpia() { registradas.clear(); }
    int respuesta = wxID_OK;

protected:
    int Enter(wxDialog* dialogo) override;
    void Exit(wxDialog* dialogo) override;

private:
    std::vector<Caja> registradas;
};

// --- finding controls -------------------------------------------------------------

// By window name on the dialog's own children (never by label). Fails the test
// when missing or of another class.
template <typename T>
T* Control(wxWindow* dlg, const wxString& nombre)
{
    wxWindow* w = dlg->FindWindow(nombre);
    EXPECT_NE(w, nullptr) << "no control named " << nombre;
    T* t = dynamic_cast<T*>(w);
    EXPECT_NE(t, nullptr) << nombre << " is not of the expected class";
    return t;
}

template <typename T>
T* Control(wxWindow* dlg, int id)
{
    wxWindow* w = dlg->FindWindow(id);
    EXPECT_NE(w, nullptr) << "no control with id " << id;
    T* t = dynamic_cast<T*>(w);
    EXPECT_NE(t, nullptr) << id << " is not of the expected class";
    return t;
}

// The grids of a dialog in keyboard order (they keep the default name "grid").
std::vector<wxGrid*> Grids(wxWindow* dlg);

// --- events through the dialog's table -----------------------------------------

// By name, through the events of Eventos.h (which also take a control in hand,
// as the random walk does). Acting on a hidden or disabled control fails the
// test: a user cannot do it.
void Pulsa(wxWindow* dlg, const wxString& nombre);               // button
void EligeRadio(wxWindow* dlg, const wxString& nombre);          // radio button: selects it, then the event
void EligeOpcion(wxWindow* dlg, const wxString& nombre, int n);  // choice item n, then the event
void Escribe(wxWindow* dlg, const wxString& nombre, const wxString& texto);  // text field (SetValue sends the event)
void Gira(wxWindow* dlg, const wxString& nombre, int valor);     // spin button to valor, then EVT_SPIN
// Whichever the control is: a button pressed, a radio button selected, item n
// of a choice chosen.
void Actua(wxWindow* dlg, const wxString& nombre, int n = 0);
// A real cell edit through the grid's editor (sends the cell-changed event).
void EditaCelda(wxGrid* grid, int fila, int col, const wxString& texto);
// The same edit left unconfirmed: the text stays in the open cell editor, as
// when the user clicks a button without Enter or Tab.
void DejaEnEditor(wxGrid* grid, int fila, int col, const wxString& texto);
// A key pressed in a grid's cells as the keyboard sends it (to its cell window).
void TeclaEnRejilla(wxGrid* grid, int codigo, bool shift = false);
// Tab (or Shift+Tab) pressed in a grid's cell (fila, col), as the keyboard sends
// it to the grid's cells: the cell the cursor is in afterwards.
struct CeldaTab
{
    int fila, col;
    bool operator==(const CeldaTab& o) const { return fila == o.fila && col == o.col; }
};
CeldaTab TabEnRejilla(wxGrid* grid, int fila, int col, bool atras = false);
// Tab from the first cell visits every cell once, row by row; Shift+Tab goes
// back the same way.
void CompruebaTabRecorreRejilla(wxGrid* grid);
// The same for every grid of the dialog, which has `cuantas` of them.
void CompruebaTabEnCadaRejilla(wxWindow* dlg, std::size_t cuantas);

// --- reading what the user sees ---------------------------------------------------

// The controls that can take the keyboard focus, in the order Tab visits them
// (the order of the dialog's children): window names, grids as "grid <id>".
std::vector<wxString> OrdenTab(wxWindow* dlg);

// Where the keyboard focus is: the window name of the dialog's child that holds
// it, or for a grid (whose inner windows hold it) "grid <id> (row,col)" with the
// cell of its cursor; empty when no control of the dialog has it.
wxString DondeFoco(wxWindow* dlg);
// The same text for a grid's cell.
wxString FocoEnCelda(int idGrid, int fila, int col);

wxString Texto(wxWindow* dlg, const wxString& nombre);  // value of a text field, label otherwise
bool Habilitado(wxWindow* dlg, const wxString& nombre);
bool Visible(wxWindow* dlg, const wxString& nombre);

wxString Celda(wxGrid* grid, int fila, int col);
wxColour ColorCelda(wxGrid* grid, int fila, int col);
wxString TituloColumna(wxGrid* grid, int col);
// The colour GTK draws a control's text with in its present state, as in a
// window that has the focus.
wxColour ColorTextoGtk(wxWindow* w);
// A control with its own text colour, disabled at start, draws grey, then its
// colour once enabled, then grey again once disabled; it keeps its colour setting.
void CompruebaGrisCuandoInactivo(wxWindow* dlg, const wxString& nombre, const wxColour& propio);
// Column `col` as texts, rows 0..n-1.
std::vector<wxString> Columna(wxGrid* grid, int col);

// --- what fits where ----------------------------------------------------------------

// Where every shown control stands and how big it is, which are hidden, and the
// client size: two layouts compare equal when the user sees the same.
std::vector<wxString> Lugares(wxWindow* dlg);

// The area by which each pair of visible controls overlaps (by window ids).
using Solapes = std::map<std::pair<int, int>, int>;
Solapes SolapesVisibles(wxWindow* dlg);

// What the user sees of the layout: every visible control lies inside the
// client area; every visible grid has each cell's text, each column title and
// each row label whole (measured in the grid's own fonts), a grid whose
// columns pass its window scrolls sideways to them, and a grid that holds more
// rows or columns than it shows has a scroll bar seen at rest, beside its
// cells rather than over them; no two visible controls
// overlap, but for the few pixels by which the fixed layout lets some touch as
// the dialog opens (`inicio`, a table each program's tests keep).
void CompruebaQueTodoCabe(wxWindow* dlg, const Solapes& inicio);

// A new dialog of type D opens with exactly the overlaps `esperados`: the
// fixed layout's, which every later check of what fits allows.
template <typename D>
void CompruebaSolapesAlAbrir(const Solapes& esperados)
{
    D* dlg = new D(nullptr);
    dlg->Show(true);
    EXPECT_EQ(SolapesVisibles(dlg), esperados);
    dlg->Destroy();
    BorraPendientes();
}

// Text from UTF-8, for comparing with what the dialog shows.
wxString U(const char* utf8);

// Deletes the windows whose Destroy() is pending, as the idle loop would.
void BorraPendientes();

// gtest printing of wxString, and of sizes and points, which it would dump as bytes.
void PrintTo(const wxString& s, std::ostream* os);
void PrintTo(const CeldaTab& c, std::ostream* os);
void PrintTo(const wxSize& s, std::ostream* os);
void PrintTo(const wxPoint& p, std::ostream* os);

// A fixture that owns a dialog of type D created as the program creates it,
// and the box recorder. The dialog is shown, as in the program.
template <typename D>
class PruebaDialogo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dlg = new D(nullptr);
        dlg->Show(true);
    }
    void TearDown() override
    {
        dlg->Destroy();
        BorraPendientes();
        dlg = nullptr;
    }
    D* dlg = nullptr;
    RegistroCajas cajas;
};

#endif
