/*
 * Turns an expression text into a list of arithmetic steps and computes them. ProcesaTexto drives
 * the pipeline: TransformaExpresion lowercases the text, keeps only its alphabet and wraps it in
 * parentheses; EvaluaSintaxis runs 25 checks and gives the number of the first that fails;
 * ArreglaNegativos rewrites each unary minus; Analizar cuts the text into pieces, reduces them
 * group by group into steps (Pieza_Ejecuta) and has Prepara compile those steps into a program of
 * typed instructions. Calcular runs that program over memoria, whose first slots are read as the
 * variables, or falls back to CalcularPasoAPaso when Prepara built none. The counter trabajo grows
 * at every stage that reads the text or its pieces.
 */
#include "Evaluar.h"

#include <cassert>
#include <cmath>
#include <cstring>
#include <algorithm>
#include <limits>
#include <new>
#include <string>

// The function names, three letters each. A name's code is its offset divided by three, plus one:
// "sin" is 1, "sen" 2 and "rcb" 13, the codes OperacionDe maps to operations. The 39 letters are
// followed by the terminator at offset 39.
const char* const Evaluar::listaFunciones = "sinsencostanabsasnacsatnlogceiexpsqrrcb";

namespace
{

// The five binary operators. "#" is not among them: the syntax checks run before ArreglaNegativos
// inserts it, so they never meet it.
bool EsOperador(char c)
{
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}

// An operator that may not be followed by another one ("-" may: it is a unary minus).
bool EsOperadorNoMenos(char c)
{
    // Because a minus may come second, "2*-3" and "2--3" pass the pair test while "2-*3" fails it.
    return c == '+' || c == '*' || c == '/' || c == '^';
}

// Plain ranges: a byte of 128 or above is never a letter nor a digit.
bool EsLetra(char c) { return c >= 'a' && c <= 'z'; }
bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// The characters TransformaExpresion keeps. Spaces and every other byte are dropped, so "2 + X"
// becomes "(2+x)".
bool EnAlfabeto(char c)
{
    return EsLetra(c) || EsDigito(c) || c == '.' || EsOperador(c) || c == '(' || c == ')';
}

// True when some adjacent pair texto[i], texto[i + 1] passes both tests. A text shorter than two
// characters gives false, and the bound i + 1 < largo cannot underflow on an empty one.
template <typename Primero, typename Segundo>
bool HayPar(const char* texto, Primero primero, Segundo segundo)
{
    const size_t largo = std::strlen(texto);
    for (size_t i = 0; i + 1 < largo; ++i)
        if (primero(texto[i]) && segundo(texto[i + 1]))
            return true;
    return false;
}

// True when some maximal run of letters, [inicio, fin), satisfies the test; the
// character after the run is texto[fin] (the terminator at the end).
template <typename Prueba>
bool HayRachaDeLetras(const char* texto, Prueba prueba)
{
    // Each run is tested once and then skipped whole. In "(5+tr-xc)" the runs are [3, 5) and [6,
    // 8), so VariableInvalida sees two letters twice.
    const size_t largo = std::strlen(texto);
    size_t i = 0;
    while (i < largo)
    {
        if (!EsLetra(texto[i]))
        {
            ++i;
            continue;
        }
        size_t fin = i;
        while (fin < largo && EsLetra(texto[fin]))
            ++fin;
        if (prueba(i, fin))
            return true;
        i = fin;
    }
    return false;
}

bool EsParAbre(char c) { return c == '('; }
bool EsParCierra(char c) { return c == ')'; }
bool EsPunto(char c) { return c == '.'; }

// Windows-1252 bytes; the caller converts them for display.
const char* const MENSAJES[25] = {
    "1. Dos o m\xe1s operadores est\xe1n seguidos. Ejemplo: 2++4, 5-*3",
    "2. Un operador seguido de un par\xe9ntesis que cierra. Ejemplo: 2-(4+)-7",
    "3. Un par\xe9ntesis que abre seguido de un operador o comienza con operador",
    "4. Los par\xe9ntesis est\xe1nn desbalanceados. Ejemplo: 3-(2*4))",
    "5. Hay alg\xfan par\xe9ntesis vac\xedo. Ejemplo: 2-()*3",
    "6. Par\xe9ntesis que abre no corresponde con el que cierra. Ejemplo: 2+3)-2*(4",
    "7. Un par\xe9ntesis que cierra y sigue un n\xfamero. Ejemplo: (3-5)7-(1+2)",
    "8. Un n\xfamero seguido de un par\xe9ntesis que abre. Ejemplo: 7-2(5-6)",
    "9. Doble punto en un n\xfamero de tipo real. Ejemplo: 3-2..4+1  7-6.46.1+2",
    "10. Un par\xe9ntesis que cierra seguido de una variable. Ejemplo: (12-4)y-1",
    "11. Una variable seguida de un punto. Ejemplo: 4-z.1+3",
    "12. Un punto seguido de una variable. Ejemplo: 7-2.p+1",
    "13. Un n\xfamero antes de una variable. Ejemplo: 3x+1",
    "14. Un n\xfamero despu\xe9s de una variable. Ejemplo: x21+4",
    "15. Hay 4 o m\xe1s letras seguidas. Ejemplo: 12+ramp+8.9",
    "16. Funci\xf3n inexistente. Ejemplo: 5*alo(78)",
    "17. Variable inv\xe1lida (solo pueden tener una letra). Ejemplo: 5+tr-xc+5",
    "18. Variable seguida de par\xe9ntesis que abre. Ejemplo: 5-a(7+3)",
    "19. Despu\xe9s de par\xe9ntesis que cierra sigue par\xe9ntesis que abre. Ejemplo: (4-5)(2*x)",
    "20. Despu\xe9s de operador sigue un punto. Ejemplo: -.3+7",
    "21. Despu\xe9s de par\xe9ntesis que abre sigue un punto. Ejemplo: 3*(.5+4)",
    "22. Un punto seguido de un par\xe9ntesis que abre. Ejemplo: 7+3.(2+6)",
    "23. Par\xe9ntesis cierra y sigue punto. Ejemplo: (4+5).7-2",
    "24. Punto seguido de operador. Ejemplo: 5.*9+1",
    "25. Punto seguido de par\xe9ntesis que cierra. Ejemplo: (3+2.)*5",
};

// Six characters, copied without the terminator. "2*-3" becomes "2*(0-1)#3"; the "#" pass runs
// first in each group, so (0-1)#3 is reduced before the "*" and the result is 2*(-3) = -6.
const char MENOS_UNO[] = "(0-1)#";  // a unary minus becomes a multiplication by this group

}  // namespace

// --- construction ------------------------------------------------------------

Evaluar::Evaluar() {}

Evaluar::~Evaluar() {}

