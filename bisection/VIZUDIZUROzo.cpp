/*
 * A bisection dialog: "Calcular" checks the function, X1, X2 and EMP, refuses ends that are not
 * finite, not a number or of one sign, runs Biseccion, and writes one row of the first grid per
 * iteration plus the root. "Analizar raíces" shows a hidden panel. In it, "Tabular" fills the
 * second grid with f over Desde..Hasta, "Buscar Raices" counts brackets read back from that grid
 * as text, and the spin button steps through them; "Evaluar" computes f at one x. Each handler
 * parses the function into its own Evaluar, so nothing parsed survives between presses. What
 * handlers share is the controls' contents and enabled states, the message boxes made at
 * construction, the layout helper and the focus guide.
 */
#include "VIZUDIZUROzo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "AparienciaDialogo.h"
#include "Campos.h"
#include "Creditos.h"
#include "Distribucion.h"
#include "Evaluar.h"
#include "Expresiones.h"
#include "Foco.h"
#include "Lecturas.h"
#include "CajaMensaje.h"
#include "Rejillas.h"
#include "Tabulacion.h"
#include "Textos.h"

#include "Credito.xpm"
#include "Curva.xpm"
#include "Emblema.xpm"

// Image data for the two pictures and the window icon, taken from the included XPM tables under
// the names the control code uses.
static const char* const* VIZUDIZUROzo_WxStaticBitmap1_XPM = Curva_xpm;
static const char* const* VIZUDIZUROzo_WxStaticBitmap2_XPM = Credito_xpm;
static const char* const* VIZUDIZUROzo_frmNewForm_XPM = Emblema_xpm;

// --- event table ------------------------------------------------------------

wxBEGIN_EVENT_TABLE(VIZUDIZUROzo, wxDialog)
    EVT_CLOSE(VIZUDIZUROzo::OnClose)
    EVT_ACTIVATE(VIZUDIZUROzo::VIZUDIZUROzoActivate)
    EVT_BUTTON(ID_WXBUTTON8, VIZUDIZUROzo::WxButton8Click)
    EVT_TEXT(ID_WXEDIT13, VIZUDIZUROzo::WxEdit13Updated)
    EVT_BUTTON(ID_WXBUTTON7, VIZUDIZUROzo::WxButton7Click)
    EVT_TEXT(ID_WXEDIT12, VIZUDIZUROzo::WxEdit12Updated)
    EVT_TEXT(ID_WXEDIT11, VIZUDIZUROzo::WxEdit11Updated)
    EVT_TEXT(ID_WXEDIT10, VIZUDIZUROzo::WxEdit10Updated)
    EVT_SPIN(ID_WXSPINBUTTON1, VIZUDIZUROzo::WxSpinButton1Updated)
    EVT_TEXT(ID_WXEDIT9, VIZUDIZUROzo::WxEdit9Updated)
    EVT_TEXT(ID_WXEDIT8, VIZUDIZUROzo::WxEdit8Updated)
    EVT_BUTTON(ID_WXBUTTON6, VIZUDIZUROzo::WxButton6Click)
    EVT_BUTTON(ID_WXBUTTON2, VIZUDIZUROzo::WxButton2Click0)
    EVT_GRID_CELL_CHANGED(VIZUDIZUROzo::WxGrid2CellChange)
    EVT_BUTTON(ID_WXBUTTON5, VIZUDIZUROzo::WxButton5Click)
    EVT_BUTTON(ID_WXBUTTON4, VIZUDIZUROzo::WxButton4Click)
    EVT_BUTTON(ID_WXBUTTON3, VIZUDIZUROzo::WxButton3Click)
    EVT_TEXT(ID_WXEDIT4, VIZUDIZUROzo::WxEdit4Updated)
    EVT_TEXT(ID_WXEDIT3, VIZUDIZUROzo::WxEdit3Updated)
    EVT_TEXT(ID_WXEDIT2, VIZUDIZUROzo::WxEdit2Updated)
    EVT_GRID_CELL_CHANGED(VIZUDIZUROzo::WxGrid1CellChange)
    EVT_BUTTON(ID_WXBUTTON1, VIZUDIZUROzo::WxButton1Click)
    EVT_TEXT(ID_WXEDIT1, VIZUDIZUROzo::WxEdit1Updated)
wxEND_EVENT_TABLE()

// --- constructor ------------------------------------------------------------

VIZUDIZUROzo::VIZUDIZUROzo(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style, wxT("dialog"))
{
    // The controls must exist before the layout helper below is given them.
    CreateGUIControls();
    // The iteration grid pushes the whole panel right as it grows; both grids
    // keep their opening height, more rows scroll inside them.
    distribucion = std::make_unique<Distribucion>(this);
    distribucion->Empujan({WxGrid1}, PanelAnalisis()).AltoFijo(WxGrid1).AltoFijo(WxGrid2);
}

// Nothing to free by hand: the child controls go with the dialog, and the unique_ptr members
// release themselves.
VIZUDIZUROzo::~VIZUDIZUROzo()
{
}

// --- CreateGUIControls ------------------------------------------------------

