/*
 * Builds and runs the LU dialog. CreateGUIControls places every control at fixed pixel positions
 * for a 2x2 system. The constructor then hands those controls to a Distribucion, which moves
 * groups apart as grids grow. "Orden" cuts all five grids back to two rows and enables the order
 * choice. Picking an order inserts rows, and for A and L/U columns, from index 2 on, then locks
 * the choice until "Orden" is pressed again. "Calcular" checks A and then b, reads them,
 * factorises A, colours and fills L/U, then fills c and x from SustitucionAdelante and
 * SustitucionAtras.
 */
#include "EcusisDlg.h"

#include <algorithm>
#include <vector>

#include <wx/image.h>
#include <wx/icon.h>

#include "AparienciaDialogo.h"
#include "Campos.h"
#include "Creditos.h"
#include "DescomposicionLU.h"
#include "Distribucion.h"
#include "Evaluar.h"
#include "Expresiones.h"
#include "Foco.h"
#include "CajaMensaje.h"
#include "Rejillas.h"
#include "Textos.h"

#include "Credito.xpm"
#include "Emblema.xpm"

// The emblem serves both as the window icon and as the large picture WxStaticBitmap1; the credit
// picture stands above x's caption.
static const char* const* EcusisDlg_frmNewForm_XPM = Emblema_xpm;
static const char* const* EcusisDlg_WxStaticBitmap1_XPM = Emblema_xpm;
static const char* const* EcusisDlg_WxStaticBitmap3_XPM = Credito_xpm;

namespace
{
// Decimals of the sample number that sizes the columns, and of L and U, c and x.
constexpr int kDecimalesMuestra = 6;
constexpr int kDecimalesLU = 4;
constexpr int kDecimalesC = 6;
constexpr int kDecimalesX = 8;

// Where b and c, x and the emblem stand while the grids left of them leave them room.
constexpr int kXMedio = 650;
constexpr int kXSolucion = 793;
// The emblem's starting place, between A at x 7 and b at kXMedio; the constructor gives it to
// Distribucion together with A and b.
const wxPoint kEmblema(232, 124);

// Creates a grid's rows and columns with the label and cell fonts that every grid of the dialog
// shares.
void PreparaGrid(wxGrid* grid, int filas, int columnas);
} // namespace

// --- event table ------------------------------------------------------------------

wxBEGIN_EVENT_TABLE(EcusisDlg, wxDialog)
    EVT_CLOSE(EcusisDlg::OnClose)
    EVT_TEXT(ID_WXEDIT1, EcusisDlg::WxEdit1Updated0)
    EVT_BUTTON(ID_WXBUTTON4, EcusisDlg::WxButton4Click)
    EVT_BUTTON(ID_WXBUTTON3, EcusisDlg::WxButton3Click)
    EVT_BUTTON(ID_WXBUTTON2, EcusisDlg::WxButton2Click)
    EVT_GRID_CELL_CHANGED(EcusisDlg::WxGrid5CellChange)
    EVT_GRID_CELL_CHANGED(EcusisDlg::WxGrid4CellChange)
    EVT_GRID_CELL_CHANGED(EcusisDlg::WxGrid3CellChange)
    EVT_GRID_CELL_CHANGED(EcusisDlg::WxGrid2CellChange)
    EVT_BUTTON(ID_WXBUTTON1, EcusisDlg::WxButton1Click)
    EVT_CHOICE(ID_WXCHOICE1, EcusisDlg::WxChoice1Selected)
    EVT_GRID_CELL_CHANGED(EcusisDlg::WxGrid1CellChange)
wxEND_EVENT_TABLE()

// --- construction -----------------------------------------------------------------