// Follows the live thread from primera. After compilation it gives the pieces still linked, in
// order, not every piece the tokenizer made.
std::vector<Pieza_Simple> Evaluar::PiezasSimples() const
{
    std::vector<Pieza_Simple> enOrden;
    for (int k = primera; k >= 0; k = enlaces[k].siguiente)
        enOrden.push_back(piezasSimples[k]);
    return enOrden;
}

// --- normalisation and checks -----------------------------------------------

void Evaluar::TransformaExpresion(char* dest, char* src)
{
    // src is lowercased in place, so it must be writable; ProcesaTexto hands over its own copy.
    for (char* s = src; *s != '\0'; ++s)
        if (*s >= 'A' && *s <= 'Z')
            *s = static_cast<char>(*s + 32);
    char* d = dest;
    *d++ = '(';
    const char* s = src;
    for (; *s != '\0'; ++s)
        if (EnAlfabeto(*s))
            *d++ = *s;
    // trabajo counts every source character read, whether kept or dropped.
    trabajo += static_cast<unsigned long long>(s - src);
    *d++ = ')';
    *d = '\0';
}

// Check c + 1 matches message c + 1, so a code returned here picks its text in MensajeSintaxis.
// The first failing check wins and 0 means all passed: "(2++4)" stops at check 1.
int Evaluar::EvaluaSintaxis(char* texto)
{
    static bool (*const chequeos[25])(char*) = {
        DobleTripleOperadorSeguido, OperadorParentesisCierra, ParentesisAbreOperador,
        ParentesisDesbalanceados,   ParentesisVacio,          ParentesisBalanceIncorrecto,
        ParentesisCierraNumero,     NumeroParentesisAbre,     DoblePuntoNumero,
        ParentesisCierraVariable,   VariableluegoPunto,       PuntoluegoVariable,
        NumeroAntesVariable,        VariableDespuesNumero,    Chequea4letras,
        FuncionInvalida,            VariableInvalida,         VariableParentesisAbre,
        ParCierraParAbre,           OperadorPunto,            ParAbrePunto,
        PuntoParAbre,               ParCierraPunto,           PuntoOperador,
        PuntoParCierra,
    };
    for (int c = 0; c < 25; ++c)
        if (chequeos[c](texto))
            return c + 1;
    return 0;
}

void Evaluar::MensajeSintaxis(int codigo, char* dest)
{
    // Codes outside 1..24, 0 included, give the 25th message. dest must hold the longest message
    // and its terminator.
    const char* texto = (codigo >= 1 && codigo <= 24) ? MENSAJES[codigo - 1] : MENSAJES[24];
    std::memcpy(dest, texto, std::strlen(texto) + 1);
}

// Three operators in a row fail even when the last two are minuses, as in "2*--3" or "2---3".
bool Evaluar::DobleTripleOperadorSeguido(char* texto)
{
    if (HayPar(texto, EsOperador, EsOperadorNoMenos))
        return true;
    const size_t largo = std::strlen(texto);
    for (size_t i = 0; i + 2 < largo; ++i)
        if (EsOperador(texto[i]) && EsOperador(texto[i + 1]) && EsOperador(texto[i + 2]))
            return true;
    return false;
}

bool Evaluar::OperadorParentesisCierra(char* texto) { return HayPar(texto, EsOperador, EsParCierra); }

bool Evaluar::ParentesisAbreOperador(char* texto) { return HayPar(texto, EsParAbre, EsOperadorNoMenos); }

// Counts only: "(3-(2*4)))" has two openings and three closings. The order of the parentheses is
// left to ParentesisBalanceIncorrecto.
bool Evaluar::ParentesisDesbalanceados(char* texto)
{
    size_t abren = 0, cierran = 0;
    for (const char* s = texto; *s != '\0'; ++s)
    {
        abren += (*s == '(');
        cierran += (*s == ')');
    }
    return abren != cierran;
}

bool Evaluar::ParentesisVacio(char* texto) { return HayPar(texto, EsParAbre, EsParCierra); }

// Traced on "(2+3)-2*(4)": the ")" at offset 4 brings the level to 0 with characters still left,
// so the check fails. A level below 0 means a ")" with no "(" before it.
bool Evaluar::ParentesisBalanceIncorrecto(char* texto)
{
    const size_t largo = std::strlen(texto);
    long long nivel = 0;
    for (size_t i = 0; i < largo; ++i)
    {
        if (texto[i] == '(')
            ++nivel;
        else if (texto[i] == ')')
        {
            --nivel;
            // The outer pair must close only at the very end.
            if (nivel < 0 || (nivel == 0 && i + 1 < largo))
                return true;
        }
    }
    return false;
}

bool Evaluar::ParentesisCierraNumero(char* texto) { return HayPar(texto, EsParCierra, EsDigito); }

bool Evaluar::NumeroParentesisAbre(char* texto) { return HayPar(texto, EsDigito, EsParAbre); }

// puntos counts the dots of one run of digits and dots, and any other character starts a new run.
// "3.5+2.5" passes, while "7-6.46.1" fails on the run "6.46.1".
bool Evaluar::DoblePuntoNumero(char* texto)
{
    int puntos = 0;
    for (const char* s = texto; *s != '\0'; ++s)
    {
        if (*s == '.')
        {
            if (++puntos > 1)
                return true;
        }
        else if (!EsDigito(*s))
            puntos = 0;
    }
    return false;
}

bool Evaluar::ParentesisCierraVariable(char* texto) { return HayPar(texto, EsParCierra, EsLetra); }

bool Evaluar::VariableluegoPunto(char* texto) { return HayPar(texto, EsLetra, EsPunto); }

bool Evaluar::PuntoluegoVariable(char* texto) { return HayPar(texto, EsPunto, EsLetra); }

bool Evaluar::NumeroAntesVariable(char* texto) { return HayPar(texto, EsDigito, EsLetra); }

bool Evaluar::VariableDespuesNumero(char* texto) { return HayPar(texto, EsLetra, EsDigito); }

// Runs before FuncionInvalida. Once this check passes, each three-letter window that
// FuncionInvalida sees is a whole run.
bool Evaluar::Chequea4letras(char* texto)
{
    const size_t largo = std::strlen(texto);
    for (size_t i = 0; i + 3 < largo; ++i)
        if (EsLetra(texto[i]) && EsLetra(texto[i + 1]) && EsLetra(texto[i + 2]) && EsLetra(texto[i + 3]))
            return true;
    return false;
}

