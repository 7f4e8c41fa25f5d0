// "Orden" and the order choice disable themselves: the focus they had goes on
// to the control Tab reaches next, never out of the dialog.

#include "EcusisPrueba.h"

using namespace ecusis;

namespace
{
using Foco = Prueba;

struct Caso
{
    const char* que;
    int orden;      // the order fixed first (2: as the dialog opens)
    int eleccion;   // -1: "Orden" is pressed; else "Orden", then this item of the choice
    int destino;    // id of the control that has the focus afterwards
};

const Caso casos[] = {
    // L/U comes after "Orden" (the grids follow the top row)
    {"Orden at start", 2, -1, kLU},
    // the grids of order 7 shrink to order 2 on the way
    {"Orden at order 7", 7, -1, kLU},
    // the choice gives way to "Orden", which it has just enabled
    {"the choice 3x3", 2, 0, 1004},
    // the last item, from the grids of order 5 brought back to order 2
    {"the choice 10x10", 5, 7, 1004},
};

TEST_F(Foco, PasaAlSiguiente)
{
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.que);
        // each case in a new dialog
        dlg->Destroy();
        BorraPendientes();
        dlg = new EcusisDlg(nullptr);
        dlg->Show(true);
        if (c.orden > 2)
            EligeOrden(c.orden);
        const bool eleccion = c.eleccion >= 0;
        if (eleccion)
            Pulsa(dlg, wxT("WxButton1"));
        const wxString nombre = eleccion ? wxT("WxChoice1") : wxT("WxButton1");
        wxWindow* pulsado = dlg->FindWindow(nombre);
        ASSERT_NE(pulsado, nullptr);
        pulsado->SetFocus();
        ASSERT_EQ(wxWindow::FindFocus(), pulsado);
        if (eleccion)
            EligeOpcion(dlg, nombre, c.eleccion);
        else
            Pulsa(dlg, nombre);
        EXPECT_FALSE(pulsado->IsEnabled());
        wxWindow* foco = wxWindow::FindFocus();
        ASSERT_NE(foco, nullptr);
        // a grid's focus is in its cell window
        while (foco->GetParent() && foco->GetParent() != dlg)
            foco = foco->GetParent();
        EXPECT_EQ(foco->GetId(), c.destino);
        EXPECT_TRUE(foco->IsEnabled());
    }
}
} // namespace