void VIZUDIZUROzo::CreateGUIControls()
{
    // Runs on every construction, so each new dialog registers the image handlers again.
    wxInitAllImageHandlers();

    // Every box is made here once and is later only shown with ShowModal; the focus guide below
    // keys on these same pointers.
    WxMessageDialog1 = cajas.Nueva(this, _(L"Error de Sintaxis en la función"), _(L"Error"), wxOK);
    WxMessageDialog2 = cajas.Nueva(this, _(L"Inserte un valor a evaluar"), _(L"Información"), wxOK | wxCENTRE);
    WxMessageDialog3 = cajas.Nueva(this, _(L"Error de Sintaxis en los Parámetros"), _(L"Error"), wxOK | wxCENTRE);
    WxMessageDialog4 = cajas.Nueva(this, _(L"Inserte una función"), _(L"Información"), wxOK);
    WxMessageDialog5 = cajas.Nueva(this, _(L"Inserte el parámetro X1"), _(L"Información"), wxOK);
    WxMessageDialog6 = cajas.Nueva(this, _(L"Inserte el parámetro X2"), _(L"Información"), wxOK);
    WxMessageDialog7 = cajas.Nueva(this, _(L"Inserte el parámetro EMP"), _(L"Información"), wxOK);
    WxMessageDialog8 = cajas.Nueva(this, _(L"Inserte el parámetro Desde"), _(L"Información"), wxOK | wxCENTRE);
    WxMessageDialog9 = cajas.Nueva(this, _(L"Inserte el parámetro Hasta"), _(L"Información"), wxOK | wxCENTRE);
    WxMessageDialog10 = cajas.Nueva(this, _(L"Inserte el parámetro Incremento"), _(L"Información"), wxOK | wxCENTRE);
    WxMessageDialog11 = cajas.Nueva(this, _(L"No se encontraron raices"), _(L"Información"), wxOK | wxCENTRE);
    WxMessageDialog12 = cajas.Nueva(this, _(L"Primera Raíz"), _(L"Información"), wxOK | wxCENTRE);
    WxMessageDialog13 = cajas.Nueva(this, _(L"Última Raíz"), _(L"Información"), wxOK | wxCENTRE);
    WxMessageDialog14 = cajas.Nueva(this, _(L"f(X1) y f(X2) tienen el mismo signo. Elija otro intervalo."),
                                    _(L"Información"), wxOK | wxCENTRE);
    WxMessageDialog15 = cajas.Nueva(this, _(L"f(X1) o f(X2) no es un número. Elija otro intervalo."), _(L"Información"),
                                    wxOK | wxCENTRE);
    WxMessageDialog16 = cajas.Nueva(this, _(L"EMP no puede ser negativo."), _(L"Información"), wxOK);
    WxMessageDialog17 = cajas.Nueva(this, TextoIncrementoNoPositivo(), _(L"Información"), wxOK);
    WxMessageDialog18 = cajas.Nueva(this, TextoDemasiadasFilas(), _(L"Información"), wxOK);
    WxMessageDialog19 = cajas.Nueva(this, _(L"X1 y X2 deben ser números finitos."), _(L"Información"), wxOK | wxCENTRE);
    WxMessageDialog20 = cajas.Nueva(this, TextoNoFinitos(), _(L"Información"), wxOK);
    WxMessageDialog21 = cajas.Nueva(this, _(L"EMP debe ser un número, por ejemplo 0.0001."), _(L"Información"), wxOK);

    WxStaticText19 = new wxStaticText(this, ID_WXSTATICTEXT19, _(L"Raíz"), wxPoint(232, 402), wxDefaultSize, 0, _(L"WxStaticText19"));
    WxStaticText19->SetForegroundColour(wxColour(0, 128, 0));
    WxStaticText19->SetFont(FuenteCursiva());
    AjustaEtiqueta(WxStaticText19);

    // The root field: disabled until Calcular writes a root, and emptied again by Calcular and by
    // "Nuevos Datos".
    WxEdit15 = new wxTextCtrl(this, ID_WXEDIT15, wxEmptyString, wxPoint(192, 425), wxSize(120, 30), 0, wxDefaultValidator, _(L"WxEdit15"));
    WxEdit15->Enable(false);
    WxEdit15->SetFont(FuenteNormal());

    // This syntax-error label and the field after it are handed to AvisaFuncion together with the
    // function field; every handler that reads the function first empties and disables them.
    WxStaticText18 = new wxStaticText(this, ID_WXSTATICTEXT18, _(L"Error de sintaxis:"), wxPoint(364, 56), wxDefaultSize, 0, _(L"WxStaticText18"));
    WxStaticText18->Enable(false);
    WxStaticText18->SetForegroundColour(wxColour(255, 0, 0));
    WxStaticText18->SetFont(FuenteNormal());
    GrisCuandoInactivo(WxStaticText18);
    AjustaEtiqueta(WxStaticText18);

    WxEdit14 = new wxTextCtrl(this, ID_WXEDIT14, wxEmptyString, wxPoint(226, 82), wxSize(410, 30), 0, wxDefaultValidator, _(L"WxEdit14"));
    WxEdit14->Enable(false);
    WxEdit14->SetFont(FuenteNormal());

    // Controls created with Show(false) belong to the analysis panel: "Analizar raíces" shows each
    // one listed in PanelAnalisis, and "Nuevos Datos" hides them again.
    WxStaticText17 = new wxStaticText(this, ID_WXSTATICTEXT17, _(L"Incremento"), wxPoint(723, 2), wxDefaultSize, 0, _(L"WxStaticText17"));
    WxStaticText17->Show(false);
    WxStaticText17->SetFont(FuenteNormal());
    AjustaEtiqueta(WxStaticText17);

    WxStaticText16 = new wxStaticText(this, ID_WXSTATICTEXT16, _(L"Hasta"), wxPoint(676, 2), wxDefaultSize, 0, _(L"WxStaticText16"));
    WxStaticText16->Show(false);
    WxStaticText16->SetFont(FuenteNormal());
    AjustaEtiqueta(WxStaticText16);

    WxStaticText15 = new wxStaticText(this, ID_WXSTATICTEXT15, _(L"Desde"), wxPoint(611, 2), wxDefaultSize, 0, _(L"WxStaticText15"));
    WxStaticText15->Show(false);
    WxStaticText15->SetFont(FuenteNormal());
    AjustaEtiqueta(WxStaticText15);

    // "Otro Valor" and the result field start disabled; a passing "Evaluar" turns them on and
    // turns itself off, and "Otro Valor" turns them back.
    WxButton8 = new wxButton(this, ID_WXBUTTON8, _(L"Otro Valor"), wxPoint(699, 244), wxSize(90, 30), 0, wxDefaultValidator, _(L"WxButton8"));
    WxButton8->Show(false);
    WxButton8->Enable(false);
    WxButton8->SetForegroundColour(wxColour(wxT("BLUE")));
    WxButton8->SetFont(FuenteCursiva());
    GrisCuandoInactivo(WxButton8);

    WxEdit13 = new wxTextCtrl(this, ID_WXEDIT13, wxEmptyString, wxPoint(687, 202), wxSize(130, 30), 0, wxDefaultValidator, _(L"WxEdit13"));
    WxEdit13->Show(false);
    WxEdit13->Enable(false);
    WxEdit13->SetFont(FuenteNormal());

    WxStaticText14 = new wxStaticText(this, ID_WXSTATICTEXT14, _(L"Resultado"), wxPoint(702, 171), wxDefaultSize, 0, _(L"WxStaticText14"));
    WxStaticText14->Show(false);
    WxStaticText14->SetForegroundColour(wxColour(0, 128, 0));
    WxStaticText14->SetFont(FuenteSeminegrita());
    AjustaEtiqueta(WxStaticText14);

    WxButton7 = new wxButton(this, ID_WXBUTTON7, _(L"Evaluar"), wxPoint(694, 134), wxSize(90, 30), 0, wxDefaultValidator, _(L"WxButton7"));
    WxButton7->Show(false);
    WxButton7->SetFont(FuenteCursiva());

    WxEdit12 = new wxTextCtrl(this, ID_WXEDIT12, wxEmptyString, wxPoint(675, 97), wxSize(130, 30), 0, wxDefaultValidator, _(L"WxEdit12"));
    WxEdit12->Show(false);
    WxEdit12->SetFont(FuenteNormal());

    WxStaticText13 = new wxStaticText(this, ID_WXSTATICTEXT13, _(L"Evaluar para x="), wxPoint(682, 66), wxDefaultSize, 0, _(L"WxStaticText13"));
    WxStaticText13->Show(false);
    WxStaticText13->SetForegroundColour(wxColour(128, 0, 0));
    WxStaticText13->SetFont(FuenteCursiva());
    AjustaEtiqueta(WxStaticText13);

    WxStaticText12 = new wxStaticText(this, ID_WXSTATICTEXT12, _(L"Raíces"), wxPoint(898, 459), wxDefaultSize, 0, _(L"WxStaticText12"));
    WxStaticText12->Show(false);
    WxStaticText12->Enable(false);
    WxStaticText12->SetFont(FuenteNormal());
    AjustaEtiqueta(WxStaticText12);

    WxStaticText11 = new wxStaticText(this, ID_WXSTATICTEXT11, _(L"Se encontraron"), wxPoint(876, 399), wxDefaultSize, 0, _(L"WxStaticText11"));
    WxStaticText11->Show(false);
    WxStaticText11->Enable(false);
    WxStaticText11->SetFont(FuenteNormal());
    AjustaEtiqueta(WxStaticText11);

    WxStaticText10 = new wxStaticText(this, ID_WXSTATICTEXT10, _(L"Raíz"), wxPoint(726, 445), wxDefaultSize, 0, _(L"WxStaticText10"));
    WxStaticText10->Show(false);
    WxStaticText10->Enable(false);
    WxStaticText10->SetFont(FuenteNormal());
    AjustaEtiqueta(WxStaticText10);

    WxStaticText9 = new wxStaticText(this, ID_WXSTATICTEXT9, _(L"X2"), wxPoint(785, 414), wxDefaultSize, 0, _(L"WxStaticText9"));
    WxStaticText9->Show(false);
    WxStaticText9->Enable(false);
    WxStaticText9->SetFont(FuenteNormal());
    AjustaEtiqueta(WxStaticText9);

    WxStaticText8 = new wxStaticText(this, ID_WXSTATICTEXT8, _(L"X1"), wxPoint(683, 421), wxDefaultSize, 0, _(L"WxStaticText8"));
    WxStaticText8->Show(false);
    WxStaticText8->Enable(false);
    WxStaticText8->SetFont(FuenteNormal());
    AjustaEtiqueta(WxStaticText8);

    WxStaticText7 = new wxStaticText(this, ID_WXSTATICTEXT7, _(L"Siguiente"), wxPoint(765, 352), wxDefaultSize, 0, _(L"WxStaticText7"));
    WxStaticText7->Show(false);
    WxStaticText7->Enable(false);
    WxStaticText7->SetFont(FuenteNormal());
    AjustaEtiqueta(WxStaticText7);

    WxStaticText6 = new wxStaticText(this, ID_WXSTATICTEXT6, _(L"Anterior"), wxPoint(666, 356), wxDefaultSize, 0, _(L"WxStaticText6"));
    WxStaticText6->Show(false);
    WxStaticText6->Enable(false);
    WxStaticText6->SetFont(FuenteNormal());
    AjustaEtiqueta(WxStaticText6);

    WxEdit11 = new wxTextCtrl(this, ID_WXEDIT11, wxEmptyString, wxPoint(881, 427), wxSize(90, 30), 0, wxDefaultValidator, _(L"WxEdit11"));
    WxEdit11->Show(false);
    WxEdit11->Enable(false);
    WxEdit11->SetFont(FuenteNormal());

    WxEdit10 = new wxTextCtrl(this, ID_WXEDIT10, wxEmptyString, wxPoint(771, 446), wxSize(30, 30), 0, wxDefaultValidator, _(L"WxEdit10"));
    WxEdit10->Show(false);
    WxEdit10->Enable(false);
    WxEdit10->SetFont(FuenteNormal());
    // At 30 pixels bracket 10 reads "l1": room for the three digits of 200, the
    // most the spin reaches.
    WxEdit10->SetSize(wxSize(std::max(30, AnchoEnCampo(WxEdit10, FuenteNormal(), wxT("200"))), 30));

    // Value 0 means no bracket is shown; "Buscar Raices" resets it to 0, and the first spin step
    // widens the range to 0..200.
    WxSpinButton1 = new wxSpinButton(this, ID_WXSPINBUTTON1, wxPoint(693, 316), wxSize(100, 37), wxSP_HORIZONTAL, _(L"WxSpinButton1"));
    WxSpinButton1->Show(false);
    WxSpinButton1->Enable(false);
    WxSpinButton1->SetRange(0, 100);
    WxSpinButton1->SetValue(0);

    WxEdit9 = new wxTextCtrl(this, ID_WXEDIT9, wxEmptyString, wxPoint(753, 383), wxSize(90, 30), 0, wxDefaultValidator, _(L"WxEdit9"));
    WxEdit9->Show(false);
    WxEdit9->Enable(false);
    WxEdit9->SetFont(FuenteNormal());

    WxEdit8 = new wxTextCtrl(this, ID_WXEDIT8, wxEmptyString, wxPoint(651, 383), wxSize(90, 30), 0, wxDefaultValidator, _(L"WxEdit8"));
    WxEdit8->Show(false);
    WxEdit8->Enable(false);
    WxEdit8->SetFont(FuenteNormal());

    // Enabled only by a tabulation of at least 13 rows.
    WxButton6 = new wxButton(this, ID_WXBUTTON6, _(L"Buscar Raices"), wxPoint(690, 280), wxSize(109, 30), 0, wxDefaultValidator, _(L"WxButton6"));
    WxButton6->Show(false);
    WxButton6->Enable(false);
    WxButton6->SetFont(FuenteNormal());

    WxButton2 = new wxButton(this, ID_WXBUTTON2, _(L"Tabular"), wxPoint(787, 26), wxSize(60, 30), 0, wxDefaultValidator, _(L"WxButton2"));
    WxButton2->Show(false);
    WxButton2->SetFont(FuenteNormal());

    WxEdit7 = new wxTextCtrl(this, ID_WXEDIT7, wxEmptyString, wxPoint(728, 26), wxSize(55, 30), 0, wxDefaultValidator, _(L"WxEdit7"));
    WxEdit7->Show(false);
    WxEdit7->SetFont(FuenteNormal());

    WxEdit6 = new wxTextCtrl(this, ID_WXEDIT6, wxEmptyString, wxPoint(667, 26), wxSize(55, 30), 0, wxDefaultValidator, _(L"WxEdit6"));
    WxEdit6->Show(false);
    WxEdit6->SetFont(FuenteNormal());

    WxEdit5 = new wxTextCtrl(this, ID_WXEDIT5, wxEmptyString, wxPoint(606, 26), wxSize(55, 30), 0, wxDefaultValidator, _(L"WxEdit5"));
    WxEdit5->Show(false);
    WxEdit5->SetFont(FuenteNormal());

    // The tabulation grid: TablaActual reads x from column 0 and f(x) from column 1 of every row.
    WxGrid2 = new wxGrid(this, ID_WXGRID2, wxPoint(853, 9), wxSize(245, 380), wxWANTS_CHARS);
    WxGrid2->Show(false);
    CreaGrid(WxGrid2, 14, 2, 100, 45, FuenteNormal());

    wxBitmap WxStaticBitmap2_BITMAP = wxBitmap(VIZUDIZUROzo_WxStaticBitmap2_XPM);
    WxStaticBitmap2 = new wxStaticBitmap(this, ID_WXSTATICBITMAP2, WxStaticBitmap2_BITMAP, wxPoint(38, 465), wxSize(90, 39));

    WxStaticText5 = new wxStaticText(this, ID_WXSTATICTEXT5, _(TEXTO_CREDITOS), wxPoint(9, 445), wxDefaultSize, 0, _(L"WxStaticText5"));
    WxStaticText5->SetForegroundColour(wxColour(0, 0, 128));
    WxStaticText5->SetFont(FuenteCredito(wxFONTSTYLE_ITALIC));
    AjustaEtiqueta(WxStaticText5);

    wxBitmap WxStaticBitmap1_BITMAP = wxBitmap(VIZUDIZUROzo_WxStaticBitmap1_XPM);
    WxStaticBitmap1 = new wxStaticBitmap(this, ID_WXSTATICBITMAP1, WxStaticBitmap1_BITMAP, wxPoint(329, 407), wxSize(100, 100));

    WxButton5 = new wxButton(this, ID_WXBUTTON5, _(L"Nuevos Datos"), wxPoint(432, 410), wxSize(100, 30), 0, wxDefaultValidator, _(L"WxButton5"));
    WxButton5->SetFont(FuenteNormal());

    WxButton4 = new wxButton(this, ID_WXBUTTON4, _(L"Analizar raíces"), wxPoint(19, 404), wxSize(133, 30), 0, wxDefaultValidator, _(L"WxButton4"));
    WxButton4->SetFont(FuenteSeminegrita());

    WxStaticText4 = new wxStaticText(this, ID_WXSTATICTEXT4, _(L"EMP"), wxPoint(174, 56), wxDefaultSize, 0, _(L"WxStaticText4"));
    WxStaticText4->SetFont(FuenteNormal());
    AjustaEtiqueta(WxStaticText4);

    WxStaticText3 = new wxStaticText(this, ID_WXSTATICTEXT3, _(L"X2"), wxPoint(117, 56), wxDefaultSize, 0, _(L"WxStaticText3"));
    WxStaticText3->SetForegroundColour(wxColour(128, 0, 0));
    WxStaticText3->SetFont(FuenteNormal());
    AjustaEtiqueta(WxStaticText3);

    WxStaticText2 = new wxStaticText(this, ID_WXSTATICTEXT2, _(L"X1"), wxPoint(44, 56), wxDefaultSize, 0, _(L"WxStaticText2"));
    WxStaticText2->SetForegroundColour(wxColour(0, 0, 255));
    WxStaticText2->SetFont(FuenteNormal());
    AjustaEtiqueta(WxStaticText2);

    WxStaticText1 = new wxStaticText(this, ID_WXSTATICTEXT1, _(L"Inserte la función"), wxPoint(86, 1), wxDefaultSize, 0, _(L"WxStaticText1"));
    WxStaticText1->SetForegroundColour(wxColour(128, 0, 0));
    WxStaticText1->SetFont(FuenteNormal());
    AjustaEtiqueta(WxStaticText1);

    WxButton3 = new wxButton(this, ID_WXBUTTON3, _(L"Cerrar"), wxPoint(540, 408), wxSize(100, 31), 0, wxDefaultValidator, _(L"WxButton3"));
    WxButton3->SetFont(FuenteNormal());

    WxEdit4 = new wxTextCtrl(this, ID_WXEDIT4, wxEmptyString, wxPoint(160, 82), wxSize(60, 30), wxTE_CENTRE, wxDefaultValidator, _(L"WxEdit4"));
    WxEdit4->SetFont(FuenteNormal());

    WxEdit3 = new wxTextCtrl(this, ID_WXEDIT3, wxEmptyString, wxPoint(94, 82), wxSize(60, 30), wxTE_CENTRE, wxDefaultValidator, _(L"WxEdit3"));
    WxEdit3->SetFont(FuenteNormal());

    WxEdit2 = new wxTextCtrl(this, ID_WXEDIT2, wxEmptyString, wxPoint(22, 82), wxSize(60, 30), wxTE_CENTRE, wxDefaultValidator, _(L"WxEdit2"));
    WxEdit2->SetFont(FuenteNormal());

    WxGrid1 = new wxGrid(this, ID_WXGRID1, wxPoint(15, 117), wxSize(625, 280), wxWANTS_CHARS);
    CreaGrid(WxGrid1, 10, 8, 75, 25, FuenteNormal());
    // At 75 pixels the error, written with 9 decimals, loses its last digits:
    // that column, and the grid with it, widen just enough; X1 of the panel
    // below its corner moves aside as much.
    {
        // Say the 9-decimal text measures 80 pixels: the column becomes 86, the grid is 25 + 525 +
        // 86 = 636 wide with its right edge at 15 + 636 - 1 = 650, and WxEdit8 moves to 653. When
        // the text fits in 75, the edge is 639 and WxEdit8 stays at 651.
        const int error = std::max(75, AnchoEnCelda(WxGrid1, FormatoNumero(0.5, 9)) + 6);
        WxGrid1->SetColSize(7, error);
        WxGrid1->SetSize(wxSize(25 + 7 * 75 + error, 280));
        const int libre = WxGrid1->GetRect().GetRight() + 3;
        WxEdit8->Move(std::max(651, libre), 383);
    }

    WxButton1 = new wxButton(this, ID_WXBUTTON1, _(L"Calcular"), wxPoint(498, 26), wxSize(100, 30), 0, wxDefaultValidator, _(L"WxButton1"));
    WxButton1->SetFont(FuenteNormal());

    WxEdit1 = new wxTextCtrl(this, ID_WXEDIT1, wxEmptyString, wxPoint(8, 23), wxSize(479, 30), wxTE_CENTRE, wxDefaultValidator, _(L"WxEdit1"));
    WxEdit1->SetForegroundColour(wxColour(0, 0, 255));
    WxEdit1->SetFont(FuenteNormal());

    SetTitle(_(L"Bisección"));
    SetIcon(wxIcon(VIZUDIZUROzo_frmNewForm_XPM));
    // Center comes after SetSize, so the centring uses this size.
    SetSize(8, 8, 1128, 539);
    Center();

    // Column 0 holds the iteration number and column 7 the error, as Calcular writes them.
    WxGrid1->SetColLabelValue(0, L"Bisección");
    WxGrid1->SetColLabelValue(1, wxT("Xa"));
    WxGrid1->SetColLabelValue(2, wxT("Xb"));
    WxGrid1->SetColLabelValue(3, wxT("Xm"));
    WxGrid1->SetColLabelValue(4, wxT("f(Xa)"));
    WxGrid1->SetColLabelValue(5, wxT("f(Xm)"));
    WxGrid1->SetColLabelValue(6, wxT("f(Xb)"));
    WxGrid1->SetColLabelValue(7, wxT("error"));

    AjustaDialogo(this);

    // Reading order, the bisection area first and then the analysis panel, each
    // input before the button that uses it.
    OrdenTeclado({WxEdit1, WxEdit2, WxEdit3, WxEdit4, WxButton1, WxEdit14, WxGrid1, WxButton4, WxEdit15, WxButton5,
                  WxButton3, WxEdit5, WxEdit6, WxEdit7, WxButton2, WxGrid2, WxEdit12, WxButton7, WxEdit13, WxButton8,
                  WxButton6, WxSpinButton1, WxEdit8, WxEdit9, WxEdit10, WxEdit11});

    CamposDeUnaLinea(this);

    // The step the user takes next.
    foco = std::make_unique<GuiaFoco>(
        this,
        std::vector<PasoFoco>{
            {WxButton7, {WxButton8}},
            {WxButton8, {WxEdit12}},
            {WxButton2, {WxButton6}},
            {WxButton6, {WxSpinButton1}},
            {WxButton4, {WxEdit5}},
            {WxButton5, {WxEdit1}},
        },
        std::vector<CajaFoco>{
            {WxMessageDialog1, {WxEdit1}},
            {WxMessageDialog4, {WxEdit1}},
            {WxMessageDialog7, {WxEdit4}},
            {WxMessageDialog16, {WxEdit4}},
            {WxMessageDialog21, {WxEdit4}},
            {WxMessageDialog14, {WxEdit2}},
            {WxMessageDialog15, {WxEdit2}},
            {WxMessageDialog17, {WxEdit7}},
            {WxMessageDialog18, {WxEdit7}},
        });
    foco->Inicio(WxEdit1);
}

