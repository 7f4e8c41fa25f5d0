/*
 * Serves the dialog tests in four groups: a wxModalDialogHook that records each modal dialog and
 * answers it without showing it, name-based helpers that check a control is reachable and then
 * hand it to the control-taking overloads, readers of text, focus, state and GTK colours, and
 * layout checks. The recorder is active from construction to destruction, so every box that any
 * helper's event causes lands in the fixture's list. Layout checks compare live rectangles, grid
 * fonts and GTK scroll policies against the dialog's client area.
 */
#include "Arnes.h"

#include <algorithm>
#include <ostream>

#include <gtk/gtk.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/app.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

// --- message boxes ------------------------------------------------------------


RegistroCajas::RegistroCajas()
{
    // Installs the hook, so every ShowModal in the process calls Enter until the destructor's
    // Unregister.
    Register();
}

RegistroCajas::~RegistroCajas()
{
    Unregister();
}

int RegistroCajas::Enter(wxDialog* dialogo)
{
    // Starts with the title as the message and style 0, so a dialog that is not a message box is
    // recorded under its title.
    Caja caja{dialogo->GetTitle(), dialogo->GetTitle(), 0};
    if (auto* m = dynamic_cast<wxMessageDialogBase*>(dialogo))
    {
        caja.mensaje = m->GetMessage();
        caja.estilo = m->GetMessageDialogStyle();
    }
    // A non-null result names the event still running; the box is recorded anyway, so later checks
    // on the recorded boxes still see it.
    if (const char* eventoSinCaja = EventoSinCaja())
        ADD_FAILURE() << "box \"" << caja.mensaje.utf8_str().data() << "\" shown inside a " << eventoSinCaja
                      << " event: show it after the event has returned";
    registradas.push_back(caja);
    // Any value other than wxID_NONE makes wxWidgets skip showing the dialog and return that value
    // from ShowModal, so wxID_OK acts as if the user accepted.
    return respuesta;
}

// Enter keeps no per-dialog state, so there is nothing to undo here.
void RegistroCajas::Exit(wxDialog*)
{
}

std::vector<wxString> RegistroCajas::mensajes() const
{
    // Messages in the order the boxes were raised, duplicates kept.
    std::vector<wxString> m;
    for (const Caja& c : registradas)
        m.push_back(c.mensaje);
    return m;
}

// --- finding controls -------------------------------------------------------------

std::vector<wxGrid*> Grids(wxWindow* dlg)
{
    // Only direct children are scanned, in child order; a grid nested inside a panel is not
    // returned.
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
    // A null control was already reported by Control, so no second failure is added.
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
    // The call resolves to the wxButton* overload, not back to this one.
    if (Alcanzable(b, nombre))
        Pulsa(b);
}

void EligeRadio(wxWindow* dlg, const wxString& nombre)
{
    auto* r = Control<wxRadioButton>(dlg, nombre);
    if (Alcanzable(r, nombre))
        EligeRadio(r);
}

void Actua(wxWindow* dlg, const wxString& nombre, int n)
{
    wxWindow* w = dlg->FindWindow(nombre);
    // Chosen by the class found under the name; a missing window or any other class falls through
    // to Pulsa, which then reports it as missing or not a button. n matters only for a choice.
    if (dynamic_cast<wxRadioButton*>(w))
        EligeRadio(dlg, nombre);
    else if (dynamic_cast<wxChoice*>(w))
        EligeOpcion(dlg, nombre, n);
    else
        Pulsa(dlg, nombre);
}

