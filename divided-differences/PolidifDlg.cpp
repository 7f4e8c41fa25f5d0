/*
 * Runs the interpolation dialog. The user picks a point count, types x and y values into two
 * side-by-side grids, and gets the divided-difference table. A consecutive run of points named in
 * the fit table then gives the polynomial, which can be shown expanded at chosen decimals,
 * evaluated at one x, or tabulated over a range. The handlers enable and disable controls so these
 * steps come in that order, and GuiaFoco is told where each step leads next. Each computation
 * rereads the cells through a fresh Evaluar, checks the fit table with RevisaIndices and the cells
 * with CeldasValidas, and only then calls DiferenciasDivididas. Distribucion repositions the grids
 * when one changes size, and GridPuntos keeps the x grid's rows scrolled with the y grid's.
 */
#include "PolidifDlg.h"

#include <optional>
#include <string>
#include <vector>

#include <wx/icon.h>
#include <wx/image.h>

#include "AparienciaDialogo.h"
#include "Campos.h"
#include "Creditos.h"
#include "DiferenciasDivididas.h"
#include "Distribucion.h"
#include "Evaluar.h"
#include "Expresiones.h"
#include "Foco.h"
#include "CajaMensaje.h"
#include "Rejillas.h"
#include "Tabulacion.h"
#include "Textos.h"

#include "Credito.xpm"
#include "Emblema.xpm"

// The emblem serves both as the window icon and as WxStaticBitmap1; the credit image goes into
// WxStaticBitmap2.
static const char* const* PolidifDlg_frmNewForm_XPM = Emblema_xpm;
static const char* const* PolidifDlg_WxStaticBitmap1_XPM = Emblema_xpm;
static const char* const* PolidifDlg_WxStaticBitmap2_XPM = Credito_xpm;

namespace
{
// Numbers in the tables and the sample that sizes their columns.
constexpr int kDecimalesTabla = 7;
// The emblem's own place, where it stands while the point grids leave it room.
const wxPoint kSitioEmblema(373, 165);

// A point grid that brings its partner's rows along whenever its own rows
// scroll: the cursor, the wheel, a bar and code (which sends no event) all
// scroll through ScrollWindow.
class GridPuntos : public wxGrid
{
public:
    using wxGrid::wxGrid;
    // Clears the partner's back pointer, so the grid that survives never calls a destroyed one.
    ~GridPuntos() override
    {
        if (pareja)
            pareja->pareja = nullptr;
    }

    // The link is made both ways, so scrolling either grid brings the other along.
    void Empareja(GridPuntos* otra)
    {
        pareja = otra;
        otra->pareja = this;
    }

    // The partner to the first row shown here. Called from a scroll, the scroll
    // position is the new one already (the view start is not yet), and the
    // partner, scrolled from here, must not scroll this grid in turn.
    void LlevaPareja()
    {
        // llevando is set on the partner while this grid scrolls it. When the partner's
        // ScrollWindow comes back here it returns at once, so the two grids do not scroll each
        // other endlessly.
        if (!pareja || llevando)
            return;
        const int fila = GetScrollPos(wxVERTICAL);
        // Already on the same row, so no scroll is issued at all.
        if (pareja->GetScrollPos(wxVERTICAL) == fila)
            return;
        pareja->llevando = true;
        // A -1 leaves the partner's horizontal position as it is.
        pareja->Scroll(-1, fila);
        pareja->llevando = false;
    }

    void ScrollWindow(int dx, int dy, const wxRect* rect) override
    {
        // The base scroll runs first so that GetScrollPos already gives the new row. Only vertical
        // moves matter: scrolling across the difference columns leaves the x grid alone.
        wxGrid::ScrollWindow(dx, dy, rect);
        if (dy != 0)
            LlevaPareja();
    }

private:
    // Set by Empareja; cleared by the partner's destructor.
    GridPuntos* pareja = nullptr;
    bool llevando = false;   // while its partner scrolls it
};
} // namespace

// --- event table ---------------------------------------------------------------

// clang-format off
wxBEGIN_EVENT_TABLE(PolidifDlg, wxDialog)
    EVT_CLOSE(PolidifDlg::OnClose)
    EVT_ACTIVATE(PolidifDlg::PolidifDlgActivate)
    EVT_CHOICE(ID_WXCHOICE3, PolidifDlg::WxChoice3Selected)
    EVT_BUTTON(ID_WXBUTTON9, PolidifDlg::WxButton9Click0)
    EVT_BUTTON(ID_WXBUTTON11, PolidifDlg::WxButton11Click0)
    EVT_BUTTON(ID_WXBUTTON10, PolidifDlg::WxButton10Click)
    EVT_BUTTON(ID_WXBUTTON8, PolidifDlg::WxButton8Click)
    EVT_TEXT(ID_WXEDIT2, PolidifDlg::WxEdit2Updated)
    EVT_BUTTON(ID_WXBUTTON7, PolidifDlg::WxButton7Click)
    EVT_GRID_CELL_CHANGED(PolidifDlg::WxGrid3CellChange)
    EVT_BUTTON(ID_WXBUTTON6, PolidifDlg::WxButton6Click)
    EVT_BUTTON(ID_WXBUTTON5, PolidifDlg::WxButton5Click)
    EVT_CHOICE(ID_WXCHOICE2, PolidifDlg::WxChoice2Selected)
    EVT_GRID_CELL_CHANGED(PolidifDlg::WxGrid2CellChange)
    EVT_BUTTON(ID_WXBUTTON4, PolidifDlg::WxButton4Click)
    EVT_BUTTON(ID_WXBUTTON3, PolidifDlg::WxButton3Click)
    EVT_CHOICE(ID_WXCHOICE1, PolidifDlg::WxChoice1Selected)
    EVT_BUTTON(ID_WXBUTTON2, PolidifDlg::WxButton2Click)
    EVT_BUTTON(ID_WXBUTTON1, PolidifDlg::WxButton1Click)
wxEND_EVENT_TABLE()
// clang-format on

// --- construction ----------------------------------------------------------------