// --- handlers ---------------------------------------------------------------

// The close box.
void VIZUDIZUROzo::OnClose(wxCloseEvent& WXUNUSED(event))
{
    // Destroyed whatever the event allows: "Cerrar" and the close box both end here, and the
    // dialog is deleted once the toolkit processes its pending deletions.
    Destroy();
}

// The dialog's activation.
void VIZUDIZUROzo::VIZUDIZUROzoActivate(wxActivateEvent& WXUNUSED(event))
{
}

// "Otro Valor": the evaluation column ready for the next x.
void VIZUDIZUROzo::WxButton8Click(wxCommandEvent& WXUNUSED(event))
{
    // Undoes what a passing "Evaluar" set up: the input and "Evaluar" on, the result and "Otro
    // Valor" off, and both texts emptied for the next x.
    WxButton7->Enable(true);
    WxEdit12->Enable(true);
    WxEdit12->Clear();
    WxEdit13->Clear();
    WxEdit13->Enable(false);
    WxButton8->Enable(false);
}

// The "Resultado" field.
void VIZUDIZUROzo::WxEdit13Updated(wxCommandEvent& WXUNUSED(event))
{
}

// "Evaluar": f at the typed x.
void VIZUDIZUROzo::WxButton7Click(wxCommandEvent& WXUNUSED(event))
{
    // The old syntax message goes before the checks, so a valid function never leaves one
    // standing.
    WxEdit14->Enable(false);
    WxEdit14->Clear();
    WxStaticText18->Enable(false);

    Evaluar ev;
    // Both checks run even when the first fails; only afterwards does either result stop the
    // handler.
    const bool funcionValida = AvisaFuncion(ev, {WxEdit1, WxMessageDialog4, WxMessageDialog1, WxEdit14, WxStaticText18});
    const RevisionCampos campos = AvisaCampos(ev, {{WxEdit12, WxMessageDialog2}}, WxMessageDialog3);
    if (!funcionValida || !campos.Validos())
        return;

    // The swap comes before the value is computed, so even an "Error" result leaves "Otro Valor"
    // as the way back.
    WxEdit13->Enable(true);
    WxButton8->Enable(true);
    WxEdit12->Enable(false);
    WxButton7->Enable(false);

    // The x field is read as an expression through the same Evaluar, not as a plain number.
    const double x = ValorExpresion(ev, PrimeraLinea(WxEdit12));
    const double y = FuncionDeX(ev, PrimeraLinea(WxEdit1))(x);
    // An infinite or not-a-number value is shown as the word "Error" instead of a number.
    MuestraTexto(WxEdit13, std::isfinite(y) ? FormatoNumero(y, 10) : wxString(wxT("Error")));
}

