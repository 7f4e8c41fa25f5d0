/*
 * Reads either a function of x or a table of points, lays out x from Desde to Hasta with a step
 * given directly or derived from n, and integrates the ordinates with the trapezoid, Simpson 1/3
 * or Simpson 3/8 rule, each shown in its own panel. Two radio pairs hold the state: function or
 * points (recorded in fuente) and increment or n (recorded in anchura). EligePar writes these
 * records, and YaElegido uses them to ignore a repeat click. Tabular or Preparar Tabla validates
 * the fields and opens the panels that the n allows. A rule button then reads the fields again,
 * checks n for that rule, builds the ordinates and shows the sums. Message boxes are made once and
 * chosen by the reason for each refusal.
 */
#include "SumareaDlg.h"

#include <algorithm>
#include <optional>
#include <string>

#include <wx/icon.h>
#include <wx/image.h>

#include "AparienciaDialogo.h"
#include "Campos.h"
#include "Creditos.h"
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

// The window icon and WxStaticBitmap1 share one picture; WxStaticBitmap2 uses the second.
static const char* const* SumareaDlg_frmNewForm_XPM = Emblema_xpm;
static const char* const* SumareaDlg_WxStaticBitmap1_XPM = Emblema_xpm;
static const char* const* SumareaDlg_WxStaticBitmap2_XPM = Credito_xpm;

namespace
{

// A radio button drawn smaller than its label needs clips the label (and GTK
// complains of the negative room): grow it, never shrink it, from its place.
void AmpliaParaRotulo(wxWindow* w)
{
    // The best size is cached, so it is forgotten first; the size measured then reflects the font
    // set just before each call.
    w->InvalidateBestSize();
    const wxSize mejor = w->GetBestSize();
    const wxSize dado = w->GetSize();
    // The larger value wins on each axis: a given 153 x 19 with a best size of 170 x 22 becomes
    // 170 x 22, while a given size larger than needed stays as it is.
    w->SetSize(wxSize(std::max(dado.x, mejor.x), std::max(dado.y, mejor.y)));
}

// The row labels' width, enough for the two digits of the 14 rows the table starts with.
constexpr int kEtiquetaFila = 25;

} // namespace

// --- event table --------------------------------------------------------------------

wxBEGIN_EVENT_TABLE(SumareaDlg, wxDialog)
    EVT_CLOSE(SumareaDlg::OnClose)
    EVT_ACTIVATE(SumareaDlg::SumareaDlgActivate)
    EVT_BUTTON(ID_WXBUTTON9, SumareaDlg::WxButton9Click)
    EVT_BUTTON(ID_WXBUTTON8, SumareaDlg::WxButton8Click)
    EVT_BUTTON(ID_WXBUTTON7, SumareaDlg::WxButton7Click)
    EVT_BUTTON(ID_WXBUTTON6, SumareaDlg::WxButton6Click)
    EVT_BUTTON(ID_WXBUTTON5, SumareaDlg::WxButton5Click)
    EVT_RADIOBUTTON(ID_WXRADIOBUTTON4, SumareaDlg::WxRadioButton4Click)
    EVT_RADIOBUTTON(ID_WXRADIOBUTTON3, SumareaDlg::WxRadioButton3Click)
    EVT_RADIOBUTTON(ID_WXRADIOBUTTON2, SumareaDlg::WxRadioButton2Click)
    EVT_RADIOBUTTON(ID_WXRADIOBUTTON1, SumareaDlg::WxRadioButton1Click)
    EVT_BUTTON(ID_WXBUTTON4, SumareaDlg::WxButton4Click)
    EVT_BUTTON(ID_WXBUTTON3, SumareaDlg::WxButton3Click)
    EVT_BUTTON(ID_WXBUTTON2, SumareaDlg::WxButton2Click)
    EVT_BUTTON(ID_WXBUTTON1, SumareaDlg::WxButton1Click)
wxEND_EVENT_TABLE()

// --- constructor ----------------------------------------------------------------------

SumareaDlg::SumareaDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                       const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style, wxT("dialog"))
{
    CreateGUIControls();
    // The grid at the right grows with its values, and the dialog with it.
    distribucion = std::make_unique<Distribucion>(this);
}

SumareaDlg::~SumareaDlg()
{
}

// --- CreateGUIControls ------------------------------------------------------------------