PolidifDlg::PolidifDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                       const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, wxT("dialog"))
{
    // The controls must exist before Distribucion is given them. Until distribucion is set,
    // AjustaPuntos does nothing, so size events raised while the controls are built are harmless.
    CreateGUIControls();
    // The y grid stands beside the x grid, wherever that ends, up to the fit
    // table, which ends at the tabulation grid; the emblem gives way to the y grid.
    distribucion = std::make_unique<Distribucion>(this);
    distribucion->Empujan({WxGrid3}, {WxGrid1})
        .TopeDerecho(WxGrid1, {WxGrid2})
        .TopeDerecho(WxGrid2, {WxGrid4})
        .Emblema(WxStaticBitmap1, WxGrid1, WxGrid2)
        .Pareja(WxGrid3, WxGrid1);
}

PolidifDlg::~PolidifDlg()
{
}

// --- CreateGUIControls -------------------------------------------------------------

void PolidifDlg::CreateGUIControls()
{
    // Registers wx's image handlers before any bitmap is built from XPM data below.
    wxInitAllImageHandlers();

    // Each box is made once with a fixed text and shown later with ShowModal. GuiaFoco below also
    // refers to some of them.
    WxMessageDialog1 = cajas.Nueva(this, _(L"Error de Sintaxis en valores de x"), _(L"Error"), wxOK | wxCENTRE);
    WxMessageDialog2 = cajas.Nueva(this, _(L"Error de Sintaxis en valores de y"), _(L"Información"), wxOK | wxCENTRE);
    WxMessageDialog3 = cajas.Nueva(this, _(L"Verifique los valores"), _(L"Atención"), wxOK | wxCENTRE);
    WxMessageDialog4 = cajas.Nueva(this, _(L"Los valores deben ser consecutivos"), _(L"Atención"), wxOK | wxCENTRE);
    WxMessageDialog5 = cajas.Nueva(this, _(L"Inserte el parámetro Incremento"), _(L"Información"), wxOK | wxCENTRE);
    WxMessageDialog6 = cajas.Nueva(this, _(L"Inserte el parámetro Hasta"), _(L"Información"), wxOK | wxCENTRE);
    WxMessageDialog7 = cajas.Nueva(this, _(L"Inserte el parámetro Desde"), _(L"Información"), wxOK);
    WxMessageDialog8 = cajas.Nueva(this, _(L"Inserte un valor a evaluar"), _(L"Información"), wxOK);
    WxMessageDialog9 = cajas.Nueva(this, _(L"Opción inválida para la tabla actual"), _(L"Información"), wxOK);
    WxMessageDialog10 = cajas.Nueva(this, _(L"Complete la tabla de puntos para el ajuste"), _(L"Información"), wxOK);
    WxMessageDialog11 = cajas.Nueva(this, _(L"Error de Sintaxis en los parametros"), _(L"Error"), wxOK | wxCENTRE);
    WxMessageDialog12 = cajas.Nueva(this, TextoIncrementoNoPositivo(), _(L"Información"), wxOK);
    WxMessageDialog13 = cajas.Nueva(this, TextoDemasiadasFilas(kMaxFilasTabla), _(L"Información"), wxOK);
    WxMessageDialog14 = cajas.Nueva(this, TextoNoFinitos(), _(L"Información"), wxOK);

    WxStaticText11 = new wxStaticText(this, ID_WXSTATICTEXT11, _(L"Error en:"), wxPoint(572, 356),
                                      wxDefaultSize, 0, _(L"WxStaticText11"));
    WxStaticText11->Enable(false);
    WxStaticText11->SetForegroundColour(wxColour(255, 0, 0));
    WxStaticText11->SetFont(FuenteSeminegrita());
    GrisCuandoInactivo(WxStaticText11);
    AjustaEtiqueta(WxStaticText11);

    WxEdit8 = new wxTextCtrl(this, ID_WXEDIT8, wxEmptyString, wxPoint(642, 354), wxSize(150, 30), 0,
                             wxDefaultValidator, _(L"WxEdit8"));
    WxEdit8->Enable(false);
    WxEdit8->SetFont(FuenteNormal());

    // The entries read "2" to "12", so entry d - 2 stands for d decimals.
    wxArrayString decimales;
    for (int d = 2; d <= 12; ++d)
        decimales.Add(wxGetTranslation(FormatoEntero(d)));
    WxChoice3 = new wxChoice(this, ID_WXCHOICE3, wxPoint(733, 59), wxSize(35, 28), decimales, 0,
                             wxDefaultValidator, _(L"WxChoice3"));
    WxChoice3->Enable(false);
    WxChoice3->SetForegroundColour(wxColour(0, 0, 255));
    WxChoice3->SetFont(FuenteNormal());
    EleccionEstrecha(WxChoice3);
    WxChoice3->SetSelection(-1);

    WxStaticText10 = new wxStaticText(this, ID_WXSTATICTEXT10, _(L"Digitos decimales"), wxPoint(605, 62),
                                      wxDefaultSize, 0, _(L"WxStaticText10"));
    WxStaticText10->Enable(false);
    WxStaticText10->SetFont(FuenteNormal());
    AjustaEtiqueta(WxStaticText10);

    WxStaticText9 = new wxStaticText(this, ID_WXSTATICTEXT9, _(L"i"), wxPoint(9, 86), wxDefaultSize, 0,
                                     _(L"WxStaticText9"));
    WxStaticText9->SetForegroundColour(wxColour(0, 0, 255));
    WxStaticText9->SetFont(FuenteCursivaNegrita());
    AjustaEtiqueta(WxStaticText9);

    WxButton9 = new wxButton(this, ID_WXBUTTON9, _(L"Nuevo Polinomio"), wxPoint(322, 57), wxSize(136, 30), 0,
                             wxDefaultValidator, _(L"WxButton9"));
    WxButton9->Enable(false);
    WxButton9->SetForegroundColour(wxColour(wxT("BLUE")));
    WxButton9->SetFont(FuenteNormal());
    GrisCuandoInactivo(WxButton9);

    WxButton11 = new wxButton(this, ID_WXBUTTON11, _(L"Tabular"), wxPoint(1095, 27), wxSize(60, 30), 0,
                              wxDefaultValidator, _(L"WxButton11"));
    // The whole tabulation block starts hidden; WxButton10Click shows it and CierraPolinomio hides
    // it again.
    WxButton11->Show(false);
    WxButton11->SetFont(FuenteNormal());

    WxEdit7 = new wxTextCtrl(this, ID_WXEDIT7, wxEmptyString, wxPoint(172, 319), wxSize(580, 29), 0,
                             wxDefaultValidator, _(L"WxEdit7"));
    WxEdit7->Show(false);
    WxEdit7->SetFont(FuenteNormal());

    WxStaticText8 = new wxStaticText(this, ID_WXSTATICTEXT8, _(L"Incremento"), wxPoint(1017, 1), wxDefaultSize,
                                     0, _(L"WxStaticText8"));
    WxStaticText8->Show(false);
    WxStaticText8->SetFont(FuenteNormal());
    AjustaEtiqueta(WxStaticText8);

    WxStaticText7 = new wxStaticText(this, ID_WXSTATICTEXT7, _(L"Hasta"), wxPoint(960, 1), wxDefaultSize, 0,
                                     _(L"WxStaticText7"));
    WxStaticText7->Show(false);
    WxStaticText7->SetFont(FuenteNormal());
    AjustaEtiqueta(WxStaticText7);

    WxStaticText6 = new wxStaticText(this, ID_WXSTATICTEXT6, _(L"Desde"), wxPoint(885, 1), wxDefaultSize, 0,
                                     _(L"WxStaticText6"));
    WxStaticText6->Show(false);
    WxStaticText6->SetFont(FuenteNormal());
    AjustaEtiqueta(WxStaticText6);

    WxStaticBitmap2 = new wxStaticBitmap(this, ID_WXSTATICBITMAP2, wxBitmap(PolidifDlg_WxStaticBitmap2_XPM),
                                         wxPoint(156, 394), wxSize(90, 39));
    WxStaticBitmap2->SetFont(FuenteNormal());

    WxStaticText5 = new wxStaticText(this, ID_WXSTATICTEXT5, TEXTO_CREDITOS, wxPoint(6, 400), wxDefaultSize, 0,
                                     _(L"WxStaticText5"));
    WxStaticText5->SetForegroundColour(wxColour(0, 0, 128));
    WxStaticText5->SetFont(FuenteCredito(wxFONTSTYLE_NORMAL));
    AjustaEtiqueta(WxStaticText5);

    WxStaticBitmap1 = new wxStaticBitmap(this, ID_WXSTATICBITMAP1, wxBitmap(PolidifDlg_WxStaticBitmap1_XPM),
                                         kSitioEmblema, wxSize(150, 150));
    WxStaticBitmap1->SetFont(FuenteNormal());

    WxButton10 = new wxButton(this, ID_WXBUTTON10, _(L"Tabular Polinomio"), wxPoint(461, 57), wxSize(140, 30),
                              0, wxDefaultValidator, _(L"WxButton10"));
    WxButton10->Enable(false);
    WxButton10->SetFont(FuenteNormal());

    // The tabulation grid, filled by TablaDePolinomio through TabulaPolinomio.
    WxGrid4 = new wxGrid(this, ID_WXGRID4, wxPoint(891, 64), wxSize(245, 380), wxWANTS_CHARS);
    WxGrid4->Show(false);
    CreaGrid(WxGrid4, 14, 2, 100, 45, FuenteNormal());

    WxEdit6 = new wxTextCtrl(this, ID_WXEDIT6, wxEmptyString, wxPoint(1024, 27), wxSize(60, 31), 0,
                             wxDefaultValidator, _(L"WxEdit6"));
    WxEdit6->Show(false);
    WxEdit6->SetForegroundColour(wxColour(255, 0, 0));
    WxEdit6->SetFont(FuenteNormal());

    WxEdit5 = new wxTextCtrl(this, ID_WXEDIT5, wxEmptyString, wxPoint(953, 28), wxSize(60, 30), 0,
                             wxDefaultValidator, _(L"WxEdit5"));
    WxEdit5->Show(false);
    WxEdit5->SetForegroundColour(wxColour(0, 0, 255));
    WxEdit5->SetFont(FuenteNormal());

    WxEdit4 = new wxTextCtrl(this, ID_WXEDIT4, wxEmptyString, wxPoint(879, 28), wxSize(60, 30), 0,
                             wxDefaultValidator, _(L"WxEdit4"));
    WxEdit4->Show(false);
    WxEdit4->SetFont(FuenteNormal());

    WxEdit3 = new wxTextCtrl(this, ID_WXEDIT3, wxEmptyString, wxPoint(433, 352), wxSize(130, 30), 0,
                             wxDefaultValidator, _(L"WxEdit3"));
    WxEdit3->Enable(false);
    WxEdit3->SetForegroundColour(wxColour(255, 0, 0));
    WxEdit3->SetFont(FuenteNormal());
    GrisCuandoInactivo(WxEdit3);

    WxButton8 = new wxButton(this, ID_WXBUTTON8, _(L"Otro Valor"), wxPoint(258, 394), wxSize(90, 30), 0,
                             wxDefaultValidator, _(L"WxButton8"));
    WxButton8->Enable(false);
    WxButton8->SetFont(FuenteNormal());

    WxStaticText4 = new wxStaticText(this, ID_WXSTATICTEXT4, _(L"Resultado"), wxPoint(360, 354), wxDefaultSize,
                                     0, _(L"WxStaticText4"));
    WxStaticText4->Enable(false);
    WxStaticText4->SetFont(FuenteCursiva());
    AjustaEtiqueta(WxStaticText4);

    WxEdit2 = new wxTextCtrl(this, ID_WXEDIT2, wxEmptyString, wxPoint(131, 352), wxSize(90, 30), 0,
                             wxDefaultValidator, _(L"WxEdit2"));
    WxEdit2->Enable(false);
    WxEdit2->SetForegroundColour(wxColour(0, 128, 0));
    WxEdit2->SetFont(FuenteNormal());
    GrisCuandoInactivo(WxEdit2);

    WxStaticText1 = new wxStaticText(this, ID_WXSTATICTEXT1, _(L"Interpolar para x="), wxPoint(7, 352),
                                     wxDefaultSize, 0, _(L"WxStaticText1"));
    WxStaticText1->Enable(false);
    WxStaticText1->SetFont(FuenteCursiva());
    AjustaEtiqueta(WxStaticText1);

    WxButton7 = new wxButton(this, ID_WXBUTTON7, _(L"Evaluar"), wxPoint(258, 352), wxSize(90, 30), 0,
                             wxDefaultValidator, _(L"WxButton7"));
    WxButton7->Enable(false);
    WxButton7->SetFont(FuenteNormal());

    WxStaticText3 = new wxStaticText(this, ID_WXSTATICTEXT3, _(L"Ajustar para i="), wxPoint(772, 81),
                                     wxDefaultSize, 0, _(L"WxStaticText3"));
    WxStaticText3->SetForegroundColour(wxColour(0, 0, 255));
    WxStaticText3->SetFont(FuenteLigera());
    AjustaEtiqueta(WxStaticText3);

    WxStaticText2 = new wxStaticText(this, ID_WXSTATICTEXT2, _(L"Polinomio obtenido"), wxPoint(190, 1),
                                     wxDefaultSize, 0, _(L"WxStaticText2"));
    WxStaticText2->SetForegroundColour(wxColour(128, 0, 0));
    WxStaticText2->SetFont(FuenteSeminegrita());
    AjustaEtiqueta(WxStaticText2);

    // Made as GridPuntos so the cast in AjustaPuntos is valid and the pairing below works.
    auto* gridX = new GridPuntos(this, ID_WXGRID3, wxPoint(3, 109), wxSize(100, 75), wxWANTS_CHARS);
    WxGrid3 = gridX;
    CreaGrid(WxGrid3, 2, 1, 75, 25, FuenteNormal());
    // Its rows scroll with the y grid's, whose bar serves both: a bar of its own
    // would lie over its x values.
    WxGrid3->ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_NEVER);

    WxEdit1 = new wxTextCtrl(this, ID_WXEDIT1, wxEmptyString, wxPoint(10, 24), wxSize(713, 30), 0,
                             wxDefaultValidator, _(L"WxEdit1"));
    WxEdit1->Enable(false);
    WxEdit1->SetFont(FuenteNormal());

    WxButton6 = new wxButton(this, ID_WXBUTTON6, _(L"Polinomio"), wxPoint(228, 57), wxSize(90, 31), 0,
                             wxDefaultValidator, _(L"WxButton6"));
    WxButton6->Enable(false);
    WxButton6->SetForegroundColour(wxColour(wxT("BLUE")));
    WxButton6->SetFont(FuenteNormal());
    GrisCuandoInactivo(WxButton6);

    WxButton5 = new wxButton(this, ID_WXBUTTON5, _(L"Más puntos"), wxPoint(782, 24), wxSize(90, 30), 0,
                             wxDefaultValidator, _(L"WxButton5"));
    WxButton5->SetFont(FuenteNormal());

    // The entries read "3" to "10" and are shared by WxChoice1 and WxChoice2. Both handlers turn
    // selection s into s + 3 rows.
    wxArrayString puntos;
    for (int k = 3; k <= 10; ++k)
        puntos.Add(wxGetTranslation(FormatoEntero(k)));
    WxChoice2 = new wxChoice(this, ID_WXCHOICE2, wxPoint(836, 54), wxSize(35, 28), puntos, 0,
                             wxDefaultValidator, _(L"WxChoice2"));
    WxChoice2->SetFont(FuenteNormal());
    EleccionEstrecha(WxChoice2);
    WxChoice2->SetSelection(-1);

    WxGrid2 = new wxGrid(this, ID_WXGRID2, wxPoint(777, 113), wxSize(100, 75), wxWANTS_CHARS);
    CreaGrid(WxGrid2, 2, 1, 75, 25, FuenteNormal());

    WxButton4 = new wxButton(this, ID_WXBUTTON4, _(L"Salir"), wxPoint(785, 400), wxSize(90, 30), 0,
                             wxDefaultValidator, _(L"WxButton4"));
    WxButton4->SetFont(FuenteNormal());

    WxButton3 = new wxButton(this, ID_WXBUTTON3, _(L"Nuevos Datos"), wxPoint(650, 400), wxSize(128, 30), 0,
                             wxDefaultValidator, _(L"WxButton3"));
    WxButton3->Enable(false);
    WxButton3->SetForegroundColour(wxColour(wxT("RED")));
    WxButton3->SetFont(FuenteNormal());
    GrisCuandoInactivo(WxButton3);

    // The y grid: column 0 holds y, and later columns hold the differences of order 1 and up.
    auto* gridY = new GridPuntos(this, ID_WXGRID1, wxPoint(103, 109), wxSize(175, 75), wxWANTS_CHARS);
    WxGrid1 = gridY;
    CreaGrid(WxGrid1, 2, 2, 75, 25, FuenteNormal());
    // A point's x and y always side by side.
    gridY->Empareja(gridX);
    // GTK settles the room the bars take only once the grid is laid out, which
    // sizes the grid's cell window again and may move its first row.
    WxGrid1->GetGridWindow()->Bind(wxEVT_SIZE, [this](wxSizeEvent& ev) {
        ev.Skip();
        if (!IsBeingDeleted())
            CallAfter([this] { AjustaPuntos({}); });
    });

    // The point-count choice, which starts with nothing selected so that a first pick raises an
    // event.
    WxChoice1 = new wxChoice(this, ID_WXCHOICE1, wxPoint(97, 57), wxSize(35, 28), puntos, 0,
                             wxDefaultValidator, _(L"WxChoice1"));
    WxChoice1->SetForegroundColour(wxColour(0, 0, 0));
    WxChoice1->SetFont(FuenteNormal());
    EleccionEstrecha(WxChoice1);
    WxChoice1->SetSelection(-1);

    WxButton2 = new wxButton(this, ID_WXBUTTON2, _(L"Diferencias"), wxPoint(135, 57), wxSize(90, 30), 0,
                             wxDefaultValidator, _(L"WxButton2"));
    WxButton2->SetForegroundColour(wxColour(wxT("RED")));
    WxButton2->SetFont(FuenteNormal());
    GrisCuandoInactivo(WxButton2);

    WxButton1 = new wxButton(this, ID_WXBUTTON1, _(L"Mas puntos"), wxPoint(6, 57), wxSize(89, 30), 0,
                             wxDefaultValidator, _(L"WxButton1"));
    WxButton1->SetFont(FuenteNormal());

    SetTitle(_(L"Polidif"));
    SetIcon(wxIcon(PolidifDlg_frmNewForm_XPM));
    // The window is sized and centred before the columns and the dialog are fitted below.
    SetSize(8, 8, 1171, 488);
    Center();

    AjustaColumnas({{WxGrid1, {0, 1}}, {WxGrid2, {0}}, {WxGrid3, {0}}}, kDecimalesTabla,
                   [this] { AjustaDialogo(this); });
    // The column titles are set before the dialog is fitted, so they count in its size.
    TitulosPuntos();
    AjustaDialogo(this);

    // Reading order: the top band from the left (the fit table's own button and
    // choice at its end), the grids, the evaluation rows, then the tabulation block.
    OrdenTeclado({WxEdit1, WxButton1, WxChoice1, WxButton2, WxButton6, WxButton9, WxButton10, WxChoice3, WxButton5,
                  WxChoice2, WxGrid3, WxGrid1, WxGrid2, WxEdit7, WxEdit2, WxButton7, WxEdit3, WxEdit8, WxButton8,
                  WxButton3, WxButton4, WxEdit4, WxEdit5, WxEdit6, WxButton11, WxGrid4});
    CamposDeUnaLinea(this);

    // The step the user takes next.
    const Destino primerPunto(WxGrid3, 0, 0);
    const Destino primerAjuste(WxGrid2, 0, 0);
    foco = std::make_unique<GuiaFoco>(
        this,
        std::vector<PasoFoco>{
            {WxChoice1, {primerPunto}},
            {WxButton1, {WxChoice1}},
            {WxButton2, {primerAjuste}},
            {WxChoice2, {primerAjuste}},
            {WxButton5, {WxChoice2}},
            {WxButton6, {WxEdit2}},
            {WxButton9, {primerAjuste}},
            {WxButton7, {WxButton8}},
            {WxButton8, {WxEdit2}},
            {WxButton3, {primerPunto}},
            {WxButton10, {WxEdit4}},
        },
        std::vector<CajaFoco>{
            {WxMessageDialog3, {primerAjuste}},
            {WxMessageDialog10, {primerAjuste}},
            {WxMessageDialog4, {primerAjuste}},
            {WxMessageDialog12, {WxEdit6}},
            {WxMessageDialog13, {WxEdit6}},
        });
    // The session opens at the first x cell, where the points are typed.
    foco->Inicio(primerPunto);
}

