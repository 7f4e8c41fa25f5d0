#include <gtest/gtest.h>

#include <chrono>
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
    const std::vector<Pieza_Ejecuta>& p = e.PiezasEjecucion();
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
        std::string normal = Normaliza(e, t);
        if (e.EvaluaSintaxis(&normal[0]) == 0)
        {
            ++chequeadas;
            ComparaConReferencia(Reescribe(e, normal));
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
        ComparaConReferencia(Reescribe(e, Normaliza(e, t)));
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
        std::string normal = Normaliza(e, t);
        ASSERT_EQ(0, e.EvaluaSintaxis(&normal[0]));
        std::string reescrito = Reescribe(e, normal);
        e.Analizar(&reescrito[0]);
        const std::vector<Pieza_Ejecuta>& p = e.PiezasEjecucion();
        ASSERT_FALSE(p.empty());
        const std::vector<Pieza_Simple> resto = e.PiezasSimples();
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
    const double xs[] = {0.5, 0.0, -1.0, 1e308, 2.0, -0.0, 1.0, std::nan(""), 3.0};
    for (double x : xs)
    {
        rapido.ValorVariable('x', x);
        literal.ValorVariable('x', x);
        const double v = rapido.Calcular();
        const double w = EvaluarAcceso::CalcularPasoAPaso(literal);
        ASSERT_TRUE(MismoNumero(w, v) && std::signbit(w) == std::signbit(v)) << "x = " << x << ": " << w << " vs " << v;
        const std::vector<Pieza_Ejecuta>& p = rapido.PiezasEjecucion();
        const std::vector<Pieza_Ejecuta>& q = literal.PiezasEjecucion();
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
        ComparaCalculo(Reescribe(e, Normaliza(e, t)));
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

// The sanitizers slow everything down several times over; the limit is for the real build.
#if defined(__SANITIZE_ADDRESS__)
const double LIMITE_SEGUNDOS = 5.0;
#else
const double LIMITE_SEGUNDOS = 1.0;
#endif

double Segundos(std::chrono::steady_clock::time_point desde)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

// The whole pipeline on one text, as a caller with buffers sized from it would run it.
int Tuberia(Evaluar& e, std::string texto)
{
    std::vector<char> normal(texto.size() + 3);
    e.TransformaExpresion(normal.data(), &texto[0]);
    const int codigo = e.EvaluaSintaxis(normal.data());
    char mensaje[84];
    e.MensajeSintaxis(codigo, mensaje);
    std::vector<char> reescrito(6 * std::strlen(normal.data()) + 1);
    if (e.ArreglaNegativos(reescrito.data(), normal.data()) == 0)
        e.Analizar(reescrito.data());
    e.ValorVariable('x', 1.5);
    e.Calcular();
    return codigo;
}

struct CasoLargo
{
    const char* nombre;
    std::string texto;
    int codigo;  // -1: any
};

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

TEST(EvaluarRobustez, TextosDeCienKilobytes)
{
    const size_t K = 100 * 1024;
    const CasoLargo casos[] = {
        {"arbitrary bytes", BytesAleatorios(K, 1), -1},
        {"arbitrary bytes, another seed", BytesAleatorios(K, 2), -1},
        {"long sum", "x" + Repite("+x", K / 2), 0},
        {"long product with unary minus", "1" + Repite("*-1", K / 3), 0},
        {"deep nesting", Repite("(", K / 2) + "x" + Repite(")", K / 2), 0},
        {"deep functions", Repite("sen(", K / 4) + "x" + Repite(")", K / 4), 0},
        {"many opening parentheses", Repite("(", K), 4},
        {"many closing parentheses", Repite(")", K), 4},
        {"one long number", Repite("9", K), 0},
        {"one long fraction", "0." + Repite("9", K), 0},
        {"unchecked groups of many operands", Repite("(", K / 2) + Repite("1 ", K / 4) + ")", -1},
        {"alternating operators", Repite("+-", K / 2), 1},
    };
    for (const CasoLargo& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        Evaluar e;
        const auto inicio = std::chrono::steady_clock::now();
        const int codigo = Tuberia(e, c.texto);
        // The same bytes compiled without any check.
        std::string crudo = c.texto;
        e.Analizar(&crudo[0]);
        e.Calcular();
        EXPECT_LT(Segundos(inicio), LIMITE_SEGUNDOS);
        if (c.codigo >= 0)
        {
            EXPECT_EQ(c.codigo, codigo);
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