void SumareaDlg::CreateGUIControls()
{
    // Image handlers are registered before any bitmap or icon below is built from picture data.
    wxInitAllImageHandlers();

    // Every box is made once and kept in a member. Handlers show them by pointer, CajaDeN chooses
    // among the n refusals, and the focus guide at the end pairs several of them with the field
    // they concern.
    WxMessageDialog1 = cajas.Nueva(this, _(L"Error de Sintaxis en la función"), _(L"Error"), wxOK | wxCENTRE);
    WxMessageDialog2 = cajas.Nueva(this, _(L"Inserte el parámetro Hasta"), _(L"Información"), wxOK | wxCENTRE);
    WxMessageDialog3 = cajas.Nueva(this, _(L"Inserte una función"), _(L"Información"), wxOK | wxCENTRE);
    WxMessageDialog4 = cajas.Nueva(this, _(L"No se ha alcanzado límite superior. Verifique Incremento."),
                                   _(L"Atención"), wxOK);
    WxMessageDialog5 = cajas.Nueva(this, _(L"Imposible integrar existen errores matemáticos"), _(L"Error"),
                                   wxOK | wxCENTRE);
    WxMessageDialog6 = cajas.Nueva(this, _(L"Inserte el parámetro Desde"), _(L"Información"), wxOK | wxCENTRE);
    WxMessageDialog7 = cajas.Nueva(this, _(L"Inserte el parámetro Incremento"), _(L"Información"), wxOK | wxCENTRE);
    WxMessageDialog8 = cajas.Nueva(this, _(L"Inserte el valor de n."), _(L"Información"), wxOK);
    WxMessageDialog9 = cajas.Nueva(this, _(L"Error de Sintaxis en los parámetros"), _(L"Error"), wxOK | wxCENTRE);
    // The refusals of a filled Incremento or n, each saying what to change.
    WxMessageDialog10 = cajas.Nueva(this, TextoIncrementoNoPositivo(), _(L"Información"), wxOK);
    // n sub-intervals need n + 1 rows, so the row limit quoted is one more than the largest n.
    WxMessageDialog11 = cajas.Nueva(this, TextoDemasiadasFilas(kMaxSubintervalos + 1), _(L"Información"), wxOK);
    WxMessageDialog12 = cajas.Nueva(this, wxString::Format(_(L"n no puede ser mayor que %d."), kMaxSubintervalos),
                                    _(L"Información"), wxOK);
    WxMessageDialog13 = cajas.Nueva(this, _(L"n debe ser un número mayor o igual que 1."), _(L"Información"), wxOK);
    WxMessageDialog14 = cajas.Nueva(this, _(L"Simpson 1/3 necesita un n par."), _(L"Información"), wxOK);
    WxMessageDialog15 = cajas.Nueva(this, _(L"Simpson 3/8 necesita un n múltiplo de 3."), _(L"Información"), wxOK);
    WxMessageDialog16 = cajas.Nueva(this, TextoNoFinitos(), _(L"Información"), wxOK);
    WxMessageDialog17 = cajas.Nueva(this, _(L"n debe ser un número entero, por ejemplo 100."), _(L"Información"), wxOK);

    const wxFont estandar = FuenteCursiva();

    // WxEdit20 and the red WxStaticText21 are what AvisaFuncion receives for a syntax error. Both
    // start disabled, and Tabular and AplicaRegla empty and disable them again before each check.
    WxEdit20 = new wxTextCtrl(this, ID_WXEDIT20, wxT(""), wxPoint(168, 1), wxSize(361, 30), 0, wxDefaultValidator,
                              _("WxEdit20"));
    WxEdit20->Enable(false);
    WxEdit20->SetFont(FuenteCursiva(10));

    WxStaticText21 = new wxStaticText(this, ID_WXSTATICTEXT21, _(L"Error:"), wxPoint(132, 6), wxDefaultSize, 0,
                                      _("WxStaticText21"));
    WxStaticText21->Enable(false);
    WxStaticText21->SetForegroundColour(wxColour(255, 0, 0));
    WxStaticText21->SetFont(estandar);
    GrisCuandoInactivo(WxStaticText21);
    AjustaEtiqueta(WxStaticText21);

    WxButton9 = new wxButton(this, ID_WXBUTTON9, _(L"Salir"), wxPoint(711, 498), wxSize(90, 30), 0,
                             wxDefaultValidator, _("WxButton9"));
    WxButton9->SetFont(estandar);

    WxStaticText20 = new wxStaticText(this, ID_WXSTATICTEXT20, _(TEXTO_CREDITOS), wxPoint(8, 495), wxDefaultSize, 0,
                                      _("WxStaticText20"));
    WxStaticText20->SetForegroundColour(wxColour(0, 0, 255));
    WxStaticText20->SetFont(FuenteCredito(wxFONTSTYLE_ITALIC));
    AjustaEtiqueta(WxStaticText20);

    WxStaticBitmap2 = new wxStaticBitmap(this, ID_WXSTATICBITMAP2, wxBitmap(SumareaDlg_WxStaticBitmap2_XPM),
                                         wxPoint(153, 481), wxSize(90, 39));
    WxStaticBitmap2->SetFont(estandar);

    // The labels of the three panels, all disabled with their panel.
    struct Etiqueta
    {
        wxStaticText** miembro;
        int id;
        const wchar_t* texto;
        wxPoint posicion;
        const char* nombre;
    };
    const Etiqueta etiquetas[] = {
        {&WxStaticText19, ID_WXSTATICTEXT19, L"Resultado", wxPoint(351, 322), "WxStaticText19"},
        {&WxStaticText18, ID_WXSTATICTEXT18, L"+3 x", wxPoint(381, 288), "WxStaticText18"},
        {&WxStaticText17, ID_WXSTATICTEXT17, L"+2 x", wxPoint(382, 250), "WxStaticText17"},
        {&WxStaticText16, ID_WXSTATICTEXT16, L"+y[n]", wxPoint(378, 214), "WxStaticText16"},
        {&WxStaticText15, ID_WXSTATICTEXT15, L"y[0]", wxPoint(385, 180), "WxStaticText15"},
        {&WxStaticText14, ID_WXSTATICTEXT14, L"Resultado", wxPoint(59, 438), "WxStaticText14"},
        {&WxStaticText13, ID_WXSTATICTEXT13, L"+2 x", wxPoint(94, 404), "WxStaticText13"},
        {&WxStaticText12, ID_WXSTATICTEXT12, L"+4 x", wxPoint(94, 372), "WxStaticText12"},
        {&WxStaticText11, ID_WXSTATICTEXT11, L"+y[n]", wxPoint(87, 338), "WxStaticText11"},
        {&WxStaticText10, ID_WXSTATICTEXT10, L"y[0]", wxPoint(100, 308), "WxStaticText10"},
        {&WxStaticText9, ID_WXSTATICTEXT9, L"Resultado", wxPoint(60, 274), "WxStaticText9"},
        {&WxStaticText8, ID_WXSTATICTEXT8, L"+2 x", wxPoint(94, 241), "WxStaticText8"},
        {&WxStaticText7, ID_WXSTATICTEXT7, L"+y[n]", wxPoint(86, 211), "WxStaticText7"},
        {&WxStaticText6, ID_WXSTATICTEXT6, L"y[0]", wxPoint(97, 180), "WxStaticText6"},
    };
    for (const Etiqueta& e : etiquetas)
    {
        // Disabled because every panel starts disabled. AjustaEtiqueta comes after SetFont so that
        // the label takes the size of the new font.
        wxStaticText* t = new wxStaticText(this, e.id, _(e.texto), e.posicion, wxDefaultSize, 0, _(e.nombre));
        t->Enable(false);
        t->SetFont(estandar);
        AjustaEtiqueta(t);
        *e.miembro = t;
    }

    WxStaticBitmap1 = new wxStaticBitmap(this, ID_WXSTATICBITMAP1, wxBitmap(SumareaDlg_WxStaticBitmap1_XPM),
                                         wxPoint(381, 361), wxSize(150, 150));
    WxStaticBitmap1->SetFont(estandar);

    // The result fields of the panels, all disabled with their panel.
    struct Campo
    {
        wxTextCtrl** miembro;
        int id;
        wxPoint posicion;
        wxSize tamano;
        const char* nombre;
    };
    // The y[0], y[n] and sum fields of the three panels. The Resultado fields WxEdit5, WxEdit6 and
    // WxEdit7 are created on their own further down.
    const Campo campos[] = {
        {&WxEdit19, ID_WXEDIT19, wxPoint(419, 281), wxSize(150, 30), "WxEdit19"},
        {&WxEdit18, ID_WXEDIT18, wxPoint(419, 247), wxSize(150, 31), "WxEdit18"},
        {&WxEdit17, ID_WXEDIT17, wxPoint(419, 212), wxSize(150, 30), "WxEdit17"},
        {&WxEdit16, ID_WXEDIT16, wxPoint(419, 176), wxSize(150, 30), "WxEdit16"},
        {&WxEdit15, ID_WXEDIT15, wxPoint(130, 401), wxSize(150, 30), "WxEdit15"},
        {&WxEdit14, ID_WXEDIT14, wxPoint(130, 369), wxSize(150, 30), "WxEdit14"},
        {&WxEdit13, ID_WXEDIT13, wxPoint(130, 338), wxSize(150, 30), "WxEdit13"},
        {&WxEdit12, ID_WXEDIT12, wxPoint(130, 305), wxSize(150, 30), "WxEdit12"},
        {&WxEdit11, ID_WXEDIT11, wxPoint(131, 242), wxSize(150, 30), "WxEdit11"},
        {&WxEdit10, ID_WXEDIT10, wxPoint(130, 213), wxSize(150, 30), "WxEdit10"},
        {&WxEdit9, ID_WXEDIT9, wxPoint(130, 182), wxSize(149, 30), "WxEdit9"},
    };
    for (const Campo& c : campos)
    {
        wxTextCtrl* t = new wxTextCtrl(this, c.id, wxT(""), c.posicion, c.tamano, 0, wxDefaultValidator, _(c.nombre));
        t->Enable(false);
        t->SetFont(estandar);
        *c.miembro = t;
    }

    WxButton8 = new wxButton(this, ID_WXBUTTON8, _(L"Preparar Tabla"), wxPoint(600, 49), wxSize(146, 35), 0,
                             wxDefaultValidator, _("WxButton8"));
    WxButton8->Enable(false);
    WxButton8->SetFont(estandar);

    WxButton7 = new wxButton(this, ID_WXBUTTON7, _(L"Modificar Tabla"), wxPoint(601, 87), wxSize(144, 30), 0,
                             wxDefaultValidator, _("WxButton7"));
    WxButton7->Enable(false);
    WxButton7->SetFont(estandar);

    WxButton6 = new wxButton(this, ID_WXBUTTON6, _(L"Modificar Parámetros"), wxPoint(348, 89), wxSize(146, 30), 0,
                             wxDefaultValidator, _("WxButton6"));
    WxButton6->Enable(false);
    WxButton6->SetFont(estandar);

    // Hidden, disabled and handled by an empty method, yet it still holds a place in the keyboard
    // order.
    WxButton5 = new wxButton(this, ID_WXBUTTON5, _(L"None"), wxPoint(499, 90), wxSize(51, 33), 0,
                             wxDefaultValidator, _("WxButton5"));
    WxButton5->Show(false);
    WxButton5->Enable(false);
    WxButton5->SetFont(estandar);

    // Each pair is one toolkit group (group start, then a plain button): a
    // single-style button cannot be cleared on GTK, and the pair would show two
    // selections.
    WxRadioButton4 = new wxRadioButton(this, ID_WXRADIOBUTTON4, _(L"Insertar una función"), wxPoint(596, 0),
                                       wxSize(188, 31), wxRB_GROUP, wxDefaultValidator, _("WxRadioButton4"));
    // Function mode is the starting choice; EligePar later records it as well, which YaElegido
    // relies on.
    WxRadioButton4->SetValue(true);
    WxRadioButton4->SetFont(estandar);
    // Measured after SetFont, so the grown size fits the label in the dialog's font.
    AmpliaParaRotulo(WxRadioButton4);

    WxRadioButton3 = new wxRadioButton(this, ID_WXRADIOBUTTON3, _(L"Insertar puntos en la tabla"), wxPoint(576, 26),
                                       wxSize(199, 31), 0, wxDefaultValidator, _("WxRadioButton3"));
    WxRadioButton3->SetFont(estandar);
    AmpliaParaRotulo(WxRadioButton3);

    WxRadioButton2 = new wxRadioButton(this, ID_WXRADIOBUTTON2, _(L"Ingresar valor de n"), wxPoint(15, 151),
                                       wxSize(158, 22), wxRB_GROUP, wxDefaultValidator, _("WxRadioButton2"));
    WxRadioButton2->SetFont(estandar);
    AmpliaParaRotulo(WxRadioButton2);

    WxRadioButton1 = new wxRadioButton(this, ID_WXRADIOBUTTON1, _(L"Ingresar incremento"), wxPoint(15, 126),
                                       wxSize(153, 19), 0, wxDefaultValidator, _("WxRadioButton1"));
    WxRadioButton1->SetFont(estandar);
    AmpliaParaRotulo(WxRadioButton1);

    WxStaticText5 = new wxStaticText(this, ID_WXSTATICTEXT5, _(L"n"), wxPoint(241, 64), wxDefaultSize, 0,
                                     _("WxStaticText5"));
    WxStaticText5->SetFont(estandar);
    AjustaEtiqueta(WxStaticText5);

    // The n field starts enabled here and is disabled once increment mode is chosen at the end of
    // construction.
    WxEdit8 = new wxTextCtrl(this, ID_WXEDIT8, wxT(""), wxPoint(213, 89), wxSize(60, 30), 0, wxDefaultValidator,
                             _("WxEdit8"));
    WxEdit8->SetFont(estandar);

    WxEdit7 = new wxTextCtrl(this, ID_WXEDIT7, wxT(""), wxPoint(419, 318), wxSize(150, 30), 0, wxDefaultValidator,
                             _("WxEdit7"));
    WxEdit7->Enable(false);
    WxEdit7->SetFont(estandar);

    WxButton4 = new wxButton(this, ID_WXBUTTON4, _(L"Simpson 3/8"), wxPoint(291, 177), wxSize(90, 30), 0,
                             wxDefaultValidator, _("WxButton4"));
    WxButton4->Enable(false);
    WxButton4->SetFont(estandar);

    WxEdit6 = new wxTextCtrl(this, ID_WXEDIT6, wxT(""), wxPoint(130, 434), wxSize(150, 30), 0, wxDefaultValidator,
                             _("WxEdit6"));
    WxEdit6->Enable(false);
    WxEdit6->SetFont(estandar);

    WxButton3 = new wxButton(this, ID_WXBUTTON3, _(L"Simpson 1/3"), wxPoint(5, 303), wxSize(90, 30), 0,
                             wxDefaultValidator, _("WxButton3"));
    WxButton3->Enable(false);
    WxButton3->SetFont(estandar);

    WxEdit5 = new wxTextCtrl(this, ID_WXEDIT5, wxT(""), wxPoint(131, 272), wxSize(150, 30), 0, wxDefaultValidator,
                             _("WxEdit5"));
    WxEdit5->Enable(false);
    WxEdit5->SetFont(estandar);

    WxGrid1 = new wxGrid(this, ID_WXGRID1, wxPoint(578, 120), wxSize(225, 375), wxWANTS_CHARS);
    CreaGrid(WxGrid1, 14, 2, 100, kEtiquetaFila, estandar);
    // At 100 pixels f(x) from 100 up loses its last decimal: the value column,
    // and the grid with it, widen just enough for three digits and a sign.
    {
        // The sample is the widest value with three digits and a sign at 9 decimals, plus 8
        // pixels; max keeps 100 when the sample already fits.
        const int valor = std::max(100, AnchoEnCelda(WxGrid1, FormatoNumero(-999.999999999, 9)) + 8);
        WxGrid1->SetColSize(1, valor);
        // Grid width is the row labels (25), the x column (100) and the value column: a value
        // column of 128 makes the grid 253 wide.
        WxGrid1->SetSize(wxSize(25 + 100 + valor, 375));
    }

    // The captions of the parameters.
    const Etiqueta rotulos[] = {
        {&WxStaticText4, ID_WXSTATICTEXT4, L"Incremento", wxPoint(143, 63), "WxStaticText4"},
        {&WxStaticText3, ID_WXSTATICTEXT3, L"Hasta", wxPoint(85, 63), "WxStaticText3"},
        {&WxStaticText2, ID_WXSTATICTEXT2, L"Desde", wxPoint(16, 63), "WxStaticText2"},
    };
    for (const Etiqueta& r : rotulos)
    {
        wxStaticText* t = new wxStaticText(this, r.id, _(r.texto), r.posicion, wxDefaultSize, 0, _(r.nombre));
        t->SetFont(estandar);
        AjustaEtiqueta(t);
        *r.miembro = t;
    }

    WxEdit4 = new wxTextCtrl(this, ID_WXEDIT4, wxT(""), wxPoint(144, 88), wxSize(60, 30), 0, wxDefaultValidator,
                             _("WxEdit4"));
    WxEdit4->SetFont(estandar);
    // At 60 pixels a derived increment such as 0.3333 shows half its last digit.
    WxEdit4->SetSize(wxSize(std::max(60, AnchoEnCampo(WxEdit4, estandar, FormatoNumero(1.0 / 3, 4))), 30));

    WxEdit3 = new wxTextCtrl(this, ID_WXEDIT3, wxT(""), wxPoint(76, 88), wxSize(60, 30), 0, wxDefaultValidator,
                             _("WxEdit3"));
    WxEdit3->SetFont(estandar);

    WxEdit2 = new wxTextCtrl(this, ID_WXEDIT2, wxT(""), wxPoint(8, 88), wxSize(61, 30), 0, wxDefaultValidator,
                             _("WxEdit2"));
    WxEdit2->SetFont(estandar);

    WxEdit1 = new wxTextCtrl(this, ID_WXEDIT1, wxT(""), wxPoint(5, 35), wxSize(523, 30), 0, wxDefaultValidator,
                             _("WxEdit1"));
    WxEdit1->SetFont(estandar);

    WxStaticText1 = new wxStaticText(this, ID_WXSTATICTEXT1, _(L"Inserte la función"), wxPoint(8, 5), wxDefaultSize,
                                     0, _("WxStaticText1"));
    WxStaticText1->SetForegroundColour(wxColour(128, 0, 0));
    WxStaticText1->SetFont(estandar);
    AjustaEtiqueta(WxStaticText1);

    WxButton2 = new wxButton(this, ID_WXBUTTON2, _(L"Trapecio"), wxPoint(4, 179), wxSize(90, 30), 0,
                             wxDefaultValidator, _("WxButton2"));
    WxButton2->Enable(false);
    WxButton2->SetFont(estandar);

    WxButton1 = new wxButton(this, ID_WXBUTTON1, _(L"Tabular"), wxPoint(280, 88), wxSize(60, 30), 0,
                             wxDefaultValidator, _("WxButton1"));
    WxButton1->SetFont(estandar);

    // At 60 pixels the largest n, 100000, shows only its last five digits: the n
    // field widens for it and the two buttons on its right keep their gaps to it.
    {
        const wxRect antes = WxEdit8->GetRect();
        const int ancho = AnchoEnCampo(WxEdit8, estandar, FormatoEntero(kMaxSubintervalos));
        WxEdit8->SetSize(wxSize(std::max(antes.width, ancho), antes.height));
        // How far the right edge moved: a field grown from 60 to 72 moves both buttons 12 pixels
        // right, and they do not move when the field kept its width.
        const int corrimiento = WxEdit8->GetRect().GetRight() - antes.GetRight();
        for (wxWindow* w : {static_cast<wxWindow*>(WxButton1), static_cast<wxWindow*>(WxButton6)})
            w->Move(w->GetPosition() + wxPoint(corrimiento, 0));
    }

    SetTitle(_(L"Sumarea"));
    SetIcon(wxIcon(SumareaDlg_frmNewForm_XPM));
    // Center then replaces the position set here; only the 838 x 570 size remains.
    SetSize(8, 8, 838, 570);
    Center();
    // A window sized only as a whole is shown late, once the window manager has
    // told its frame, and then lands where the manager puts it (the top-left
    // corner). Setting the client size too shows it at once, where centred.
    SetClientSize(GetClientSize());

    // Set through EligePar so that fuente and anchura are recorded: function mode with an
    // increment. The n field is then disabled because increment mode is the one chosen.
    EligePar(WxRadioButton4, WxRadioButton3);
    EligePar(WxRadioButton1, WxRadioButton2);
    WxEdit8->Enable(false);

    // Reading order, region by region (left, middle, right), each input before the
    // button that uses it; a radio pair keeps its group's order (Tab enters a pair
    // at its selected button).
    OrdenTeclado({WxEdit20, WxEdit1, WxEdit2, WxEdit3, WxEdit4, WxEdit8, WxRadioButton2, WxRadioButton1, WxButton1,
                  WxButton6, WxButton5, WxButton2, WxEdit9, WxEdit10, WxEdit11, WxEdit5, WxButton3, WxEdit12,
                  WxEdit13, WxEdit14, WxEdit15, WxEdit6, WxButton4, WxEdit16, WxEdit17, WxEdit18, WxEdit19, WxEdit7,
                  WxRadioButton4, WxRadioButton3, WxButton8, WxButton7, WxGrid1, WxButton9});
    CamposDeUnaLinea(this);

    // The step the user takes next. A refused "Tabular" or "Preparar Tabla" that
    // has disabled itself leads on to the button that undoes it.
    const std::vector<Destino> incremento{WxEdit4, WxEdit8};
    // Each step names a control and where the user goes after it. For Tabular and Preparar Tabla a
    // second destination applies once the button has disabled itself. Each listed box is paired
    // with the field its refusal concerns.
    foco = std::make_unique<GuiaFoco>(
        this,
        std::vector<PasoFoco>{
            {WxButton1, {WxButton2}, {WxButton6}},
            {WxButton6, {WxEdit1}},
            {WxButton8, {Destino(WxGrid1, 0, 1)}, {WxButton7}},
            {WxButton7, {WxEdit2}},
            {WxRadioButton4, {WxEdit1}},
            {WxRadioButton3, {WxEdit2}},
            {WxRadioButton2, {WxEdit8}},
            {WxRadioButton1, {WxEdit4}},
        },
        std::vector<CajaFoco>{
            {WxMessageDialog1, {WxEdit1}},
            {WxMessageDialog3, {WxEdit1}},
            {WxMessageDialog4, incremento},
            {WxMessageDialog10, incremento},
            {WxMessageDialog11, incremento},
            {WxMessageDialog12, {WxEdit8}},
            {WxMessageDialog13, {WxEdit8}},
            {WxMessageDialog14, {WxEdit8}},
            {WxMessageDialog15, {WxEdit8}},
            {WxMessageDialog17, {WxEdit8}},
        });
    foco->Inicio(WxEdit1);
}

