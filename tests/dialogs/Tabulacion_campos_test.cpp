// The reader of a tabulation's Desde, Hasta and Incremento: which box each
// refusal shows, with what text, in which order, and the request it gives otherwise.

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "Arnes.h"
#include "CajaMensaje.h"
#include "Evaluar.h"
#include "Expresiones.h"
#include "Tabulacion.h"

namespace
{
class CamposDeTabla : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dlg = new wxDialog(nullptr, wxID_ANY, wxT("prueba"));
        desde = new wxTextCtrl(dlg, wxID_ANY);
        hasta = new wxTextCtrl(dlg, wxID_ANY);
        incremento = new wxTextCtrl(dlg, wxID_ANY);
        dlg->Show();
    }
    void TearDown() override
    {
        dlg->Destroy();
        BorraPendientes();
    }

    // The fields as the dialogs describe them, each box with its own text.
    CamposTabla Campos(bool intervalo)
    {
        CamposTabla c{{desde, &desdeVacio}, {hasta, &hastaVacio}, {incremento, &incrementoVacio}, &sintaxis,
                      &noFinito, &noPositivo, &demasiadas, 1000};
        if (intervalo)
            c.intervalo = &alReves;
        return c;
    }
    void Llena(const char* d, const char* h, const char* i)
    {
        desde->ChangeValue(U(d));
        hasta->ChangeValue(U(h));
        incremento->ChangeValue(U(i));
    }

    wxDialog* dlg = nullptr;
    wxTextCtrl *desde = nullptr, *hasta = nullptr, *incremento = nullptr;
    CajaMensaje desdeVacio{nullptr, wxT("desde vacio"), wxT("t"), wxOK};
    CajaMensaje hastaVacio{nullptr, wxT("hasta vacio"), wxT("t"), wxOK};
    CajaMensaje incrementoVacio{nullptr, wxT("incremento vacio"), wxT("t"), wxOK};
    CajaMensaje sintaxis{nullptr, wxT("sintaxis"), wxT("t"), wxOK};
    CajaMensaje noFinito{nullptr, wxT("no finito"), wxT("t"), wxOK};
    CajaMensaje noPositivo{nullptr, wxT("no positivo"), wxT("t"), wxOK};
    CajaMensaje demasiadas{nullptr, wxT("demasiadas"), wxT("t"), wxOK};
    CajaMensaje alReves{nullptr, wxT("intervalo"), wxT("t"), wxOK};
    RegistroCajas cajas;
};

std::vector<wxString> Textos(const std::vector<const char*>& t)
{
    std::vector<wxString> v;
    for (const char* s : t)
        v.push_back(wxString::FromUTF8(s));
    return v;
}

struct Caso
{
    const char* nota;
    const char *desde, *hasta, *incremento;
    bool previas;      // the program's own earlier checks passed
    bool intervalo;    // the program refuses Hasta not past Desde
    std::vector<const char*> cajas;
};

