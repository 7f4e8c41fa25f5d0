#include <functional>

#include <wx/app.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include "CardipolApp.h"
#include "CardipolPrueba.h"

namespace
{
using Marco = PruebaCardipol;

// OnInit builds the dialog the program shows: id 1, the fixed-size style, shown, modeless.
TEST(CardipolDlgApp, OnInitMuestraElDialogo)
{
    wxAppConsole* pruebas = wxApp::GetInstance();
    CardipolDlgApp* app = new CardipolDlgApp;
    wxApp::SetInstance(pruebas);  // the toolkit keeps running the tests' application

    ASSERT_TRUE(app->OnInit());
    auto* dlg = dynamic_cast<CardipolDlg*>(app->GetTopWindow());
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->IsShown());
    EXPECT_FALSE(dlg->IsModal());
    EXPECT_EQ(dlg->GetId(), 1);
    EXPECT_EQ(dlg->GetTitle(), U("Interpolación de Cardipol"));
    EXPECT_EQ(dlg->GetParent(), nullptr);
    EXPECT_EQ(app->OnExit(), 0);
    dlg->Destroy();
    BorraPendientes();
    delete app;
    wxApp::SetInstance(pruebas);
}

// The close box, the window manager's close and "Salir" all destroy the
// dialog at once, whatever it holds, with no question.
TEST(CardipolDlgCierre, CadaCaminoLoDestruye)
{
    struct Caso
    {
        const char* nombre;
        bool conDatos;
        bool salir;  // "Salir"; otherwise the close request of the window manager
    };
    const Caso casos[] = {
        {"Salir al inicio", false, true},
        {"Salir con datos", true, true},
        {"cierre con datos", true, false},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        RegistroCajas cajas;
        CardipolDlg* dlg = new CardipolDlg(nullptr);
        dlg->Show(true);
        bool destruido = false;
        dlg->Bind(wxEVT_DESTROY, [&destruido, dlg](wxWindowDestroyEvent& e) {
            if (e.GetEventObject() == dlg)
                destruido = true;
            e.Skip();
        });
        if (c.conDatos)
        {
            Control<wxGrid>(dlg, 1001)->SetCellValue(0, 0, "1");
            Pulsa(dlg, "WxButton2");
        }
        cajas.limpia();
        if (c.salir)
            Pulsa(dlg, "WxButton4");
        else
            Cierra(dlg);
        BorraPendientes();
        EXPECT_TRUE(destruido);
        EXPECT_TRUE(cajas.cajas().empty());
        if (!destruido)
            dlg->Destroy();
        BorraPendientes();
    }
}

// Editing a cell, typing into a field or activating the dialog changes
// nothing else: no state, no text, no box.
TEST_F(Marco, NadaCambiaSinBoton)
{
    Calcula({{"1", "1"}, {"2", "4"}});
    Pulsa(dlg, "WxButton7");

    auto foto = [this] {
        std::vector<wxString> v;
        for (wxWindow* w : dlg->GetChildren())
        {
            wxString t = w->GetName() + (w->IsEnabled() ? "+" : "-") + (w->IsShown() ? "v" : "o");
            if (auto* c = dynamic_cast<wxTextCtrl*>(w))
                t += c->GetValue();
            v.push_back(t);
        }
        v.push_back(wxString::Format("%dx%d", dlg->GetClientSize().x, dlg->GetClientSize().y));
        return v;
    };

    struct Caso
    {
        const char* nombre;
        std::function<void()> accion;
        const char* campo;  // the field typed into, whose text changes; nullptr: none
    };
    const Caso casos[] = {
        {"celda de puntos", [this] { EditaCelda(Puntos(), 1, 1, "9"); }, nullptr},
        {"celda de la tabla", [this] { EditaCelda(Tabla(), 0, 0, "5"); }, nullptr},
        {"polinomio", [this] { Escribe(dlg, "WxEdit1", "abc"); }, "WxEdit1"},
        {"x", [this] { Escribe(dlg, "WxEdit2", "3"); }, "WxEdit2"},
        {"desde", [this] { Escribe(dlg, "WxEdit4", "1"); }, "WxEdit4"},
        {"hasta", [this] { Escribe(dlg, "WxEdit5", "2"); }, "WxEdit5"},
        {"incremento", [this] { Escribe(dlg, "WxEdit6", "3"); }, "WxEdit6"},
        {"activacion",
         [this] {
             wxActivateEvent e(wxEVT_ACTIVATE, false, dlg->GetId());
             e.SetEventObject(dlg);
             dlg->GetEventHandler()->ProcessEvent(e);
         },
         nullptr},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        const std::vector<wxString> antes = foto();
        c.accion();
        const std::vector<wxString> despues = foto();
        ASSERT_EQ(despues.size(), antes.size());
        for (std::size_t i = 0; i < antes.size(); ++i)
            if (!c.campo || !antes[i].StartsWith(wxString(c.campo) + "+"))
            {
                EXPECT_EQ(despues[i], antes[i]);
            }
        EsperaCajas({});
    }
}

} // namespace
