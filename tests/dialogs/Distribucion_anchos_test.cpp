// A grid's columns as wide as their texts, and its window as large as what it
// holds within its room.

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/settings.h>

#include "AparienciaDialogo.h"
#include "Arnes.h"
#include "Distribucion.h"
#include "Rejillas.h"

namespace
{
class Anchos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dlg = new wxDialog(nullptr, wxID_ANY, wxT("prueba"), wxDefaultPosition, wxSize(900, 600));
        // a second child: a dialog stretches a lone one over its client area
        new wxButton(dlg, wxID_ANY, wxT("b"), wxPoint(10, 560), wxSize(60, 30));
        grid = new wxGrid(dlg, wxID_ANY, wxPoint(10, 10), wxSize(200, 375));
        CreaGrid(grid, 14, 2, 100, 25, FuenteNormal());
        distribucion = std::make_unique<Distribucion>(dlg);
        dlg->Show();
    }
    void TearDown() override
    {
        distribucion.reset();
        dlg->Destroy();
        BorraPendientes();
    }
    int Texto(const wxString& t)
    {
        wxClientDC dc(grid->GetGridWindow());
        dc.SetFont(grid->GetDefaultCellFont());
        return dc.GetTextExtent(t).x;
    }
    int Etiqueta(const wxString& t)
    {
        wxClientDC dc(grid->GetGridRowLabelWindow());
        dc.SetFont(grid->GetLabelFont());
        return dc.GetTextExtent(t).x;
    }
    // Sum of the labels' and columns' widths: what the window must hold.
    int Contenido()
    {
        int ancho = grid->GetRowLabelSize();
        for (int c = 0; c < grid->GetNumberCols(); ++c)
            ancho += grid->GetColSize(c);
        return ancho;
    }
    wxDialog* dlg = nullptr;
    wxGrid* grid = nullptr;
    std::unique_ptr<Distribucion> distribucion;
};

struct CasoColumna
{
    const char* texto;   // written in every row of column 1
    int filas;
    const char* nota;
};

const CasoColumna kColumnas[] = {
    {"1.000000000", 14, "narrower than the column: it keeps its 100 px"},
    {"-10000.000000000", 14, "wider: the column grows to it"},
    {"150000000000.000000000", 14, "below 10^12 with nine decimals: still whole"},
    {"-498.600195999", 100001, "the largest table: every row measured, the labels take 100001"},
};

TEST_F(Anchos, ColumnsHoldTheirWidestText)
{
    for (const CasoColumna& c : kColumnas)
    {
        SCOPED_TRACE(c.nota);
        if (grid->GetNumberRows() < c.filas)
            grid->AppendRows(c.filas - grid->GetNumberRows());
        else if (grid->GetNumberRows() > c.filas)
            grid->DeleteRows(c.filas, grid->GetNumberRows() - c.filas);
        grid->ClearGrid();
        for (int r = 0; r < c.filas; ++r)
            grid->SetCellValue(r, 1, wxString::FromUTF8(c.texto));
        // one text wider than the rest, in the middle of the table
        grid->SetCellValue(c.filas / 2, 0, wxT("-0.12345"));
        AjustaGrid(grid);
        EXPECT_GE(grid->GetColSize(1), 100);
        EXPECT_LT(Texto(wxString::FromUTF8(c.texto)), grid->GetColSize(1));
        EXPECT_EQ(grid->GetColSize(0), 100);
        EXPECT_LT(Etiqueta(grid->GetRowLabelValue(c.filas - 1)), grid->GetRowLabelSize());
        EXPECT_GE(grid->GetRowLabelSize(), 25);
        CompruebaQueTodoCabe(dlg, {});
        // no sideways scroll: the window holds labels and columns beside the vertical bar
        EXPECT_GE(grid->GetClientSize().x, Contenido());
    }
}

TEST_F(Anchos, SmallerTableGivesTheRoomBack)
{
    grid->AppendRows(100001 - 14);
    for (int r = 0; r < 100001; ++r)
        grid->SetCellValue(r, 1, wxT("150000000000.000000000"));
    AjustaGrid(grid);
    const int ancho = grid->GetSize().x;
    grid->DeleteRows(14, 100001 - 14);
    grid->ClearGrid();
    grid->SetCellValue(0, 1, wxT("1"));
    AjustaGrid(grid);
    EXPECT_EQ(grid->GetColSize(1), 100);
    EXPECT_EQ(grid->GetRowLabelSize(), 25);
    EXPECT_LT(grid->GetSize().x, ancho);
    EXPECT_EQ(grid->GetSize().x, Contenido() + grid->GetWindowBorderSize().x);
}

