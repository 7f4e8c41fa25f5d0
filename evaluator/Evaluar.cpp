#include "Evaluar.h"

#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <string>

const char* const Evaluar::listaFunciones = "sinsencostanabsasnacsatnlogceiexpsqrrcb";

namespace
{

bool EsOperador(char c)
{
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}

// An operator that may not be followed by another one ("-" may: it is a unary minus).
bool EsOperadorNoMenos(char c)
{
    return c == '+' || c == '*' || c == '/' || c == '^';
}

// Plain ranges: a byte of 128 or above is never a letter nor a digit.
bool EsLetra(char c) { return c >= 'a' && c <= 'z'; }
bool EsDigito(char c) { return c >= '0' && c <= '9'; }

bool EnAlfabeto(char c)
{
    return EsLetra(c) || EsDigito(c) || c == '.' || EsOperador(c) || c == '(' || c == ')';
}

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

const char MENOS_UNO[] = "(0-1)#";  // a unary minus becomes a multiplication by this group

}  // namespace

// --- construction ------------------------------------------------------------

Evaluar::Evaluar() {}

Evaluar::~Evaluar() {}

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
    for (char* s = src; *s != '\0'; ++s)
        if (*s >= 'A' && *s <= 'Z')
            *s = static_cast<char>(*s + 32);
    char* d = dest;
    *d++ = '(';
    const char* s = src;
    for (; *s != '\0'; ++s)
        if (EnAlfabeto(*s))
            *d++ = *s;
    trabajo += static_cast<unsigned long long>(s - src);
    *d++ = ')';
    *d = '\0';
}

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
    const char* texto = (codigo >= 1 && codigo <= 24) ? MENSAJES[codigo - 1] : MENSAJES[24];
    std::memcpy(dest, texto, std::strlen(texto) + 1);
}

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

bool Evaluar::Chequea4letras(char* texto)
{
    const size_t largo = std::strlen(texto);
    for (size_t i = 0; i + 3 < largo; ++i)
        if (EsLetra(texto[i]) && EsLetra(texto[i + 1]) && EsLetra(texto[i + 2]) && EsLetra(texto[i + 3]))
            return true;
    return false;
}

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

bool Evaluar::VariableInvalida(char* texto)
{
    return HayRachaDeLetras(texto, [](size_t inicio, size_t fin) { return fin - inicio == 2; });
}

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
            ++i;
        }
    }
    intermedio[k] = '\0';

    // A minus right after an opening parenthesis.
    size_t d = 0;
    for (size_t i = 0; i < k; ++i)
    {
        dest[d++] = intermedio[i];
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

void Evaluar::Generar_Piezas_Simples(char* texto)
{
    const long long largo = static_cast<long long>(std::strlen(texto));
    double entero = 0.0, fraccion = 0.0, denominador = 1.0;
    bool parteEntera = true, pendiente = false;

    trabajo += static_cast<unsigned long long>(largo);
    for (long long i = 0; i < largo; ++i)
    {
        const char c = texto[i];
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
                piezasSimples.emplace_back(1, codigo, '0', 0.0, 0);
                i += 3;
            }
        }
    }
    if (pendiente)
        piezasSimples.emplace_back(5, 0, '0', fraccion / denominador + entero, 0);
}

// --- the callers' pipeline ------------------------------------------------------

int Evaluar::ProcesaTexto(const char* texto, unsigned etapas, std::string* normal, std::string* reescrito)
{
    const size_t largo = std::strlen(texto);
    std::vector<char> copia(texto, texto + largo + 1);
    std::vector<char> normalizado(largo + 3);
    TransformaExpresion(normalizado.data(), copia.data());
    if (normal != nullptr)
        *normal = normalizado.data();
    int codigo = 0;
    if (etapas & CHEQUEA)
        codigo = EvaluaSintaxis(normalizado.data());
    if (codigo != 0 || !(etapas & COMPILA))
        return codigo;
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
    piezasSimples.clear();
    piezasEjecucion.clear();
    programa.clear();
    memoria.clear();
    Generar_Piezas_Simples(texto);
    Generar_Piezas_Ejecucion();
}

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
    Enlace& e = enlaces[k];
    if (e.*ant >= 0)
        enlaces[e.*ant].*sig = e.*sig;
    else if (primera != nullptr)
        *primera = e.*sig;
    if (e.*sig >= 0)
        enlaces[e.*sig].*ant = e.*ant;
}
}  // namespace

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
            Generar_Piezas_Operador('#', '#', i);
            if (!invalida)
                Generar_Piezas_Operador('^', '^', i);
            if (!invalida)
                Generar_Piezas_Operador('*', '/', i);
            if (!invalida)
                Generar_Piezas_Operador('+', '-', i);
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
    Prepara();
}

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
        if (piezasSimples[p].getTipo() == 3)
            return;
    }
}

// --- evaluation --------------------------------------------------------------