void EligeOpcion(wxWindow* dlg, const wxString& nombre, int n)
{
    auto* c = Control<wxChoice>(dlg, nombre);
    if (!Alcanzable(c, nombre))
        return;
    // Valid items are 0 to count-1: with 3 items, n = 3 or -1 fails and sends no event.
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

void DejaEnEditor(wxGrid* grid, int fila, int col, const wxString& texto)
{
    if (!grid || !grid->IsShown() || !grid->IsEnabled())
    {
        ADD_FAILURE() << "the grid is missing, hidden or disabled";
        return;
    }
    // The cursor must be on the cell before the editor opens, since EnableCellEditControl opens
    // the editor at the cursor.
    grid->SetGridCursor(fila, col);
    grid->EnableCellEditControl();
    wxGridCellEditor* editor = grid->GetCellEditor(fila, col);
    auto* control = dynamic_cast<wxTextCtrl*>(editor->GetControl());
    if (control)
        control->SetValue(texto);
    else
        ADD_FAILURE() << "the cell editor has no text control";
    // GetCellEditor hands out a reference-counted editor; DecRef releases this call's reference.
    // The editor stays open with the unsaved text.
    editor->DecRef();
}

void EditaCelda(wxGrid* grid, int fila, int col, const wxString& texto)
{
    DejaEnEditor(grid, fila, col, texto);
    // DejaEnEditor has already reported a null grid; this stops before it is dereferenced.
    if (!grid)
        return;
    {
        SinCajaDurante durante("grid");
        // Saving the editor's value sends the cell-changed event; it runs inside the scope named
        // "grid", and TrasElEvento runs only after that scope closes.
        grid->SaveEditControlValue();
        grid->DisableCellEditControl();
    }
    TrasElEvento();
}

void TeclaEnRejilla(wxGrid* grid, int codigo, bool shift)
{
    // The key goes to the cell window, not the grid object, because that is where a keyboard
    // delivers keys to the cells; id and event object are set to match.
    wxWindow* celdas = grid->GetGridWindow();
    wxKeyEvent tecla(wxEVT_KEY_DOWN);
    tecla.m_keyCode = codigo;
    tecla.m_shiftDown = shift;
    tecla.SetId(celdas->GetId());
    tecla.SetEventObject(celdas);
    celdas->GetEventHandler()->ProcessEvent(tecla);
}

CeldaTab TabEnRejilla(wxGrid* grid, int fila, int col, bool atras)
{
    // Placing the cursor first makes each call start from the given cell, whatever earlier calls
    // left.
    grid->SetGridCursor(fila, col);
    TeclaEnRejilla(grid, WXK_TAB, atras);
    TrasElEvento();
    return {grid->GetGridCursorRow(), grid->GetGridCursorCol()};
}

void CompruebaTabRecorreRejilla(wxGrid* grid)
{
    const int filas = grid->GetNumberRows();
    const int cols = grid->GetNumberCols();
    for (int r = 0; r < filas; ++r)
        for (int c = 0; c < cols; ++c)
        {
            // at the last cell the focus leaves the grid (only a real X server shows
            // where it goes); the cursor stays, it does not wrap to the first cell
            const bool ultima = r == filas - 1 && c == cols - 1;
            // Example for 2 rows by 3 columns: Tab at (0,2) expects (1,0); at (1,2), the last
            // cell, the cursor stays at (1,2).
            const CeldaTab siguiente = ultima ? CeldaTab{r, c} : (c + 1 < cols ? CeldaTab{r, c + 1} : CeldaTab{r + 1, 0});
            EXPECT_EQ(TabEnRejilla(grid, r, c), siguiente) << "Tab at (" << r << ", " << c << ")";
            const bool primera = r == 0 && c == 0;
            // Mirror case: Shift+Tab at (1,0) expects (0,2); at (0,0) the cursor stays.
            const CeldaTab anterior = primera ? CeldaTab{r, c} : (c > 0 ? CeldaTab{r, c - 1} : CeldaTab{r - 1, cols - 1});
            EXPECT_EQ(TabEnRejilla(grid, r, c, true), anterior) << "Shift+Tab at (" << r << ", " << c << ")";
        }
}

void CompruebaTabEnCadaRejilla(wxWindow* dlg, std::size_t cuantas)
{
    const std::vector<wxGrid*> grids = Grids(dlg);
    // A wrong count stops this check before any grid is walked.
    ASSERT_EQ(grids.size(), cuantas);
    for (std::size_t i = 0; i < grids.size(); ++i)
    {
        SCOPED_TRACE(::testing::Message() << "grid " << i);
        CompruebaTabRecorreRejilla(grids[i]);
    }
}

// --- reading what the user sees ---------------------------------------------------

std::vector<wxString> OrdenTab(wxWindow* dlg)
{
    std::vector<wxString> orden;
    for (wxWindow* w : dlg->GetChildren())
    {
        // Grids are listed by id because they all share one window name; static texts and other
        // classes are left out.
        if (dynamic_cast<wxGrid*>(w))
            orden.push_back(wxString::Format("grid %d", w->GetId()));
        else if (dynamic_cast<wxTextCtrl*>(w) || dynamic_cast<wxButton*>(w) || dynamic_cast<wxRadioButton*>(w) ||
                 dynamic_cast<wxChoice*>(w) || dynamic_cast<wxSpinButton*>(w))
            orden.push_back(w->GetName());
    }
    return orden;
}

wxString DondeFoco(wxWindow* dlg)
{
    wxWindow* w = wxWindow::FindFocus();
    // Climbs from the focused window, possibly a grid's inner window, to the dialog's direct
    // child; focus outside the dialog climbs to null and gives an empty string.
    while (w && w->GetParent() != dlg)
        w = w->GetParent();
    if (!w)
        return wxString();
    if (auto* grid = dynamic_cast<wxGrid*>(w))
        return FocoEnCelda(grid->GetId(), grid->GetGridCursorRow(), grid->GetGridCursorCol());
    return w->GetName();
}

wxString FocoEnCelda(int idGrid, int fila, int col)
{
    return wxString::Format("grid %d (%d,%d)", idGrid, fila, col);
}

wxString Texto(wxWindow* dlg, const wxString& nombre)
{
    wxWindow* w = dlg->FindWindow(nombre);
    EXPECT_NE(w, nullptr) << "no control named " << nombre;
    if (!w)
        return wxString();
    if (auto* t = dynamic_cast<wxTextCtrl*>(w))
        return t->GetValue();
    // Buttons, radio buttons and other non-text controls report their label.
    return w->GetLabel();
}

bool Habilitado(wxWindow* dlg, const wxString& nombre)
{
    wxWindow* w = dlg->FindWindow(nombre);
    EXPECT_NE(w, nullptr) << "no control named " << nombre;
    // A missing control reads as disabled, with the failure already recorded.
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

wxColour ColorTextoGtk(wxWindow* w)
{
    // without the theme's fades the colour is the state's at once
    g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
    // The style context of the native GTK widget behind the control is the one GTK draws it with.
    GtkStyleContext* contexto = gtk_widget_get_style_context(GTK_WIDGET(w->GetHandle()));
    // without a window manager the dialog stays in the backdrop state
    const GtkStateFlags estado =
        static_cast<GtkStateFlags>(gtk_style_context_get_state(contexto) & ~GTK_STATE_FLAG_BACKDROP);
    GdkRGBA c{};
    gtk_style_context_get_color(contexto, estado, &c);
    // Channels in 0..1 are scaled and rounded: 0.5 gives 128, 1.0 gives 255; alpha is dropped.
    return wxColour(static_cast<unsigned char>(c.red * 255 + 0.5), static_cast<unsigned char>(c.green * 255 + 0.5),
                    static_cast<unsigned char>(c.blue * 255 + 0.5));
}

void CompruebaGrisCuandoInactivo(wxWindow* dlg, const wxString& nombre, const wxColour& propio)
{
    SCOPED_TRACE(nombre.utf8_str().data());
    wxWindow* w = dlg->FindWindow(nombre);
    ASSERT_NE(w, nullptr);
    // Precondition: the control starts disabled; otherwise the whole check stops here.
    ASSERT_FALSE(w->IsEnabled());
    const wxColour gris = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    EXPECT_EQ(ColorTextoGtk(w), gris);
    // While GTK draws grey, the wx foreground setting must still hold the control's own colour.
    EXPECT_EQ(w->GetForegroundColour(), propio);
    // Enabling and then disabling again checks the grey returns, not only that it is there at
    // start.
    w->Enable(true);
    EXPECT_EQ(ColorTextoGtk(w), propio);
    w->Enable(false);
    EXPECT_EQ(ColorTextoGtk(w), gris);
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

// Quotes make empty and trailing-space strings visible in failure output.
void PrintTo(const wxString& s, std::ostream* os)
{
    *os << '"' << s.utf8_str().data() << '"';
}

void PrintTo(const CeldaTab& c, std::ostream* os)
{
    *os << "(" << c.fila << ", " << c.col << ")";
}

void PrintTo(const wxSize& s, std::ostream* os)
{
    *os << s.x << "x" << s.y;
}

void PrintTo(const wxPoint& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

// --- what fits where ----------------------------------------------------------------

namespace
{
// The widest of texts in a font, each distinct text measured once.
int MasAncho(wxDC& dc, const std::vector<wxString>& textos)
{
    // A sorted, deduplicated copy: {"a","bb","a"} measures "a" and "bb" once each; an empty list
    // gives 0.
    std::vector<wxString> unicos(textos);
    std::sort(unicos.begin(), unicos.end());
    unicos.erase(std::unique(unicos.begin(), unicos.end()), unicos.end());
    int mayor = 0;
    for (const wxString& t : unicos)
        mayor = std::max(mayor, dc.GetTextExtent(t).x);
    return mayor;
}
}  // namespace

void CompruebaQueTodoCabe(wxWindow* dlg, const Solapes& inicio)
{
    const wxSize cliente = dlg->GetClientSize();
    for (wxWindow* w : dlg->GetChildren())
    {
        // Top-level children, such as owned dialogs, have their own frames and are not part of
        // this layout.
        if (!w->IsShown() || w->IsTopLevel())
            continue;
        // Growth goes right and down: a control past those edges is out of reach
        // (the fixed layout itself lets a picture start a few pixels left of 0).
        const wxRect r = w->GetRect();
        // GetRight is x + width - 1: in a 400-pixel client, x 350 width 50 ends at 399 and passes;
        // width 51 fails. Left and top edges are not checked.
        EXPECT_TRUE(r.GetRight() < cliente.x && r.GetBottom() < cliente.y)
            << "the control " << w->GetId() << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height
            << " passes the client area " << cliente.x << "x" << cliente.y;
    }
    for (wxGrid* g : Grids(dlg))
    {
        if (!g->IsShown())
            continue;
        SCOPED_TRACE(::testing::Message() << "grid " << g->GetId());
        // Cell texts and labels are measured in separate DCs, each with the font the grid draws
        // them in.
        wxClientDC celdas(g->GetGridWindow());
        celdas.SetFont(g->GetDefaultCellFont());
        wxClientDC etiquetas(g->GetGridColLabelWindow());
        etiquetas.SetFont(g->GetLabelFont());
        // Total content width: row labels 40 plus columns 80 and 100 gives 220, compared with the
        // visible width below.
        int columnas = g->GetRowLabelSize();
        for (int c = 0; c < g->GetNumberCols(); ++c)
        {
            std::vector<wxString> textos;
            for (int f = 0; f < g->GetNumberRows(); ++f)
                textos.push_back(g->GetCellValue(f, c));
            // Strictly less: a text exactly as wide as its column counts as cut.
            EXPECT_LT(MasAncho(celdas, textos), g->GetColSize(c)) << "a text of column " << c << " is cut";
            EXPECT_LT(etiquetas.GetTextExtent(g->GetColLabelValue(c)).x, g->GetColSize(c))
                << "the title of column " << c << " is cut";
            columnas += g->GetColSize(c);
        }
        std::vector<wxString> filas;
        for (int f = 0; f < g->GetNumberRows(); ++f)
            filas.push_back(g->GetRowLabelValue(f));
        EXPECT_LT(MasAncho(etiquetas, filas), g->GetRowLabelSize()) << "a row label is cut";
        // A grid that holds more than it shows says so at rest: GTK's overlay bars
        // show only under the pointer, and lie over the last column's text.
        EXPECT_FALSE(gtk_scrolled_window_get_overlay_scrolling(GTK_SCROLLED_WINDOW(g->GetHandle())))
            << "the grid's scroll bars show only under the pointer";
        // A bar shown takes its room beside the cells: the client area, where the
        // columns below are counted, stops short of it.
        int alto = g->GetColLabelSize();
        for (int f = 0; f < g->GetNumberRows(); ++f)
            alto += g->GetRowSize(f);
        // Outer size minus client size is the room taken by bars and borders beside and below the
        // cells.
        const wxSize vista = g->GetClientSize(), fuera = g->GetSize() - vista;
        // (a grid that never shows its bars scrolls with the one beside it)
        GtkPolicyType barraH = GTK_POLICY_AUTOMATIC, barraV = GTK_POLICY_AUTOMATIC;
        gtk_scrolled_window_get_policy(GTK_SCROLLED_WINDOW(g->GetHandle()), &barraH, &barraV);
        // A vertical bar is needed when label height plus all row heights exceed the view; a NEVER
        // policy exempts the grid.
        if (alto > vista.y && g->GetNumberRows() > 0 && barraV != GTK_POLICY_NEVER)
        {
            EXPECT_GE(fuera.x, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, g))
                << "rows past the window (" << alto << " of " << vista.y << " pixels) with no vertical bar beside them";
        }
        if (columnas > vista.x && g->GetNumberCols() > 0 && barraH != GTK_POLICY_NEVER)
        {
            EXPECT_GE(fuera.y, wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, g))
                << "columns past the window (" << columnas << " of " << vista.x << " pixels) with no bar below them";
        }
        // Columns wider than the window are reached by scrolling sideways; the
        // others end left of the vertical bar.
        const int ventana = vista.x;
        if (columnas > ventana)
        {
            int fijas = g->GetRowLabelSize();   // the labels, and the columns frozen beside them
            for (int c = 0; c < g->GetNumberFrozenCols(); ++c)
                fijas += g->GetColSize(c);
            // The cell window's virtual width plus the unscrolled part (row labels and frozen
            // columns) must reach the full content width.
            EXPECT_GE(g->GetGridWindow()->GetVirtualSize().x + fijas, columnas)
                << "the columns past the window cannot be scrolled to";
            EXPECT_NE(g->GetScrollRange(wxHORIZONTAL), 0) << "the cut grid has no sideways scroll";
        }
    }

    for (const auto& [par, pixeles] : SolapesVisibles(dlg))
    {
        const auto alAbrir = inicio.find(par);
        // A pair missing from inicio may not overlap at all; a listed pair may overlap up to its
        // area at opening.
        EXPECT_LE(pixeles, alAbrir == inicio.end() ? 0 : alAbrir->second)
            << "the controls " << par.first << " and " << par.second << " overlap by " << pixeles << " pixels";
    }
}

std::vector<wxString> Lugares(wxWindow* dlg)
{
    std::vector<wxString> l;
    for (wxWindow* w : dlg->GetChildren())
    {
        const wxRect r = w->GetRect();
        // One line per child, with the client size last, so two layouts compare as plain string
        // lists.
        l.push_back(w->IsShown() ? wxString::Format("%d %s %d,%d %dx%d", w->GetId(), w->GetName(), r.x, r.y, r.width,
                                                    r.height)
                                 : wxString::Format("%d %s hidden", w->GetId(), w->GetName()));
    }
    l.push_back(wxString::Format("client %dx%d", dlg->GetClientSize().x, dlg->GetClientSize().y));
    return l;
}

Solapes SolapesVisibles(wxWindow* dlg)
{
    std::vector<wxWindow*> visibles;
    for (wxWindow* w : dlg->GetChildren())
        if (w->IsShown() && !w->IsTopLevel())
            visibles.push_back(w);
    Solapes s;
    for (std::size_t i = 0; i < visibles.size(); ++i)
        for (std::size_t j = i + 1; j < visibles.size(); ++j)
        {
            // Each unordered pair is checked once (j > i); the key is ordered by id so it does not
            // depend on child order, and the value is the intersection's area.
            const wxRect comun = visibles[i]->GetRect().Intersect(visibles[j]->GetRect());
            if (comun.width > 0 && comun.height > 0)
                s[std::minmax(visibles[i]->GetId(), visibles[j]->GetId())] = comun.width * comun.height;
        }
    return s;
}