// No cap: a number of any length reads whole in its column, and the grid's
// window, kept within its room, scrolls over it.
TEST_F(Anchos, ColumnHoldsAnyLengthAndTheWindowScrolls)
{
    const wxString enorme(wxT('9'), 120);
    grid->SetCellValue(0, 1, enorme);
    AjustaGrid(grid);
    EXPECT_GE(grid->GetColSize(1), Texto(enorme) + 6);
    EXPECT_LE(grid->GetRect().GetRight(), dlg->GetClientSize().x);
    int x = 0, y = 0;
    grid->GetVirtualSize(&x, &y);
    EXPECT_GT(x, grid->GetGridWindow()->GetClientSize().x) << "the rest is reached by scrolling";
}

// The floor is the width the grid opened with, whatever a sample fit left before.
TEST_F(Anchos, TitlesWholeAndColumnsBackToTheirOpeningWidth)
{
    grid->SetColLabelValue(0, wxT("a title much wider than its column"));
    AjustaColumnas({{grid, {1}}}, 15);
    ASSERT_GT(grid->GetColSize(1), 100);
    grid->SetCellValue(0, 1, wxT("1"));
    AjustaGrid(grid);
    EXPECT_EQ(grid->GetColSize(1), 100);
    wxClientDC dc(grid->GetGridColLabelWindow());
    dc.SetFont(grid->GetLabelFont());
    EXPECT_LT(dc.GetTextExtent(grid->GetColLabelValue(0)).x, grid->GetColSize(0));
}

// Cut in height, the grid keeps room for its vertical bar beside the columns;
// cut in width, it scrolls and the rows keep their room above the bar.
TEST_F(Anchos, CutWindowKeepsRoomForItsScrollBars)
{
    grid->AppendRows(100);
    AjustaColumnasATextos(grid);
    AjustaGridACeldas(grid, 2000, 300);
    const int barra = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, grid);
    EXPECT_EQ(grid->GetSize().y, 290);
    EXPECT_EQ(grid->GetSize().x, Contenido() + barra + grid->GetWindowBorderSize().x);
    AjustaColumnasATextos(grid);
    AjustaGridACeldas(grid, 150, 300);
    EXPECT_EQ(grid->GetSize().x, 140);
}

// Sized to its cells as they are set, a grid takes the same size from whatever
// size and scroll bars it had: Fit's where all of it has room; cut, the room
// itself in the way it is cut and, across, Fit's and the scroll bar the cut
// brings.
TEST_F(Anchos, AjustaACeldasComoFit)
{
    enum Lado
    {
        kFit,         // Fit's
        kSala,        // the room, from the grid's corner to derecha or abajo
        kFitYBarra,   // Fit's and the bar of the cut the other way
    };
    struct
    {
        const char* nota;
        int filas;
        int derecha, abajo;
        Lado ancho, alto;
    } const casos[] = {
        {"room for everything", 3, 1000, 1000, kFit, kFit},
        {"cut in width: a scroll bar below", 3, 120, 1000, kSala, kFitYBarra},
        {"cut in height: a scroll bar beside", 40, 1000, 200, kFitYBarra, kSala},
        {"cut in both", 40, 120, 200, kSala, kSala},
    };
    const int barraV = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, grid);
    const int barraH = wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, grid);
    const wxPoint esquina = grid->GetPosition();
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.nota);
        grid->DeleteRows(0, grid->GetNumberRows());
        grid->AppendRows(c.filas);
        grid->SetCellValue(0, 0, wxT("-123.4567890"));
        grid->SetCellValue(c.filas - 1, 1, wxT("1"));
        grid->Fit();
        const wxSize porFit = grid->GetSize();
        const auto medida = [](Lado lado, int fit, int sala, int barra) {
            return lado == kFit ? fit : lado == kSala ? sala : fit + barra;
        };
        const wxSize esperado(medida(c.ancho, porFit.x, c.derecha - esquina.x, barraV),
                              medida(c.alto, porFit.y, c.abajo - esquina.y, barraH));
        AjustaGridACeldas(grid, c.derecha, c.abajo);
        EXPECT_EQ(grid->GetSize(), esperado);
        grid->SetSize(wxSize(60, 60));
        AjustaGridACeldas(grid, c.derecha, c.abajo);
        EXPECT_EQ(grid->GetSize(), esperado);
    }
}
}  // namespace
