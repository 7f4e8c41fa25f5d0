/*
 * Checks the dialog's fixed layout as it opens. A table of every non-grid control gives its type,
 * label, place, size, enabled and shown state, colour and font; it is handed to RecorreControles
 * with a per-control check and a predicate that picks out the grids. Other tests cover the two
 * bitmaps, the icon and title, the three choices' items, the four grids' starting shape, the
 * dialog's size and centring, and the static event table entry by entry. FuenteEsperada values
 * index the font table inside CompruebaFuente, so the enum and that table must keep the same
 * order.
 */
#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/iconbndl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Creditos.h"
#include "Disposicion.h"
#include "PolidifPrueba.h"

namespace
{
// Picks the wx class the dynamic_cast must find; for Campo the text is also read with GetValue
// rather than GetLabel.
enum Clase
{
    Texto_,
    Campo,
    Boton,
    Eleccion,
    Imagen
};

// Each value is a row index into the table in CompruebaFuente.
enum FuenteEsperada
{
    Normal,       // 11, normal, normal, Arial
    Titulo,       // 11, italic, bold ("Segoe UI Semibold" is missing here: Arial)
    Negrita,      // 11, italic, bold, Arial
    Cursiva,      // 11, italic, normal, Arial
    Ligera,       // 10, normal, bold ("Segoe UI Light" is missing here: Arial)
    Credito       // 11, normal, bold, Calibri
};

// One control as the dialog opens; two pictures share the name staticBitmap and differ only by id.
struct CasoControl
{
    int id;
    const char* nombre;
    Clase clase;
    const char* etiqueta;  // nullptr: not compared (pictures, the credit line)
    int x, y, ancho, alto; // ancho 0: a static text, sized to its label
    bool habilitado, visible;
    wxColour color;        // wxNullColour: the system colour
    FuenteEsperada fuente;
};

// wxNullColour is not IsOk, which makes the colour check skip the entry.
const wxColour kSistema = wxNullColour;

// Ordered by descending id. The tabulation fields, their titles, Tabular and WxEdit7 start hidden,
// and the evaluation and polynomial controls start disabled.
const CasoControl kControles[] = {
    {1045, "WxStaticText11", Texto_, "Error en:", 572, 356, 0, 0, false, true, wxColour(255, 0, 0), Titulo},
    {1044, "WxEdit8", Campo, "", 642, 354, 150, 30, false, true, kSistema, Normal},
    {1043, "WxChoice3", Eleccion, nullptr, 733, 59, 35, 28, false, true, wxColour(0, 0, 255), Normal},
    {1042, "WxStaticText10", Texto_, "Digitos decimales", 605, 62, 0, 0, false, true, kSistema, Normal},
    {1041, "WxStaticText9", Texto_, "i", 9, 86, 0, 0, true, true, wxColour(0, 0, 255), Negrita},
    {1040, "WxButton9", Boton, "Nuevo Polinomio", 322, 57, 136, 30, false, true, wxColour(0, 0, 255), Normal},
    {1039, "WxButton11", Boton, "Tabular", 1095, 27, 60, 30, true, false, kSistema, Normal},
    {1038, "WxEdit7", Campo, "", 172, 319, 580, 29, true, false, kSistema, Normal},
    {1037, "WxStaticText8", Texto_, "Incremento", 1017, 1, 0, 0, true, false, kSistema, Normal},
    {1036, "WxStaticText7", Texto_, "Hasta", 960, 1, 0, 0, true, false, kSistema, Normal},
    {1035, "WxStaticText6", Texto_, "Desde", 885, 1, 0, 0, true, false, kSistema, Normal},
    {1034, "staticBitmap", Imagen, nullptr, 156, 394, 90, 39, true, true, kSistema, Normal},
    {1033, "WxStaticText5", Texto_, nullptr, 6, 400, 0, 0, true, true, wxColour(0, 0, 128), Credito},
    {1032, "staticBitmap", Imagen, nullptr, 373, 165, 150, 150, true, true, kSistema, Normal},
    {1031, "WxButton10", Boton, "Tabular Polinomio", 461, 57, 140, 30, false, true, kSistema, Normal},
    {1028, "WxEdit6", Campo, "", 1024, 27, 60, 31, true, false, wxColour(255, 0, 0), Normal},
    {1027, "WxEdit5", Campo, "", 953, 28, 60, 30, true, false, wxColour(0, 0, 255), Normal},
    {1026, "WxEdit4", Campo, "", 879, 28, 60, 30, true, false, kSistema, Normal},
    {1025, "WxEdit3", Campo, "", 433, 352, 130, 30, false, true, wxColour(255, 0, 0), Normal},
    {1024, "WxButton8", Boton, "Otro Valor", 258, 394, 90, 30, false, true, kSistema, Normal},
    {1023, "WxStaticText4", Texto_, "Resultado", 360, 354, 0, 0, false, true, kSistema, Cursiva},
    {1022, "WxEdit2", Campo, "", 131, 352, 90, 30, false, true, wxColour(0, 128, 0), Normal},
    {1021, "WxStaticText1", Texto_, "Interpolar para x=", 7, 352, 0, 0, false, true, kSistema, Cursiva},
    {1020, "WxButton7", Boton, "Evaluar", 258, 352, 90, 30, false, true, kSistema, Normal},
    {1019, "WxStaticText3", Texto_, "Ajustar para i=", 772, 81, 0, 0, true, true, wxColour(0, 0, 255), Ligera},
    {1018, "WxStaticText2", Texto_, "Polinomio obtenido", 190, 1, 0, 0, true, true, wxColour(128, 0, 0), Titulo},
    {1016, "WxEdit1", Campo, "", 10, 24, 713, 30, false, true, kSistema, Normal},
    {1015, "WxButton6", Boton, "Polinomio", 228, 57, 90, 31, false, true, wxColour(0, 0, 255), Normal},
    {1014, "WxButton5", Boton, "Más puntos", 782, 24, 90, 30, true, true, kSistema, Normal},
    {1013, "WxChoice2", Eleccion, nullptr, 836, 54, 35, 28, true, true, kSistema, Normal},
    {1008, "WxButton4", Boton, "Salir", 785, 400, 90, 30, true, true, kSistema, Normal},
    {1005, "WxButton3", Boton, "Nuevos Datos", 650, 400, 128, 30, false, true, wxColour(255, 0, 0), Normal},
    {1003, "WxChoice1", Eleccion, nullptr, 97, 57, 35, 28, true, true, wxColour(0, 0, 0), Normal},
    {1002, "WxButton2", Boton, "Diferencias", 135, 57, 90, 30, true, true, wxColour(255, 0, 0), Normal},
    {1001, "WxButton1", Boton, "Mas puntos", 6, 57, 89, 30, true, true, kSistema, Normal},
};

// ASSERT_TRUE returns from this void function on an invalid font, so the remaining font checks are
// skipped for that control.
void CompruebaFuente(const wxFont& f, FuenteEsperada e)
{
    struct
    {
        int puntos;
        wxFontStyle estilo;
        wxFontWeight peso;
        const char* cara;
    } const tabla[] = {
        {11, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, "Arial"},
        {11, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD, "Arial"},
        {11, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD, "Arial"},
        {11, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL, "Arial"},
        {10, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, "Arial"},
        {11, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, "Calibri"},
    };
    ASSERT_TRUE(f.IsOk());
    EXPECT_EQ(f.GetPointSize(), tabla[e].puntos);
    EXPECT_EQ(f.GetStyle(), tabla[e].estilo);
    EXPECT_EQ(f.GetWeight(), tabla[e].peso);
    EXPECT_EQ(f.GetFaceName(), U(tabla[e].cara));
    EXPECT_FALSE(f.GetUnderlined());
}
} // namespace