void Evaluar::ValorVariable(char letra, double valor)
{
    if (letra >= 'a' && letra <= 'z')
    {
        valores[letra - 'a'] = valor;
        if (!memoria.empty())
            memoria[letra - 'a'] = valor;
    }
}

namespace
{
enum Codigo : uint8_t
{
    SUMA, RESTA, PRODUCTO, COCIENTE, POTENCIA,
    SENO, COSENO, TANGENTE, ABSOLUTO, ARCOSENO, ARCOCOSENO, ARCOTANGENTE,
    LOGARITMO, TECHO, EXPONENCIAL, RAIZ, RAIZCUBICA,
    CON_GRUPO,  // added to a code: the next step is "this + 0.0"
    SALTA = 2 * CON_GRUPO,
};
}  // namespace

const std::vector<Pieza_Ejecuta>& Evaluar::PiezasEjecucion()
{
    if (!memoria.empty())
        for (size_t k = 0; k < piezasEjecucion.size(); ++k)
            piezasEjecucion[k].setValorPieza(memoria[basePasos + k]);
    return piezasEjecucion;
}

void Evaluar::Prepara()
{
    programa.clear();
    memoria.clear();
    pasoAPaso = false;
    const int n = static_cast<int>(piezasEjecucion.size());
    if (n == 0)
        return;

    for (const Pieza_Ejecuta& p : piezasEjecucion)
    {
        const int tipos[2] = {p.getTipoOperA(), p.getTipoOperB()};
        for (int t : tipos)
            if (t != 5 && t != 6 && t != 7)
                pasoAPaso = true;  // an operand that keeps the last value: only the literal loop has it
        if (p.getFuncion() == 0 && std::strchr("#*+-/^", p.getOperador()) == nullptr)
            pasoAPaso = true;      // no value stored: likewise
        if (p.getFuncion() < 0)
            pasoAPaso = true;
    }
    if (pasoAPaso)
        return;

    // Slots: 26 variables, then one per constant operand, then one per step.
    int constantesUsadas = 0;
    for (const Pieza_Ejecuta& p : piezasEjecucion)
        constantesUsadas += (p.getTipoOperA() == 5) + (p.getTipoOperB() == 5);
    basePasos = 26 + constantesUsadas;
    memoria.assign(static_cast<size_t>(basePasos + n), 0.0);
    for (int v = 0; v < 26; ++v)
        memoria[v] = valores[v];
    int siguienteConstante = 26;
    auto Hueco = [&](int tipo, double numero, int variable, int acumula) -> int32_t {
        if (tipo == 6)
            return variable;
        if (tipo == 7)
            return basePasos + acumula;
        memoria[siguienteConstante] = numero;
        return siguienteConstante++;
    };

    int ultimo = -1;  // slot the previous instruction wrote last, -1 after a skipped step
    for (int k = 0; k < n; ++k)
    {
        const Pieza_Ejecuta& p = piezasEjecucion[k];
        Instruccion in;
        in.a = Hueco(p.getTipoOperA(), p.getNumeroA(), p.getVariableA(), p.getAcumulaA());
        in.b = Hueco(p.getTipoOperB(), p.getNumeroB(), p.getVariableB(), p.getAcumulaB());
        in.previo = static_cast<uint8_t>((in.a == ultimo ? 1 : 0) | (in.b == ultimo ? 2 : 0));
        const int f = p.getFuncion();
        if (f > 13)
            in.op = SALTA;
        else if (f == 0)
        {
            switch (p.getOperador())
            {
            case '+': in.op = SUMA; break;
            case '-': in.op = RESTA; break;
            case '/': in.op = COCIENTE; break;
            case '^': in.op = POTENCIA; break;
            default: in.op = PRODUCTO; break;  // "#" and "*"
            }
        }
        else
        {
            static const uint8_t funciones[14] = {0,         SENO,         SENO,       COSENO,      TANGENTE,
                                                  ABSOLUTO,  ARCOSENO,     ARCOCOSENO, ARCOTANGENTE, LOGARITMO,
                                                  TECHO,     EXPONENCIAL,  RAIZ,       RAIZCUBICA};
            in.op = funciones[f];
        }
        if (in.op != SALTA && k + 1 < n)
        {
            const Pieza_Ejecuta& q = piezasEjecucion[k + 1];
            if (q.getFuncion() == 0 && q.getOperador() == '+' && q.getTipoOperA() == 7 && q.getAcumulaA() == k &&
                q.getTipoOperB() == 5 && q.getNumeroB() == 0.0 && !std::signbit(q.getNumeroB()))
            {
                in.op = static_cast<uint8_t>(in.op + CON_GRUPO);
                ++k;
            }
        }
        ultimo = in.op == SALTA ? -1 : basePasos + k;
        programa.push_back(in);
    }
}

