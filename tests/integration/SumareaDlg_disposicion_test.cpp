#include <algorithm>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/iconbndl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Campos.h"
#include "Creditos.h"
#include "Disposicion.h"
#include "Sumarea_comun.h"

using namespace sumarea;

namespace
{

enum Clase
{
    kTexto,
    kEtiqueta,
    kBoton,
    kRadio,
    kRejilla,
    kDibujo
};

struct CasoControl
{
    const char* nombre;   // window name ("grid" and "staticBitmap" are the toolkit's)
    int id;
    Clase clase;
    const char* rotulo;   // label in UTF-8; nullptr where none is checked
    wxPoint posicion;
    wxSize tamano;        // wxDefaultSize: natural
    bool habilitado;
    bool visible;
};

// Every control in creation order.
const CasoControl kControles[] = {
    {"WxEdit20", 1059, kTexto, "", {168, 1}, {361, 30}, false, true},
    {"WxStaticText21", 1058, kEtiqueta, "Error:", {132, 6}, wxDefaultSize, false, true},
    {"WxButton9", 1057, kBoton, "Salir", {711, 498}, {90, 30}, true, true},
    {"WxStaticText20", 1056, kEtiqueta, nullptr, {8, 495}, wxDefaultSize, true, true},
    {"staticBitmap", 1055, kDibujo, nullptr, {153, 481}, {90, 39}, true, true},
    {"WxStaticText19", 1054, kEtiqueta, "Resultado", {351, 322}, wxDefaultSize, false, true},
    {"WxStaticText18", 1053, kEtiqueta, "+3 x", {381, 288}, wxDefaultSize, false, true},
    {"WxStaticText17", 1052, kEtiqueta, "+2 x", {382, 250}, wxDefaultSize, false, true},
    {"WxStaticText16", 1051, kEtiqueta, "+y[n]", {378, 214}, wxDefaultSize, false, true},
    {"WxStaticText15", 1050, kEtiqueta, "y[0]", {385, 180}, wxDefaultSize, false, true},
    {"WxStaticText14", 1049, kEtiqueta, "Resultado", {59, 438}, wxDefaultSize, false, true},
    {"WxStaticText13", 1048, kEtiqueta, "+2 x", {94, 404}, wxDefaultSize, false, true},
    {"WxStaticText12", 1047, kEtiqueta, "+4 x", {94, 372}, wxDefaultSize, false, true},
    {"WxStaticText11", 1046, kEtiqueta, "+y[n]", {87, 338}, wxDefaultSize, false, true},
    {"WxStaticText10", 1045, kEtiqueta, "y[0]", {100, 308}, wxDefaultSize, false, true},
    {"WxStaticText9", 1044, kEtiqueta, "Resultado", {60, 274}, wxDefaultSize, false, true},
    {"WxStaticText8", 1043, kEtiqueta, "+2 x", {94, 241}, wxDefaultSize, false, true},
    {"WxStaticText7", 1042, kEtiqueta, "+y[n]", {86, 211}, wxDefaultSize, false, true},
    {"WxStaticText6", 1041, kEtiqueta, "y[0]", {97, 180}, wxDefaultSize, false, true},
    {"staticBitmap", 1039, kDibujo, nullptr, {381, 361}, {150, 150}, true, true},
    {"WxEdit19", 1038, kTexto, "", {419, 281}, {150, 30}, false, true},
    {"WxEdit18", 1037, kTexto, "", {419, 247}, {150, 31}, false, true},   // one pixel taller
    {"WxEdit17", 1036, kTexto, "", {419, 212}, {150, 30}, false, true},
    {"WxEdit16", 1035, kTexto, "", {419, 176}, {150, 30}, false, true},
    {"WxEdit15", 1034, kTexto, "", {130, 401}, {150, 30}, false, true},
    {"WxEdit14", 1033, kTexto, "", {130, 369}, {150, 30}, false, true},
    {"WxEdit13", 1032, kTexto, "", {130, 338}, {150, 30}, false, true},
    {"WxEdit12", 1031, kTexto, "", {130, 305}, {150, 30}, false, true},
    {"WxEdit11", 1030, kTexto, "", {131, 242}, {150, 30}, false, true},
    {"WxEdit10", 1029, kTexto, "", {130, 213}, {150, 30}, false, true},
    {"WxEdit9", 1028, kTexto, "", {130, 182}, {149, 30}, false, true},     // one pixel narrower
    {"WxButton8", 1027, kBoton, "Preparar Tabla", {600, 49}, {146, 35}, false, true},
    {"WxButton7", 1026, kBoton, "Modificar Tabla", {601, 87}, {144, 30}, false, true},
    // moved right with the wider n field, keeping its gap (was at 348, 89)
    {"WxButton6", 1025, kBoton, "Modificar Parámetros", {361, 89}, {146, 30}, false, true},
    {"WxButton5", 1024, kBoton, "None", {499, 90}, {51, 33}, false, false},
    {"WxRadioButton4", 1022, kRadio, "Insertar una función", {596, 0}, {188, 31}, true, true},
    {"WxRadioButton3", 1021, kRadio, "Insertar puntos en la tabla", {576, 26}, {199, 31}, true, true},
    {"WxRadioButton2", 1020, kRadio, "Ingresar valor de n", {15, 151}, {158, 22}, true, true},
    {"WxRadioButton1", 1019, kRadio, "Ingresar incremento", {15, 126}, {153, 19}, true, true},
    {"WxStaticText5", 1018, kEtiqueta, "n", {241, 64}, wxDefaultSize, true, true},
    // widened for the largest n, 100000 (was 60 x 30)
    {"WxEdit8", 1017, kTexto, "", {213, 89}, {73, 30}, false, true},
    {"WxEdit7", 1016, kTexto, "", {419, 318}, {150, 30}, false, true},
    {"WxButton4", 1015, kBoton, "Simpson 3/8", {291, 177}, {90, 30}, false, true},
    {"WxEdit6", 1014, kTexto, "", {130, 434}, {150, 30}, false, true},
    {"WxButton3", 1013, kBoton, "Simpson 1/3", {5, 303}, {90, 30}, false, true},
    {"WxEdit5", 1012, kTexto, "", {131, 272}, {150, 30}, false, true},
    // widened for f(x) from 100 up (was 225 x 375)
    {"grid", 1011, kRejilla, nullptr, {578, 120}, {238, 375}, true, true},
    {"WxStaticText4", 1010, kEtiqueta, "Incremento", {143, 63}, wxDefaultSize, true, true},
    {"WxStaticText3", 1009, kEtiqueta, "Hasta", {85, 63}, wxDefaultSize, true, true},
    {"WxStaticText2", 1008, kEtiqueta, "Desde", {16, 63}, wxDefaultSize, true, true},
    // widened for a derived increment such as 0.3333 (was 60 x 30)
    {"WxEdit4", 1007, kTexto, "", {144, 88}, {69, 30}, true, true},
    {"WxEdit3", 1006, kTexto, "", {76, 88}, {60, 30}, true, true},
    {"WxEdit2", 1005, kTexto, "", {8, 88}, {61, 30}, true, true},              // one pixel wider
    {"WxEdit1", 1004, kTexto, "", {5, 35}, {523, 30}, true, true},
    {"WxStaticText1", 1003, kEtiqueta, "Inserte la función", {8, 5}, wxDefaultSize, true, true},
    {"WxButton2", 1002, kBoton, "Trapecio", {4, 179}, {90, 30}, false, true},
    // moved right with the wider n field, keeping its gap (was at 280, 88)
    {"WxButton1", 1001, kBoton, "Tabular", {293, 88}, {60, 30}, true, true},
};

bool EsDeClase(wxWindow* w, Clase c)
{
    switch (c)
    {
    case kTexto: return dynamic_cast<wxTextCtrl*>(w) != nullptr;
    case kEtiqueta: return dynamic_cast<wxStaticText*>(w) != nullptr;
    case kBoton: return dynamic_cast<wxButton*>(w) != nullptr;
    case kRadio: return dynamic_cast<wxRadioButton*>(w) != nullptr;
    case kRejilla: return dynamic_cast<wxGrid*>(w) != nullptr;
    case kDibujo: return dynamic_cast<wxStaticBitmap*>(w) != nullptr;
    }
    return false;
}

// Exposes the static table that the toolkit walks.
struct TablaSumarea : SumareaDlg
{
    static const wxEventTable& Tabla() { return sm_eventTable; }
    static const wxEventTable* Base() { return &wxDialog::sm_eventTable; }
};

} // namespace

