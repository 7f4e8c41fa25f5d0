#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Comun.h"

namespace
{

// The reduction exactly as the index arithmetic reads, on a plain vector that erases:
// the reference that the linked representation must match step for step. An access
// outside the list ends it as invalid (no steps), as does a list that does not collapse.
struct Referencia
{
    std::vector<Pieza_Simple> t;
    std::vector<Pieza_Ejecuta> s;
    int contador = 0;
    bool invalida = false;

    int Tam() const { return static_cast<int>(t.size()); }

    void Operador(char op1, char op2, int inicio)
    {
        int p = inicio + 1;
        do
        {
            if (p >= Tam())
            {
                invalida = true;
                return;
            }
            if (t[p].getTipo() == 4 && (t[p].getOperador() == op1 || t[p].getOperador() == op2))
            {
                if (p + 1 >= Tam())
                {
                    invalida = true;
                    return;
                }
                const Pieza_Simple a = t[p - 1], b = t[p + 1];
                s.emplace_back(0, a.getTipo(), a.getNumero(), a.getVariable(), a.getAcumula(), t[p].getOperador(),
                               b.getTipo(), b.getNumero(), b.getVariable(), b.getAcumula());
                t.erase(t.begin() + p);
                t.erase(t.begin() + p);
                p = p - 1;
                t[p].setAcumula(contador++);
            }
            p = p + 1;
        } while (p < Tam() && t[p].getTipo() != 3);
    }