// --- handlers, in table order --------------------------------------------------------

// The close box.
void PolidifDlg::OnClose(wxCloseEvent& WXUNUSED(event))
{
    // Destroys the dialog whether or not the close could be vetoed. As the only top window, its
    // removal lets the application end.
    Destroy();
}

// The dialog's activation.
void PolidifDlg::PolidifDlgActivate(wxActivateEvent& WXUNUSED(event))
{
}

// "Digitos decimales": the polynomial again at the chosen decimals.
void PolidifDlg::WxChoice3Selected(wxCommandEvent& WXUNUSED(event))
{
    // MuestraPolinomio rereads and rechecks every cell. A change of decimals after editing the
    // cells therefore shows the new polynomial, or the message for the first fault found.
    foco->TrasElEvento(WxChoice3, [this] { MuestraPolinomio(); });
}

// "Nuevo Polinomio"
void PolidifDlg::WxButton9Click0(wxCommandEvent& WXUNUSED(event))
{
    // CierraPolinomio leaves "Polinomio" alone, so it is re-enabled here to let a new run be
    // built, possibly from other points.
    CierraPolinomio();
    WxButton6->Enable(true);
}

// "Tabular": the polynomial from Desde to Hasta by Incremento.
void PolidifDlg::WxButton11Click0(wxCommandEvent& WXUNUSED(event))
{
    // The fit table and its cells are checked again here. Passing false keeps the polynomial
    // field's enabled state as it was.
    Evaluar ev;
    const std::optional<PuntosInterpolacion> ajuste = PolinomioAjuste(ev, false);
    if (!ajuste)
        return;

    // Old values are cleared first, so cells the new run leaves untouched keep none of the last
    // one's numbers.
    WxGrid4->ClearGrid();
    // The table is built from the Newton form, not from the expanded coefficients in the
    // polynomial field.
    TabulaPolinomio(ev, FormaDeNewton(ajuste->x, ajuste->y));
    // A table of any length shows its labels and both columns side by side; an
    // emptied or shorter one gives its room back.
    AjustaGrid(WxGrid4);
}