double Evaluar::Calcular()
{
    if (piezasEjecucion.empty())
        return std::numeric_limits<double>::quiet_NaN();
    if (pasoAPaso)
        return CalcularPasoAPaso();

    double* const m = memoria.data();
    double* destino = m + basePasos;  // the value slot of the instruction's first step
    double v = 0.0;
    for (const Instruccion& in : programa)
    {
        const double a = (in.previo & 1) ? v : m[in.a];
        if (!std::isfinite(a))
            return a;
        const double previo = v;
        double b;
// Operand B is resolved and tested only by the operator steps.
#define EVALUAR_B                                      \
    b = (in.previo & 2) ? previo : m[in.b];            \
    if (!std::isfinite(b))                             \
        return b;
#define EVALUAR_CASO(codigo, calculo)                  \
    case codigo:                                       \
        calculo;                                       \
        *destino++ = v;                                \
        continue;                                      \
    case codigo + CON_GRUPO:                           \
        calculo;                                       \
        break;
        switch (in.op)
        {
            EVALUAR_CASO(SUMA, EVALUAR_B v = a + b)
            EVALUAR_CASO(RESTA, EVALUAR_B v = a - b)
            EVALUAR_CASO(PRODUCTO, EVALUAR_B v = a * b)
            EVALUAR_CASO(COCIENTE, EVALUAR_B v = a / b)
            EVALUAR_CASO(POTENCIA, EVALUAR_B v = std::pow(a, b))
            EVALUAR_CASO(SENO, v = std::sin(a))
            EVALUAR_CASO(COSENO, v = std::cos(a))
            EVALUAR_CASO(TANGENTE, v = std::tan(a))
            EVALUAR_CASO(ABSOLUTO, v = std::fabs(a))
            EVALUAR_CASO(ARCOSENO, v = std::asin(a))
            EVALUAR_CASO(ARCOCOSENO, v = std::acos(a))
            EVALUAR_CASO(ARCOTANGENTE, v = std::atan(a))
            EVALUAR_CASO(LOGARITMO, v = std::log(a))
            EVALUAR_CASO(TECHO, v = std::ceil(a))
            EVALUAR_CASO(EXPONENCIAL, v = std::exp(a))
            EVALUAR_CASO(RAIZ, v = std::sqrt(a))
            EVALUAR_CASO(RAIZCUBICA, v = std::cbrt(a))
        case SALTA:
            ++destino;  // code 15: never computed
            continue;
        default:
            assert(!"unknown operation code");
            return std::numeric_limits<double>::quiet_NaN();
        }
#undef EVALUAR_CASO
#undef EVALUAR_B
        // The group step: its operand is the value just computed, plus 0.0.
        destino[0] = v;
        if (!std::isfinite(v))
            return v;
        v = v + 0.0;
        destino[1] = v;
        destino += 2;
    }
    return m[basePasos + piezasEjecucion.size() - 1];
}

// The steps exactly as listed, for lists with operands of other kinds.
double Evaluar::CalcularPasoAPaso()
{
    const size_t n = piezasEjecucion.size();
    if (n == 0)
        return std::numeric_limits<double>::quiet_NaN();

    PiezasEjecucion();  // the step values, where a program keeps them in its slots
    Pieza_Ejecuta* pasos = piezasEjecucion.data();
    double a = 0.0, b = 0.0;
    for (size_t k = 0; k < n; ++k)
    {
        Pieza_Ejecuta& paso = pasos[k];
        switch (paso.getTipoOperA())
        {
        case 6: a = valores[paso.getVariableA()]; break;
        case 7: a = pasos[paso.getAcumulaA()].getValorPieza(); break;
        case 5: a = paso.getNumeroA(); break;
        default: break;
        }
        if (!std::isfinite(a))
            return a;
        const int funcion = paso.getFuncion();
        if (funcion > 13)
            continue;
        double valor;
        if (funcion == 0)
        {
            switch (paso.getTipoOperB())
            {
            case 6: b = valores[paso.getVariableB()]; break;
            case 7: b = pasos[paso.getAcumulaB()].getValorPieza(); break;
            case 5: b = paso.getNumeroB(); break;
            default: break;
            }
            if (!std::isfinite(b))
                return b;
            switch (paso.getOperador())
            {
            case '#':
            case '*': valor = a * b; break;
            case '+': valor = a + b; break;
            case '-': valor = a - b; break;
            case '/': valor = a / b; break;
            case '^': valor = std::pow(a, b); break;
            default: continue;
            }
        }
        else
        {
            switch (funcion)
            {
            case 1:
            case 2: valor = std::sin(a); break;
            case 3: valor = std::cos(a); break;
            case 4: valor = std::tan(a); break;
            case 5: valor = std::fabs(a); break;
            case 6: valor = std::asin(a); break;
            case 7: valor = std::acos(a); break;
            case 8: valor = std::atan(a); break;
            case 9: valor = std::log(a); break;
            case 10: valor = std::ceil(a); break;
            case 11: valor = std::exp(a); break;
            case 12: valor = std::sqrt(a); break;
            case 13: valor = std::cbrt(a); break;
            default: continue;
            }
        }
        paso.setValorPieza(valor);
        if (!memoria.empty())
            memoria[basePasos + k] = valor;
    }
    return pasos[n - 1].getValorPieza();
}