EcusisDlg::EcusisDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                     const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style, wxT("dialog"))
{
    // The controls must exist before Distribucion is built below, since it is given their
    // pointers.
    CreateGUIControls();
    // A and L/U push b and c with what stands above them, and those push x with
    // its captions and pictures; A's and L/U's rooms below end at the captions
    // under them, b's at c's caption.
    const std::vector<wxWindow*> medio = {WxGrid3, WxGrid4, WxStaticText2, WxStaticText4, WxChoice1, WxButton1};
    const std::vector<wxWindow*> solucion = {WxGrid5, WxStaticText5, WxStaticText16, WxStaticBitmap3};
    std::vector<wxWindow*> pie;
    // All nine order labels and credit copies go in, hidden ones too, since any order's pair may
    // be the one shown at the foot.
    for (int orden = 2; orden <= 10; ++orden)
    {
        pie.push_back(EtiquetaOrden(orden));
        pie.push_back(CreditoOrden(orden));
    }
    // Built only after CreateGUIControls returns, so the MideConMuestra call there cannot relayout
    // through it; the later handlers do.
    distribucion = std::make_unique<Distribucion>(this);
    distribucion->Empujan({WxGrid1, WxGrid2}, medio)
        .Empujan(medio, solucion)
        .TopeInferior(WxGrid1, {WxStaticText3, WxStaticText6})
        .TopeInferior(WxGrid2, pie)
        .TopeInferior(WxGrid3, {WxStaticText4})
        .Emblema(WxStaticBitmap1, WxGrid1, WxGrid3)
        // a higher order's columns open for the sample number, as the first two
        .ColumnasNuevasComoLaUltima(WxGrid1)
        .ColumnasNuevasComoLaUltima(WxGrid2);
}

// Child controls go with the dialog through the toolkit; foco and distribucion go with their
// unique_ptr members.
EcusisDlg::~EcusisDlg()
{
}

// --- CreateGUIControls ------------------------------------------------------------