// Each run of three letters must be a listed name followed by "(". "5*alo(78)" fails on the name;
// "sin+2", wrapped as "(sin+2)", fails because texto[4] is "+".
bool Evaluar::FuncionInvalida(char* texto)
{
    const long long largo = static_cast<long long>(std::strlen(texto));
    for (long long i = 0; i + 2 < largo; ++i)
    {
        if (!(EsLetra(texto[i]) && EsLetra(texto[i + 1]) && EsLetra(texto[i + 2])))
            continue;
        // Too near the end for "(", an argument and ")" to follow.
        if (i >= largo - 4)
            return true;
        if (texto[i + 3] != '(')
            return true;
        if (EsFuncionInvalida(texto[i], texto[i + 1], texto[i + 2]))
            return true;
    }
    return false;
}

// Exactly two letters. One letter is a variable, three are a function and four were refused by
// check 15, so two is the only length left to refuse, as in "5+tr".
bool Evaluar::VariableInvalida(char* texto)
{
    return HayRachaDeLetras(texto, [](size_t inicio, size_t fin) { return fin - inicio == 2; });
}

// A lone letter before "(", as in "5-a(7+3)". A function name is a run of three letters, so its
// own "(" does not trip this check.
bool Evaluar::VariableParentesisAbre(char* texto)
{
    return HayRachaDeLetras(
        texto, [texto](size_t inicio, size_t fin) { return fin - inicio == 1 && texto[fin] == '('; });
}

bool Evaluar::ParCierraParAbre(char* texto) { return HayPar(texto, EsParCierra, EsParAbre); }

bool Evaluar::OperadorPunto(char* texto) { return HayPar(texto, EsOperador, EsPunto); }

bool Evaluar::ParAbrePunto(char* texto) { return HayPar(texto, EsParAbre, EsPunto); }

bool Evaluar::PuntoParAbre(char* texto) { return HayPar(texto, EsPunto, EsParAbre); }

bool Evaluar::ParCierraPunto(char* texto) { return HayPar(texto, EsParCierra, EsPunto); }

bool Evaluar::PuntoOperador(char* texto) { return HayPar(texto, EsPunto, EsOperador); }

bool Evaluar::PuntoParCierra(char* texto) { return HayPar(texto, EsPunto, EsParCierra); }

// Tests the triple against each name in turn and stops once fewer than three characters remain;
// false means the name was found.
bool Evaluar::EsFuncionInvalida(char c1, char c2, char c3)
{
    for (int k = 0; listaFunciones[k] != '\0' && listaFunciones[k + 1] != '\0' && listaFunciones[k + 2] != '\0';
         k += 3)
        if (listaFunciones[k] == c1 && listaFunciones[k + 1] == c2 && listaFunciones[k + 2] == c3)
            return false;
    return true;
}

// --- unary minus and tokens --------------------------------------------------

int Evaluar::ArreglaNegativos(char* dest, char* src)
{
    // Works in two passes through a scratch buffer. The first pass replaces a minus after an
    // operator and keeps the operator: "2*-3" gives "2*(0-1)#3". The second does the same for a
    // minus after "(": "(-x)" gives "((0-1)#x)". Each replacement turns two characters into seven,
    // so dest grows at most 3.5 times. The result is -1 when the scratch buffer cannot be had.
    const size_t largo = std::strlen(src);
    char* intermedio = new (std::nothrow) char[7 * largo + 700];
    if (intermedio == nullptr)
        return -1;

    // A minus after an operator; src[i + 1] is at most the terminator.
    size_t k = 0;
    for (size_t i = 0; i < largo; ++i)
    {
        intermedio[k++] = src[i];
        if (EsOperador(src[i]) && src[i + 1] == '-')
        {
            std::memcpy(intermedio + k, MENOS_UNO, 6);
            k += 6;
            // Skips the minus that was just replaced.
            ++i;
        }
    }
    intermedio[k] = '\0';

    // A minus right after an opening parenthesis.
    size_t d = 0;
    for (size_t i = 0; i < k; ++i)
    {
        dest[d++] = intermedio[i];
        // intermedio[i + 1] is at most the terminator written above.
        if (intermedio[i] == '(' && intermedio[i + 1] == '-')
        {
            std::memcpy(dest + d, MENOS_UNO, 6);
            d += 6;
            ++i;
        }
    }
    dest[d] = '\0';

    delete[] intermedio;
    trabajo += largo + k;
    return 0;
}

// Makes one piece per token, by kind: 1 a function with its name's code, 2 "(", 3 ")", 4 an
// operator including "#", 5 a number, 6 a variable with index 0 for "a" through 25 for "z". Digits
// accumulate until the next other character: "12.5" gives entero 12, fraccion 5 and denominador
// 10, so 5 / 10 + 12 = 12.5.
void Evaluar::Generar_Piezas_Simples(char* texto)
{
    const long long largo = static_cast<long long>(std::strlen(texto));
    double entero = 0.0, fraccion = 0.0, denominador = 1.0;
    bool parteEntera = true, pendiente = false;

    trabajo += static_cast<unsigned long long>(largo);
    for (long long i = 0; i < largo; ++i)
    {
        const char c = texto[i];
        // A dot sends the digits after it to the fraction.
        if (c == '.')
        {
            parteEntera = false;
            continue;
        }
        if (EsDigito(c))
        {
            pendiente = true;
            if (parteEntera)
                entero = entero * 10.0 + (c - 48.0);
            else
            {
                denominador = denominador * 10.0;
                fraccion = fraccion * 10.0 + (c - 48.0);
            }
            continue;
        }
        // A number ends at the first character that is neither a digit nor a dot, and that
        // character is then read as its own token.
        if (pendiente)
        {
            piezasSimples.emplace_back(5, 0, '0', fraccion / denominador + entero, 0);
            entero = 0.0;
            fraccion = 0.0;
            denominador = 1.0;
            parteEntera = true;
            pendiente = false;
        }
        if (EsOperador(c) || c == '#')
            piezasSimples.emplace_back(4, 0, c, 0.0, 0);
        else if (c == '(')
            piezasSimples.emplace_back(2, 0, '0', 0.0, 0);
        else if (c == ')')
            piezasSimples.emplace_back(3, 0, '0', 0.0, 0);
        else if (EsLetra(c))
        {
            // A letter with no letter after it is a variable; the checks let only one-letter and
            // three-letter runs through.
            if (i >= largo - 1 || !EsLetra(texto[i + 1]))
                piezasSimples.emplace_back(6, 0, '0', 0.0, c - 'a');
            else
            {
                // texto[i + 2] is at most the terminator; the list's own terminator at
                // offset 39 never matches a letter, so the search reads nothing beyond it.
                int codigo = 1;
                for (int k = 0; k <= 39; k += 3, ++codigo)
                    if (listaFunciones[k] == c && listaFunciones[k + 1] == texto[i + 1] &&
                        listaFunciones[k + 2] == texto[i + 2])
                        break;
                // i += 3, plus the loop's ++i, skips the name's other two letters and its "(". The
                // function piece therefore opens its group itself, which is why
                // Generar_Piezas_Ejecucion treats kind 1 like kind 2. A name missing from the list
                // leaves codigo at 15 after the loop's last increment, and OperacionDe turns that
                // into SALTA.
                piezasSimples.emplace_back(1, codigo, '0', 0.0, 0);
                i += 3;
            }
        }
    }
    // Catches a number at the very end of the text, when the text does not end with ")".
    if (pendiente)
        piezasSimples.emplace_back(5, 0, '0', fraccion / denominador + entero, 0);
}

