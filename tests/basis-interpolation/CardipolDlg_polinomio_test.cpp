#include <cmath>
#include <map>

#include <wx/choice.h>

#include "CardipolPrueba.h"
#include "Coeficientes.h"
#include "Gauss.h"

namespace
{
using Polinomio = PruebaCardipol;

struct CasoPolinomio
{
    const char* nombre;
    std::vector<Punto> puntos;
    int decimales;  // item of "Digitos Decimales" chosen after "Calcular"; 0: none
    const char* texto;
};

const CasoPolinomio kCasos[] = {
    // a line, four decimals while nothing is chosen
    {"recta", {{"1", "1"}, {"2", "4"}}, 0, "3.0000*x^1-2.0000"},
    // the same with "2" chosen
    {"recta con 2 decimales", {{"1", "1"}, {"2", "4"}}, 2, "3.00*x^1-2.00"},
    // every term written, joined by "+"
    {"x^2+x+1", {{"0", "1"}, {"1", "3"}, {"2", "7"}}, 0, "1.0000*x^2+1.0000*x^1+1.0000"},
    // a zero x term is left out
    {"x^2+1", {{"0", "1"}, {"1", "2"}, {"2", "5"}}, 0, "1.0000*x^2+1.0000"},
    // ... also before a negative constant, which brings its own sign
    {"x^2-1", {{"1", "0"}, {"2", "3"}, {"3", "8"}}, 0, "1.0000*x^2-1.0000"},
    // the constant is written even when it is 0
    {"x^3", {{"0", "0"}, {"1", "1"}, {"2", "8"}, {"3", "27"}}, 0, "1.0000*x^3+0.0000"},
    // cells are expressions
    {"expresiones", {{"2^0-1", "sqr(4)"}, {"cos(0)", "-(-3)"}}, 1, "1.0*x^1+2.0"},
    // eleven decimals, the most
    {"once decimales", {{"0", "1/3"}, {"3", "4/3"}}, 11, "0.33333333333*x^1+0.33333333333"},
    // two equal abscissas: no message, the coefficients are not finite
    {"abscisas iguales", {{"1", "1"}, {"1", "2"}}, 0, "inf*x^1-inf"},
};

TEST_F(Polinomio, TextoDelPolinomio)
{
    for (const CasoPolinomio& c : kCasos)
    {
        SCOPED_TRACE(c.nombre);
        Reinicia();
        Calcula(c.puntos);
        if (c.decimales > 0)
            EligeOpcion(dlg, "WxChoice2", c.decimales - 1);
        EXPECT_EQ(Texto(dlg, "WxEdit1"), wxString(c.texto));
        EsperaCajas({});
        EXPECT_TRUE(Habilitado(dlg, "WxEdit1"));
        EXPECT_TRUE(Habilitado(dlg, "WxChoice2"));
        EXPECT_TRUE(Texto(dlg, "WxEdit7").empty());
        EXPECT_FALSE(Habilitado(dlg, "WxEdit7"));
    }
}

// The chosen decimals stay: a later "Calcular" uses them, "Nuevos Datos" keeps them.
TEST_F(Polinomio, LosDecimalesElegidosQuedan)
{
    Calcula({{"1", "1"}, {"2", "4"}});
    EligeOpcion(dlg, "WxChoice2", 2);
    EXPECT_EQ(Texto(dlg, "WxEdit1"), wxString("3.000*x^1-2.000"));
    EditaCelda(Puntos(), 1, 1, "5");
    Pulsa(dlg, "WxButton2");
    EXPECT_EQ(Texto(dlg, "WxEdit1"), wxString("4.000*x^1-3.000"));
    Pulsa(dlg, "WxButton3");
    EXPECT_EQ(Control<wxChoice>(dlg, "WxChoice2")->GetSelection(), 2);
    EXPECT_FALSE(Habilitado(dlg, "WxChoice2"));
    Calcula({{"0", "0"}, {"1", "1"}});
    EXPECT_EQ(Texto(dlg, "WxEdit1"), wxString("1.000*x^1+0.000"));
}

struct CasoCeldas
{
    const char* nombre;
    std::vector<Punto> puntos;
    const char* lista;
};

const CasoCeldas kCeldas[] = {
    // every empty cell, column by column, counted from 1
    {"tabla vacia", {{"", ""}, {"", ""}}, "(1,1) (2,1) (1,2) (2,2) "},
    // the only fault is the y of the third point
    {"y del tercer punto", {{"0", "1"}, {"1", "3"}, {"2", "2x"}}, "(3,2) "},
    // faults of several kinds: implicit product, empty parentheses, a lone operator
    {"varias", {{"2(3)", "1"}, {"()", "4"}, {"3", "+"}}, "(1,1) (2,1) (3,2) "},
    // a blank alone is dropped and leaves the cell empty
    {"blanco", {{" ", "1"}, {"2", "2"}}, "(1,1) "},
};

TEST_F(Polinomio, CeldasConFalta)
{
    for (const CasoCeldas& c : kCeldas)
    {
        SCOPED_TRACE(c.nombre);
        Pulsa(dlg, "WxButton3");
        Calcula(c.puntos);
        EXPECT_EQ(Texto(dlg, "WxEdit7"), wxString(c.lista));
        EXPECT_TRUE(Habilitado(dlg, "WxEdit7"));
        EXPECT_TRUE(Habilitado(dlg, "WxStaticText11"));
        EsperaCajas({CajaSintaxis()});
        EXPECT_TRUE(Texto(dlg, "WxEdit1").empty());
        EXPECT_FALSE(Habilitado(dlg, "WxEdit1"));
        EXPECT_FALSE(Habilitado(dlg, "WxChoice2"));
        EXPECT_FALSE(Habilitado(dlg, "WxButton5"));
        EXPECT_FALSE(Habilitado(dlg, "WxButton7"));
    }
}

// After a good build a failed one empties the polynomial and closes the
// decimals, but the evaluation controls stay as the build left them; the next
// good attempt empties the list again.
TEST_F(Polinomio, FallaTrasUnaConstruccion)
{
    Calcula({{"1", "1"}, {"2", "4"}});
    EditaCelda(Puntos(), 0, 1, "");
    Pulsa(dlg, "WxButton2");
    EsperaCajas({CajaSintaxis()});
    EXPECT_EQ(Texto(dlg, "WxEdit7"), wxString("(1,2) "));
    EXPECT_TRUE(Texto(dlg, "WxEdit1").empty());
    EXPECT_FALSE(Habilitado(dlg, "WxEdit1"));
    EXPECT_FALSE(Habilitado(dlg, "WxChoice2"));
    for (const char* nombre : {"WxEdit2", "WxStaticText5", "WxStaticText6", "WxButton5", "WxButton6", "WxButton7"})
    {
        SCOPED_TRACE(nombre);
        EXPECT_TRUE(Habilitado(dlg, nombre));
    }

    EditaCelda(Puntos(), 0, 1, "1");
    Pulsa(dlg, "WxButton2");
    EsperaCajas({});
    EXPECT_TRUE(Texto(dlg, "WxEdit7").empty());
    EXPECT_FALSE(Habilitado(dlg, "WxEdit7"));
    EXPECT_FALSE(Habilitado(dlg, "WxStaticText11"));
    EXPECT_EQ(Texto(dlg, "WxEdit1"), wxString("3.0000*x^1-2.0000"));
}

// Choosing decimals tests the cells again: a cell spoiled since "Calcular" is listed.
TEST_F(Polinomio, LaEleccionDeDecimalesPruebaLasCeldas)
{
    Calcula({{"1", "1"}, {"2", "4"}});
    EditaCelda(Puntos(), 1, 0, "2x");
    EligeOpcion(dlg, "WxChoice2", 1);
    EsperaCajas({CajaSintaxis()});
    EXPECT_EQ(Texto(dlg, "WxEdit7"), wxString("(2,1) "));
    EXPECT_TRUE(Texto(dlg, "WxEdit1").empty());
    EXPECT_FALSE(Habilitado(dlg, "WxChoice2"));
}

TEST_F(Polinomio, EstadosTrasCalcular)
{
    EXPECT_FALSE(Habilitado(dlg, "WxEdit3"));
    Calcula({{"1", "1"}, {"2", "4"}});
    for (const char* nombre : {"WxEdit1", "WxEdit2", "WxStaticText5", "WxStaticText6", "WxButton5", "WxButton6",
                               "WxButton7", "WxChoice2"})
    {
        SCOPED_TRACE(nombre);
        EXPECT_TRUE(Habilitado(dlg, nombre));
    }
    // the result field keeps its state; the number of points is untouched
    EXPECT_FALSE(Habilitado(dlg, "WxEdit3"));
    EXPECT_TRUE(Habilitado(dlg, "WxButton1"));
    EXPECT_FALSE(Habilitado(dlg, "WxChoice1"));
    EXPECT_FALSE(Visible(dlg, "WxButton8"));
}

// --- an independent fit ------------------------------------------------------------

using prueba::LeeTerminos;
using prueba::MediaUnidad;
using prueba::Vandermonde;

// The shown coefficients agree with an independent fit to the decimals shown.
TEST_F(Polinomio, CoincideConUnAjusteIndependiente)
{
    struct Caso
    {
        const char* nombre;
        std::vector<Punto> puntos;
        std::vector<double> X, Y;
        int decimales;
    };
    const Caso casos[] = {
        // five irregular points, default decimals
        {"cinco", {{"-1.5", "2.2"}, {"0.25", "-0.4"}, {"2", "1.9"}, {"3.75", "7.3"}, {"5", "-2"}},
         {-1.5, 0.25, 2, 3.75, 5}, {2.2, -0.4, 1.9, 7.3, -2}, 4},
        // ten points, the most, with seven decimals
        {"diez", {{"0", "1"}, {"1", "2"}, {"2", "0"}, {"3", "5"}, {"4", "3"}, {"5", "-1"}, {"6", "2"},
                  {"7", "4"}, {"8", "0"}, {"9", "1"}},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 0, 5, 3, -1, 2, 4, 0, 1}, 7},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        Reinicia();
        Calcula(c.puntos);
        if (c.decimales != 4)
            EligeOpcion(dlg, "WxChoice2", c.decimales - 1);
        const std::map<int, double> vistos = LeeTerminos(Texto(dlg, "WxEdit1").ToStdString());
        const std::vector<double> V = Vandermonde(c.X, c.Y);
        for (std::size_t k = 0; k < V.size(); ++k)
        {
            SCOPED_TRACE(k);
            const auto visto = vistos.find(int(k));
            if (std::fabs(V[k]) <= 1e-07 && k > 0)
                EXPECT_EQ(visto, vistos.end()) << "a zero term is left out";
            else
            {
                ASSERT_NE(visto, vistos.end());
                EXPECT_NEAR(visto->second, V[k], MediaUnidad(c.decimales));
            }
        }
    }
}

} // namespace
