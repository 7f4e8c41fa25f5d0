// After each step the focus waits where the user goes on: the next step's
// control, never the button that undoes the step, "Salir" or a result; after a
// refusal, the field the box names, else the control pressed, else the control
// that leads on. The focus is moved only by the dialog's own handlers.

#include "Sumarea_comun.h"

using namespace sumarea;

namespace
{

class Foco : public PruebaSumarea
{
public:
    void Nada() {}
    void Funcion025() { Funcion("x^2", "0", "1", "0.25"); }
    void SinFuncion() { Funcion("", "0", "1", "0.25"); }
    void SinDesde() { Funcion("x^2", "", "1", "0.25"); }
    void HastaMal() { Funcion("x^2", "0", "1+", "0.25"); }
    void NoAlcanza() { Funcion("x^2", "0", "1", "0.3"); }
    void ConErrores() { Funcion("1/x", "-1", "1", "0.5"); }
    void NCero() { FuncionConN("x^2", "0", "1", "0"); }
    void NNoEntero() { FuncionConN("x^2", "0", "1", "2.5"); }
    // tabulated with n = 4, then n changed to a text that is not one whole number
    void NExpresion()
    {
        FuncionConN("x^2", "0", "1", "4");
        Pulsa(dlg, "WxButton1");
        Escribe(dlg, "WxEdit8", "2*2");
    }
    // tabulated with n = 4, then n changed to 3
    void NImpar()
    {
        FuncionConN("x^2", "0", "1", "4");
        Pulsa(dlg, "WxButton1");
        Escribe(dlg, "WxEdit8", "3");
    }
    void Tabulado()
    {
        Funcion025();
        Pulsa(dlg, "WxButton1");
    }
    void ModoTabla()
    {
        EligeRadio(dlg, "WxRadioButton3");
        Escribe(dlg, "WxEdit2", "0");
        Escribe(dlg, "WxEdit3", "1");
        Escribe(dlg, "WxEdit4", "0.25");
    }
    void TablaLista() { PreparaTabla("0", "1", "0.25"); }
    void TablaSinDesde() { PreparaTabla("", "1", "0.25"); }
    void TablaNoAlcanza() { PreparaTabla("0", "1", "0.3"); }
    // row 0 typed, row 1 empty
    void TablaACompletar()
    {
        TablaLista();
        EditaCelda(Rejilla(), 0, 1, "1");
    }
    void ModoN() { EligeRadio(dlg, "WxRadioButton2"); }
};

struct Caso
{
    const char* que;
    void (Foco::*prepara)();
    const char* control;   // pressed or chosen; nullptr: the step is the preparation's last
    const char* despues;   // where the focus is afterwards
    std::vector<int> cajas = {};   // the boxes the step shows
};

const char* const kPrimeraOrdenada = "grid 1011 (0,1)";

const Caso kCasos[] = {
    // typing starts in the function
    {"al abrir", &Foco::Nada, nullptr, "WxEdit1"},
    // a clean table: on to the first rule, not to "Modificar Parámetros"
    {"Tabular", &Foco::Funcion025, "WxButton1", "WxButton2"},
    // box 3 names the function
    {"Tabular sin funcion", &Foco::SinFuncion, "WxButton1", "WxEdit1", {3}},
    // box 6 names Desde
    {"Tabular sin Desde", &Foco::SinDesde, "WxButton1", "WxEdit2", {6}},
    // box 9: the first faulty parameter
    {"Tabular con Hasta mal escrito", &Foco::HastaMal, "WxButton1", "WxEdit3", {9}},
    // box 4 after "Tabular" has disabled itself: Incremento
    {"Tabular sin alcanzar Hasta", &Foco::NoAlcanza, "WxButton1", "WxEdit4", {4}},
    // box 13 in n mode: n
    {"Tabular con n 0", &Foco::NCero, "WxButton1", "WxEdit8", {13}},
    // box 17, an n that is not one whole number: n
    {"Tabular con n no entero", &Foco::NNoEntero, "WxButton1", "WxEdit8", {17}},
    {"Trapecio con n 2*2", &Foco::NExpresion, "WxButton2", "WxEdit8", {17}},
    // "Error" cells, box 5: the only way back
    {"Tabular con errores", &Foco::ConErrores, "WxButton1", "WxButton6", {5}},
    // box 14 for an n made odd after the table: n
    {"Simpson 1/3 con n impar", &Foco::NImpar, "WxButton3", "WxEdit8", {14}},
    {"Modificar Parametros", &Foco::Tabulado, "WxButton6", "WxEdit1"},
    // the first ordinate, not "Modificar Tabla" nor the x column
    {"Preparar Tabla", &Foco::ModoTabla, "WxButton8", kPrimeraOrdenada},
    // refused, "Preparar Tabla" has disabled itself: the field the box names
    {"Preparar Tabla sin Desde", &Foco::TablaSinDesde, nullptr, "WxEdit2", {6}},
    {"Preparar Tabla sin alcanzar Hasta", &Foco::TablaNoAlcanza, nullptr, "WxEdit4", {4}},
    // box 9 lists the ordinates: the first empty one
    {"Trapecio con una ordenada vacia", &Foco::TablaACompletar, "WxButton2", "grid 1011 (1,1)", {9}},
    {"Modificar Tabla", &Foco::TablaLista, "WxButton7", "WxEdit2"},
    {"Insertar una funcion", &Foco::TablaLista, "WxRadioButton4", "WxEdit1"},
    {"Insertar puntos en la tabla", &Foco::Nada, "WxRadioButton3", "WxEdit2"},
    {"Ingresar valor de n", &Foco::Nada, "WxRadioButton2", "WxEdit8"},
    {"Ingresar incremento", &Foco::ModoN, "WxRadioButton1", "WxEdit4"},
};

TEST_F(Foco, EsperaDondeSigueElUsuario)
{
    for (const Caso& c : kCasos)
    {
        SCOPED_TRACE(c.que);
        Reinicia();
        (this->*c.prepara)();
        if (c.control)
            cajas.limpia();
        if (c.control)
            Actua(dlg, c.control);
        EXPECT_EQ(DondeFoco(dlg), wxString(c.despues));
        EXPECT_EQ(Mensajes(), Cajas(c.cajas));
    }
}

} // namespace
