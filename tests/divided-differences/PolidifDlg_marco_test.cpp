/*
 * Checks how the dialog ends and what leaves it unchanged. The first test opens a second dialog
 * and ends it with "Salir" or a window close, with and without a computed difference table, and
 * expects it queued in wxPendingDelete with no box shown. The second test edits one cell in each
 * grid and expects exactly one entry of the Estado snapshot to change, then sends an activate
 * event and expects nothing to change at all.
 */
#include <wx/app.h>

#include "PolidifPrueba.h"

// "Salir" and the window manager's close both end the dialog, asking nothing.
TEST_F(PruebaPolidif, SalirYCerrarDestruyenElDialogo)
{
    struct
    {
        const char* nombre;
        bool conDatos;  // a computed table in the dialog
    } const casos[] = {
        {"Salir al empezar", false},
        {"Salir con la tabla calculada", true},
        {"cierre de la ventana", false},
        {"cierre con la tabla calculada", true},
    };
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        PolidifDlg* otro = new PolidifDlg(nullptr);
        otro->Show(true);
        // The fixture helpers act on dlg, so the fresh dialog is swapped in here and the fixture's
        // own dialog is swapped back before it is deleted.
        std::swap(dlg, otro);
        if (c.conDatos)
        {
            Puntos({{"1", "1"}, {"2", "4"}});
            Pulsa(dlg, "WxButton2");
        }
        // The case name picks the path: a "Salir" prefix presses WxButton4, and anything else goes
        // through Cierra.
        if (std::string(c.nombre).find("Salir") == 0)
            Pulsa(dlg, "WxButton4");
        else
            Cierra(dlg);
        EXPECT_TRUE(wxPendingDelete.Member(dlg));
        EXPECT_TRUE(Mensajes().empty());
        std::swap(dlg, otro);
        // Pending deletes run at idle time, so the closed dialog is freed before the next case
        // opens another.
        wxTheApp->ProcessIdle();  // deletes the closed dialog
    }
}

// Editing a cell of any grid, and activating the dialog, change nothing else.
TEST_F(PruebaPolidif, EditarCeldasYActivarNoCambianNada)
{
    Puntos({{"1", "1"}, {"2", "4"}, {"3", "9"}});
    Pulsa(dlg, "WxButton2");
    struct
    {
        const char* nombre;
        int grid, fila, columna;
    } const casos[] = {
        {"un y", kIdGridPuntosY, 1, 0},
        {"una diferencia", kIdGridPuntosY, 0, 2},
        {"un x", kIdGridPuntosX, 2, 0},
        {"la tabla de ajuste", kIdGridAjuste, 0, 0},
    };
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        wxGrid* g = Control<wxGrid>(dlg, c.grid);
        std::vector<wxString> antes = Estado();
        EditaCelda(g, c.fila, c.columna, wxT("7"));
        EXPECT_EQ(Celda(g, c.fila, c.columna), wxT("7"));
        // only that cell differs
        std::vector<wxString> despues = Estado();
        int distintas = 0;
        for (std::size_t i = 0; i < antes.size(); ++i)
            distintas += antes[i] != despues[i];
        EXPECT_EQ(distintas, 1);
    }
    std::vector<wxString> antes = Estado();
    // The false flag sends a deactivation, and the dialog's handler must consume it.
    wxActivateEvent activa(wxEVT_ACTIVATE, false, dlg->GetId());
    activa.SetEventObject(dlg);
    EXPECT_TRUE(dlg->GetEventHandler()->ProcessEvent(activa));
    EXPECT_EQ(Estado(), antes);
    EXPECT_TRUE(Mensajes().empty());
}
