#include <iterator>

#include <wx/textctrl.h>

#include "CardipolPrueba.h"
#include "Censo.h"

namespace
{
using Evaluacion = PruebaCardipol;

const std::vector<Punto> kParabola = {{"0", "1"}, {"1", "3"}, {"2", "7"}};  // x^2 + x + 1

struct CasoX
{
    const char* nombre;
    const char* x;
    const char* valor;  // nullptr: nothing is written and "Evaluar" stays
    std::vector<Caja> cajas;
};

const CasoX kCasos[] = {
    // ten decimals
    {"entero", "2", "7.0000000000", {}},
    // x is an expression
    {"expresion", "3/2", "4.7500000000", {}},
    // a negative x, with its unary minus
    {"negativo", "-1", "1.0000000000", {}},
    // an empty field has its own box
    {"vacio", "", nullptr, {CajaValorX()}},
    // a syntax fault: only the syntax box
    {"falta", "2x", nullptr, {CajaSintaxis()}},
    // blanks alone leave nothing the evaluator reads: empty parentheses
    {"blancos", "   ", nullptr, {CajaSintaxis()}},
};

TEST_F(Evaluacion, ValorEnX)
{
    for (const CasoX& c : kCasos)
    {
        SCOPED_TRACE(c.nombre);
        Reinicia();
        Calcula(kParabola);
        Escribe(dlg, "WxEdit2", wxString::FromUTF8(c.x));
        Pulsa(dlg, "WxButton5");
        EsperaCajas(c.cajas);
        if (c.valor)
        {
            EXPECT_EQ(Texto(dlg, "WxEdit3"), wxString(c.valor));
            EXPECT_TRUE(Habilitado(dlg, "WxEdit3"));
            EXPECT_FALSE(Habilitado(dlg, "WxButton5"));
        }
        else
        {
            EXPECT_TRUE(Texto(dlg, "WxEdit3").empty());
            EXPECT_FALSE(Habilitado(dlg, "WxEdit3"));
            EXPECT_TRUE(Habilitado(dlg, "WxButton5"));
        }
        EXPECT_TRUE(Habilitado(dlg, "WxEdit2"));
        EXPECT_TRUE(Habilitado(dlg, "WxButton6"));
        EXPECT_EQ(Texto(dlg, "WxEdit2"), wxString::FromUTF8(c.x));
    }
}

TEST_F(Evaluacion, OtroValorYOtraConstruccion)
{
    Calcula(kParabola);
    Escribe(dlg, "WxEdit2", "2");
    Pulsa(dlg, "WxButton5");
    ASSERT_EQ(Texto(dlg, "WxEdit3"), wxString("7.0000000000"));

    // "Otro Valor" empties both fields and opens "Evaluar" again
    Pulsa(dlg, "WxButton6");
    EXPECT_TRUE(Texto(dlg, "WxEdit2").empty());
    EXPECT_TRUE(Texto(dlg, "WxEdit3").empty());
    EXPECT_FALSE(Habilitado(dlg, "WxEdit3"));
    EXPECT_TRUE(Habilitado(dlg, "WxEdit2"));
    EXPECT_TRUE(Habilitado(dlg, "WxButton5"));
    EXPECT_FALSE(Habilitado(dlg, "WxButton6"));

    // a new "Calcular" opens "Evaluar" and keeps the shown value; the next
    // value replaces it
    Escribe(dlg, "WxEdit2", "2");
    Pulsa(dlg, "WxButton5");
    Pulsa(dlg, "WxButton2");
    EXPECT_TRUE(Habilitado(dlg, "WxButton5"));
    EXPECT_EQ(Texto(dlg, "WxEdit3"), wxString("7.0000000000"));
    EXPECT_EQ(Texto(dlg, "WxEdit2"), wxString("2"));
    Escribe(dlg, "WxEdit2", "1");
    Pulsa(dlg, "WxButton5");
    EXPECT_EQ(Texto(dlg, "WxEdit3"), wxString("3.0000000000"));
    EsperaCajas({});
}

// The point cells are tested again before the build: a cell spoilt or emptied
// since "Calcular" is listed and nothing is evaluated.
TEST_F(Evaluacion, CeldasCambiadasTrasCalcular)
{
    struct Caso
    {
        const char* nombre;
        int fila, col;
        const char* texto;
        const char* lista;  // nullptr: valid, the current cells are used
        const char* valor;
    };
    const Caso casos[] = {
        // an emptied y
        {"vacia", 1, 1, "", "(2,2) ", nullptr},
        // a fault typed into an x
        {"falta", 2, 0, "2x", "(3,1) ", nullptr},
        // a valid change: the polynomial of the current cells, through (2, 9)
        {"valida", 2, 1, "9", nullptr, "9.0000000000"},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        Reinicia();
        Calcula(kParabola);
        EditaCelda(Puntos(), c.fila, c.col, c.texto);
        Escribe(dlg, "WxEdit2", "2");
        Pulsa(dlg, "WxButton5");
        EXPECT_EQ(Texto(dlg, "WxEdit1"), wxString("1.0000*x^2+1.0000*x^1+1.0000")) << "the last build stays shown";
        if (c.lista)
        {
            EsperaCajas({CajaSintaxis()});
            EXPECT_EQ(Texto(dlg, "WxEdit7"), wxString(c.lista));
            EXPECT_EQ(Control<wxTextCtrl>(dlg, "WxEdit7")->GetInsertionPoint(), 0) << "the list shows its first cells";
            EXPECT_TRUE(Habilitado(dlg, "WxEdit7"));
            EXPECT_TRUE(Habilitado(dlg, "WxStaticText11"));
            EXPECT_TRUE(Texto(dlg, "WxEdit3").empty());
            EXPECT_TRUE(Habilitado(dlg, "WxButton5"));
        }
        else
        {
            EsperaCajas({});
            EXPECT_EQ(Texto(dlg, "WxEdit3"), wxString(c.valor));
            EXPECT_TRUE(Texto(dlg, "WxEdit7").empty());
        }
    }
}

// Two points with the same x: no message; the value is what the formatted
// output gives for a value that is not finite.
TEST_F(Evaluacion, AbscisasIguales)
{
    Calcula({{"1", "1"}, {"1", "2"}});
    Escribe(dlg, "WxEdit2", "2");
    Pulsa(dlg, "WxButton5");
    EsperaCajas({});
    const wxString valor = Texto(dlg, "WxEdit3");
    EXPECT_NE(valor.Find("nan"), wxNOT_FOUND) << valor;
}

// The census table, near 2000: every one of the ten decimals is the exact
// value's, at the table's points and between them.
TEST_F(Evaluacion, CensoAlDecimalMostrado)
{
    Calcula({std::begin(prueba::kCenso), std::end(prueba::kCenso)});
    const wxString texto = Texto(dlg, "WxEdit1");
    ASSERT_FALSE(texto.empty());
    for (const prueba::ValorCenso& v : prueba::kValoresCenso)
    {
        const wxString x = wxString(v.x).BeforeFirst('.');
        SCOPED_TRACE(x);
        Escribe(dlg, "WxEdit2", x);
        Pulsa(dlg, "WxButton5");
        EsperaCajas({});
        EXPECT_EQ(Texto(dlg, "WxEdit3"), wxString(v.diez));
        EXPECT_EQ(Texto(dlg, "WxEdit1"), texto);
        Pulsa(dlg, "WxButton6");
    }
}

} // namespace
