// After each step the focus waits where the user goes on: the order choice
// after "Orden", A's first cell after the choice and at start; never the L/U
// result grid. After a refusal: the first cell the list of faulty cells names.

#include "EcusisPrueba.h"

using namespace ecusis;

namespace
{
using Foco = Prueba;

struct Caso
{
    const char* que;
    int orden;             // the order fixed first (2: as the dialog opens)
    bool llena;            // A and b typed in, but for A's (2,1)
    const char* control;   // nullptr: the dialog as it opens (or as prepared)
    int opcion;            // the item, for the choice
    const char* despues;
    int cajas = 0;
};

const char* const kPrimeraDeA = "grid 1001 (0,0)";

const Caso kCasos[] = {
    // typing starts in A
    {"al abrir", 2, false, nullptr, 0, kPrimeraDeA},
    // the choice it has just enabled, where an arrow key picks the next order
    {"Orden al abrir", 2, false, "WxButton1", 0, "WxChoice1"},
    // the grids of order 7 shrink to order 2 on the way
    {"Orden en orden 7", 7, false, "WxButton1", 0, "WxChoice1"},
    // into A, not back to "Orden"
    {"el orden 3x3", 2, false, "WxChoice1", 0, kPrimeraDeA},
    {"el orden 10x10", 2, false, "WxChoice1", 7, kPrimeraDeA},
    // A, b and the results emptied: A again
    {"Nuevos Datos", 3, true, "WxButton2", 0, kPrimeraDeA},
    // the list names (2,1) first
    {"Calcular con una celda vacia", 3, true, "WxButton4", 0, "grid 1001 (1,0)", 1},
    // the solution shown: "Calcular" keeps it
    {"Calcular", 2, true, "WxButton4", 0, "WxButton4"},
};

TEST_F(Foco, EsperaDondeSigueElUsuario)
{
    for (const Caso& c : kCasos)
    {
        SCOPED_TRACE(c.que);
        dlg->Destroy();
        BorraPendientes();
        dlg = new EcusisDlg(nullptr);
        dlg->Show(true);
        if (c.orden > 2)
            EligeOrden(c.orden);
        // the choice is open once "Orden" is pressed
        if (c.control && wxString(c.control) == "WxChoice1")
            Pulsa(dlg, wxT("WxButton1"));
        if (c.llena)
        {
            const int n = c.orden;
            std::vector<std::vector<std::string>> a(n, std::vector<std::string>(n, "1"));
            for (int i = 0; i < n; ++i)
                a[i][i] = "3";
            std::vector<std::string> b(n, "2");
            EscribeSistema(a, b);
            if (n > 2)
                EditaCelda(G(kA), 1, 0, "");
        }
        cajas.limpia();
        if (c.control)
            Actua(dlg, c.control, c.opcion);
        EXPECT_EQ(DondeFoco(dlg), wxString(c.despues));
        EXPECT_EQ(cajas.cajas().size(), static_cast<std::size_t>(c.cajas));
    }
}
} // namespace