// Every control at its place, with its name, label, state, colour and font.
TEST_F(PruebaPolidif, CadaControlEnSuSitio)
{
    RecorreControles(dlg, kControles, [](wxWindow* w, const CasoControl& c) {
        switch (c.clase)
        {
        case Texto_: EXPECT_NE(dynamic_cast<wxStaticText*>(w), nullptr); break;
        case Campo: EXPECT_NE(dynamic_cast<wxTextCtrl*>(w), nullptr); break;
        case Boton: EXPECT_NE(dynamic_cast<wxButton*>(w), nullptr); break;
        case Eleccion: EXPECT_NE(dynamic_cast<wxChoice*>(w), nullptr); break;
        case Imagen: EXPECT_NE(dynamic_cast<wxStaticBitmap*>(w), nullptr); break;
        }
        if (c.etiqueta)
        {
            // A text control's content is its value, so fields are compared with GetValue and
            // every other class with GetLabel.
            const wxString visto =
                c.clase == Campo ? static_cast<wxTextCtrl*>(w)->GetValue() : w->GetLabel();
            EXPECT_EQ(visto, U(c.etiqueta));
        }
        EXPECT_EQ(w->GetPosition(), wxPoint(c.x, c.y));
        if (c.ancho > 0)
        {
            EXPECT_EQ(w->GetSize(), wxSize(c.ancho, c.alto));
        }
        else
        {
            // a static text holds its whole label in its final font
            const wxSize texto = w->GetTextExtent(w->GetLabel());
            // Only a lower bound: a static text may be larger than its text but must not clip it.
            EXPECT_GE(w->GetSize().x, texto.x);
            EXPECT_GE(w->GetSize().y, texto.y);
        }
        if (c.color.IsOk())
        {
            EXPECT_EQ(w->GetForegroundColour(), c.color);
        }
        // The font is checked for every control, pictures included, which expect Normal.
        CompruebaFuente(w->GetFont(), c.fuente);
    }, [](wxWindow* w) { return dynamic_cast<wxGrid*>(w) != nullptr; });  // the grids have a suite of their own
}

