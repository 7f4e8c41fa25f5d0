#include <wx/grid.h>

#include "Ayuda.h"
#include "Expresiones.h"

namespace
{
using Calcular = PruebaVedavediv;

struct CasoCampos
{
    const char* nombre;
    const char *f, *x1, *x2, *emp;
    std::vector<wxString> cajas;   // in the order shown
    bool explicacion;              // the syntax field explains a fault in f
};

TEST_F(Calcular, FieldChecksShowTheirBoxesInFieldOrder)
{
    const CasoCampos casos[] = {
        // every field empty: one box per field
        {"all empty", "", "", "", "", {Caja4(), Caja5(), Caja6(), Caja7()}, false},
        // a fault in f and in X1: f's box at once, the parameters' box once at the end
        {"f and X1 faulty", "x+", "1+", "2", "0.1", {Caja1(), Caja3()}, true},
        // both ends faulty: still one box
        {"X1 and X2 faulty", "x", "(1", "2)", "0.1", {Caja3()}, false},
        // a missing function and X2
        {"f and X2 empty", "", "1", "", "0.1", {Caja4(), Caja6()}, false},
        // the parameters' box comes after the EMP box
        {"EMP empty, X2 faulty", "x", "1", "2x", "", {Caja7(), Caja3()}, false},
        // a negative tolerance could never be met: its own box where a missing one shows
        {"EMP negative", "x", "1", "2", "-0.001", {Caja16()}, false},
        {"EMP negative, f faulty", "sin(x", "1", "2", "-1e-3", {Caja1(), Caja16()}, true},
        // EMP is one number, refused by name where it is not, never read by its first digits
        {"EMP an expression, read as 10 before", "x", "1", "2", "10^(-15)", {Caja21()}, false},
        {"EMP a quotient, read as 1 before", "x", "1", "2", "1/1000", {Caja21()}, false},
        {"EMP with a decimal comma, read as 0 before", "x", "1", "2", "0,001", {Caja21()}, false},
        {"EMP abc", "x", "1", "2", "abc", {Caja21()}, false},
        {"EMP inf", "x", "1", "2", "inf", {Caja21()}, false},
        {"EMP nan", "x", "1", "2", "nan", {Caja21()}, false},
        {"EMP hexadecimal", "x", "1", "2", "0x1p-3", {Caja21()}, false},
        {"EMP of blanks", "x", "1", "2", "   ", {Caja21()}, false},
        // after the ends' boxes, before their syntax box
        {"X1 empty, EMP not a number", "x", "", "2", "1/1000", {Caja5(), Caja21()}, false},
        {"EMP not a number, X2 faulty", "x", "1", "2x", "1/1000", {Caja21(), Caja3()}, false},
    };
    for (const CasoCampos& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        cajas.limpia();
        Llena({{"WxEdit1", c.f}, {"WxEdit2", c.x1}, {"WxEdit3", c.x2}, {"WxEdit4", c.emp}});
        Pulsa(dlg, "WxButton1");
        EXPECT_EQ(Mensajes(), c.cajas);
        CajasComoSeCrearon(cajas.cajas());
        // nothing computed
        for (int col = 0; col < 8; ++col)
            EXPECT_EQ(Columna(Iteraciones(), col), std::vector<wxString>(10));
        EXPECT_EQ(Texto(dlg, "WxEdit15"), "");
        EXPECT_FALSE(Habilitado(dlg, "WxEdit15"));
        EXPECT_EQ(Habilitado(dlg, "WxEdit14"), c.explicacion);
        EXPECT_EQ(Habilitado(dlg, "WxStaticText18"), c.explicacion);
        if (c.explicacion)
        {
            Evaluar ev;
            EXPECT_EQ(Texto(dlg, "WxEdit14"), MensajeSintaxis(ev, VerificaSintaxis(ev, U(c.f))));
            EXPECT_FALSE(Texto(dlg, "WxEdit14").empty());
            // the field shows the start, with the message number, not the end
            EXPECT_EQ(Control<wxTextCtrl>(dlg, "WxEdit14")->GetInsertionPoint(), 0);
        }
        else
        {
            EXPECT_EQ(Texto(dlg, "WxEdit14"), "");
        }
    }
}

TEST_F(Calcular, FirstRowsOfXSquaredMinusTwo)
{
    Llena({{"WxEdit1", "x^2-2"}, {"WxEdit2", "1"}, {"WxEdit3", "2"}, {"WxEdit4", "0.001"}});
    Pulsa(dlg, "WxButton1");
    EXPECT_TRUE(cajas.cajas().empty());
    wxGrid* g = Iteraciones();
    const std::vector<std::vector<const char*>> filas = {
        {"0", "1.000000", "2.000000", "1.500000", "-1.000000", "0.250000", "2.000000", "1.500000000"},
        // f(1.5) > 0: the right end moves
        {"1", "1.000000", "1.500000", "1.250000", "-1.000000", "-0.437500", "0.250000", "0.250000000"},
    };
    for (size_t r = 0; r < filas.size(); ++r)
        for (int col = 0; col < 8; ++col)
            EXPECT_EQ(Celda(g, r, col), filas[r][col]) << r << "," << col;
    // the run ends with the first row whose change is 0.001 or less
    EXPECT_EQ(g->GetNumberRows(), 10);
    EXPECT_EQ(Celda(g, 9, 7), "0.000976562");
    EXPECT_EQ(Texto(dlg, "WxEdit15"), "1.41503906250");
    EXPECT_TRUE(Habilitado(dlg, "WxEdit15"));
    EXPECT_FALSE(Habilitado(dlg, "WxEdit14"));
    EXPECT_FALSE(Habilitado(dlg, "WxStaticText18"));
    // each point and f at it share a colour; the number and the error keep the default
    const wxColour colores[] = {g->GetDefaultCellTextColour(), wxColour("red"), wxColour("blue"),
                                wxColour("brown"), wxColour("red"), wxColour("brown"),
                                wxColour("blue"), g->GetDefaultCellTextColour()};
    for (int r = 0; r < 10; ++r)
        for (int col = 0; col < 8; ++col)
            EXPECT_EQ(ColorCelda(g, r, col), colores[col]) << r << "," << col;
}

struct CasoRaiz
{
    const char* nombre;
    const char *f, *x1, *x2, *emp;
    int filas;        // rows written
    const char* raiz;
};

TEST_F(Calcular, RootsAndRowCounts)
{
    const CasoRaiz casos[] = {
        // the second midpoint is a zero: no end moves, the third row repeats it
        {"x on [-1,3]", "x", "-1", "3", "0.001", 3, "0.00000000000"},
        // the first midpoint 0 no longer ends the run after one row
        {"x-0.5 on [-1,1]", "x-0.5", "-1", "1", "0.001", 3, "0.50000000000"},
        // EMP 1 ends the run at the second row's change 0.25
        {"EMP 1", "x^2-2", "1", "2", "1", 2, "1.25000000000"},
        // the plain forms of one number: an exponent, no leading digit, blanks around
        {"EMP 1e-1", "x^2-2", "1", "2", "1e-1", 4, "1.43750000000"},
        {"EMP .1 with blanks", "x^2-2", "1", "2", " .1 ", 4, "1.43750000000"},
        // the ends are expressions, in either order
        {"expressions", "x", "2^2-1", "-(1)", "0.001", 3, "0.00000000000"},
        // f zero at X1: that end is the root, written after the first row
        {"zero at X1", "x-1", "1", "3", "0.001", 1, "1.00000000000"},
        // f zero at X2, beside a midpoint where f is 2.25
        {"zero at X2", "x^2-4", "1", "2", "0.001", 1, "2.00000000000"},
        // a pole at the first midpoint: f there is infinite and moves the end
        // whose product with it is negative
        {"1/x on [-1,1]", "1/x", "-1", "1", "0.01", 8, "-0.00781250000"},
    };
    for (const CasoRaiz& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        cajas.limpia();
        Llena({{"WxEdit1", c.f}, {"WxEdit2", c.x1}, {"WxEdit3", c.x2}, {"WxEdit4", c.emp}});
        Pulsa(dlg, "WxButton1");
        EXPECT_TRUE(cajas.cajas().empty());
        const std::vector<wxString> numeros = Columna(Iteraciones(), 0);
        ASSERT_EQ(numeros.size(), 10u);
        for (int r = 0; r < 10; ++r)
            EXPECT_EQ(numeros[r], r < c.filas ? wxString::Format("%d", r) : wxString()) << r;
        EXPECT_EQ(Texto(dlg, "WxEdit15"), c.raiz);
        EXPECT_TRUE(Habilitado(dlg, "WxEdit15"));
    }
    // the formatted output writes the non-finite values of the last case
    EXPECT_EQ(Celda(Iteraciones(), 0, 5), "inf");
    EXPECT_EQ(Celda(Iteraciones(), 1, 6), "inf");
}

TEST_F(Calcular, LongRunGrowsTheGridAndTheNextRunCutsItBack)
{
    // EMP 0: the run goes on until the midpoint stops moving
    Llena({{"WxEdit1", "x^2-2"}, {"WxEdit2", "1"}, {"WxEdit3", "2"}, {"WxEdit4", "0"}});
    Pulsa(dlg, "WxButton1");
    EXPECT_TRUE(cajas.cajas().empty());
    wxGrid* g = Iteraciones();
    const int filas = g->GetNumberRows();
    EXPECT_GT(filas, 40);
    EXPECT_EQ(Celda(g, filas - 1, 0), wxString::Format("%d", filas - 1));
    EXPECT_EQ(Celda(g, filas - 1, 7), "0.000000000");
    EXPECT_EQ(Texto(dlg, "WxEdit15"), "1.41421356237");
    // the rows added one at a time have the colours of their columns
    for (int r = 10; r < filas; ++r)
    {
        EXPECT_EQ(ColorCelda(g, r, 1), wxColour("red")) << r;
        EXPECT_EQ(ColorCelda(g, r, 3), wxColour("brown")) << r;
        EXPECT_EQ(ColorCelda(g, r, 6), wxColour("blue")) << r;
        EXPECT_FALSE(Celda(g, r, 3).empty()) << r;
    }

    // a failed check empties the cells but keeps the rows and the root field enabled
    Escribe(dlg, "WxEdit2", "");
    Pulsa(dlg, "WxButton1");
    EXPECT_EQ(Mensajes(), std::vector<wxString>{Caja5()});
    EXPECT_EQ(g->GetNumberRows(), filas);
    EXPECT_EQ(Columna(g, 3), std::vector<wxString>(filas));
    EXPECT_EQ(Texto(dlg, "WxEdit15"), "");
    EXPECT_TRUE(Habilitado(dlg, "WxEdit15"));

    // the next run first cuts the grid back to 10 rows
    Llena({{"WxEdit1", "x"}, {"WxEdit2", "-1"}, {"WxEdit3", "3"}, {"WxEdit4", "0.001"}});
    Pulsa(dlg, "WxButton1");
    EXPECT_EQ(g->GetNumberRows(), 10);
    EXPECT_EQ(Celda(g, 2, 3), "0.000000");
    EXPECT_EQ(Celda(g, 3, 3), "");
    EXPECT_EQ(Texto(dlg, "WxEdit15"), "0.00000000000");
}
}  // namespace