TEST_F(CamposDeTabla, CadaMotivoConSuCajaEnOrden)
{
    const Caso casos[] = {
        // every field empty: one box per field, in field order
        {"all empty", "", "", "", true, false, {"desde vacio", "hasta vacio", "incremento vacio"}},
        // an empty field before a faulty one: its box, then the syntax box
        {"Desde empty, Incremento faulty", "", "1", "1+", true, false, {"desde vacio", "sintaxis"}},
        // two faulty fields: the syntax box once
        {"two faults", "2x", "(", "1", true, false, {"sintaxis"}},
        // the program's earlier check failed: the fields are still checked, no value is
        {"earlier check failed, Hasta empty", "0", "", "1/0", false, false, {"hasta vacio"}},
        {"earlier check failed, values refused", "0", "1", "1/0", false, false, {}},
        // values that are not finite numbers, whichever field
        {"Incremento 1/0", "0", "1", "1/0", true, false, {"no finito"}},
        {"Incremento -1/0: not finite, not merely negative", "0", "1", "-1/0", true, false, {"no finito"}},
        {"Incremento 0/0", "0", "1", "0/0", true, false, {"no finito"}},
        {"Desde 0/0", "0/0", "1", "0.5", true, false, {"no finito"}},
        {"Hasta 10^400", "0", "10^400", "1", true, false, {"no finito"}},
        // the increment's own refusals
        {"Incremento 0", "0", "1", "0", true, false, {"no positivo"}},
        {"Incremento negative", "0", "1", "-0.5", true, false, {"no positivo"}},
        {"1001 rows past the program's 1000", "0", "1000", "1", true, false, {"demasiadas"}},
        {"a step that does not move x", "10^17", "2*10^17", "1", true, false, {"demasiadas"}},
        // where the program refuses Hasta not past Desde: after finiteness, before the increment
        {"Hasta below Desde", "1", "0", "0.1", true, true, {"intervalo"}},
        {"Hasta below Desde, Incremento negative too", "1", "0", "-1", true, true, {"intervalo"}},
        {"Desde equal to Hasta", "1", "1", "0.1", true, true, {"intervalo"}},
        {"Desde infinite and above Hasta", "1/0", "0", "1", true, true, {"no finito"}},
        // without that refusal, Desde above Hasta is a table of one row
        {"Hasta below Desde, not refused", "2", "1", "0.5", true, false, {}},
        {"accepted", "0", "1", "0.25", true, false, {}},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nota);
        cajas.limpia();
        Llena(c.desde, c.hasta, c.incremento);
        Evaluar ev;
        const std::optional<PeticionTabla> p = LeeTabla(ev, Campos(c.intervalo), c.previas);
        EXPECT_EQ(cajas.mensajes(), Textos(c.cajas));
        EXPECT_EQ(p.has_value(), c.cajas.empty() && c.previas);
    }
}

TEST_F(CamposDeTabla, PeticionConLosValoresLeidos)
{
    Llena("1/4", "2^3", "1/8");
    Evaluar ev;
    const std::optional<PeticionTabla> p = LeeTabla(ev, Campos(false));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Desde(), 0.25);
    EXPECT_EQ(p->Hasta(), 8.0);
    EXPECT_EQ(p->Incremento(), 0.125);
    EXPECT_EQ(p->Filas(), 63);   // 0.25, 0.375, ..., 8: each sum exact
}

// A step the program derives from the third field (Sumarea's n) takes the
// place of Incremento's value: its own refusal comes first, and what it gives
// goes through the same checks.
TEST_F(CamposDeTabla, IncrementoDerivado)
{
    CajaMensaje suya{nullptr, wxT("n rechazado"), wxT("t"), wxOK};
    struct CasoDerivado
    {
        const char* nota;
        const char *desde, *hasta;
        std::optional<double> divisor;   // none: the derivation refuses with its box
        std::vector<const char*> cajas;
    } const casos[] = {
        // its refusal alone, before the values are looked at
        {"its own refusal", "1/0", "1", std::nullopt, {"n rechazado"}},
        // (Hasta - Desde) / 4 with an infinite Hasta
        {"derived step infinite", "0", "10^400", 4.0, {"no finito"}},
        {"Hasta below Desde", "1", "0", 4.0, {"intervalo"}},
        {"accepted", "0", "1", 4.0, {}},
    };
    for (const CasoDerivado& c : casos)
    {
        SCOPED_TRACE(c.nota);
        cajas.limpia();
        Llena(c.desde, c.hasta, "4");
        CamposTabla campos = Campos(true);
        campos.leeIncremento = [&](double a, double b) -> std::optional<double> {
            if (!c.divisor)
            {
                suya.ShowModal();
                return std::nullopt;
            }
            return (b - a) / *c.divisor;
        };
        Evaluar ev;
        const std::optional<PeticionTabla> p = LeeTabla(ev, campos);
        EXPECT_EQ(cajas.mensajes(), Textos(c.cajas));
        ASSERT_EQ(p.has_value(), c.cajas.empty());
        if (p)
        {
            EXPECT_EQ(p->Incremento(), 0.25);
        }
    }
}
// An expression the evaluator reads as exactly v: its whole mantissa times or
// over a power of two, each exact, as is their product or quotient.
wxString Exacta(double v)
{
    if (std::isnan(v))
        return wxT("0/0");
    if (std::isinf(v))
        return v > 0 ? wxT("1/0") : wxT("-1/0");
    if (v == 0)
        return wxT("0");
    int e = 0;
    long long mantisa = static_cast<long long>(std::ldexp(std::frexp(std::fabs(v), &e), 53));
    e -= 53;
    for (; mantisa % 2 == 0; mantisa /= 2)
        ++e;
    const wxString signo = v < 0 ? wxT("-") : wxT("");
    if (e == 0)
        return wxString::Format("%s%lld", signo, mantisa);
    return wxString::Format(e > 0 ? "%s%lld*2^%d" : "%s%lld/2^%d", signo, mantisa, std::abs(e));
}