TEST_F(PruebaPolidif, CreditoEImagenes)
{
    EXPECT_EQ(Texto(dlg, "WxStaticText5"), wxString(TEXTO_CREDITOS));
    // Ids 1032 and 1034 separate the two pictures that share a name; their bitmap sizes match the
    // table's 150 x 150 and 90 x 39.
    auto* emblema = Control<wxStaticBitmap>(dlg, 1032);
    auto* credito = Control<wxStaticBitmap>(dlg, 1034);
    EXPECT_EQ(emblema->GetBitmap().GetSize(), wxSize(150, 150));
    EXPECT_EQ(credito->GetBitmap().GetSize(), wxSize(90, 39));
    // One icon, the 150-pixel one.
    EXPECT_EQ(dlg->GetIcons().GetIconCount(), 1u);
    EXPECT_EQ(dlg->GetIcons().GetIconByIndex(0).GetWidth(), 150);
    EXPECT_EQ(dlg->GetTitle(), U("Polidif"));
    EXPECT_EQ(dlg->GetName(), U("dialog"));
    EXPECT_EQ(dlg->GetId(), 1);
}

TEST_F(PruebaPolidif, EleccionesSinSeleccion)
{
    struct
    {
        const char* nombre;
        // Item i must read primero + i; for example WxChoice3 has 12 - 2 + 1 = 11 items, "2" to
        // "12".
        int primero, ultimo;
    } const casos[] = {
        {"WxChoice1", 3, 10},  // number of points
        {"WxChoice2", 3, 10},  // number of fit points
        {"WxChoice3", 2, 12},  // decimal digits
    };
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        auto* e = Control<wxChoice>(dlg, c.nombre);
        // No choice starts with a selection.
        EXPECT_EQ(e->GetSelection(), wxNOT_FOUND);
        // GTK draws a choice's item only when the choice is as wide as it wants
        // to be: at 35 pixels the chosen "10" must still fit
        e->SetSelection(static_cast<int>(e->GetCount()) - 1);
        // The best size is cached, so it is recomputed here for the newly chosen item.
        e->InvalidateBestSize();
        EXPECT_LE(e->GetBestSize().x, e->GetSize().x);
        EXPECT_LE(e->GetBestSize().y, e->GetSize().y);
        // Back to no selection, as the dialog opened, before the items are read.
        e->SetSelection(wxNOT_FOUND);
        ASSERT_EQ(static_cast<int>(e->GetCount()), c.ultimo - c.primero + 1);
        for (int i = 0; i <= c.ultimo - c.primero; ++i)
            EXPECT_EQ(e->GetString(i), wxString::Format("%d", c.primero + i));
    }
}

TEST_F(PruebaPolidif, GridsAlEmpezar)
{
    struct
    {
        // id is one of the kIdGrid constants; etiquetaFila is the row label width, 45 for the
        // tabulation grid and 25 for the others.
        int id;
        int filas, columnas;
        int etiquetaFila;
        std::vector<const char*> titulos;  // empty: the toolkit's own
        bool visible;
    } const casos[] = {
        {kIdGridPuntosY, 2, 2, 25, {"y", "d^1fi"}, true},
        {kIdGridAjuste, 2, 1, 25, {}, true},
        {kIdGridPuntosX, 2, 1, 25, {"x"}, true},
        {kIdGridTabla, 14, 2, 45, {}, false},
    };
    const wxString muestra = wxT("0.0000000");
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.id);
        auto* g = Control<wxGrid>(dlg, c.id);
        EXPECT_EQ(g->GetName(), wxT("grid"));
        // Every grid carries wxWANTS_CHARS, so it receives keys such as Tab and Enter itself.
        EXPECT_TRUE(g->HasFlag(wxWANTS_CHARS));
        EXPECT_EQ(g->GetNumberRows(), c.filas);
        EXPECT_EQ(g->GetNumberCols(), c.columnas);
        EXPECT_EQ(g->GetRowLabelSize(), c.etiquetaFila);
        EXPECT_EQ(g->GetColLabelSize(), 25);
        EXPECT_EQ(g->IsShown(), c.visible);
        for (std::size_t k = 0; k < c.titulos.size(); ++k)
            EXPECT_EQ(TituloColumna(g, static_cast<int>(k)), U(c.titulos[k]));
        for (int r = 0; r < c.filas; ++r)
            for (int k = 0; k < c.columnas; ++k)
                EXPECT_EQ(Celda(g, r, k), wxString()) << r << "," << k;
        // The hidden tabulation grid has a fixed first column of 100 pixels instead of one sized
        // to the sample.
        if (c.id != kIdGridTabla)
        {
            // wide enough for a number with 7 decimals before anything is typed
            EXPECT_GE(g->GetColSize(0), g->GetTextExtent(muestra).x);
        }
        else
            EXPECT_EQ(g->GetColSize(0), 100);
    }
    // the default title of the fit table's column
    EXPECT_EQ(TituloColumna(GridAjuste(), 0), wxT("A"));
}

