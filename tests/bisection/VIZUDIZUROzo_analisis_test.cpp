#include <wx/grid.h>
#include <wx/spinbutt.h>

#include "Ayuda.h"

namespace
{
using Analisis = PruebaVedavediv;

const char* const kPanel[] = {
    "WxStaticText6", "WxStaticText7", "WxStaticText8", "WxStaticText9", "WxStaticText10",
    "WxStaticText11", "WxStaticText12", "WxStaticText13", "WxStaticText14", "WxStaticText15",
    "WxStaticText16", "WxStaticText17", "WxEdit5", "WxEdit6", "WxEdit7", "WxEdit8", "WxEdit9",
    "WxEdit10", "WxEdit11", "WxEdit12", "WxEdit13", "WxButton2", "WxButton6", "WxButton7",
    "WxButton8", "WxSpinButton1"};

// The bracket browser, switched as one.
const char* const kNavegador[] = {
    "WxStaticText10", "WxEdit11", "WxEdit8", "WxEdit9", "WxEdit10", "WxStaticText6",
    "WxStaticText7", "WxStaticText8", "WxStaticText9", "WxStaticText12", "WxSpinButton1",
    "WxStaticText11"};

void NavegadorHabilitado(VIZUDIZUROzo* dlg, bool esperado)
{
    for (const char* n : kNavegador)
        EXPECT_EQ(Habilitado(dlg, n), esperado) << n;
}

TEST_F(Analisis, AnalizarRaicesShowsThePanelAndGrowsTheDialog)
{
    Pulsa(dlg, "WxButton4");
    for (const char* n : kPanel)
        EXPECT_TRUE(Visible(dlg, n)) << n;
    EXPECT_TRUE(Tabla()->IsShown());
    // showing changes no enabled state
    NavegadorHabilitado(dlg, false);
    EXPECT_FALSE(Habilitado(dlg, "WxButton6"));
    EXPECT_FALSE(Habilitado(dlg, "WxButton8"));
    EXPECT_FALSE(Habilitado(dlg, "WxEdit13"));
    EXPECT_TRUE(Habilitado(dlg, "WxButton7"));
    EXPECT_TRUE(Habilitado(dlg, "WxEdit12"));
    // the tabulation grid is the right-most control
    EXPECT_EQ(dlg->GetClientSize(), wxSize(853 + 245, 507));
    EXPECT_TRUE(cajas.cajas().empty());
}

struct CasoTabular
{
    const char* nombre;
    const char *f, *desde, *hasta, *inc;
    std::vector<wxString> cajas;
    bool explicacion;
};

TEST_F(Analisis, TabularRefusesFaultyFieldsAndIncrements)
{
    // a first table enables "Buscar Raices" and fills the grid
    Tabula("x^2-2", "-2", "2", "0.25");
    ASSERT_TRUE(Habilitado(dlg, "WxButton6"));
    const CasoTabular casos[] = {
        // every field empty: one box per field
        {"all empty", "", "", "", "", {Caja4(), Caja8(), Caja9(), Caja10()}, false},
        // a fault in f and in Desde
        {"f and Desde faulty", "x*", "1+", "2", "1", {Caja1(), Caja3()}, true},
        // three faulty limits: the parameters' box once
        {"limits faulty", "x", "(", ")", "1x", {Caja3()}, false},
        // increments that never carry x forward, or too far for a table
        {"increment 0", "x", "0", "1", "0", {Caja17()}, false},
        {"increment negative", "x", "0", "1", "-0.5", {Caja17()}, false},
        {"increment too small", "x", "1", "2", "1/10^20", {Caja18()}, false},
        // a value that is not a finite number, in any of the three fields
        {"increment not a number", "x", "0", "1", "0/0", {Caja20()}, false},
        {"increment 1/0", "x", "0", "1", "1/0", {Caja20()}, false},
        {"Desde 0/0", "x", "0/0", "1", "0.5", {Caja20()}, false},
        {"Hasta 10^400", "x", "0", "10^400", "1", {Caja20()}, false},
        // an empty function comes first; the values are not read then
        {"f empty, increment 1/0", "", "0", "1", "1/0", {Caja4()}, false},
        // more rows than a table may have
        {"too many rows", "x", "0", "1000000", "1", {Caja18()}, false},
    };
    for (const CasoTabular& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        cajas.limpia();
        Llena({{"WxEdit1", c.f}, {"WxEdit5", c.desde}, {"WxEdit6", c.hasta}, {"WxEdit7", c.inc}});
        Pulsa(dlg, "WxButton2");
        EXPECT_EQ(Mensajes(), c.cajas);
        CajasComoSeCrearon(cajas.cajas());
        // the grid stays cleared, the browser disabled, "Buscar Raices" as it was
        for (int col = 0; col < 2; ++col)
            EXPECT_EQ(Columna(Tabla(), col), std::vector<wxString>(Tabla()->GetNumberRows()));
        NavegadorHabilitado(dlg, false);
        EXPECT_TRUE(Habilitado(dlg, "WxButton6"));
        EXPECT_EQ(Habilitado(dlg, "WxEdit14"), c.explicacion);
        EXPECT_EQ(Habilitado(dlg, "WxStaticText18"), c.explicacion);
        EXPECT_EQ(Texto(dlg, "WxEdit14").empty(), !c.explicacion);
    }
}

struct CasoTabla
{
    const char* nombre;
    const char *f, *desde, *hasta, *inc;
    std::vector<const char*> x;    // column 0, rows written
    std::vector<const char*> fx;   // column 1, the same rows
    bool buscar;                   // "Buscar Raices" enabled afterwards
};

TEST_F(Analisis, TabularWritesOneRowPerValue)
{
    const CasoTabla casos[] = {
        // Desde greater than Hasta: the value at Desde alone
        {"desde > hasta", "x", "3", "1", "1", {"3.00000"}, {"3.000000000"}, false},
        // the end test has no tolerance: 0.30000000000000004 is past 0.3
        {"0 to 0.3", "x", "0", "0.3", "0.1", {"0.00000", "0.10000", "0.20000"},
         {"0.000000000", "0.100000000", "0.200000000"}, false},
        // 12 rows are too few for the search, 13 enough
        {"12 rows", "x", "1", "12", "1", std::vector<const char*>(12, nullptr), {}, false},
        {"13 rows", "x", "1", "13", "1", std::vector<const char*>(13, nullptr), {}, true},
        // the logarithm of x <= 0 is written "Error"
        {"log", "log(x)", "-1", "2.25", "0.25",
         {"-1.00000", "-0.75000", "-0.50000", "-0.25000", "0.00000", "0.25000", "0.50000",
          "0.75000", "1.00000", "1.25000", "1.50000", "1.75000", "2.00000", "2.25000"},
         {"Error", "Error", "Error", "Error", "Error", "-1.386294361", "-0.693147181",
          "-0.287682072", "0.000000000", "0.223143551", "0.405465108", "0.559615788",
          "0.693147181", "0.810930216"},
         true},
        // 17 rows grow the grid past its 14
        {"x^2-2", "x^2-2", "-2", "2", "0.25",
         {"-2.00000", "-1.75000", "-1.50000", "-1.25000", "-1.00000", "-0.75000", "-0.50000",
          "-0.25000", "0.00000", "0.25000", "0.50000", "0.75000", "1.00000", "1.25000",
          "1.50000", "1.75000", "2.00000"},
         {"2.000000000", "1.062500000", "0.250000000", "-0.437500000", "-1.000000000",
          "-1.437500000", "-1.750000000", "-1.937500000", "-2.000000000", "-1.937500000",
          "-1.750000000", "-1.437500000", "-1.000000000", "-0.437500000", "0.250000000",
          "1.062500000", "2.000000000"},
         true},
        // a shorter table after a longer one: back to 14 rows, the rest empty
        {"after a long one", "x", "0", "4", "1",
         {"0.00000", "1.00000", "2.00000", "3.00000", "4.00000"},
         {"0.000000000", "1.000000000", "2.000000000", "3.000000000", "4.000000000"}, false},
    };
    for (const CasoTabla& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        cajas.limpia();
        Tabula(c.f, c.desde, c.hasta, c.inc);
        EXPECT_TRUE(cajas.cajas().empty());
        wxGrid* g = Tabla();
        const int n = static_cast<int>(c.x.size());
        EXPECT_EQ(g->GetNumberRows(), std::max(14, n));
        for (int r = 0; r < g->GetNumberRows(); ++r)
        {
            if (r >= n)
            {
                EXPECT_EQ(Celda(g, r, 0), "") << r;
                EXPECT_EQ(Celda(g, r, 1), "") << r;
                continue;
            }
            EXPECT_FALSE(Celda(g, r, 0).empty()) << r;
            if (c.x[r])
            {
                EXPECT_EQ(Celda(g, r, 0), c.x[r]) << r;
            }
            if (!c.fx.empty())
            {
                EXPECT_EQ(Celda(g, r, 1), c.fx[r]) << r;
                const wxString t = c.fx[r];
                const wxColour color = t == "Error"          ? wxColour("black")
                                       : t.StartsWith("-")   ? wxColour("red")
                                       : t == "0.000000000" ? wxColour("blue")
                                                             : wxColour("black");
                EXPECT_EQ(ColorCelda(g, r, 1), color) << r;
            }
        }
        EXPECT_EQ(TituloColumna(g, 0), "x");
        EXPECT_EQ(TituloColumna(g, 1), "f(x)");
        EXPECT_EQ(Habilitado(dlg, "WxButton6"), c.buscar);
        NavegadorHabilitado(dlg, false);
    }
}

struct CasoBusqueda
{
    const char* nombre;
    const char *f, *desde, *hasta, *inc;
    const char* cuenta;
    std::vector<std::pair<const char*, const char*>> corchetes;
};

TEST_F(Analisis, BuscarRaicesAndTheBracketBrowser)
{
    const CasoBusqueda casos[] = {
        // two sign changes
        {"x^2-2", "x^2-2", "-2", "2", "0.25", "2", {{"-1.5000", "-1.2500"}, {"1.2500", "1.5000"}}},
        // an exact zero counts once, the passages into and out of it not at all
        {"x", "x", "-1", "1", "0.125", "1", {{"0.0000", "0.0000"}}},
        // "Error" rows are skipped; the zero at 1
        {"log", "log(x)", "-1", "2.25", "0.25", "1", {{"1.0000", "1.0000"}}},
    };
    for (const CasoBusqueda& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        cajas.limpia();
        Tabula(c.f, c.desde, c.hasta, c.inc);
        Pulsa(dlg, "WxButton6");
        EXPECT_TRUE(cajas.cajas().empty());
        EXPECT_EQ(Texto(dlg, "WxEdit11"), c.cuenta);
        NavegadorHabilitado(dlg, true);
        auto* giro = Control<wxSpinButton>(dlg, "WxSpinButton1");
        EXPECT_EQ(giro->GetValue(), 0);
        EXPECT_EQ(Texto(dlg, "WxEdit8"), "");

        // "Siguiente" through every bracket
        const int n = static_cast<int>(c.corchetes.size());
        for (int k = 1; k <= n; ++k)
        {
            Gira(dlg, "WxSpinButton1", k);
            EXPECT_EQ(Texto(dlg, "WxEdit10"), wxString::Format("%d", k));
            EXPECT_EQ(Texto(dlg, "WxEdit8"), c.corchetes[k - 1].first);
            EXPECT_EQ(Texto(dlg, "WxEdit9"), c.corchetes[k - 1].second);
        }
        EXPECT_EQ(giro->GetMax(), 200);
        EXPECT_TRUE(cajas.cajas().empty());

        // past the last: the last again, then "Última Raíz"
        Gira(dlg, "WxSpinButton1", n + 1);
        EXPECT_EQ(Mensajes(), std::vector<wxString>{Caja13()});
        CajasComoSeCrearon(cajas.cajas());
        EXPECT_EQ(giro->GetValue(), n);
        EXPECT_EQ(Texto(dlg, "WxEdit10"), wxString::Format("%d", n));
        EXPECT_EQ(Texto(dlg, "WxEdit8"), c.corchetes[n - 1].first);
        EXPECT_EQ(Texto(dlg, "WxEdit9"), c.corchetes[n - 1].second);

        // below the first: "Primera Raíz", then bracket 1 with the number 1
        cajas.limpia();
        Gira(dlg, "WxSpinButton1", 0);
        EXPECT_EQ(Mensajes(), std::vector<wxString>{Caja12()});
        CajasComoSeCrearon(cajas.cajas());
        EXPECT_EQ(giro->GetValue(), 1);
        EXPECT_EQ(Texto(dlg, "WxEdit10"), "1");
        EXPECT_EQ(Texto(dlg, "WxEdit8"), c.corchetes[0].first);
        EXPECT_EQ(Texto(dlg, "WxEdit9"), c.corchetes[0].second);

        // a new search starts from 0 again; a new table disables the browser
        Pulsa(dlg, "WxButton6");
        EXPECT_EQ(giro->GetValue(), 0);
        EXPECT_EQ(Texto(dlg, "WxEdit10"), "");
        Pulsa(dlg, "WxButton2");
        NavegadorHabilitado(dlg, false);
        EXPECT_EQ(Texto(dlg, "WxEdit11"), "");
    }
}

TEST_F(Analisis, NoRootsFound)
{
    // 13 rows without a sign change: the empty 14th row is no zero at x = 0
    Tabula("x+100", "0", "12", "1");
    ASSERT_TRUE(Habilitado(dlg, "WxButton6"));
    Pulsa(dlg, "WxButton6");
    EXPECT_EQ(Mensajes(), std::vector<wxString>{Caja11()});
    EXPECT_EQ(Texto(dlg, "WxEdit11"), "");
    NavegadorHabilitado(dlg, false);
    CajasComoSeCrearon(cajas.cajas());
}

TEST_F(Analisis, GridEditedAfterTheSearch)
{
    Tabula("x^2-2", "-2", "2", "0.25");
    Pulsa(dlg, "WxButton6");
    ASSERT_EQ(Texto(dlg, "WxEdit11"), "2");
    // the cells the user edits count with their new texts
    for (int r = 0; r < Tabla()->GetNumberRows(); ++r)
        EditaCelda(Tabla(), r, 1, "5");
    Gira(dlg, "WxSpinButton1", 1);
    EXPECT_EQ(Mensajes(), std::vector<wxString>{Caja11()});
    EXPECT_EQ(Texto(dlg, "WxEdit8"), "");
    EXPECT_EQ(Texto(dlg, "WxEdit9"), "");
    EXPECT_EQ(Texto(dlg, "WxEdit10"), "");

    // an edited negative value at x = -1.25 brings two sign changes
    cajas.limpia();
    EditaCelda(Tabla(), 3, 1, "-1");
    Gira(dlg, "WxSpinButton1", 1);
    EXPECT_TRUE(cajas.cajas().empty());
    EXPECT_EQ(Texto(dlg, "WxEdit8"), "-1.5000");
    EXPECT_EQ(Texto(dlg, "WxEdit9"), "-1.2500");
}
}  // namespace

namespace
{
TEST_F(Analisis, MoreBracketsThanTheSpinRange)
{
    // sen(x) at 0.5, 1.5, ... changes sign about 318 times in 1000 steps
    Tabula("sen(x)", "0.5", "1000.5", "1");
    Pulsa(dlg, "WxButton6");
    long cuenta = 0;
    ASSERT_TRUE(Texto(dlg, "WxEdit11").ToLong(&cuenta));
    EXPECT_GT(cuenta, 300) << cuenta;
    // the first step widens the range to 200; there, bracket 200 of many, one step wide
    Gira(dlg, "WxSpinButton1", 1);
    Gira(dlg, "WxSpinButton1", 200);
    EXPECT_TRUE(cajas.cajas().empty());
    EXPECT_EQ(Texto(dlg, "WxEdit10"), "200");
    double izquierdo = 0, derecho = 0;
    ASSERT_TRUE(Texto(dlg, "WxEdit8").ToCDouble(&izquierdo));
    ASSERT_TRUE(Texto(dlg, "WxEdit9").ToCDouble(&derecho));
    EXPECT_DOUBLE_EQ(derecho - izquierdo, 1.0);
    EXPECT_GT(izquierdo, 600);
}
}  // namespace