class SumareaDisposicion : public PruebaSumarea
{
};

// Every control at its place, in creation order, with its id, class, label and start state.
TEST_F(SumareaDisposicion, ControlesEnOrdenDeCreacion)
{
    RecorreControles(dlg, kControles, [](wxWindow* w, const CasoControl& c) {
        EXPECT_TRUE(EsDeClase(w, c.clase));
        EXPECT_EQ(w->GetPosition(), c.posicion);
        if (c.clase == kRadio)
        {
            // the listed size, or larger where the label needs it (never clipped)
            w->InvalidateBestSize();
            EXPECT_GE(w->GetSize().x, std::max(c.tamano.x, w->GetBestSize().x));
            EXPECT_GE(w->GetSize().y, std::max(c.tamano.y, w->GetBestSize().y));
        }
        else if (c.tamano != wxDefaultSize)
        {
            EXPECT_EQ(w->GetSize(), c.tamano);
        }
        if (c.rotulo)
        {
            if (auto* t = dynamic_cast<wxTextCtrl*>(w))
                EXPECT_EQ(t->GetValue(), U(c.rotulo));
            else
                EXPECT_EQ(w->GetLabel(), U(c.rotulo));
        }
    });
}

// The standard font everywhere (10 pt in the explanation field), colours and unclipped labels.
TEST_F(SumareaDisposicion, FuentesColoresYEtiquetasEnteras)
{
    for (wxWindow* w : dlg->GetChildren())
    {
        SCOPED_TRACE(w->GetName());
        const wxFont f = w->GetFont();
        EXPECT_EQ(f.GetPointSize(), w->GetName() == "WxEdit20" ? 10 : 11);
        EXPECT_EQ(f.GetStyle(), wxFONTSTYLE_ITALIC);
        if (w->GetName() == "WxStaticText20")
        {
            EXPECT_EQ(f.GetWeight(), wxFONTWEIGHT_BOLD);
            EXPECT_EQ(f.GetFaceName(), "Calibri");
        }
        else
        {
            EXPECT_EQ(f.GetWeight(), wxFONTWEIGHT_NORMAL);
            EXPECT_EQ(f.GetFaceName(), "Arial");
        }
        if (auto* t = dynamic_cast<wxStaticText*>(w))
        {
            // sized for its label in its final font (to a pixel of rounding)
            const wxSize texto = t->GetTextExtent(t->GetLabel());
            EXPECT_GE(t->GetSize().x, texto.x - 1);
            EXPECT_GE(t->GetSize().y, texto.y - 1);
        }
    }
    EXPECT_EQ(Control<wxWindow>(dlg, "WxStaticText21")->GetForegroundColour(), wxColour(255, 0, 0));
    EXPECT_EQ(Control<wxWindow>(dlg, "WxStaticText20")->GetForegroundColour(), wxColour(0, 0, 255));
    EXPECT_EQ(Control<wxWindow>(dlg, "WxStaticText1")->GetForegroundColour(), wxColour(128, 0, 0));
    EXPECT_EQ(Texto(dlg, "WxStaticText20"), wxString(TEXTO_CREDITOS));
    EXPECT_FALSE(Texto(dlg, "WxStaticText20").empty());
}