// "Tabular Polinomio": shows the tabulation block.
void PolidifDlg::WxButton10Click(wxCommandEvent& WXUNUSED(event))
{
    WxStaticText6->Show(true);
    WxStaticText7->Show(true);
    WxStaticText8->Show(true);
    WxEdit4->Show(true);
    WxEdit5->Show(true);
    WxEdit6->Show(true);
    WxButton11->Show(true);
    WxGrid4->Show(true);
    // the fit table's room now ends at the tabulation grid
    distribucion->Ajusta({WxGrid2, WxGrid4});
}

// "Otro Valor"
void PolidifDlg::WxButton8Click(wxCommandEvent& WXUNUSED(event))
{
    // Undoes what Evaluar's success did at 865 to 868: the x field is reopened empty, the result
    // is emptied and disabled, and only Evaluar is offered.
    WxEdit2->Clear();
    WxEdit3->Clear();
    WxEdit3->Enable(false);
    WxEdit2->Enable(true);
    WxButton7->Enable(true);
    WxButton8->Enable(false);
}

// The "Interpolar para x=" field: typing changes nothing else.
void PolidifDlg::WxEdit2Updated(wxCommandEvent& WXUNUSED(event))
{
}

// "Evaluar": the polynomial at x.
void PolidifDlg::WxButton7Click(wxCommandEvent& WXUNUSED(event))
{
    // The run and its cells are rechecked on each press, so edits made since "Polinomio" are taken
    // up.
    Evaluar ev;
    const std::optional<PuntosInterpolacion> ajuste = PolinomioAjuste(ev, false);
    if (!ajuste)
        return;
    const FormaNewton forma = FormaDeNewton(ajuste->x, ajuste->y);

    Evaluar evX;
    // The x field is checked only after the points pass. Its own empty or faulty text brings
    // WxMessageDialog8 or WxMessageDialog11, and the controls stay unchanged.
    if (!AvisaCampos(evX, {{WxEdit2, WxMessageDialog8}}, WxMessageDialog11).Validos())
        return;

    // From here only "Otro Valor" reopens the x field.
    WxEdit3->Enable(true);
    WxButton8->Enable(true);
    WxButton7->Enable(false);
    WxEdit2->Enable(false);
    // The field is read with the same evaluator it was checked with.
    const double x = ValorExpresion(evX, PrimeraLinea(WxEdit2));
    // The result is shown at the table's 7 decimals, whatever the "Digitos decimales" choice says.
    MuestraTexto(WxEdit3, FormatoNumero(forma.Valor(x), kDecimalesTabla));
}

