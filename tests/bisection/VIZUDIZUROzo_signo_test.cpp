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
    // EMP 0: a long run, more than the grid's 10 rows
    Llena({{"WxEdit1", "x^2-2"}, {"WxEdit2", "1"}, {"WxEdit3", "2"}, {"WxEdit4", "0"}});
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

// The field checks come before the ends' signs; every refusal writes nothing.
TEST_F(Signo, FailedChecksComeFirst)
{
    const CasoOrden casos[] = {
        // a missing EMP with ends of one sign: only the EMP box
        {"EMP empty", "x-5", "0", "1", "", {Caja7()}},
        // a negative EMP: its own box
        {"EMP negative", "x-5", "0", "1", "-1", {Caja16()}},
        // a faulty X2: only the parameters' box
        {"X2 faulty", "x-5", "0", "1+", "0.001", {Caja3()}},
        // f not a number at X1: sqr of a negative
        {"sqr(x)-1 on [-1, 4]", "sqr(x)-1", "-1", "4", "0.001", {Caja15()}},
        // not a number at X2, however the other end looks
        {"log at X2", "log(x)+5", "1", "-1", "0.001", {Caja15()}},
        // an infinite end counts by its sign: +inf and 0.5
        {"1/x on [0, 2]", "1/x", "0", "2", "0.001", {Caja14()}},
        // an end that is itself not a finite number: its own box, before f is looked at
        {"X2 10^400", "x", "0-1", "10^400", "0", {Caja19()}},
        {"X1 -1/0", "x", "-1/0", "1", "0.001", {Caja19()}},
        {"X1 0/0, f not a number there too", "x", "0/0", "1", "0.001", {Caja19()}},
        {"X2 0/0 with f of one sign", "x^2+1", "1", "0/0", "0.001", {Caja19()}},
        // the field checks first: an infinite end is not read then
        {"X2 10^400, EMP empty", "x", "0", "10^400", "", {Caja7()}},
        {"X2 10^400, EMP negative", "x", "0", "10^400", "-1", {Caja16()}},
        {"X2 10^400, X1 faulty", "x", "1+", "10^400", "0.001", {Caja3()}},
    };
    for (const CasoOrden& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        cajas.limpia();
        Llena({{"WxEdit1", c.f}, {"WxEdit2", c.x1}, {"WxEdit3", c.x2}, {"WxEdit4", c.emp}});
        Pulsa(dlg, "WxButton1");
        EXPECT_EQ(Mensajes(), c.cajas);
        CajasComoSeCrearon(cajas.cajas());
        SinFilas(Iteraciones());
        EXPECT_EQ(Texto(dlg, "WxEdit15"), "");
    }
}

struct CasoCorre
{
    const char* nombre;
    const char *f, *x1, *x2;
    int filas;
    const char* raiz;
};

TEST_F(Signo, ZeroEndIsTheRootAndInfiniteEndsRunBySign)
{
    const CasoCorre casos[] = {
        // f zero at X1, 2.25 at the midpoint: the root is 2, not the midpoint 2.5
        {"x^2-4 on [2, 3]", "x^2-4", "2", "3", 1, "2.00000000000"},
        // f zero at X2
        {"zero at X2", "x-3", "1", "3", 1, "3.00000000000"},
        // f zero at both ends: the first
        {"zero at both", "x^2-1", "-1", "1", 1, "-1.00000000000"},
        // f +inf at X1 (1/0) and negative at X2: a sign change, bisected
        {"inf at X1, sign change", "1/x-0.75", "0", "2", 11, "1.33300781250"},
    };
    for (const CasoCorre& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        cajas.limpia();
        Llena({{"WxEdit1", c.f}, {"WxEdit2", c.x1}, {"WxEdit3", c.x2}, {"WxEdit4", "0.001"}});
        Pulsa(dlg, "WxButton1");
        EXPECT_TRUE(cajas.cajas().empty());
        const std::vector<wxString> numeros = Columna(Iteraciones(), 0);
        int filas = 0;
        for (const wxString& n : numeros)
            filas += !n.empty();
        EXPECT_EQ(filas, c.filas);
        EXPECT_EQ(Texto(dlg, "WxEdit15"), c.raiz);
        EXPECT_TRUE(Habilitado(dlg, "WxEdit15"));
    }
}

// Ends whose sum overflows still give a finite root.
TEST_F(Signo, HugeEndsGiveAFiniteRoot)
{
    Llena({{"WxEdit1", "x-15*10^307"}, {"WxEdit2", "10^308"}, {"WxEdit3", "17*10^307"}, {"WxEdit4", "1e295"}});
    Pulsa(dlg, "WxButton1");
    EXPECT_TRUE(cajas.cajas().empty());
    double raiz = 0;
    ASSERT_TRUE(Texto(dlg, "WxEdit15").ToCDouble(&raiz)) << Texto(dlg, "WxEdit15");
    EXPECT_NEAR(raiz / 15e307, 1.0, 1e-12);
}
}  // namespace