// The frame: title, fixed outer size, centred, not resizable, the icon and the two modes.
TEST_F(SumareaDisposicion, MarcoYModosIniciales)
{
    EXPECT_EQ(dlg->GetTitle(), "Sumarea");
    EXPECT_EQ(dlg->GetName(), "dialog");
    EXPECT_EQ(dlg->GetId(), 1);
    EXPECT_EQ(dlg->GetSize(), wxSize(838, 570));
    EXPECT_FALSE(dlg->HasFlag(wxRESIZE_BORDER));
    EXPECT_FALSE(dlg->HasFlag(wxMAXIMIZE_BOX));
    EXPECT_TRUE(dlg->HasFlag(wxMINIMIZE_BOX));
    EXPECT_TRUE(dlg->HasFlag(wxCLOSE_BOX));
    EXPECT_TRUE(dlg->HasFlag(wxDIALOG_NO_PARENT));
    const wxRect pantalla = wxDisplay(dlg).GetGeometry();
    const wxPoint centro(pantalla.x + (pantalla.width - 838) / 2, pantalla.y + (pantalla.height - 570) / 2);
    EXPECT_NEAR(dlg->GetPosition().x, centro.x, 2);
    EXPECT_NEAR(dlg->GetPosition().y, centro.y, 2);
    ASSERT_EQ(dlg->GetIcons().GetIconCount(), 1u);
    EXPECT_EQ(dlg->GetIcons().GetIconByIndex(0).GetWidth(), 150);

    EXPECT_TRUE(Elegido(dlg, "WxRadioButton4"));
    EXPECT_FALSE(Elegido(dlg, "WxRadioButton3"));
    EXPECT_TRUE(Elegido(dlg, "WxRadioButton1"));
    EXPECT_FALSE(Elegido(dlg, "WxRadioButton2"));
    EXPECT_EQ(Paneles(dlg), "000");
}

