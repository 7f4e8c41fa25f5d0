#ifndef EVALUAR_H
#define EVALUAR_H

#include <cstdint>
#include <string>
#include <vector>

#include "Pieza_Ejecuta.h"
#include "Pieza_Simple.h"

struct EvaluarAcceso;  // the test peer: the only way in beyond the public operations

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
    // Any bytes are safe; a text that does not reduce to one result leaves no steps.
    void Analizar(char* texto);
    // Letters a..z only (others are ignored); a letter never set reads 0.0.
    void ValorVariable(char letra, double valor)
    {
        const unsigned k = static_cast<unsigned>(static_cast<unsigned char>(letra)) - 'a';
        if (k < 26)
            memoria[k] = valor;
    }
    // Not-a-number when there are no steps; allocates nothing. Runs the compiled
    // program, or the literal loop for the steps only unchecked text leaves.
    double Calcular();

    // The stages a caller runs on one text, on copies with buffers sized from it.
    enum Etapas : unsigned
    {
        CHEQUEA = 1,  // EvaluaSintaxis; a fault stops there
        COMPILA = 2,  // ArreglaNegativos, then Analizar unless the rewrite failed
    };
    // Normalises texto (not changed), then runs the stages asked for. Returns the
    // check's code (0 when valid or not checked), or -1 when the rewrite failed, which
    // leaves the steps as they were. normal and reescrito, when given, get those texts.
    int ProcesaTexto(const char* texto, unsigned etapas, std::string* normal = nullptr,
                     std::string* reescrito = nullptr);

    static const char* const listaFunciones;

private:
    friend struct EvaluarAcceso;

    // The steps with the values the last Calcular left in them.
    const std::vector<Pieza_Ejecuta>& PiezasEjecucion();
    // The tokens still linked, in order (one piece after a successful Analizar).
    std::vector<Pieza_Simple> PiezasSimples() const;

    void Generar_Piezas_Simples(char* texto);
    void Generar_Piezas_Ejecucion();
    void Generar_Piezas_Operador(char op1, char op2, int inicio);

    // The checks, in the order EvaluaSintaxis runs them; true means a fault.
    static bool DobleTripleOperadorSeguido(char* texto);
    static bool OperadorParentesisCierra(char* texto);
    static bool ParentesisAbreOperador(char* texto);
    static bool ParentesisDesbalanceados(char* texto);
    static bool ParentesisVacio(char* texto);
    static bool ParentesisBalanceIncorrecto(char* texto);
    static bool ParentesisCierraNumero(char* texto);
    static bool NumeroParentesisAbre(char* texto);
    static bool DoblePuntoNumero(char* texto);
    static bool ParentesisCierraVariable(char* texto);
    static bool VariableluegoPunto(char* texto);
    static bool PuntoluegoVariable(char* texto);
    static bool NumeroAntesVariable(char* texto);
    static bool VariableDespuesNumero(char* texto);
    static bool Chequea4letras(char* texto);
    static bool FuncionInvalida(char* texto);
    static bool VariableInvalida(char* texto);
    static bool VariableParentesisAbre(char* texto);
    static bool ParCierraParAbre(char* texto);
    static bool OperadorPunto(char* texto);
    static bool ParAbrePunto(char* texto);
    static bool PuntoParAbre(char* texto);
    static bool ParCierraPunto(char* texto);
    static bool PuntoOperador(char* texto);
    static bool PuntoParCierra(char* texto);
    static bool EsFuncionInvalida(char c1, char c2, char c3);

    // Token list as a linked list over its storage, so that removing a piece is O(1)
    // and the reduction stays linear; "index + 1" is the next linked piece.
    void Enlaza();
    void Quita(int pieza);
    void Desmarca(int pieza);
    void Invalida();
    void Prepara();
    // The steps exactly as listed. Calcular runs it only for steps that text which
    // skipped the check can leave (operands of other kinds, operators with no value).
    double CalcularPasoAPaso();

    std::vector<Pieza_Simple> piezasSimples;
    std::vector<Pieza_Ejecuta> piezasEjecucion;
    int contadorPiezas = 0;

    struct Enlace
    {
        int siguiente;  // next linked piece, -1 at the end
        int anterior;   // previous linked piece, -1 at the start
        // Second thread through the pieces of kinds 1 to 4 only: a pass jumps over
        // operands straight to the next piece it could act on.
        int siguienteMarca;
        int anteriorMarca;
        bool marcada;
    };
    std::vector<Enlace> enlaces;
    int primera = -1;  // first linked piece
    int vivas = 0;     // linked pieces
    bool invalida = false;
    // Bytes read and pieces made, visited and linked so far by TransformaExpresion,
    // ArreglaNegativos and Analizar: their work, in a measure load cannot move.
    unsigned long long trabajo = 0;

    // The steps again, as Calcular runs them: one instruction per step that has to
    // run, its operation and the kind of each operand in its code, a group's "+ 0"
    // step riding along with the step before it. Built once per compilation.
    struct Instruccion
    {
        uint16_t codigo;
        int32_t a;  // operands' slots, for the kinds that read one
        int32_t b;
        int32_t d;  // slot of the step's value (of the first step, with a group)
        double k;   // the constant operand, for that kind
    };
    template <int OP, int TIPO_A, int TIPO_B, bool GRUPO>
    static bool Ejecuta(const Instruccion& in, double* m, double& v, double& corte);

    static constexpr int PASOS = 26;  // slot of step 0's value, after the variables
    std::vector<Instruccion> programa;
    // Variables, then the steps' values, then the constants that need a slot.
    std::vector<double> memoria = std::vector<double>(PASOS, 0.0);
    // Per step: the slot of its value when folded at compilation, else 0.
    std::vector<int32_t> plegados;
    int ultimoHueco = 0;       // slot of the last step's value
    bool porPrograma = false;  // else the literal loop (or no steps)
    // What the calls since the compilation got through, for the folded steps'
    // values: every step, or the steps before this one.
    bool completo = false;
    int alcanzado = 0;
};

#endif
