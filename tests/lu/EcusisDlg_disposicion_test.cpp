// The dialog as it opens: every control, its place, font, colour and state.

#include <wx/choice.h>
#include <wx/display.h>
#include <wx/iconbndl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "Creditos.h"
#include "Disposicion.h"
#include "EcusisPrueba.h"

using namespace ecusis;

namespace
{
// Chooses which branch of the switch in ControlesEnOrdenDeCreacion runs for a control, and so
// which wx class the window must cast to.
enum class Tipo
{
    Texto,
    Boton,
    Campo,
    Eleccion,
    Grid,
    Imagen
};

// Normal expects an upright, normal-weight face. Every other value expects bold italic, and
// Credito alone expects Calibri instead of Arial.
enum class Letra
{
    Normal,
    Credito,
    Error,
    Titulo
};

// Default-constructed, it fails IsOk(), and that is what makes the foreground-colour check skip
// the control.
const wxColour kDefecto;   // the toolkit's own colour: not checked

// One expected control. RecorreControles hands it with its window to the checking lambda; the
// checks cover place, size, font, colour and the properties of its Tipo.
struct CasoControl
{
    int id;
    const char* nombre;   // window name
    Tipo tipo;
    const char* texto;    // label; null for grids, pictures and the field
    // A negative x skips the position check; only WxChoice1 uses it.
    int x, y;
    int ancho, alto;      // 0: natural size (static texts) or fitted (grids)
    Letra letra;
    wxColour color;
    bool habilitado, visible;
};

// A null label makes the Texto branch compare the control's label with TEXTO_CREDITOS instead of a
// literal.
const char* const kCredito = nullptr;   // the one credit line, compared separately

// In the order of creation.
const CasoControl casos[] = {
    {1043, "WxStaticText26", Tipo::Texto, "Error en:", 376, 1, 0, 0, Letra::Error, wxColour(128, 0, 0), false, true},
    {1042, "staticBitmap", Tipo::Imagen, nullptr, 781, 186, 90, 39, Letra::Normal, kDefecto, true, true},
    {1040, "staticBitmap", Tipo::Imagen, nullptr, 580, 89, 0, 0, Letra::Normal, kDefecto, true, true},
    {1039, "WxStaticText25", Tipo::Texto, kCredito, 10, 538, 0, 0, Letra::Credito, wxColour(0, 0, 128), true, false},
    {1038, "WxStaticText24", Tipo::Texto, kCredito, 10, 517, 0, 0, Letra::Credito, wxColour(0, 0, 128), true, false},
    {1037, "WxStaticText23", Tipo::Texto, kCredito, 10, 495, 0, 0, Letra::Credito, wxColour(0, 0, 128), true, false},
    {1036, "WxStaticText22", Tipo::Texto, kCredito, 10, 475, 0, 0, Letra::Credito, wxColour(0, 0, 128), true, false},
    {1035, "WxStaticText21", Tipo::Texto, kCredito, 10, 454, 0, 0, Letra::Credito, wxColour(0, 0, 128), true, false},
    {1034, "WxStaticText20", Tipo::Texto, kCredito, 10, 433, 0, 0, Letra::Credito, wxColour(0, 0, 128), true, false},
    {1033, "WxStaticText19", Tipo::Texto, kCredito, 10, 412, 0, 0, Letra::Credito, wxColour(0, 0, 128), true, false},
    {1032, "WxStaticText18", Tipo::Texto, kCredito, 10, 391, 0, 0, Letra::Credito, wxColour(0, 0, 128), true, false},
    {1031, "WxStaticText17", Tipo::Texto, kCredito, 10, 370, 0, 0, Letra::Credito, wxColour(0, 0, 128), true, true},
    {1030, "staticBitmap", Tipo::Imagen, nullptr, 232, 124, 150, 150, Letra::Normal, kDefecto, true, true},
    {1029, "WxStaticText16", Tipo::Texto, "SOLUCIÓN", 793, 227, 0, 0, Letra::Titulo, wxColour(0, 128, 128), true, true},
    {1028, "WxStaticText15", Tipo::Texto, "Sistemas de 10x10", 224, 538, 0, 0, Letra::Normal, kDefecto, true, false},
    {1027, "WxStaticText14", Tipo::Texto, "Sistemas de 9x9", 230, 517, 0, 0, Letra::Normal, kDefecto, true, false},
    {1026, "WxStaticText13", Tipo::Texto, "Sistemas de 8x8", 230, 496, 0, 0, Letra::Normal, kDefecto, true, false},
    {1025, "WxStaticText12", Tipo::Texto, "Sistemas de 7x7", 230, 475, 0, 0, Letra::Normal, kDefecto, true, false},
    {1024, "WxStaticText11", Tipo::Texto, "Sistemas de 6x6", 230, 454, 0, 0, Letra::Normal, kDefecto, true, false},
    {1023, "WxStaticText10", Tipo::Texto, "Sistemas de 5x5", 230, 433, 0, 0, Letra::Normal, kDefecto, true, false},
    {1022, "WxStaticText9", Tipo::Texto, "Sistemas de 4x4", 230, 412, 0, 0, Letra::Normal, kDefecto, true, false},
    {1020, "WxStaticText8", Tipo::Texto, "Sistemas de 3x3", 230, 391, 0, 0, Letra::Normal, kDefecto, true, false},
    {1019, "WxStaticText7", Tipo::Texto, "Sistemas de 2x2", 230, 370, 0, 0, Letra::Normal, wxColour(0, 0, 0), true, true},
    {1018, "WxEdit1", Tipo::Campo, nullptr, 443, 1, 150, 29, Letra::Normal, kDefecto, false, true},
    {1017, "WxButton4", Tipo::Boton, "Calcular", 67, 1, 90, 30, Letra::Normal, kDefecto, true, true},
    {1016, "WxButton3", Tipo::Boton, "Salir", 273, 1, 90, 30, Letra::Normal, kDefecto, true, true},
    {1015, "WxButton2", Tipo::Boton, "Nuevos Datos", 160, 1, 107, 30, Letra::Normal, kDefecto, true, true},
    {1014, "WxStaticText6", Tipo::Texto, "U", 63, 267, 0, 0, Letra::Normal, wxColour(255, 0, 0), true, true},
    {1013, "WxStaticText5", Tipo::Texto, "x[n]", 826, 260, 0, 0, Letra::Normal, kDefecto, true, true},
    {1012, "WxStaticText4", Tipo::Texto, "c[n]", 678, 264, 0, 0, Letra::Normal, kDefecto, true, true},
    {1011, "WxStaticText3", Tipo::Texto, "Matriz L", 7, 267, 0, 0, Letra::Normal, wxColour(0, 0, 255), true, true},
    {1010, "WxStaticText2", Tipo::Texto, "b[n]", 675, 0, 0, 0, Letra::Normal, kDefecto, true, true},
    {1009, "WxStaticText1", Tipo::Texto, "Matriz A", 5, 1, 0, 0, Letra::Normal, wxColour(0, 128, 0), true, true},
    {1008, "grid", Tipo::Grid, nullptr, 793, 290, 0, 0, Letra::Normal, kDefecto, true, true},
    {1007, "grid", Tipo::Grid, nullptr, 650, 290, 0, 0, Letra::Normal, kDefecto, true, true},
    {1006, "grid", Tipo::Grid, nullptr, 650, 33, 0, 0, Letra::Normal, kDefecto, true, true},
    {1005, "grid", Tipo::Grid, nullptr, 7, 290, 0, 0, Letra::Normal, kDefecto, true, true},
    {1004, "WxButton1", Tipo::Boton, "Orden", 794, 1, 90, 26, Letra::Normal, kDefecto, true, true},
    // widened leftwards to its best width (checked below), so neither place nor width are fixed
    {1002, "WxChoice1", Tipo::Eleccion, nullptr, -1, 1, 0, 28, Letra::Normal, kDefecto, false, true},
    {1001, "grid", Tipo::Grid, nullptr, 7, 32, 0, 0, Letra::Normal, kDefecto, true, true},
};

// Every control is expected at 11 points and not underlined, whatever its Letra.
void CompruebaLetra(const wxFont& f, Letra letra)
{
    EXPECT_EQ(f.GetPointSize(), 11);
    EXPECT_FALSE(f.GetUnderlined());
    // Any Letra other than Normal means bold italic, so Error, Titulo and Credito differ only in
    // face and colour.
    const bool adornada = letra != Letra::Normal;
    EXPECT_EQ(f.GetStyle(), adornada ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    EXPECT_EQ(f.GetWeight(), adornada ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    // "Segoe UI Semibold" is missing here and falls back to Arial's metric twin.
    EXPECT_EQ(f.GetFaceName(), letra == Letra::Credito ? wxT("Calibri") : wxT("Arial"));
}
} // namespace

// Adds nothing to Prueba; dlg, G and the shared check helpers come from that fixture.
class Disposicion : public Prueba
{
};

// For each table row the common checks (place, size, font, colour) run first, then the ones for
// its Tipo.
TEST_F(Disposicion, ControlesEnOrdenDeCreacion)
{
    RecorreControles(dlg, casos, [](wxWindow* w, const CasoControl& c) {
        if (c.x >= 0)
        {
            EXPECT_EQ(w->GetPosition(), wxPoint(c.x, c.y));
        }
        // Pictures are always size-checked, even the one given as 0 x 0, which must then really be
        // 0 x 0. Texts and grids with width 0 keep their natural or fitted size unchecked here.
        if (c.ancho > 0 || c.tipo == Tipo::Imagen)
        {
            EXPECT_EQ(w->GetSize(), wxSize(c.ancho, c.alto));
        }
        CompruebaLetra(w->GetFont(), c.letra);
        if (c.color.IsOk())
        {
            EXPECT_EQ(w->GetForegroundColour(), c.color);
        }

        switch (c.tipo)
        {
        case Tipo::Texto:
        {
            EXPECT_TRUE(dynamic_cast<wxStaticText*>(w));
            // A null texto means a credit line, whose expected label is TEXTO_CREDITOS.
            EXPECT_EQ(w->GetLabel(), c.texto ? U(c.texto) : wxString(TEXTO_CREDITOS));
            // A label sized for its final font is never clipped.
            w->InvalidateBestSize();
            EXPECT_GE(w->GetSize().GetWidth(), w->GetBestSize().GetWidth());
            EXPECT_GE(w->GetSize().GetHeight(), w->GetBestSize().GetHeight());
            break;
        }
        case Tipo::Boton:
            EXPECT_TRUE(dynamic_cast<wxButton*>(w));
            EXPECT_EQ(w->GetLabel(), U(c.texto));
            break;
        case Tipo::Campo:
            // ASSERT returns from the lambda on failure, so the static_casts below only run on a
            // real wxTextCtrl.
            ASSERT_TRUE(dynamic_cast<wxTextCtrl*>(w));
            EXPECT_TRUE(static_cast<wxTextCtrl*>(w)->IsEditable());
            EXPECT_FALSE(w->GetWindowStyleFlag() & wxTE_MULTILINE);
            EXPECT_EQ(static_cast<wxTextCtrl*>(w)->GetValue(), wxString());
            break;
        case Tipo::Eleccion:
        {
            auto* e = dynamic_cast<wxChoice*>(w);
            // Asserted, not expected, because e is dereferenced right after.
            ASSERT_TRUE(e);
            const char* items[] = {"3x3", "4x4", "5x5", "6x6", "7x7", "8x8", "9x9", "10x10"};
            ASSERT_EQ(e->GetCount(), 8u);
            for (unsigned k = 0; k < 8; ++k)
                EXPECT_EQ(e->GetString(k), U(items[k]));
            // Nothing is selected at start, so order 2 is what the grids show until a choice is
            // made.
            EXPECT_EQ(e->GetSelection(), wxNOT_FOUND);
            // Wide enough to show "10x10", ending where the 69-pixel choice at 719 ended.
            EXPECT_GE(w->GetSize().GetWidth(), w->GetBestSize().GetWidth());
            // GetRight is inclusive, hence the +1: the choice must end at 719 + 69 = 788, so extra
            // best width grows it leftwards.
            EXPECT_EQ(w->GetRect().GetRight() + 1, 719 + 69);
            EXPECT_EQ(w->GetPosition().y, 1);
            EXPECT_EQ(w->GetSize().GetHeight(), 28);
            break;
        }
        case Tipo::Grid:
        {
            auto* g = dynamic_cast<wxGrid*>(w);
            ASSERT_TRUE(g);
            // Without wxWANTS_CHARS the grid would not receive keys such as Tab and Enter for
            // moving between cells.
            EXPECT_TRUE(w->GetWindowStyleFlag() & wxWANTS_CHARS);
            EXPECT_EQ(g->GetRowLabelSize(), 25);
            EXPECT_EQ(g->GetColLabelSize(), 25);
            EXPECT_EQ(g->GetSelectionMode(), wxGrid::wxGridSelectCells);
            EXPECT_TRUE(g->IsEditable());
            // Only the A grid's background is checked; the others may keep the toolkit's colour.
            if (c.id == kA)
            {
                EXPECT_EQ(g->GetBackgroundColour(), *wxWHITE);
            }
            break;
        }
        case Tipo::Imagen:
        {
            auto* b = dynamic_cast<wxStaticBitmap*>(w);
            ASSERT_TRUE(b);
            const wxBitmap bmp = b->GetBitmap();
            // A bitmap is expected exactly when the table gives a positive width. The 0 x 0
            // picture (1040) must hold none, and the others must match their table size.
            EXPECT_EQ(bmp.IsOk(), c.ancho > 0);
            if (bmp.IsOk())
            {
                EXPECT_EQ(bmp.GetSize(), wxSize(c.ancho, c.alto));
            }
            break;
        }
        }
    });
}

// Five empty grids at order 2, each column as wide as 0.000000 needs.
TEST_F(Disposicion, GridsIniciales)
{
    // One grid to check: a label for the trace, its window id and how many columns it starts with
    // at order 2.
    struct CasoGrid
    {
        const char* que;
        int id, columnas;
    };
    const CasoGrid grids[] = {
        {"A", kA, 2}, {"L and U", kLU, 2}, {"b", kB, 1}, {"c", kC, 1}, {"x", kX, 1}};
    for (const CasoGrid& c : grids)
    {
        SCOPED_TRACE(c.que);
        wxGrid* g = G(c.id);
        ASSERT_EQ(g->GetNumberRows(), 2);
        ASSERT_EQ(g->GetNumberCols(), c.columnas);
        EXPECT_TRUE(TodoVacio(c.id));
        EXPECT_EQ(g->GetRowLabelValue(0), wxT("1"));
        EXPECT_EQ(g->GetRowLabelValue(1), wxT("2"));
        EXPECT_EQ(g->GetColLabelValue(0), wxT("A"));
        // The width of "0.000000" in the grid's own font. Each column must be wider than that, but
        // by less than 50 pixels.
        const int muestra = g->GetTextExtent(wxT("0.000000")).GetWidth();
        for (int j = 0; j < c.columnas; ++j)
        {
            EXPECT_GT(g->GetColSize(j), muestra) << "column " << j;
            EXPECT_LT(g->GetColSize(j), 50 + muestra) << "column " << j;
        }
        // The grid window was fitted to its cells, not left at its given size.
        CompruebaAjustado(g);
    }
    // The same columns in every grid.
    EXPECT_EQ(G(kA)->GetColSize(1), G(kX)->GetColSize(0));
}

// Checks the title, the single 150 x 150 icon, that the client area matches the extent of the
// shown controls, and where the window sits.
TEST_F(Disposicion, VentanaAjustada)
{
    EXPECT_EQ(dlg->GetTitle(), U("Descomposición LU"));
    EXPECT_EQ(dlg->GetIcons().GetIconCount(), 1u);
    EXPECT_EQ(dlg->GetIcons().GetIconByIndex(0).GetSize(), wxSize(150, 150));
    // Fitted to the shown controls: the hidden pairs at the foot do not count.
    EXPECT_EQ(dlg->GetClientSize(), ExtensionVisible());
    // 910 x 594 is the size the window had when it was centred; fitting must have changed it.
    EXPECT_NE(dlg->GetSize(), wxSize(910, 594));
    // 391 is the y of the first hidden pair (WxStaticText8 and WxStaticText18), so the client area
    // must end above it.
    EXPECT_LT(dlg->GetClientSize().GetHeight(), 391);
    // The corner stays where centring the 910 x 594 window put it.
    const wxRect pantalla = wxDisplay(dlg).GetClientArea();
    // Integer centring of 910 x 594 in the display's client area. On a 1920 x 1040 area at the
    // origin this gives (505, 223); the later fit must not move that corner.
    EXPECT_EQ(dlg->GetPosition(), wxPoint(pantalla.x + (pantalla.width - 910) / 2,
                                          pantalla.y + (pantalla.height - 594) / 2));
}

// The dark red "Error en:" greys while disabled, as every disabled control does.
TEST_F(Disposicion, ColorPropioSoloActivo)
{
    // Passes the label's own dark red, which must show only while it is enabled.
    CompruebaGrisCuandoInactivo(dlg, wxT("WxStaticText26"), wxColour(128, 0, 0));
}

namespace
{
// The overlaps as the dialog opens are the fixed layout's, which every later
// check of what fits allows: none more, and none kept in the table for nothing.
TEST(EcusisSolapes, SolapesAlAbrir)
{
    // The same SolapesDeInicio table is handed to CompruebaQueTodoCabe in the width tests, so
    // overlaps allowed there must be exactly those present at opening.
    CompruebaSolapesAlAbrir<EcusisDlg>(SolapesDeInicio());
}
}  // namespace
