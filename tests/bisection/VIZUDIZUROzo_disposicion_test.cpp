#include <algorithm>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/iconbndl.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Ayuda.h"
#include "Disposicion.h"

namespace
{
enum Clase { Texto_, Campo, Boton, Giro, Rejilla, Imagen };
enum Letra { Normal, Cursiva, CursivaNegrita, Ninguna };

struct CasoControl
{
    int id;
    const char* nombre;   // window name (grids and pictures: the toolkit's)
    Clase clase;
    const char* etiqueta; // UTF-8; nullptr: not checked
    wxPoint pos;
    wxSize tam;           // wxDefaultSize: natural size
    Letra letra;
    const char* cara;     // expected face
    wxColour color;       // wxNullColour: not set
    bool visible;
    bool habilitado;
};

const wxColour kSin = wxNullColour;

// Every control in creation order, as the dialog is built.
const CasoControl kControles[] = {
    {1052, "WxStaticText19", Texto_, "Raíz", {232, 402}, wxDefaultSize, Cursiva, "Arial", wxColour(0, 128, 0), true, true},
    {1051, "WxEdit15", Campo, "", {192, 425}, {120, 30}, Normal, "Arial", kSin, true, false},
    {1050, "WxStaticText18", Texto_, "Error de sintaxis:", {364, 56}, wxDefaultSize, Normal, "Arial", wxColour(255, 0, 0), true, false},
    {1049, "WxEdit14", Campo, "", {226, 82}, {410, 30}, Normal, "Arial", kSin, true, false},
    {1048, "WxStaticText17", Texto_, "Incremento", {723, 2}, wxDefaultSize, Normal, "Arial", kSin, false, true},
    {1047, "WxStaticText16", Texto_, "Hasta", {676, 2}, wxDefaultSize, Normal, "Arial", kSin, false, true},
    {1046, "WxStaticText15", Texto_, "Desde", {611, 2}, wxDefaultSize, Normal, "Arial", kSin, false, true},
    {1045, "WxButton8", Boton, "Otro Valor", {699, 244}, {90, 30}, Cursiva, "Arial", wxColour(0, 0, 255), false, false},
    {1044, "WxEdit13", Campo, "", {687, 202}, {130, 30}, Normal, "Arial", kSin, false, false},
    // "Segoe UI Semibold" is missing here: Arial, bold italic
    {1043, "WxStaticText14", Texto_, "Resultado", {702, 171}, wxDefaultSize, CursivaNegrita, "Arial", wxColour(0, 128, 0), false, true},
    {1042, "WxButton7", Boton, "Evaluar", {694, 134}, {90, 30}, Cursiva, "Arial", kSin, false, true},
    {1041, "WxEdit12", Campo, "", {675, 97}, {130, 30}, Normal, "Arial", kSin, false, true},
    {1040, "WxStaticText13", Texto_, "Evaluar para x=", {682, 66}, wxDefaultSize, Cursiva, "Arial", wxColour(128, 0, 0), false, true},
    {1039, "WxStaticText12", Texto_, "Raíces", {898, 459}, wxDefaultSize, Normal, "Arial", kSin, false, false},
    {1038, "WxStaticText11", Texto_, "Se encontraron", {876, 399}, wxDefaultSize, Normal, "Arial", kSin, false, false},
    {1037, "WxStaticText10", Texto_, "Raíz", {726, 445}, wxDefaultSize, Normal, "Arial", kSin, false, false},
    {1036, "WxStaticText9", Texto_, "X2", {785, 414}, wxDefaultSize, Normal, "Arial", kSin, false, false},
    {1035, "WxStaticText8", Texto_, "X1", {683, 421}, wxDefaultSize, Normal, "Arial", kSin, false, false},
    {1034, "WxStaticText7", Texto_, "Siguiente", {765, 352}, wxDefaultSize, Normal, "Arial", kSin, false, false},
    {1033, "WxStaticText6", Texto_, "Anterior", {666, 356}, wxDefaultSize, Normal, "Arial", kSin, false, false},
    {1032, "WxEdit11", Campo, "", {881, 427}, {90, 30}, Normal, "Arial", kSin, false, false},
    // widened for bracket numbers up to 200 (was 30 x 30)
    {1031, "WxEdit10", Campo, "", {771, 446}, {49, 30}, Normal, "Arial", kSin, false, false},
    {1030, "WxSpinButton1", Giro, nullptr, {693, 316}, {100, 37}, Ninguna, nullptr, kSin, false, false},
    {1029, "WxEdit9", Campo, "", {753, 383}, {90, 30}, Normal, "Arial", kSin, false, false},
    // moved aside for the widened iteration grid (was at 651, 383)
    {1028, "WxEdit8", Campo, "", {657, 383}, {90, 30}, Normal, "Arial", kSin, false, false},
    {1026, "WxButton6", Boton, "Buscar Raices", {690, 280}, {109, 30}, Normal, "Arial", kSin, false, false},
    {1025, "WxButton2", Boton, "Tabular", {787, 26}, {60, 30}, Normal, "Arial", kSin, false, true},
    {1024, "WxEdit7", Campo, "", {728, 26}, {55, 30}, Normal, "Arial", kSin, false, true},
    {1023, "WxEdit6", Campo, "", {667, 26}, {55, 30}, Normal, "Arial", kSin, false, true},
    {1022, "WxEdit5", Campo, "", {606, 26}, {55, 30}, Normal, "Arial", kSin, false, true},
    {1021, "grid", Rejilla, nullptr, {853, 9}, {245, 380}, Normal, "Arial", kSin, false, true},
    {1020, "staticBitmap", Imagen, nullptr, {38, 465}, {90, 39}, Ninguna, nullptr, kSin, true, true},
    // "Calibri" is served by its metric twin and keeps its name
    {1019, "WxStaticText5", Texto_, nullptr, {9, 445}, wxDefaultSize, CursivaNegrita, "Calibri", wxColour(0, 0, 128), true, true},
    {1018, "staticBitmap", Imagen, nullptr, {329, 407}, {100, 100}, Ninguna, nullptr, kSin, true, true},
    {1017, "WxButton5", Boton, "Nuevos Datos", {432, 410}, {100, 30}, Normal, "Arial", kSin, true, true},
    {1014, "WxButton4", Boton, "Analizar raíces", {19, 404}, {133, 30}, CursivaNegrita, "Arial", kSin, true, true},
    {1013, "WxStaticText4", Texto_, "EMP", {174, 56}, wxDefaultSize, Normal, "Arial", kSin, true, true},
    {1011, "WxStaticText3", Texto_, "X2", {117, 56}, wxDefaultSize, Normal, "Arial", wxColour(128, 0, 0), true, true},
    {1010, "WxStaticText2", Texto_, "X1", {44, 56}, wxDefaultSize, Normal, "Arial", wxColour(0, 0, 255), true, true},
    {1009, "WxStaticText1", Texto_, "Inserte la función", {86, 1}, wxDefaultSize, Normal, "Arial", wxColour(128, 0, 0), true, true},
    {1008, "WxButton3", Boton, "Cerrar", {540, 408}, {100, 31}, Normal, "Arial", kSin, true, true},
    {1006, "WxEdit4", Campo, "", {160, 82}, {60, 30}, Normal, "Arial", kSin, true, true},
    {1005, "WxEdit3", Campo, "", {94, 82}, {60, 30}, Normal, "Arial", kSin, true, true},
    {1004, "WxEdit2", Campo, "", {22, 82}, {60, 30}, Normal, "Arial", kSin, true, true},
    // widened for the 9-decimal error column (was 625 x 280)
    {1003, "grid", Rejilla, nullptr, {15, 117}, {640, 280}, Normal, "Arial", kSin, true, true},
    {1002, "WxButton1", Boton, "Calcular", {498, 26}, {100, 30}, Normal, "Arial", kSin, true, true},
    {1001, "WxEdit1", Campo, "", {8, 23}, {479, 30}, Normal, "Arial", wxColour(0, 0, 255), true, true},
};

using Disposicion = PruebaVedavediv;

TEST_F(Disposicion, EveryControlInCreationOrder)
{
    RecorreControles(dlg, kControles, [](wxWindow* w, const CasoControl& c) {
        EXPECT_EQ(w->GetPosition(), c.pos);
        if (c.tam != wxDefaultSize)
        {
            EXPECT_EQ(w->GetSize(), c.tam);
        }
        if (c.color.IsOk())
        {
            EXPECT_EQ(w->GetForegroundColour(), c.color);
        }
        switch (c.clase)
        {
        case Texto_:
        {
            auto* t = dynamic_cast<wxStaticText*>(w);
            ASSERT_NE(t, nullptr);
            if (c.etiqueta)
            {
                EXPECT_EQ(t->GetLabel(), U(c.etiqueta));
            }
            // natural size in its final font: nothing clipped
            const wxSize texto = t->GetTextExtent(t->GetLabel());
            EXPECT_GE(t->GetSize().x, texto.x);
            EXPECT_GE(t->GetSize().y, texto.y);
            break;
        }
        case Campo:
        {
            auto* t = dynamic_cast<wxTextCtrl*>(w);
            ASSERT_NE(t, nullptr);
            EXPECT_TRUE(t->IsEmpty());
            EXPECT_TRUE(t->IsEditable());
            EXPECT_FALSE(t->IsMultiLine());
            // the four input fields of the bisection centre their text
            const bool centrado = c.id == 1001 || (c.id >= 1004 && c.id <= 1006);
            EXPECT_EQ(t->HasFlag(wxTE_CENTRE), centrado);
            break;
        }
        case Boton:
            ASSERT_NE(dynamic_cast<wxButton*>(w), nullptr);
            EXPECT_EQ(w->GetLabel(), U(c.etiqueta));
            break;
        case Giro:
            ASSERT_NE(dynamic_cast<wxSpinButton*>(w), nullptr);
            EXPECT_TRUE(w->HasFlag(wxSP_HORIZONTAL));
            break;
        case Rejilla:
            ASSERT_NE(dynamic_cast<wxGrid*>(w), nullptr);
            EXPECT_TRUE(w->HasFlag(wxWANTS_CHARS));
            break;
        case Imagen:
        {
            auto* b = dynamic_cast<wxStaticBitmap*>(w);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->GetBitmap().GetSize(), c.tam);
            break;
        }
        }
        if (c.letra != Ninguna)
        {
            const wxFont f = w->GetFont();
            EXPECT_EQ(f.GetPointSize(), 11);
            EXPECT_EQ(f.GetFaceName(), c.cara);
            EXPECT_EQ(f.GetStyle(), c.letra == Normal ? wxFONTSTYLE_NORMAL : wxFONTSTYLE_ITALIC);
            EXPECT_EQ(f.GetWeight(), c.letra == CursivaNegrita ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
            EXPECT_FALSE(f.GetUnderlined());
        }
    });
}

TEST_F(Disposicion, GridsAndSpinButton)
{
    struct Caso
    {
        const char* nombre;
        wxGrid* grid;
        int filas, columnas, ancho, etiquetaFila;
        std::vector<const char*> titulos;
    };
    const Caso casos[] = {
        // the iteration table, titled at start
        {"iterations", Iteraciones(), 10, 8, 75, 25,
         {"Bisección", "Xa", "Xb", "Xm", "f(Xa)", "f(Xm)", "f(Xb)", "error"}},
        // the tabulation keeps the toolkit's titles until it is first used
        {"table", Tabla(), 14, 2, 100, 45, {"A", "B"}},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(c.grid->GetNumberRows(), c.filas);
        EXPECT_EQ(c.grid->GetNumberCols(), c.columnas);
        EXPECT_EQ(c.grid->GetDefaultColSize(), c.ancho);
        EXPECT_EQ(c.grid->GetDefaultRowSize(), 25);
        EXPECT_EQ(c.grid->GetRowLabelSize(), c.etiquetaFila);
        EXPECT_EQ(c.grid->GetColLabelSize(), 25);
        EXPECT_EQ(c.grid->GetSelectionMode(), wxGrid::wxGridSelectCells);
        EXPECT_FALSE(c.grid->IsReadOnly(0, 0));
        for (int col = 0; col < c.columnas; ++col)
            EXPECT_EQ(TituloColumna(c.grid, col), U(c.titulos[col]));
        for (int r = 0; r < c.filas; ++r)
            for (int col = 0; col < c.columnas; ++col)
                EXPECT_TRUE(Celda(c.grid, r, col).empty());
    }
    auto* giro = Control<wxSpinButton>(dlg, "WxSpinButton1");
    EXPECT_EQ(giro->GetMin(), 0);
    EXPECT_EQ(giro->GetMax(), 100);
    EXPECT_EQ(giro->GetValue(), 0);
}

TEST_F(Disposicion, WindowFitsTheBisectionArea)
{
    EXPECT_EQ(dlg->GetTitle(), U("Bisección"));
    EXPECT_EQ(dlg->GetId(), 1);
    EXPECT_EQ(dlg->GetName(), "dialog");
    EXPECT_EQ(dlg->GetIcons().GetIconCount(), 1u);
    EXPECT_EQ(dlg->GetIcons().GetIconByIndex(0).GetWidth(), 150);
    EXPECT_FALSE(dlg->HasFlag(wxRESIZE_BORDER));
    EXPECT_FALSE(dlg->HasFlag(wxMAXIMIZE_BOX));
    EXPECT_TRUE(dlg->HasFlag(wxMINIMIZE_BOX));
    EXPECT_TRUE(dlg->HasFlag(wxCLOSE_BOX));
    EXPECT_TRUE(dlg->HasFlag(wxDIALOG_NO_PARENT));

    // the client area ends with the iteration grid at 655, and the lowest
    // picture at 507: the hidden panel takes no room
    EXPECT_EQ(dlg->GetClientSize(), wxSize(655, 507));
    wxRect visibles;
    for (wxWindow* w : dlg->GetChildren())
        if (w->IsShown())
            visibles.Union(w->GetRect());
    EXPECT_TRUE(wxRect(dlg->GetClientSize()).Contains(visibles));

    // placed where a 1128 x 539 window centred on the screen has its corner
    // (kept on a screen smaller than that)
    const wxRect pantalla = wxDisplay(dlg).GetClientArea();
    EXPECT_EQ(dlg->GetPosition(),
              wxPoint(std::max(pantalla.x, pantalla.x + (pantalla.width - 1128) / 2),
                      std::max(pantalla.y, pantalla.y + (pantalla.height - 539) / 2)));
}
TEST_F(Disposicion, NoVisibleControlsOverlap)
{
    // at start, and with the panel shown
    for (bool panel : {false, true})
    {
        SCOPED_TRACE(panel ? "panel" : "start");
        if (panel)
            Pulsa(dlg, "WxButton4");
        std::vector<wxWindow*> visibles;
        for (wxWindow* w : dlg->GetChildren())
            if (w->IsShown())
                visibles.push_back(w);
        // "Siguiente" sits on the spin button's last pixel row: a line of one pixel is no overlap
        for (size_t i = 0; i < visibles.size(); ++i)
            for (size_t j = i + 1; j < visibles.size(); ++j)
            {
                const wxRect comun = visibles[i]->GetRect().Intersect(visibles[j]->GetRect());
                EXPECT_TRUE(comun.IsEmpty() || comun.width <= 1 || comun.height <= 1)
                    << visibles[i]->GetId() << " and " << visibles[j]->GetId();
            }
    }
}
// The red caption of the syntax message and the blue "Otro Valor" grey while
// disabled, as every disabled control does.
TEST_F(Disposicion, ColorPropioSoloActivo)
{
    CompruebaGrisCuandoInactivo(dlg, "WxStaticText18", wxColour(255, 0, 0));
    CompruebaGrisCuandoInactivo(dlg, "WxButton8", wxColour(0, 0, 255));
}
// What the program writes fits where it writes it: the error with 9 decimals in
// its column, a bracket number up to 200 in its field.
TEST_F(Disposicion, LoQueEscribeCabe)
{
    wxGrid* g = Iteraciones();
    wxClientDC dc(g->GetGridWindow());
    dc.SetFont(g->GetDefaultCellFont());
    EXPECT_GT(g->GetColSize(7), dc.GetTextExtent("0.500000000").x + 2);
    auto* numero = Control<wxTextCtrl>(dlg, "WxEdit10");
    EXPECT_LE(numero->GetSizeFromTextSize(numero->GetTextExtent("200").x).x, numero->GetSize().x);
}
}  // namespace

namespace
{
// The overlaps as the dialog opens are the fixed layout's, which every later
// check of what fits allows: none more, and none kept in the table for nothing.
TEST(VIZUDIZUROzoSolapes, SolapesAlAbrir)
{
    auto* dlg = new VIZUDIZUROzo(nullptr);
    dlg->Show(true);
    Solapes vistos = SolapesVisibles(dlg);
    // the tabulation panel shown too
    Pulsa(dlg, "WxButton4");
    for (const auto& [par, area] : SolapesVisibles(dlg))
        vistos[par] = std::max(vistos[par], area);
    EXPECT_EQ(vistos, SolapesDeInicio());
    dlg->Destroy();
    BorraPendientes();
}
}  // namespace
