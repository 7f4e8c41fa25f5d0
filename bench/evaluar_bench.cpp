// ns per evaluation of a compiled expression (x changes every call), Evaluar against
// muParser and a native lambda, and the time to check and compile each expression.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Evaluar.h"

namespace
{

// One timed case: the name that ends each benchmark's name, the same function in this system's
// syntax and in muParser's, and a compiled C++ version of it.
struct Expresion
{
    const char* nombre;
    const char* evaluar;   // this system's syntax
    const char* muparser;  // muParser's syntax for the same function
    // The lambdas in the table capture nothing, so each converts to this plain function pointer.
    double (*nativa)(double);
};

// Each entry yields five benchmarks in the registration below: three evaluation timings and two
// compile timings.
const Expresion kExpresiones[] = {
    {"x^2-2", "x^2-2", "x^2-2", [](double x) { return std::pow(x, 2.0) - 2; }},
    {"3*x^2-sen(x)/2", "3*x^2-sen(x)/2", "3*x^2-sin(x)/2",
     [](double x) { return 3 * std::pow(x, 2.0) - std::sin(x) / 2; }},
    {"(x+1)*(x-1)/(x*x+1)", "(x+1)*(x-1)/(x*x+1)", "(x+1)*(x-1)/(x*x+1)",
     [](double x) { return (x + 1) * (x - 1) / (x * x + 1); }},
    {"exp(-x)*cos(x)+sqr(abs(x))+log(x*x+1)", "exp(-x)*cos(x)+sqr(abs(x))+log(x*x+1)",
     "exp(-x)*cos(x)+sqrt(abs(x))+ln(x*x+1)",
     [](double x) { return std::exp(-x) * std::cos(x) + std::sqrt(std::fabs(x)) + std::log(x * x + 1); }},
    {"polynomial of degree 9", "1+2*x+3*x^2+4*x^3+5*x^4+6*x^5+7*x^6+8*x^7+9*x^8+10*x^9",
     "1+2*x+3*x^2+4*x^3+5*x^4+6*x^5+7*x^6+8*x^7+9*x^8+10*x^9",
     [](double x) {
         return 1 + 2 * x + 3 * std::pow(x, 2.0) + 4 * std::pow(x, 3.0) + 5 * std::pow(x, 4.0) +
                6 * std::pow(x, 5.0) + 7 * std::pow(x, 6.0) + 8 * std::pow(x, 7.0) + 9 * std::pow(x, 8.0) +
                10 * std::pow(x, 9.0);
     }},
    {"sin(cos(tan(atn(x/10))))", "sin(cos(tan(atn(x/10))))", "sin(cos(tan(atan(x/10))))",
     [](double x) { return std::sin(std::cos(std::tan(std::atan(x / 10)))); }},
};

// The callers' pipeline: normalise, check, rewrite, compile.
int Compila(Evaluar& e, const char* texto) { return e.ProcesaTexto(texto, Evaluar::CHEQUEA | Evaluar::COMPILA); }

// x walks through [0.1, 2.1) so that no call sees the previous one's value.
inline double Siguiente(double x) { return x < 2.1 ? x + 0.000976 : 0.1; }

void Calcular(benchmark::State& estado, const Expresion* ex)
{
    Evaluar e;
    // On a syntax failure the run is marked as skipped, and the library then enters no iteration
    // of the loop below.
    if (Compila(e, ex->evaluar) != 0)
        estado.SkipWithError("syntax");
    double x = 0.1;
    for (auto _ : estado)
    {
        // Setting x is inside the timed loop, so its cost is part of each evaluation; muParser
        // instead reads x through the address given to DefineVar.
        e.ValorVariable('x', x);
        benchmark::DoNotOptimize(e.Calcular());
        // From 0.1 in steps of 0.000976, x climbs for about 2050 calls (0.1 + 2050 * 0.000976 =
        // 2.1008) and then starts again at 0.1.
        x = Siguiente(x);
    }
}

void MuParser(benchmark::State& estado, const Expresion* ex)
{
    double x = 0.1;
    mu::Parser p;
    p.DefineVar("x", &x);
    // The expression is set once, outside the loop, so parsing stays out of this timing;
    // CompilaMuParser times it.
    p.SetExpr(ex->muparser);
    for (auto _ : estado)
    {
        benchmark::DoNotOptimize(p.Eval());
        x = Siguiente(x);
    }
}

void Nativa(benchmark::State& estado, const Expresion* ex)
{
    double x = 0.1;
    double (*volatile f)(double) = ex->nativa;  // called through a pointer: not folded away
    for (auto _ : estado)
    {
        benchmark::DoNotOptimize(f(x));
        x = Siguiente(x);
    }
}

void CompilaEvaluar(benchmark::State& estado, const Expresion* ex)
{
    Evaluar e;
    // x stays 0.5 here, so each iteration times one check-and-compile plus one evaluation.
    e.ValorVariable('x', 0.5);
    for (auto _ : estado)
    {
        benchmark::DoNotOptimize(Compila(e, ex->evaluar));
        benchmark::DoNotOptimize(e.Calcular());
    }
}

void CompilaMuParser(benchmark::State& estado, const Expresion* ex)
{
    double x = 0.5;
    mu::Parser p;
    p.DefineVar("x", &x);
    for (auto _ : estado)
    {
        // Setting the expression and evaluating once mirrors the Evaluar side's compile plus one
        // Calcular.
        p.SetExpr(ex->muparser);
        benchmark::DoNotOptimize(p.Eval());
    }
}

// Runs during static initialisation, before main, so every benchmark is registered when
// BENCHMARK_MAIN's main starts; all Calcular runs are listed before all Compile runs.
const int registro = [] {
    for (const Expresion& ex : kExpresiones)
    {
        const std::string n = ex.nombre;
        // &ex points into the static table, so the pointer stays valid for every run.
        benchmark::RegisterBenchmark(("Calcular/Evaluar/" + n).c_str(), Calcular, &ex);
        benchmark::RegisterBenchmark(("Calcular/muParser/" + n).c_str(), MuParser, &ex);
        benchmark::RegisterBenchmark(("Calcular/native/" + n).c_str(), Nativa, &ex);
    }
    for (const Expresion& ex : kExpresiones)
    {
        const std::string n = ex.nombre;
        benchmark::RegisterBenchmark(("Compile/Evaluar/" + n).c_str(), CompilaEvaluar, &ex);
        benchmark::RegisterBenchmark(("Compile/muParser/" + n).c_str(), CompilaMuParser, &ex);
    }
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
