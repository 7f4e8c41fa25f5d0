/*
 * Checks the dialog's frame: its event table entry by entry, that typing, cell edits and
 * activation leave every other control as it was, that both ways of closing end the dialog at
 * once, and that the application factory and OnInit show it modeless. Aspecto turns the whole
 * visible state into one string per child window, so the second test can compare a snapshot taken
 * before an action with one taken after and skip only the field that action fills.
 */
#include <memory>

#include <wx/app.h>
#include <wx/grid.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include "Ayuda.h"
#include "ZEZODEDOVEza.h"

namespace
{
// Everything a user can see of the dialog, as one text per control and cell.
std::vector<wxString> Aspecto(VIZUDIZUROzo* dlg)
{
    std::vector<wxString> v;
    // Title and client size come first, so a resize or a retitle shows up as a difference even
    // when no child changes.
    v.push_back(dlg->GetTitle());
    v.push_back(wxString::Format("%dx%d", dlg->GetClientSize().x, dlg->GetClientSize().y));
    for (wxWindow* w : dlg->GetChildren())
    {
        // Each child's string starts with its name and a space, which lets a caller pick out one
        // control by prefix; id, visibility and enabled state follow before the content.
        wxString t = w->GetName() + wxString::Format(" %d %d %d ", w->GetId(), w->IsShown(), w->IsEnabled());
        if (auto* c = dynamic_cast<wxTextCtrl*>(w))
            t += c->GetValue();
        else if (auto* g = dynamic_cast<wxGrid*>(w))
        {
            // The row count comes first, so a grid that gains empty rows differs even though its
            // cells read the same.
            t += wxString::Format("%d rows", g->GetNumberRows());
            for (int r = 0; r < g->GetNumberRows(); ++r)
                for (int col = 0; col < g->GetNumberCols(); ++col)
                    t += wxT("|") + g->GetCellValue(r, col) + g->GetCellTextColour(r, col).GetAsString();
        }
        else if (auto* s = dynamic_cast<wxSpinButton*>(w))
            t += wxString::Format("%d %d %d", s->GetValue(), s->GetMin(), s->GetMax());
        else
            t += w->GetLabel();
        v.push_back(t);
    }
    return v;
}

using Marco = PruebaVedavediv;

// The static tables are protected: a derived class may read them.
struct Tablas : VIZUDIZUROzo
{
    // Tablas exists only to reach the protected static tables by qualified name; it is never
    // instantiated.
    static const wxEventTable* Propia() { return &sm_eventTable; }
    static const wxEventTable* DeDialogo() { return &wxDialog::sm_eventTable; }
};

TEST_F(Marco, EventTableInItsOrder)
{
    struct Entrada
    {
        wxEventType tipo;
        int id;
    };
    const Entrada esperadas[] = {
        {wxEVT_CLOSE_WINDOW, -1}, {wxEVT_ACTIVATE, -1},
        {wxEVT_BUTTON, 1045},     {wxEVT_TEXT, 1044},
        {wxEVT_BUTTON, 1042},     {wxEVT_TEXT, 1041},
        {wxEVT_TEXT, 1032},       {wxEVT_TEXT, 1031},
        {wxEVT_SPIN, 1030},       {wxEVT_TEXT, 1029},
        {wxEVT_TEXT, 1028},       {wxEVT_BUTTON, 1026},
        {wxEVT_BUTTON, 1025},     {wxEVT_GRID_CELL_CHANGED, -1},
        {wxEVT_BUTTON, 1017},     {wxEVT_BUTTON, 1014},
        {wxEVT_BUTTON, 1008},     {wxEVT_TEXT, 1006},
        {wxEVT_TEXT, 1005},       {wxEVT_TEXT, 1004},
        {wxEVT_GRID_CELL_CHANGED, -1}, {wxEVT_BUTTON, 1002},
        {wxEVT_TEXT, 1001},
    };
    const wxEventTable* tabla = Tablas::Propia();
    // The dialog's table must chain to wxDialog's, so that events it does not list fall through to
    // the dialog's own handlers.
    EXPECT_EQ(tabla->baseTable, Tablas::DeDialogo());
    size_t n = 0;
    // The entries array ends with an entry whose m_fn is null; the loop counts up to that
    // terminator.
    for (; tabla->entries[n].m_fn; ++n)
    {
        SCOPED_TRACE(n);
        // ASSERT rather than EXPECT stops the loop before esperadas is indexed past its end when
        // the table has extra entries.
        ASSERT_LT(n, std::size(esperadas));
        EXPECT_EQ(tabla->entries[n].m_eventType, esperadas[n].tipo);
        EXPECT_EQ(tabla->entries[n].m_id, esperadas[n].id);
        // A last id of -1 means each entry binds one id, or any id when m_id is -1, never a range.
        EXPECT_EQ(tabla->entries[n].m_lastId, -1);
        EXPECT_EQ(tabla->entries[n].m_callbackUserData, nullptr);
    }
    // Equal counts also catch a table shorter than the expected list.
    EXPECT_EQ(n, std::size(esperadas));
}

TEST_F(Marco, TypingEditingAndActivatingChangeNothingElse)
{
    // the panel with a table and its brackets, so that its fields can be typed into
    Tabula("x^2-2", "-2", "2", "0.25");
    Pulsa(dlg, "WxButton6");
    struct Caso
    {
        const char* nombre;
        std::function<void()> accion;
        const char* campo;   // the field the action fills, nullptr: none
    };
    const Caso casos[] = {
        // the text-changed handlers of the fields a user can type into
        {"function", [&] { Escribe(dlg, "WxEdit1", "x^2"); }, "WxEdit1"},
        {"X1", [&] { Escribe(dlg, "WxEdit2", "1"); }, "WxEdit2"},
        {"X2", [&] { Escribe(dlg, "WxEdit3", "2"); }, "WxEdit3"},
        {"EMP", [&] { Escribe(dlg, "WxEdit4", "0.1"); }, "WxEdit4"},
        {"x to evaluate", [&] { Escribe(dlg, "WxEdit12", "3"); }, "WxEdit12"},
        {"bracket left", [&] { Escribe(dlg, "WxEdit8", "9"); }, "WxEdit8"},
        {"bracket right", [&] { Escribe(dlg, "WxEdit9", "9"); }, "WxEdit9"},
        {"bracket number", [&] { Escribe(dlg, "WxEdit10", "9"); }, "WxEdit10"},
        {"roots found", [&] { Escribe(dlg, "WxEdit11", "9"); }, "WxEdit11"},
        // a field without a binding
        {"Desde", [&] { Escribe(dlg, "WxEdit5", "3"); }, "WxEdit5"},
        // activation and deactivation
        {"activate", [&] {
             wxActivateEvent ev(wxEVT_ACTIVATE, true, dlg->GetId());
             ev.SetEventObject(dlg);
             dlg->GetEventHandler()->ProcessEvent(ev);
             wxActivateEvent fuera(wxEVT_ACTIVATE, false, dlg->GetId());
             fuera.SetEventObject(dlg);
             dlg->GetEventHandler()->ProcessEvent(fuera);
         }, nullptr},
    };
    // The prefix includes the trailing space, so skipping "WxEdit1 " never skips "WxEdit12 ..."; a
    // null campo compares every entry.
    auto soloCambia = [&](const Caso& c) {
        SCOPED_TRACE(c.nombre);
        std::vector<wxString> antes = Aspecto(dlg);
        c.accion();
        std::vector<wxString> despues = Aspecto(dlg);
        // Equal sizes mean the action created or destroyed no child window.
        ASSERT_EQ(antes.size(), despues.size());
        for (size_t i = 0; i < antes.size(); ++i)
        {
            if (!c.campo || !despues[i].StartsWith(wxString(c.campo) + wxT(" ")))
            {
                EXPECT_EQ(antes[i], despues[i]);
            }
        }
    };
    for (const Caso& c : casos)
        soloCambia(c);
    // the result field, once a result is shown
    Pulsa(dlg, "WxButton7");
    // The result field is typed into only while enabled, which happens once a value has been
    // evaluated.
    ASSERT_TRUE(Habilitado(dlg, "WxEdit13"));
    soloCambia({"result", [&] { Escribe(dlg, "WxEdit13", "1"); }, "WxEdit13"});
    // a cell edit in either grid changes only that cell
    for (wxGrid* g : {Iteraciones(), Tabla()})
    {
        std::vector<wxString> antes = Aspecto(dlg);
        const wxString previo = Celda(g, 1, 1);
        EditaCelda(g, 1, 1, "7");
        EXPECT_EQ(Celda(g, 1, 1), "7");
        // With the old value put back, the whole snapshot must match the earlier one, proving the
        // edit touched nothing but that cell.
        g->SetCellValue(1, 1, previo);
        EXPECT_EQ(Aspecto(dlg), antes);
    }
    EXPECT_TRUE(cajas.cajas().empty());
}

TEST_F(Marco, CloseBoxAndCerrarEndAtOnce)
{
    // the close box, whatever the fields hold
    Llena({{"WxEdit1", "x"}, {"WxEdit2", "1"}});
    Cierra(dlg);
    // Being queued in wxPendingDelete shows the dialog was destroyed, not merely hidden, and with
    // no message box shown.
    EXPECT_TRUE(wxPendingDelete.Member(dlg));
    EXPECT_TRUE(cajas.cajas().empty());

    // "Cerrar", on a dialog of its own
    VIZUDIZUROzo* otro = new VIZUDIZUROzo(nullptr);
    otro->Show(true);
    Pulsa(otro, "WxButton3");
    EXPECT_TRUE(wxPendingDelete.Member(otro));
    EXPECT_TRUE(cajas.cajas().empty());
}

TEST(Aplicacion, FactoryAndOnInitShowTheDialogModeless)
{
    // The test runner's application is kept so it can be put back once the second application
    // object has been made and destroyed.
    wxAppConsole* pruebas = wxApp::GetInstance();
    {
        std::unique_ptr<wxAppConsole> app(wxCreateApp());
        auto* propia = dynamic_cast<VODUZOZERIduDov*>(app.get());
        ASSERT_NE(propia, nullptr);
        ASSERT_TRUE(propia->OnInit());
        auto* dlg = dynamic_cast<VIZUDIZUROzo*>(propia->GetTopWindow());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->GetId(), 1);
        EXPECT_EQ(dlg->GetParent(), nullptr);
        EXPECT_EQ(dlg->GetTitle(), U("Bisección"));
        EXPECT_TRUE(dlg->IsShown());
        EXPECT_FALSE(dlg->IsModal());
        // the toolkit adds tab traversal to every dialog
        EXPECT_EQ(dlg->GetWindowStyleFlag() & ~long(wxTAB_TRAVERSAL),
                  long(wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxDIALOG_NO_PARENT));
        EXPECT_EQ(propia->OnExit(), 0);
        // The dialog is destroyed while its application still exists, before the unique_ptr
        // deletes the app.
        dlg->Destroy();
    }
    wxApp::SetInstance(pruebas);
    // An idle pass of the restored application deletes the windows left pending by Destroy.
    wxTheApp->ProcessIdle();
}
}  // namespace
