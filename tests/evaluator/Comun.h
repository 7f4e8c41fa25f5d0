#ifndef EVALUAR_PRUEBAS_COMUN_H
#define EVALUAR_PRUEBAS_COMUN_H

#include <string>
#include <vector>

#include "Evaluar.h"

// Reaches the evaluator's internal operations (declared a friend by Evaluar).
struct EvaluarAcceso
{
    static void Tokeniza(Evaluar& e, const std::string& texto)
    {
        std::vector<char> copia(texto.begin(), texto.end());
        copia.push_back('\0');
        e.piezasSimples.clear();
        e.Generar_Piezas_Simples(copia.data());
    }
    static const std::vector<Pieza_Simple>& Tokens(const Evaluar& e) { return e.piezasSimples; }
    static bool EsFuncionInvalida(char a, char b, char c) { return Evaluar::EsFuncionInvalida(a, b, c); }
};

// The callers' pipeline, with buffers sized from the text.
inline std::string Normaliza(Evaluar& e, std::string texto)
{
    std::vector<char> fuente(texto.begin(), texto.end());
    fuente.push_back('\0');
    std::vector<char> destino(fuente.size() + 3);
    e.TransformaExpresion(destino.data(), fuente.data());
    return destino.data();
}

inline int Sintaxis(Evaluar& e, const std::string& texto)
{
    std::string normal = Normaliza(e, texto);
    return e.EvaluaSintaxis(&normal[0]);
}

inline std::string Reescribe(Evaluar& e, const std::string& normal)
{
    std::vector<char> fuente(normal.begin(), normal.end());
    fuente.push_back('\0');
    std::vector<char> destino(6 * normal.size() + 1);
    e.ArreglaNegativos(destino.data(), fuente.data());
    return destino.data();
}

// Normalise, rewrite and compile (no syntax check: the caller decides).
inline void Compila(Evaluar& e, const std::string& texto)
{
    std::string reescrito = Reescribe(e, Normaliza(e, texto));
    e.Analizar(&reescrito[0]);
}

inline double Valor(const std::string& texto, double x = 0.0)
{
    Evaluar e;
    Compila(e, texto);
    e.ValorVariable('x', x);
    return e.Calcular();
}

#endif
