// Any byte string through normalisation, check, message, rewrite, compilation and
// evaluation: no fault, and the shapes every later stage relies on.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "Evaluar.h"
#include "EvaluarAcceso.h"

namespace
{

void Exige(bool condicion)
{
    if (!condicion)
        __builtin_trap();
}

bool EnAlfabeto(char c)
{
    return std::strchr("abcdefghijklmnopqrstuvwxyz0123456789.+-*/^()", c) != nullptr && c != '\0';
}

// Steps that Calcular may run: every kind-7 operand names an earlier step.
void PasosMiranAtras(const std::vector<Pieza_Ejecuta>& pasos)
{
    for (size_t k = 0; k < pasos.size(); ++k)
    {
        if (pasos[k].getTipoOperA() == 7)
            Exige(pasos[k].getAcumulaA() >= 0 && pasos[k].getAcumulaA() < static_cast<int>(k));
        if (pasos[k].getTipoOperB() == 7)
            Exige(pasos[k].getAcumulaB() >= 0 && pasos[k].getAcumulaB() < static_cast<int>(k));
    }
}

bool Igual(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

// Calcular for several x, each value as the literal loop over the same steps gives it
// (a second evaluator compiled from the same text).
void Evalua(Evaluar& e, Evaluar& literal, bool hayPasos)
{
    const double xs[] = {0.0, 1.0, -2.5, 1e300, -1e-300, std::numeric_limits<double>::quiet_NaN(), -0.0};
    for (double x : xs)
    {
        e.ValorVariable('x', x);
        literal.ValorVariable('x', x);
        const double v = e.Calcular();
        Exige(Igual(v, EvaluarAcceso::CalcularPasoAPaso(literal)));
        if (!hayPasos)
            Exige(std::isnan(v));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    // A NUL ends the text, as it would in the caller's buffer.
    const std::string original(reinterpret_cast<const char*>(datos), tamano);
    std::vector<char> fuente(original.begin(), original.end());
    fuente.push_back('\0');
    const size_t largo = std::strlen(fuente.data());

    // Lower-cased in place: the one effect on the caller's text.
    Evaluar e;
    std::vector<char> enSitio(fuente), normal(largo + 3);
    e.TransformaExpresion(normal.data(), enSitio.data());
    for (size_t k = 0; k < largo; ++k)
    {
        const char c = original[k];
        Exige(enSitio[k] == ((c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c));
    }

    // The pipeline as the programs run it; its buffers are sized exactly, so ASan
    // sees any overrun.
    std::string normalizado;
    const int codigo = e.ProcesaTexto(fuente.data(), Evaluar::CHEQUEA, &normalizado);
    Exige(normalizado == normal.data());
    const size_t n = normalizado.size();
    Exige(n >= 2 && normalizado[0] == '(' && normalizado[n - 1] == ')');
    for (size_t k = 0; k < n; ++k)
        Exige(EnAlfabeto(normalizado[k]));
    Exige(codigo >= 0 && codigo <= 25);
    std::vector<char> mensaje(84);  // exactly the documented size
    e.MensajeSintaxis(codigo, mensaje.data());
    Exige(std::strlen(mensaje.data()) <= 83);

    // Compiled whatever the check said.
    Exige(e.ProcesaTexto(fuente.data(), Evaluar::COMPILA) == 0);
    Evaluar literal;
    literal.ProcesaTexto(fuente.data(), Evaluar::COMPILA);
    const std::vector<Pieza_Ejecuta>& pasos = EvaluarAcceso::Pasos(e);
    PasosMiranAtras(pasos);
    if (codigo == 0)
    {
        Exige(!pasos.empty());
        const std::vector<Pieza_Simple> resto = EvaluarAcceso::Restantes(e);
        Exige(resto.size() == 1 && resto[0].getTipo() == 7);
        Exige(resto[0].getAcumula() == static_cast<int>(pasos.size()) - 1);
        for (const Pieza_Ejecuta& p : pasos)
            Exige(p.getFuncion() >= 0 && p.getFuncion() <= 13);
    }
    Evalua(e, literal, !pasos.empty());

    // The raw bytes, unchecked and not normalised, straight into the compiler.
    std::vector<char> crudo(fuente);
    literal.Analizar(crudo.data());
    e.Analizar(fuente.data());
    PasosMiranAtras(EvaluarAcceso::Pasos(e));
    Evalua(e, literal, !EvaluarAcceso::Pasos(e).empty());
    return 0;
}
