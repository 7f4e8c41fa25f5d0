#include <vector>

#include <wx/display.h>
#include <wx/grid.h>

#include "CardipolPrueba.h"

namespace
{
struct Tabulacion
{
    const char *desde, *hasta, *incremento;
};

struct CasoSala
{
    const char* nombre;
    std::vector<Punto> puntos;   // typed, then "Calcular"
    bool tabula;                 // then "Tabular polinomio" and "Tabular"
    Tabulacion tabla;
    bool lateral = false;        // the point table scrolls sideways
};

// Forty characters each, worth 0 and 1.
const char* const kCero40 = "(1234567890123456789012345678901234-1)*0";
const char* const kUno40 = "1+(1234567890123456789012345678901234)*0";

const CasoSala kCasos[] = {
    // P(x) of 27 digits before the 7 decimals: the tabulation grid takes the screen's width at most
    {"exp(60) tabulado", {{"60", "exp(60)"}, {"62", "exp(62)"}}, true, {"60", "62", "1"}},
    // 10^25 in every row: its 26 digits read whole, not as a number a thousand times smaller
    {"10^25 tabulado", {{"0", "10^25"}, {"1", "10^25"}}, true, {"0", "1", "0.25"}},
    // typed texts of 40 characters: the point table keeps to its room and scrolls sideways
    {"puntos de 40 caracteres", {{kCero40, "exp(60)"}, {kUno40, "10^25"}, {"2", "3"}}, false, {}, true},
    // both grids filled with long texts at once
    {"las dos tablas", {{kCero40, "exp(60)"}, {kUno40, "exp(61)"}}, true, {"0", "1", "0.5"}, true},
};

struct Foto
{
    std::vector<wxRect> controles;
    std::vector<bool> visibles;
    wxSize cliente;
};

class Sala : public PruebaCardipol
{
protected:
    Foto Toma()
    {
        Foto f;
        for (wxWindow* w : dlg->GetChildren())
        {
            if (w->IsTopLevel())
                continue;
            f.controles.push_back(w->GetRect());
            f.visibles.push_back(w->IsShown());
        }
        f.cliente = dlg->GetClientSize();
        return f;
    }

    void Llena(const CasoSala& c)
    {
        Calcula(c.puntos);
        if (!c.tabula)
            return;
        Pulsa(dlg, "WxButton7");
        Escribe(dlg, "WxEdit4", c.tabla.desde);
        Escribe(dlg, "WxEdit5", c.tabla.hasta);
        Escribe(dlg, "WxEdit6", c.tabla.incremento);
        Pulsa(dlg, "WxButton8");
    }

    // Everything shown inside the dialog, every text whole or scrolled to, and
    // the dialog no wider than its screen: no control lies beyond its reach.
    void CompruebaAlcance(const CasoSala& c)
    {
        CompruebaQueTodoCabe(dlg, SolapesDeInicio());
        if (c.lateral)
        {
            int columnas = Puntos()->GetRowLabelSize();
            for (int col = 0; col < Puntos()->GetNumberCols(); ++col)
                columnas += Puntos()->GetColSize(col);
            EXPECT_GT(columnas, Puntos()->GetClientSize().x) << "the point table was to scroll sideways";
        }
        const wxRect pantalla = wxDisplay(0u).GetClientArea();
        EXPECT_LE(dlg->GetSize().x, pantalla.width) << "the dialog is wider than the screen";
    }
};

// The same fill gives the same layout wherever the window stood: in place,
// moved 400 px past the screen's right edge, or past its left edge.
TEST_F(Sala, NoDependeDeLaPosicion)
{
    for (const CasoSala& c : kCasos)
    {
        SCOPED_TRACE(c.nombre);
        Reinicia();
        Llena(c);
        EXPECT_TRUE(cajas.cajas().empty()) << "the fill was refused";
        CompruebaAlcance(c);
        const Foto enSitio = Toma();

        for (int desplazamiento : {400, -400})
        {
            SCOPED_TRACE(desplazamiento);
            Reinicia();
            const wxPoint sitio = dlg->GetPosition();
            dlg->Move(desplazamiento > 0 ? sitio.x + desplazamiento : desplazamiento, sitio.y);
            Llena(c);
            dlg->Move(sitio);
            const Foto movido = Toma();
            EXPECT_EQ(movido.cliente, enSitio.cliente);
            ASSERT_EQ(movido.controles.size(), enSitio.controles.size());
            for (std::size_t i = 0; i < movido.controles.size(); ++i)
            {
                SCOPED_TRACE(dlg->GetChildren()[i]->GetName());
                EXPECT_EQ(movido.visibles[i], enSitio.visibles[i]);
                EXPECT_EQ(movido.controles[i], enSitio.controles[i]);
            }
            CompruebaAlcance(c);
        }
    }
}

// After the tabulation was scrolled down, "Mas puntos" or "Nuevos Datos"
// (the actions of each row) give the table shown again its first row.
TEST_F(Sala, TablaNuevaAlInicio)
{
    const std::vector<Punto> puntos = {{"0", "1"}, {"1", "3"}, {"2", "7"}};
    const std::vector<std::vector<const char*>> casos = {
        {"WxButton1"},   // "Mas puntos", then the same number of points
        {"WxButton3"},   // "Nuevos Datos"
    };
    for (const auto& acciones : casos)
    {
        SCOPED_TRACE(acciones[0]);
        Reinicia();
        Llena({"", puntos, true, {"0", "3", "0.1"}});
        ASSERT_EQ(Tabla()->GetNumberRows(), 31);
        Tabla()->SetGridCursor(30, 1);
        Tabla()->MakeCellVisible(30, 1);
        ASSERT_GT(Tabla()->GetViewStart().y, 0);

        for (const char* a : acciones)
            Pulsa(dlg, a);
        if (Habilitado(dlg, "WxChoice1"))
            EligeOpcion(dlg, "WxChoice1", 0);
        Calcula(puntos);
        Pulsa(dlg, "WxButton7");
        EXPECT_EQ(Tabla()->GetViewStart(), wxPoint(0, 0));
        EXPECT_EQ(Tabla()->GetGridCursorRow(), 0);
        EXPECT_EQ(Tabla()->GetGridCursorCol(), 0);
    }
}

} // namespace
