// Cells as the handlers read them: a value still in the cell editor counts.

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>

#include "Arnes.h"
#include "ProcedimientosDialogo.h"

namespace
{
class Celdas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dlg = new wxDialog(nullptr, wxID_ANY, wxT("prueba"));
        grid = new wxGrid(dlg, wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
        CreaGrid(grid, 3, 2, 75, 25, *wxNORMAL_FONT);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                grid->SetCellValue(r, c, wxT("1"));
        dlg->Show();
    }
    void TearDown() override
    {
        dlg->Destroy();
        BorraPendientes();
    }
    wxDialog* dlg = nullptr;
    wxGrid* grid = nullptr;
};

struct CasoEditor
{
    int fila, col;        // the cell left in its editor
    int leeFila, leeCol;  // the cell read
    const char* leido;
    const char* nota;
};

const CasoEditor kEditor[] = {
    {1, 1, 1, 1, "7", "the cell in the editor reads as typed"},
    {1, 1, 0, 0, "1", "another cell reads as it was"},
    {2, 0, 5, 0, "", "a cell the grid does not have is empty"},
};

TEST_F(Celdas, ValueInTheEditorIsCommittedBeforeAnyRead)
{
    for (const CasoEditor& c : kEditor)
    {
        SCOPED_TRACE(c.nota);
        grid->SetCellValue(c.fila, c.col, wxT("1"));
        DejaEnEditor(grid, c.fila, c.col, wxT("7"));
        ASSERT_EQ(grid->GetCellValue(c.fila, c.col), wxT("1")) << "the edit is still open";
        EXPECT_EQ(TextoCelda(grid, c.leeFila, c.leeCol), wxString::FromUTF8(c.leido));
        // whatever cell was read, the typed value is in its cell and the editor closed
        EXPECT_EQ(grid->GetCellValue(c.fila, c.col), wxT("7"));
        EXPECT_FALSE(grid->IsCellEditControlEnabled());
    }
}

// A scan of the cells sees the value typed into the last one, so no box shows
// for a cell that looks filled.
TEST_F(Celdas, ScanSeesTheEditorsValue)
{
    RegistroCajas cajas;
    CajaMensaje caja(dlg, wxT("Error de sintaxis"), wxT("Error"), wxOK);
    Evaluar ev;
    grid->SetCellValue(2, 1, wxString());
    DejaEnEditor(grid, 2, 1, wxT("2*3"));
    EXPECT_TRUE(CeldasValidas(ev, {grid, 0, 3, {0, 1}}, nullptr, &caja));
    EXPECT_TRUE(cajas.cajas().empty());
    // and a bad value typed there is caught
    DejaEnEditor(grid, 2, 1, wxT("2++"));
    EXPECT_FALSE(CeldasValidas(ev, {grid, 0, 3, {0, 1}}, nullptr, &caja));
    EXPECT_EQ(cajas.cajas().size(), 1u);
}
}  // namespace
