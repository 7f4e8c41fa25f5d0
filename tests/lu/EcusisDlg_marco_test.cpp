// The frame: the event table, closing, and the handlers that change nothing.

#include <memory>

#include <wx/textctrl.h>

#include "EcusisApp.h"

#include "EcusisPrueba.h"

using namespace ecusis;

namespace
{
struct Entrada
{
    const char* que;
    wxEventType tipo;
    int id;
    wxObjectEventFunction metodo;   // null: not checked (private)
};
// The static table is protected: reach it from a derived class.
struct Tablas : EcusisDlg
{
    static const wxEventTable* Propia() { return &EcusisDlg::sm_eventTable; }
    static const wxEventTable* DelDialogo() { return &wxDialog::sm_eventTable; }
};
} // namespace

class Marco : public Prueba
{
};

// The entries in their order: a changed cell of any grid stops at the first
// grid entry, so the order is what decides which handler runs.
TEST_F(Marco, TablaDeEventosEnSuOrden)
{
    const Entrada esperadas[] = {
        {"close", wxEVT_CLOSE_WINDOW, wxID_ANY, nullptr},
        {"list of faulty cells", wxEVT_TEXT, 1018, wxCommandEventHandler(EcusisDlg::WxEdit1Updated0)},
        {"Calcular", wxEVT_BUTTON, 1017, wxCommandEventHandler(EcusisDlg::WxButton4Click)},
        {"Salir", wxEVT_BUTTON, 1016, wxCommandEventHandler(EcusisDlg::WxButton3Click)},
        {"Nuevos Datos", wxEVT_BUTTON, 1015, wxCommandEventHandler(EcusisDlg::WxButton2Click)},
        {"grid 5", wxEVT_GRID_CELL_CHANGED, wxID_ANY, wxGridEventHandler(EcusisDlg::WxGrid5CellChange)},
        {"grid 4", wxEVT_GRID_CELL_CHANGED, wxID_ANY, wxGridEventHandler(EcusisDlg::WxGrid4CellChange)},
        {"grid 3", wxEVT_GRID_CELL_CHANGED, wxID_ANY, wxGridEventHandler(EcusisDlg::WxGrid3CellChange)},
        {"grid 2", wxEVT_GRID_CELL_CHANGED, wxID_ANY, wxGridEventHandler(EcusisDlg::WxGrid2CellChange)},
        {"Orden", wxEVT_BUTTON, 1004, wxCommandEventHandler(EcusisDlg::WxButton1Click)},
        {"order choice", wxEVT_CHOICE, 1002, wxCommandEventHandler(EcusisDlg::WxChoice1Selected)},
        {"grid 1", wxEVT_GRID_CELL_CHANGED, wxID_ANY, wxGridEventHandler(EcusisDlg::WxGrid1CellChange)},
    };
    const wxEventTable* tabla = Tablas::Propia();
    EXPECT_EQ(tabla->baseTable, Tablas::DelDialogo());
    const wxEventTableEntry* e = tabla->entries;
    for (const Entrada& esperada : esperadas)
    {
        SCOPED_TRACE(esperada.que);
        ASSERT_NE(e->m_eventType, wxEVT_NULL) << "the table ends too early";
        EXPECT_EQ(e->m_eventType, esperada.tipo);
        EXPECT_EQ(e->m_id, esperada.id);
        if (esperada.metodo)
        {
            EXPECT_TRUE(e->m_fn->GetEvtMethod() == esperada.metodo);
        }
        ++e;
    }
    EXPECT_EQ(e->m_eventType, wxEVT_NULL) << "more entries than expected";
}

struct Cierre
{
    const char* como;
    void (*accion)(wxWindow*);
};

// Every way out closes at once, without a question, whatever the dialog holds.
TEST_F(Marco, CerrarSinPreguntar)
{
    const Cierre cierres[] = {
        {"the close box", [](wxWindow* d) { Cierra(d); }},
        {"Salir", [](wxWindow* d) { Pulsa(d, wxT("WxButton3")); }},
    };
    for (const Cierre& c : cierres)
    {
        SCOPED_TRACE(c.como);
        EcusisDlg* otro = new EcusisDlg(nullptr);
        otro->Show(true);
        // A pending fault list and typed cells ask for nothing either.
        EditaCelda(Control<wxGrid>(otro, kA), 0, 1, wxT("3x"));
        Pulsa(otro, wxT("WxButton4"));
        cajas.limpia();
        c.accion(otro);
        EXPECT_TRUE(wxPendingDelete.Member(otro)) << "the dialog was not destroyed";
        EXPECT_TRUE(cajas.cajas().empty());
        BorraPendientes();
    }
}

