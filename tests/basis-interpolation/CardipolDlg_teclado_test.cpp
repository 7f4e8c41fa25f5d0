#include <vector>

#include "CardipolPrueba.h"

namespace
{
using Teclado = PruebaCardipol;

// Tab at a row's end runs on to the next row and from the last cell out of the
// grid, so that values typed with Tab between them never overwrite each other.
TEST_F(Teclado, TabRecorreCadaRejilla)
{
    CompruebaTabEnCadaRejilla(dlg, 2);
}

// Tab follows reading order, each input before the button that uses it: never
// from an input onto "Cerrar", "Salir" or "Nuevos Datos" past the fields between.
TEST_F(Teclado, TabSigueElOrdenDeLectura)
{
    // number of points, the points, "Calcular" and the evaluation column, the
    // polynomial rows, the tabulation block
    const std::vector<wxString> esperado = {
        "WxButton1", "WxChoice1", "grid 1001", "WxButton2", "WxEdit2", "WxButton5", "WxEdit3", "WxButton6",
        "WxChoice2", "WxButton7", "WxEdit1", "WxEdit7", "WxButton3", "WxButton4", "WxEdit4", "WxEdit5",
        "WxEdit6", "WxButton8", "grid 1024"};
    EXPECT_EQ(OrdenTab(dlg), esperado);
}

// The dialog's child that holds the focus (a grid's inner window counts as the grid).
wxWindow* ConFoco(wxWindow* dlg)
{
    wxWindow* w = wxWindow::FindFocus();
    while (w && w->GetParent() != dlg)
        w = w->GetParent();
    return w;
}

class Foco : public PruebaCardipol
{
public:
    // The dialog up to the control each case uses.
    void Nuevo() {}
    void DosFilas() { Pulsa(dlg, "WxButton1"); }
    void Calculado() { Calcula({{"0", "1"}, {"1", "3"}, {"2", "7"}}); }
    void ConX()
    {
        Calculado();
        Escribe(dlg, "WxEdit2", "1.5");
    }
    void Evaluado()
    {
        ConX();
        Pulsa(dlg, "WxButton5");
    }
    void PuntoVaciado()
    {
        Calculado();
        EditaCelda(Puntos(), 0, 0, "");
    }
    void CalculadoYMasPuntos()
    {
        Calculado();
        Pulsa(dlg, "WxButton1");
    }
};

struct CasoFoco
{
    const char* nombre;
    void (Foco::*prepara)();
    const char* control;   // given the focus, then pressed or chosen
    int opcion;            // the item chosen, -1 for a button
    const char* despues;   // the control with the focus afterwards
};

// A control that disables itself hands the focus to the next control Tab
// reaches; GTK would drop it, and the next Tab would start over at "Mas puntos"
// (Shift+Tab at "Salir").
const CasoFoco kFoco[] = {
    // "Mas puntos": to the number of points
    {"mas puntos", &Foco::Nuevo, "WxButton1", -1, "WxChoice1"},
    // the number of points: to the table to fill
    {"numero de puntos", &Foco::DosFilas, "WxChoice1", 0, "grid"},
    // "Evaluar": to the result
    {"evaluar", &Foco::ConX, "WxButton5", -1, "WxEdit3"},
    // "Otro Valor": past the disabled result to the decimal choice
    {"otro valor", &Foco::Evaluado, "WxButton6", -1, "WxChoice2"},
    // the decimal choice, the points accepted: never disabled, it keeps the focus
    {"decimales", &Foco::Calculado, "WxChoice2", 1, "WxChoice2"},
    // the decimal choice, a point emptied: disabled after the box, to "Tabular polinomio"
    {"decimales rechazados", &Foco::PuntoVaciado, "WxChoice2", 1, "WxButton7"},
    // the same after "Mas puntos", which leaves the choice open: past the disabled
    // button and polynomial to the list of empty cells
    {"decimales tras mas puntos", &Foco::CalculadoYMasPuntos, "WxChoice2", 1, "WxEdit7"},
};

TEST_F(Foco, PasaAlSiguienteControl)
{
    for (const CasoFoco& c : kFoco)
    {
        SCOPED_TRACE(c.nombre);
        Reinicia();
        (this->*c.prepara)();
        wxWindow* control = Control<wxWindow>(dlg, c.control);
        control->SetFocus();
        ASSERT_EQ(ConFoco(dlg), control);
        if (c.opcion < 0)
            Pulsa(dlg, c.control);
        else
            EligeOpcion(dlg, c.control, c.opcion);
        wxWindow* foco = ConFoco(dlg);
        ASSERT_NE(foco, nullptr) << "the focus fell out of the dialog";
        EXPECT_EQ(foco->GetName(), wxString(c.despues));
    }
}
} // namespace
