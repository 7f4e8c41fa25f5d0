// Syntax codes and values of the texts of fields and cells, as the dialogs read them.

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "Arnes.h"
#include "Expresiones.h"

namespace
{
struct CasoSintaxis
{
    const char* texto;  // UTF-8, as the control holds it
    int codigo;
    const char* nota;
};

const CasoSintaxis kSintaxis[] = {
    {"", 5, "empty cell normalises to ()"},
    {"x^2-2", 0, "valid function"},
    {"SEN(X)", 0, "upper case read as lower"},
    {"2 x", 13, "blank dropped: reads 2x"},
    {"1,5", 0, "comma dropped: reads 15"},
    {"x\xc2\xb2+1", 0, "non-ASCII superscript dropped: x+1"},
    {"Bisecci\xc3\xb3n", 15, "accented letter dropped, four letters remain"},
    {"\xc3\xb1", 5, "only non-ASCII: ()"},
    {"2++4", 1, "two operators"},
    {"sin(x", 4, "unbalanced"},
};

TEST(VerificaSintaxis, CodesOfFieldTexts)
{
    Evaluar ev;
    for (const CasoSintaxis& c : kSintaxis)
    {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(VerificaSintaxis(ev, wxString::FromUTF8(c.texto)), c.codigo);
    }
}

TEST(VerificaSintaxis, ExplanationIsUnicode)
{
    Evaluar ev;
    EXPECT_EQ(MensajeSintaxis(ev, 1), U("1. Dos o más operadores están seguidos. Ejemplo: 2++4, 5-*3"));
    EXPECT_EQ(MensajeSintaxis(ev, 16), U("16. Función inexistente. Ejemplo: 5*alo(78)"));
    EXPECT_EQ(MensajeSintaxis(ev, 0), MensajeSintaxis(ev, 25));
}

struct CasoValor
{
    const char* texto;
    bool conX;
    double x;
    double valor;
    const char* nota;
};

const CasoValor kValores[] = {
    {"2*3", false, 0, 6, "constant"},
    {"sqr(16)", false, 0, 4, "function of a constant"},
    {"-2^2", false, 0, 4, "unary minus binds first"},
    {"x^2-2", true, 3, 7, "function of x"},
    {"3*x^2-sen(x)/2", true, 2, 11.545351286587159, "a function of x with a sine"},
    {"1/0", false, 0, INFINITY, "division by zero is infinite, not an error"},
};

TEST(ValorExpresion, ValuesOfCheckedTexts)
{
    Evaluar ev;
    for (const CasoValor& c : kValores)
    {
        SCOPED_TRACE(c.nota);
        const double v = ValorExpresion(ev, wxString::FromUTF8(c.texto), c.conX ? &c.x : nullptr);
        if (std::isinf(c.valor))
            EXPECT_EQ(v, c.valor);
        else
            EXPECT_NEAR(v, c.valor, 1e-12);
    }
}

TEST(ValorExpresion, CompiledOnceEvaluatedForEachX)
{
    Evaluar ev;
    ASSERT_TRUE(CompilaExpresion(ev, wxT("2*x")));
    EXPECT_EQ(ValorEn(ev, 3), 6);
    EXPECT_EQ(ValorEn(ev, 4), 8);
    // A new text replaces the steps and keeps x.
    ASSERT_TRUE(CompilaExpresion(ev, wxT("x+1")));
    EXPECT_EQ(ev.Calcular(), 5);
}

// The handlers' f(x): the text compiled once, valued at each x as ValorExpresion
// values it, whatever was compiled in the same evaluator before.
TEST(ValorExpresion, FunctionOfXAtEachX)
{
    Evaluar ev;
    ASSERT_TRUE(CompilaExpresion(ev, wxT("5")));
    const std::function<double(double)> f = FuncionDeX(ev, wxT("3*x^2-sen(x)/2"));
    for (double x : {2.0, 0.0, -1.5})
    {
        Evaluar otro;
        EXPECT_EQ(f(x), ValorExpresion(otro, wxT("3*x^2-sen(x)/2"), &x)) << x;
    }
}

// A field may hold anything: 100 kB of random bytes (as Latin-1 characters,
// control characters included) is checked and valued without a fault.
TEST(VerificaSintaxis, HugeFieldOfArbitraryBytes)
{
    std::mt19937 azar(12345);
    for (int vuelta = 0; vuelta < 3; ++vuelta)
    {
        wxString texto;
        for (int i = 0; i < 100000; ++i)
        {
            const wxUniChar c = vuelta == 2 ? wxUniChar("x+-*/^().0123"[azar() % 13])
                                            : wxUniChar(1 + azar() % 255);
            texto += c;
        }
        Evaluar ev;
        const int codigo = VerificaSintaxis(ev, texto);
        EXPECT_GE(codigo, 0);
        EXPECT_LE(codigo, 25);
        const double x = 1.5;
        (void)ValorExpresion(ev, texto, &x);
    }
}
}  // namespace
