// After each step the focus waits where the user goes on: "Evaluar" hands it
// to "Otro Valor", never to the editable result; after a refusal it goes to the
// field the box names, else stays on the control pressed.

#include "Ayuda.h"

namespace
{

class Foco : public PruebaVedavediv
{
public:
    void Nada() {}
    void Panel() { Pulsa(dlg, "WxButton4"); }
    void ConX()
    {
        Panel();
        Llena({{"WxEdit1", "x^2"}, {"WxEdit12", "0.5"}});
    }
    void SinX()
    {
        Panel();
        Llena({{"WxEdit1", "x^2"}});
    }
    void SinFuncion()
    {
        Panel();
        Llena({{"WxEdit12", "0.5"}});
    }
    void Evaluado()
    {
        ConX();
        Pulsa(dlg, "WxButton7");
    }
    void Intervalo() { Llena({{"WxEdit1", "x^2-2"}, {"WxEdit2", "0"}, {"WxEdit3", "2"}, {"WxEdit4", "0.001"}}); }
    void SinX1() { Llena({{"WxEdit1", "x^2-2"}, {"WxEdit3", "2"}, {"WxEdit4", "0.001"}}); }
    void EmpNegativo() { Llena({{"WxEdit1", "x^2-2"}, {"WxEdit2", "0"}, {"WxEdit3", "2"}, {"WxEdit4", "-1"}}); }
    void EmpExpresion() { Llena({{"WxEdit1", "x^2-2"}, {"WxEdit2", "0"}, {"WxEdit3", "2"}, {"WxEdit4", "10^(-15)"}}); }
    void X2Infinito() { Llena({{"WxEdit1", "x"}, {"WxEdit2", "0-1"}, {"WxEdit3", "10^400"}, {"WxEdit4", "0"}}); }
    // X1 miswritten and EMP empty: EMP's box comes first
    void X1MalSinEmp() { Llena({{"WxEdit1", "x^2-2"}, {"WxEdit2", "1+"}, {"WxEdit3", "2"}}); }
    void Larga()
    {
        Panel();
        Llena({{"WxEdit1", "x"}, {"WxEdit5", "-1"}, {"WxEdit6", "1"}, {"WxEdit7", "0.1"}});
    }
    void Corta()
    {
        Panel();
        Llena({{"WxEdit1", "x"}, {"WxEdit5", "-1"}, {"WxEdit6", "1"}, {"WxEdit7", "0.5"}});
    }
    void IncrementoCero()
    {
        Panel();
        Llena({{"WxEdit1", "x"}, {"WxEdit5", "-1"}, {"WxEdit6", "1"}, {"WxEdit7", "0"}});
    }
    void HastaInfinito()
    {
        Panel();
        Llena({{"WxEdit1", "x"}, {"WxEdit5", "-1"}, {"WxEdit6", "10^400"}, {"WxEdit7", "1"}});
    }
    void Tabulado() { Tabula("x", "-1", "1", "0.1"); }
};

struct Caso
{
    const char* que;
    void (Foco::*prepara)();
    const char* control;
    const char* despues;
    std::vector<wxString> cajas = {};
};

const Caso kCasos[] = {
    // typing starts in the function
    {"al abrir", &Foco::Nada, nullptr, "WxEdit1"},
    // on to "Otro Valor": a Space there, not in the result
    {"Evaluar", &Foco::ConX, "WxButton7", "WxButton8"},
    {"Evaluar sin x", &Foco::SinX, "WxButton7", "WxEdit12", {Caja2()}},
    {"Evaluar sin funcion", &Foco::SinFuncion, "WxButton7", "WxEdit1", {Caja4()}},
    // the next x is typed where the last one was
    {"Otro Valor", &Foco::Evaluado, "WxButton8", "WxEdit12"},
    // the root is found: "Calcular" keeps the focus
    {"Calcular", &Foco::Intervalo, "WxButton1", "WxButton1"},
    {"Calcular sin X1", &Foco::SinX1, "WxButton1", "WxEdit2", {Caja5()}},
    {"Calcular con EMP negativo", &Foco::EmpNegativo, "WxButton1", "WxEdit4", {Caja16()}},
    // box 21, EMP not one number: EMP
    {"Calcular con EMP expresion", &Foco::EmpExpresion, "WxButton1", "WxEdit4", {Caja21()}},
    // an end that is no finite number: that end
    {"Calcular con X2 infinito", &Foco::X2Infinito, "WxButton1", "WxEdit3", {U("X1 y X2 deben ser números finitos.")}},
    // two boxes: the first one's field
    {"Calcular con X1 mal y sin EMP", &Foco::X1MalSinEmp, "WxButton1", "WxEdit4", {Caja7(), Caja3()}},
    // a table long enough for the search: on to "Buscar Raices"
    {"Tabular", &Foco::Larga, "WxButton2", "WxButton6"},
    // too short to search: "Tabular" keeps it
    {"Tabular corta", &Foco::Corta, "WxButton2", "WxButton2"},
    {"Tabular con incremento 0", &Foco::IncrementoCero, "WxButton2", "WxEdit7", {Caja17()}},
    // the shared reader names the field that is no finite number
    {"Tabular con Hasta infinito", &Foco::HastaInfinito, "WxButton2", "WxEdit6",
     {U("Desde, Hasta e Incremento deben ser números finitos.")}},
    // the brackets are stepped through next
    {"Buscar Raices", &Foco::Tabulado, "WxButton6", "WxSpinButton1"},
    {"Analizar raices", &Foco::Nada, "WxButton4", "WxEdit5"},
    // everything emptied: the function first
    {"Nuevos Datos", &Foco::Evaluado, "WxButton5", "WxEdit1"},
};

TEST_F(Foco, EsperaDondeSigueElUsuario)
{
    for (const Caso& c : kCasos)
    {
        SCOPED_TRACE(c.que);
        dlg->Destroy();
        BorraPendientes();
        dlg = new VIZUDIZUROzo(nullptr);
        dlg->Show(true);
        (this->*c.prepara)();
        cajas.limpia();
        if (c.control)
            Actua(dlg, c.control);
        EXPECT_EQ(DondeFoco(dlg), wxString(c.despues));
        EXPECT_EQ(Mensajes(), c.cajas);
    }
}

} // namespace
