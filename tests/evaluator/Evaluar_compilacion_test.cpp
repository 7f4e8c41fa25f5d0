/*
 * Compiles expressions and checks the evaluator's step list against hand-written tables: each
 * step's function code, both operands, operator, and the value the last Calcular left in it.
 * Operands are compared only in the field their kind selects: 5 is a number, 6 a variable index, 7
 * an earlier step. Each case also checks that the tokens collapse into one kind-7 token naming the
 * last step. Further cases check that capitals and synonyms give the same steps, that an unknown
 * name is skipped, and that a second compile replaces the first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Comun.h"

namespace
{

// One operand as the step holds it: kind and the field that kind selects.
struct Operando
{
    int tipo;
    double valor;  // number (kind 5), variable index (6) or step number (7)
};

Operando N(double v) { return {5, v}; }
// Variables are counted from 'a', so V('x') holds index 23.
Operando V(char c) { return {6, static_cast<double>(c - 'a')}; }
Operando P(int paso) { return {7, static_cast<double>(paso)}; }

struct Paso
{
    int funcion;
    Operando a;
    char operador;
    Operando b;
    double valor;  // after Calcular
};

struct CasoPasos
{
    const char* texto;
    double x;
    std::vector<Paso> pasos;
};

// Values are traced by hand. For "3*x^2-sen(x)/2" at x=2, the steps give sin 2, then 2^2=4, then
// 3*4=12, then sin(2)/2, then their difference. Every list ends with a step that adds N(0) to the
// step before it. "2^3^2" gives 64, so it runs as (2^3)^2.
const CasoPasos kPasos[] = {
    {"3*x^2-sen(x)/2", 2,  // the function's group first, then the outer one
     {{2, V('x'), '+', N(0), std::sin(2.0)},
      {0, V('x'), '^', N(2), 4},
      {0, N(3), '*', P(1), 12},
      {0, P(0), '/', N(2), std::sin(2.0) / 2},
      {0, P(2), '-', P(3), 12 - std::sin(2.0) / 2},
      {0, P(4), '+', N(0), 12 - std::sin(2.0) / 2}}},
    {"(x+1)*(x-1)", 3,  // groups from right to left
     {{0, V('x'), '-', N(1), 2},
      {0, P(0), '+', N(0), 2},
      {0, V('x'), '+', N(1), 4},
      {0, P(2), '+', N(0), 4},
      {0, P(3), '*', P(1), 8},
      {0, P(4), '+', N(0), 8}}},
    {"5", 0, {{0, N(5), '+', N(0), 5}}},
    {"2+3*x", 1, {{0, N(3), '*', V('x'), 3}, {0, N(2), '+', P(0), 5}, {0, P(1), '+', N(0), 5}}},
    {"sen(cos(x))", 0,
     {{3, V('x'), '+', N(0), 1}, {2, P(0), '+', N(0), std::sin(1.0)}, {0, P(1), '+', N(0), std::sin(1.0)}}},
    {"((x))", 7, {{0, V('x'), '+', N(0), 7}, {0, P(0), '+', N(0), 7}, {0, P(1), '+', N(0), 7}}},
    {"2^3^2", 0, {{0, N(2), '^', N(3), 8}, {0, P(0), '^', N(2), 64}, {0, P(1), '+', N(0), 64}}},
    {"-2^2", 0,  // "#" ties the (0-1) group to the 2 before "^" acts
     {{0, N(0), '-', N(1), -1},
      {0, P(0), '+', N(0), -1},
      {0, P(1), '#', N(2), -2},
      {0, P(2), '^', N(2), 4},
      {0, P(3), '+', N(0), 4}}},
    {"x-y*2^2", 10,  // precedence in one group; y was never set
     {{0, N(2), '^', N(2), 4}, {0, V('y'), '*', P(0), 0}, {0, V('x'), '-', P(1), 10}, {0, P(2), '+', N(0), 10}}},
};

// Fields that the expected kind does not select are not compared, so they may hold anything.
void ComparaOperando(const Operando& esperado, int tipo, double numero, int variable, int acumula)
{
    EXPECT_EQ(esperado.tipo, tipo);
    if (esperado.tipo == 5)
    {
        EXPECT_DOUBLE_EQ(esperado.valor, numero);
    }
    if (esperado.tipo == 6)
    {
        EXPECT_EQ(static_cast<int>(esperado.valor), variable);
    }
    if (esperado.tipo == 7)
    {
        EXPECT_EQ(static_cast<int>(esperado.valor), acumula);
    }
}

TEST(EvaluarCompilacion, PasoAPaso)
{
    for (const CasoPasos& c : kPasos)
    {
        SCOPED_TRACE(c.texto);
        Evaluar e;
        // Compila runs no syntax check, so the text is checked here first.
        ASSERT_EQ(0, Sintaxis(e, c.texto));
        Compila(e, c.texto);
        e.ValorVariable('x', c.x);
        const double valor = e.Calcular();
        // The steps are read after Calcular, so each one holds its computed value.
        const std::vector<Pieza_Ejecuta>& pasos = EvaluarAcceso::Pasos(e);
        ASSERT_EQ(c.pasos.size(), pasos.size());
        for (size_t k = 0; k < pasos.size(); ++k)
        {
            SCOPED_TRACE(k);
            const Paso& p = c.pasos[k];
            const Pieza_Ejecuta& q = pasos[k];
            EXPECT_EQ(p.funcion, q.getFuncion());
            ComparaOperando(p.a, q.getTipoOperA(), q.getNumeroA(), q.getVariableA(), q.getAcumulaA());
            EXPECT_EQ(p.operador, q.getOperador());
            ComparaOperando(p.b, q.getTipoOperB(), q.getNumeroB(), q.getVariableB(), q.getAcumulaB());
            EXPECT_DOUBLE_EQ(p.valor, q.getValorPieza());
        }
        // The result of Calcular equals the value of the last step.
        EXPECT_DOUBLE_EQ(c.pasos.back().valor, valor);
        // The tokens collapsed into the result of the last step.
        const std::vector<Pieza_Simple> resto = EvaluarAcceso::Restantes(e);
        ASSERT_EQ(1u, resto.size());
        EXPECT_EQ(7, resto[0].getTipo());
        // The remaining token refers to the index of the last step, for example 5 when there are
        // six steps.
        EXPECT_EQ(static_cast<int>(pasos.size()) - 1, resto[0].getAcumula());
    }
}

TEST(EvaluarCompilacion, MayusculasYSinonimosDanLosMismosPasos)
{
    const char* pares[][2] = {{"SEN(X)", "sen(x)"}, {"2*X^2-Cos(x)", "2*x^2-cos(x)"}};
    for (auto& par : pares)
    {
        SCOPED_TRACE(par[0]);
        Evaluar a, b;
        Compila(a, par[0]);
        Compila(b, par[1]);
        // Only function, first-operand kind and variable, and operator are compared here; numbers,
        // the second operand and values are not.
        ASSERT_EQ(EvaluarAcceso::Pasos(a).size(), EvaluarAcceso::Pasos(b).size());
        for (size_t k = 0; k < EvaluarAcceso::Pasos(a).size(); ++k)
        {
            const Pieza_Ejecuta& p = EvaluarAcceso::Pasos(a)[k];
            const Pieza_Ejecuta& q = EvaluarAcceso::Pasos(b)[k];
            EXPECT_EQ(p.getFuncion(), q.getFuncion());
            EXPECT_EQ(p.getTipoOperA(), q.getTipoOperA());
            EXPECT_EQ(p.getVariableA(), q.getVariableA());
            EXPECT_EQ(p.getOperador(), q.getOperador());
        }
    }
    // Values are also compared at three points, with exact equality.
    for (double x : {-2.0, 0.3, 1.7})
        EXPECT_EQ(Valor("sin(x)", x), Valor("sen(x)", x));
}

TEST(EvaluarCompilacion, NombreDesconocidoSeSalta)
{
    // Text that skipped the check: the code-15 step is never computed and keeps 0.0.
    Evaluar e;
    Compila(e, "abc(x)+1");
    e.ValorVariable('x', 5);
    // The step with the unknown name keeps 0.0, so 0 + 1 gives 1.
    EXPECT_DOUBLE_EQ(1.0, e.Calcular());
    ASSERT_EQ(3u, EvaluarAcceso::Pasos(e).size());
    EXPECT_EQ(15, EvaluarAcceso::Pasos(e)[0].getFuncion());
    EXPECT_EQ(0.0, EvaluarAcceso::Pasos(e)[0].getValorPieza());
}

TEST(EvaluarCompilacion, OtraExpresionOlvidaLaAnterior)
{
    Evaluar e;
    Compila(e, "(x+1)*(x-1)");
    e.ValorVariable('x', 3);
    EXPECT_DOUBLE_EQ(8, e.Calcular());
    // Compiling again replaces the step list, two steps for "x/2". The x set before is kept, so
    // the result is 3/2 = 1.5.
    Compila(e, "x/2");  // new steps, same x
    EXPECT_EQ(2u, EvaluarAcceso::Pasos(e).size());
    EXPECT_DOUBLE_EQ(1.5, e.Calcular());
}

}  // namespace