// The "Evaluar para x=" field: typing changes nothing else.
void VIZUDIZUROzo::WxEdit12Updated(wxCommandEvent& WXUNUSED(event))
{
}

// The "Se encontraron" field.
void VIZUDIZUROzo::WxEdit11Updated(wxCommandEvent& WXUNUSED(event))
{
}

// The bracket number field.
void VIZUDIZUROzo::WxEdit10Updated(wxCommandEvent& WXUNUSED(event))
{
}

// The "Anterior" / "Siguiente" spin button: steps through the brackets, rebuilt
// from the table on every step.
void VIZUDIZUROzo::WxSpinButton1Updated(wxSpinEvent& WXUNUSED(event))
{
    // Rebuilt from the grid's text on every step, so cells edited after "Buscar Raices" count. The
    // wider range lets the spin pass the last bracket, which is how "Última Raíz" is reached.
    const std::vector<Corchete> lista = Corchetes(TablaActual());
    WxSpinButton1->SetRange(0, 200);
    // The grid was edited after the search: there is no bracket 1 to fall back on.
    if (lista.empty())
    {
        WxEdit8->Clear();
        WxEdit9->Clear();
        WxEdit10->Clear();
        // Shown through foco->TrasElEvento, as every box in this handler is, while "Buscar Raices"
        // calls ShowModal directly.
        foco->TrasElEvento(WxSpinButton1, [this] { WxMessageDialog11->ShowModal(); });
        return;
    }

    const int cuenta = static_cast<int>(lista.size());
    // v is read once, before either SetValue, so all the tests below see the value the user
    // reached. With 3 brackets: v = 0 becomes 1 and shows bracket 1 and the "Primera Raíz" box; v
    // = 4 becomes 3 and shows bracket 3 and the "Última Raíz" box; v = 2 shows bracket 2.
    const int v = WxSpinButton1->GetValue();
    if (v <= 0)
        WxSpinButton1->SetValue(1);
    if (v > cuenta)
        WxSpinButton1->SetValue(cuenta);
    if (v <= 0)
        foco->TrasElEvento(WxSpinButton1, [this] { WxMessageDialog12->ShowModal(); });
    if (v > cuenta)
    {
        MuestraTexto(WxEdit8, FormatoNumero(lista[cuenta - 1].izquierdo, 4));
        MuestraTexto(WxEdit9, FormatoNumero(lista[cuenta - 1].derecho, 4));
        WxSpinButton1->SetValue(cuenta);
        MuestraTexto(WxEdit10, FormatoEntero(WxSpinButton1->GetValue()));
        foco->TrasElEvento(WxSpinButton1, [this] { WxMessageDialog13->ShowModal(); });
    }
    else
    {
        // Below bracket 1 the first bracket is shown again.
        const Corchete& c = lista[v <= 0 ? 0 : v - 1];
        // The number shown is the spin's value after clamping, so it matches the bracket picked.
        MuestraTexto(WxEdit10, FormatoEntero(WxSpinButton1->GetValue()));
        MuestraTexto(WxEdit8, FormatoNumero(c.izquierdo, 4));
        MuestraTexto(WxEdit9, FormatoNumero(c.derecho, 4));
    }
}