// --- handlers -------------------------------------------------------------------------------

// The close box.
void SumareaDlg::OnClose(wxCloseEvent& WXUNUSED(event))
{
    // The close is never vetoed; destroying this parentless top window lets the application end.
    Destroy();
}

// The dialog's activation.
void SumareaDlg::SumareaDlgActivate(wxActivateEvent& WXUNUSED(event))
{
}

// "Salir"
void SumareaDlg::WxButton9Click(wxCommandEvent& WXUNUSED(event))
{
    // Close sends the close event, so quitting goes through OnClose and its Destroy.
    Close(false);
}

// "Preparar Tabla"
void SumareaDlg::WxButton8Click(wxCommandEvent& WXUNUSED(event))
{
    // Switches to points mode with the step taken from Incremento. The function, Tabular, n mode
    // and the trapezoid panel are disabled, and Modificar Tabla becomes the way back, even when
    // the step is refused below.
    WxRadioButton2->Enable(false);
    WxButton7->Enable(true);
    WxButton8->Enable(false);
    EligePar(WxRadioButton3, WxRadioButton4);
    WxEdit1->Enable(false);
    WxButton1->Enable(false);
    EligePar(WxRadioButton1, WxRadioButton2);
    WxEdit4->Enable(true);
    WxEdit8->Enable(false);
    WxButton6->Enable(false);
    HabilitaTrapecio(false);
    WxGrid1->Enable(false);
    // Emptied and left disabled before reading, so a refused step leaves an empty grid that cannot
    // be edited.
    WxGrid1->ClearGrid();

    Evaluar ev;
    // false reads the step from Incremento; that reader also writes the derived n, (Hasta - Desde)
    // / Incremento at 0 decimals, into the n field.
    const std::optional<PeticionTabla> peticion = LeeTabla(ev, CamposDeTabla(ev, false));

    if (peticion)
    {
        WxGrid1->ClearGrid();
        const double a = peticion->Desde();
        const double b = peticion->Hasta();
        const double h = peticion->Incremento();
        // n comes back from that derived text. For Desde 0, Hasta 1 and Incremento 0.3 it shows 3,
        // and 0 + 3 * 0.3 misses 1 by 0.1, so PasoAdmitido shows the gap box. A derived 0, or a
        // value past the limit, leaves LeeN empty and is refused the same way.
        const std::optional<int> n = LeeN(TextoPlano(WxEdit8->GetValue()));

        if (PasoAdmitido(a, b, h, n, true))
        {
            // The trapezoid panel opens for any admitted n; the Simpson panels open only for an
            // even n or for a multiple of 3.
            HabilitaPaneles(true, AdmiteSimpson13(*n), AdmiteSimpson38(*n));
            // Resizes to n + 1 rows, never fewer than 14. For example, 20 rows first become 14 by
            // deleting 6 at row 13, then n = 20 inserts 7 there, giving 21 rows. An n below 13
            // keeps 14 rows, and the extra ones stay empty.
            const int filas = WxGrid1->GetNumberRows();
            if (filas > 14)
                WxGrid1->DeleteRows(13, filas - 14);
            if (*n + 1 > 14)
                WxGrid1->InsertRows(13, *n - 13);
            WxGrid1->Enable(true);
            // Only the x column is written, at 5 decimals, from the summed abscissas; the user
            // types the ordinates into column 1, which AplicaRegla reads.
            const std::vector<double> x = Abscisas(a, h, *n);
            for (int i = 0; i <= *n; ++i)
                WxGrid1->SetCellValue(i, 0, FormatoNumero(x[i], 5));
        }
    }

    AjustaTabla();
    WxRadioButton2->Enable(false);
}

