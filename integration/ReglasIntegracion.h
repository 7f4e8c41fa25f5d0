#ifndef REGLAS_INTEGRACION_H
#define REGLAS_INTEGRACION_H

// The composite rules of Sumarea and the checks on the step and the number of
// sub-intervals that keep every loop bounded. Plain C++: no toolkit here.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Lecturas.h"

// Largest n accepted anywhere: the rules hold n + 1 ordinates and the grid
// grows to n + 1 rows.
constexpr int kMaxSubintervalos = 100000;

// How far a + n h may miss b and still count as reaching it.
constexpr double kToleranciaBrecha = 1e-07;

enum class Regla
{
    Trapecio,
    Simpson13,
    Simpson38
};

// What a rule shows: the integral and the partial sums beside it.
struct SumasRegla
{
    double integral = 0.0;
    double y0 = 0.0;
    double yn = 0.0;
    double suma1 = 0.0;   // trapezoid S, Simpson 1/3 odd sum, Simpson 3/8 sum over multiples of 3
    double suma2 = 0.0;   // Simpson 1/3 even sum, Simpson 3/8 sum over the others; 0 for the trapezoid
};

// y holds y[0] .. y[n] (at least two values); n = y.size() - 1.
SumasRegla Trapecio(const std::vector<double>& y, double h);
SumasRegla Simpson13(const std::vector<double>& y, double h);
SumasRegla Simpson38(const std::vector<double>& y, double h);
SumasRegla Integra(Regla regla, const std::vector<double>& y, double h);

// Why an n is refused; each reason has its own box.
enum class MotivoN
{
    Admitido,
    NoEntero,         // a text that is not one whole number
    MenorQueUno,      // 0 or negative
    MayorQueLimite,   // past kMaxSubintervalos
    Impar,            // Simpson 1/3 needs an even n
    NoMultiploDe3     // Simpson 3/8 needs a multiple of 3
};
MotivoN RevisaN(Regla regla, int n);

bool AdmiteSimpson13(int n);
bool AdmiteSimpson38(int n);

// f at a, a + h, a + h + h, ... (n + 1 values, x accumulated by addition).
std::vector<double> Ordenadas(const std::function<double(double)>& f, double a, double h, int n);
// The x values themselves, accumulated the same way.
std::vector<double> Abscisas(double a, double h, int n);

// The n field's text as one whole number (NumeroEntero), only when it lies
// within 1 .. kMaxSubintervalos.
std::optional<int> LeeN(const std::string& texto);

// The n field's text for a rule: one whole number first (2*5 or 10.5 is refused
// by name, never read by its first digits), then RevisaN.
MotivoN RevisaTextoN(Regla regla, const std::string& texto);

// |a + n h - b| is above the tolerance, or not a number.
bool HayBrecha(double a, int n, double h, double b);

#endif
