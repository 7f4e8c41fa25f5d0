// After each step the focus waits where the user goes on: at start the first
// x, then the table to fill next, the x to interpolate, "Otro Valor"; never "Nuevos Datos", a "Mas
// puntos" button or a result. After a refusal: the cell or field the box names,
// else the control pressed.

#include "PolidifPrueba.h"

namespace
{

class Foco : public PruebaPolidif
{
public:
    void Nada() {}
    void TresPuntosVacios() { EligeOpcion(dlg, "WxChoice1", 0); }
    void TresPuntos() { Puntos({{"0", "1"}, {"1", "2"}, {"2", "5"}}); }
    // y typed, the x of the second point missing
    void SinX2()
    {
        TresPuntosVacios();
        for (int i = 0; i < 3; ++i)
            EditaCelda(GridY(), i, 0, "1");
        EditaCelda(GridX(), 0, 0, "0");
        EditaCelda(GridX(), 2, 0, "2");
    }
    void Diferencias()
    {
        TresPuntos();
        Pulsa(dlg, "WxButton2");
    }
    void DosPuntosYDiferencias()
    {
        Puntos({{"0", "1"}, {"1", "2"}});
        Pulsa(dlg, "WxButton2");
    }
    void AjusteDeTres()
    {
        Diferencias();
        Ajuste({"1", "2", "3"});
    }
    void AjusteFueraDeRango()
    {
        Diferencias();
        Ajuste({"1", "7"});
    }
    void Polinomio() { UnoMasXCuadrado(); }
    void ConX()
    {
        Polinomio();
        Escribe(dlg, "WxEdit2", "3");
    }
    void Evaluado()
    {
        ConX();
        Pulsa(dlg, "WxButton7");
    }
    void Tabulacion()
    {
        Polinomio();
        Pulsa(dlg, "WxButton10");
        Escribe(dlg, "WxEdit4", "0");
        Escribe(dlg, "WxEdit5", "1");
        Escribe(dlg, "WxEdit6", "0");
    }
    void DesdeNoEsNumero()
    {
        Tabulacion();
        Escribe(dlg, "WxEdit4", "0/0");
        Escribe(dlg, "WxEdit6", "0.5");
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
    // typing starts in the first x, not on a "Mas puntos" that Space would press
    {"al abrir", &Foco::Nada, nullptr, 0, "grid 1017 (0,0)"},
    // the x of the first point, not "Diferencias"
    {"numero de puntos", &Foco::Nada, "WxChoice1", 0, "grid 1017 (0,0)"},
    {"Mas puntos", &Foco::TresPuntosVacios, "WxButton1", 0, "WxChoice1"},
    // the fit table next
    {"Diferencias", &Foco::TresPuntos, "WxButton2", 0, "grid 1011 (0,0)"},
    // box 2 lists the empty y cells: the first of them
    {"Diferencias en la tabla vacia", &Foco::Nada, "WxButton2", 0, "grid 1004 (0,0)", 1},
    // box 1 lists the x cells once y is clean
    {"Diferencias sin x2", &Foco::SinX2, "WxButton2", 0, "grid 1017 (1,0)", 1},
    // the first cell of the fit table, never x1
    {"filas del ajuste", &Foco::Diferencias, "WxChoice2", 0, "grid 1011 (0,0)"},
    // box 9 (more rows than points) names no field: the choice again
    {"filas del ajuste de mas", &Foco::DosPuntosYDiferencias, "WxChoice2", 0, "WxChoice2", 1},
    {"Mas puntos del ajuste", &Foco::AjusteDeTres, "WxButton5", 0, "WxChoice2"},
    // the x to interpolate, not "Nuevo Polinomio"
    {"Polinomio", &Foco::AjusteDeTres, "WxButton6", 0, "WxEdit2"},
    // a point number beyond the table (and so not consecutive): the fit table
    {"Polinomio con un numero fuera", &Foco::AjusteFueraDeRango, "WxButton6", 0, "grid 1011 (0,0)", 2},
    {"Nuevo Polinomio", &Foco::Polinomio, "WxButton9", 0, "grid 1011 (0,0)"},
    // "Otro Valor", not the editable result
    {"Evaluar", &Foco::ConX, "WxButton7", 0, "WxButton8"},
    {"Evaluar sin x", &Foco::Polinomio, "WxButton7", 0, "WxEdit2", 1},
    // the next x, not "Nuevos Datos"
    {"Otro Valor", &Foco::Evaluado, "WxButton8", 0, "WxEdit2"},
    {"Nuevos Datos", &Foco::Evaluado, "WxButton3", 0, "grid 1017 (0,0)"},
    {"Tabular Polinomio", &Foco::Polinomio, "WxButton10", 0, "WxEdit4"},
    // the increment refused: Incremento
    {"Tabular con incremento 0", &Foco::Tabulacion, "WxButton11", 0, "WxEdit6", 1},
    // Desde is no finite number: Desde
    {"Tabular con Desde 0/0", &Foco::DesdeNoEsNumero, "WxButton11", 0, "WxEdit4", 1},
    // the polynomial again: the choice keeps the focus
    {"digitos decimales", &Foco::Polinomio, "WxChoice3", 2, "WxChoice3"},
};

TEST_F(Foco, EsperaDondeSigueElUsuario)
{
    for (const Caso& c : kCasos)
    {
        SCOPED_TRACE(c.que);
        dlg->Destroy();
        BorraPendientes();
        dlg = new PolidifDlg(nullptr);
        dlg->Show(true);
        (this->*c.prepara)();
        cajas.limpia();
        if (c.control)
            Actua(dlg, c.control, c.opcion);
        EXPECT_EQ(DondeFoco(dlg), wxString(c.despues));
        EXPECT_EQ(cajas.cajas().size(), static_cast<std::size_t>(c.cajas)) << ::testing::PrintToString(cajas.mensajes());
    }
}

} // namespace
