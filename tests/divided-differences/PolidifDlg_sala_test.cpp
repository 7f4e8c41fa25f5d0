#include "PolidifPrueba.h"

#include <chrono>
#include <functional>
#include <thread>

#include <wx/app.h>
#include <wx/display.h>

namespace
{
// GTK may still change the window's size once the X server has answered (it
// fits a window to its screen): a bounded number of rounds of the event loop.
void Asienta()
{
    for (int vuelta = 0; vuelta < 20; ++vuelta)
    {
        BorraPendientes();
        wxTheApp->Yield(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

const char* const kBloque[] = {"WxStaticText6", "WxStaticText7", "WxStaticText8", "WxEdit4",
                               "WxEdit5",       "WxEdit6",       "WxButton11"};
} // namespace

class PruebaSala : public PruebaPolidif
{
protected:
    void Tabula(const char* desde, const char* hasta, const char* incremento)
    {
        Escribe(dlg, "WxEdit4", U(desde));
        Escribe(dlg, "WxEdit5", U(hasta));
        Escribe(dlg, "WxEdit6", U(incremento));
        Pulsa(dlg, "WxButton11");
    }

    // The polynomial through three points and the tabulation block shown.
    void PolinomioYBloque(const std::vector<std::pair<const char*, const char*>>& xy)
    {
        Polinomio(xy, {"1", "2", "3"});
        Pulsa(dlg, "WxButton10");
    }

    // The client area of the screen the dialog is on.
    wxRect Pantalla()
    {
        const int d = wxDisplay::GetFromWindow(dlg);
        return wxDisplay(d == wxNOT_FOUND ? 0u : static_cast<unsigned>(d)).GetClientArea();
    }

    // The dialog holds every control it shows, every text whole or in a grid
    // that scrolls sideways; the tabulation block, once shown, lies inside it.
    void CompruebaAlcance()
    {
        Asienta();
        CompruebaQueTodoCabe(dlg, SolapesDeInicio());
        BorraPendientes();
        const wxSize cliente = dlg->GetClientSize();
        for (const char* n : kBloque)
            if (Visible(dlg, n))
            {
                const wxRect r = dlg->FindWindow(n)->GetRect();
                EXPECT_LE(r.GetRight() + 1, cliente.x) << n << " beyond the dialog's right edge";
                EXPECT_LE(r.GetBottom() + 1, cliente.y) << n << " below the dialog's foot";
            }
    }
};

// Long values and typed texts: each shows whole or in a grid that scrolls to
// it, no control leaves the dialog, and the sizes are the same wherever the
// window stood while it filled.
TEST_F(PruebaSala, LaSalaNoDependeDeDondeEstaLaVentana)
{
    struct Caso
    {
        const char* nota;
        std::function<void()> antes;    // the steps before the fill
        std::function<void()> llenado;  // the fill, done at each place
    };
    const Caso casos[] = {
        // a first difference of 10^25: 26 digits and seven decimals
        {"diferencia de 10^25", [&] { Puntos({{"0", "0"}, {"1", "10^25"}, {"2", "0"}}); },
         [&] { Pulsa(dlg, "WxButton2"); }},
        // exp(60)-size values in every difference column of ten points
        {"diez puntos de exp(60)",
         [&] {
             Puntos({{"1", "exp(60)"}, {"2", "-exp(60)"}, {"3", "exp(60)"}, {"4", "-exp(60)"}, {"5", "exp(60)"},
                     {"6", "-exp(60)"}, {"7", "exp(60)"}, {"8", "-exp(60)"}, {"9", "exp(60)"},
                     {"10", "-exp(60)"}});
         },
         [&] { Pulsa(dlg, "WxButton2"); }},
        // a 40-character x typed in, read by "Diferencias": the x grid widens
        // and pushes the y grid aside
        {"x de 40 caracteres",
         [&] { Puntos({{"1+0*1234567890123456789012345678901234", "1"}, {"2", "4"}, {"3", "9"}}); },
         [&] { Pulsa(dlg, "WxButton2"); }},
        // a 40-character point number typed in the fit table, read by "Polinomio"
        {"número de ajuste de 40 caracteres",
         [&] {
             Puntos({{"0", "1"}, {"1", "2"}, {"2", "5"}});
             Pulsa(dlg, "WxButton2");
             Ajuste({"1", "2", "3+0*123456789012345678901234567890123"});
         },
         [&] { Pulsa(dlg, "WxButton6"); }},
        // the tabulation block shown: its fixed layout is wider than a 1024 px screen
        {"bloque de tabulación",
         [&] { Polinomio({{"0", "1"}, {"1", "2"}, {"2", "5"}}, {"1", "2", "3"}); },
         [&] { Pulsa(dlg, "WxButton10"); }},
        // P(x) of 10^25 tabulated beside the fit table
        {"tabla de 10^25",
         [&] { PolinomioYBloque({{"0", "10^25"}, {"1", "-10^25"}, {"2", "10^25"}}); },
         [&] { Tabula("0", "2", "0.5"); }},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nota);
        NuevoDialogo();
        c.antes();
        c.llenado();
        BorraPendientes();
        CompruebaAlcance();
        const std::vector<wxString> enSuSitio = Lugares(dlg);

        const int desplazamientos[] = {400, -400};
        for (const int d : desplazamientos)
        {
            SCOPED_TRACE(d > 0 ? "moved off the right edge" : "moved off the left edge");
            NuevoDialogo();
            c.antes();
            const wxPoint sitio = dlg->GetPosition();
            const wxRect pantalla = Pantalla();
            dlg->Move(d > 0 ? pantalla.GetRight() + 1 - dlg->GetSize().x + d : pantalla.x + d, sitio.y);
            BorraPendientes();
            c.llenado();
            BorraPendientes();
            dlg->Move(sitio);
            Asienta();
            EXPECT_EQ(Lugares(dlg), enSuSitio);
            CompruebaAlcance();
        }
    }
}
