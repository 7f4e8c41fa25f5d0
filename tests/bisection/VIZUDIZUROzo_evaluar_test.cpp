#include <wx/grid.h>
#include <wx/spinbutt.h>

#include "Ayuda.h"

namespace
{
using Evaluacion = PruebaVedavediv;

// The evaluation column: ready for an x, or showing a result.
void ColumnaLista(VIZUDIZUROzo* dlg, bool lista)
{
    EXPECT_EQ(Habilitado(dlg, "WxEdit12"), lista);
    EXPECT_EQ(Habilitado(dlg, "WxButton7"), lista);
    EXPECT_EQ(Habilitado(dlg, "WxEdit13"), !lista);
    EXPECT_EQ(Habilitado(dlg, "WxButton8"), !lista);
}

struct CasoEvaluar
{
    const char* nombre;
    const char *f, *x;
    std::vector<wxString> cajas;
    const char* resultado;   // nullptr: nothing evaluated
    bool explicacion;
};

TEST_F(Evaluacion, EvaluarAndOtroValor)
{
    Pulsa(dlg, "WxButton4");
    const CasoEvaluar casos[] = {
        // f at 3 with 10 decimals
        {"x^2-2 at 3", "x^2-2", "3", {}, "7.0000000000", false},
        // x is an expression
        {"x at 1/8", "x", "1/8", {}, "0.1250000000", false},
        // an infinite result
        {"x at 1/0", "x", "1/0", {}, "Error", false},
        // not a number
        {"sqr(x) at -1", "sqr(x)", "-1", {}, "Error", false},
        // an empty x: its box and nothing else
        {"x empty", "x", "", {Caja2()}, nullptr, false},
        // a faulty x
        {"x faulty", "x", "2+", {Caja3()}, nullptr, false},
        // no function
        {"f empty", "", "2", {Caja4()}, nullptr, false},
        // a faulty f and an empty x: f's box, then the x box
        {"f faulty, x empty", "cos(x))", "", {Caja1(), Caja2()}, nullptr, true},
    };
    for (const CasoEvaluar& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        cajas.limpia();
        Llena({{"WxEdit1", c.f}, {"WxEdit12", c.x}});
        Pulsa(dlg, "WxButton7");
        EXPECT_EQ(Mensajes(), c.cajas);
        CajasComoSeCrearon(cajas.cajas());
        EXPECT_EQ(Texto(dlg, "WxEdit13"), c.resultado ? c.resultado : "");
        ColumnaLista(dlg, c.resultado == nullptr);
        EXPECT_EQ(Habilitado(dlg, "WxEdit14"), c.explicacion);
        EXPECT_EQ(Habilitado(dlg, "WxStaticText18"), c.explicacion);
        EXPECT_EQ(Texto(dlg, "WxEdit14").empty(), !c.explicacion);
        if (c.resultado)
        {
            // "Otro Valor" empties the x and the result and makes the column ready
            Pulsa(dlg, "WxButton8");
            EXPECT_EQ(Texto(dlg, "WxEdit12"), "");
            EXPECT_EQ(Texto(dlg, "WxEdit13"), "");
            ColumnaLista(dlg, true);
        }
    }
}

TEST_F(Evaluacion, NuevosDatosBringsBackTheStartingState)
{
    const wxSize inicial = dlg->GetClientSize();
    // fill everything a user can fill
    Llena({{"WxEdit1", "x^2-2"}, {"WxEdit2", "1"}, {"WxEdit3", "2"}, {"WxEdit4", "0"}});
    Pulsa(dlg, "WxButton1");
    ASSERT_GT(Iteraciones()->GetNumberRows(), 10);
    Pulsa(dlg, "WxButton4");
    Tabula("x^2-2", "-2", "2", "0.25");
    Pulsa(dlg, "WxButton6");
    Gira(dlg, "WxSpinButton1", 1);
    Escribe(dlg, "WxEdit12", "3");
    Pulsa(dlg, "WxButton7");
    Escribe(dlg, "WxEdit1", "x+");
    Pulsa(dlg, "WxButton1");   // the syntax field enabled with its label
    cajas.limpia();
    ASSERT_TRUE(Habilitado(dlg, "WxEdit14"));
    ASSERT_NE(dlg->GetClientSize(), inicial);

    Pulsa(dlg, "WxButton5");
    EXPECT_TRUE(cajas.cajas().empty());
    // the dialog shrinks back to the bisection area, its first column as wide
    // as its title "Bisección" with the margins every column keeps
    EXPECT_EQ(dlg->GetClientSize(), wxSize(inicial.x + 2, inicial.y));
    EXPECT_EQ(dlg->GetClientSize(), wxSize(657, 507));
    // every field empty; the panel hidden; the states of creation
    for (int i = 1; i <= 15; ++i)
        EXPECT_EQ(Texto(dlg, wxString::Format("WxEdit%d", i)), "") << i;
    const char* const panel[] = {
        "WxStaticText6", "WxStaticText7", "WxStaticText8", "WxStaticText9", "WxStaticText10",
        "WxStaticText11", "WxStaticText12", "WxStaticText13", "WxStaticText14", "WxStaticText15",
        "WxStaticText16", "WxStaticText17", "WxEdit5", "WxEdit6", "WxEdit7", "WxEdit8",
        "WxEdit9", "WxEdit10", "WxEdit11", "WxEdit12", "WxEdit13", "WxButton2", "WxButton6",
        "WxButton7", "WxButton8", "WxSpinButton1"};
    for (const char* n : panel)
        EXPECT_FALSE(Visible(dlg, n)) << n;
    EXPECT_FALSE(Tabla()->IsShown());
    const char* const deshabilitados[] = {
        "WxEdit8", "WxEdit9", "WxEdit10", "WxEdit11", "WxEdit13", "WxEdit14", "WxEdit15",
        "WxStaticText6", "WxStaticText7", "WxStaticText8", "WxStaticText9", "WxStaticText10",
        "WxStaticText11", "WxStaticText12", "WxStaticText18", "WxSpinButton1", "WxButton6",
        "WxButton8"};
    for (const char* n : deshabilitados)
        EXPECT_FALSE(Habilitado(dlg, n)) << n;
    for (const char* n : {"WxEdit12", "WxButton7", "WxButton1", "WxButton4", "WxButton5", "WxButton3"})
        EXPECT_TRUE(Habilitado(dlg, n)) << n;
    // the grids: the iteration grid back to 10 rows, both emptied, the table's rows kept
    EXPECT_EQ(Iteraciones()->GetNumberRows(), 10);
    EXPECT_EQ(Tabla()->GetNumberRows(), 17);
    for (wxGrid* g : {Iteraciones(), Tabla()})
        for (int col = 0; col < g->GetNumberCols(); ++col)
            EXPECT_EQ(Columna(g, col), std::vector<wxString>(g->GetNumberRows()));
    EXPECT_EQ(TituloColumna(Tabla(), 1), "f(x)");

    // and it works again from there
    Llena({{"WxEdit1", "x"}, {"WxEdit2", "-1"}, {"WxEdit3", "3"}, {"WxEdit4", "0.001"}});
    Pulsa(dlg, "WxButton1");
    EXPECT_EQ(Texto(dlg, "WxEdit15"), "0.00000000000");
    Pulsa(dlg, "WxButton4");
    // the table kept its 17 rows, and with them its scroll bar: the dialog ends
    // with it, a little wider than the panel opens at first
    EXPECT_EQ(dlg->GetClientSize(), wxSize(Tabla()->GetRect().GetRight() + 1, 507));
}
}  // namespace
