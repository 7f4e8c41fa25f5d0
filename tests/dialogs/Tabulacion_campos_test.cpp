// The reader of a tabulation's Desde, Hasta and Incremento: which box each
// refusal shows, in which order, and the request it gives otherwise.

#include <optional>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "Arnes.h"
#include "CajaMensaje.h"
#include "Evaluar.h"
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
    EXPECT_EQ(p->Tolerancia(), kToleranciaTabla);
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
}  // namespace