// "Modificar Tabla"
void SumareaDlg::WxButton7Click(wxCommandEvent& WXUNUSED(event))
{
    // Undoes Preparar Tabla. n, the results, the panels and the grid are emptied, and the dialog
    // returns to points mode with Incremento editable and Preparar Tabla enabled again.
    WxEdit8->Clear();
    WxEdit8->Enable(false);
    LimpiaResultados();
    HabilitaPaneles(false, false, false);
    EligePar(WxRadioButton1, WxRadioButton2);
    WxRadioButton2->Enable(false);
    EligePar(WxRadioButton3, WxRadioButton4);
    WxEdit4->Enable(true);
    WxButton8->Enable(true);
    WxGrid1->Enable(false);
    WxGrid1->ClearGrid();
    AjustaTabla();
    WxEdit1->Enable(false);
    WxButton1->Enable(false);
    WxButton6->Enable(false);
    WxButton7->Enable(false);
}

// "Modificar Parámetros"
void SumareaDlg::WxButton6Click(wxCommandEvent& WXUNUSED(event))
{
    // Undoes Tabular. The dialog goes back to function mode with Tabular enabled, n emptied, and
    // every panel cleared and disabled; the grid keeps its values until the next Tabular empties
    // it.
    EligePar(WxRadioButton4, WxRadioButton3);
    WxButton1->Enable(true);
    WxEdit8->Clear();
    HabilitaPaneles(false, false, false);
    LimpiaResultados();
    WxButton6->Enable(false);
}

