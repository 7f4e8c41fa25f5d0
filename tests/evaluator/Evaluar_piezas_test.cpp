/*
 * Checks the tokenizer's pieces against hand-built expectations, field by field. Pieza mirrors the
 * five getters of Pieza_Simple, and the helpers build one piece per kind: 1 function, 2 opening, 3
 * closing, 4 operator, 5 number, 6 variable. Each case gets a fresh Evaluar, runs
 * EvaluarAcceso::Tokeniza on the text and then reads EvaluarAcceso::Tokens. A second test maps
 * each of thirteen names to the codes 1 to 13 in list order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Comun.h"

namespace
{

struct Pieza
{
    int tipo;
    int funcion;
    char operador;
    double numero;
    int variable;
};

struct CasoPiezas
{
    const char* texto;  // given straight to the tokenizer
    std::vector<Pieza> piezas;
};

// Fields a kind does not use hold '0' as operator and zero elsewhere, because every field is
// compared for every piece.
const Pieza ABRE{2, 0, '0', 0, 0};
const Pieza CIERRA{3, 0, '0', 0, 0};
Pieza Num(double v) { return {5, 0, '0', v, 0}; }
Pieza Op(char c) { return {4, 0, c, 0, 0}; }
// The variable is an index from 'a', so Var('x') is 23.
Pieza Var(char c) { return {6, 0, '0', 0, c - 'a'}; }
Pieza Fun(int codigo) { return {1, codigo, '0', 0, 0}; }

const CasoPiezas kPiezas[] = {
    // a function of x with a sine: numbers, operators, a variable and a function
    {"(3*x^2-sen(x)/2)",
     {ABRE, Num(3), Op('*'), Var('x'), Op('^'), Num(2), Op('-'), Fun(2), Var('x'), CIERRA, Op('/'), Num(2), CIERRA}},
    // a function piece stands for its "(" as well
    {"(2.5*sen(x)-1)", {ABRE, Num(2.5), Op('*'), Fun(2), Var('x'), CIERRA, Op('-'), Num(1), CIERRA}},
    {"(12.50)", {ABRE, Num(12.5), CIERRA}},                              // one number
    {"(007)", {ABRE, Num(7), CIERRA}},                                   // leading zeros
    {"(0.1)", {ABRE, Num(0.1), CIERRA}},                                 // 1 / 10 + 0
    {"((0-1)#x)", {ABRE, ABRE, Num(0), Op('-'), Num(1), CIERRA, Op('#'), Var('x'), CIERRA}},
    {"(x)", {ABRE, Var('x'), CIERRA}},                                   // x before the final ")"
    {"(x", {ABRE, Var('x')}},                                            // x as the very last byte
    {"(z+a)", {ABRE, Var('z'), Op('+'), Var('a'), CIERRA}},
    {"(abc(x))", {ABRE, Fun(15), Var('x'), CIERRA, CIERRA}},             // unknown name: code 15
    {"2 3", {Num(2), Num(3)}},                                           // other bytes end a number
    {"(rcb(1)+sin(1)+acs(1)+cei(1))",
     {ABRE, Fun(13), Num(1), CIERRA, Op('+'), Fun(1), Num(1), CIERRA, Op('+'), Fun(7), Num(1), CIERRA, Op('+'),
      Fun(10), Num(1), CIERRA, CIERRA}},
    {"se", {Fun(15)}},                                                   // a name cut short by the end
    {".5", {Num(0.5)}},
};

TEST(EvaluarPiezas, TokensDelTexto)
{
    for (const CasoPiezas& c : kPiezas)
    {
        SCOPED_TRACE(c.texto);
        Evaluar e;
        EvaluarAcceso::Tokeniza(e, c.texto);
        const std::vector<Pieza_Simple>& t = EvaluarAcceso::Tokens(e);
        // An assertion, not an expectation, so that a size mismatch stops before t[k] is read out
        // of range.
        ASSERT_EQ(c.piezas.size(), t.size());
        for (size_t k = 0; k < t.size(); ++k)
        {
            SCOPED_TRACE(k);
            EXPECT_EQ(c.piezas[k].tipo, t[k].getTipo());
            EXPECT_EQ(c.piezas[k].funcion, t[k].getFuncion());
            EXPECT_EQ(c.piezas[k].operador, t[k].getOperador());
            // A tolerance of a few ulps, because a value such as 0.1 is built as 1 / 10 + 0 and
            // not parsed in one step.
            EXPECT_DOUBLE_EQ(c.piezas[k].numero, t[k].getNumero());
            EXPECT_EQ(c.piezas[k].variable, t[k].getVariable());
        }
    }
}

TEST(EvaluarPiezas, CodigosDeLasTreceFunciones)
{
    const char* nombres[] = {"sin", "sen", "cos", "tan", "abs", "asn", "acs", "atn", "log", "cei", "exp", "sqr", "rcb"};
    for (int codigo = 1; codigo <= 13; ++codigo)
    {
        SCOPED_TRACE(nombres[codigo - 1]);
        Evaluar e;
        EvaluarAcceso::Tokeniza(e, std::string("(") + nombres[codigo - 1] + "(x))");
        const std::vector<Pieza_Simple>& t = EvaluarAcceso::Tokens(e);
        // "(sen(x))" gives opening, function, variable, closing, closing, so the function piece is
        // at index 1.
        ASSERT_EQ(5u, t.size());
        EXPECT_EQ(1, t[1].getTipo());
        EXPECT_EQ(codigo, t[1].getFuncion());
    }
}

}  // namespace
