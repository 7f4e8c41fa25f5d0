/*
 * Runs the interpolation dialog. The user picks a point count and types x and y expressions into
 * WxGrid1. "Calcular" then writes the expanded polynomial into WxEdit1, after which a value of x
 * can be evaluated into WxEdit3, or the polynomial tabulated from Desde to Hasta by Incremento
 * into WxGrid2. Each action that needs the points first calls VerificaPuntos, which refreshes the
 * bad-cell list and shows the syntax box; only then does ConstruyePolinomio read the cells with
 * the same Evaluar. The order of steps is kept by enabling and disabling controls, Distribucion
 * refits the dialog around both grids, and GuiaFoco moves focus to the next step.
 */
#include "CardipolDlg.h"

#include <optional>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Creditos.h"
#include "Credito.xpm"
#include "Curva.xpm"
#include "AparienciaDialogo.h"
#include "Campos.h"
#include "Distribucion.h"
#include "Expresiones.h"
#include "Foco.h"
#include "CajaMensaje.h"
#include "Rejillas.h"
#include "Tabulacion.h"
#include "Textos.h"
#include "Emblema.xpm"
#include "Evaluar.h"
#include "PolinomiosCardinales.h"

// Title-bar icon image; the two below feed the emblem and credit bitmaps placed in
// CreateGUIControls.
static const char* const* CardipolDlg_frmNewForm_XPM = Curva_xpm;
static const char* const* CardipolDlg_WxStaticBitmap1_XPM = Emblema_xpm;
static const char* const* CardipolDlg_WxStaticBitmap2_XPM = Credito_xpm;

namespace
{
// The sample the point table's columns are sized for, then emptied.
const int kDecimalesMuestra = 15;
// The tabulation grid as the dialog opens with it.
const wxRect kRectTabla(593, 64, 225, 380);
} // namespace

// --- event table ------------------------------------------------------------

// clang-format off
wxBEGIN_EVENT_TABLE(CardipolDlg, wxDialog)
    EVT_CLOSE(CardipolDlg::OnClose)
    EVT_ACTIVATE(CardipolDlg::CardipolDlgActivate)
    EVT_BUTTON(ID_WXBUTTON8, CardipolDlg::WxButton8Click)
    EVT_TEXT(ID_WXEDIT6, CardipolDlg::WxEdit6Updated)
    EVT_TEXT(ID_WXEDIT5, CardipolDlg::WxEdit5Updated)
    EVT_TEXT(ID_WXEDIT4, CardipolDlg::WxEdit4Updated)
    EVT_GRID_CELL_CHANGED(CardipolDlg::WxGrid2CellChange)
    EVT_CHOICE(ID_WXCHOICE2, CardipolDlg::WxChoice2Selected)
    EVT_BUTTON(ID_WXBUTTON7, CardipolDlg::WxButton7Click)
    EVT_BUTTON(ID_WXBUTTON6, CardipolDlg::WxButton6Click)
    EVT_BUTTON(ID_WXBUTTON5, CardipolDlg::WxButton5Click)
    EVT_TEXT(ID_WXEDIT2, CardipolDlg::WxEdit2Updated)
    EVT_BUTTON(ID_WXBUTTON4, CardipolDlg::WxButton4Click)
    EVT_BUTTON(ID_WXBUTTON3, CardipolDlg::WxButton3Click)
    EVT_TEXT(ID_WXEDIT1, CardipolDlg::WxEdit1Updated)
    EVT_BUTTON(ID_WXBUTTON2, CardipolDlg::WxButton2Click)
    EVT_BUTTON(ID_WXBUTTON1, CardipolDlg::WxButton1Click)
    EVT_CHOICE(ID_WXCHOICE1, CardipolDlg::WxChoice1Selected)
    EVT_GRID_CELL_CHANGED(CardipolDlg::WxGrid1CellChange)
wxEND_EVENT_TABLE()
// clang-format on

// --- construction -----------------------------------------------------------

CardipolDlg::CardipolDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style)
{
    // Creates every child control first, because the Distribucion rules below take these pointers
    // and they hold nothing before this call.
    CreateGUIControls();
    // The point table's room ends at the column of controls on its right and
    // above the polynomial; the tabulation grid widens with its values and the
    // dialog with it, its height staying the block's.
    distribucion = std::make_unique<Distribucion>(this);
    distribucion->TopeDerecho(WxGrid1, {WxButton2, WxStaticText5, WxEdit2, WxButton5, WxStaticText6, WxEdit3,
                                        WxButton6, WxButton7})
        .TopeInferior(WxGrid1, {WxStaticText3})
        .AltoFijo(WxGrid2);
}