// --- the callers' pipeline ------------------------------------------------------

int Evaluar::ProcesaTexto(const char* texto, unsigned etapas, std::string* normal, std::string* reescrito)
{
    // The bits CHEQUEA and COMPILA in etapas pick the stages. The result is the syntax code, -1
    // when ArreglaNegativos fails, or 0 otherwise. Without CHEQUEA the text is compiled unchecked,
    // as it stands.
    const size_t largo = std::strlen(texto);
    // This copy is what TransformaExpresion lowercases, so the caller's text stays as it was.
    std::vector<char> copia(texto, texto + largo + 1);
    // Room for the two added parentheses and the terminator.
    std::vector<char> normalizado(largo + 3);
    TransformaExpresion(normalizado.data(), copia.data());
    if (normal != nullptr)
        *normal = normalizado.data();
    int codigo = 0;
    if (etapas & CHEQUEA)
        codigo = EvaluaSintaxis(normalizado.data());
    if (codigo != 0 || !(etapas & COMPILA))
        return codigo;
    // Six times the normalised length, which covers the 3.5 times that ArreglaNegativos can need.
    std::vector<char> arreglado(6 * std::strlen(normalizado.data()) + 1);
    if (ArreglaNegativos(arreglado.data(), normalizado.data()) != 0)
        return -1;
    if (reescrito != nullptr)
        *reescrito = arreglado.data();
    Analizar(arreglado.data());
    return 0;
}

// --- compilation ---------------------------------------------------------------

void Evaluar::Analizar(char* texto)
{
    // Both lists are rebuilt from scratch, and Prepara then replaces the program and resets the
    // run state.
    piezasSimples.clear();
    piezasEjecucion.clear();
    Generar_Piezas_Simples(texto);
    Generar_Piezas_Ejecucion();
    Prepara();
}

// Builds two doubly linked threads over the piece indices. One runs through every live piece; the
// other runs through the marked pieces of kinds 1 to 4 (functions, parentheses and operators), so
// the operator passes can hop from mark to mark over numbers and variables.
void Evaluar::Enlaza()
{
    const int n = static_cast<int>(piezasSimples.size());
    enlaces.resize(n);
    int ultimaMarca = -1;
    for (int k = 0; k < n; ++k)
    {
        Enlace& e = enlaces[k];
        const int tipo = piezasSimples[k].getTipo();
        e.siguiente = k + 1 < n ? k + 1 : -1;
        e.anterior = k - 1;
        e.marcada = tipo >= 1 && tipo <= 4;
        e.siguienteMarca = -1;
        e.anteriorMarca = -1;
        if (e.marcada)
        {
            e.anteriorMarca = ultimaMarca;
            if (ultimaMarca >= 0)
                enlaces[ultimaMarca].siguienteMarca = k;
            ultimaMarca = k;
        }
    }
    trabajo += static_cast<unsigned long long>(n);
    primera = n > 0 ? 0 : -1;
    vivas = n;
    invalida = false;
}

namespace
{
// Takes piece k out of one of the two threads (its pair of members).
template <typename Enlace>
void Desenhebra(std::vector<Enlace>& enlaces, int Enlace::*sig, int Enlace::*ant, int k, int* primera)
{
    // A piece leaves a thread by joining its two neighbours; only the main thread keeps a head.
    // The removed piece's own links stay as they were.
    Enlace& e = enlaces[k];
    if (e.*ant >= 0)
        enlaces[e.*ant].*sig = e.*sig;
    else if (primera != nullptr)
        *primera = e.*sig;
    if (e.*sig >= 0)
        enlaces[e.*sig].*ant = e.*ant;
}
}  // namespace

// Takes the piece out of both threads. vivas counts the pieces still live and is 1 once a valid
// text has collapsed.
void Evaluar::Quita(int pieza)
{
    Desenhebra(enlaces, &Enlace::siguiente, &Enlace::anterior, pieza, &primera);
    --vivas;
    Desmarca(pieza);
}

// The piece stays linked but no longer stops a pass.
void Evaluar::Desmarca(int pieza)
{
    if (enlaces[pieza].marcada)
    {
        Desenhebra(enlaces, &Enlace::siguienteMarca, &Enlace::anteriorMarca, pieza, nullptr);
        enlaces[pieza].marcada = false;
    }
}

void Evaluar::Invalida()
{
    invalida = true;
}

// Walks the pieces from the last back to the first. Each "(" or function opens a group, and since
// groups further right are reached first, inner groups are already single operands when an outer
// one is reduced. Four passes, one per precedence level and each left to right, reduce a group to
// one operand; the opener, that operand and the closer then become one more step, where a plain
// "(" has code 0 and adds 0.0. "(2*x+1)" gives 2*x, then that plus 1, then that plus 0.0.
void Evaluar::Generar_Piezas_Ejecucion()
{
    contadorPiezas = 0;
    Enlaza();
    if (piezasSimples.empty())
        return;  // nothing to compile: no step, Calcular gives not-a-number

    int i = static_cast<int>(piezasSimples.size()) - 1;
    do
    {
        ++trabajo;
        const int previa = enlaces[i].anterior;  // pieces before i are never touched by its group
        const int tipo = piezasSimples[i].getTipo();
        if (tipo == 2 || tipo == 1)
        {
            // "#" is reduced first, so a rewritten minus binds to the operand right after it
            // before any other operator does.
            Generar_Piezas_Operador('#', '#', i);
            if (!invalida)
                Generar_Piezas_Operador('^', '^', i);
            if (!invalida)
                Generar_Piezas_Operador('*', '/', i);
            if (!invalida)
                Generar_Piezas_Operador('+', '-', i);
            // After the passes a group must be opener, operand and closer; fewer live pieces set
            // invalida and stop the walk.
            const int operando = invalida ? -1 : enlaces[i].siguiente;
            const int cierre = operando >= 0 ? enlaces[operando].siguiente : -1;
            if (cierre < 0)
            {
                Invalida();
                break;
            }
            const Pieza_Simple& a = piezasSimples[operando];
            piezasEjecucion.emplace_back(piezasSimples[i].getFuncion(), a.getTipo(), a.getNumero(), a.getVariable(),
                                         a.getAcumula(), '+', 5, 0.0, 0, 0);
            Desmarca(operando);
            // The operand piece stays in the list and now stands, through its acumula, for this
            // step's result.
            piezasSimples[operando].setAcumula(contadorPiezas++);
            Quita(i);
            Quita(cierre);
        }
        i = previa;
    } while (i >= 0);

    // Only a list that collapsed into the last step's result is run; anything else
    // (text that skipped the check) leaves no steps.
    bool valida = !invalida && vivas == 1 && !piezasEjecucion.empty() &&
                  piezasSimples[primera].getTipo() == 7 &&
                  piezasSimples[primera].getAcumula() == static_cast<int>(piezasEjecucion.size()) - 1;
    // Each step's operands must have a variable index within 0..25 and may refer only to an
    // earlier step, so neither evaluator reads a step that has not been computed yet.
    for (size_t k = 0; valida && k < piezasEjecucion.size(); ++k)
    {
        const Pieza_Ejecuta& paso = piezasEjecucion[k];
        const int tipos[2] = {paso.getTipoOperA(), paso.getTipoOperB()};
        const int variables[2] = {paso.getVariableA(), paso.getVariableB()};
        const int acumulas[2] = {paso.getAcumulaA(), paso.getAcumulaB()};
        for (int o = 0; o < 2; ++o)
        {
            if (tipos[o] == 6 && (variables[o] < 0 || variables[o] > 25))
                valida = false;
            if (tipos[o] == 7 && (acumulas[o] < 0 || acumulas[o] >= static_cast<int>(k)))
                valida = false;
        }
    }
    if (!valida)
        piezasEjecucion.clear();
}

