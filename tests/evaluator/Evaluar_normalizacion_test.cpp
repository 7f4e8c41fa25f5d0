#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Comun.h"

namespace
{

struct CasoNormal
{
    std::string fuente;
    const char* normal;        // what TransformaExpresion writes
    const char* fuenteDespues; // the source after it (lower-cased in place)
};

const CasoNormal kNormalizacion[] = {
    {"", "()", ""},                                   // empty field
    {"SEN(X)", "(sen(x))", "sen(x)"},                 // upper case folds, source changed too
    {"1,5", "(15)", "1,5"},                           // a comma is dropped: fifteen
    {"2 x", "(2x)", "2 x"},                           // a blank is dropped
    {"2#3", "(23)", "2#3"},                           // a typed "#" is dropped
    {"\t x\r\n", "(x)", "\t x\r\n"},                  // control bytes dropped
    {"Bisecci\xf3n", "(biseccin)", "bisecci\xf3n"},   // non-ASCII bytes dropped, never folded
    {"@[`{", "()", "@[`{"},                           // neighbours of A..Z and a..z stay out
    {"abcdefghijklmnopqrstuvwxyz0123456789.+-*/^()",   // the whole alphabet passes
     "(abcdefghijklmnopqrstuvwxyz0123456789.+-*/^())",
     "abcdefghijklmnopqrstuvwxyz0123456789.+-*/^()"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "(abcdefghijklmnopqrstuvwxyz)", "abcdefghijklmnopqrstuvwxyz"},
    {"!\"$%&'=?<>|~_;:", "()", "!\"$%&'=?<>|~_;:"},  // punctuation outside the alphabet
};

TEST(EvaluarNormalizacion, EscribeParentesisYAlfabeto)
{
    for (const CasoNormal& c : kNormalizacion)
    {
        SCOPED_TRACE(c.fuente);
        Evaluar e;
        std::vector<char> fuente(c.fuente.begin(), c.fuente.end());
        fuente.push_back('\0');
        // Exactly length + 3 bytes, then a guard that must stay untouched.
        std::vector<char> destino(c.fuente.size() + 3 + 8, '\x7f');
        e.TransformaExpresion(destino.data(), fuente.data());
        EXPECT_STREQ(c.normal, destino.data());
        EXPECT_STREQ(c.fuenteDespues, fuente.data());
        for (size_t k = c.fuente.size() + 3; k < destino.size(); ++k)
            EXPECT_EQ('\x7f', destino[k]) << "byte " << k;
    }
}

TEST(EvaluarNormalizacion, TodosLosBytes)
{
    // Every byte 1..255 once, in byte order: only the alphabet and the folded capitals survive.
    std::string todos;
    for (int b = 1; b < 256; ++b)
        todos.push_back(static_cast<char>(b));
    Evaluar e;
    EXPECT_EQ("(()*+-./0123456789abcdefghijklmnopqrstuvwxyz^abcdefghijklmnopqrstuvwxyz)", Normaliza(e, todos));
}

}  // namespace