// 14 x 2 cells of 100 x 25 (the value column wide enough for f(x) up to
// -999.999999999) with 25-pixel labels, all in view, default titles, editable.
TEST_F(SumareaDisposicion, Rejilla)
{
    wxGrid* g = Rejilla();
    EXPECT_EQ(g->GetNumberRows(), 14);
    EXPECT_EQ(g->GetNumberCols(), 2);
    EXPECT_EQ(g->GetColSize(0), 100);
    wxClientDC dc(g->GetGridWindow());
    dc.SetFont(g->GetDefaultCellFont());
    EXPECT_GT(g->GetColSize(1), dc.GetTextExtent("-999.999999999").x);
    // the window holds the 14 rows and both columns whole, and ends where they end
    EXPECT_TRUE(g->IsVisible(13, 1, true));
    const wxPoint ultima = g->CellToRect(13, 1).GetPosition();
    EXPECT_EQ(g->GetGridWindow()->GetClientSize(),
              wxSize(ultima.x + g->GetColSize(1), ultima.y + g->GetRowSize(13)));
    EXPECT_EQ(g->GetRowSize(13), 25);
    EXPECT_EQ(g->GetRowLabelSize(), 25);
    EXPECT_EQ(g->GetColLabelSize(), 25);
    EXPECT_TRUE(g->HasFlag(wxWANTS_CHARS));
    EXPECT_EQ(g->GetSelectionMode(), wxGrid::wxGridSelectCells);
    EXPECT_EQ(TituloColumna(g, 0), "A");
    EXPECT_EQ(TituloColumna(g, 1), "B");
    EXPECT_FALSE(g->IsReadOnly(0, 1));
    EXPECT_FALSE(g->IsReadOnly(0, 0));
}

