#ifndef DISTRIBUCION_H
#define DISTRIBUCION_H

// The layout a dialog opens with, recorded once, and every size and move that
// follows from it and from the content: a grid as wide as its texts, the
// windows it pushes aside, a picture that gives way, the dialog's own size.
// Nothing here reads where the window stands: only the width of the screen it
// is on bounds the growth, and a grid that reaches it scrolls sideways.

#include <initializer_list>
#include <map>
#include <vector>

#include <wx/gdicmn.h>

class wxGrid;
class wxStaticText;
class wxWindow;

// What a grid keeps clear of the windows it grows towards.
constexpr int kHueco = 3;

class Distribucion
{
public:
    // Right after CreateGUIControls: every child's rectangle, each grid's
    // column and row-label widths, the client size and its margins.
    explicit Distribucion(wxWindow* dialogo);
    ~Distribucion();
    Distribucion(const Distribucion&) = delete;
    Distribucion& operator=(const Distribucion&) = delete;

    // The layout of the dialog a grid belongs to, if it has one.
    static Distribucion* De(const wxWindow* ventana);

    // --- the dialog's own facts ---

    // `siguen` move right together, far enough to stay as clear of each of
    // `empujan` in their band as they opened (at most kHueco).
    Distribucion& Empujan(std::vector<wxWindow*> empujan, std::vector<wxWindow*> siguen);
    // The grid's room on the right ends at these windows, wherever they stand,
    // not at the screen: past them it scrolls sideways.
    Distribucion& TopeDerecho(wxGrid* grid, std::vector<wxWindow*> antes);
    // Its room below ends at these windows. Without them it ends at the nearest
    // shown control below it in its columns, or at the dialog's foot (the
    // opening layout's with the controls shown now).
    Distribucion& TopeInferior(wxGrid* grid, std::vector<wxWindow*> debajo);
    // The grid keeps its opening height: more rows scroll inside it.
    Distribucion& AltoFijo(wxGrid* grid);
    // A picture only: at its place unless `grid` comes within kHueco of it, then
    // beside the grid, and hidden where it would come within kHueco of `antes`.
    Distribucion& Emblema(wxWindow* emblema, wxGrid* grid, wxWindow* antes);
    // Columns the grid gains after opening are never narrower than its last
    // opening column, as if it had opened with them.
    Distribucion& ColumnasNuevasComoLaUltima(wxGrid* grid);
    // Two grids read as one table: `izquierda` shows as many rows as the cells
    // of `derecha`, and scrolls with it (the dialog keeps them in step).
    Distribucion& Pareja(wxGrid* izquierda, wxGrid* derecha);

    // --- after every fill, read, show or hide ---

    // The given grids' columns fit their texts; then every grid, every window
    // that moves and the dialog take their places.
    void Ajusta(std::initializer_list<wxGrid*> medidos = {});
    void Ajusta(const std::vector<wxGrid*>& medidos);

    // As the dialog opened.
    const std::vector<int>& ColumnasIniciales(const wxGrid* grid) const;
    int EtiquetaInicial(const wxGrid* grid) const;
    // The floor of a column past the opening ones: 0 where none is set.
    int ColumnaNueva(const wxGrid* grid) const;

    // The widest client area the dialog takes on its screen: the screen's less the
    // frame, or the opening layout's with the controls shown now where that is wider.
    int AnchoMaximo() const;

private:
    struct Grid
    {
        wxGrid* grid;
        std::vector<int> columnas;
        int etiquetaFila;
        std::vector<wxWindow*> topeDerecho;
        std::vector<wxWindow*> topeInferior;
        bool altoFijo = false;
        bool nuevasComoUltima = false;
        wxGrid* pareja = nullptr;   // the grid whose cells this one follows in height
    };
    struct Empuje
    {
        std::vector<wxWindow*> empujan;
        std::vector<wxWindow*> siguen;
    };
    struct Emblema_
    {
        wxWindow* emblema;
        wxGrid* grid;
        wxWindow* antes;
    };
    struct Modelo;

    Grid* Busca(const wxGrid* grid);
    const Grid* Busca(const wxGrid* grid) const;
    void Coloca(Modelo& m) const;
    int AnchoDe(const Modelo& m) const;

    wxWindow* dialogo;
    std::map<const wxWindow*, wxRect> rects;
    std::vector<wxWindow*> orden;   // the children, as they were created
    std::vector<Grid> grids;
    std::vector<Empuje> empujes;
    std::vector<Emblema_> emblemas;
    wxSize cliente;
    wxSize margen;   // between the shown controls and the client area's right and foot
};

// Notes the widths CreaGrid gave a grid: the floor of a grid outside any
// recorded layout.
void AnotaCreacion(wxGrid* grid);

// Every column as wide as its widest text (cells and title) and the row labels
// as their widest label, each with a margin, never narrower than the grid
// opened (as its dialog's layout recorded it, or as CreaGrid made it). No cap:
// a grid that cannot show them all scrolls.
void AjustaColumnasATextos(wxGrid* grid);

// Sizes a grid to its labels and cells as they are set now (Fit would auto-size
// them first), then keeps it left of x = derecha and above y = abajo: cut to
// that room (taller by a scroll bar when cut in width), it scrolls over the rest.
void AjustaGridACeldas(wxGrid* grid, int derecha, int abajo);

// A table whose contents were replaced starts at its first cell, shown.
void AlInicio(wxGrid* grid);

// A static text whose font changed after creation keeps the old size: refit it.
void AjustaEtiqueta(wxStaticText* etiqueta);

// Fits a dialog to its visible children, forgetting the cached best size.
void AjustaDialogo(wxWindow* dialogo);

#endif
