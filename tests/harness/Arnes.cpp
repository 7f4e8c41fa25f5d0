#include "Arnes.h"

#include <ostream>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

// --- message boxes ------------------------------------------------------------

RegistroCajas::RegistroCajas()
{
    Register();
}

RegistroCajas::~RegistroCajas()
{
    Unregister();
}

int RegistroCajas::Enter(wxDialog* dialogo)
{
    Caja caja{dialogo->GetTitle(), dialogo->GetTitle(), 0};
    if (auto* m = dynamic_cast<wxMessageDialogBase*>(dialogo))
    {
        caja.mensaje = m->GetMessage();
        caja.estilo = m->GetMessageDialogStyle();
    }
    registradas.push_back(caja);
    return respuesta;
}

void RegistroCajas::Exit(wxDialog*)
{
}

std::vector<wxString> RegistroCajas::mensajes() const
{
    std::vector<wxString> m;
    for (const Caja& c : registradas)
        m.push_back(c.mensaje);
    return m;
}

// --- finding controls -------------------------------------------------------------

std::vector<wxGrid*> Grids(wxWindow* dlg)
{
    std::vector<wxGrid*> grids;
    for (wxWindow* w : dlg->GetChildren())
        if (auto* g = dynamic_cast<wxGrid*>(w))
            grids.push_back(g);
    return grids;
}

// --- events through the dialog's table -----------------------------------------

namespace
{
// A user can act only on a control that is shown and enabled.
bool Alcanzable(wxWindow* w, const wxString& nombre)
{
    if (!w)
        return false;
    if (!w->IsShown() || !w->IsEnabled())
    {
        ADD_FAILURE() << nombre << " is hidden or disabled: a user cannot use it";
        return false;
    }
    return true;
}
}  // namespace

void Pulsa(wxWindow* dlg, const wxString& nombre)
{
    auto* b = Control<wxButton>(dlg, nombre);
    if (Alcanzable(b, nombre))
        Pulsa(b);
}

void EligeRadio(wxWindow* dlg, const wxString& nombre)
{
    auto* r = Control<wxRadioButton>(dlg, nombre);
    if (Alcanzable(r, nombre))
        EligeRadio(r);
}

void EligeOpcion(wxWindow* dlg, const wxString& nombre, int n)
{
    auto* c = Control<wxChoice>(dlg, nombre);
    if (!Alcanzable(c, nombre))
        return;
    if (n < 0 || n >= static_cast<int>(c->GetCount()))
    {
        ADD_FAILURE() << nombre << " has no item " << n;
        return;
    }
    EligeOpcion(c, n);
}

void Escribe(wxWindow* dlg, const wxString& nombre, const wxString& texto)
{
    auto* t = Control<wxTextCtrl>(dlg, nombre);
    if (!Alcanzable(t, nombre))
        return;
    t->SetValue(texto);  // sends wxEVT_TEXT as typing does
}

void Gira(wxWindow* dlg, const wxString& nombre, int valor)
{
    auto* s = Control<wxSpinButton>(dlg, nombre);
    if (Alcanzable(s, nombre))
        Gira(s, valor);
}

void EditaCelda(wxGrid* grid, int fila, int col, const wxString& texto)
{
    if (!grid || !grid->IsShown() || !grid->IsEnabled())
    {
        ADD_FAILURE() << "the grid is missing, hidden or disabled";
        return;
    }
    grid->SetGridCursor(fila, col);
    grid->EnableCellEditControl();
    wxGridCellEditor* editor = grid->GetCellEditor(fila, col);
    auto* control = dynamic_cast<wxTextCtrl*>(editor->GetControl());
    if (control)
        control->SetValue(texto);
    else
        ADD_FAILURE() << "the cell editor has no text control";
    editor->DecRef();
    grid->SaveEditControlValue();
    grid->DisableCellEditControl();
}

// --- reading what the user sees ---------------------------------------------------

wxString Texto(wxWindow* dlg, const wxString& nombre)
{
    wxWindow* w = dlg->FindWindow(nombre);
    EXPECT_NE(w, nullptr) << "no control named " << nombre;
    if (!w)
        return wxString();
    if (auto* t = dynamic_cast<wxTextCtrl*>(w))
        return t->GetValue();
    return w->GetLabel();
}

bool Habilitado(wxWindow* dlg, const wxString& nombre)
{
    wxWindow* w = dlg->FindWindow(nombre);
    EXPECT_NE(w, nullptr) << "no control named " << nombre;
    return w && w->IsEnabled();
}

bool Visible(wxWindow* dlg, const wxString& nombre)
{
    wxWindow* w = dlg->FindWindow(nombre);
    EXPECT_NE(w, nullptr) << "no control named " << nombre;
    return w && w->IsShown();
}

wxString Celda(wxGrid* grid, int fila, int col)
{
    return grid->GetCellValue(fila, col);
}

wxColour ColorCelda(wxGrid* grid, int fila, int col)
{
    return grid->GetCellTextColour(fila, col);
}

wxString TituloColumna(wxGrid* grid, int col)
{
    return grid->GetColLabelValue(col);
}

std::vector<wxString> Columna(wxGrid* grid, int col)
{
    std::vector<wxString> v;
    for (int r = 0; r < grid->GetNumberRows(); ++r)
        v.push_back(grid->GetCellValue(r, col));
    return v;
}

wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

void PrintTo(const wxString& s, std::ostream* os)
{
    *os << '"' << s.utf8_str().data() << '"';
}
