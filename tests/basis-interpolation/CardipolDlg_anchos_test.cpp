#include <vector>

#include <wx/grid.h>
#include <wx/settings.h>

#include "CardipolPrueba.h"

namespace
{
// The tabulation grid as the dialog lays it out.
const wxRect kTabla(593, 64, 225, 380);

enum class Accion
{
    Tabular,           // "Tabular" with the three parameters
    TabularPolinomio,  // shows the block again
    Calcular,          // the row's points typed again, then "Calcular"
    NuevosDatos,
    MasPuntos
};

struct Paso
{
    Accion accion;
    const char *desde = "", *hasta = "", *incremento = "";
};

Paso Tabula(const char* desde, const char* hasta, const char* incremento)
{
    return {Accion::Tabular, desde, hasta, incremento};
}

struct CasoAncho
{
    const char* nombre;
    std::vector<Punto> puntos;
    std::vector<Paso> pasos;  // after "Calcular" and "Tabular polinomio"
    bool devuelve;            // the block, still shown, has its room back after the last step
};

const std::vector<Punto> kMillones = {{"0", "-1000000"}, {"1", "-2000000"}};  // -10^6 (x + 1)
const std::vector<Punto> kIdentidad = {{"0", "0"}, {"1", "1"}};              // x
// Five rows of twelve-digit numbers, x and f(x): -100000000000.0000 ... 100000000000.0000000
const Paso kEnorme = Tabula("-10^11", "10^11", "5*10^10");

const CasoAncho kAnchos[] = {
    // 10,001 rows: labels of five digits beside values of seven digits and a sign
    {"diez mil filas", kMillones, {Tabula("0", "1", "0.0001")}, false},
    // the longest table accepted, 100,000 rows: x up to 100000.0000, f(x) up to 100000.0000000
    {"cien mil filas", kIdentidad, {Tabula("1", "100000", "1")}, false},
    // values of twelve digits: the grid passes the "Tabular" button, the dialog grows
    {"valores enormes", kIdentidad, {kEnorme}, false},
    // a refused increment clears the wide table and gives its room back
    {"incremento rechazado", kIdentidad, {kEnorme, Tabula("0", "1", "0")}, true},
    // the block shown again after "Nuevos Datos" keeps the long table's empty rows and their labels
    {"bloque otra vez",
     kMillones,
     {Tabula("0", "1", "0.0001"), {Accion::NuevosDatos}, {Accion::Calcular}, {Accion::TabularPolinomio}},
     false},
    // "Mas puntos" hides the wide block: the dialog is as it opened
    {"mas puntos", kIdentidad, {kEnorme, {Accion::MasPuntos}}, false},
};

class Anchos : public PruebaCardipol
{
protected:
    void Haz(const Paso& p, const std::vector<Punto>& puntos)
    {
        switch (p.accion)
        {
        case Accion::Tabular:
            Escribe(dlg, "WxEdit4", p.desde);
            Escribe(dlg, "WxEdit5", p.hasta);
            Escribe(dlg, "WxEdit6", p.incremento);
            Pulsa(dlg, "WxButton8");
            break;
        case Accion::TabularPolinomio: Pulsa(dlg, "WxButton7"); break;
        case Accion::Calcular: Calcula(puntos); break;
        case Accion::NuevosDatos: Pulsa(dlg, "WxButton3"); break;
        case Accion::MasPuntos: Pulsa(dlg, "WxButton1"); break;
        }
    }

    // A row's label and every column side by side in the grid's window: it is
    // as wide as they are, with the vertical scroll bar when the rows pass its height.
    void CompruebaSinDesplazamientoLateral()
    {
        wxGrid* g = Tabla();
        const wxSize borde = g->GetWindowBorderSize();
        int ancho = g->GetRowLabelSize() + borde.x;
        for (int c = 0; c < g->GetNumberCols(); ++c)
            ancho += g->GetColSize(c);
        int alto = g->GetColLabelSize() + borde.y;
        for (int r = 0; r < g->GetNumberRows() && alto <= g->GetSize().y; ++r)
            alto += g->GetRowSize(r);
        if (alto > g->GetSize().y)
            ancho += wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, g);
        EXPECT_GE(g->GetSize().x, ancho) << "the table scrolls sideways";
    }

    void CompruebaTodo()
    {
        CompruebaQueTodoCabe(dlg, SolapesDeInicio());
        if (Tabla()->IsShown())
            CompruebaSinDesplazamientoLateral();
    }
};

// After every step of each row, everything the dialog shows fits (cells, titles,
// row labels, the grids inside the dialog, no control over another) and the
// table needs no sideways scroll; a small table then gives the room back.
TEST_F(Anchos, CadaPasoSeLeeEntero)
{
    for (const CasoAncho& c : kAnchos)
    {
        SCOPED_TRACE(c.nombre);
        Reinicia();
        const wxSize inicio = dlg->GetClientSize();
        Calcula(c.puntos);
        Pulsa(dlg, "WxButton7");
        const wxSize conBloque = dlg->GetClientSize();
        ASSERT_EQ(Tabla()->GetPosition(), kTabla.GetPosition());
        ASSERT_EQ(Tabla()->GetSize(), kTabla.GetSize());

        for (std::size_t i = 0; i < c.pasos.size(); ++i)
        {
            SCOPED_TRACE(::testing::Message() << "step " << i);
            Haz(c.pasos[i], c.puntos);
            CompruebaTodo();
        }
        if (!Tabla()->IsShown())
        {
            EXPECT_EQ(dlg->GetClientSize(), inicio);
            continue;
        }
        if (c.devuelve)
        {
            EXPECT_EQ(Tabla()->GetSize(), kTabla.GetSize());
            EXPECT_EQ(dlg->GetClientSize(), conBloque);
        }

        SCOPED_TRACE("a small table afterwards");
        EscribePuntos(kIdentidad);
        Haz(Tabula("0", "1", "0.25"), kIdentidad);
        CompruebaTodo();
        EXPECT_EQ(Tabla()->GetSize(), kTabla.GetSize());
        EXPECT_EQ(Tabla()->GetRowLabelSize(), 25);
        EXPECT_EQ(dlg->GetClientSize(), conBloque);
    }
}

} // namespace
