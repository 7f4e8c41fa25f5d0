// The room the table takes follows its values and the screen's width, never
// where the window stands: tabulated with the window moved partly off the
// screen, the dialog is as it is in place, and values wider than the screen
// are reached by scrolling.

#include <vector>

#include <wx/display.h>

#include "Sumarea_comun.h"

using namespace sumarea;

namespace
{

struct CasoSala
{
    const char* nota;
    const char* funcion;
    const char* desde;
    const char* hasta;
};

const CasoSala kCasos[] = {
    // f(x) as wide as the column opens with
    {"a small table", "x^2", "0", "5"},
    // 27 digits and 9 decimals: wider than the opening column
    {"exp(60)", "exp(x)", "60", "62"},
    // 26 digits: the one the old cap made read as 10^23
    {"10^25", "10^25+0*x", "0", "2"},
    // 301 digits: wider than any screen, the grid scrolls sideways
    {"10^300", "10^300+0*x", "0", "2"},
};

// Where the window stands while "Tabular" runs, moved back in place after it.
const int kCorrimientos[] = {0, 400, -400};

std::vector<wxString> Tabula(const CasoSala& c, int corrimiento)
{
    auto* dlg = new SumareaDlg(nullptr);
    dlg->Show(true);
    const wxPoint enSuSitio = dlg->GetPosition();
    dlg->Move(enSuSitio + wxPoint(corrimiento, 0));
    Escribe(dlg, "WxEdit1", c.funcion);
    Escribe(dlg, "WxEdit2", c.desde);
    Escribe(dlg, "WxEdit3", c.hasta);
    Escribe(dlg, "WxEdit4", "1");
    Pulsa(dlg, "WxButton1");
    dlg->Move(enSuSitio);
    CompruebaQueTodoCabe(dlg, SolapesDeInicio());
    const wxRect pantalla = wxDisplay(0u).GetClientArea();
    EXPECT_LE(dlg->GetClientSize().x, pantalla.width) << "wider than the screen";
    const std::vector<wxString> f = Lugares(dlg);
    dlg->Destroy();
    BorraPendientes();
    return f;
}

TEST(SumareaSala, LaTablaNoDependeDeDondeEsteLaVentana)
{
    for (const CasoSala& c : kCasos)
    {
        SCOPED_TRACE(c.nota);
        const std::vector<wxString> enSuSitio = Tabula(c, 0);
        for (int corrimiento : kCorrimientos)
        {
            SCOPED_TRACE(::testing::Message() << "moved by " << corrimiento);
            EXPECT_EQ(Tabula(c, corrimiento), enSuSitio);
        }
    }
}

}  // namespace