// One precedence pass over the group after inicio. p walks the live pieces but jumps straight to
// the next mark m. At a matching operator, the left and right neighbours become a step, the
// operator and the right operand are removed, and the left piece stands for the result, so the
// scan goes on from it. In "(8-3-2)" the first "-" gives 8-3 and the second, met next, gives
// (8-3)-2: left to right.
void Evaluar::Generar_Piezas_Operador(char op1, char op2, int inicio)
{
    int p = enlaces[inicio].siguiente;
    if (p < 0)
    {
        Invalida();
        return;
    }
    // m: first piece of kinds 1..4 at or after p. Operands in between can neither
    // be reduced nor end the pass, so the scan jumps over them.
    int m = enlaces[inicio].siguienteMarca;
    for (;;)
    {
        ++trabajo;
        if (p == m)
        {
            const Pieza_Simple& t = piezasSimples[p];
            if (t.getTipo() == 4 && (t.getOperador() == op1 || t.getOperador() == op2))
            {
                const int izq = enlaces[p].anterior;
                const int der = enlaces[p].siguiente;
                if (der < 0)
                {
                    Invalida();
                    return;
                }
                // The next mark after this operator, taken before the removals unlink it; when the
                // right operand is itself marked, the mark after that one.
                int tras = enlaces[p].siguienteMarca;
                if (tras == der)
                    tras = enlaces[der].siguienteMarca;
                const Pieza_Simple& a = piezasSimples[izq];
                const Pieza_Simple& b = piezasSimples[der];
                piezasEjecucion.emplace_back(0, a.getTipo(), a.getNumero(), a.getVariable(), a.getAcumula(),
                                             t.getOperador(), b.getTipo(), b.getNumero(), b.getVariable(),
                                             b.getAcumula());
                Quita(p);
                Quita(der);
                p = izq;
                // The left piece loses its mark now that it is an operand; the opener keeps its
                // own mark.
                if (p != inicio)
                    Desmarca(p);
                piezasSimples[p].setAcumula(contadorPiezas++);
                m = tras;
            }
            else
                m = enlaces[p].siguienteMarca;
        }
        p = enlaces[p].siguiente;
        if (p < 0)
            return;
        if (p != m)
        {
            p = m;
            if (p < 0)
                return;
        }
        // A ")" ends the group. Inner groups are already reduced, so the first ")" met is the
        // group's own closer.
        if (piezasSimples[p].getTipo() == 3)
            return;
    }
}

// --- evaluation --------------------------------------------------------------