void EcusisDlg::CreateGUIControls()
{
    wxInitAllImageHandlers();

    // The boxes are made once and owned by cajas; "Calcular" passes the second and third to
    // CeldasValidas, for A's and b's syntax errors.
    WxMessageDialog1 = cajas.Nueva(this, _(L"Posiblemente múltiples soluciones"), _(L"Error"),
                                   wxOK | wxICON_INFORMATION);
    WxMessageDialog2 = cajas.Nueva(this, _(L"Error de Sintaxis en coeficientes"), _(L"Error"), wxOK | wxCENTRE);
    WxMessageDialog3 = cajas.Nueva(this, _(L"Error de sintaxis en términos independientes"), _(L"Error"),
                                   wxOK | wxCENTRE);

    // The caption of the faulty-cell list in WxEdit1; every VaciaListaCeldas call and both
    // ListaCeldas in "Calcular" take it together with that field.
    WxStaticText26 = new wxStaticText(this, ID_WXSTATICTEXT26, _(L"Error en:"), wxPoint(376, 1),
                                      wxDefaultSize, 0, _(L"WxStaticText26"));
    WxStaticText26->Enable(false);
    WxStaticText26->SetForegroundColour(wxColour(128, 0, 0));
    WxStaticText26->SetFont(FuenteSeminegrita());
    GrisCuandoInactivo(WxStaticText26);
    AjustaEtiqueta(WxStaticText26);

    // The credit picture is in the solution group, so it moves right whenever b and c are pushed.
    WxStaticBitmap3 = new wxStaticBitmap(this, ID_WXSTATICBITMAP3, wxBitmap(EcusisDlg_WxStaticBitmap3_XPM),
                                         wxPoint(781, 186), wxSize(90, 39));
    WxStaticBitmap3->SetFont(FuenteNormal());

    WxStaticBitmap2 = new wxStaticBitmap(this, ID_WXSTATICBITMAP2, wxNullBitmap, wxPoint(580, 89),
                                         wxSize(0, 0));
    WxStaticBitmap2->SetFont(FuenteNormal());

    // The credit copies, one per order, each on the line of its order's label.
    struct Credito
    {
        wxStaticText** texto;
        int id;
        const wchar_t* nombre;
        int y;
        bool oculto;
    };
    // Only order 2's copy, WxStaticText17, starts visible, matching the 2x2 system the grids start
    // with.
    const Credito creditos[] = {
        {&WxStaticText25, ID_WXSTATICTEXT25, L"WxStaticText25", 538, true},
        {&WxStaticText24, ID_WXSTATICTEXT24, L"WxStaticText24", 517, true},
        {&WxStaticText23, ID_WXSTATICTEXT23, L"WxStaticText23", 495, true},
        {&WxStaticText22, ID_WXSTATICTEXT22, L"WxStaticText22", 475, true},
        {&WxStaticText21, ID_WXSTATICTEXT21, L"WxStaticText21", 454, true},
        {&WxStaticText20, ID_WXSTATICTEXT20, L"WxStaticText20", 433, true},
        {&WxStaticText19, ID_WXSTATICTEXT19, L"WxStaticText19", 412, true},
        {&WxStaticText18, ID_WXSTATICTEXT18, L"WxStaticText18", 391, true},
        {&WxStaticText17, ID_WXSTATICTEXT17, L"WxStaticText17", 370, false},
    };
    // Each entry writes its control through texto, so the members are set in table order.
    for (const Credito& c : creditos)
    {
        wxStaticText* t = new wxStaticText(this, c.id, _(TEXTO_CREDITOS), wxPoint(10, c.y), wxDefaultSize, 0,
                                           _(c.nombre));
        if (c.oculto)
            t->Show(false);
        t->SetForegroundColour(wxColour(0, 0, 128));
        t->SetFont(FuenteCredito(wxFONTSTYLE_ITALIC));
        AjustaEtiqueta(t);
        *c.texto = t;
    }

    WxStaticBitmap1 = new wxStaticBitmap(this, ID_WXSTATICBITMAP1, wxBitmap(EcusisDlg_WxStaticBitmap1_XPM),
                                         kEmblema, wxSize(150, 150));
    WxStaticBitmap1->SetFont(FuenteNormal());

    // x's heading stands at kXSolucion's column and moves with the solution group.
    WxStaticText16 = new wxStaticText(this, ID_WXSTATICTEXT16, _(L"SOLUCIÓN"), wxPoint(793, 227), wxDefaultSize,
                                      0, _(L"WxStaticText16"));
    WxStaticText16->SetForegroundColour(wxColour(0, 128, 128));
    WxStaticText16->SetFont(FuenteCursivaNegrita());
    AjustaEtiqueta(WxStaticText16);

    // The order labels; only "Sistemas de 2x2" is shown at start.
    struct Orden
    {
        wxStaticText** texto;
        int id;
        const wchar_t* etiqueta;
        const wchar_t* nombre;
        int x, y;
    };
    // The 10x10 label starts at 224, six pixels left of the others at 230.
    const Orden ordenes[] = {
        {&WxStaticText15, ID_WXSTATICTEXT15, L"Sistemas de 10x10", L"WxStaticText15", 224, 538},
        {&WxStaticText14, ID_WXSTATICTEXT14, L"Sistemas de 9x9", L"WxStaticText14", 230, 517},
        {&WxStaticText13, ID_WXSTATICTEXT13, L"Sistemas de 8x8", L"WxStaticText13", 230, 496},
        {&WxStaticText12, ID_WXSTATICTEXT12, L"Sistemas de 7x7", L"WxStaticText12", 230, 475},
        {&WxStaticText11, ID_WXSTATICTEXT11, L"Sistemas de 6x6", L"WxStaticText11", 230, 454},
        {&WxStaticText10, ID_WXSTATICTEXT10, L"Sistemas de 5x5", L"WxStaticText10", 230, 433},
        {&WxStaticText9, ID_WXSTATICTEXT9, L"Sistemas de 4x4", L"WxStaticText9", 230, 412},
        {&WxStaticText8, ID_WXSTATICTEXT8, L"Sistemas de 3x3", L"WxStaticText8", 230, 391},
    };
    // All eight start hidden; WxChoice1Selected shows the one of the chosen order.
    for (const Orden& o : ordenes)
    {
        wxStaticText* t = new wxStaticText(this, o.id, _(o.etiqueta), wxPoint(o.x, o.y), wxDefaultSize, 0,
                                           _(o.nombre));
        t->Show(false);
        t->SetFont(FuenteNormal());
        AjustaEtiqueta(t);
        *o.texto = t;
    }

    // The 2x2 label is outside the table because it starts visible; "Orden" shows it and a chosen
    // order hides it.
    WxStaticText7 = new wxStaticText(this, ID_WXSTATICTEXT7, _(L"Sistemas de 2x2"), wxPoint(230, 370),
                                     wxDefaultSize, 0, _(L"WxStaticText7"));
    WxStaticText7->SetForegroundColour(wxColour(0, 0, 0));
    WxStaticText7->SetFont(FuenteNormal());
    AjustaEtiqueta(WxStaticText7);

    // Stays disabled. It is only filled through the ListaCeldas that "Calcular" passes to
    // CeldasValidas, and emptied by VaciaListaCeldas.
    WxEdit1 = new wxTextCtrl(this, ID_WXEDIT1, wxEmptyString, wxPoint(443, 1), wxSize(150, 29), 0,
                             wxDefaultValidator, _(L"WxEdit1"));
    WxEdit1->Enable(false);
    WxEdit1->SetFont(FuenteNormal());

    // Top row, left to right: "Calcular" at 67, "Nuevos Datos" at 160, "Salir" at 273, then the
    // error caption and field from 376.
    WxButton4 = new wxButton(this, ID_WXBUTTON4, _(L"Calcular"), wxPoint(67, 1), wxSize(90, 30), 0,
                             wxDefaultValidator, _(L"WxButton4"));
    WxButton4->SetFont(FuenteNormal());

    WxButton3 = new wxButton(this, ID_WXBUTTON3, _(L"Salir"), wxPoint(273, 1), wxSize(90, 30), 0,
                             wxDefaultValidator, _(L"WxButton3"));
    WxButton3->SetFont(FuenteNormal());

    WxButton2 = new wxButton(this, ID_WXBUTTON2, _(L"Nuevos Datos"), wxPoint(160, 1), wxSize(107, 30), 0,
                             wxDefaultValidator, _(L"WxButton2"));
    WxButton2->SetFont(FuenteNormal());

    // The captions of the matrices and vectors.
    struct Rotulo
    {
        wxStaticText** texto;
        int id;
        const wchar_t* etiqueta;
        const wchar_t* nombre;
        int x, y;
        bool coloreado;
        wxColour color;
    };
    // L and U share the one grid WxGrid2, so their captions stand side by side above it at y 267.
    // They use blue and red, the colours "Calcular" gives the cells below and on or above the
    // diagonal.
    const Rotulo rotulos[] = {
        {&WxStaticText6, ID_WXSTATICTEXT6, L"U", L"WxStaticText6", 63, 267, true, wxColour(255, 0, 0)},
        {&WxStaticText5, ID_WXSTATICTEXT5, L"x[n]", L"WxStaticText5", 826, 260, false, wxColour()},
        {&WxStaticText4, ID_WXSTATICTEXT4, L"c[n]", L"WxStaticText4", 678, 264, false, wxColour()},
        {&WxStaticText3, ID_WXSTATICTEXT3, L"Matriz L", L"WxStaticText3", 7, 267, true, wxColour(0, 0, 255)},
        {&WxStaticText2, ID_WXSTATICTEXT2, L"b[n]", L"WxStaticText2", 675, 0, false, wxColour()},
        {&WxStaticText1, ID_WXSTATICTEXT1, L"Matriz A", L"WxStaticText1", 5, 1, true, wxColour(0, 128, 0)},
    };
    for (const Rotulo& r : rotulos)
    {
        wxStaticText* t = new wxStaticText(this, r.id, _(r.etiqueta), wxPoint(r.x, r.y), wxDefaultSize, 0,
                                           _(r.nombre));
        if (r.coloreado)
            t->SetForegroundColour(r.color);
        t->SetFont(FuenteNormal());
        AjustaEtiqueta(t);
        *r.texto = t;
    }

    // b, c and x start at 2 rows by 1 column, A and L/U at 2 by 2. WxButton1Click and
    // WxChoice1Selected keep every grid's row count equal.
    WxGrid5 = new wxGrid(this, ID_WXGRID5, wxPoint(kXSolucion, 290), wxSize(100, 75), wxWANTS_CHARS);
    PreparaGrid(WxGrid5, 2, 1);

    WxGrid4 = new wxGrid(this, ID_WXGRID4, wxPoint(kXMedio, 290), wxSize(100, 75), wxWANTS_CHARS);
    PreparaGrid(WxGrid4, 2, 1);

    WxGrid3 = new wxGrid(this, ID_WXGRID3, wxPoint(kXMedio, 33), wxSize(75, 75), wxWANTS_CHARS);
    PreparaGrid(WxGrid3, 2, 1);

    WxGrid2 = new wxGrid(this, ID_WXGRID2, wxPoint(7, 290), wxSize(125, 75), wxWANTS_CHARS);
    PreparaGrid(WxGrid2, 2, 2);

    WxButton1 = new wxButton(this, ID_WXBUTTON1, _(L"Orden"), wxPoint(794, 1), wxSize(90, 26), 0,
                             wxDefaultValidator, _(L"WxButton1"));
    WxButton1->SetFont(FuenteNormal());

    // Item index s stands for order s + 3, as WxChoice1Selected reads it.
    wxArrayString ordenesElegibles;
    for (const wchar_t* item : {L"3x3", L"4x4", L"5x5", L"6x6", L"7x7", L"8x8", L"9x9", L"10x10"})
        ordenesElegibles.Add(_(item));
    WxChoice1 = new wxChoice(this, ID_WXCHOICE1, wxPoint(719, 1), wxSize(69, 28), ordenesElegibles, 0,
                             wxDefaultValidator, _(L"WxChoice1"));
    // Disabled until "Orden" is pressed, so an order is only ever inserted into grids already cut
    // to 2 rows.
    WxChoice1->Enable(false);
    WxChoice1->SetFont(FuenteNormal());
    // No item is chosen at start.
    WxChoice1->SetSelection(-1);
    // At 69 pixels GTK shows "10x10" as "1...": widen it to its best width, leftwards,
    // so that it still ends 6 pixels before "Orden".
    const int anchoEleccion = std::max(69, WxChoice1->GetBestSize().GetWidth());
    WxChoice1->SetSize(719 + 69 - anchoEleccion, 1, anchoEleccion, 28);

    // A is created last of the grids, yet it comes first in the tab order below.
    WxGrid1 = new wxGrid(this, ID_WXGRID1, wxPoint(7, 32), wxSize(125, 75), wxWANTS_CHARS);
    WxGrid1->SetBackgroundColour(wxColour(wxT("WHITE")));
    PreparaGrid(WxGrid1, 2, 2);

    SetTitle(_(L"Descomposición LU"));
    SetIcon(wxIcon(EcusisDlg_frmNewForm_XPM));
    // A fixed size, since the style has no resize border.
    SetSize(8, 8, 910, 594);
    Center();

    // Sizes columns 0 and 1 over rows 0 and 1 of A and L/U, plus b, c and x, from the sample
    // number. No callback is passed, as distribucion does not exist yet.
    MideConMuestra({0, 1}, 2, nullptr);
    AjustaDialogo(this);

    // A and b before the buttons that use them, then the top row from the left,
    // then the results.
    OrdenTeclado({WxGrid1, WxGrid3, WxButton4, WxButton2, WxButton3, WxEdit1, WxChoice1, WxButton1, WxGrid2, WxGrid4,
                  WxGrid5});
    CamposDeUnaLinea(this);

    // The step the user takes next.
    const Destino primeraDeA(WxGrid1, 0, 0);
    foco = std::make_unique<GuiaFoco>(this,
                                      std::vector<PasoFoco>{
                                          {WxButton1, {WxChoice1}},
                                          {WxChoice1, {primeraDeA}},
                                          {WxButton2, {primeraDeA}},
                                      },
                                      std::vector<CajaFoco>{});
    foco->Inicio(primeraDeA);
}

