#include <iterator>

#include "Censo.h"
#include "PolidifPrueba.h"

// 1 + x^2 at the x typed as an expression.
TEST_F(PruebaPolidif, ValorEnX)
{
    struct
    {
        const char* x;
        const char* valor;
    } const casos[] = {
        {"2", "5.0000000"},         // a whole number
        {"1/2", "1.2500000"},       // an expression
        {"-3", "10.0000000"},       // unary minus
        {"sqr(9)-1", "5.0000000"},  // a function
        {"x", "1.0000000"},         // a letter that was never set counts as 0
        {"10^200", "inf"},          // overflow: no message, what the formatting gives
    };
    UnoMasXCuadrado();
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.x);
        Escribe(dlg, "WxEdit2", U(c.x));
        Pulsa(dlg, "WxButton7");
        EXPECT_EQ(Texto(dlg, "WxEdit3"), U(c.valor));
        EXPECT_TRUE(Mensajes().empty());
        EXPECT_TRUE(Habilitado(dlg, "WxEdit3"));
        EXPECT_TRUE(Habilitado(dlg, "WxButton8"));
        EXPECT_FALSE(Habilitado(dlg, "WxButton7"));
        EXPECT_FALSE(Habilitado(dlg, "WxEdit2"));
        EXPECT_EQ(Texto(dlg, "WxEdit2"), U(c.x));
        EXPECT_EQ(Texto(dlg, "WxEdit1"), wxT("1.0000*x^2+1.0000"));

        Pulsa(dlg, "WxButton8");  // "Otro Valor"
        EXPECT_EQ(Texto(dlg, "WxEdit2"), wxString());
        EXPECT_EQ(Texto(dlg, "WxEdit3"), wxString());
        EXPECT_FALSE(Habilitado(dlg, "WxEdit3"));
        EXPECT_TRUE(Habilitado(dlg, "WxEdit2"));
        EXPECT_TRUE(Habilitado(dlg, "WxButton7"));
        EXPECT_FALSE(Habilitado(dlg, "WxButton8"));
    }
}

// An empty or faulty x: one box, nothing written, "Evaluar" stays open.
TEST_F(PruebaPolidif, XRechazada)
{
    struct
    {
        const char* x;
        const char* caja;
        const char* titulo;
    } const casos[] = {
        {"", "Inserte un valor a evaluar", "Información"},
        {"2x", "Error de Sintaxis en los parametros", "Error"},  // a digit followed by a letter
        {"(1", "Error de Sintaxis en los parametros", "Error"},
        {"2 x", "Error de Sintaxis en los parametros", "Error"},  // the blank is dropped
    };
    UnoMasXCuadrado();
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.x);
        Escribe(dlg, "WxEdit2", U(c.x));
        Pulsa(dlg, "WxButton7");
        ASSERT_EQ(cajas.cajas().size(), 1u);
        EXPECT_EQ(cajas.cajas()[0].mensaje, U(c.caja));
        EXPECT_EQ(cajas.cajas()[0].titulo, U(c.titulo));
        EXPECT_EQ(Texto(dlg, "WxEdit3"), wxString());
        EXPECT_TRUE(Habilitado(dlg, "WxButton7"));
        EXPECT_TRUE(Habilitado(dlg, "WxEdit2"));
        EXPECT_FALSE(Habilitado(dlg, "WxButton8"));
        cajas.limpia();
    }
}

// A decimal choice after an evaluation opens x again; the next value replaces the last.
TEST_F(PruebaPolidif, OtroValorTrasElegirDecimales)
{
    UnoMasXCuadrado();
    Escribe(dlg, "WxEdit2", wxT("2"));
    Pulsa(dlg, "WxButton7");
    EligeOpcion(dlg, "WxChoice3", 3);
    EXPECT_TRUE(Habilitado(dlg, "WxEdit2"));
    EXPECT_TRUE(Habilitado(dlg, "WxButton7"));
    EXPECT_EQ(Texto(dlg, "WxEdit2"), wxT("2"));
    EXPECT_EQ(Texto(dlg, "WxEdit3"), wxT("5.0000000"));
    Escribe(dlg, "WxEdit2", wxT("0.5"));
    Pulsa(dlg, "WxButton7");
    EXPECT_EQ(Texto(dlg, "WxEdit3"), wxT("1.2500000"));
    EXPECT_TRUE(Mensajes().empty());
}

// "Evaluar" builds again from the current fit table, not from the text shown.
TEST_F(PruebaPolidif, EvaluarConOtroTramo)
{
    UnoMasXCuadrado();
    Ajuste({"2", "3"});  // the line 3x - 1 through points 2 and 3
    Escribe(dlg, "WxEdit2", wxT("0"));
    Pulsa(dlg, "WxButton7");
    EXPECT_EQ(Texto(dlg, "WxEdit3"), wxT("-1.0000000"));
    EXPECT_EQ(Texto(dlg, "WxEdit1"), wxT("1.0000*x^2+1.0000"));
    EXPECT_TRUE(Mensajes().empty());
}

// The census table, near 2000: every shown digit is the exact value's, at the
// table's points and between them, through the whole table and through a run
// inside it; the polynomial text stays as "Polinomio" wrote it.
TEST_F(PruebaPolidif, CensoAlDecimalMostrado)
{
    struct
    {
        std::vector<const char*> ajuste;
        const char* x;
        const char* valor;  // from tests/comun/valores_interpolacion.py
    } const casos[] = {
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "1955", "164.8126968"},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "1945", "139.2692490"},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "1900", "76.0000000"},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "1990", "249.6000000"},
        // points 3 to 6: inside the run and past it
        {{"3", "4", "5", "6"}, "1935", "127.1312500"},
        {{"3", "4", "5", "6"}, "1990", "693.7000000"},
    };
    Polinomio({std::begin(prueba::kCenso), std::end(prueba::kCenso)},
              {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    const wxString texto = Texto(dlg, "WxEdit1");
    ASSERT_FALSE(texto.empty());
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.x);
        Ajuste(c.ajuste);
        Escribe(dlg, "WxEdit2", U(c.x));
        Pulsa(dlg, "WxButton7");
        EXPECT_EQ(Texto(dlg, "WxEdit3"), U(c.valor));
        EXPECT_EQ(Texto(dlg, "WxEdit1"), texto);
        EXPECT_TRUE(Mensajes().empty());
        Pulsa(dlg, "WxButton8");  // "Otro Valor"
    }
}

// Two points with the same x: no message, and a value that is not a number,
// written as the formatted output writes it, at the repeated x as elsewhere.
TEST_F(PruebaPolidif, XRepetida)
{
    Polinomio({{"1", "1"}, {"1", "2"}}, {"1", "2"});
    for (const char* x : {"0", "1", "2"})
    {
        SCOPED_TRACE(x);
        Escribe(dlg, "WxEdit2", U(x));
        Pulsa(dlg, "WxButton7");
        const wxString valor = Texto(dlg, "WxEdit3");
        EXPECT_NE(valor.Find(wxT("nan")), wxNOT_FOUND) << valor;
        EXPECT_TRUE(Mensajes().empty());
        Pulsa(dlg, "WxButton8");
    }
}
