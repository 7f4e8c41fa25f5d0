#include <iterator>

#include <wx/grid.h>

#include "CardipolPrueba.h"
#include "Censo.h"

namespace
{
using Tabulacion = PruebaCardipol;

const std::vector<Punto> kParabola = {{"0", "1"}, {"1", "3"}, {"2", "7"}};  // x^2 + x + 1
const std::vector<Punto> kRecta = {{"0", "-1"}, {"1", "0"}};               // x - 1

const wxColour NEGRO(wxT("black")), ROJO(wxT("red")), AZUL(wxT("blue"));

class PruebaTabla : public PruebaCardipol
{
protected:
    void Tabula(const char* desde, const char* hasta, const char* incremento)
    {
        if (!Visible(dlg, "WxButton8"))
            Pulsa(dlg, "WxButton7");
        Escribe(dlg, "WxEdit4", wxString::FromUTF8(desde));
        Escribe(dlg, "WxEdit5", wxString::FromUTF8(hasta));
        Escribe(dlg, "WxEdit6", wxString::FromUTF8(incremento));
        Pulsa(dlg, "WxButton8");
    }
};
using Tabular = PruebaTabla;

TEST_F(Tabular, TabularPolinomioMuestraElBloque)
{
    Calcula(kParabola);
    const int antes = dlg->GetClientSize().x;
    Pulsa(dlg, "WxButton7");
    for (const char* nombre : {"WxEdit4", "WxEdit5", "WxEdit6", "WxStaticText8", "WxStaticText9",
                               "WxStaticText10", "WxButton8"})
    {
        SCOPED_TRACE(nombre);
        EXPECT_TRUE(Visible(dlg, nombre));
        EXPECT_TRUE(Habilitado(dlg, nombre));
    }
    EXPECT_TRUE(Tabla()->IsShown());
    const wxSize con = dlg->GetClientSize();
    EXPECT_GT(con.x, antes);
    EXPECT_GE(con.x, 783 + 60);
    EXPECT_GE(con.y, 64 + 380);
    // pressed again: nothing changes
    EXPECT_TRUE(Habilitado(dlg, "WxButton7"));
    Pulsa(dlg, "WxButton7");
    EXPECT_EQ(dlg->GetClientSize(), con);
    EXPECT_EQ(TituloColumna(Tabla(), 0), wxString("A")) << "titles come with the first table";
}

struct Fila
{
    const char* x;
    const char* valor;
    wxColour color;
};

struct CasoTabla
{
    const char* nombre;
    std::vector<Punto> puntos;
    const char *desde, *hasta, *incremento;
    std::vector<Fila> filas;  // rows written; the rest of the 14 stay empty
};

const CasoTabla kTablas[] = {
    // five values of x^2 + x + 1, all positive
    {"parabola", kParabola, "0", "1", "0.25",
     {{"0.0000", "1.0000000", NEGRO}, {"0.2500", "1.3125000", NEGRO}, {"0.5000", "1.7500000", NEGRO},
      {"0.7500", "2.3125000", NEGRO}, {"1.0000", "3.0000000", NEGRO}}},
    // a negative, a zero and a positive value
    {"colores", kRecta, "0", "2", "1",
     {{"0.0000", "-1.0000000", ROJO}, {"1.0000", "0.0000000", AZUL}, {"2.0000", "1.0000000", NEGRO}}},
    // Desde greater than Hasta: one row
    {"desde mayor", kParabola, "3", "1", "1", {{"3.0000", "13.0000000", NEGRO}}},
    // the parameters are expressions
    {"expresiones", kRecta, "-(1/2)", "sqr(0.25)", "2^-1",
     {{"-0.5000", "-1.5000000", ROJO}, {"0.0000", "-1.0000000", ROJO}, {"0.5000", "-0.5000000", ROJO}}},
    // a value beyond the largest double is written as the library writes an
    // infinity, coloured by its sign: the line 2x, then -2x, at 10^308
    {"infinito", {{"0", "0"}, {"1", "2"}}, "10^308", "0", "10^308", {{nullptr, "inf", NEGRO}}},
    {"menos infinito", {{"0", "0"}, {"1", "-2"}}, "10^308", "0", "10^308", {{nullptr, "-inf", ROJO}}},
};

TEST_F(Tabular, Tablas)
{
    for (const CasoTabla& c : kTablas)
    {
        SCOPED_TRACE(c.nombre);
        Reinicia();
        Calcula(c.puntos);
        Tabula(c.desde, c.hasta, c.incremento);
        EsperaCajas({});
        EXPECT_EQ(TituloColumna(Tabla(), 0), wxString("x"));
        EXPECT_EQ(TituloColumna(Tabla(), 1), wxString("f(x)"));
        ASSERT_EQ(Tabla()->GetNumberRows(), 14);
        for (int f = 0; f < 14; ++f)
        {
            SCOPED_TRACE(f);
            if (f < static_cast<int>(c.filas.size()))
            {
                if (c.filas[f].x)
                {
                    EXPECT_EQ(Celda(Tabla(), f, 0), wxString(c.filas[f].x));
                }
                EXPECT_EQ(Celda(Tabla(), f, 1), wxString(c.filas[f].valor));
                EXPECT_EQ(ColorCelda(Tabla(), f, 1), c.filas[f].color);
            }
            else
            {
                EXPECT_TRUE(Celda(Tabla(), f, 0).empty());
                EXPECT_TRUE(Celda(Tabla(), f, 1).empty());
            }
        }
    }
}

// 0 to 1 by 0.1: the eleventh x is accumulated to just below 1, still within
// the end tolerance, and written 1.0000.
TEST_F(Tabular, IncrementoAcumulado)
{
    Calcula(kRecta);
    Tabula("0", "1", "0.1");
    const std::vector<wxString> x = Columna(Tabla(), 0);
    ASSERT_EQ(x.size(), 14u);
    EXPECT_EQ(x[10], wxString("1.0000"));
    EXPECT_TRUE(x[11].empty());
    EXPECT_EQ(Celda(Tabla(), 10, 1), wxString("-0.0000000")) << "x just below 1 gives a tiny negative value";
    EXPECT_EQ(ColorCelda(Tabla(), 10, 1), ROJO);
}

// The grid grows one row per value beyond the 14th; the next table trims it
// back to 14 rows and resets the colours of those it keeps.
TEST_F(Tabular, CreceYSeRecorta)
{
    Calcula(kRecta);
    Tabula("-10", "9", "1");
    ASSERT_EQ(Tabla()->GetNumberRows(), 20);
    EXPECT_EQ(Celda(Tabla(), 19, 0), wxString("9.0000"));
    EXPECT_EQ(Celda(Tabla(), 19, 1), wxString("8.0000000"));
    EXPECT_EQ(ColorCelda(Tabla(), 0, 1), ROJO);

    Tabula("1", "5", "1");
    ASSERT_EQ(Tabla()->GetNumberRows(), 14);
    EXPECT_EQ(Celda(Tabla(), 0, 1), wxString("0.0000000"));
    EXPECT_EQ(ColorCelda(Tabla(), 0, 1), AZUL);
    EXPECT_EQ(Celda(Tabla(), 4, 1), wxString("4.0000000"));
    for (int f = 5; f < 14; ++f)
    {
        SCOPED_TRACE(f);
        EXPECT_TRUE(Celda(Tabla(), f, 0).empty());
        EXPECT_EQ(ColorCelda(Tabla(), f, 1), NEGRO);
    }
}

struct CasoRechazo
{
    const char* nombre;
    const char *desde, *hasta, *incremento;
    std::vector<Caja> cajas;
};

const CasoRechazo kRechazos[] = {
    // all three empty: one box each, in order, and no syntax box
    {"vacios", "", "", "", {CajaDesde(), CajaHasta(), CajaIncremento()}},
    // an empty Hasta and a fault in Desde: the empty box, then the syntax box once
    {"vacio y falta", "2x", "", "1", {CajaHasta(), CajaSintaxis()}},
    // faults in all three: one syntax box
    {"tres faltas", "()", "1+", "x(1)", {CajaSintaxis()}},
    // A filled increment is refused with its reason, no longer with the box
    // that asks for an empty field (the next five rows got that one before).
    // an increment of 0 never passes Hasta
    {"incremento cero", "0", "1", "0", {CajaIncrementoNoPositivo()}},
    // a negative increment walks away from Hasta
    {"incremento negativo", "0", "1", "-1", {CajaIncrementoNoPositivo()}},
    // too small to move x at all: the table would never end
    {"incremento que no mueve", "10^20", "10^20+100", "1", {CajaDemasiadasFilas()}},
    // more than 100,000 rows
    {"demasiadas filas", "0", "1", "1/1000000", {CajaDemasiadasFilas()}},
    // a value that is not a finite number, in any of the three fields, says so
    {"hasta infinito", "0", "1/0", "1", {CajaNoFinitos()}},
    {"incremento no numerico", "0", "1", "sqr(-1)", {CajaNoFinitos()}},
    {"incremento infinito", "0", "1", "1/0", {CajaNoFinitos()}},
    {"desde no numerico", "0/0", "1", "0.5", {CajaNoFinitos()}},
    {"incremento menos infinito", "0", "1", "-1/0", {CajaNoFinitos()}},
    // Desde above Hasta takes one row, but not with a negative increment
    {"desde mayor y negativo", "3", "1", "-1", {CajaIncrementoNoPositivo()}},
    // an empty Desde keeps its own box and stops before the increment is read
    {"vacio antes del cero", "", "1", "0", {CajaDesde()}},
};

TEST_F(Tabular, ParametrosRechazados)
{
    Calcula(kParabola);
    Tabula("0", "1", "0.5");
    ASSERT_FALSE(Celda(Tabla(), 0, 0).empty());
    for (const CasoRechazo& c : kRechazos)
    {
        SCOPED_TRACE(c.nombre);
        Tabula("0", "30", "1");  // a full, grown table first
        ASSERT_EQ(Tabla()->GetNumberRows(), 31);
        cajas.limpia();
        Tabula(c.desde, c.hasta, c.incremento);
        EsperaCajas(c.cajas);
        for (int f = 0; f < Tabla()->GetNumberRows(); ++f)
        {
            EXPECT_TRUE(Celda(Tabla(), f, 0).empty()) << f;
            EXPECT_TRUE(Celda(Tabla(), f, 1).empty()) << f;
        }
    }
}

// The table takes 100,000 rows, the tabulation's own limit: one more is
// refused with its box, which names that limit.
TEST_F(Tabular, LimiteDeFilas)
{
    Calcula(kRecta);
    Tabula("0", "99999", "1");
    EsperaCajas({});
    ASSERT_EQ(Tabla()->GetNumberRows(), 100000);
    EXPECT_EQ(Celda(Tabla(), 99999, 0), wxString("99999.0000"));

    Tabula("0", "100000", "1");
    EsperaCajas({CajaDemasiadasFilas()});
    EXPECT_TRUE(Celda(Tabla(), 0, 0).empty());
    EXPECT_TRUE(Celda(Tabla(), 99999, 0).empty());
}

// The point cells are tested first: a cell spoilt since "Calcular" is listed,
// one syntax box, and the table stays cleared; a valid change tabulates the
// polynomial of the current cells while the field shows the last build.
TEST_F(Tabular, CeldasCambiadasTrasCalcular)
{
    Calcula(kParabola);
    Tabula("0", "1", "1");
    EditaCelda(Puntos(), 0, 0, "");
    Pulsa(dlg, "WxButton8");
    EsperaCajas({CajaSintaxis()});
    EXPECT_EQ(Texto(dlg, "WxEdit7"), wxString("(1,1) "));
    EXPECT_TRUE(Celda(Tabla(), 0, 0).empty());
    EXPECT_TRUE(Celda(Tabla(), 0, 1).empty());

    EditaCelda(Puntos(), 0, 0, "0");
    EditaCelda(Puntos(), 0, 1, "0");  // x^2 + 2x
    Pulsa(dlg, "WxButton8");
    EsperaCajas({});
    EXPECT_TRUE(Texto(dlg, "WxEdit7").empty());
    EXPECT_FALSE(Habilitado(dlg, "WxEdit7"));
    EXPECT_EQ(Celda(Tabla(), 0, 1), wxString("0.0000000"));
    EXPECT_EQ(Celda(Tabla(), 1, 1), wxString("3.0000000"));
    EXPECT_EQ(Texto(dlg, "WxEdit1"), wxString("1.0000*x^2+1.0000*x^1+1.0000"));
}

// "Evaluar" and "Tabular" agree: the table's value is the evaluated one rounded to 7 decimals.
TEST_F(Tabular, CoincideConEvaluar)
{
    Calcula({{"-1.3", "2.71"}, {"0.4", "-3.3"}, {"1.7", "0.05"}, {"2.9", "4.4"}});
    Tabula("-1", "2", "0.7");
    const char* xs[] = {"-1", "-0.3", "0.4", "1.1", "1.8"};
    for (int f = 0; f < 5; ++f)
    {
        SCOPED_TRACE(xs[f]);
        Escribe(dlg, "WxEdit2", xs[f]);
        Pulsa(dlg, "WxButton5");
        double evaluado = 0;
        ASSERT_TRUE(Texto(dlg, "WxEdit3").ToCDouble(&evaluado));
        EXPECT_EQ(Celda(Tabla(), f, 1), wxString::FromCDouble(evaluado, 7));
        Pulsa(dlg, "WxButton6");
    }
}

// Two equal abscissas: a not-a-number value leaves its cell empty, without a message.
TEST_F(Tabular, AbscisasIguales)
{
    Calcula({{"1", "1"}, {"1", "2"}});
    Tabula("0", "1", "1");
    EsperaCajas({});
    EXPECT_EQ(Celda(Tabla(), 0, 0), wxString("0.0000"));
    EXPECT_TRUE(Celda(Tabla(), 0, 1).empty());
    EXPECT_EQ(Celda(Tabla(), 1, 0), wxString("1.0000"));
    EXPECT_TRUE(Celda(Tabla(), 1, 1).empty());
}

// The census table from 1900 to 1990 by 5: every shown digit is the exact
// value's, at the points and between them; more than 14 values grow the grid.
TEST_F(Tabular, TablaDelCenso)
{
    Calcula({std::begin(prueba::kCenso), std::end(prueba::kCenso)});
    Tabula("1900", "1990", "5");
    EsperaCajas({});
    ASSERT_EQ(Tabla()->GetNumberRows(), 19);
    for (int f = 0; f < 19; ++f)
    {
        SCOPED_TRACE(f);
        EXPECT_EQ(Celda(Tabla(), f, 0), wxString(prueba::kValoresCenso[f].x));
        EXPECT_EQ(Celda(Tabla(), f, 1), wxString(prueba::kValoresCenso[f].siete));
        EXPECT_EQ(ColorCelda(Tabla(), f, 1), NEGRO);
    }
}

} // namespace
