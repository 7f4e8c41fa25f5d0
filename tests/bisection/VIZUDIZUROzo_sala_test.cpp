// The room the grids and the dialog take follows the values and the screen's
// width, never where the window stands.

#include <algorithm>
#include <functional>

#include <wx/display.h>
#include <wx/grid.h>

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
        {"iteration values near exp(60)", [this] { Calcula("x-exp(60)", "0", "exp(61)", "exp(50)"); }},
        // the same beside the panel: the panel moves right, the tabulation grid with it
        {"iteration values beside the panel",
         [this] { Pulsa(dlg, "WxButton4"); Calcula("x-10^25", "0", "2*10^25", "10^20"); }},
        // f(x) of 27 digits and 9 decimals in the tabulation grid
        {"tabulated exp(60)", [this] { Tabula("exp(x)", "60", "62", "1"); }},
        // both grids grown: only the screen's width bounds them
        {"both grids grown", [this] {
             Calcula("x-10^25", "0", "2*10^25", "10^20");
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
        // grown past the screen's width only as far as the opening layout itself
        EXPECT_LE(dlg->GetClientSize().x, std::max(pantalla.width, AnchoConPanel()))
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
}  // namespace