// Nothing is freed by hand: wxWidgets destroys the child controls with the dialog, and foco and
// distribucion are released by their unique_ptr.
CardipolDlg::~CardipolDlg()
{
}

// --- layout -----------------------------------------------------------------

void CardipolDlg::CreateGUIControls()
{
    // Registers the toolkit's image handlers once, before any bitmap below is built.
    wxInitAllImageHandlers();

    // Each box is created once here, kept in cajas and reused by every handler. Boxes 1 to 3 ask
    // for the Desde, Hasta and Incremento parameters. Box 4 is the one syntax-error box for
    // points, x and parameters, and box 5 asks for x.
    WxMessageDialog1 = cajas.Nueva(this, _(L"Inserte el parámetro desde"), _(L"Información"), wxOK);
    WxMessageDialog2 = cajas.Nueva(this, _(L"Inserte el parámetro hasta"), _(L"Información"), wxOK);
    WxMessageDialog3 = cajas.Nueva(this, _(L"Inserte el parámetro incremento"), _(L"Información"), wxOK);
    WxMessageDialog4 = cajas.Nueva(this, _(L"Error de Sintaxis en los parámetros"), _(L"Error"), wxOK | wxCENTRE);
    WxMessageDialog5 = cajas.Nueva(this, _(L"Inserte un valor para x"), _(L"Información"), wxOK);
    // Boxes 6 to 8 take their texts from shared helpers; box 7's text is built from
    // kMaxFilasTabla.
    WxMessageDialog6 = cajas.Nueva(this, TextoIncrementoNoPositivo(), _(L"Información"), wxOK);
    WxMessageDialog7 = cajas.Nueva(this, TextoDemasiadasFilas(kMaxFilasTabla), _(L"Información"), wxOK);
    WxMessageDialog8 = cajas.Nueva(this, TextoNoFinitos(), _(L"Información"), wxOK);

    // Fonts are built once and shared by the controls below; tabla, FuenteNormal at 12, is used
    // only by the point grid WxGrid1.
    const wxFont estandar = FuenteNormal();
    const wxFont tabla = FuenteNormal(12);
    const wxFont tituloNegrita = FuenteSeminegrita();
    const wxFont encabezado = FuenteSeminegrita(wxFONTSTYLE_NORMAL);
    const wxFont etiquetaNegrita = FuenteCursivaNegrita();
    const wxFont etiquetaCursiva = FuenteCursiva();
    const wxFont credito = FuenteCredito(wxFONTSTYLE_ITALIC);

    // WxEdit7 and the red WxStaticText11 label form the bad-cell list: VerificaPuntos passes both
    // to VaciaListaCeldas first, then to the ListaCeldas that CeldasValidas reports into.
    WxEdit7 = new wxTextCtrl(this, ID_WXEDIT7, wxT(""), wxPoint(346, 368), wxSize(150, 30), 0,
                             wxDefaultValidator, _(L"WxEdit7"));
    WxEdit7->Enable(false);
    WxEdit7->SetFont(estandar);

    WxStaticText11 = new wxStaticText(this, ID_WXSTATICTEXT11, _(L"Error en:"), wxPoint(272, 375),
                                      wxDefaultSize, 0, _(L"WxStaticText11"));
    WxStaticText11->Enable(false);
    WxStaticText11->SetForegroundColour(wxColour(255, 0, 0));
    WxStaticText11->SetFont(tituloNegrita);
    GrisCuandoInactivo(WxStaticText11);
    AjustaEtiqueta(WxStaticText11);

    // WxButton8 down to WxGrid2 make up the tabulation block: created hidden, shown together by
    // WxButton7Click and hidden together by OcultaTabulacion.
    WxButton8 = new wxButton(this, ID_WXBUTTON8, _(L"Tabular"), wxPoint(783, 24), wxSize(60, 30), 0,
                             wxDefaultValidator, _(L"WxButton8"));
    WxButton8->Show(false);
    WxButton8->SetFont(estandar);

    WxStaticText10 = new wxStaticText(this, ID_WXSTATICTEXT10, _(L"Incremento"), wxPoint(680, 0),
                                      wxDefaultSize, 0, _(L"WxStaticText10"));
    WxStaticText10->Show(false);
    WxStaticText10->SetFont(estandar);
    AjustaEtiqueta(WxStaticText10);

    WxStaticText9 = new wxStaticText(this, ID_WXSTATICTEXT9, _(L"Hasta"), wxPoint(618, 1), wxDefaultSize,
                                     0, _(L"WxStaticText9"));
    WxStaticText9->Show(false);
    WxStaticText9->SetFont(estandar);
    AjustaEtiqueta(WxStaticText9);

    WxStaticText8 = new wxStaticText(this, ID_WXSTATICTEXT8, _(L"Desde"), wxPoint(561, 2), wxDefaultSize,
                                     0, _(L"WxStaticText8"));
    WxStaticText8->Show(false);
    WxStaticText8->SetFont(estandar);
    AjustaEtiqueta(WxStaticText8);

    // Incremento field; WxEdit5 below is Hasta and WxEdit4 is Desde, paired with boxes 3, 2 and 1
    // in TabulaPolinomio.
    WxEdit6 = new wxTextCtrl(this, ID_WXEDIT6, wxT(""), wxPoint(711, 26), wxSize(60, 30), 0,
                             wxDefaultValidator, _(L"WxEdit6"));
    WxEdit6->Show(false);
    WxEdit6->SetFont(estandar);

    WxEdit5 = new wxTextCtrl(this, ID_WXEDIT5, wxT(""), wxPoint(643, 28), wxSize(60, 30), 0,
                             wxDefaultValidator, _(L"WxEdit5"));
    WxEdit5->Show(false);
    WxEdit5->SetFont(estandar);

    WxEdit4 = new wxTextCtrl(this, ID_WXEDIT4, wxT(""), wxPoint(571, 28), wxSize(60, 30), 0,
                             wxDefaultValidator, _(L"WxEdit4"));
    WxEdit4->Show(false);
    WxEdit4->SetFont(estandar);

    // The tabulation grid opens at kRectTabla, the place and size the block is laid out around.
    WxGrid2 = new wxGrid(this, ID_WXGRID2, kRectTabla.GetPosition(), kRectTabla.GetSize(), wxWANTS_CHARS);
    WxGrid2->Show(false);
    CreaGrid(WxGrid2, 14, 2, 100, 25, estandar, estandar);

    WxStaticText7 = new wxStaticText(this, ID_WXSTATICTEXT7, _(L"Digitos Decimales"), wxPoint(13, 241),
                                     wxDefaultSize, 0, _(L"WxStaticText7"));
    WxStaticText7->SetFont(estandar);
    AjustaEtiqueta(WxStaticText7);

    // Digit counts 1 to 11. The choice starts with no selection and stays disabled until the
    // points pass in CalculaPolinomio.
    wxArrayString decimales;
    for (const wchar_t* item : {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10", L"11"})
        decimales.Add(_(item));
    WxChoice2 = new wxChoice(this, ID_WXCHOICE2, wxPoint(60, 264), wxSize(45, 28), decimales, 0,
                             wxDefaultValidator, _(L"WxChoice2"));
    EleccionEstrecha(WxChoice2);
    WxChoice2->Enable(false);
    WxChoice2->SetFont(estandar);
    WxChoice2->SetSelection(-1);

    // Tabular polinomio, Otro Valor and Evaluar start disabled; CalculaPolinomio enables them once
    // the points pass.
    WxButton7 = new wxButton(this, ID_WXBUTTON7, _(L"Tabular polinomio"), wxPoint(434, 269),
                             wxSize(140, 30), 0, wxDefaultValidator, _(L"WxButton7"));
    WxButton7->Enable(false);
    WxButton7->SetFont(estandar);

    WxButton6 = new wxButton(this, ID_WXBUTTON6, _(L"Otro Valor"), wxPoint(448, 223), wxSize(110, 30), 0,
                             wxDefaultValidator, _(L"WxButton6"));
    WxButton6->Enable(false);
    WxButton6->SetFont(estandar);

    WxButton5 = new wxButton(this, ID_WXBUTTON5, _(L"Evaluar"), wxPoint(460, 118), wxSize(90, 30), 0,
                             wxDefaultValidator, _(L"WxButton5"));
    WxButton5->Enable(false);
    WxButton5->SetFont(estandar);

    // Result field, written only by WxButton5Click and disabled again by Otro Valor, Nuevos Datos
    // and Mas puntos.
    WxEdit3 = new wxTextCtrl(this, ID_WXEDIT3, wxT(""), wxPoint(443, 183), wxSize(130, 30), wxTE_CENTRE,
                             wxDefaultValidator, _(L"WxEdit3"));
    WxEdit3->Enable(false);
    WxEdit3->SetForegroundColour(wxColour(128, 0, 0));
    WxEdit3->SetFont(estandar);
    GrisCuandoInactivo(WxEdit3);

    WxStaticText6 = new wxStaticText(this, ID_WXSTATICTEXT6, _(L"Resultado"), wxPoint(471, 155),
                                     wxDefaultSize, 0, _(L"WxStaticText6"));
    WxStaticText6->Enable(false);
    WxStaticText6->SetFont(etiquetaCursiva);
    AjustaEtiqueta(WxStaticText6);

    // The x to evaluate. Only its first line is read, through PrimeraLinea, and it may hold an
    // expression, since ValorExpresion parses it.
    WxEdit2 = new wxTextCtrl(this, ID_WXEDIT2, wxT(""), wxPoint(453, 79), wxSize(106, 30), wxTE_CENTRE,
                             wxDefaultValidator, _(L"WxEdit2"));
    WxEdit2->Enable(false);
    WxEdit2->SetForegroundColour(wxColour(0, 0, 255));
    WxEdit2->SetFont(estandar);
    GrisCuandoInactivo(WxEdit2);

    WxStaticText5 = new wxStaticText(this, ID_WXSTATICTEXT5, _(L"Evaluar para x="), wxPoint(450, 51),
                                     wxDefaultSize, 0, _(L"WxStaticText5"));
    WxStaticText5->Enable(false);
    WxStaticText5->SetFont(etiquetaCursiva);
    AjustaEtiqueta(WxStaticText5);

    WxStaticBitmap2 = new wxStaticBitmap(this, ID_WXSTATICBITMAP2, wxBitmap(CardipolDlg_WxStaticBitmap2_XPM),
                                         wxPoint(165, 363), wxSize(90, 39));
    WxStaticBitmap2->SetFont(estandar);

    WxStaticText4 = new wxStaticText(this, ID_WXSTATICTEXT4, _(TEXTO_CREDITOS), wxPoint(9, 382),
                                     wxDefaultSize, 0, _(L"WxStaticText4"));
    WxStaticText4->SetForegroundColour(wxColour(0, 0, 128));
    WxStaticText4->SetFont(credito);
    AjustaEtiqueta(WxStaticText4);

    WxButton4 = new wxButton(this, ID_WXBUTTON4, _(L"Salir"), wxPoint(483, 410), wxSize(90, 30), 0,
                             wxDefaultValidator, _(L"WxButton4"));
    WxButton4->SetFont(estandar);

    WxButton3 = new wxButton(this, ID_WXBUTTON3, _(L"Nuevos Datos"), wxPoint(315, 410), wxSize(127, 30), 0,
                             wxDefaultValidator, _(L"WxButton3"));
    WxButton3->SetFont(estandar);

    WxStaticText3 = new wxStaticText(this, ID_WXSTATICTEXT3, _(L"Polinomio obtenido"), wxPoint(196, 301),
                                     wxDefaultSize, 0, _(L"WxStaticText3"));
    WxStaticText3->SetForegroundColour(wxColour(128, 0, 0));
    WxStaticText3->SetFont(etiquetaNegrita);
    AjustaEtiqueta(WxStaticText3);

    WxStaticText2 = new wxStaticText(this, ID_WXSTATICTEXT2, _(L"Tabla"), wxPoint(292, 1), wxDefaultSize, 0,
                                     _(L"WxStaticText2"));
    WxStaticText2->SetForegroundColour(wxColour(0, 0, 255));
    WxStaticText2->SetFont(encabezado);
    AjustaEtiqueta(WxStaticText2);

    WxStaticBitmap1 = new wxStaticBitmap(this, ID_WXSTATICBITMAP1, wxBitmap(CardipolDlg_WxStaticBitmap1_XPM),
                                         wxPoint(-3, 89), wxSize(150, 150));
    WxStaticBitmap1->SetFont(estandar);

    // The polynomial text, rewritten by every CalculaPolinomio and emptied whenever the points or
    // their count change.
    WxEdit1 = new wxTextCtrl(this, ID_WXEDIT1, wxT(""), wxPoint(8, 331), wxSize(569, 30), 0,
                             wxDefaultValidator, _(L"WxEdit1"));
    WxEdit1->Enable(false);
    WxEdit1->SetFont(estandar);

    WxButton2 = new wxButton(this, ID_WXBUTTON2, _(L"Calcular"), wxPoint(452, 16), wxSize(92, 30), 0,
                             wxDefaultValidator, _(L"WxButton2"));
    WxButton2->SetFont(estandar);

    // At start the enabled buttons are Mas puntos, Calcular, Nuevos Datos and Salir.
    WxButton1 = new wxButton(this, ID_WXBUTTON1, _(L"Mas puntos"), wxPoint(28, 16), wxSize(90, 30), 0,
                             wxDefaultValidator, _(L"WxButton1"));
    WxButton1->SetFont(estandar);

    // Point counts 3 to 10, so selection index s stands for s + 3 points in WxChoice1Selected; the
    // choice opens only after Mas puntos.
    wxArrayString puntos;
    for (const wchar_t* item : {L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10"})
        puntos.Add(_(item));
    WxChoice1 = new wxChoice(this, ID_WXCHOICE1, wxPoint(42, 52), wxSize(45, 28), puntos, 0,
                             wxDefaultValidator, _(L"WxChoice1"));
    EleccionEstrecha(WxChoice1);
    WxChoice1->Enable(false);
    WxChoice1->SetFont(estandar);
    WxChoice1->SetSelection(-1);

    // The point grid starts with 2 rows, the fewest it keeps: Mas puntos trims it back to 2, and
    // WxChoice1Selected only adds rows.
    WxGrid1 = new wxGrid(this, ID_WXGRID1, wxPoint(189, 25), wxSize(225, 75), wxWANTS_CHARS);
    WxGrid1->SetForegroundColour(wxColour(255, 0, 0));
    CreaGrid(WxGrid1, 2, 2, 100, 25, tabla, tabla);

    SetTitle(_(L"Interpolación de Cardipol"));
    SetIcon(wxIcon(CardipolDlg_frmNewForm_XPM));
    SetSize(8, 8, 910, 488);
    Center();

    // Column 0 holds the abscissas and column 1 the ordinates, the order in which
    // ConstruyePolinomio reads them.
    WxGrid1->SetColLabelValue(0, wxT("x[n]"));
    WxGrid1->SetColLabelValue(1, wxT("y[n]"));

    AjustaDialogo(this);

    // Reading order, column by column from the left, then the tabulation block.
    OrdenTeclado({WxButton1, WxChoice1, WxGrid1, WxButton2, WxEdit2, WxButton5, WxEdit3, WxButton6, WxChoice2,
                  WxButton7, WxEdit1, WxEdit7, WxButton3, WxButton4, WxEdit4, WxEdit5, WxEdit6, WxButton8, WxGrid2});

    CamposDeUnaLinea(this);

    // The step the user takes next.
    const Destino primerPunto(WxGrid1, 0, 0);
    // Each PasoFoco pairs a control with where focus goes after its step. A chosen count or Nuevos
    // Datos leads to the first point cell, Calcular and Otro Valor to the x field, and Tabular
    // polinomio to Desde. After boxes 6 and 7, focus goes to Incremento.
    foco = std::make_unique<GuiaFoco>(
        this,
        std::vector<PasoFoco>{
            {WxChoice1, {primerPunto}},
            {WxButton1, {WxChoice1}},
            {WxButton2, {WxEdit2}},
            {WxButton5, {WxButton6}},
            {WxButton6, {WxEdit2}},
            {WxButton3, {primerPunto}},
            {WxButton7, {WxEdit4}},
        },
        std::vector<CajaFoco>{
            {WxMessageDialog6, {WxEdit6}},
            {WxMessageDialog7, {WxEdit6}},
        });
    // The opening focus is the first cell of the point grid.
    foco->Inicio(primerPunto);
}

// --- frame --------------------------------------------------------------------

void CardipolDlg::OnClose(wxCloseEvent& WXUNUSED(event))
{
    // Destroys the dialog directly, since wxDialog's default close handling cancels it rather than
    // destroying it; Salir's Close(false) also ends here.
    Destroy();
}

void CardipolDlg::CardipolDlgActivate(wxActivateEvent& WXUNUSED(event))
{
}

// --- "Tabular" ------------------------------------------------------------------

void CardipolDlg::WxButton8Click(wxCommandEvent& WXUNUSED(event))
{
    // A fresh Evaluar per click; the same one parses the points in VerificaPuntos and again in
    // TabulaPolinomio.
    Evaluar ev;

    // A point cell emptied or edited since "Calcular" is never compiled unchecked.
    WxGrid2->ClearGrid();
    if (VerificaPuntos(ev))
        TabulaPolinomio(ev);
    // A refused table leaves the grid cleared: it gives back a wide table's room too.
    AjustaGrid(WxGrid2);
}

// --- text fields: typing changes nothing else -------------------------------------

void CardipolDlg::WxEdit6Updated(wxCommandEvent& WXUNUSED(event))
{
}

void CardipolDlg::WxEdit5Updated(wxCommandEvent& WXUNUSED(event))
{
}

void CardipolDlg::WxEdit4Updated(wxCommandEvent& WXUNUSED(event))
{
}

void CardipolDlg::WxGrid2CellChange(wxGridEvent& WXUNUSED(event))
{
}

// --- decimal digits ---------------------------------------------------------------

void CardipolDlg::WxChoice2Selected(wxCommandEvent& WXUNUSED(event))
{
    // Changing the digit count reruns the whole calculation, point check included, handed to foco
    // with WxChoice2 as the source control.
    foco->TrasElEvento(WxChoice2, [this] { CalculaPolinomio(); });
}

// --- "Tabular polinomio" ------------------------------------------------------------

void CardipolDlg::WxButton7Click(wxCommandEvent& WXUNUSED(event))
{
    // Showing the block clears nothing. Earlier rows stay until the next Tabular, Nuevos Datos or
    // Mas puntos; the parameters stay until one of the last two.
    WxEdit4->Show(true);
    WxEdit5->Show(true);
    WxEdit6->Show(true);
    WxStaticText8->Show(true);
    WxStaticText9->Show(true);
    WxStaticText10->Show(true);
    WxGrid2->Show(true);
    WxButton8->Show(true);
    // Rows kept from an earlier table keep their labels, which must show whole.
    AjustaGrid(WxGrid2);
}

// --- "Otro Valor" -------------------------------------------------------------------

void CardipolDlg::WxButton6Click(wxCommandEvent& WXUNUSED(event))
{
    // Evaluar and Otro Valor alternate: this empties x and the result and gives the x field back
    // to Evaluar.
    WxEdit2->Clear();
    WxEdit3->Clear();
    WxEdit3->Enable(false);
    WxEdit2->Enable(true);
    WxButton5->Enable(true);
    WxButton6->Enable(false);
}

// --- "Evaluar" ----------------------------------------------------------------------

void CardipolDlg::WxButton5Click(wxCommandEvent& WXUNUSED(event))
{
    Evaluar ev;

    // The points are checked and read before x, so a bad cell is reported even when x is also
    // empty.
    if (!VerificaPuntos(ev))
        return;
    const PuntosInterpolacion puntos = ConstruyePolinomio(ev);

    // Box 5 asks for a missing x and box 4 reports bad syntax; on either failure no control
    // changes state.
    if (!AvisaCampos(ev, {{WxEdit2, WxMessageDialog5}}, WxMessageDialog4).Validos())
        return;

    WxEdit3->Enable(true);
    WxEdit2->Enable(true);
    WxButton6->Enable(true);
    WxButton5->Enable(false);
    const double x = ValorExpresion(ev, PrimeraLinea(WxEdit2));
    // Worked example: points (0,1), (1,3), (2,7) and x = 3 give 13, the value of x^2 + x + 1. The
    // result is shown with FormatoNumero's 10, whatever the WxChoice2 digits.
    MuestraTexto(WxEdit3, FormatoNumero(ValorCardinal(puntos.x, puntos.y, x), 10));
}

void CardipolDlg::WxEdit2Updated(wxCommandEvent& WXUNUSED(event))
{
}

// --- "Salir" ------------------------------------------------------------------------

void CardipolDlg::WxButton4Click(wxCommandEvent& WXUNUSED(event))
{
    // Close(false) lets a handler veto; OnClose never vetoes and destroys the dialog.
    Close(false);
}

// --- "Nuevos Datos" -------------------------------------------------------------------

void CardipolDlg::WxButton3Click(wxCommandEvent& WXUNUSED(event))
{
    // Nuevos Datos empties the point cells but keeps their count, so the same number of points is
    // entered again; WxChoice1 stays closed.
    WxGrid1->ClearGrid();

    WxEdit1->Clear();
    WxChoice2->Enable(false);

    // Otherwise a bad-cell list from the last check would name cells that are now empty.
    VaciaListaCeldas(WxEdit7, WxStaticText11);

    WxEdit2->Clear();
    WxEdit3->Clear();

    WxEdit1->Enable(false);
    WxEdit2->Enable(false);
    WxEdit3->Enable(false);
    WxStaticText5->Enable(false);
    WxStaticText6->Enable(false);
    WxButton5->Enable(false);
    WxButton6->Enable(false);
    WxButton7->Enable(false);

    // The block is hidden and its parameters and rows are emptied, so the next Tabular polinomio
    // shows it blank.
    OcultaTabulacion();
    WxEdit4->Clear();
    WxEdit5->Clear();
    WxEdit6->Clear();
    WxGrid2->ClearGrid();

    // Refit only after both grids are emptied, so widths left by long values are given back.
    distribucion->Ajusta({WxGrid1, WxGrid2});
    AlInicio(WxGrid1);
    AlInicio(WxGrid2);
}

void CardipolDlg::WxEdit1Updated(wxCommandEvent& WXUNUSED(event))
{
}

// --- "Calcular" -----------------------------------------------------------------------

void CardipolDlg::WxButton2Click(wxCommandEvent& WXUNUSED(event))
{
    CalculaPolinomio();
}

// --- "Mas puntos" ---------------------------------------------------------------------

void CardipolDlg::WxButton1Click(wxCommandEvent& WXUNUSED(event))
{
    // Mas puntos closes every step after the points: evaluation, tabulation and the bad-cell list
    // are disabled and emptied before the row count changes.
    WxEdit2->Enable(false);
    WxEdit3->Enable(false);
    WxEdit7->Enable(false);
    WxStaticText11->Enable(false);
    WxButton5->Enable(false);
    WxButton6->Enable(false);
    WxButton7->Enable(false);
    WxStaticText5->Enable(false);
    WxStaticText6->Enable(false);

    OcultaTabulacion();

    WxEdit1->Clear();
    WxEdit4->Clear();
    WxEdit5->Clear();
    WxEdit6->Clear();
    WxEdit7->Clear();
    WxGrid2->ClearGrid();

    // Back to 2 rows: with 7 rows, DeleteRows(2, 5) removes rows 2 to 6.
    const int filas = WxGrid1->GetNumberRows();
    if (filas > 2)
        WxGrid1->DeleteRows(2, filas - 2);

    AjustaColumnas({{WxGrid1, {0, 1}}}, kDecimalesMuestra);

    // The count choice opens and Mas puntos closes; WxChoice1Selected swaps them back.
    WxChoice1->Enable(true);
    WxButton1->Enable(false);
    WxEdit1->Enable(false);
    WxGrid1->ClearGrid();

    // the dialog shrinks once the block is hidden; the emptied columns give their room back
    distribucion->Ajusta({WxGrid1, WxGrid2});
    AlInicio(WxGrid1);
    AlInicio(WxGrid2);
}

// --- number of points -------------------------------------------------------------------

void CardipolDlg::WxChoice1Selected(wxCommandEvent& WXUNUSED(event))
{
    const int s = WxChoice1->GetSelection();
    // The choice is open only while the table has 2 rows; growing to the chosen
    // count keeps the table within 10 points should an event come at another time.
    if (s >= 0)
    {
        // Worked example: choosing "5" gives s = 2; with 2 rows, faltan = 2 + 3 - 2 = 3 rows are
        // inserted at row 2, making 5. A grid already at or above the count is left as it is.
        const int faltan = s + 3 - WxGrid1->GetNumberRows();
        if (faltan > 0)
            WxGrid1->InsertRows(2, faltan);
    }

    AjustaColumnas({{WxGrid1, {0, 1}}}, kDecimalesMuestra);
    // a decimals choice after "Mas puntos" may have listed the cells emptied here
    VaciaListaCeldas(WxEdit7, WxStaticText11);
    AjustaGrid(WxGrid1);
    AlInicio(WxGrid1);

    WxButton1->Enable(true);
    WxChoice1->Enable(false);
}

void CardipolDlg::WxGrid1CellChange(wxGridEvent& WXUNUSED(event))
{
}

// --- the polynomial -----------------------------------------------------------------------

void CardipolDlg::CalculaPolinomio()
{
    // The old text goes first, so a failed check leaves the polynomial field empty and disabled.
    WxEdit1->Clear();

    Evaluar ev;
    if (!VerificaPuntos(ev))
    {
        WxEdit1->Enable(false);
        WxChoice2->Enable(false);
        return;
    }

    WxChoice2->Enable(true);
    const PuntosInterpolacion puntos = ConstruyePolinomio(ev);
    // One coefficient per point, P[c] for x^c, so n is the degree bound: 4 points give n = 3.
    const std::vector<double> P = CoeficientesCardinales(puntos.x, puntos.y);
    const int n = static_cast<int>(P.size()) - 1;
    // The digit count comes from WxChoice2 through DecimalesElegidos, with 1 passed as its second
    // argument.
    TextoPolinomio(WxEdit1, P, n, DecimalesElegidos(WxChoice2, 1));

    // Success opens every later step: the text, the x field with its labels, Evaluar, Otro Valor
    // and Tabular polinomio.
    WxEdit1->Enable(true);
    WxEdit2->Enable(true);
    WxStaticText5->Enable(true);
    WxStaticText6->Enable(true);
    WxButton5->Enable(true);
    WxButton6->Enable(true);
    WxButton7->Enable(true);
}

bool CardipolDlg::VerificaPuntos(Evaluar& ev)
{
    // The list is emptied before every check, so it names only the cells that fail this time.
    VaciaListaCeldas(WxEdit7, WxStaticText11);
    const ListaCeldas lista{WxEdit7, WxStaticText11, FormatoCelda::FilaColumna, 1};
    // Checks columns 0 and 1 of every row from 0 up to the row count; on a fault the list is
    // filled and box 4 is shown.
    return CeldasValidas(ev, {WxGrid1, 0, WxGrid1->GetNumberRows(), {0, 1}, true}, &lista, WxMessageDialog4);
}

PuntosInterpolacion CardipolDlg::ConstruyePolinomio(Evaluar& ev)
{
    // Callers reach this only after VerificaPuntos returned true, so every cell is expected to
    // parse; ValorExpresion reads each cell as an expression with the caller's Evaluar.
    const int N = WxGrid1->GetNumberRows();
    // Both vectors are sized to the row count, so CoeficientesCardinales and ValorCardinal see
    // equal lengths.
    PuntosInterpolacion puntos{std::vector<double>(N), std::vector<double>(N)};
    for (int i = 0; i < N; ++i)
    {
        puntos.x[i] = ValorExpresion(ev, TextoCelda(WxGrid1, i, 0));
        puntos.y[i] = ValorExpresion(ev, TextoCelda(WxGrid1, i, 1));
    }
    return puntos;
}

// --- the tabulation block -----------------------------------------------------------

void CardipolDlg::OcultaTabulacion()
{
    // Hides only; the callers empty the parameter fields and the grid themselves.
    WxEdit4->Show(false);
    WxEdit5->Show(false);
    WxEdit6->Show(false);
    WxStaticText8->Show(false);
    WxStaticText9->Show(false);
    WxStaticText10->Show(false);
    WxGrid2->Show(false);
    WxButton8->Show(false);
}

void CardipolDlg::TabulaPolinomio(Evaluar& ev)
{
    // The points are read once. The lambda below captures them by reference, which holds only
    // while this call lasts.
    const PuntosInterpolacion puntos = ConstruyePolinomio(ev);

    // An increment that never passes Hasta, or a table too long to write, is
    // refused with its reason before anything is written: the grid stays cleared.
    const CamposTabla campos{{WxEdit4, WxMessageDialog1}, {WxEdit5, WxMessageDialog2},
                             {WxEdit6, WxMessageDialog3}, WxMessageDialog4,
                             WxMessageDialog8, WxMessageDialog6, WxMessageDialog7};
    // Each tabulated x is evaluated by ValorCardinal, not from the expanded coefficients shown in
    // WxEdit1.
    TablaDePolinomio(WxGrid2, ev, campos, [&puntos](double x) { return ValorCardinal(puntos.x, puntos.y, x); });
}
