// The room the grids and the dialog take follows the values and the screen's
// width, never where the window stands.

#include <algorithm>
#include <functional>

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/settings.h>

#include "Ayuda.h"

namespace
{
// The client width of a new dialog with the panel shown: the widest opening layout.
int AnchoConPanel()
{
    static const int ancho = [] {
        auto* d = new VIZUDIZUROzo(nullptr);
        d->Show(true);
        Pulsa(d, "WxButton4");
        const int a = d->GetClientSize().x;
        d->Destroy();
        BorraPendientes();
        return a;
    }();
    return ancho;
}

struct CasoSala
{
    const char* nombre;
    std::function<void()> llena;
};

class Sala : public PruebaVedavediv
{
protected:
    void Nuevo()
    {
        dlg->Destroy();
        BorraPendientes();
        dlg = new VIZUDIZUROzo(nullptr);
        dlg->Show(true);
    }
    void Calcula(const char* f, const char* x1, const char* x2, const char* emp)
    {
        Llena({{"WxEdit1", f}, {"WxEdit2", x1}, {"WxEdit3", x2}, {"WxEdit4", emp}});
        Pulsa(dlg, "WxButton1");
    }
    // The layout a fill leaves with the dialog moved by `dx` before it and
    // put back after it.
    std::vector<wxString> LlenaMovido(const CasoSala& c, int dx)
    {
        Nuevo();
        const wxPoint sitio = dlg->GetPosition();
        dlg->Move(sitio.x + dx, sitio.y);
        c.llena();
        dlg->Move(sitio);
        return Lugares(dlg);
    }
};

// Each fill leaves the same sizes in place, 400 px off the screen's right and
// 400 px off its left; every control within the client area, every text whole
// or inside a grid that scrolls sideways, nothing overlapping.
TEST_F(Sala, SameSizesWhereverTheDialogStands)
{
    const CasoSala casos[] = {
        // Xa, Xm and f(Xm) near exp(60), 27 digits and 6 decimals, the panel hidden
        {"iteration values near exp(60)", [this] { Calcula("x-exp(60)", "0", "exp(61)", "5e21"); }},
        // the same beside the panel: the panel moves right, the tabulation grid with it
        {"iteration values beside the panel",
         [this] { Pulsa(dlg, "WxButton4"); Calcula("x-10^25", "0", "2*10^25", "1e20"); }},
        // f(x) of 27 digits and 9 decimals in the tabulation grid
        {"tabulated exp(60)", [this] { Tabula("exp(x)", "60", "62", "1"); }},
        // both grids grown: only the screen's width bounds them
        {"both grids grown", [this] {
             Calcula("x-10^25", "0", "2*10^25", "1e20");
             Tabula("exp(x)", "60", "62", "1");
         }},
        // a 40-character text typed into x, read by "Buscar Raices"
        {"a long typed text", [this] {
             Tabula("x^2-2", "-2", "2", "0.25");
             DejaEnEditor(Tabla(), 3, 0, wxT("1234567890123456789012345678901234567890"));
             Pulsa(dlg, "WxButton6");
         }},
    };
    const wxRect pantalla = wxDisplay(0u).GetClientArea();
    for (const CasoSala& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        const std::vector<wxString> enSitio = LlenaMovido(c, 0);
        CompruebaQueTodoCabe(dlg, SolapesDeInicio());
        // grown past the screen's width only as far as the opening layout itself,
        // with the room of the bars its grids show beside their opening columns
        int barras = 0;
        for (wxGrid* g : Grids(dlg))
            if (g->IsShown())
                barras += g->GetSize().x - g->GetClientSize().x;
        EXPECT_LE(dlg->GetClientSize().x, std::max(pantalla.width, AnchoConPanel() + barras))
            << "the dialog passes the screen's width";
        for (const int dx : {400, -400})
        {
            SCOPED_TRACE(dx);
            EXPECT_EQ(LlenaMovido(c, dx), enSitio);
            CompruebaQueTodoCabe(dlg, SolapesDeInicio());
        }
        cajas.limpia();
    }
}

// A run of more rows than the iteration grid shows: its vertical bar stands
// beside the cells, seen at rest, and the error column's widest text ends left
// of it, as the grid shows its first columns, the panel hidden or shown.
TEST_F(Sala, TheErrorColumnEndsLeftOfTheBar)
{
    struct Caso
    {
        const char* nombre;
        bool panel;
        const char* f;
        const char* x1;
        const char* x2;
        int filas;
    } const casos[] = {
        // 14 rows of x^2-2, the error from 1.5 down to 0.000061035
        {"a run of 14 rows", false, "x^2-2", "1", "2", 14},
        {"a run of 14 rows beside the panel", true, "x^2-2", "1", "2", 14},
        // 1/x on [-1, 0]: f(Xb) is inf in every row, f(Xm) down to -16384
        {"a run that reaches inf", false, "1/x", "0-1", "0", 14},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        Nuevo();
        if (c.panel)
            Pulsa(dlg, "WxButton4");
        Calcula(c.f, c.x1, c.x2, "0.0001");
        wxGrid* g = Iteraciones();
        ASSERT_EQ(g->GetNumberRows(), c.filas);
        EXPECT_GE(g->GetSize().x - g->GetClientSize().x, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, g))
            << "no vertical bar beside the rows";
        wxClientDC dc(g->GetGridWindow());
        dc.SetFont(g->GetDefaultCellFont());
        int mayor = 0;
        for (int f = 0; f < g->GetNumberRows(); ++f)
            mayor = std::max(mayor, dc.GetTextExtent(g->GetCellValue(f, 7)).x);
        int inicio = g->GetRowLabelSize();
        for (int col = 0; col < 7; ++col)
            inicio += g->GetColSize(col);
        // three pixels clear of the column's line, as the columns are fitted
        EXPECT_LE(inicio + 3 + mayor, g->GetClientSize().x) << "the error column's text passes the bar";
        CompruebaQueTodoCabe(dlg, SolapesDeInicio());
    }
}
}  // namespace