// The style of a window the user can minimise but neither resize nor maximise.
TEST_F(Marco, NiRedimensionNiMaximizar)
{
    const long estilo = dlg->GetWindowStyleFlag();
    EXPECT_FALSE(estilo & wxRESIZE_BORDER);
    EXPECT_FALSE(estilo & wxMAXIMIZE_BOX);
    EXPECT_TRUE(estilo & wxMINIMIZE_BOX);
    EXPECT_TRUE(estilo & wxCLOSE_BOX);
    EXPECT_TRUE(estilo & wxSYSTEM_MENU);
    EXPECT_TRUE(estilo & wxCAPTION);
    EXPECT_TRUE(estilo & wxDIALOG_NO_PARENT);
    EXPECT_EQ(dlg->GetId(), 1);
    EXPECT_EQ(dlg->GetName(), wxT("dialog"));
}

// Editing any grid, or typing into the enabled list, changes nothing else.
TEST_F(Marco, EdicionesSinEfecto)
{
    EligeOrden(3);
    EscribeSistema({{"2", "1", "1"}, {"4", "3", "3"}, {"8", "7", "9"}}, {"4", "10", "24"});
    Pulsa(dlg, wxT("WxButton4"));
    EditaCelda(G(kA), 0, 1, wxT("3x"));
    Pulsa(dlg, wxT("WxButton4"));   // the list is now enabled
    ASSERT_TRUE(Habilitado(dlg, wxT("WxEdit1")));
    cajas.limpia();

    const auto antes = [&] {
        std::vector<std::vector<std::vector<wxString>>> todo;
        for (int id : {kA, kLU, kB, kC, kX})
            todo.push_back(Celdas(id));
        return todo;
    };
    const auto celdas = antes();
    const wxSize tam = dlg->GetSize();

    struct Edicion
    {
        const char* que;
        int id;
    };
    const Edicion ediciones[] = {{"L and U", kLU}, {"c", kC}, {"x", kX}, {"b", kB}};
    for (const Edicion& e : ediciones)
    {
        SCOPED_TRACE(e.que);
        const wxString viejo = G(e.id)->GetCellValue(1, 0);
        EditaCelda(G(e.id), 1, 0, wxT("99"));
        EditaCelda(G(e.id), 1, 0, viejo);
    }
    Escribe(dlg, wxT("WxEdit1"), wxT("(9,9) escrito a mano"));

    EXPECT_EQ(antes(), celdas);
    EXPECT_EQ(Texto(dlg, wxT("WxEdit1")), wxT("(9,9) escrito a mano"));
    EXPECT_TRUE(Habilitado(dlg, wxT("WxStaticText26")));
    EXPECT_EQ(dlg->GetSize(), tam);
    EXPECT_TRUE(cajas.cajas().empty());
}

// The application opens the dialog as the program does: no parent, id 1, shown
// without a modal loop and made the top window; OnExit returns 0.
TEST(Aplicacion, AbreElDialogo)
{
    // Constructing an application makes it the current one and destroying it leaves
    // none: give the harness's back at once, and again after this one is gone.
    struct Restaura
    {
        wxAppConsole* actual = wxApp::GetInstance();
        ~Restaura() { wxApp::SetInstance(actual); }
    } restaura;
    std::unique_ptr<wxAppConsole> fabricada(wxCreateApp());
    wxApp::SetInstance(restaura.actual);
    auto* app = dynamic_cast<EcusisDlgApp*>(fabricada.get());
    ASSERT_NE(app, nullptr) << "the factory makes another class";

    const size_t antes = wxTopLevelWindows.size();
    ASSERT_TRUE(app->OnInit());
    ASSERT_EQ(wxTopLevelWindows.size(), antes + 1);
    auto* dialogo = dynamic_cast<EcusisDlg*>(wxTopLevelWindows.back());
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(app->GetTopWindow(), dialogo);
    EXPECT_EQ(dialogo->GetParent(), nullptr);
    EXPECT_EQ(dialogo->GetId(), 1);
    EXPECT_TRUE(dialogo->IsShown());
    EXPECT_FALSE(dialogo->IsModal());
    EXPECT_EQ(dialogo->GetTitle(), U("Descomposición LU"));
    dialogo->Destroy();
    BorraPendientes();
    EXPECT_EQ(app->OnExit(), 0);
}