// The hidden "None" button.
void SumareaDlg::WxButton5Click(wxCommandEvent& WXUNUSED(event))
{
}

// "Insertar una función"
void SumareaDlg::WxRadioButton4Click(wxCommandEvent& WXUNUSED(event))
{
    // A click on the radio already chosen only calls SinPaso and stops, so the fields, grid and
    // results it would reset stay as they are.
    if (YaElegido(WxRadioButton4))
        return;
    // Function mode: the function field, Tabular, n mode and the grid become available, both table
    // buttons turn off, increment mode is chosen, and every result and panel is cleared.
    WxRadioButton2->Enable(true);
    EligePar(WxRadioButton4, WxRadioButton3);
    WxEdit1->Enable(true);
    WxButton1->Enable(true);
    WxButton7->Enable(false);
    WxButton8->Enable(false);
    EligePar(WxRadioButton1, WxRadioButton2);
    WxGrid1->Enable(true);
    WxEdit8->Clear();
    LimpiaResultados();
    HabilitaPaneles(false, false, false);
    WxButton6->Enable(false);
}

// "Insertar puntos en la tabla"
void SumareaDlg::WxRadioButton3Click(wxCommandEvent& WXUNUSED(event))
{
    if (YaElegido(WxRadioButton3))
        return;
    // Points mode: the grid is emptied and disabled until Preparar Tabla lays out its x column,
    // and increment mode is forced because the n radio is disabled here.
    WxRadioButton2->Enable(false);
    EligePar(WxRadioButton3, WxRadioButton4);
    WxGrid1->ClearGrid();
    WxGrid1->Enable(false);
    AjustaTabla();
    WxEdit1->Enable(false);
    WxButton1->Enable(false);
    WxButton6->Enable(false);
    WxButton8->Enable(true);
    EligePar(WxRadioButton1, WxRadioButton2);
    WxEdit4->Enable(true);
    WxEdit8->Enable(false);
    WxEdit8->Clear();
    LimpiaResultados();
    HabilitaPaneles(false, false, false);
}

