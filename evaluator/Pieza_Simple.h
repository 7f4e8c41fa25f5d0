#ifndef PIEZA_SIMPLE_H
#define PIEZA_SIMPLE_H

// One token of an expression. Kinds: 1 function with its "(", 2 "(", 3 ")",
// 4 binary operator, 5 number, 6 variable, 7 result of an earlier step.
class Pieza_Simple
{
public:
    Pieza_Simple(int tipo, int funcion, char operador, double numero, int variable)
        : tipo(tipo), funcion(funcion), operador(operador), numero(numero), variable(variable)
    {
    }
    ~Pieza_Simple() {}

    int getTipo() const { return tipo; }
    int getFuncion() const { return funcion; }
    char getOperador() const { return operador; }
    double getNumero() const { return numero; }
    int getVariable() const { return variable; }
    int getAcumula() const { return acumula; }

    // The piece now stands for the result of step n; the other fields are not read again.
    void setAcumula(int n)
    {
        tipo = 7;
        acumula = n;
    }

private:
    int tipo;
    int funcion;
    char operador;
    double numero;
    int variable;
    int acumula = 0;  // meaningful only after setAcumula; zeroed so copies never read garbage
};

#endif
