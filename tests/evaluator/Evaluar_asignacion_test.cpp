// Counts every allocation of this test program by replacing the global operator new;
// the memory still comes from malloc, so the sanitized build checks it too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "Comun.h"

namespace
{
long asignaciones = 0;
size_t ultimoTamano = 0;
bool fallaLaProxima = false;

void* Asigna(size_t n)
{
    if (fallaLaProxima)
    {
        fallaLaProxima = false;
        return nullptr;
    }
    ++asignaciones;
    ultimoTamano = n;
    return std::malloc(n == 0 ? 1 : n);
}
}  // namespace

// Every operator here hands out and takes back malloc's memory; GCC, once it
// inlines a delete, sees free on a pointer from operator new and warns anyway.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t n)
{
    if (void* p = Asigna(n))
        return p;
    throw std::bad_alloc();
}
void* operator new[](size_t n)
{
    if (void* p = Asigna(n))
        return p;
    throw std::bad_alloc();
}
void* operator new(size_t n, const std::nothrow_t&) noexcept { return Asigna(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return Asigna(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace
{

TEST(EvaluarAsignacion, CalcularNoAsigna)
{
    const char* textos[] = {"x^2-2", "3*x^2-sen(x)/2", "(x+1)*(x-1)/(x*x+1)",
                            "exp(-x)*cos(x)+sqr(abs(x))+log(x*x+1)", "1/(1/x)", "abc(x)+1"};
    for (const char* t : textos)
    {
        SCOPED_TRACE(t);
        Evaluar e;
        Compila(e, t);
        const long antes = asignaciones;
        double suma = 0.0;
        for (int k = 0; k < 1000; ++k)
        {
            e.ValorVariable('x', k / 100.0);
            suma += e.Calcular();
        }
        EXPECT_EQ(antes, asignaciones);
        (void)suma;
    }
    Evaluar vacio;
    const long antes = asignaciones;
    vacio.Calcular();
    EXPECT_EQ(antes, asignaciones);
}

TEST(EvaluarAsignacion, ArreglaNegativosUnaSolaVez)
{
    struct Caso
    {
        const char* normal;
    } casos[] = {
        {"()"},            // L = 2
        {"(-2^2)"},        // a rewrite
        {"(x-1)"},         // none
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.normal);
        Evaluar e;
        std::string fuente = c.normal;
        char destino[200];
        const long antes = asignaciones;
        ASSERT_EQ(0, e.ArreglaNegativos(destino, &fuente[0]));
        EXPECT_EQ(antes + 1, asignaciones);
        EXPECT_EQ(7 * fuente.size() + 700, ultimoTamano);  // one work buffer of 7 L + 700 bytes
    }
}

TEST(EvaluarAsignacion, SinMemoriaDevuelveMenosUno)
{
    Evaluar e;
    Compila(e, "x*10");  // an expression compiled before
    std::string fuente = "(-x)";
    char destino[64];
    std::memset(destino, 'k', sizeof destino);
    fallaLaProxima = true;
    EXPECT_EQ(-1, e.ArreglaNegativos(destino, &fuente[0]));
    for (char c : destino)
        EXPECT_EQ('k', c);  // the destination is untouched
    // The caller then skips Analizar: the previous steps still run.
    e.ValorVariable('x', 2);
    EXPECT_EQ(20.0, e.Calcular());
    // A fresh evaluator has nothing to run: not-a-number.
    Evaluar nuevo;
    fallaLaProxima = true;
    EXPECT_EQ(-1, nuevo.ArreglaNegativos(destino, &fuente[0]));
    EXPECT_TRUE(std::isnan(nuevo.Calcular()));
}

}  // namespace