// "Ingresar valor de n"
void SumareaDlg::WxRadioButton2Click(wxCommandEvent& WXUNUSED(event))
{
    if (YaElegido(WxRadioButton2))
        return;
    // Only one of the two step fields is editable at a time; Tabular fills the other with the
    // value it derives.
    WxEdit4->Enable(false);
    WxEdit8->Enable(true);
    EligePar(WxRadioButton2, WxRadioButton1);
}

// "Ingresar incremento"
void SumareaDlg::WxRadioButton1Click(wxCommandEvent& WXUNUSED(event))
{
    if (YaElegido(WxRadioButton1))
        return;
    WxEdit4->Enable(true);
    WxEdit8->Enable(false);
    EligePar(WxRadioButton1, WxRadioButton2);
}

// "Simpson 3/8"
void SumareaDlg::WxButton4Click(wxCommandEvent& WXUNUSED(event))
{
    AplicaRegla(Regla::Simpson38);
}

// "Simpson 1/3"
void SumareaDlg::WxButton3Click(wxCommandEvent& WXUNUSED(event))
{
    AplicaRegla(Regla::Simpson13);
}

// "Trapecio"
void SumareaDlg::WxButton2Click(wxCommandEvent& WXUNUSED(event))
{
    AplicaRegla(Regla::Trapecio);
}

