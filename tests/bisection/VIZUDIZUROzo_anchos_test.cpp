#include <algorithm>
#include <functional>

#include <wx/display.h>
#include <wx/grid.h>
#include <wx/settings.h>

#include "Ayuda.h"

namespace
{
// The grid's window holds its row labels and every column, and the vertical
// scroll bar when its rows do not all fit: nothing scrolls sideways.
void SinDesplazamientoLateral(wxGrid* g)
{
    int ancho = g->GetRowLabelSize(), alto = g->GetColLabelSize();
    for (int c = 0; c < g->GetNumberCols(); ++c)
        ancho += g->GetColSize(c);
    for (int r = 0; r < g->GetNumberRows(); ++r)
        alto += g->GetRowSize(r);
    if (alto > g->GetSize().y)
        ancho += wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, g);
    EXPECT_GE(g->GetSize().x, ancho) << "grid " << g->GetId() << " scrolls sideways";
}

class Anchos : public PruebaVedavediv
{
protected:
    void Calcula(const char* f, const char* x1, const char* x2, const char* emp)
    {
        Llena({{"WxEdit1", f}, {"WxEdit2", x1}, {"WxEdit3", x2}, {"WxEdit4", emp}});
        Pulsa(dlg, "WxButton1");
    }
    void Panel() { Pulsa(dlg, "WxButton4"); }
    void NuevosDatos() { Pulsa(dlg, "WxButton5"); }
    void Nuevo()
    {
        dlg->Destroy();
        BorraPendientes();
        dlg = new VIZUDIZUROzo(nullptr);
        dlg->Show(true);
    }
    void TodoCabe()
    {
        CompruebaQueTodoCabe(dlg, SolapesDeInicio());
        for (wxGrid* g : {Iteraciones(), Tabla()})
            if (g->IsShown())
                SinDesplazamientoLateral(g);
    }
};

struct CasoAnchos
{
    const char* nombre;
    std::function<void()> previo;   // what the smaller table finds in place as well
    std::function<void()> grande;   // values, rows or labels wider than the grids open with
    std::function<void()> menor;    // then a smaller table, or "Nuevos Datos"
};

// After each sequence every text shows whole, no grid scrolls sideways or
// covers a control, and the dialog holds them; the smaller table then leaves
// the layout it leaves without the wide one before it.
TEST_F(Anchos, GridsHoldTheirValuesAndGiveTheRoomBack)
{
    const auto nada = [] {};
    const auto x20 = [this] { Calcula("x+20", "-30", "-10", "0.001"); };
    const auto raiz2 = [this] { Calcula("x^2-2", "1", "2", "0.001"); };
    const auto cubo = [this] { Tabula("x^3", "-20", "20", "0.5"); };
    const auto corta = [this] { Tabula("x^2-2", "-2", "2", "0.25"); };
    const CasoAnchos casos[] = {
        // Xa -30.000000 and Xb -10.000000 fill their 75 px, the error 20.000000000 passes its 90
        {"wide iteration values", nada, x20, raiz2},
        // some 50 rows: the vertical scroll bar must not take the error column's room
        {"more rows than the grid shows", nada, [this] { Calcula("x^2-2", "1", "2", "0"); }, raiz2},
        // the panel stands right of the grid as it grows: the panel moves aside
        {"panel shown, then wide values", [this] { Panel(); }, x20, raiz2},
        // and opens beside a grid that grew while it was hidden
        {"wide values, then the panel", nada, [&] { x20(); Panel(); }, [this] { NuevosDatos(); }},
        // 10,001 rows: labels of five digits past the 45 px label column
        {"a long tabulation", nada, [this] { Tabula("x^2", "0", "1", "0.0001"); }, corta},
        // f(x) -8000.000000000 past 100 px
        {"wide tabulated values", nada, cubo, corta},
        // both grids grown at once
        {"both grids grown", nada, [&] { x20(); cubo(); }, [this] { NuevosDatos(); }},
    };
    for (const CasoAnchos& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        Nuevo();
        c.previo();
        c.menor();
        const std::vector<wxString> esperada = Lugares(dlg);

        Nuevo();
        c.previo();
        c.grande();
        TodoCabe();
        c.menor();
        TodoCabe();
        EXPECT_EQ(Lugares(dlg), esperada);
        EXPECT_TRUE(cajas.cajas().empty());
    }
}

// Beside the panel the iteration grid grows only as far as the panel, moved
// aside, stays on the screen; past that its columns scroll.
TEST_F(Anchos, ThePanelStaysOnTheScreen)
{
    Panel();
    // f(Xa) -24300000.000000 and its like in three columns
    Calcula("x^5", "-30", "10", "0.001");
    CompruebaQueTodoCabe(dlg, SolapesDeInicio());
    const wxRect pantalla = wxDisplay(dlg).GetClientArea();
    EXPECT_TRUE(pantalla.Contains(dlg->GetScreenRect()));
    EXPECT_GT(Iteraciones()->GetSize().x, 640);
}
}  // namespace
