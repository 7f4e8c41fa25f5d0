#include <wx/grid.h>

#include "Ayuda.h"

namespace
{
using Signo = PruebaVedavediv;

struct CasoIntervalo
{
    const char* nombre;
    const char *f, *x1, *x2, *emp;
};

// Every cell of the iteration grid is empty, however many rows it has.
void SinFilas(wxGrid* g)
{
    for (int col = 0; col < g->GetNumberCols(); ++col)
        EXPECT_EQ(Columna(g, col), std::vector<wxString>(g->GetNumberRows())) << col;
}

TEST_F(Signo, EndsOfOneSignShowTheBoxAndWriteNothing)
{
    const CasoIntervalo casos[] = {
        // f negative at both ends
        {"x-5 on [0, 1]", "x-5", "0", "1", "0.001"},
        // f positive at both ends, with a root-free parabola
        {"x^2+1 on [1, 2]", "x^2+1", "1", "2", "0.001"},
        // the ends given the other way round
        {"x-5 on [1, 0]", "x-5", "1", "0", "0.001"},
        // the ends are expressions, read before the check
        {"expressions", "x", "2^2-1", "1+1", "0.001"},
        // a sign change inside but none at the ends: refused all the same
        {"x^2-1 on [-2, 2]", "x^2-1", "-2", "2", "0.001"},
        // EMP 0 passes its check; the interval is refused all the same
        {"EMP 0", "x^2+1", "1", "2", "0"},
    };
    for (const CasoIntervalo& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        cajas.limpia();
        Llena({{"WxEdit1", c.f}, {"WxEdit2", c.x1}, {"WxEdit3", c.x2}, {"WxEdit4", c.emp}});
        Pulsa(dlg, "WxButton1");
        EXPECT_EQ(Mensajes(), std::vector<wxString>{Caja14()});
        CajasComoSeCrearon(cajas.cajas());
        EXPECT_EQ(Iteraciones()->GetNumberRows(), 10);
        SinFilas(Iteraciones());
        EXPECT_EQ(Texto(dlg, "WxEdit15"), "");
        EXPECT_FALSE(Habilitado(dlg, "WxEdit15"));
        // a refused interval is no syntax fault
        EXPECT_FALSE(Habilitado(dlg, "WxEdit14"));
    }
}

TEST_F(Signo, RefusalClearsAnEarlierRun)
{
    // EMP abc reads as 0: a long run, more than the grid's 10 rows
    Llena({{"WxEdit1", "x^2-2"}, {"WxEdit2", "1"}, {"WxEdit3", "2"}, {"WxEdit4", "abc"}});
    Pulsa(dlg, "WxButton1");
    ASSERT_GT(Iteraciones()->GetNumberRows(), 10);
    ASSERT_EQ(Texto(dlg, "WxEdit15"), "1.41421356237");

    Llena({{"WxEdit1", "x-5"}, {"WxEdit2", "0"}, {"WxEdit3", "1"}, {"WxEdit4", "0.001"}});
    Pulsa(dlg, "WxButton1");
    EXPECT_EQ(Mensajes(), std::vector<wxString>{Caja14()});
    SinFilas(Iteraciones());
    EXPECT_EQ(Texto(dlg, "WxEdit15"), "");

    // pressed again: the same box once more, still nothing written
    cajas.limpia();
    Pulsa(dlg, "WxButton1");
    EXPECT_EQ(Mensajes(), std::vector<wxString>{Caja14()});
    SinFilas(Iteraciones());
    EXPECT_EQ(Texto(dlg, "WxEdit15"), "");

    // an interval with a sign change runs again from there
    cajas.limpia();
    Escribe(dlg, "WxEdit3", "6");
    Pulsa(dlg, "WxButton1");
    EXPECT_TRUE(cajas.cajas().empty());
    EXPECT_EQ(Celda(Iteraciones(), 0, 3), "3.000000");
    double raiz = 0;
    EXPECT_TRUE(Texto(dlg, "WxEdit15").ToCDouble(&raiz));
    EXPECT_NEAR(raiz, 5, 0.001);
}

struct CasoOrden
{
    const char* nombre;
    const char *f, *x1, *x2, *emp;
    std::vector<wxString> cajas;   // in the order shown
};

TEST_F(Signo, FailedChecksComeFirst)
{
    const CasoOrden casos[] = {
        // a missing EMP with ends of one sign: only the EMP box
        {"EMP empty", "x-5", "0", "1", "", {Caja7()}},
        // a negative EMP too
        {"EMP negative", "x-5", "0", "1", "-1", {Caja7()}},
        // a faulty X2: only the parameters' box
        {"X2 faulty", "x-5", "0", "1+", "0.001", {Caja3()}},
    };
    for (const CasoOrden& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        cajas.limpia();
        Llena({{"WxEdit1", c.f}, {"WxEdit2", c.x1}, {"WxEdit3", c.x2}, {"WxEdit4", c.emp}});
        Pulsa(dlg, "WxButton1");
        EXPECT_EQ(Mensajes(), c.cajas);
    }
}

struct CasoCorre
{
    const char* nombre;
    const char *f, *x1, *x2;
    const char* fa;     // f(Xa) of the first row as written
    const char* raiz;   // nullptr: only checked to be written
};

TEST_F(Signo, ZeroAndNonFiniteEndsStillRun)
{
    const CasoCorre casos[] = {
        // f zero at X2, negative at X1 and the midpoint: no end moves
        {"zero at X2", "x-3", "1", "3", "-2.000000", "2.00000000000"},
        // f zero at both ends
        {"zero at both", "x^2-1", "-1", "1", "0.000000", "0.00000000000"},
        // f not a number at X1 (log of a negative), positive at X2
        {"NaN at X1", "log(x)+5", "-1", "1", "nan", nullptr},
        // f infinite at X1 (1/0), positive at X2: no end moves
        {"inf at X1", "1/x", "0", "2", "inf", "1.00000000000"},
    };
    for (const CasoCorre& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        cajas.limpia();
        Llena({{"WxEdit1", c.f}, {"WxEdit2", c.x1}, {"WxEdit3", c.x2}, {"WxEdit4", "0.001"}});
        Pulsa(dlg, "WxButton1");
        EXPECT_TRUE(cajas.cajas().empty());
        EXPECT_EQ(Celda(Iteraciones(), 0, 0), "0");
        // the end's value really is the zero or non-finite one (of either sign)
        EXPECT_TRUE(Celda(Iteraciones(), 0, 4).EndsWith(c.fa)) << Celda(Iteraciones(), 0, 4);
        EXPECT_FALSE(Celda(Iteraciones(), 1, 0).empty());
        if (c.raiz)
            EXPECT_EQ(Texto(dlg, "WxEdit15"), c.raiz);
        else
            EXPECT_FALSE(Texto(dlg, "WxEdit15").empty());
        EXPECT_TRUE(Habilitado(dlg, "WxEdit15"));
    }
}
}  // namespace
