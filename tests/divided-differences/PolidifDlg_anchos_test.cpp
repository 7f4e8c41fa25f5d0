#include "PolidifPrueba.h"

#include <functional>
#include <string>

#include <wx/settings.h>

namespace
{
// The points (1, 1), (2, 4) ... (n, n^2) as texts.
std::vector<std::pair<std::string, std::string>> Cuadrados(int n)
{
    std::vector<std::pair<std::string, std::string>> p;
    for (int x = 1; x <= n; ++x)
        p.emplace_back(std::to_string(x), std::to_string(x * x));
    return p;
}
} // namespace

class PruebaAnchos : public PruebaPolidif
{
protected:
    void PuntosDe(const std::vector<std::pair<std::string, std::string>>& xy)
    {
        std::vector<std::pair<const char*, const char*>> p;
        for (const auto& [x, y] : xy)
            p.emplace_back(x.c_str(), y.c_str());
        Puntos(p);
    }

    void Tabula(const char* desde, const char* hasta, const char* incremento)
    {
        Escribe(dlg, "WxEdit4", U(desde));
        Escribe(dlg, "WxEdit5", U(hasta));
        Escribe(dlg, "WxEdit6", U(incremento));
        Pulsa(dlg, "WxButton11");
    }

    std::vector<wxString> Lugares() { return ::Lugares(dlg); }

    // The tabulation's window holds the row labels and every column side by
    // side, and the vertical bar beside them when the rows are cut: nothing
    // scrolls sideways. It shows the 14 rows the grid always has.
    void CompruebaTabla(wxGrid* g)
    {
        int ancho = g->GetRowLabelSize();
        for (int c = 0; c < g->GetNumberCols(); ++c)
            ancho += g->GetColSize(c);
        int alto = g->GetColLabelSize(), catorce = alto;
        for (int r = 0; r < g->GetNumberRows(); ++r)
        {
            alto += g->GetRowSize(r);
            if (r < 14)
                catorce += g->GetRowSize(r);
        }
        const wxSize borde = g->GetWindowBorderSize();
        if (alto + borde.y > g->GetSize().y)
            ancho += wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, g);
        EXPECT_GE(g->GetSize().x, ancho + borde.x) << "the table scrolls sideways";
        EXPECT_GE(g->GetSize().y, catorce + borde.y) << "the table hides some of its first 14 rows";
    }
};

// After each thing a user does, every number, title and row label shows whole,
// no grid covers another control and the dialog holds them all; undoing it
// gives the room back (the dialog and every control as they were before).
TEST_F(PruebaAnchos, CadaTablaCabeYDevuelveSuSitio)
{
    struct Caso
    {
        const char* nota;
        std::function<void()> antes;    // the layout to come back to
        std::function<void()> accion;   // what must fit
        std::function<void()> vuelta;   // what undoes it
    };
    const Caso casos[] = {
        // four points: the y grid reaches the emblem's place ("Mas puntos" first: at
        // start the y grid lies over the x grid's last pixels, and stands beside
        // it once the point table has changed)
        {"cuatro puntos", [&] { Pulsa(dlg, "WxButton1"); }, [&] { EligeOpcion(dlg, "WxChoice1", 1); },
         [&] { Pulsa(dlg, "WxButton1"); }},
        // differences with two digits before the point widen three columns up to the emblem
        {"diferencias de dos cifras", [&] { Puntos({{"1", "1"}, {"2", "4"}, {"3", "90"}}); },
         [&] { Pulsa(dlg, "WxButton2"); }, [&] { Pulsa(dlg, "WxButton3"); }},
        // ten points: nine difference columns up to the fit table, over the emblem
        {"diez puntos", [&] { PuntosDe(Cuadrados(10)); }, [&] { Pulsa(dlg, "WxButton2"); },
         [&] { Pulsa(dlg, "WxButton3"); }},
        // an x and a y wider than the sample's columns
        {"x e y largos", [&] { Puntos({{"0.000123456789", "-1234567.891234"}, {"2", "4"}, {"3", "9"}}); },
         [&] { Pulsa(dlg, "WxButton2"); }, [&] { Pulsa(dlg, "WxButton3"); }},
        // ten rows of the fit table would reach the bad-cell list below it
        {"diez filas de ajuste", [&] { EligeOpcion(dlg, "WxChoice1", 7); },
         [&] { EligeOpcion(dlg, "WxChoice2", 7); }, [&] { Pulsa(dlg, "WxButton5"); }},
        // the tabulation block beside ten rows of the fit table
        {"bloque de tabulación junto a diez filas de ajuste",
         [&] {
             std::vector<std::string> numeros;
             for (int i = 1; i <= 10; ++i)
                 numeros.push_back(std::to_string(i));
             std::vector<const char*> ajuste;
             for (const std::string& n : numeros)
                 ajuste.push_back(n.c_str());
             PuntosDe(Cuadrados(10));
             Pulsa(dlg, "WxButton2");
             Ajuste(ajuste);
             Pulsa(dlg, "WxButton6");
         },
         [&] { Pulsa(dlg, "WxButton10"); }, [&] { Pulsa(dlg, "WxButton9"); }},
        // 10001 rows: labels of five digits
        {"tabla de 10001 filas",
         [&] {
             UnoMasXCuadrado();
             Pulsa(dlg, "WxButton10");
             Tabula("0", "1", "0.25");
         },
         [&] { Tabula("0", "1", "0.0001"); }, [&] { Tabula("0", "1", "0.25"); }},
        // P(x) of thirteen digits before the point
        {"valores de trece cifras",
         [&] {
             UnoMasXCuadrado();
             Pulsa(dlg, "WxButton10");
             Tabula("0", "1", "0.25");
         },
         [&] { Tabula("-1000000", "1000000", "500000"); }, [&] { Tabula("0", "1", "0.25"); }},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nota);
        NuevoDialogo();
        c.antes();
        const std::vector<wxString> antes = Lugares();
        c.accion();
        CompruebaQueTodoCabe(dlg, SolapesDeInicio());
        EXPECT_EQ(dlg->GetClientSize(), Ocupado()) << "the dialog fits what it shows";
        if (GridTabla()->IsShown())
            CompruebaTabla(GridTabla());
        c.vuelta();
        CompruebaQueTodoCabe(dlg, SolapesDeInicio());
        const std::vector<wxString> despues = Lugares();
        ASSERT_EQ(despues.size(), antes.size());
        for (std::size_t i = 0; i < antes.size(); ++i)
            EXPECT_EQ(despues[i], antes[i]) << "the room given back";
        EXPECT_TRUE(Mensajes().empty());
    }
}

namespace
{
// The overlaps as the dialog opens are the fixed layout's, which every later
// check of what fits allows: none more, and none kept in the table for nothing.
TEST(PolidifSolapes, SolapesAlAbrir)
{
    CompruebaSolapesAlAbrir<PolidifDlg>(SolapesDeInicio());
}
}  // namespace