// The x grid (only the first grid entry of the table runs, for every grid).
void PolidifDlg::WxGrid3CellChange(wxGridEvent& WXUNUSED(event))
{
}

// "Polinomio"
void PolidifDlg::WxButton6Click(wxCommandEvent& WXUNUSED(event))
{
    MuestraPolinomio();
}

// "Más puntos" of the fit table.
void PolidifDlg::WxButton5Click(wxCommandEvent& WXUNUSED(event))
{
    // Back to two rows: rows 0 and 1 keep what was typed, and the choice is offered again.
    WxChoice2->Enable(true);
    WxButton5->Enable(false);
    const int filas = WxGrid2->GetNumberRows();
    if (filas > 2)
        WxGrid2->DeleteRows(2, filas - 2);
    // The kept column is resized to fit the table's 7-decimal sample.
    AjustaColumnas({{WxGrid2, {0}}}, kDecimalesTabla);
    // The table is brought back to its first row before it is resized.
    AlInicio(WxGrid2);
    AjustaGrid(WxGrid2);
}

// The fit table's number of rows.
void PolidifDlg::WxChoice2Selected(wxCommandEvent& WXUNUSED(event))
{
    // A selection of -1 would mean no entry, and it is ignored.
    const int seleccion = WxChoice2->GetSelection();
    if (seleccion < 0)
        return;
    const int puntos = WxGrid1->GetNumberRows();
    // For example, selection 2 asks for 5 rows. With only 4 points, message 9 is shown, the table
    // is left as it is and the choice stays enabled.
    const int filas = seleccion + 3;
    if (filas > puntos)
    {
        foco->TrasElEvento(WxChoice2, [this] { WxMessageDialog9->ShowModal(); });
        return;
    }
    // The choice is offered only while the fit table has its two rows.
    const int actuales = WxGrid2->GetNumberRows();
    if (filas > actuales)
        WxGrid2->InsertRows(2, filas - actuales);
    AjustaColumnas({{WxGrid2, {0}}}, kDecimalesTabla);
    WxButton5->Enable(true);
    WxChoice2->Enable(false);
    // Nine or ten rows would reach the bad-cell list below: they scroll there.
    AlInicio(WxGrid2);
    AjustaGrid(WxGrid2);
}