// "Tabular"
void SumareaDlg::WxButton1Click(wxCommandEvent& WXUNUSED(event))
{
    // Tabular always works in function mode; the trapezoid panel and the syntax-error field are
    // reset first.
    EligePar(WxRadioButton4, WxRadioButton3);
    WxGrid1->ClearGrid();
    HabilitaTrapecio(false);
    WxEdit20->Enable(false);
    WxEdit20->Clear();
    WxStaticText21->Enable(false);
    const bool modoN = WxRadioButton2->GetValue();
    // The field that will receive the derived value is emptied: Incremento in n mode, n otherwise.
    if (modoN)
        WxEdit4->Clear();
    else
        WxEdit8->Clear();

    Evaluar ev;
    // Both checks run before either result is tested, so a bad function and a bad field are both
    // flagged by a single click.
    const bool funcionValida = AvisaFuncion(ev, {WxEdit1, WxMessageDialog3, WxMessageDialog1, WxEdit20, WxStaticText21});
    const CamposTabla campos = CamposDeTabla(ev, modoN);
    if (!AvisaCamposTabla(ev, campos).Validos() || !funcionValida)
    {
        AjustaTabla();
        return;
    }

    // From here on, a refused step leaves Tabular disabled and Modificar Parámetros enabled, which
    // is the way back the focus guide points to.
    WxButton6->Enable(true);
    WxButton1->Enable(false);
    // PreparaTabla trims the grid to 14 rows and titles its columns before the step is known.
    PreparaTabla(WxGrid1);
    AjustaTabla();   // the trimmed table, empty, should the step be refused

    const std::optional<PeticionTabla> peticion = LeeCamposTabla(ev, campos);
    if (!peticion)
        return;
    const double a = peticion->Desde();
    const double b = peticion->Hasta();
    const double h = peticion->Incremento();
    // In n mode this is the typed n; otherwise it is the n that the increment reader of
    // CamposDeTabla derived and wrote.
    const std::optional<int> n = LeeN(TextoPlano(WxEdit8->GetValue()));

    // a gap shows no box in n mode
    if (!PasoAdmitido(a, b, h, n, !modoN))
    {
        if (modoN)
            RechazoSinCaja(WxEdit8);
        return;
    }

    const OpcionesTabla opciones{5, 9, true};
    const ResultadoTabla tabla = TabularFuncion(WxGrid1, *peticion, FuncionDeX(ev, PrimeraLinea(WxEdit1)), opciones);
    AjustaTabla();
    // Any row written as an error stops here, before any panel is enabled.
    if (tabla.filasError != 0)
    {
        WxMessageDialog5->ShowModal();
        return;
    }
    // n = 6 enables all three panels, 4 the trapezoid and Simpson 1/3, 9 the trapezoid and Simpson
    // 3/8, and 5 the trapezoid alone.
    HabilitaPaneles(true, AdmiteSimpson13(*n), AdmiteSimpson38(*n));
}

// --- helpers ------------------------------------------------------------------------------

void SumareaDlg::HabilitaTrapecio(bool si)
{
    // The trapezoid panel: its button, its four labels and its four fields, switched together.
    for (wxWindow* w : std::initializer_list<wxWindow*>{WxButton2, WxStaticText6, WxStaticText7, WxStaticText8,
                                                        WxStaticText9, WxEdit9, WxEdit10, WxEdit11, WxEdit5})
        w->Enable(si);
}

void SumareaDlg::HabilitaSimpson13(bool si)
{
    for (wxWindow* w : std::initializer_list<wxWindow*>{WxButton3, WxStaticText10, WxStaticText11, WxStaticText12,
                                                        WxStaticText13, WxStaticText14, WxEdit12, WxEdit13, WxEdit14,
                                                        WxEdit15, WxEdit6})
        w->Enable(si);
}

void SumareaDlg::HabilitaSimpson38(bool si)
{
    for (wxWindow* w : std::initializer_list<wxWindow*>{WxButton4, WxStaticText15, WxStaticText16, WxStaticText17,
                                                        WxStaticText18, WxStaticText19, WxEdit16, WxEdit17, WxEdit18,
                                                        WxEdit19, WxEdit7})
        w->Enable(si);
}

void SumareaDlg::HabilitaPaneles(bool trapecio, bool simpson13, bool simpson38)
{
    HabilitaTrapecio(trapecio);
    HabilitaSimpson13(simpson13);
    HabilitaSimpson38(simpson38);
}

void SumareaDlg::LimpiaResultados()
{
    // Empties the fourteen result fields of the three panels and leaves whether they are enabled
    // unchanged.
    for (wxTextCtrl* t : {WxEdit5, WxEdit6, WxEdit7, WxEdit9, WxEdit10, WxEdit11, WxEdit12, WxEdit13, WxEdit14,
                          WxEdit15, WxEdit16, WxEdit17, WxEdit18, WxEdit19})
        t->Clear();
}

void SumareaDlg::AjustaTabla()
{
    AjustaGrid(WxGrid1);
}

void SumareaDlg::EligePar(wxRadioButton* elegido, wxRadioButton* otro)
{
    // Both buttons of the pair are set explicitly, then the choice is recorded: fuente for the
    // function/points pair, anchura for the increment/n pair.
    elegido->SetValue(true);
    otro->SetValue(false);
    if (elegido == WxRadioButton4 || elegido == WxRadioButton3)
        fuente = elegido;
    else
        anchura = elegido;
}

bool SumareaDlg::YaElegido(const wxRadioButton* radio) const
{
    // Compared with the recorded choice rather than with GetValue. By the time the handler runs,
    // the clicked button already reads true, so only the record can tell a repeat click.
    const bool ya = radio == fuente || radio == anchura;
    if (ya)
        SinPaso();
    return ya;
}