// The bracket's X2 field.
void VIZUDIZUROzo::WxEdit9Updated(wxCommandEvent& WXUNUSED(event))
{
}

// The bracket's X1 field.
void VIZUDIZUROzo::WxEdit8Updated(wxCommandEvent& WXUNUSED(event))
{
}

// "Buscar Raices": counts zeros and sign changes in the table as it stands.
void VIZUDIZUROzo::WxButton6Click(wxCommandEvent& WXUNUSED(event))
{
    // Every field the spin fills is emptied here and stays empty until the first spin step.
    WxSpinButton1->SetValue(0);
    WxEdit8->Clear();
    WxEdit9->Clear();
    WxEdit10->Clear();
    WxEdit11->Clear();

    // For x^2-10*x tabulated from 0 to 13 by 1, f is zero at x = 0 and x = 10, and no sign change
    // is counted beside them because a zero neighbour makes the product 0. That gives two
    // brackets, (0, 0) and (10, 10), and "2" is shown.
    const std::vector<Corchete> lista = Corchetes(TablaActual());
    if (!lista.empty())
    {
        MuestraTexto(WxEdit11, FormatoEntero(static_cast<int>(lista.size())));
        HabilitaNavegador(true);
    }
    else
    {
        HabilitaNavegador(false);
        // With no brackets the navigator stays disabled and the box says so.
        WxMessageDialog11->ShowModal();
    }
}

