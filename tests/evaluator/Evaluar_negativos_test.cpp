#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Comun.h"

namespace
{

struct CasoReescritura
{
    const char* normal;
    const char* reescrito;
};

const CasoReescritura kReescritura[] = {
    {"(-2^2)", "((0-1)#2^2)"},               // minus after the outer "("
    {"(2+-3^2)", "(2+(0-1)#3^2)"},           // minus after an operator
    {"(2^-x)", "(2^(0-1)#x)"},
    {"(2--3)", "(2-(0-1)#3)"},               // only the second minus is unary
    {"(sen(-x))", "(sen((0-1)#x))"},         // minus after a function's "("
    {"(--3)", "((0-1)#(0-1)#3)"},            // both passes on one text
    {"(x-1)", "(x-1)"},                      // binary minus untouched
    {"(2*x+sen(x)/4)", "(2*x+sen(x)/4)"},    // no minus: unchanged
    {"()", "()"},
    {"", ""},
    {"-", "-"},                              // a lone minus at the end reads the terminator only
    {"+-", "+(0-1)#"},
    {"(-", "((0-1)#"},
    {"(-(-(-x)))", "((0-1)#((0-1)#((0-1)#x)))"},
};

TEST(EvaluarNegativos, ReescribeElMenosUnario)
{
    for (const CasoReescritura& c : kReescritura)
    {
        SCOPED_TRACE(c.normal);
        Evaluar e;
        std::string fuente = c.normal;
        const std::string esperado = c.reescrito;
        // Exactly the size the result needs, plus a guard.
        std::vector<char> destino(esperado.size() + 1 + 8, '\x7f');
        EXPECT_EQ(0, e.ArreglaNegativos(destino.data(), &fuente[0]));
        EXPECT_EQ(esperado, std::string(destino.data()));
        for (size_t k = esperado.size() + 1; k < destino.size(); ++k)
            EXPECT_EQ('\x7f', destino[k]);
        EXPECT_EQ(c.normal, fuente);  // the source is left as it was
    }
}

TEST(EvaluarNegativos, PeorCasoCabeEnSeisVeces)
{
    // "+-" over and over grows 3.5 times: well inside the 6 * L + 1 the callers give.
    std::string fuente;
    for (int k = 0; k < 5000; ++k)
        fuente += k % 2 ? "+-" : "(-";
    std::vector<char> destino(6 * fuente.size() + 1);
    Evaluar e;
    ASSERT_EQ(0, e.ArreglaNegativos(destino.data(), &fuente[0]));
    EXPECT_EQ(fuente.size() / 2 * 7, std::string(destino.data()).size());
}

}  // namespace