void SumareaDlg::AplicaRegla(Regla regla)
{
    // Picks the panel of the rule. The trapezoid has no second sum, so suma2 stays null and is
    // skipped both when clearing and when showing.
    wxTextCtrl* resultado = WxEdit5;
    wxTextCtrl* y0 = WxEdit9;
    wxTextCtrl* yn = WxEdit10;
    wxTextCtrl* suma1 = WxEdit11;
    wxTextCtrl* suma2 = nullptr;
    if (regla == Regla::Simpson13)
    {
        resultado = WxEdit6;
        y0 = WxEdit12;
        yn = WxEdit13;
        suma1 = WxEdit14;
        suma2 = WxEdit15;
    }
    else if (regla == Regla::Simpson38)
    {
        resultado = WxEdit7;
        y0 = WxEdit16;
        yn = WxEdit17;
        suma1 = WxEdit18;
        suma2 = WxEdit19;
    }
    // Only this rule's panel is emptied, so a refusal below leaves it blank rather than showing
    // old sums.
    for (wxTextCtrl* t : {resultado, y0, yn, suma1, suma2})
        if (t)
            t->Clear();

    Evaluar ev;
    const bool modoTabla = WxRadioButton3->GetValue();

    // The fields stay editable after the table was made: check again what is compiled.
    bool funcionValida = true;
    // In points mode there is no function to check, because the ordinates come from the grid.
    if (!modoTabla)
    {
        WxEdit20->Enable(false);
        WxEdit20->Clear();
        WxStaticText21->Enable(false);
        funcionValida = AvisaFuncion(ev, {WxEdit1, WxMessageDialog3, WxMessageDialog1, WxEdit20, WxStaticText21});
    }
    const RevisionCampos campos =
        AvisaCampos(ev, {{WxEdit2, WxMessageDialog6}, {WxEdit3, WxMessageDialog2}}, WxMessageDialog9);
    if (!funcionValida || !campos.Validos())
        return;

    // n must first be a filled field read as a plain number; it is then judged for this rule, so
    // Simpson 1/3 with n = 5 shows WxMessageDialog14.
    if (!AvisaCampos(ev, {{WxEdit8, WxMessageDialog8, false}}, nullptr).Validos())
        return;
    const std::string textoN = TextoPlano(WxEdit8->GetValue());
    if (CajaMensaje* rechazo = CajaDeN(RevisaTextoN(regla, textoN)))
    {
        rechazo->ShowModal();
        return;
    }
    // RevisaTextoN admitted the text, so NumeroEntero holds a value in 1 .. kMaxSubintervalos
    // here.
    const int n = *NumeroEntero(textoN);

    const double a = ValorExpresion(ev, PrimeraLinea(WxEdit2));
    const double b = ValorExpresion(ev, PrimeraLinea(WxEdit3));
    // The step comes only from Desde, Hasta and n, in points mode as well: a = 0, b = 1 and n = 4
    // give h = 0.25, whatever the x column shows.
    const double h = (b - a) / n;

    std::vector<double> y;
    if (!modoTabla)
    {
        // n + 1 ordinates of the function at a, a + h, and so on, with x summed as in the
        // tabulation.
        y = Ordenadas(FuncionDeX(ev, PrimeraLinea(WxEdit1)), a, h, n);
    }
    else
    {
        // Rows past the table read as empty cells: refused as any empty ordinate.
        if (!CeldasValidas(ev, {WxGrid1, 0, n + 1, {1}}, nullptr, WxMessageDialog9))
            return;
        // Column 1 of rows 0 .. n is evaluated cell by cell as an expression.
        for (int i = 0; i <= n; ++i)
            y.push_back(ValorExpresion(ev, TextoCelda(WxGrid1, i, 1)));
    }

    const SumasRegla s = Integra(regla, y, h);
    // Every figure of the panel is shown at 9 decimals.
    MuestraTexto(resultado, FormatoNumero(s.integral, 9));
    MuestraTexto(y0, FormatoNumero(s.y0, 9));
    MuestraTexto(yn, FormatoNumero(s.yn, 9));
    MuestraTexto(suma1, FormatoNumero(s.suma1, 9));
    if (suma2)
        MuestraTexto(suma2, FormatoNumero(s.suma2, 9));
}

CajaMensaje* SumareaDlg::CajaDeN(MotivoN motivo) const
{
    // Maps each refusal to its box; Admitido gives null, which the callers read as no refusal.
    switch (motivo)
    {
    case MotivoN::Admitido:
        break;
    case MotivoN::NoEntero:
        return WxMessageDialog17;
    case MotivoN::MenorQueUno:
        return WxMessageDialog13;
    case MotivoN::MayorQueLimite:
        return WxMessageDialog12;
    case MotivoN::Impar:
        return WxMessageDialog14;
    case MotivoN::NoMultiploDe3:
        return WxMessageDialog15;
    }
    return nullptr;
}

CamposTabla SumareaDlg::CamposDeTabla(Evaluar& ev, bool modoN)
{
    // In n mode n is read as a plain number, not an expression.
    const CampoRequerido paso =
        modoN ? CampoRequerido{WxEdit8, WxMessageDialog8, false} : CampoRequerido{WxEdit4, WxMessageDialog7};
    // n sub-intervals, up to the largest n accepted, take n + 1 rows.
    CamposTabla campos{{WxEdit2, WxMessageDialog6}, {WxEdit3, WxMessageDialog2}, paso, WxMessageDialog9,
                       WxMessageDialog16, WxMessageDialog10, WxMessageDialog11, kMaxSubintervalos + 1};
    campos.intervalo = WxMessageDialog4;
    // The step reader depends on the mode, and each reader writes the value it derives into the
    // other step field.
    if (modoN)
        campos.leeIncremento = [this](double a, double b) -> std::optional<double> {
            const std::string textoN = TextoPlano(WxEdit8->GetValue());
            // Checked against Trapecio, so only the integer and the range are tested here, not
            // parity. An odd n is accepted, and the Simpson panels are left to the parity test.
            if (CajaMensaje* rechazo = CajaDeN(RevisaTextoN(Regla::Trapecio, textoN)))
            {
                rechazo->ShowModal();
                return std::nullopt;
            }
            // a = 0, b = 1 and n = 3 give h = 0.333333..., which Incremento shows as 0.3333.
            const double h = (b - a) / *NumeroEntero(textoN);
            MuestraTexto(WxEdit4, FormatoNumero(h, 4));
            return h;
        };
    else
        // n is shown as derived, also for a step refused after it
        campos.leeIncremento = [this, &ev](double a, double b) -> std::optional<double> {
            // The reader keeps a reference to ev, so the returned fields are read only while the
            // caller's Evaluar lives, as both callers do.
            const double h = ValorExpresion(ev, PrimeraLinea(WxEdit4));
            // The derived n at 0 decimals: Desde 0, Hasta 2 and Incremento 0.5 write 4.
            MuestraTexto(WxEdit8, FormatoNumero((b - a) / h, 0));
            return h;
        };
    return campos;
}

// Admits the step when LeeN gave an n and a + n h lands on b within kToleranciaBrecha; a NaN bound
// or step counts as missing it.
bool SumareaDlg::PasoAdmitido(double a, double b, double h, std::optional<int> n, bool avisaBrecha)
{
    // An n of 0 (a step longer than twice the interval) misses Hasta like any gap.
    if (!n || HayBrecha(a, *n, h, b))
    {
        // Tabular in n mode passes false and handles the refusal itself; Preparar Tabla and
        // Tabular in increment mode show the gap box.
        if (avisaBrecha)
            WxMessageDialog4->ShowModal();
        return false;
    }
    return true;
}