// "Tabular": f from Desde to Hasta by Incremento into the second grid.
void VIZUDIZUROzo::WxButton2Click0(wxCommandEvent& WXUNUSED(event))
{
    // Emptied first, so a refused request leaves no stale table; the old table's brackets lose
    // their navigator for the same reason.
    WxGrid2->ClearGrid();
    // the emptied table gives its room back, also when the request is refused
    AjustaGrid(WxGrid2);
    WxEdit11->Clear();
    HabilitaNavegador(false);
    WxEdit14->Enable(false);
    WxEdit14->Clear();
    WxStaticText18->Enable(false);

    Evaluar ev;
    const bool funcionValida = AvisaFuncion(ev, {WxEdit1, WxMessageDialog4, WxMessageDialog1, WxEdit14, WxStaticText18});
    CamposTabla campos{{WxEdit5, WxMessageDialog8}, {WxEdit6, WxMessageDialog9},
                       {WxEdit7, WxMessageDialog10}, WxMessageDialog3,
                       WxMessageDialog20, WxMessageDialog17, WxMessageDialog18};
    // this table ends at Hasta itself
    campos.tolerancia = 0.0;
    // On any refused field the handler stops here, with the grid already emptied.
    const std::optional<PeticionTabla> peticion = LeeTabla(ev, campos, funcionValida);
    if (!peticion)
        return;

    WxEdit8->Clear();
    WxEdit9->Clear();
    WxEdit10->Clear();
    WxEdit11->Clear();
    const std::function<double(double)> f = FuncionDeX(ev, PrimeraLinea(WxEdit1));
    const ResultadoTabla r = TabularFuncion(WxGrid2, *peticion, f, {5, 9, true});
    AjustaGrid(WxGrid2);

    // A table ending at Hasta itself from 0 to 12 by 1 writes 13 rows and enables "Buscar Raices";
    // from 0 to 11 it writes 12 rows and keeps that button, and the navigator, disabled.
    if (r.filas >= 13)
        WxButton6->Enable(true);
    else
    {
        HabilitaNavegador(false);
        WxButton6->Enable(false);
    }
}

