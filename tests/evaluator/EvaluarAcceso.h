#ifndef EVALUAR_ACCESO_H
#define EVALUAR_ACCESO_H

#include <string>
#include <vector>

#include "Evaluar.h"

// The evaluator's test peer (its friend), shared by the tests and the fuzzer.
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
    // The steps with the values the last Calcular left in them.
    static const std::vector<Pieza_Ejecuta>& Pasos(Evaluar& e) { return e.PiezasEjecucion(); }
    // The tokens still linked, in order.
    static std::vector<Pieza_Simple> Restantes(const Evaluar& e) { return e.PiezasSimples(); }
    static bool EsFuncionInvalida(char a, char b, char c) { return Evaluar::EsFuncionInvalida(a, b, c); }
    // The steps run one by one exactly as listed, bypassing the compiled program.
    static double CalcularPasoAPaso(Evaluar& e) { return e.CalcularPasoAPaso(); }
    static unsigned long long Trabajo(const Evaluar& e) { return e.trabajo; }
};

#endif