namespace
{
// The operations of the steps, each with what it computes from operands a and b;
// M is passed through to X.
#define EVALUAR_BINARIAS(X, M) \
    X(M, SUMA, a + b)          \
    X(M, RESTA, a - b)         \
    X(M, PRODUCTO, a * b)      \
    X(M, COCIENTE, a / b)      \
    X(M, POTENCIA, std::pow(a, b))
// x*x is the correctly rounded square: what an exact power function gives for "^2".
#define EVALUAR_FUNCIONES(X, M)         \
    X(M, CUADRADO, a * a)               \
    X(M, SENO, std::sin(a))             \
    X(M, COSENO, std::cos(a))           \
    X(M, TANGENTE, std::tan(a))         \
    X(M, ABSOLUTO, std::fabs(a))        \
    X(M, ARCOSENO, std::asin(a))        \
    X(M, ARCOCOSENO, std::acos(a))      \
    X(M, ARCOTANGENTE, std::atan(a))    \
    X(M, LOGARITMO, std::log(a))        \
    X(M, TECHO, std::ceil(a))           \
    X(M, EXPONENCIAL, std::exp(a))      \
    X(M, RAIZ, std::sqrt(a))            \
    X(M, RAIZCUBICA, std::cbrt(a))

#define EVALUAR_NOMBRE(M, nombre, calculo) nombre,
// Binary operations come first, then the functions, then SALTA, so an operation below
// PRIMERA_FUNCION takes two operands. With five binaries and thirteen functions, SUMA is 0,
// CUADRADO 5 and SALTA 18.
enum Operacion : int
{
    EVALUAR_BINARIAS(EVALUAR_NOMBRE, _)
    EVALUAR_FUNCIONES(EVALUAR_NOMBRE, _)
    SALTA,  // a function code above 13: operand A is tested, nothing is computed
    OPERACIONES,
    PRIMERA_FUNCION = CUADRADO,
    SIN_VALOR = -1,  // an operator with no value: only the literal loop meets it
};
#undef EVALUAR_NOMBRE

// Resolved at compile time: only the matching branch is kept, so each instruction handler inlines
// a single computation.
template <int OP>
inline double Calcula([[maybe_unused]] double a, [[maybe_unused]] double b)
{
#define EVALUAR_SI(M, nombre, calculo) if constexpr (OP == nombre) return calculo; else
    EVALUAR_BINARIAS(EVALUAR_SI, _)
    EVALUAR_FUNCIONES(EVALUAR_SI, _)
    return 0.0;
#undef EVALUAR_SI
}

// The run-time form, used by constant folding and the literal loop. SALTA and SIN_VALOR have no
// value and reach the assertion.
double Calcula(int op, double a, double b)
{
    switch (op)
    {
#define EVALUAR_LLAMA(M, nombre, calculo) \
    case nombre: return Calcula<nombre>(a, b);
        EVALUAR_BINARIAS(EVALUAR_LLAMA, _)
        EVALUAR_FUNCIONES(EVALUAR_LLAMA, _)
#undef EVALUAR_LLAMA
    default: break;
    }
    assert(!"no value for this operation");
    return std::numeric_limits<double>::quiet_NaN();
}

// Maps a step to its operation. Code 0 is an operator step, where "#" multiplies and "^" with a
// literal 2 squares. Codes 1 to 13 index the table, whose entry 0 is never reached because code 0
// returns above.
int OperacionDe(const Pieza_Ejecuta& p)
{
    const int f = p.getFuncion();
    if (f > 13)
        return SALTA;
    if (f < 0)
        return SIN_VALOR;
    if (f == 0)
    {
        switch (p.getOperador())
        {
        case '+': return SUMA;
        case '-': return RESTA;
        case '#':
        case '*': return PRODUCTO;
        case '/': return COCIENTE;
        case '^': return p.getTipoOperB() == 5 && p.getNumeroB() == 2.0 ? CUADRADO : POTENCIA;
        default: return SIN_VALOR;
        }
    }
    static const int funciones[14] = {SIN_VALOR, SENO,         SENO,      COSENO,      TANGENTE,
                                      ABSOLUTO,  ARCOSENO,     ARCOCOSENO, ARCOTANGENTE, LOGARITMO,
                                      TECHO,     EXPONENCIAL,  RAIZ,      RAIZCUBICA};
    return funciones[f];
}

// Where an instruction takes an operand from, and whether it must test it.
enum Tipo : int
{
    // The order fixes the codes: Codigo multiplies by TIPOS, so adding a kind renumbers every
    // instruction.
    VALOR_PRUEBA,   // the value the instruction before just computed
    VALOR,          // the same, known finite
    HUECO_PRUEBA,   // a slot of the memory
    HUECO,          // the same, known finite
    CONSTANTE,      // a finite constant held in the instruction
    TIPOS,
};

// x - x is not-a-number exactly when x is infinite or not-a-number; one instruction
// fewer than std::isfinite on the hot path.
inline bool Finito(double x) { return !std::isnan(x - x); }

// The kinds whose value may not yet be known finite; the other kinds skip the test.
constexpr bool Prueba(int tipo) { return tipo == VALOR_PRUEBA || tipo == HUECO_PRUEBA; }

// Every instruction of the program, once for each operation, operand kinds and group:
// M(operation, kind of A, kind of B, group), in the order of their codes.
#define EVALUAR_CON_Y_SIN_GRUPO(M, op, tipoA, tipoB) M(op, tipoA, tipoB, false) M(op, tipoA, tipoB, true)
#define EVALUAR_CADA_B(M, op, tipoA)                                                           \
    EVALUAR_CON_Y_SIN_GRUPO(M, op, tipoA, VALOR_PRUEBA) EVALUAR_CON_Y_SIN_GRUPO(M, op, tipoA, VALOR) \
    EVALUAR_CON_Y_SIN_GRUPO(M, op, tipoA, HUECO_PRUEBA) EVALUAR_CON_Y_SIN_GRUPO(M, op, tipoA, HUECO) \
    EVALUAR_CON_Y_SIN_GRUPO(M, op, tipoA, CONSTANTE)
#define EVALUAR_BINARIA(M, op, calculo)                                                      \
    EVALUAR_CADA_B(M, op, VALOR_PRUEBA) EVALUAR_CADA_B(M, op, VALOR) EVALUAR_CADA_B(M, op, HUECO_PRUEBA) \
    EVALUAR_CADA_B(M, op, HUECO) EVALUAR_CADA_B(M, op, CONSTANTE)
#define EVALUAR_FUNCION(M, op, calculo)                                                     \
    EVALUAR_CON_Y_SIN_GRUPO(M, op, VALOR_PRUEBA, 0) EVALUAR_CON_Y_SIN_GRUPO(M, op, VALOR, 0)       \
    EVALUAR_CON_Y_SIN_GRUPO(M, op, HUECO_PRUEBA, 0) EVALUAR_CON_Y_SIN_GRUPO(M, op, HUECO, 0)       \
    EVALUAR_CON_Y_SIN_GRUPO(M, op, CONSTANTE, 0)
#define EVALUAR_INSTRUCCIONES(M)                                                                  \
    EVALUAR_BINARIAS(EVALUAR_BINARIA, M)                                                          \
    EVALUAR_FUNCIONES(EVALUAR_FUNCION, M)                                                         \
    M(SALTA, VALOR_PRUEBA, 0, false) M(SALTA, VALOR, 0, false) M(SALTA, HUECO_PRUEBA, 0, false) \
    M(SALTA, HUECO, 0, false) M(SALTA, CONSTANTE, 0, false)

// The codes number the instructions densely, in that order; FIN ends a program.
constexpr uint16_t Codigo(int op, int tipoA, int tipoB, bool grupo)
{
    // Each binary operation has five A kinds, five B kinds and two group states: 5 × 5 × 5 × 2 =
    // 250 codes. The 13 functions take 13 × 5 × 2 = 130, and SALTA adds five, so FIN is 385. For
    // example, Codigo(RESTA, HUECO, CONSTANTE, true) is ((1 × 5 + 3) × 5 + 4) × 2 + 1 = 89.
    const int binarias = PRIMERA_FUNCION * TIPOS * TIPOS * 2;
    const int funciones = (SALTA - PRIMERA_FUNCION) * TIPOS * 2;
    const int g = grupo ? 1 : 0;
    if (op < PRIMERA_FUNCION)
        return static_cast<uint16_t>(((op * TIPOS + tipoA) * TIPOS + tipoB) * 2 + g);
    if (op < SALTA)
        return static_cast<uint16_t>(binarias + ((op - PRIMERA_FUNCION) * TIPOS + tipoA) * 2 + g);
    return static_cast<uint16_t>(binarias + funciones + tipoA);
}
// Codigo with tipoA one past the last kind: the code right after SALTA's five.
constexpr uint16_t FIN = Codigo(SALTA, TIPOS, 0, false);

#define EVALUAR_CODIGO(op, tipoA, tipoB, grupo) Codigo(op, tipoA, tipoB, grupo),
// The instructions as listed, then FIN. The static assertion below proves that each code is its
// own index, which the label table in Calcular depends on.
constexpr uint16_t kCodigos[] = {EVALUAR_INSTRUCCIONES(EVALUAR_CODIGO) FIN};
#undef EVALUAR_CODIGO
constexpr bool CodigosEnOrden()
{
    for (size_t k = 0; k < sizeof kCodigos / sizeof kCodigos[0]; ++k)
        if (kCodigos[k] != k)
            return false;
    return true;
}
static_assert(CodigosEnOrden(), "an instruction's code is its place in the list");

// The VALOR kinds read v, the previous instruction's result kept in a register, instead of loading
// its slot.
template <int TIPO>
inline double Carga(int32_t hueco, double constante, const double* m, double v)
{
    if constexpr (TIPO == VALOR_PRUEBA || TIPO == VALOR)
        return v;
    else if constexpr (TIPO == CONSTANTE)
        return constante;
    else
        return m[hueco];
}
}  // namespace