// The tabulation grid (only the first grid entry of the table runs, for every grid).
void VIZUDIZUROzo::WxGrid2CellChange(wxGridEvent& WXUNUSED(event))
{
}

// "Nuevos Datos": back to the starting state, panel hidden.
void VIZUDIZUROzo::WxButton5Click(wxCommandEvent& WXUNUSED(event))
{
    // The bisection grid is trimmed to the 10 rows Calcular keeps before it inserts more.
    WxEdit15->Clear();
    WxEdit15->Enable(false);
    if (WxGrid1->GetNumberRows() > 10)
        WxGrid1->DeleteRows(10, WxGrid1->GetNumberRows() - 10);
    for (wxWindow* w : PanelAnalisis())
        w->Show(false);

    WxEdit1->Clear();
    WxEdit2->Clear();
    WxEdit3->Clear();
    WxEdit4->Clear();
    WxEdit5->Clear();
    WxEdit6->Clear();
    WxEdit7->Clear();
    WxEdit8->Clear();
    WxEdit9->Clear();
    WxEdit10->Clear();
    WxEdit11->Clear();
    WxEdit12->Clear();
    WxEdit13->Clear();
    WxEdit14->Clear();
    WxGrid1->ClearGrid();
    WxGrid2->ClearGrid();
    // The layout is redone only after both grids are emptied, so it measures them empty.
    distribucion->Ajusta({WxGrid1, WxGrid2});
    AlInicio(WxGrid1);
    AlInicio(WxGrid2);

    WxEdit8->Enable(false);
    WxEdit9->Enable(false);
    WxEdit10->Enable(false);
    WxEdit11->Enable(false);
    WxEdit13->Enable(false);
    WxEdit14->Enable(false);
    WxStaticText6->Enable(false);
    WxStaticText7->Enable(false);
    WxStaticText8->Enable(false);
    WxStaticText9->Enable(false);
    WxStaticText10->Enable(false);
    WxStaticText11->Enable(false);
    WxStaticText12->Enable(false);
    WxStaticText18->Enable(false);
    WxSpinButton1->Enable(false);
    WxButton6->Enable(false);
    WxButton8->Enable(false);
    // Evaluation is left ready: its input and "Evaluar" enabled, "Otro Valor" and the result
    // disabled.
    WxButton7->Enable(true);
    WxEdit12->Enable(true);
}

// "Analizar raíces": shows the panel and grows the dialog around it.
void VIZUDIZUROzo::WxButton4Click(wxCommandEvent& WXUNUSED(event))
{
    // Every panel control becomes visible, but the ones disabled so far stay disabled until their
    // own step enables them.
    for (wxWindow* w : PanelAnalisis())
        w->Show(true);
    // a grid grown up to the screen's width leaves room for the panel now
    distribucion->Ajusta();
}

// "Cerrar"
void VIZUDIZUROzo::WxButton3Click(wxCommandEvent& WXUNUSED(event))
{
    // Close(false) raises a close event that can be vetoed; OnClose answers it with Destroy.
    Close(false);
}

// The EMP field.
void VIZUDIZUROzo::WxEdit4Updated(wxCommandEvent& WXUNUSED(event))
{
}

// The X2 field.
void VIZUDIZUROzo::WxEdit3Updated(wxCommandEvent& WXUNUSED(event))
{
}

// The X1 field.
void VIZUDIZUROzo::WxEdit2Updated(wxCommandEvent& WXUNUSED(event))
{
}

// The bisection grid.
void VIZUDIZUROzo::WxGrid1CellChange(wxGridEvent& WXUNUSED(event))
{
}