    void Ejecucion()
    {
        contador = 0;
        if (t.empty())
            return;
        int i = Tam() - 1;
        do
        {
            if (t[i].getTipo() == 2 || t[i].getTipo() == 1)
            {
                const char niveles[4][2] = {{'#', '#'}, {'^', '^'}, {'*', '/'}, {'+', '-'}};
                for (auto& n : niveles)
                    if (!invalida)
                        Operador(n[0], n[1], i);
                if (invalida || i + 2 >= Tam())
                {
                    invalida = true;
                    break;
                }
                const Pieza_Simple a = t[i + 1];
                s.emplace_back(t[i].getFuncion(), a.getTipo(), a.getNumero(), a.getVariable(), a.getAcumula(), '+',
                               5, 0.0, 0, 0);
                t[i + 1].setAcumula(contador++);
                t.erase(t.begin() + i);
                t.erase(t.begin() + i + 1);
            }
            i = i - 1;
        } while (i >= 0);
        bool valida = !invalida && t.size() == 1 && !s.empty() && t[0].getTipo() == 7 &&
                      t[0].getAcumula() == static_cast<int>(s.size()) - 1;
        for (size_t k = 0; valida && k < s.size(); ++k)
        {
            if (s[k].getTipoOperA() == 7 && s[k].getAcumulaA() >= static_cast<int>(k))
                valida = false;
            if (s[k].getTipoOperB() == 7 && s[k].getAcumulaB() >= static_cast<int>(k))
                valida = false;
        }
        if (!valida)
            s.clear();
    }
};

bool MismoNumero(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Production steps against the reference's, field by field.
void ComparaConReferencia(const std::string& texto)
{
    SCOPED_TRACE(texto);
    Evaluar e;
    EvaluarAcceso::Tokeniza(e, texto);
    Referencia r;
    r.t = EvaluarAcceso::Tokens(e);
    r.Ejecucion();

    std::string copia = texto;
    e.Analizar(&copia[0]);
    const std::vector<Pieza_Ejecuta>& p = EvaluarAcceso::Pasos(e);
    ASSERT_EQ(r.s.size(), p.size());
    for (size_t k = 0; k < p.size(); ++k)
    {
        SCOPED_TRACE(k);
        const Pieza_Ejecuta &a = r.s[k], &b = p[k];
        ASSERT_EQ(a.getFuncion(), b.getFuncion());
        ASSERT_EQ(a.getTipoOperA(), b.getTipoOperA());
        ASSERT_TRUE(MismoNumero(a.getNumeroA(), b.getNumeroA()));
        ASSERT_EQ(a.getVariableA(), b.getVariableA());
        ASSERT_EQ(a.getAcumulaA(), b.getAcumulaA());
        ASSERT_EQ(a.getOperador(), b.getOperador());
        ASSERT_EQ(a.getTipoOperB(), b.getTipoOperB());
        ASSERT_TRUE(MismoNumero(a.getNumeroB(), b.getNumeroB()));
        ASSERT_EQ(a.getVariableB(), b.getVariableB());
        ASSERT_EQ(a.getAcumulaB(), b.getAcumulaB());
    }
    for (double x : {-1.5, 0.0, 2.0})
    {
        e.ValorVariable('x', x);
        const double v = e.Calcular();
        if (p.empty())
        {
            EXPECT_TRUE(std::isnan(v));
        }
    }
}

std::string Aleatorio(std::mt19937& g, const std::string& letras, size_t largo)
{
    std::uniform_int_distribution<size_t> d(0, letras.size() - 1);
    std::string s;
    for (size_t k = 0; k < largo; ++k)
        s.push_back(letras[d(g)]);
    return s;
}

TEST(EvaluarRobustez, ReduccionIgualALaReferencia)
{
    // Hand-picked shapes, checked or not, then random texts weighted toward the
    // pieces that drive the index arithmetic.
    const char* fijos[] = {"(3*x^2-sen(x)/2)", "((x+1)*(x-1))", "(1++2)", "(1*+2)", "(1+*2)", "()", "(()", "())",
                           "((", "))", ")(", "(+)", "(1+)", "(+1)", "(x)(y)", "1+2", "(1+2", "1+2)", "(sen()",
                           "(sen(x)", "sen(x))", "(-)", "(#)", "((0-1)#(0-1)#3)", "(2^3^2)", "(1)(2)", "(()())", "x",
                           "(abs((0-1)#2.7))", "(1 2 3 4)", "((((1 2 3 4 5)", "(+*/^#-)", "())(("};
    for (const char* f : fijos)
        ComparaConReferencia(f);

    std::mt19937 g(12345);
    const std::string piezas = "((())))+-*/^#x1.2sen(cos(";
    const std::string validas = "(()x+-*/^12.3";
    int chequeadas = 0;
    for (int k = 0; k < 20000; ++k)
    {
        const std::string t = Aleatorio(g, k % 2 ? piezas : validas, 1 + k % 37);
        ComparaConReferencia(t);
        // Checked texts too: the normalised, rewritten form the programs compile.
        Evaluar e;
        if (Sintaxis(e, t) == 0)
        {
            ++chequeadas;
            ComparaConReferencia(Reescribe(e, t));
        }
        if (HasFatalFailure())
            return;
    }
    EXPECT_GT(chequeadas, 100);  // random text does reach valid text now and then

    // Valid text by the grammar, rewritten as the programs compile it.
    Gramatica gramatica(99);
    for (int k = 0; k < 5000 && !HasFatalFailure(); ++k)
    {
        double valor;
        bool finito;
        const std::string t = gramatica.Genera(0.5, valor, finito);
        Evaluar e;
        ComparaConReferencia(Reescribe(e, t));
    }
}

// Whatever the text, once it passed the check: one kind-7 piece left, steps that
// only look back, function codes 0..13, a value for any x.
TEST(EvaluarRobustez, InvarianteEnTextoValido)
{
    Gramatica gramatica(777);
    for (int k = 0; k < 5000; ++k)
    {
        double valor;
        bool finito;
        const std::string t = gramatica.Genera(0.75, valor, finito);
        SCOPED_TRACE(t);
        Evaluar e;
        ASSERT_EQ(0, e.ProcesaTexto(t.c_str(), Evaluar::CHEQUEA | Evaluar::COMPILA));
        const std::vector<Pieza_Ejecuta>& p = EvaluarAcceso::Pasos(e);
        ASSERT_FALSE(p.empty());
        const std::vector<Pieza_Simple> resto = EvaluarAcceso::Restantes(e);
        ASSERT_EQ(1u, resto.size());
        ASSERT_EQ(7, resto[0].getTipo());
        for (size_t s = 0; s < p.size(); ++s)
        {
            ASSERT_LE(0, p[s].getFuncion());
            ASSERT_GE(13, p[s].getFuncion());
            if (p[s].getTipoOperA() == 7)
            {
                ASSERT_LT(p[s].getAcumulaA(), static_cast<int>(s));
            }
            if (p[s].getTipoOperB() == 7)
            {
                ASSERT_LT(p[s].getAcumulaB(), static_cast<int>(s));
            }
        }
        e.ValorVariable('x', 0.75);
        e.Calcular();
    }
}

// The compiled program against the literal loop over the steps: same value and same
// step values after every call, also along a run of x that makes some calls return early.
void ComparaCalculo(const std::string& texto)
{
    SCOPED_TRACE(texto);
    Evaluar rapido, literal;
    std::string a = texto, b = texto;
    rapido.Analizar(&a[0]);
    literal.Analizar(&b[0]);
    // Not-a-number first: that call ends at the first use of x, so the steps after it
    // are shown unreached until a later call gets past them.
    const double xs[] = {std::nan(""), 0.5, 0.0, -1.0, 1e308, 2.0, -0.0, 1.0, 3.0};
    for (double x : xs)
    {
        rapido.ValorVariable('x', x);
        literal.ValorVariable('x', x);
        const double v = rapido.Calcular();
        const double w = EvaluarAcceso::CalcularPasoAPaso(literal);
        ASSERT_TRUE(MismoNumero(w, v) && std::signbit(w) == std::signbit(v)) << "x = " << x << ": " << w << " vs " << v;
        const std::vector<Pieza_Ejecuta>& p = EvaluarAcceso::Pasos(rapido);
        const std::vector<Pieza_Ejecuta>& q = EvaluarAcceso::Pasos(literal);
        ASSERT_EQ(q.size(), p.size());
        for (size_t k = 0; k < p.size(); ++k)
            ASSERT_TRUE(MismoNumero(q[k].getValorPieza(), p[k].getValorPieza())) << "step " << k;
    }
}

TEST(EvaluarRobustez, ProgramaIgualAlRecorridoLiteral)
{
    Gramatica gramatica(31);
    for (int k = 0; k < 3000 && !HasFatalFailure(); ++k)
    {
        double valor;
        bool finito;
        const std::string t = gramatica.Genera(0.5, valor, finito);
        Evaluar e;
        ComparaCalculo(Reescribe(e, t));
    }
    // Unchecked text: operands of other kinds, skipped code-15 steps, odd operators.
    std::mt19937 g(4242);
    const std::string piezas = "((())))+-*/^#x1.20sen(abc(";
    for (int k = 0; k < 20000 && !HasFatalFailure(); ++k)
        ComparaCalculo(Aleatorio(g, piezas, 1 + k % 23));
    const char* fijos[] = {"(1*+2)", "(abc(x)+1)", "(1+*2)", "((0-1)#x)", "(x-0)", "(0*x)", "((x))"};
    for (const char* f : fijos)
        ComparaCalculo(f);
}

// The whole pipeline on one text as the programs run it, then the same bytes
// compiled with no check; the work it took, as the evaluator counts it.
unsigned long long Tuberia(const std::string& texto, int& codigo)
{
    Evaluar e;
    codigo = e.ProcesaTexto(texto.c_str(), Evaluar::CHEQUEA);
    char mensaje[84];
    e.MensajeSintaxis(codigo, mensaje);
    e.ProcesaTexto(texto.c_str(), Evaluar::COMPILA);
    e.ValorVariable('x', 1.5);
    e.Calcular();
    std::string crudo = texto;
    e.Analizar(&crudo[0]);
    e.Calcular();
    return EvaluarAcceso::Trabajo(e);
}

std::string Repite(const std::string& s, size_t veces)
{
    std::string r;
    r.reserve(s.size() * veces);
    for (size_t k = 0; k < veces; ++k)
        r += s;
    return r;
}

std::string BytesAleatorios(size_t largo, unsigned semilla)
{
    std::mt19937 g(semilla);
    std::string s;
    for (size_t k = 0; k < largo; ++k)
    {
        char c = static_cast<char>(g() & 0xff);
        s.push_back(c == '\0' ? 'x' : c);
    }
    return s;
}

struct CasoLargo
{
    const char* nombre;
    std::string (*texto)(size_t bytes);  // about that many bytes
    int codigo;                          // -1: any
};

const CasoLargo kLargos[] = {
    {"arbitrary bytes", [](size_t n) { return BytesAleatorios(n, 1); }, -1},
    {"arbitrary bytes, another seed", [](size_t n) { return BytesAleatorios(n, 2); }, -1},
    {"long sum", [](size_t n) { return "x" + Repite("+x", n / 2); }, 0},
    {"long product with unary minus", [](size_t n) { return "1" + Repite("*-1", n / 3); }, 0},
    {"deep nesting", [](size_t n) { return Repite("(", n / 2) + "x" + Repite(")", n / 2); }, 0},
    {"deep functions", [](size_t n) { return Repite("sen(", n / 5) + "x" + Repite(")", n / 5); }, 0},
    {"nested groups, each with an operator", [](size_t n) { return Repite("(x+", n / 4) + "x" + Repite(")", n / 4); }, 0},
    {"many opening parentheses", [](size_t n) { return Repite("(", n); }, 4},
    {"many closing parentheses", [](size_t n) { return Repite(")", n); }, 4},
    {"one long number", [](size_t n) { return Repite("9", n); }, 0},
    {"one long fraction", [](size_t n) { return "0." + Repite("9", n); }, 0},
    {"unchecked groups of many operands", [](size_t n) { return Repite("(", n / 2) + Repite("1 ", n / 4) + ")"; }, -1},
    {"alternating operators", [](size_t n) { return Repite("+-", n / 2); }, 1},
};

// Twice the text may take at most about twice the work: a step that grew with the
// square of the length would take four times.
TEST(EvaluarRobustez, TextosLargosConTrabajoLineal)
{
    const size_t n = 50 * 1024;
    for (const CasoLargo& c : kLargos)
    {
        SCOPED_TRACE(c.nombre);
        int codigo = 0, codigoDoble = 0;
        const unsigned long long trabajo = Tuberia(c.texto(n), codigo);
        const unsigned long long doble = Tuberia(c.texto(2 * n), codigoDoble);
        EXPECT_GE(trabajo, n / 2);  // the counter does see the work
        EXPECT_LE(doble, 2.5 * static_cast<double>(trabajo)) << trabajo << " then " << doble;
        if (c.codigo >= 0)
        {
            EXPECT_EQ(c.codigo, codigo);
            EXPECT_EQ(c.codigo, codigoDoble);
        }
    }
}

TEST(EvaluarRobustez, ValoresDeTextosLargos)
{
    const size_t n = 20000;
    EXPECT_EQ(static_cast<double>(n + 1), Valor("x" + Repite("+x", n), 1.0));
    EXPECT_EQ(-1.0, Valor("1" + Repite("*-1", 20001)));
    EXPECT_EQ(2.5, Valor(Repite("(", n) + "x" + Repite(")", n), 2.5));
    EXPECT_TRUE(std::isinf(Valor(Repite("9", 400))));  // too large for a double: +infinity
}

}  // namespace
