// Cells as the handlers read them (a value still in the cell editor counts), as
// a sample leaves them, and as the user's Delete and Backspace leave them.

#include <string>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>

#include "Arnes.h"
#include "CajaMensaje.h"
#include "Rejillas.h"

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

// A sample sizes the columns before the first table and is gone by the time it shows.
TEST_F(Celdas, SampleSizesColumnsThenClears)
{
    grid->ClearGrid();   // as before a first table
    const int antes = grid->GetColSize(1);
    bool llamado = false;
    AjustaColumnas({{grid, {1}, 2}}, 15, [&] {
        llamado = true;
        EXPECT_EQ(Celda(grid, 0, 1), wxT("0.000000000000000"));
        EXPECT_EQ(Celda(grid, 1, 1), wxT("0.000000000000000"));  // two rows asked for
        EXPECT_TRUE(Celda(grid, 0, 0).IsEmpty());                // column 0 not asked for
    });
    EXPECT_TRUE(llamado);
    EXPECT_TRUE(Celda(grid, 0, 0).IsEmpty());
    EXPECT_TRUE(Celda(grid, 0, 1).IsEmpty());
    EXPECT_NE(grid->GetColSize(1), antes);
    EXPECT_GE(grid->GetColSize(1), grid->GetTextExtent(wxT("0.000000000000000")).x);
}
}  // namespace

namespace
{
struct CasoBorrado
{
    int tecla;
    int fila0, col0, fila1, col1;   // the block selected, the cursor at its top left
    bool shift;
    const char* quedan;             // the six cells row by row afterwards, '1' or '.'
    const char* nota;
};

const CasoBorrado kBorrado[] = {
    {WXK_DELETE, 0, 1, 2, 1, false, "1.1.1.", "Delete empties a selected column"},
    {WXK_BACK, 0, 0, 1, 1, false, "....11", "Backspace empties a selected block"},
    {WXK_DELETE, 2, 0, 2, 0, false, "1111.1", "no block: the current cell alone"},
    {WXK_NUMPAD_DELETE, 1, 0, 1, 1, false, "11..11", "the keypad's Delete as well"},
    {WXK_DELETE, 0, 0, 2, 1, true, "111111", "with Shift it is not a clearing key"},
};

TEST_F(Celdas, DeleteAndBackspaceEmptyTheSelectedCells)
{
    for (const CasoBorrado& c : kBorrado)
    {
        SCOPED_TRACE(c.nota);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 2; ++k)
                grid->SetCellValue(r, k, wxT("1"));
        grid->ClearSelection();
        grid->SetGridCursor(c.fila0, c.col0);
        if (c.fila0 != c.fila1 || c.col0 != c.col1)
            grid->SelectBlock(c.fila0, c.col0, c.fila1, c.col1);
        TeclaEnRejilla(grid, c.tecla, c.shift);
        std::string quedan;
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 2; ++k)
                quedan += grid->GetCellValue(r, k).empty() ? '.' : '1';
        EXPECT_EQ(quedan, c.quedan);
        EXPECT_FALSE(grid->IsCellEditControlEnabled()) << "no editor opened with a character gone";
    }
}

// A read-only cell and a cell being edited are left to the toolkit.
TEST_F(Celdas, DeleteLeavesReadOnlyCellsAndAnOpenEditor)
{
    grid->SetReadOnly(0, 0);
    grid->SelectBlock(0, 0, 0, 1);
    TeclaEnRejilla(grid, WXK_DELETE);
    EXPECT_EQ(grid->GetCellValue(0, 0), wxT("1"));
    EXPECT_EQ(grid->GetCellValue(0, 1), wxT(""));

    DejaEnEditor(grid, 2, 1, wxT("45"));
    TeclaEnRejilla(grid, WXK_DELETE);
    EXPECT_EQ(grid->GetCellValue(2, 0), wxT("1")) << "the key belongs to the editor";
}
}  // namespace