// The fit table.
void PolidifDlg::WxGrid2CellChange(wxGridEvent& WXUNUSED(event))
{
}

// "Salir"
void PolidifDlg::WxButton4Click(wxCommandEvent& WXUNUSED(event))
{
    // Close(false) lets OnClose run, which destroys the dialog.
    Close(false);
}

// "Nuevos Datos"
void PolidifDlg::WxButton3Click(wxCommandEvent& WXUNUSED(event))
{
    // Turns the polynomial and tabulation off, then returns the buttons to their state before
    // "Diferencias".
    CierraPolinomio();
    WxButton2->Enable(true);
    WxButton6->Enable(false);
    WxButton3->Enable(false);
    // ClearGrid empties the cells but keeps the row and column counts, so the point count chosen
    // before remains.
    WxGrid1->ClearGrid();
    WxGrid2->ClearGrid();
    WxGrid3->ClearGrid();
    // the cells a list of faulty cells names are empty now
    VaciaListaCeldas(WxEdit8, WxStaticText11);
    // back to the opening widths, the emblem and the fit table's room back,
    // every table at its first row
    AlInicio(WxGrid2);
    AjustaGrid(WxGrid2);
    AlInicio(WxGrid3);
    AlInicio(WxGrid1);
    AjustaPuntos({WxGrid3, WxGrid1});
}

