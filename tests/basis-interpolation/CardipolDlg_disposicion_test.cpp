/*
 * Checks the dialog's fixed layout against tables of expected values: each control's id, name,
 * class, position, size, enabled and shown state, text colour and font, then the frame (style,
 * centring, icon, bitmaps), the two grids and two choices, how the client area fits the visible
 * controls, and the order of the static event table. Every test but the last uses the
 * PruebaCardipol fixture, whose dlg, Puntos() and Tabla() give the open dialog and its grids. The
 * last test builds its own dialog and compares its overlaps with SolapesDeInicio(), the same list
 * the widths test passes to CompruebaQueTodoCabe after every step.
 */
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/iconbndl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CardipolPrueba.h"
#include "Disposicion.h"

namespace
{
using Disposicion = PruebaCardipol;

// Each value names the wx class that ClaseEsperada tests for with dynamic_cast.
enum Clase { BOTON, TEXTO, ETIQUETA, ELECCION, REJILLA, IMAGEN };
// The values index the formas table in CompruebaLetra, so a new font kind needs a row there in the
// same position.
enum Letra { ESTANDAR, TABLA, TITULO_NEGRITA, ENCABEZADO, ETIQUETA_NEGRITA, ETIQUETA_CURSIVA, CREDITO };

// One row per control. CadaControlEnSuSitio hands each row, together with a window, to its lambda.
struct CasoControl
{
    // Matching must go by id: two rows are named "staticBitmap" and two are named "grid".
    int id;
    const char* nombre;  // window name
    Clase clase;
    const char* etiqueta;  // label of buttons and static texts; nullptr: not checked here
    // Static texts have 0 here, so their size is not compared; AjusteAControlesVisibles checks
    // instead that no label is cut.
    int x, y, ancho, alto;  // ancho 0: natural size
    bool habilitado, visible;
    // wxNullColour is not IsOk(), so the colour comparison is skipped for such rows.
    wxColour color;  // wxNullColour: the system colour
    Letra letra;
};

// SISTEMA is the shorter name used in the table for wxNullColour.
const wxColour SISTEMA = wxNullColour;

// Every control in creation order, as the user finds it at start.
const CasoControl kControles[] = {
    {1033, "WxEdit7", TEXTO, nullptr, 346, 368, 150, 30, false, true, SISTEMA, ESTANDAR},
    {1032, "WxStaticText11", ETIQUETA, "Error en:", 272, 375, 0, 0, false, true, wxColour(255, 0, 0), TITULO_NEGRITA},
    {1031, "WxButton8", BOTON, "Tabular", 783, 24, 60, 30, true, false, SISTEMA, ESTANDAR},
    {1030, "WxStaticText10", ETIQUETA, "Incremento", 680, 0, 0, 0, true, false, SISTEMA, ESTANDAR},
    {1029, "WxStaticText9", ETIQUETA, "Hasta", 618, 1, 0, 0, true, false, SISTEMA, ESTANDAR},
    {1028, "WxStaticText8", ETIQUETA, "Desde", 561, 2, 0, 0, true, false, SISTEMA, ESTANDAR},
    {1027, "WxEdit6", TEXTO, nullptr, 711, 26, 60, 30, true, false, SISTEMA, ESTANDAR},
    {1026, "WxEdit5", TEXTO, nullptr, 643, 28, 60, 30, true, false, SISTEMA, ESTANDAR},
    {1025, "WxEdit4", TEXTO, nullptr, 571, 28, 60, 30, true, false, SISTEMA, ESTANDAR},
    {1024, "grid", REJILLA, nullptr, 593, 64, 225, 380, true, false, SISTEMA, ESTANDAR},
    {1023, "WxStaticText7", ETIQUETA, "Digitos Decimales", 13, 241, 0, 0, true, true, SISTEMA, ESTANDAR},
    {1022, "WxChoice2", ELECCION, nullptr, 60, 264, 45, 28, false, true, SISTEMA, ESTANDAR},
    {1021, "WxButton7", BOTON, "Tabular polinomio", 434, 269, 140, 30, false, true, SISTEMA, ESTANDAR},
    {1020, "WxButton6", BOTON, "Otro Valor", 448, 223, 110, 30, false, true, SISTEMA, ESTANDAR},
    {1019, "WxButton5", BOTON, "Evaluar", 460, 118, 90, 30, false, true, SISTEMA, ESTANDAR},
    {1018, "WxEdit3", TEXTO, nullptr, 443, 183, 130, 30, false, true, wxColour(128, 0, 0), ESTANDAR},
    {1017, "WxStaticText6", ETIQUETA, "Resultado", 471, 155, 0, 0, false, true, SISTEMA, ETIQUETA_CURSIVA},
    {1016, "WxEdit2", TEXTO, nullptr, 453, 79, 106, 30, false, true, wxColour(0, 0, 255), ESTANDAR},
    {1014, "WxStaticText5", ETIQUETA, "Evaluar para x=", 450, 51, 0, 0, false, true, SISTEMA, ETIQUETA_CURSIVA},
    {1013, "staticBitmap", IMAGEN, nullptr, 165, 363, 90, 39, true, true, SISTEMA, ESTANDAR},
    {1012, "WxStaticText4", ETIQUETA, nullptr, 9, 382, 0, 0, true, true, wxColour(0, 0, 128), CREDITO},
    {1011, "WxButton4", BOTON, "Salir", 483, 410, 90, 30, true, true, SISTEMA, ESTANDAR},
    {1010, "WxButton3", BOTON, "Nuevos Datos", 315, 410, 127, 30, true, true, SISTEMA, ESTANDAR},
    {1009, "WxStaticText3", ETIQUETA, "Polinomio obtenido", 196, 301, 0, 0, true, true, wxColour(128, 0, 0), ETIQUETA_NEGRITA},
    {1008, "WxStaticText2", ETIQUETA, "Tabla", 292, 1, 0, 0, true, true, wxColour(0, 0, 255), ENCABEZADO},
    {1006, "staticBitmap", IMAGEN, nullptr, -3, 89, 150, 150, true, true, SISTEMA, ESTANDAR},
    {1005, "WxEdit1", TEXTO, nullptr, 8, 331, 569, 30, false, true, SISTEMA, ESTANDAR},
    {1004, "WxButton2", BOTON, "Calcular", 452, 16, 92, 30, true, true, SISTEMA, ESTANDAR},
    {1003, "WxButton1", BOTON, "Mas puntos", 28, 16, 90, 30, true, true, SISTEMA, ESTANDAR},
    {1002, "WxChoice1", ELECCION, nullptr, 42, 52, 45, 28, false, true, SISTEMA, ESTANDAR},
    {1001, "grid", REJILLA, nullptr, 189, 25, 225, 75, true, true, wxColour(255, 0, 0), TABLA},
};

// Passes only when w is of the class named by c, or of a class derived from it; a value outside
// the enum gives false.
bool ClaseEsperada(wxWindow* w, Clase c)
{
    switch (c)
    {
    case BOTON: return dynamic_cast<wxButton*>(w) != nullptr;
    case TEXTO: return dynamic_cast<wxTextCtrl*>(w) != nullptr;
    case ETIQUETA: return dynamic_cast<wxStaticText*>(w) != nullptr;
    case ELECCION: return dynamic_cast<wxChoice*>(w) != nullptr;
    case REJILLA: return dynamic_cast<wxGrid*>(w) != nullptr;
    case IMAGEN: return dynamic_cast<wxStaticBitmap*>(w) != nullptr;
    }
    return false;
}

// The ASSERT below leaves only this helper, so the calling lambda goes on to the next control.
void CompruebaLetra(const wxFont& f, Letra letra)
{
    struct Forma
    {
        int puntos;
        wxFontStyle estilo;
        wxFontWeight peso;
        const char* cara;
    };
    // "Segoe UI Semibold" is missing here and falls back to Arial; Calibri is Carlito's twin.
    static const Forma formas[] = {
        {11, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, "Arial"},
        {12, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, "Arial"},
        {11, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD, "Arial"},
        {11, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, "Arial"},
        {11, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD, "Arial"},
        {11, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL, "Arial"},
        {11, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD, "Calibri"},
    };
    // The enum value is the row index, e.g. ENCABEZADO (3) selects 11 points, normal style, bold,
    // Arial.
    const Forma& e = formas[letra];
    ASSERT_TRUE(f.IsOk());
    EXPECT_EQ(f.GetPointSize(), e.puntos);
    EXPECT_EQ(f.GetStyle(), e.estilo);
    EXPECT_EQ(f.GetWeight(), e.peso);
    EXPECT_FALSE(f.GetUnderlined());
    EXPECT_EQ(f.GetFaceName(), wxString(e.cara));
}

TEST_F(Disposicion, CadaControlEnSuSitio)
{
    RecorreControles(dlg, kControles, [](wxWindow* w, const CasoControl& c) {
        EXPECT_TRUE(ClaseEsperada(w, c.clase));
        EXPECT_EQ(w->GetPosition(), wxPoint(c.x, c.y));
        // Only rows with a positive width have their size compared.
        if (c.ancho > 0)
        {
            EXPECT_EQ(w->GetSize(), wxSize(c.ancho, c.alto));
        }
        // The colour is compared only when the row sets one.
        if (c.color.IsOk())
        {
            EXPECT_EQ(w->GetForegroundColour(), c.color);
        }
        if (c.etiqueta)
        {
            EXPECT_EQ(w->GetLabel(), wxString::FromUTF8(c.etiqueta));
        }
        // Every control's font is checked, including those whose size and colour are skipped.
        CompruebaLetra(w->GetFont(), c.letra);
    });
}

// The frame: id, name, title, no parent, style flags, position, icon and the two bitmaps.
TEST_F(Disposicion, MarcoDelDialogo)
{
    EXPECT_EQ(dlg->GetId(), 1);
    EXPECT_EQ(dlg->GetName(), wxString("dialog"));
    EXPECT_EQ(dlg->GetTitle(), U("Interpolación de Cardipol"));
    EXPECT_EQ(dlg->GetParent(), nullptr);
    const long estilo = dlg->GetWindowStyleFlag();
    // Each flag must be set; streaming bandera into the message shows which one failed.
    for (long bandera : {long(wxCAPTION), long(wxSYSTEM_MENU), long(wxCLOSE_BOX), long(wxMINIMIZE_BOX),
                         long(wxDIALOG_NO_PARENT)})
        EXPECT_TRUE(estilo & bandera) << bandera;
    // The dialog cannot be resized or maximised.
    EXPECT_FALSE(estilo & wxRESIZE_BORDER);
    EXPECT_FALSE(estilo & wxMAXIMIZE_BOX);

    // centred for 910 x 488, and the fit keeps that top-left corner
    const wxRect pantalla = wxGetClientDisplayRect();
    // Integer division, e.g. a 1920 x 1040 area at (0, 0) gives (505, 276).
    EXPECT_EQ(dlg->GetPosition(), wxPoint(pantalla.x + (pantalla.width - 910) / 2,
                                          pantalla.y + (pantalla.height - 488) / 2));

    const wxIconBundle iconos = dlg->GetIcons();
    // Exactly one icon, 100 x 100 pixels.
    ASSERT_EQ(iconos.GetIconCount(), 1u);
    EXPECT_EQ(iconos.GetIconByIndex(0).GetWidth(), 100);
    EXPECT_EQ(iconos.GetIconByIndex(0).GetHeight(), 100);

    // Both bitmaps share a window name, so each is found by its id.
    auto* emblema = dynamic_cast<wxStaticBitmap*>(dlg->FindWindow(1006));
    auto* credito = dynamic_cast<wxStaticBitmap*>(dlg->FindWindow(1013));
    ASSERT_TRUE(emblema && credito);
    EXPECT_EQ(emblema->GetBitmap().GetSize(), wxSize(150, 150));
    EXPECT_EQ(credito->GetBitmap().GetSize(), wxSize(90, 39));
    EXPECT_FALSE(Texto(dlg, "WxStaticText4").empty());
    // Find gives wxNOT_FOUND when the credit text has no newline.
    EXPECT_EQ(Texto(dlg, "WxStaticText4").Find('\n'), wxNOT_FOUND) << "one line of credit";
}

// Checks both grids' shape, sizes, titles and emptiness, then the two choices' items and the
// centring of three text fields.
TEST_F(Disposicion, RejillasYElecciones)
{
    struct Caso
    {
        const char* nombre;
        wxGrid* grid;
        int filas;
        const char* titulo0;
        const char* titulo1;
    };
    const Caso casos[] = {
        // the point table is titled at start
        {"puntos", Puntos(), 2, "x[n]", "y[n]"},
        // the tabulation keeps the toolkit's letters until its first table
        {"tabla", Tabla(), 14, "A", "B"},
    };
    // Both grids share the same column, row and label sizes; only the row count and titles differ.
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(c.grid->GetNumberRows(), c.filas);
        EXPECT_EQ(c.grid->GetNumberCols(), 2);
        EXPECT_EQ(c.grid->GetColSize(0), 100);
        EXPECT_EQ(c.grid->GetColSize(1), 100);
        EXPECT_EQ(c.grid->GetDefaultRowSize(), 25);
        EXPECT_EQ(c.grid->GetRowLabelSize(), 25);
        EXPECT_EQ(c.grid->GetColLabelSize(), 25);
        EXPECT_EQ(TituloColumna(c.grid, 0), wxString(c.titulo0));
        EXPECT_EQ(TituloColumna(c.grid, 1), wxString(c.titulo1));
        EXPECT_EQ(c.grid->GetRowLabelValue(0), wxString("1"));
        // With wxWANTS_CHARS the grid receives keys such as Tab and Enter itself.
        EXPECT_TRUE(c.grid->GetWindowStyleFlag() & wxWANTS_CHARS);
        // Every cell starts empty.
        for (int f = 0; f < c.filas; ++f)
            for (int k = 0; k < 2; ++k)
                EXPECT_TRUE(Celda(c.grid, f, k).empty());
    }

