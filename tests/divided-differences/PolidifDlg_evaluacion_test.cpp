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