// The dialog ends just beyond its lowest and rightmost visible controls.
TEST_F(PruebaPolidif, DialogoAjustadoALoVisible)
{
    int derecha = 0;
    int abajo = 0;
    for (wxWindow* w : dlg->GetChildren())
        if (w->IsShown())
        {
            // GetRight and GetBottom are inclusive, so 1 is added to get the first pixel past the
            // control.
            derecha = std::max(derecha, w->GetRect().GetRight() + 1);
            abajo = std::max(abajo, w->GetRect().GetBottom() + 1);
        }
    const wxSize cliente = dlg->GetClientSize();
    // The outer width stays below the 1171 the position is centred for.
    EXPECT_LT(dlg->GetSize().x, 1171);
    EXPECT_GE(cliente.x, derecha);
    EXPECT_GE(cliente.y, abajo);
    // At most 20 pixels of margin past the visible controls.
    EXPECT_LE(cliente.x - derecha, 20);
    EXPECT_LE(cliente.y - abajo, 20);
    // centred for 1171 x 488, and the fits keep that top-left corner
    const wxRect pantalla = wxGetClientDisplayRect();
    // With a display area at (0, 0) of 1920 x 1040 this is ((1920 - 1171) / 2, (1040 - 488) / 2) =
    // (374, 276), integer division dropping the half.
    EXPECT_EQ(dlg->GetPosition(), wxPoint(pantalla.x + (pantalla.width - 1171) / 2,
                                          pantalla.y + (pantalla.height - 488) / 2));
    // Fixed size: no resize border or maximize box, but it can be minimized.
    EXPECT_FALSE(dlg->HasFlag(wxRESIZE_BORDER));
    EXPECT_FALSE(dlg->HasFlag(wxMAXIMIZE_BOX));
    EXPECT_TRUE(dlg->HasFlag(wxMINIMIZE_BOX));
}

// The static tables are protected: these only lend access to them.
struct TablaPolidif : PolidifDlg
{
    using PolidifDlg::sm_eventTable;
};
// Lends wxDialog's table so the base link of the dialog's table can be compared with it.
struct TablaDialogo : wxDialog
{
    using wxDialog::sm_eventTable;
};

// The event table, entry by entry: the first cell-change entry takes every grid.
TEST_F(PruebaPolidif, TablaDeEventos)
{
    // The expected entries in the table's own order, type and id for each.
    struct
    {
        wxEventType tipo;
        int id;
    } const esperadas[] = {
        {wxEVT_CLOSE_WINDOW, wxID_ANY}, {wxEVT_ACTIVATE, wxID_ANY},
        {wxEVT_CHOICE, 1043},           {wxEVT_BUTTON, 1040},
        {wxEVT_BUTTON, 1039},           {wxEVT_BUTTON, 1031},
        {wxEVT_BUTTON, 1024},           {wxEVT_TEXT, 1022},
        {wxEVT_BUTTON, 1020},           {wxEVT_GRID_CELL_CHANGED, wxID_ANY},
        {wxEVT_BUTTON, 1015},           {wxEVT_BUTTON, 1014},
        {wxEVT_CHOICE, 1013},           {wxEVT_GRID_CELL_CHANGED, wxID_ANY},
        {wxEVT_BUTTON, 1008},           {wxEVT_BUTTON, 1005},
        {wxEVT_CHOICE, 1003},           {wxEVT_BUTTON, 1002},
        {wxEVT_BUTTON, 1001},
    };
    const wxEventTable* tabla = &TablaPolidif::sm_eventTable;
    EXPECT_EQ(tabla->baseTable, &TablaDialogo::sm_eventTable);
    int n = 0;
    // The table ends at an entry of type wxEVT_NULL; the ASSERT_LT below stops the walk before
    // esperadas is read past its end.
    for (const wxEventTableEntry* e = tabla->entries; e->m_eventType != wxEVT_NULL; ++e, ++n)
    {
        SCOPED_TRACE(n);
        ASSERT_LT(n, static_cast<int>(std::size(esperadas)));
        EXPECT_EQ(e->m_eventType, esperadas[n].tipo);
        // Each entry has a handler.
        EXPECT_NE(e->m_fn, nullptr);
        EXPECT_EQ(e->m_id, esperadas[n].id);
    }
    // 19 is the size of esperadas, so a shorter table fails too.
    EXPECT_EQ(n, 19);
}