    auto* puntos = Control<wxChoice>(dlg, "WxChoice1");
    auto* decimales = Control<wxChoice>(dlg, "WxChoice2");
    EXPECT_EQ(puntos->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(decimales->GetSelection(), wxNOT_FOUND);
    // wxSplit on ',' gives one string per item: "3" to "10" for the points, "1" to "11" for the
    // decimals.
    EXPECT_EQ(puntos->GetStrings(), wxSplit("3,4,5,6,7,8,9,10", ','));
    EXPECT_EQ(decimales->GetStrings(), wxSplit("1,2,3,4,5,6,7,8,9,10,11", ','));
    // GTK draws the chosen item only when the choice is as wide as it wants to be:
    // at 45 pixels the widest items must still show.
    for (wxChoice* e : {puntos, decimales})
    {
        // The last item has the most digits. InvalidateBestSize makes the best size reflect that
        // selection; afterwards the choice goes back to no selection, as at start.
        e->SetSelection(static_cast<int>(e->GetCount()) - 1);
        e->InvalidateBestSize();
        EXPECT_LE(e->GetBestSize().x, e->GetSize().x);
        EXPECT_LE(e->GetBestSize().y, e->GetSize().y);
        e->SetSelection(wxNOT_FOUND);
    }

    // The x and result fields centre their text; the polynomial field does not.
    EXPECT_EQ(Control<wxTextCtrl>(dlg, "WxEdit2")->GetWindowStyleFlag() & wxTE_CENTRE, long(wxTE_CENTRE));
    EXPECT_EQ(Control<wxTextCtrl>(dlg, "WxEdit3")->GetWindowStyleFlag() & wxTE_CENTRE, long(wxTE_CENTRE));
    EXPECT_EQ(Control<wxTextCtrl>(dlg, "WxEdit1")->GetWindowStyleFlag() & wxTE_CENTRE, 0);
}

// Every visible control lies inside the client area, and the fit leaves no
// room for the hidden tabulation block; no label is cut.
TEST_F(Disposicion, AjusteAControlesVisibles)
{
    // One layout state per row: at start, and with the tabulation block shown.
    struct Caso
    {
        const char* nombre;
        const char* boton;  // pressed before looking; nullptr: at start
        // The right edge of the rightmost control, plus one: 8 + 569 = 577 for WxEdit1 at start,
        // and 783 + 60 = 843 for WxButton8 with the block shown.
        int derechaMaxima;  // the client area ends just beyond this
    };
    const Caso casos[] = {
        // at start the polynomial field is the rightmost control
        {"al inicio", nullptr, 8 + 569},
        // with the block shown the "Tabular" button is
        {"con la tabulacion", "WxButton7", 783 + 60},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        // "Tabular polinomio" starts disabled, so a polynomial is built before it is pressed.
        if (c.boton)
        {
            Calcula({{"1", "1"}, {"2", "4"}});
            Pulsa(dlg, c.boton);
        }
        const wxSize cliente = dlg->GetClientSize();
        // These track the furthest right and bottom pixel, plus one, over the shown children.
        int derecha = 0, abajo = 0;
        for (wxWindow* w : dlg->GetChildren())
        {
            if (!w->IsShown())
                continue;
            SCOPED_TRACE(w->GetName());
            const wxRect r = w->GetRect();
            // GetRight() is x + width - 1, so adding 1 gives the first column past the control.
            derecha = std::max(derecha, r.GetRight() + 1);
            abajo = std::max(abajo, r.GetBottom() + 1);
            EXPECT_LE(r.GetRight() + 1, cliente.x);
            EXPECT_LE(r.GetBottom() + 1, cliente.y);
            if (auto* s = dynamic_cast<wxStaticText*>(w))
            {
                // A static text must be at least as wide as its text drawn in its own font.
                EXPECT_GE(r.width, s->GetTextExtent(s->GetLabelText()).x) << "label cut";
            }
        }
        EXPECT_EQ(derecha, c.derechaMaxima);
        // The fit leaves at most 10 pixels past the furthest control in each direction.
        EXPECT_LE(cliente.x, derecha + 10);
        EXPECT_LE(cliente.y, abajo + 10);
    }
}

// The static table is not public: a subclass may look at it.
struct VistaTabla : CardipolDlg
{
    // Propia returns CardipolDlg's own table; DeLaBase returns wxDialog's table, which the first
    // one must chain to.
    static const wxEventTable* Propia() { return &sm_eventTable; }
    static const wxEventTable* DeLaBase() { return &wxDialog::sm_eventTable; }
};

// The table of bindings in its order: event type and window id of each entry.
TEST_F(Disposicion, TablaDeEventos)
{
    struct Entrada
    {
        wxEventType tipo;
        int id;
    };
    const Entrada esperadas[] = {
        {wxEVT_CLOSE_WINDOW, -1}, {wxEVT_ACTIVATE, -1},      {wxEVT_BUTTON, 1031}, {wxEVT_TEXT, 1027},
        {wxEVT_TEXT, 1026},       {wxEVT_TEXT, 1025},        {wxEVT_GRID_CELL_CHANGED, -1},
        {wxEVT_CHOICE, 1022},     {wxEVT_BUTTON, 1021},      {wxEVT_BUTTON, 1020}, {wxEVT_BUTTON, 1019},
        {wxEVT_TEXT, 1016},       {wxEVT_BUTTON, 1011},      {wxEVT_BUTTON, 1010}, {wxEVT_TEXT, 1005},
        {wxEVT_BUTTON, 1004},     {wxEVT_BUTTON, 1003},      {wxEVT_CHOICE, 1002},
        {wxEVT_GRID_CELL_CHANGED, -1},
    };
    const wxEventTable* tabla = VistaTabla::Propia();
    // Events the dialog's table does not handle go on to wxDialog's table.
    EXPECT_EQ(tabla->baseTable, VistaTabla::DeLaBase());
    std::size_t i = 0;
    // The table ends at the sentinel entry, whose m_fn is null.
    for (const wxEventTableEntry* e = tabla->entries; e->m_fn; ++e, ++i)
    {
        SCOPED_TRACE(i);
        // Stops the test before esperadas is read past its end when the table has extra entries.
        ASSERT_LT(i, sizeof esperadas / sizeof esperadas[0]);
        EXPECT_EQ(e->m_eventType, esperadas[i].tipo);
        EXPECT_EQ(e->m_id, esperadas[i].id);
        // A last id of -1 means each entry binds one id (or any id, where m_id is -1), not a
        // range.
        EXPECT_EQ(e->m_lastId, -1);
    }
    // Equal counts: no expected entry is missing from the end of the table.
    EXPECT_EQ(i, sizeof esperadas / sizeof esperadas[0]);
}

} // namespace

namespace
{
using Colores = PruebaCardipol;

// A control with its own text colour shows it while enabled and greys when
// disabled, as any disabled control does.
TEST_F(Colores, ColorPropioSoloActivo)
{
    // Each control with its own text colour, as given in kControles.
    struct Caso
    {
        const char* nombre;
        wxColour propio;
    };
    const Caso casos[] = {
        {"WxStaticText11", wxColour(255, 0, 0)},
        {"WxEdit2", wxColour(0, 0, 255)},
        {"WxEdit3", wxColour(128, 0, 0)},
    };
    // CompruebaGrisCuandoInactivo is given each control's name and its own colour.
    for (const Caso& c : casos)
        CompruebaGrisCuandoInactivo(dlg, c.nombre, c.propio);
}
} // namespace

namespace
{
// The overlaps as the dialog opens are the fixed layout's, which every later
// check of what fits allows: none more, and none kept in the table for nothing.
TEST(CardipolSolapes, SolapesAlAbrir)
{
    // Uses no fixture: the helper is given the dialog class and the overlaps expected at opening.
    CompruebaSolapesAlAbrir<CardipolDlg>(SolapesDeInicio());
}
}  // namespace
