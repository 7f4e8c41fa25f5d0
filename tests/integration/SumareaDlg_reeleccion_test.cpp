// Choosing the radio button that is already selected (GTK sends its event again
// on a click or Space) changes nothing: not the modes, not what was typed, not
// the table or the results, nor where the focus is.

#include "Sumarea_comun.h"

using namespace sumarea;

namespace
{

class Reeleccion : public PruebaSumarea
{
public:
    // n mode, tabulated, then "Modificar Parámetros": the function mode is the one chosen
    void NTabuladoYModificado()
    {
        FuncionConN("x^2", "0", "1", "4");
        Pulsa(dlg, "WxButton1");
        Pulsa(dlg, "WxButton6");
    }
    // a prepared table with its ordinates and the trapezoid's sums
    void TablaIntegrada()
    {
        PreparaTabla("0", "1", "0.25");
        for (int r = 0; r < 5; ++r)
            EditaCelda(Rejilla(), r, 1, "1");
        Pulsa(dlg, "WxButton2");
    }
    void ModoNEscrito() { FuncionConN("x^2", "0", "1", "4"); }
    void IncrementoTabulado()
    {
        Funcion("x^2", "0", "1", "0.25");
        Pulsa(dlg, "WxButton1");
        Pulsa(dlg, "WxButton2");
    }

    // All the user sees that a mode switch would change.
    wxString Estado()
    {
        wxString s;
        for (const char* r : {"WxRadioButton4", "WxRadioButton3", "WxRadioButton2", "WxRadioButton1"})
            s << r << (Elegido(dlg, r) ? "*" : "") << (Habilitado(dlg, r) ? "+ " : "- ");
        for (const char* c : {"WxEdit1", "WxEdit2", "WxEdit3", "WxEdit4", "WxEdit8", "WxButton1", "WxButton6",
                              "WxButton7", "WxButton8"})
            s << c << (Habilitado(dlg, c) ? "+" : "-") << "[" << Texto(dlg, c) << "] ";
        wxGrid* g = Rejilla();
        s << "grid" << (g->IsEnabled() ? "+" : "-") << g->GetNumberRows() << " ";
        for (int r = 0; r < g->GetNumberRows(); ++r)
            s << Celda(g, r, 0) << "|" << Celda(g, r, 1) << " ";
        s << Paneles(dlg);
        for (const wxString& t : Textos(dlg, CamposPanel(kTrapecio)))
            s << " " << t;
        return s;
    }
};

struct Caso
{
    const char* que;
    void (Reeleccion::*prepara)();
    const char* radio;   // already selected
};

const Caso kCasos[] = {
    // would select "Ingresar incremento" while n stays enabled and Incremento greyed
    {"Insertar una funcion", &Reeleccion::NTabuladoYModificado, "WxRadioButton4"},
    // would wipe the prepared table, its ordinates and the sums
    {"Insertar puntos en la tabla", &Reeleccion::TablaIntegrada, "WxRadioButton3"},
    {"Ingresar valor de n", &Reeleccion::ModoNEscrito, "WxRadioButton2"},
    {"Ingresar incremento", &Reeleccion::IncrementoTabulado, "WxRadioButton1"},
};

TEST_F(Reeleccion, NoCambiaNada)
{
    for (const Caso& c : kCasos)
    {
        SCOPED_TRACE(c.que);
        Reinicia();
        (this->*c.prepara)();
        ASSERT_TRUE(Elegido(dlg, c.radio));
        const wxString antes = Estado();
        const wxString focoAntes = DondeFoco(dlg);
        cajas.limpia();
        EligeRadio(dlg, c.radio);
        EXPECT_EQ(Estado(), antes);
        EXPECT_EQ(DondeFoco(dlg), focoAntes);
        EXPECT_TRUE(Mensajes().empty());
    }
}

// The path on which a wrong table came out: the n typed again after
// "Modificar Parámetros" (which empties it) is the n tabulated.
TEST_F(Reeleccion, ElNuevoNSeTabula)
{
    NTabuladoYModificado();
    EligeRadio(dlg, "WxRadioButton4");
    Escribe(dlg, "WxEdit8", "5");
    Pulsa(dlg, "WxButton1");
    EXPECT_TRUE(Mensajes().empty());
    EXPECT_EQ(Texto(dlg, "WxEdit8"), wxString("5"));
    EXPECT_EQ(Texto(dlg, "WxEdit4"), wxString("0.2000"));
    const std::vector<wxString> x = Columna(Rejilla(), 0);
    ASSERT_GE(x.size(), 7u);
    EXPECT_EQ(x[5], wxString("1.00000"));
    EXPECT_EQ(x[6], wxString());
}

} // namespace
