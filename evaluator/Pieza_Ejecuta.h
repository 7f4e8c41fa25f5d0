/*
 * Holds one execution step as plain values: an operation selector, an operator character and, for
 * each of operands A and B, a kind plus the number, variable and step fields that the kind chooses
 * between, with a result that starts at 0.0 and changes only through setValorPieza.
 */
#ifndef PIEZA_EJECUTA_H
#define PIEZA_EJECUTA_H

// One execution step: a binary operation (funcion 0) or a function of operand A.
// Each operand is a number (kind 5), a variable (6) or an earlier step's result (7).
class Pieza_Ejecuta
{
public:
    // Stores every argument as given, with no check that a kind agrees with the field it selects.
    Pieza_Ejecuta(int funcion, int tipoOperA, double numeroA, int variableA, int acumulaA,
                  char operador, int tipoOperB, double numeroB, int variableB, int acumulaB)
        : valorPieza(0.0), funcion(funcion), tipoOperA(tipoOperA), numeroA(numeroA),
          variableA(variableA), acumulaA(acumulaA), operador(operador), tipoOperB(tipoOperB),
          numeroB(numeroB), variableB(variableB), acumulaB(acumulaB)
    {
    }
    ~Pieza_Ejecuta() {}

    double getValorPieza() const { return valorPieza; }
    void setValorPieza(double v) { valorPieza = v; }
    int getFuncion() const { return funcion; }
    int getTipoOperA() const { return tipoOperA; }
    double getNumeroA() const { return numeroA; }
    int getVariableA() const { return variableA; }
    int getAcumulaA() const { return acumulaA; }
    char getOperador() const { return operador; }
    int getTipoOperB() const { return tipoOperB; }
    double getNumeroB() const { return numeroB; }
    int getVariableB() const { return variableB; }
    int getAcumulaB() const { return acumulaB; }

private:
    double valorPieza;
    int funcion;
    int tipoOperA;
    double numeroA;
    int variableA;
    // Index of the earlier step whose result operand A reads when tipoOperA is 7.
    int acumulaA;
    char operador;
    int tipoOperB;
    double numeroB;
    int variableB;
    int acumulaB;
};

#endif