// The table binds, in its order, the close and activate events and the buttons and radio buttons by id.
TEST_F(SumareaDisposicion, TablaDeEventos)
{
    struct Entrada
    {
        wxEventType tipo;
        int id;
    };
    const Entrada esperadas[] = {
        {wxEVT_CLOSE_WINDOW, -1},  {wxEVT_ACTIVATE, -1},     {wxEVT_BUTTON, 1057},      {wxEVT_BUTTON, 1027},
        {wxEVT_BUTTON, 1026},      {wxEVT_BUTTON, 1025},     {wxEVT_BUTTON, 1024},      {wxEVT_RADIOBUTTON, 1022},
        {wxEVT_RADIOBUTTON, 1021}, {wxEVT_RADIOBUTTON, 1020}, {wxEVT_RADIOBUTTON, 1019}, {wxEVT_BUTTON, 1015},
        {wxEVT_BUTTON, 1013},      {wxEVT_BUTTON, 1002},     {wxEVT_BUTTON, 1001},
    };
    const wxEventTable& tabla = TablaSumarea::Tabla();
    EXPECT_EQ(tabla.baseTable, TablaSumarea::Base());
    std::size_t i = 0;
    for (; tabla.entries[i].m_fn; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_LT(i, std::size(esperadas));
        EXPECT_EQ(tabla.entries[i].m_eventType, esperadas[i].tipo);
        EXPECT_EQ(tabla.entries[i].m_id, esperadas[i].id);
    }
    EXPECT_EQ(i, std::size(esperadas));
}

// Activation changes nothing; "None" is never shown; "Salir" and the close box end the dialog.
TEST_F(SumareaDisposicion, ActivarNoCambiaNadaYSalirCierra)
{
    Escribe(dlg, "WxEdit1", "x^2");
    wxActivateEvent activa(wxEVT_ACTIVATE, false, dlg->GetId());
    activa.SetEventObject(dlg);
    EXPECT_TRUE(dlg->GetEventHandler()->ProcessEvent(activa));
    EXPECT_EQ(Texto(dlg, "WxEdit1"), "x^2");
    EXPECT_FALSE(Visible(dlg, "WxButton5"));
    EXPECT_TRUE(Mensajes().empty());

    Pulsa(dlg, "WxButton9");
    EXPECT_TRUE(wxPendingDelete.Member(dlg));
    EXPECT_TRUE(Mensajes().empty());
}

TEST_F(SumareaDisposicion, CierreDeVentana)
{
    Cierra(dlg);
    EXPECT_TRUE(wxPendingDelete.Member(dlg));
}

// The red "Error:" greys while disabled, as every disabled control does.
TEST_F(SumareaDisposicion, ColorPropioSoloActivo)
{
    CompruebaGrisCuandoInactivo(dlg, "WxStaticText21", wxColour(255, 0, 0));
}

// What the program writes into Incremento fits the field at the font in use.
TEST_F(SumareaDisposicion, IncrementoDerivadoCabe)
{
    auto* campo = Control<wxTextCtrl>(dlg, "WxEdit4");
    EXPECT_LE(campo->GetSizeFromTextSize(campo->GetTextExtent("0.3333").x).x, campo->GetSize().x);
}

// The largest n, typed or derived from the increment, fits the n field.
TEST_F(SumareaDisposicion, MayorNCabe)
{
    struct
    {
        const char* nota;
        bool modoN;
    } const casos[] = {
        {"typed in the n mode", true},
        {"written from Hasta 100000 by 1", false},
    };
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.nota);
        Reinicia();
        if (c.modoN)
            FuncionConN("x", "0", "1", "100000");
        else
            Funcion("x", "0", "100000", "1");
        Pulsa(dlg, "WxButton1");
        EXPECT_EQ(Mensajes(), std::vector<wxString>{});
        auto* campo = Control<wxTextCtrl>(dlg, "WxEdit8");
        ASSERT_EQ(campo->GetValue(), "100000");
        EXPECT_GE(campo->GetSize().x, AnchoEnCampo(campo, campo->GetFont(), campo->GetValue()));
        EXPECT_LE(campo->GetSizeFromTextSize(campo->GetTextExtent(campo->GetValue()).x).x, campo->GetSize().x);
    }
}

namespace
{
// The overlaps as the dialog opens are the fixed layout's, which every later
// check of what fits allows: none more, and none kept in the table for nothing.
TEST(SumareaSolapes, SolapesAlAbrir)
{
    CompruebaSolapesAlAbrir<SumareaDlg>(SolapesDeInicio());
}
}  // namespace