// --- OnClose ------------------------------------------------------------------------

void EcusisDlg::OnClose(wxCloseEvent& WXUNUSED(event))
{
    // Destroys the dialog whatever the close event allows; as the top window, its destruction ends
    // the program.
    Destroy();
}

// --- WxEdit1Updated0: the list of faulty cells -----------------------------------

void EcusisDlg::WxEdit1Updated0(wxCommandEvent& WXUNUSED(event))
{
}

// --- WxButton4Click: "Calcular" ----------------------------------------------------

void EcusisDlg::WxButton4Click(wxCommandEvent& WXUNUSED(event))
{
    // The old faulty-cell list and all three results go before any check, so a failed check leaves
    // no stale L/U, c or x.
    VaciaListaCeldas(WxEdit1, WxStaticText26);
    WxGrid2->ClearGrid();
    WxGrid4->ClearGrid();
    WxGrid5->ClearGrid();
    // A and b show whole what was typed, a value left in a cell editor too; the
    // emptied results give their room back.
    for (wxGrid* g : {WxGrid1, WxGrid3})
        if (g->IsCellEditControlEnabled())
            g->DisableCellEditControl();
    distribucion->Ajusta(Grids());

    Evaluar ev;
    // A is square, and b, c and x have n rows, because "Orden" and the choice resize all five
    // grids together.
    const int n = WxGrid1->GetNumberRows();

    std::vector<int> columnas;
    for (int j = 0; j < n; ++j)
        columnas.push_back(j);
    // A's faulty cells are listed by row and column, b's by row only.
    const ListaCeldas listaA{WxEdit1, WxStaticText26, FormatoCelda::FilaColumna, 1};
    const ListaCeldas listaB{WxEdit1, WxStaticText26, FormatoCelda::SoloFila, 1};
    // b is examined only once A is clean.
    if (!CeldasValidas(ev, {WxGrid1, 0, n, columnas}, &listaA, WxMessageDialog2) ||
        !CeldasValidas(ev, {WxGrid3, 0, n, {0}}, &listaB, WxMessageDialog3))
        return;

    // Every cell has already passed CeldasValidas, and each is read through the same Evaluar ev.
    MatrizCuadrada a(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            a(i, j) = ValorExpresion(ev, TextoCelda(WxGrid1, i, j));

    const MatrizCuadrada lu = FactorizaLU(a);
    // Colours before any value, in the order the factorisation reaches the cells.
    for (int k = 0; k < n; ++k)
        for (int j = k; j < n; ++j)
        {
            // For n = 3, k = 0 paints (0,0), (0,1) and (0,2) red and (1,0) and (2,0) blue. Then k
            // = 1 paints (1,1) and (1,2) red and (2,1) blue, and k = 2 paints (2,2) red. Red thus
            // covers the diagonal and above, in U's caption colour, and blue the cells below it,
            // in L's.
            WxGrid2->SetCellTextColour(k, j, wxColour(wxT("red")));
            // At j = n - 1 there is no row j + 1 to colour.
            if (j + 1 <= n - 1)
                WxGrid2->SetCellTextColour(j + 1, k, wxColour(wxT("blue")));
        }

    std::vector<double> b(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        b[i] = ValorExpresion(ev, TextoCelda(WxGrid3, i, 0));

    // c is taken from lu and b first, because x is taken from lu and c.
    const std::vector<double> c = SustitucionAdelante(lu, b);
    const std::vector<double> x = SustitucionAtras(lu, c);

    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            WxGrid2->SetCellValue(i, j, FormatoNumero(lu(i, j), kDecimalesLU));
    // Bounded by c's size as well, so a shorter c fills only its own rows and leaves the rest
    // empty.
    for (int i = 0; i < n && i < static_cast<int>(c.size()); ++i)
        WxGrid4->SetCellValue(i, 0, FormatoNumero(c[i], kDecimalesC));
    for (int i = 0; i < n && i < static_cast<int>(x.size()); ++i)
        WxGrid5->SetCellValue(i, 0, FormatoNumero(x[i], kDecimalesX));

    // Only the result grids are refitted to their new values; A and b were fitted at the start.
    distribucion->Ajusta({WxGrid2, WxGrid4, WxGrid5});
    for (wxGrid* g : {WxGrid2, WxGrid4, WxGrid5})
        AlInicio(g);
}

// --- WxButton3Click: "Salir" -------------------------------------------------------

void EcusisDlg::WxButton3Click(wxCommandEvent& WXUNUSED(event))
{
    // Close(false) raises the close event, so quitting goes through OnClose's Destroy just like
    // the title bar's close box.
    Close(false);
}

// --- WxButton2Click: "Nuevos Datos" ------------------------------------------------

void EcusisDlg::WxButton2Click(wxCommandEvent& WXUNUSED(event))
{
    // Keeps the current order; only the values and the error list go.
    LimpiaGrids();
    VaciaListaCeldas(WxEdit1, WxStaticText26);
    distribucion->Ajusta(Grids());
    AlInicioTodos();
}

// --- grid cell changes: only the first entry of the table ever runs ------------------

void EcusisDlg::WxGrid5CellChange(wxGridEvent& WXUNUSED(event))
{
}

void EcusisDlg::WxGrid4CellChange(wxGridEvent& WXUNUSED(event))
{
}

void EcusisDlg::WxGrid3CellChange(wxGridEvent& WXUNUSED(event))
{
}

void EcusisDlg::WxGrid2CellChange(wxGridEvent& WXUNUSED(event))
{
}

// --- WxButton1Click: "Orden" -------------------------------------------------------

void EcusisDlg::WxButton1Click(wxCommandEvent& WXUNUSED(event))
{
    // Back to the 2x2 label and its credit copy.
    WxStaticText7->Show(true);
    WxStaticText17->Show(true);
    // The choice stays enabled and "Orden" disabled until an order is picked, so each insertion in
    // WxChoice1Selected starts from 2 rows.
    WxChoice1->Enable(true);
    WxButton1->Enable(false);

    const int filas = WxGrid1->GetNumberRows();
    if (filas > 2)
    {
        // For 7 rows, k = 5: rows and columns 2 to 6 go, leaving 2. b, c and x have one column, so
        // only their rows go.
        const int k = filas - 2;
        WxGrid1->DeleteRows(2, k);
        WxGrid1->DeleteCols(2, k);
        WxGrid2->DeleteRows(2, k);
        WxGrid2->DeleteCols(2, k);
        WxGrid3->DeleteRows(2, k);
        WxGrid4->DeleteRows(2, k);
        WxGrid5->DeleteRows(2, k);
    }

    for (int orden = 3; orden <= 10; ++orden)
        EtiquetaOrden(orden)->Show(false);
    for (int orden = 3; orden <= 10; ++orden)
        CreditoOrden(orden)->Show(false);

    // The values go anyway: emptied first, a long one does not size a column for good.
    LimpiaGrids();
    VaciaListaCeldas(WxEdit1, WxStaticText26);
    // Columns 0 and 1, rows 0 and 1, are sized as at start, and distribucion lays out around them
    // while the sample is still in place.
    MideConMuestra({0, 1}, 2, [this] { distribucion->Ajusta(Grids()); });
    AlInicioTodos();
}

// --- WxChoice1Selected: the order of the system --------------------------------------

void EcusisDlg::WxChoice1Selected(wxCommandEvent& WXUNUSED(event))
{
    const int s = WxChoice1->GetSelection();
    // Only the eight items give an order; an event without a selection changes nothing.
    if (s < 0 || s > 7)
        return;
    // "5x5" is item 2, so n = 5.
    const int n = s + 3;

    WxStaticText7->Show(false);
    WxStaticText17->Show(false);
    for (int orden = 3; orden <= 10; ++orden)
    {
        // Only the chosen order's label and credit show; the 2x2 pair was hidden just above.
        const bool esta = orden == n;
        EtiquetaOrden(orden)->Show(esta);
        CreditoOrden(orden)->Show(esta);
    }

    // The grids hold 2 rows here, so inserting q = n - 2 at index 2 gives n. For 5x5, q = 3 and 2
    // + 3 = 5. A and L/U also get q columns.
    const int q = s + 1;
    WxGrid1->InsertRows(2, q);
    WxGrid1->InsertCols(2, q);
    WxGrid2->InsertRows(2, q);
    WxGrid2->InsertCols(2, q);
    WxGrid3->InsertRows(2, q);
    WxGrid4->InsertRows(2, q);
    WxGrid5->InsertRows(2, q);

    std::vector<int> columnas;
    for (int j = 0; j < n; ++j)
        columnas.push_back(j);
    // The new cells come empty, but the values in the old rows go too.
    LimpiaGrids();
    // "Calcular" at order 2 after "Orden" may have listed cells emptied here
    VaciaListaCeldas(WxEdit1, WxStaticText26);
    // All n columns are sized, from a sample in row 0 only.
    MideConMuestra(columnas, 1, [this] { distribucion->Ajusta(Grids()); });
    AlInicioTodos();

    // Re-arms "Orden"; the order cannot change again until "Orden" cuts the grids back to 2.
    WxButton1->Enable(true);
    WxChoice1->Enable(false);
}

void EcusisDlg::WxGrid1CellChange(wxGridEvent& WXUNUSED(event))
{
}

// --- bound to no event ----------------------------------------------------------------

void EcusisDlg::WxEdit1Updated(wxCommandEvent& WXUNUSED(event))
{
}

// --- helpers --------------------------------------------------------------------------

wxStaticText* EcusisDlg::EtiquetaOrden(int orden) const
{
    // Index orden - 2, with out-of-range orders clamped: 1 gives the 2x2 label and 12 the 10x10
    // one. Order 5 gives index 3, WxStaticText10, "Sistemas de 5x5".
    wxStaticText* const etiquetas[] = {WxStaticText7, WxStaticText8, WxStaticText9, WxStaticText10,
                                       WxStaticText11, WxStaticText12, WxStaticText13, WxStaticText14,
                                       WxStaticText15};
    return etiquetas[orden < 2 ? 0 : (orden > 10 ? 8 : orden - 2)];
}

wxStaticText* EcusisDlg::CreditoOrden(int orden) const
{
    // Same index and clamping as EtiquetaOrden, so each credit copy pairs with the label of its
    // order.
    wxStaticText* const creditos[] = {WxStaticText17, WxStaticText18, WxStaticText19, WxStaticText20,
                                      WxStaticText21, WxStaticText22, WxStaticText23, WxStaticText24,
                                      WxStaticText25};
    return creditos[orden < 2 ? 0 : (orden > 10 ? 8 : orden - 2)];
}

void EcusisDlg::MideConMuestra(const std::vector<int>& columnas, int filas, const std::function<void()>& entre)
{
    // A and L/U are sized in the given columns and rows, b, c and x in their one column, all with
    // kDecimalesMuestra decimals.
    AjustaColumnas({{WxGrid1, columnas, filas}, {WxGrid2, columnas, filas}, {WxGrid3, {0}}, {WxGrid4, {0}},
                    {WxGrid5, {0}}},
                   kDecimalesMuestra, entre);
}

void EcusisDlg::LimpiaGrids()
{
    for (wxGrid* g : Grids())
        g->ClearGrid();
}

std::vector<wxGrid*> EcusisDlg::Grids() const
{
    // The order is A, L/U, b, c, x; LimpiaGrids, AlInicioTodos and the full Ajusta calls all take
    // the grids this way.
    return {WxGrid1, WxGrid2, WxGrid3, WxGrid4, WxGrid5};
}

void EcusisDlg::AlInicioTodos()
{
    for (wxGrid* g : Grids())
        AlInicio(g);
}

// --- grid set-up ----------------------------------------------------------------

namespace
{
void PreparaGrid(wxGrid* grid, int filas, int columnas)
{
    // The grids' places fit cells in the toolkit's face on Windows, "Segoe UI"
    // 9 pt: GTK's wider one would let A cover b and L/U cover the line at the
    // foot at the higher orders.
    const wxFont celdas = Fuente(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                                 wxT("Segoe UI"));
    CreaGrid(grid, filas, columnas, 50, 25, FuenteNormal(), celdas, celdas.Bold());
}
} // namespace