// "Calcular": checks the fields, then bisects, one grid row per iteration.
void VIZUDIZUROzo::WxButton1Click(wxCommandEvent& WXUNUSED(event))
{
    // Emptied first, so a refused request leaves neither an old table nor an old root behind.
    WxGrid1->ClearGrid();
    // the emptied table gives its room back, also when the request is refused
    AjustaGrid(WxGrid1);
    WxEdit14->Clear();
    WxEdit15->Clear();
    WxEdit14->Enable(false);
    WxStaticText18->Enable(false);

    Evaluar ev;
    const bool funcionValida = AvisaFuncion(ev, {WxEdit1, WxMessageDialog4, WxMessageDialog1, WxEdit14, WxStaticText18});
    // The tolerance's box comes between the bracket's boxes and its syntax box.
    const RevisionCampos campos =
        AvisaCampos(ev, {{WxEdit2, WxMessageDialog5}, {WxEdit3, WxMessageDialog6}}, nullptr);
    // A tolerance that is not one number, or a negative one that could never be
    // met, is refused where a missing one is.
    std::optional<double> emp;
    // Parsed only when something is typed, so an empty field leaves emp empty.
    if (!WxEdit4->IsEmpty())
        emp = NumeroDecimal(TextoPlano(PrimeraLinea(WxEdit4)));
    // At most one EMP box, tested in this order: empty, a text NumeroDecimal cannot read, then
    // negative; "-0.5" reads as a number and gets the negative box.
    if (WxEdit4->IsEmpty())
        WxMessageDialog7->ShowModal();
    else if (!emp)
        WxMessageDialog21->ShowModal();
    else if (*emp < 0)
        WxMessageDialog16->ShowModal();
    // The syntax box for X1 or X2 comes last, after EMP's, with the first bad field marked.
    if (campos.conError != 0)
    {
        SenalaCampo(campos.primerConError);
        WxMessageDialog3->ShowModal();
    }
    // Every box for the fields has been shown before this single return.
    if (!funcionValida || !emp || !campos.Validos() || *emp < 0)
        return;

    const double xa = ValorExpresion(ev, PrimeraLinea(WxEdit2));
    const double xb = ValorExpresion(ev, PrimeraLinea(WxEdit3));
    // An infinite end has no midpoint to halve towards: its "root" would be inf.
    if (!std::isfinite(xa) || !std::isfinite(xb))
    {
        // The field marked is the infinite end: X2 when X1 is finite, X1 otherwise.
        SenalaCampo(std::isfinite(xa) ? WxEdit3 : WxEdit2);
        WxMessageDialog19->ShowModal();
        return;
    }
    const std::function<double(double)> f = FuncionDeX(ev, PrimeraLinea(WxEdit1));
    // No sign change, or an end without a sign, no root to close in on: refused
    // like a failed check, the cleared table and root left as they are.
    const double fa = f(xa), fb = f(xb);
    // Tested before MismoSigno, which compares with 0 and answers false for a not-a-number value,
    // so such an end would otherwise pass as a sign change.
    if (AlgunoNoEsNumero(fa, fb))
    {
        WxMessageDialog15->ShowModal();
        return;
    }
    // x^2-2 on [1, 2] gives -1 and 2 and goes on; on [2, 3] it gives 2 and 7 and is refused; an
    // end where f is 0 always goes on.
    if (MismoSigno(fa, fb))
    {
        WxMessageDialog14->ShowModal();
        return;
    }

    // Rows past 10 from a longer earlier run go before writing. For example, 25 iterations write
    // rows 0..9 in place and insert rows 10..24 one at a time.
    if (WxGrid1->GetNumberRows() > 10)
        WxGrid1->DeleteRows(10, WxGrid1->GetNumberRows() - 10);
    const std::vector<FilaBiseccion> filas = Biseccion(xa, xb, *emp, f);

    const wxColour rojo(wxT("red")), azul(wxT("blue")), marron(wxT("brown"));
    // Batched, so the grid redraws once at EndBatch rather than after each cell.
    WxGrid1->BeginBatch();
    for (const FilaBiseccion& fila : filas)
    {
        // The iteration number counts from 0 and doubles as the row index.
        const int r = fila.iteracion;
        if (r >= 10)
            WxGrid1->InsertRows(r, 1);
        // Xa and f(Xa) are red, Xb and f(Xb) blue, Xm and f(Xm) brown; the iteration and error
        // columns are not coloured here.
        WxGrid1->SetCellTextColour(r, 1, rojo);
        WxGrid1->SetCellTextColour(r, 2, azul);
        WxGrid1->SetCellTextColour(r, 3, marron);
        WxGrid1->SetCellTextColour(r, 4, rojo);
        WxGrid1->SetCellTextColour(r, 5, marron);
        WxGrid1->SetCellTextColour(r, 6, azul);
        WxGrid1->SetCellValue(r, 0, FormatoEntero(r));
        WxGrid1->SetCellValue(r, 1, FormatoNumero(fila.xa, 6));
        WxGrid1->SetCellValue(r, 2, FormatoNumero(fila.xb, 6));
        WxGrid1->SetCellValue(r, 3, FormatoNumero(fila.xm, 6));
        WxGrid1->SetCellValue(r, 4, FormatoNumero(fila.fa, 6));
        WxGrid1->SetCellValue(r, 5, FormatoNumero(fila.fm, 6));
        WxGrid1->SetCellValue(r, 6, FormatoNumero(fila.fb, 6));
        WxGrid1->SetCellValue(r, 7, FormatoNumero(fila.error, 9));
    }
    WxGrid1->EndBatch();
    AjustaGrid(WxGrid1);
    AlInicio(WxGrid1);

    // The root is an end where f is 0 when the last row has one, else that row's midpoint; x^2-2
    // on [1, 2] with EMP 0 gives a text starting 1.41421356.
    MuestraTexto(WxEdit15, FormatoNumero(RaizBiseccion(filas), 11));
    WxEdit15->Enable(true);
}

// The function field.
void VIZUDIZUROzo::WxEdit1Updated(wxCommandEvent& WXUNUSED(event))
{
}

// "Tabular" under its first name, bound to no event.
void VIZUDIZUROzo::WxButton2Click(wxCommandEvent& WXUNUSED(event))
{
}

// --- helpers ----------------------------------------------------------------

std::vector<wxWindow*> VIZUDIZUROzo::PanelAnalisis() const
{
    // One list serves three uses: shown by "Analizar raíces", hidden by "Nuevos Datos", and pushed
    // by the bisection grid. A control left out stays where it is and keeps its visibility.
    return {WxStaticText6,  WxStaticText7,  WxStaticText8,  WxStaticText9,  WxStaticText10,
            WxStaticText11, WxStaticText12, WxStaticText13, WxStaticText14, WxStaticText15,
            WxStaticText16, WxStaticText17, WxEdit5,        WxEdit6,        WxEdit7,
            WxEdit8,        WxEdit9,        WxEdit10,       WxEdit11,       WxEdit12,
            WxEdit13,       WxGrid2,        WxButton2,      WxButton6,      WxButton7,
            WxButton8,      WxSpinButton1};
}

// The bracket navigator's labels, fields and spin are switched together; "Buscar Raices" is
// enabled and disabled on its own.
void VIZUDIZUROzo::HabilitaNavegador(bool habilitar)
{
    for (wxWindow* w : std::initializer_list<wxWindow*>{
             WxStaticText10, WxEdit11, WxEdit8, WxEdit9, WxEdit10, WxStaticText6, WxStaticText7,
             WxStaticText8, WxStaticText9, WxStaticText12, WxSpinButton1, WxStaticText11})
        w->Enable(habilitar);
}

// Each row becomes plain text for Corchetes, x from column 0 and f(x) from column 1. Rows with an
// empty f(x) or one starting with 'E' are skipped there, and a sign change across such a row still
// counts, since the previous counted row is kept.
std::vector<FilaTexto> VIZUDIZUROzo::TablaActual()
{
    std::vector<FilaTexto> tabla;
    // Every row the grid has is read, including empty ones past the tabulation, which FilaIgnorada
    // drops.
    const int filas = WxGrid2->GetNumberRows();
    tabla.reserve(filas);
    for (int r = 0; r < filas; ++r)
        tabla.push_back({TextoPlano(TextoCelda(WxGrid2, r, 0)), TextoPlano(TextoCelda(WxGrid2, r, 1))});
    // what was typed into a cell reads whole once the handler has taken it
    AjustaGrid(WxGrid2);
    return tabla;
}
