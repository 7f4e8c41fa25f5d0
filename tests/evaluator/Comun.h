#ifndef EVALUAR_PRUEBAS_COMUN_H
#define EVALUAR_PRUEBAS_COMUN_H

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "Evaluar.h"
#include "EvaluarAcceso.h"

inline std::string Normaliza(Evaluar& e, const std::string& texto)
{
    std::string normal;
    e.ProcesaTexto(texto.c_str(), 0, &normal);
    return normal;
}

inline int Sintaxis(Evaluar& e, const std::string& texto) { return e.ProcesaTexto(texto.c_str(), Evaluar::CHEQUEA); }

// The normalised, rewritten text (compiled into e on the way).
inline std::string Reescribe(Evaluar& e, const std::string& texto)
{
    std::string reescrito;
    e.ProcesaTexto(texto.c_str(), Evaluar::COMPILA, nullptr, &reescrito);
    return reescrito;
}

// Normalise, rewrite and compile (no syntax check: the caller decides).
inline void Compila(Evaluar& e, const std::string& texto) { e.ProcesaTexto(texto.c_str(), Evaluar::COMPILA); }

inline double Valor(const std::string& texto, double x = 0.0)
{
    Evaluar e;
    Compila(e, texto);
    e.ValorVariable('x', x);
    return e.Calcular();
}

// Random valid expressions of the language, built by its grammar, each with the value
// it must have, computed independently of the evaluator: "#"-minus binds to the next
// operand, then "^", "*" "/", "+" "-", each level left to right; a plain parenthesis
// adds 0.0 (so -0 becomes +0), a function applies to its argument, and a power with
// the literal exponent 2 is the product of the base with itself.
class Gramatica
{
public:
    explicit Gramatica(unsigned semilla) : g(semilla) {}

    // Text as typed (no outer parentheses); finito false when any part of the
    // value was not finite, and then only a non-finite result can be asked for.
    std::string Genera(double x, double& valor, bool& finito)
    {
        this->x = x;
        finito = true;
        std::string texto;
        valor = Suma(texto, 0, true, finito) + 0.0;
        return texto;
    }

private:
    std::mt19937 g;
    double x = 0.0;

    int Azar(int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); }

    static double Anota(double v, bool& finito)
    {
        if (!std::isfinite(v))
            finito = false;
        return v;
    }

    double Suma(std::string& t, int hondo, bool alInicio, bool& finito)
    {
        double v = Producto(t, hondo, alInicio, finito);
        for (int n = Azar(hondo < 2 ? 3 : 2); n > 0; --n)
        {
            const char op = Azar(2) ? '+' : '-';
            t.push_back(op);
            const double w = Producto(t, hondo, false, finito);
            v = Anota(op == '+' ? v + w : v - w, finito);
        }
        return v;
    }

    double Producto(std::string& t, int hondo, bool alInicio, bool& finito)
    {
        double v = Potencia(t, hondo, alInicio, finito);
        for (int n = Azar(hondo < 2 ? 3 : 2); n > 0; --n)
        {
            const char op = Azar(2) ? '*' : '/';
            t.push_back(op);
            const double w = Potencia(t, hondo, false, finito);
            v = Anota(op == '*' ? v * w : v / w, finito);
        }
        return v;
    }

    double Potencia(std::string& t, int hondo, bool alInicio, bool& finito)
    {
        double v = ConSigno(t, hondo, alInicio, finito);
        for (int n = Azar(4) == 0 ? 1 + Azar(2) : 0; n > 0; --n)
        {
            t.push_back('^');
            bool numero = false;
            const double e = ConSigno(t, hondo, false, finito, &numero);
            v = Anota(numero && e == 2.0 ? v * v : std::pow(v, e), finito);
        }
        return v;
    }

    // Up to two minus signs at the start of a group, one after an operator.
    // numero, when given, tells whether the operand was a bare number.
    double ConSigno(std::string& t, int hondo, bool alInicio, bool& finito, bool* numero = nullptr)
    {
        int menos = Azar(4) == 0 ? 1 : 0;
        if (alInicio && menos && Azar(3) == 0)
            menos = 2;
        t.append(static_cast<size_t>(menos), '-');
        double v = Operando(t, hondo, finito, numero);
        if (numero != nullptr && menos > 0)
            *numero = false;
        for (int k = 0; k < menos; ++k)
            v = -1.0 * v;
        return v;
    }

    double Operando(std::string& t, int hondo, bool& finito, bool* numero)
    {
        const int tipo = Azar(hondo >= 3 ? 3 : 6);
        if (tipo == 0 || (tipo == 2 && Azar(3) != 0))
        {
            if (numero != nullptr)
                *numero = true;
            return Numero(t);
        }
        if (tipo == 1)
        {
            t.push_back('x');
            return x;
        }
        if (tipo == 2)
        {
            t.push_back('y');  // never set: 0.0
            return 0.0;
        }
        if (tipo == 3)
        {
            t.push_back('(');
            const double v = Suma(t, hondo + 1, true, finito) + 0.0;
            t.push_back(')');
            return v;
        }
        static const char* const nombres[] = {"sin", "sen", "cos", "tan", "abs", "asn", "acs",
                                              "atn", "log", "cei", "exp", "sqr", "rcb"};
        const int f = Azar(13);
        t += nombres[f];
        t.push_back('(');
        const double a = Suma(t, hondo + 1, true, finito);
        t.push_back(')');
        double v = 0.0;
        switch (f)
        {
        case 0:
        case 1: v = std::sin(a); break;
        case 2: v = std::cos(a); break;
        case 3: v = std::tan(a); break;
        case 4: v = std::fabs(a); break;
        case 5: v = std::asin(a); break;
        case 6: v = std::acos(a); break;
        case 7: v = std::atan(a); break;
        case 8: v = std::log(a); break;
        case 9: v = std::ceil(a); break;
        case 10: v = std::exp(a); break;
        case 11: v = std::sqrt(a); break;
        default: v = std::cbrt(a); break;
        }
        return Anota(v, finito);
    }

    // Digits, maybe a fraction, valued the way the tokenizer builds it.
    double Numero(std::string& t)
    {
        double entero = 0.0, fraccion = 0.0, denominador = 1.0;
        for (int n = 1 + Azar(3); n > 0; --n)
        {
            const int d = Azar(10);
            t.push_back(static_cast<char>('0' + d));
            entero = entero * 10.0 + d;
        }
        if (Azar(3) == 0)
        {
            t.push_back('.');
            for (int n = 1 + Azar(3); n > 0; --n)
            {
                const int d = Azar(10);
                t.push_back(static_cast<char>('0' + d));
                denominador = denominador * 10.0;
                fraccion = fraccion * 10.0 + d;
            }
        }
        return fraccion / denominador + entero;
    }
};

#endif