// One instruction: load the operands, test those that may not be finite, compute,
// store; a group's "+ 0.0" step rides along. False, with the value in corte, at the
// first non-finite operand.
template <int OP, int TIPO_A, int TIPO_B, bool GRUPO>
inline bool Evaluar::Ejecuta(const Instruccion& in, double* m, double& v, double& corte)
{
    // in.a and in.b are slots, in.k is the instruction's one constant, and in.d is the slot of its
    // step.
    const double a = Carga<TIPO_A>(in.a, in.k, m, v);
    if (Prueba(TIPO_A) && !Finito(a))
    {
        corte = a;
        return false;
    }
    double b = 0.0;
    if constexpr (OP < PRIMERA_FUNCION)
    {
        b = Carga<TIPO_B>(in.b, in.k, m, v);
        if (Prueba(TIPO_B) && !Finito(b))
        {
            corte = b;
            return false;
        }
    }
    if constexpr (OP != SALTA)
    {
        double w = Calcula<OP>(a, b);
        m[in.d] = w;
        // The fused step "this + 0.0" tests its operand as the literal loop would, then writes the
        // sum to the next step's slot. Adding 0.0 turns -0.0 into +0.0, exactly as that step
        // would.
        if constexpr (GRUPO)
        {
            if (!Finito(w))
            {
                corte = w;
                return false;
            }
            w = w + 0.0;
            m[in.d + 1] = w;
        }
        // v keeps the last value stored, for a following VALOR operand.
        v = w;
    }
    return true;
}

// When a program runs, the step values live in memoria and are copied into the steps here. A
// folded step is set only once a run has got past it, through completo or alcanzado, as the
// literal loop would have computed it.
const std::vector<Pieza_Ejecuta>& Evaluar::PiezasEjecucion()
{
    if (porPrograma)
        for (size_t k = 0; k < piezasEjecucion.size(); ++k)
        {
            if (!plegados[k])
                piezasEjecucion[k].setValorPieza(memoria[PASOS + k]);
            else if (completo || static_cast<int>(k) < alcanzado)
                piezasEjecucion[k].setValorPieza(memoria[plegados[k]]);  // a step the literal loop reached
        }
    return piezasEjecucion;
}

void Evaluar::Prepara()
{
    programa.clear();
    // Truncating to the first step slot keeps the variables' slots and their values.
    memoria.resize(PASOS);
    plegados.clear();
    porPrograma = false;
    completo = false;
    alcanzado = 0;
    const int n = static_cast<int>(piezasEjecucion.size());
    if (n == 0)
        return;
    // A program is built only when every operand is a number, a variable or a step and every step
    // stores a value; otherwise Calcular keeps to the literal loop.
    for (const Pieza_Ejecuta& p : piezasEjecucion)
    {
        const int tipos[2] = {p.getTipoOperA(), p.getTipoOperB()};
        for (int t : tipos)
            if (t != 5 && t != 6 && t != 7)
                return;  // an operand that keeps the last value: only the literal loop has it
        if (OperacionDe(p) == SIN_VALOR)
            return;  // no value stored: likewise
    }
    porPrograma = true;

    // Slots: 26 variables, one per step, then the constants that need one.
    memoria.resize(static_cast<size_t>(PASOS + n), 0.0);
    plegados.assign(static_cast<size_t>(n), 0);
    // finito marks slots already tested by an earlier instruction. A failing test stops the run,
    // so any later read can skip the test.
    std::vector<char> finito(static_cast<size_t>(PASOS + n), 0);  // tested, or finite by construction
    auto Constante = [&](double valor) {
        memoria.push_back(valor);
        return static_cast<int32_t>(memoria.size() - 1);
    };
    struct Operando
    {
        int tipo;
        int32_t hueco;
        double valor;
    };
    int ultimo = -1;  // slot the instruction before wrote last, -1 when none
    // Reads one operand. A finite literal rides in the instruction and a non-finite one gets a
    // tested slot; a folded step becomes its constant. A variable or step slot is tested on its
    // first use only, and is read from the register v when the instruction just before has written
    // it.
    auto Resuelve = [&](int tipo, double numero, int variable, int acumula) -> Operando {
        if (tipo == 5)
        {
            if (std::isfinite(numero))
                return {CONSTANTE, 0, numero};
            return {HUECO_PRUEBA, Constante(numero), 0.0};
        }
        const int hueco = tipo == 6 ? variable : PASOS + acumula;
        if (tipo == 7 && plegados[acumula])
            return {CONSTANTE, 0, memoria[plegados[acumula]]};
        const bool prueba = !finito[hueco];
        finito[hueco] = 1;  // a later use comes after this test
        if (hueco == ultimo)
            return {prueba ? VALOR_PRUEBA : VALOR, hueco, 0.0};
        return {prueba ? HUECO_PRUEBA : HUECO, hueco, 0.0};
    };

    for (int k = 0; k < n; ++k)
    {
        const Pieza_Ejecuta& p = piezasEjecucion[k];
        const int op = OperacionDe(p);
        const bool binaria = op < PRIMERA_FUNCION;
        Operando a = Resuelve(p.getTipoOperA(), p.getNumeroA(), p.getVariableA(), p.getAcumulaA());
        Operando b{CONSTANTE, 0, 0.0};
        if (binaria)
            b = Resuelve(p.getTipoOperB(), p.getNumeroB(), p.getVariableB(), p.getAcumulaB());
        // When both operands are known, the step is folded if its value is finite, and plegados[k]
        // holds the slot of that value. A non-finite value keeps the instruction, so a run stops
        // where the literal loop would; A then moves to a slot because an instruction holds only
        // one constant. "sin(0)" folds, since a function's B is the constant 0.0.
        if (op != SALTA && a.tipo == CONSTANTE && b.tipo == CONSTANTE)
        {
            const double valor = Calcula(op, a.valor, b.valor);
            if (std::isfinite(valor))
            {
                plegados[k] = Constante(valor);  // runs at no call; shown once a call gets past it
                continue;
            }
            if (binaria)
                a = {HUECO, Constante(a.valor), 0.0};  // one constant per instruction
        }
        bool grupo = false;
        // A parenthesis leaves the step "previous + 0.0". When that step follows at once, it is
        // fused into this instruction as its group, so "(2*x)" is a single instruction writing
        // both step slots. Only +0.0 qualifies, because x + (-0.0) would keep a -0.0 that the
        // fused add turns into +0.0.
        if (op != SALTA && k + 1 < n)
        {
            const Pieza_Ejecuta& q = piezasEjecucion[k + 1];
            grupo = q.getFuncion() == 0 && q.getOperador() == '+' && q.getTipoOperA() == 7 &&
                    q.getAcumulaA() == k && q.getTipoOperB() == 5 && q.getNumeroB() == 0.0 &&
                    !std::signbit(q.getNumeroB());
        }
        Instruccion in;
        in.codigo = Codigo(op, a.tipo, binaria ? b.tipo : 0, grupo);
        in.a = a.hueco;
        in.b = b.hueco;
        in.d = PASOS + k;
        // At most one operand is CONSTANTE here: two constants were either folded or had A moved
        // to a slot.
        in.k = a.tipo == CONSTANTE ? a.valor : b.valor;
        programa.push_back(in);
        // SALTA stores nothing, so afterwards no slot is held in the register.
        ultimo = op == SALTA ? -1 : PASOS + k;
        if (grupo)
        {
            finito[PASOS + k] = finito[PASOS + k + 1] = 1;  // the group step tests its operand
            ++k;
            ultimo = PASOS + k;
        }
    }
    // The result's slot: the last step's own, or the slot of its folded constant. When every step
    // folded, the program is only FIN and Calcular returns that constant.
    ultimoHueco = plegados[n - 1] ? plegados[n - 1] : PASOS + n - 1;
    Instruccion fin{};
    fin.codigo = FIN;
    programa.push_back(fin);
}