// The number of points.
void PolidifDlg::WxChoice1Selected(wxCommandEvent& WXUNUSED(event))
{
    // As with WxChoice2, -1 means nothing is chosen.
    const int seleccion = WxChoice1->GetSelection();
    if (seleccion < 0)
        return;
    // The choice is offered only while the table has its two points.
    const int puntos = seleccion + 3;
    const int actuales = WxGrid1->GetNumberRows();
    if (puntos > actuales)
    {
        // Both grids gain the same rows, so each x stays beside its y. For example, selection 0
        // gives 3 points and inserts 1 row after the first two.
        WxGrid1->InsertRows(2, puntos - actuales);
        WxGrid3->InsertRows(2, puntos - actuales);
    }
    const int columnas = WxGrid1->GetNumberCols();
    // The y grid needs y plus the orders 1 to puntos - 1, so it has as many columns as points: 3
    // points give y, d^1fi and d^2fi.
    if (puntos > columnas)
        WxGrid1->InsertCols(2, puntos - columnas);

    std::vector<int> todas;
    for (int c = 0; c < WxGrid1->GetNumberCols(); ++c)
        todas.push_back(c);
    // Every column of the y grid is sized, the new difference columns included.
    AjustaColumnas({{WxGrid1, todas}, {WxGrid3, {0}}}, kDecimalesTabla);
    WxButton1->Enable(true);
    WxChoice1->Enable(false);
    VaciaListaCeldas(WxEdit8, WxStaticText11);
    // The new columns are given their titles.
    TitulosPuntos();
    AlInicio(WxGrid3);
    AlInicio(WxGrid1);
    AjustaPuntos({WxGrid3, WxGrid1});
}

// "Diferencias": the divided-difference table.
void PolidifDlg::WxButton2Click(wxCommandEvent& WXUNUSED(event))
{
    // "Digitos decimales" is off while the cells are checked and returns only on success.
    WxChoice3->Enable(false);

    Evaluar ev;
    const int puntos = WxGrid1->GetNumberRows();
    // Every point, rows 1 to puntos, must be valid before any difference is shown.
    if (!VerificaCeldasAjuste(ev, 1, puntos))
        return;

    WxButton3->Enable(true);
    WxChoice3->Enable(true);

    std::vector<double> x(puntos);
    std::vector<double> y(puntos);
    for (int i = 0; i < puntos; ++i)
    {
        // Cells are read only after they passed, with the same evaluator.
        y[i] = ValorExpresion(ev, TextoCelda(WxGrid1, i, 0));
        x[i] = ValorExpresion(ev, TextoCelda(WxGrid3, i, 0));
    }

    const int columnas = WxGrid1->GetNumberCols();
    // Every difference cell is set to a space first, so cells below the triangle keep no numbers
    // from an earlier table.
    for (int c = 1; c < columnas; ++c)
        for (int r = 0; r < puntos; ++r)
            WxGrid1->SetCellValue(r, c, wxT(" "));

    const std::vector<std::vector<double>> D = TablaDiferencias(x, y);
    // j + 1 < columnas stops the writing at the grid's last column. With 3 points and 3 columns,
    // order 1 fills rows 0 and 1 of column 1, and order 2 fills row 0 of column 2.
    for (int j = 0; j + 1 < puntos && j + 1 < columnas; ++j)
        for (int i = 0; i + 1 + j < puntos; ++i)
            WxGrid1->SetCellValue(i, j + 1, FormatoNumero(D[i][j + 1], kDecimalesTabla));
    // All grids go back to their first rows, and Distribucion re-lays them out.
    AlInicio(WxGrid3);
    AlInicio(WxGrid1);
    AjustaPuntos({WxGrid3, WxGrid1});

    // The polynomial can now be asked for, and the differences cannot be taken again until "Nuevos
    // Datos".
    WxButton6->Enable(true);
    WxButton2->Enable(false);
}

// "Mas puntos" of the point table.
void PolidifDlg::WxButton1Click(wxCommandEvent& WXUNUSED(event))
{
    // Back to two points, with only y and the first difference column, and the point count is
    // offered again.
    WxChoice1->Enable(true);
    WxButton1->Enable(false);
    const int filas = WxGrid1->GetNumberRows();
    if (filas > 2)
    {
        WxGrid1->DeleteRows(2, filas - 2);
        // The x grid is trimmed by its own row count.
        WxGrid3->DeleteRows(2, WxGrid3->GetNumberRows() - 2);
    }
    const int columnas = WxGrid1->GetNumberCols();
    if (columnas > 2)
        WxGrid1->DeleteCols(2, columnas - 2);
    // Only the two remaining columns of the y grid are resized, along with the x column.
    AjustaColumnas({{WxGrid1, {0, 1}}, {WxGrid3, {0}}}, kDecimalesTabla);
    // the cells a list of faulty cells names are gone or empty
    VaciaListaCeldas(WxEdit8, WxStaticText11);
    AlInicio(WxGrid3);
    AlInicio(WxGrid1);
    AjustaPuntos({WxGrid3, WxGrid1});
}

// --- methods bound to no event --------------------------------------------------------

void PolidifDlg::WxRadioButton1Click(wxCommandEvent& WXUNUSED(event))
{
}

void PolidifDlg::WxRadioButton2Click(wxCommandEvent& WXUNUSED(event))
{
}

void PolidifDlg::WxButton9Click(wxCommandEvent& WXUNUSED(event))
{
}

void PolidifDlg::WxButton11Click(wxCommandEvent& WXUNUSED(event))
{
}

// --- the polynomial -------------------------------------------------------------------

bool PolidifDlg::VerificaIndices(int& primero, int& filas)
{
    // Each fit cell is read as plain UTF-8 text for RevisaIndices.
    std::vector<std::string> celdas;
    for (int r = 0; r < WxGrid2->GetNumberRows(); ++r)
    {
        celdas.push_back(TextoPlano(TextoCelda(WxGrid2, r, 0)));
    }
    // what was typed reads whole once it is read
    AjustaGrid(WxGrid2);
    const RevisionIndices revision = RevisaIndices(celdas, WxGrid1->GetNumberRows());
    // The three tests are independent, so one press can bring two or three messages in this order.
    if (revision.fueraDeRango)
        WxMessageDialog3->ShowModal();
    if (revision.incompleta)
        WxMessageDialog10->ShowModal();
    if (revision.noConsecutivos)
        WxMessageDialog4->ShowModal();
    // The outputs are set even when the table is refused. For example, cells "2", "3", "4" give
    // primero 2 and filas 3.
    primero = revision.primero;
    filas = revision.filas;
    return revision.valida();
}

