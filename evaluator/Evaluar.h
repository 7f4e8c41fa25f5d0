#ifndef EVALUAR_H
#define EVALUAR_H

#include <vector>

#include "Pieza_Ejecuta.h"
#include "Pieza_Simple.h"

// Checks, compiles and evaluates one-line expressions in x (and the other letters).
// Texts are NUL-terminated 8-bit strings; messages are Windows-1252 bytes.
class Evaluar
{
public:
    Evaluar();
    ~Evaluar();

    // dest needs strlen(src) + 3 bytes; lower-cases src in place.
    void TransformaExpresion(char* dest, char* src);
    // 0 when valid, else the number (1..25) of the first failed check.
    int EvaluaSintaxis(char* texto);
    // dest needs 84 bytes.
    void MensajeSintaxis(int codigo, char* dest);
    // dest needs 6 * strlen(src) + 1 bytes; -1 when the work buffer cannot be had.
    int ArreglaNegativos(char* dest, char* src);
    void Analizar(char* texto);
    void ValorVariable(char letra, double valor);
    double Calcular();

    // Read-only views for tests and the fuzzer; the dialogs never need them.
    const std::vector<Pieza_Ejecuta>& PiezasEjecucion() const { return piezasEjecucion; }
    const std::vector<Pieza_Simple>& PiezasSimples() const { return piezasSimples; }

    static const char* listaFunciones;

private:
    // ... internal operations and the 25 checks are declared here by the evaluator's author
    std::vector<Pieza_Simple> piezasSimples;
    std::vector<Pieza_Ejecuta> piezasEjecucion;
    int contadorPiezas = 0;
    double valores[26] = {};
};

#endif
