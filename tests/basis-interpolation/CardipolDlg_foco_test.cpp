// After each step the focus waits where the user goes on: at start the
// table's first cell, then the x to evaluate,
// "Otro Valor", the table to fill; never the decimal choice after "Otro Valor"
// (Enter would open its list) nor the editable result. After a refusal: the
// first cell the list of faulty cells names, or the field the box names.

#include "CardipolPrueba.h"

namespace
{

class Foco : public PruebaCardipol
{
public:
    void Nada() {}
    void MasPuntos() { Pulsa(dlg, "WxButton1"); }
    void PuntosEscritos() { EscribePuntos({{"0", "1"}, {"1", "3"}, {"2", "7"}}); }
    // the second y left empty
    void SinY2() { EscribePuntos({{"0", "1"}, {"1", ""}, {"2", "7"}}); }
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
    void Tabulacion()
    {
        Calculado();
        Pulsa(dlg, "WxButton7");
        Escribe(dlg, "WxEdit4", "0");
        Escribe(dlg, "WxEdit5", "1");
        Escribe(dlg, "WxEdit6", "0");
    }
};

struct Caso
{
    const char* que;
    void (Foco::*prepara)();
    const char* control;
    int opcion;            // the item, for a choice
    const char* despues;
    int cajas = 0;         // how many boxes the step shows
};

const Caso kCasos[] = {
    // typing starts in the table, not on "Mas puntos", which shows no focus
    {"al abrir", &Foco::Nada, nullptr, 0, "grid 1001 (0,0)"},
    // the first x of the table
    {"numero de puntos", &Foco::MasPuntos, "WxChoice1", 0, "grid 1001 (0,0)"},
    {"Mas puntos", &Foco::Nada, "WxButton1", 0, "WxChoice1"},
    // the x to evaluate
    {"Calcular", &Foco::PuntosEscritos, "WxButton2", 0, "WxEdit2"},
    // the list names (2,2): its cell
    {"Calcular sin y2", &Foco::SinY2, "WxButton2", 0, "grid 1001 (1,1)", 1},
    // "Otro Valor", not the editable result
    {"Evaluar", &Foco::ConX, "WxButton5", 0, "WxButton6"},
    {"Evaluar sin x", &Foco::Calculado, "WxButton5", 0, "WxEdit2", 1},
    // the next x, not the decimal choice
    {"Otro Valor", &Foco::Evaluado, "WxButton6", 0, "WxEdit2"},
    {"Nuevos Datos", &Foco::Evaluado, "WxButton3", 0, "grid 1001 (0,0)"},
    // the polynomial again: the choice keeps the focus
    {"decimales", &Foco::Calculado, "WxChoice2", 1, "WxChoice2"},
    // refused, the choice disabled: the first cell the list names
    {"decimales rechazados", &Foco::PuntoVaciado, "WxChoice2", 1, "grid 1001 (0,0)", 1},
    // the same after "Mas puntos", which leaves the choice open on an empty table
    {"decimales tras mas puntos", &Foco::CalculadoYMasPuntos, "WxChoice2", 1, "grid 1001 (0,0)", 1},
    {"Tabular polinomio", &Foco::Calculado, "WxButton7", 0, "WxEdit4"},
    // the increment refused: Incremento
    {"Tabular con incremento 0", &Foco::Tabulacion, "WxButton8", 0, "WxEdit6", 1},
};

TEST_F(Foco, EsperaDondeSigueElUsuario)
{
    for (const Caso& c : kCasos)
    {
        SCOPED_TRACE(c.que);
        Reinicia();
        (this->*c.prepara)();
        cajas.limpia();
        if (c.control)
            Actua(dlg, c.control, c.opcion);
        EXPECT_EQ(DondeFoco(dlg), wxString(c.despues));
        EXPECT_EQ(cajas.cajas().size(), static_cast<std::size_t>(c.cajas)) << ::testing::PrintToString(cajas.mensajes());
    }
}

} // namespace