bool PolidifDlg::VerificaCeldasAjuste(Evaluar& ev, int primero, int filas)
{
    // A list left by an earlier refusal is stale once the run is checked again.
    VaciaListaCeldas(WxEdit8, WxStaticText11);
    // The y column and the x column each name their faulty cells in WxEdit8 in their own
    // FormatoCelda style.
    const ListaCeldas listaY{WxEdit8, WxStaticText11, FormatoCelda::FilaCero, 0};
    const ListaCeldas listaX{WxEdit8, WxStaticText11, FormatoCelda::SoloFila, 0};
    // x is examined only once y is clean.
    return CeldasValidas(ev, {WxGrid1, primero - 1, filas, {0}}, &listaY, WxMessageDialog2) &&
           CeldasValidas(ev, {WxGrid3, primero - 1, filas, {0}}, &listaX, WxMessageDialog1);
}

// Called only after both checks pass. desdePolinomio is true only from MuestraPolinomio, which
// writes the polynomial field, so only then is that field enabled.
void PolidifDlg::EstadosPolinomio(bool desdePolinomio)
{
    WxButton9->Enable(true);
    WxStaticText1->Enable(true);
    WxStaticText4->Enable(true);
    WxButton7->Enable(true);
    WxEdit2->Enable(true);
    if (desdePolinomio)
        WxEdit1->Enable(true);
    WxEdit7->Clear();
    WxStaticText10->Enable(true);
    WxChoice3->Enable(true);
    WxButton6->Enable(false);
}

PuntosInterpolacion PolidifDlg::ConstruyePolinomio(Evaluar& ev, int primero, int filas)
{
    // The x values come from the x grid and the y values from column 0 of the y grid, at rows
    // primero - 1 onward. For primero 2 and filas 3, these are rows 1, 2 and 3.
    PuntosInterpolacion puntos{std::vector<double>(filas), std::vector<double>(filas)};
    for (int k = 0; k < filas; ++k)
        puntos.x[k] = ValorExpresion(ev, TextoCelda(WxGrid3, primero - 1 + k, 0));
    for (int k = 0; k < filas; ++k)
        puntos.y[k] = ValorExpresion(ev, TextoCelda(WxGrid1, primero - 1 + k, 0));
    return puntos;
}

std::optional<PuntosInterpolacion> PolidifDlg::PolinomioAjuste(Evaluar& ev, bool desdePolinomio)
{
    int primero = 0;
    int filas = 0;
    // Both checks come before any control changes, so a refused run leaves the dialog as it was.
    if (!VerificaIndices(primero, filas) || !VerificaCeldasAjuste(ev, primero, filas))
        return std::nullopt;
    EstadosPolinomio(desdePolinomio);
    return ConstruyePolinomio(ev, primero, filas);
}

void PolidifDlg::MuestraPolinomio()
{
    Evaluar ev;
    const std::optional<PuntosInterpolacion> ajuste = PolinomioAjuste(ev, true);
    if (!ajuste)
        return;
    // The shown text uses the expanded coefficients, whose degree is P.size() - 1.
    const std::vector<double> P = PolinomioExpandido(ajuste->x, ajuste->y);
    const int decimales = DecimalesElegidos(WxChoice3, 2);
    TextoPolinomio(WxEdit1, P, static_cast<int>(P.size()) - 1, decimales);
    // Tabulation becomes available only once a polynomial has been shown.
    WxButton10->Enable(true);
}

void PolidifDlg::TabulaPolinomio(Evaluar& ev, const FormaNewton& forma)
{
    const CamposTabla campos{{WxEdit4, WxMessageDialog7}, {WxEdit5, WxMessageDialog6},
                             {WxEdit6, WxMessageDialog5}, WxMessageDialog11,
                             WxMessageDialog14, WxMessageDialog12, WxMessageDialog13};
    // The lambda holds forma by reference, which is valid because TablaDePolinomio finishes inside
    // this call.
    TablaDePolinomio(WxGrid4, ev, campos, [&forma](double x) { return forma.Valor(x); });
}

// The reverse of EstadosPolinomio, plus hiding and emptying the tabulation block. "Polinomio" is
// left for the caller to set.
void PolidifDlg::CierraPolinomio()
{
    WxStaticText10->Enable(false);
    WxChoice3->Enable(false);
    WxEdit1->Enable(false);
    WxEdit1->Clear();
    WxEdit2->Clear();
    WxEdit3->Clear();
    WxStaticText1->Enable(false);
    WxStaticText4->Enable(false);
    WxButton7->Enable(false);
    WxButton8->Enable(false);
    WxEdit2->Enable(false);
    WxEdit3->Enable(false);
    WxStaticText6->Show(false);
    WxStaticText7->Show(false);
    WxStaticText8->Show(false);
    WxEdit4->Show(false);
    WxEdit5->Show(false);
    WxEdit6->Show(false);
    WxEdit4->Clear();
    WxEdit5->Clear();
    WxEdit6->Clear();
    WxButton11->Show(false);
    WxGrid4->Show(false);
    WxGrid4->ClearGrid();
    AlInicio(WxGrid4);
    WxButton10->Enable(false);
    WxButton9->Enable(false);
    // the fit table's room no longer ends at the tabulation grid
    distribucion->Ajusta({WxGrid2, WxGrid4});
}

// --- the point grids ------------------------------------------------------------------

void PolidifDlg::AjustaPuntos(std::initializer_list<wxGrid*> medidos)
{
    // Size events can arrive before the constructor has made distribucion.
    if (!distribucion)
        return;
    distribucion->Ajusta(medidos);
    // the x grid's rows follow the y grid's, wherever its new size left them
    static_cast<GridPuntos*>(WxGrid1)->LlevaPareja();
}

void PolidifDlg::TitulosPuntos()
{
    WxGrid3->SetColLabelValue(0, wxT("x"));
    WxGrid1->SetColLabelValue(0, wxT("y"));
    // Column k of the y grid is titled with its order: column 3 reads "d^3fi". Order 9 covers the
    // ten points the choice allows at most.
    for (int orden = 1; orden <= 9; ++orden)
        WxGrid1->SetColLabelValue(orden, wxString::Format(wxT("d^%dfi"), orden));
}