// Runs the program from its first instruction and reads the variables' slots in memoria as they
// stand.
double Evaluar::Calcular()
{
    if (!porPrograma)
        return CalcularPasoAPaso();

    double* const m = memoria.data();
    double v = 0.0, corte = 0.0;
    const Instruccion* in = programa.data();
// With labels as values each instruction jumps straight to the next one's handler,
// which saves a shared jump per instruction; the switch is the portable form (and
// the sanitizer tests build it, EVALUAR_SOLO_SWITCH, so that it stays right).
#if defined(__GNUC__) && !defined(EVALUAR_SOLO_SWITCH)
#define EVALUAR_ETIQUETAS
#define EVALUAR_ETIQUETA(op, tipoA, tipoB, grupo) etiqueta_##op##_##tipoA##_##tipoB##_##grupo
#define EVALUAR_DIRECCION(op, tipoA, tipoB, grupo) &&EVALUAR_ETIQUETA(op, tipoA, tipoB, grupo),
    // One address per code, in kCodigos order, with FIN's address last; the static assertion keeps
    // this table in step with Codigo.
    static const void* const saltos[] = {EVALUAR_INSTRUCCIONES(EVALUAR_DIRECCION) && fin};
#undef EVALUAR_DIRECCION
#define EVALUAR_ENTRADA(op, tipoA, tipoB, grupo) EVALUAR_ETIQUETA(op, tipoA, tipoB, grupo):
#define EVALUAR_SIGUE goto* saltos[(++in)->codigo]
    assert(in->codigo <= FIN);
    // Each handler jumps straight on to the next instruction's handler; a program with nothing but
    // FIN starts at FIN.
    goto* saltos[in->codigo];
#else
#define EVALUAR_ENTRADA(op, tipoA, tipoB, grupo) case Codigo(op, tipoA, tipoB, grupo):
#define EVALUAR_SIGUE continue
    for (;; ++in)
        switch (in->codigo)
        {
#endif
#define EVALUAR_CASO(op, tipoA, tipoB, grupo)                   \
    EVALUAR_ENTRADA(op, tipoA, tipoB, grupo)                    \
    if (Ejecuta<op, tipoA, tipoB, grupo>(*in, m, v, corte))     \
        EVALUAR_SIGUE;                                          \
    goto cortado;
    // One handler per instruction, 385 in all, each an inlined Ejecuta.
    EVALUAR_INSTRUCCIONES(EVALUAR_CASO)
#undef EVALUAR_CASO
#undef EVALUAR_SIGUE
#undef EVALUAR_ENTRADA
#if defined(EVALUAR_ETIQUETAS)
#undef EVALUAR_ETIQUETAS
#undef EVALUAR_ETIQUETA
fin:
    // A full run: every folded step counts as reached.
    completo = true;
    return m[ultimoHueco];
#else
        case FIN:
            completo = true;
            return m[ultimoHueco];
        default:
            assert(!"unknown instruction code");
            return std::numeric_limits<double>::quiet_NaN();
        }
#endif
// in->d - PASOS is the index of the step that stopped the run. alcanzado keeps the furthest such
// index across runs, so PiezasEjecucion shows the folded steps before it; the returned value is
// the offending operand.
cortado:
    // A non-finite operand: the literal loop would have got as far as this step.
    alcanzado = std::max(alcanzado, in->d - PASOS);
    return corte;
}

// The steps exactly as listed.
double Evaluar::CalcularPasoAPaso()
{
    // The literal loop. Each step reads its operands, stops at the first non-finite one and
    // returns it, and otherwise stores its value in the step itself.
    const size_t n = piezasEjecucion.size();
    if (n == 0)
        return std::numeric_limits<double>::quiet_NaN();

    PiezasEjecucion();  // the step values, where a program keeps them in its slots
    Pieza_Ejecuta* pasos = piezasEjecucion.data();
    double a = 0.0, b = 0.0;
    for (size_t k = 0; k < n; ++k)
    {
        Pieza_Ejecuta& paso = pasos[k];
        // Any other operand kind leaves a as it was from the previous step; Prepara builds no
        // program in that case.
        switch (paso.getTipoOperA())
        {
        case 6: a = memoria[paso.getVariableA()]; break;
        case 7: a = pasos[paso.getAcumulaA()].getValorPieza(); break;
        case 5: a = paso.getNumeroA(); break;
        default: break;
        }
        if (!std::isfinite(a))
            return a;
        const int op = OperacionDe(paso);
        // SALTA tests A only: nothing is computed or stored.
        if (op == SALTA)
            continue;
        if (paso.getFuncion() == 0)
        {
            switch (paso.getTipoOperB())
            {
            case 6: b = memoria[paso.getVariableB()]; break;
            case 7: b = pasos[paso.getAcumulaB()].getValorPieza(); break;
            case 5: b = paso.getNumeroB(); break;
            default: break;
            }
            if (!std::isfinite(b))
                return b;
        }
        // An operator with no value has had its operands tested, and its step keeps its previous
        // value.
        if (op == SIN_VALOR)
            continue;
        const double valor = Calcula(op, a, b);
        paso.setValorPieza(valor);
        if (porPrograma && !plegados[k])
            memoria[PASOS + k] = valor;
    }
    // A last step that stored nothing gives whatever value it already held.
    return pasos[n - 1].getValorPieza();
}
