#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Comun.h"

namespace
{

struct CasoSintaxis
{
    const char* texto;  // as typed
    int codigo;
};

// Each message's own example fails with its own code (text 3 has none: "(+2)" stands in).
const CasoSintaxis kEjemplosDeMensajes[] = {
    {"2++4", 1},
    {"5-*3", 1},
    {"2-(4+)-7", 2},
    {"(+2)", 3},
    {"3-(2*4))", 4},
    {"2-()*3", 5},
    {"2+3)-2*(4", 6},
    {"(3-5)7-(1+2)", 7},
    {"7-2(5-6)", 8},
    {"3-2..4+1", 9},
    {"7-6.46.1+2", 9},
    {"(12-4)y-1", 10},
    {"4-z.1+3", 11},
    {"7-2.p+1", 12},
    {"3x+1", 13},
    {"x21+4", 14},
    {"12+ramp+8.9", 15},
    {"5*alo(78)", 16},
    {"5+tr-xc+5", 17},
    {"5-a(7+3)", 18},
    {"(4-5)(2*x)", 19},
    {"-.3+7", 20},
    {"3*(.5+4)", 21},
    {"7+3.(2+6)", 22},
    {"(4+5).7-2", 23},
    {"5.*9+1", 24},
    {"(3+2.)*5", 25},
};

TEST(EvaluarSintaxis, CadaMensajeFallaConSuCodigo)
{
    for (const CasoSintaxis& c : kEjemplosDeMensajes)
    {
        SCOPED_TRACE(c.texto);
        Evaluar e;
        EXPECT_EQ(c.codigo, Sintaxis(e, c.texto));
    }
}

// The order of the checks and the corners of each rule.
const CasoSintaxis kBordes[] = {
    {"", 5},                 // empty field: "()"
    {"   ", 5},              // blanks only
    {"2--3", 0},             // operator then unary minus passes
    {"2---3", 1},            // three operators in a row
    {"2*--3", 1},            // "*--": pairs pass, the triple does not
    {"2*-3", 0},             // minus after "*"
    {"2-+3", 1},             // "+" is never unary
    {"2^/3", 1},             // any operator before "/"
    {"-2", 0},               // leading unary minus
    {"(-2)", 0},             // "(" then "-" passes
    {"(*2)", 3},             // "(" then "*"
    {"2-", 2},               // operator before the added ")"
    {"sin(x", 4},            // one "(" too many
    {"x)*(x", 6},            // counts agree, outer pair closes early
    {"2))+((3", 6},          // likewise
    {"x)(x", 6},             // "(x)(x)": depth 0 before the end
    {"1.2.3", 9},            // two dots in one run of digits and dots
    {"1.2+3.4", 0},          // one dot per number
    {"abc", 16},             // three letters not followed by "("
    {"abc(x)", 16},          // unknown name
    {"sqrt(4)", 15},         // four letters
    {"x y", 17},             // read as "xy"
    {"ab(2)", 17},           // two letters, even before "("
    {"a(2)", 18},            // one letter before "("
    {"sen(x)", 0},           // a function
    {"SIN(X)", 0},           // upper case reads as lower case
    {"sen(x)(x)", 19},       // no implicit product
    {"x(2)", 18},            // nor after a variable
    {"(x)y", 10},            // nor after a parenthesis
    {"2(x)", 8},             // nor after a number
    {"(x)2", 7},             // nor before a number
    {"cos(1)+sen(2)*tan(3)^abs(4)/asn(5)-acs(6)+atn(7)+log(8)+cei(9)+exp(1)+sqr(2)+rcb(3)+sin(4)", 0},
    {"x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+(x)(x)", 19},  // faults far beyond 40 characters
    {"x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+x*.5", 20},
    {"x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+(.5)", 21},
    {"x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+5.(1)", 22},
    {"x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+(1).5", 23},
    {"x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+5.+1", 24},
    {"x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+(5.)", 25},
    {"x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+x+1+5.", 25},      // "." before the added ")"
};

TEST(EvaluarSintaxis, OrdenYBordesDeLosChequeos)
{
    for (const CasoSintaxis& c : kBordes)
    {
        SCOPED_TRACE(c.texto);
        Evaluar e;
        EXPECT_EQ(c.codigo, Sintaxis(e, c.texto));
    }
}

// Normalised texts given straight to the check, to reach what normalisation cannot.
const CasoSintaxis kTextoNormalizado[] = {
    {"(sen()", 4},           // unbalanced comes before empty
    {"(ab", 4},
    {"(sen(", 4},
    {"(x))(", 6},            // depth below zero
    {"x", 0},                // no parentheses at all: nothing to fault
    {"(sen)", 16},           // name too near the end
    {"(sen(x))", 0},
    {"(xsen(x))", 15},
};

TEST(EvaluarSintaxis, TextoYaNormalizado)
{
    for (const CasoSintaxis& c : kTextoNormalizado)
    {
        SCOPED_TRACE(c.texto);
        Evaluar e;
        std::string texto = c.texto;
        EXPECT_EQ(c.codigo, e.EvaluaSintaxis(&texto[0]));
    }
}

TEST(EvaluarSintaxis, NombresDeFunciones)
{
    const char* validos[] = {"sin", "sen", "cos", "tan", "abs", "asn", "acs", "atn", "log", "cei", "exp", "sqr", "rcb"};
    for (const char* n : validos)
    {
        SCOPED_TRACE(n);
        EXPECT_FALSE(EvaluarAcceso::EsFuncionInvalida(n[0], n[1], n[2]));
    }
    // Names straddling two entries of the list, and near misses.
    const char* invalidos[] = {"alo", "ins", "nse", "rc\0", "bsa", "xxx", "cbr"};
    for (const char* n : invalidos)
    {
        SCOPED_TRACE(n);
        EXPECT_TRUE(EvaluarAcceso::EsFuncionInvalida(n[0], n[1], n[2]));
    }
}

// UTF-8 (Latin-1 range only) to Windows-1252 bytes, to compare with the stored texts.
std::string A1252(const char* utf8)
{
    std::string r;
    for (const unsigned char* s = reinterpret_cast<const unsigned char*>(utf8); *s; ++s)
    {
        if (*s == 0xC3)
        {
            ++s;
            r.push_back(static_cast<char>(*s + 0x40));
        }
        else
            r.push_back(static_cast<char>(*s));
    }
    return r;
}

struct CasoMensaje
{
    int codigo;
    const char* utf8;
};

const CasoMensaje kMensajes[] = {
    {1, "1. Dos o m\u00e1s operadores est\u00e1n seguidos. Ejemplo: 2++4, 5-*3"},
    {2, "2. Un operador seguido de un par\u00e9ntesis que cierra. Ejemplo: 2-(4+)-7"},
    {3, "3. Un par\u00e9ntesis que abre seguido de un operador o comienza con operador"},
    {4, "4. Los par\u00e9ntesis est\u00e1nn desbalanceados. Ejemplo: 3-(2*4))"},
    {5, "5. Hay alg\u00fan par\u00e9ntesis vac\u00edo. Ejemplo: 2-()*3"},
    {6, "6. Par\u00e9ntesis que abre no corresponde con el que cierra. Ejemplo: 2+3)-2*(4"},
    {7, "7. Un par\u00e9ntesis que cierra y sigue un n\u00famero. Ejemplo: (3-5)7-(1+2)"},
    {8, "8. Un n\u00famero seguido de un par\u00e9ntesis que abre. Ejemplo: 7-2(5-6)"},
    {9, "9. Doble punto en un n\u00famero de tipo real. Ejemplo: 3-2..4+1  7-6.46.1+2"},
    {10, "10. Un par\u00e9ntesis que cierra seguido de una variable. Ejemplo: (12-4)y-1"},
    {11, "11. Una variable seguida de un punto. Ejemplo: 4-z.1+3"},
    {12, "12. Un punto seguido de una variable. Ejemplo: 7-2.p+1"},
    {13, "13. Un n\u00famero antes de una variable. Ejemplo: 3x+1"},
    {14, "14. Un n\u00famero despu\u00e9s de una variable. Ejemplo: x21+4"},
    {15, "15. Hay 4 o m\u00e1s letras seguidas. Ejemplo: 12+ramp+8.9"},
    {16, "16. Funci\u00f3n inexistente. Ejemplo: 5*alo(78)"},
    {17, "17. Variable inv\u00e1lida (solo pueden tener una letra). Ejemplo: 5+tr-xc+5"},
    {18, "18. Variable seguida de par\u00e9ntesis que abre. Ejemplo: 5-a(7+3)"},
    {19, "19. Despu\u00e9s de par\u00e9ntesis que cierra sigue par\u00e9ntesis que abre. Ejemplo: (4-5)(2*x)"},
    {20, "20. Despu\u00e9s de operador sigue un punto. Ejemplo: -.3+7"},
    {21, "21. Despu\u00e9s de par\u00e9ntesis que abre sigue un punto. Ejemplo: 3*(.5+4)"},
    {22, "22. Un punto seguido de un par\u00e9ntesis que abre. Ejemplo: 7+3.(2+6)"},
    {23, "23. Par\u00e9ntesis cierra y sigue punto. Ejemplo: (4+5).7-2"},
    {24, "24. Punto seguido de operador. Ejemplo: 5.*9+1"},
    {25, "25. Punto seguido de par\u00e9ntesis que cierra. Ejemplo: (3+2.)*5"},
    {0, "25. Punto seguido de par\u00e9ntesis que cierra. Ejemplo: (3+2.)*5"},     // valid code: text 25
    {-1, "25. Punto seguido de par\u00e9ntesis que cierra. Ejemplo: (3+2.)*5"},    // out of range
    {26, "25. Punto seguido de par\u00e9ntesis que cierra. Ejemplo: (3+2.)*5"},
    {1000000, "25. Punto seguido de par\u00e9ntesis que cierra. Ejemplo: (3+2.)*5"},
};

TEST(EvaluarSintaxis, MensajesEnWindows1252)
{
    for (const CasoMensaje& c : kMensajes)
    {
        SCOPED_TRACE(c.codigo);
        Evaluar e;
        char destino[84 + 8];
        std::memset(destino, '\x7f', sizeof destino);
        e.MensajeSintaxis(c.codigo, destino);
        EXPECT_EQ(A1252(c.utf8), std::string(destino));
        for (size_t k = 84; k < sizeof destino; ++k)
            EXPECT_EQ('\x7f', destino[k]);
    }
    Evaluar e;
    char destino[84];
    e.MensajeSintaxis(19, destino);
    EXPECT_EQ(83u, std::strlen(destino));  // the longest fills the 84 bytes exactly
}

}  // namespace