// What the user reads for each refusal.
std::vector<wxString> Aviso(MotivoIncremento motivo, int maxFilas)
{
    switch (motivo)
    {
    case MotivoIncremento::Aceptable: return {};
    case MotivoIncremento::NoFinito: return {U("Desde, Hasta e Incremento deben ser números finitos.")};
    case MotivoIncremento::NoPositivo: return {U("El incremento debe ser mayor que 0.")};
    case MotivoIncremento::DemasiadasFilas:
        return {wxString::Format(U("La tabla tendría más de %d filas. Use un incremento mayor."), maxFilas)};
    }
    return {wxT("?")};
}

// Each request is refused with the box of its own reason, and a table within the
// limit never is: the rows are those the tabulation's sums write, not a rounded
// quotient. The fields hold each value exactly; the boxes, the programs' texts.
TEST_F(CamposDeTabla, EachRefusalHasItsReason)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double pi = std::acos(-1.0);
    const double t = kToleranciaTabla;
    const int limite = kMaxFilasTabla;
    const int n = 100000;   // sub-intervals that take limite + 1 rows
    struct Caso
    {
        double desde, hasta, inc, tolerancia;
        int maxFilas;
        MotivoIncremento motivo;
        int filas;   // rows of an accepted table
        const char* nota;
    } const casos[] = {
        {0, 1, 0.25, t, limite, MotivoIncremento::Aceptable, 5, "five rows"},
        {2, 1, 0.5, t, limite, MotivoIncremento::Aceptable, 1, "Desde above Hasta: one row"},
        {0, 0.3, 0.1, 0.0, 3, MotivoIncremento::Aceptable, 3, "x reaches 0.30000000000000004 > 0.3"},
        {0, 0.3, 0.1, t, 3, MotivoIncremento::DemasiadasFilas, 0, "the tolerance takes in a fourth row"},
        {0, 1, 0, t, limite, MotivoIncremento::NoPositivo, 0, "zero"},
        {0, 1, -0.1, t, limite, MotivoIncremento::NoPositivo, 0, "negative"},
        {0, 1, nan, t, limite, MotivoIncremento::NoFinito, 0, "increment not a number"},
        {0, 1, inf, t, limite, MotivoIncremento::NoFinito, 0, "increment infinite: 1/0"},
        {0, 1, -inf, t, limite, MotivoIncremento::NoFinito, 0, "increment minus infinity"},
        {inf, 1, 0.5, t, limite, MotivoIncremento::NoFinito, 0, "Desde infinite"},
        {0, nan, 0.5, t, limite, MotivoIncremento::NoFinito, 0, "Hasta not a number: 0/0"},
        {-inf, 0, -1, t, limite, MotivoIncremento::NoFinito, 0, "not finite before not positive"},
        {0, 1, 0.000001, t, limite, MotivoIncremento::DemasiadasFilas, 0, "a million rows"},
        {0, 99999, 1, t, limite, MotivoIncremento::Aceptable, limite, "the largest table"},
        {0, 100000, 1, t, limite, MotivoIncremento::DemasiadasFilas, 0, "one row too many"},
        {0, 100000, 1, t, limite + 1, MotivoIncremento::Aceptable, limite + 1, "a caller that takes one more"},
        // (Hasta - Desde) / Incremento + 1 is 100001.00000000001 for these three
        {0, pi, pi / n, t, limite + 1, MotivoIncremento::Aceptable, limite + 1, "[0, pi] in 100000 steps"},
        {0, 7, 7.0 / n, t, limite + 1, MotivoIncremento::Aceptable, limite + 1, "[0, 7] in 100000 steps"},
        {0, 2 * pi, 2 * pi / n, t, limite + 1, MotivoIncremento::Aceptable, limite + 1, "[0, 2 pi] in 100000 steps"},
        {0, 7, 7.0 / (n + 1), t, limite + 1, MotivoIncremento::DemasiadasFilas, 0, "[0, 7] in 100001 steps"},
        {-1e308, 1e308, 1e300, t, limite, MotivoIncremento::DemasiadasFilas, 0, "Hasta - Desde overflows"},
        {1e300, 2e300, 1, t, limite, MotivoIncremento::DemasiadasFilas, 0, "a step too small to move x"},
        {1e17, 2e17, 1, t, limite, MotivoIncremento::DemasiadasFilas, 0, "1 does not move 1e17"},
        {1e17, 1, 1, t, limite, MotivoIncremento::Aceptable, 1, "Desde past Hasta: one row, x need not move"},
        // the first sum moves x to 1.0, the next ones no longer move it, short of Hasta
        {std::nextafter(1.0, 0.0), 1.0 + 1e-12, 1e-16, 0.0, limite, MotivoIncremento::DemasiadasFilas, 0,
         "x stops moving after one step"},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(RevisaIncremento(c.desde, c.hasta, c.inc, c.tolerancia, c.maxFilas), c.motivo);
        // the fields say the case's very values
        for (const double v : {c.desde, c.hasta, c.inc})
        {
            Evaluar ev;
            const double leido = ValorExpresion(ev, Exacta(v));
            ASSERT_TRUE(leido == v || (std::isnan(leido) && std::isnan(v))) << Exacta(v) << " reads " << leido;
        }
        desde->ChangeValue(Exacta(c.desde));
        hasta->ChangeValue(Exacta(c.hasta));
        incremento->ChangeValue(Exacta(c.inc));
        CajaMensaje cajaNoFinito{nullptr, TextoNoFinitos(), wxT("t"), wxOK};
        CajaMensaje cajaNoPositivo{nullptr, TextoIncrementoNoPositivo(), wxT("t"), wxOK};
        CajaMensaje cajaDemasiadas{nullptr, TextoDemasiadasFilas(c.maxFilas), wxT("t"), wxOK};
        CamposTabla campos{{desde, &desdeVacio}, {hasta, &hastaVacio}, {incremento, &incrementoVacio}, &sintaxis,
                           &cajaNoFinito, &cajaNoPositivo, &cajaDemasiadas, c.maxFilas};
        campos.tolerancia = c.tolerancia;
        cajas.limpia();
        Evaluar ev;
        // a tabulation is made only of an accepted request
        const std::optional<PeticionTabla> p = LeeTabla(ev, campos);
        EXPECT_EQ(cajas.mensajes(), Aviso(c.motivo, c.maxFilas));
        ASSERT_EQ(p.has_value(), c.motivo == MotivoIncremento::Aceptable);
        if (p)
        {
            EXPECT_EQ(p->Filas(), c.filas);
        }
    }
}
}  // namespace
