#include <functional>

#include <wx/textctrl.h>

#include "Ayuda.h"

namespace
{
using Inicio = PruebaVedavediv;

struct CasoCampo
{
    const char* nombre;
    std::function<void()> accion;
    const char* campo;
    const char* texto;   // as written before, whole
};

// A result field shows its text from the start, the sign and the leading
// digits, where appending would leave the view at its end.
TEST_F(Inicio, ResultFieldsShowTheirStart)
{
    const auto raiz = [this] {
        Llena({{"WxEdit1", "x+20"}, {"WxEdit2", "-30"}, {"WxEdit3", "-10"}, {"WxEdit4", "0.001"}});
        Pulsa(dlg, "WxButton1");
    };
    const auto valor = [this] {
        Pulsa(dlg, "WxButton4");
        Llena({{"WxEdit1", "x^3"}, {"WxEdit12", "-20"}});
        Pulsa(dlg, "WxButton7");
    };
    // f is zero at x = -20 of the table: one bracket, both its ends -20
    const auto busca = [this] {
        Tabula("x^2-400", "-30", "-10", "0.5");
        Pulsa(dlg, "WxButton6");
    };
    const auto primero = [&] {
        busca();
        Gira(dlg, "WxSpinButton1", 1);
    };
    // past the last bracket it is shown again, written by the other branch
    const auto pasado = [&] {
        busca();
        Gira(dlg, "WxSpinButton1", 2);
    };
    const CasoCampo casos[] = {
        // the root of x+20: wider than its 120-pixel field
        {"root", raiz, "WxEdit15", "-20.00000000000"},
        // x^3 at -20 in "Resultado"
        {"value", valor, "WxEdit13", "-8000.0000000000"},
        // the count of brackets
        {"count", busca, "WxEdit11", "1"},
        // bracket 1: its number and its ends
        {"bracket number", primero, "WxEdit10", "1"},
        {"bracket left end", primero, "WxEdit8", "-20.0000"},
        {"bracket right end", primero, "WxEdit9", "-20.0000"},
        // the last bracket shown again past the end
        {"last bracket's number", pasado, "WxEdit10", "1"},
        {"last bracket's left end", pasado, "WxEdit8", "-20.0000"},
        {"last bracket's right end", pasado, "WxEdit9", "-20.0000"},
    };
    for (const CasoCampo& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        Pulsa(dlg, "WxButton5");
        c.accion();
        BorraPendientes();
        auto* campo = Control<wxTextCtrl>(dlg, c.campo);
        EXPECT_EQ(campo->GetValue(), c.texto);
        EXPECT_EQ(campo->GetInsertionPoint(), 0);
    }
}
}  // namespace
