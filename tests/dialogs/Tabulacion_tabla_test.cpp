// A function tabulated into a two-column grid: the rows, texts and colours it writes.

#include <cmath>
#include <optional>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/grid.h>

#include "Arnes.h"
#include "Tabulacion.h"

namespace
{
// The two ways the programs tabulate: the texts written and the end test.
struct Modo
{
    OpcionesTabla op;
    double tolerancia;
};
const Modo kMarcaError{{5, 9, true}, 0.0};                 // plain x <= Hasta, "Error" cells
const Modo kTolerancia{{4, 7, false}, kToleranciaTabla};   // x <= Hasta + 1e-07, library texts

class Tabla : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dlg = new wxDialog(nullptr, wxID_ANY, wxT("prueba"));
        grid = new wxGrid(dlg, wxID_ANY, wxPoint(0, 0), wxSize(300, 300));
        grid->CreateGrid(14, 2);
        dlg->Show();
    }
    void TearDown() override
    {
        dlg->Destroy();
        BorraPendientes();
    }
    ResultadoTabla Tabula(double desde, double hasta, double inc, const Modo& modo,
                          std::function<double(double)> f = [](double x) { return x; })
    {
        grid->ClearGrid();
        const std::optional<PeticionTabla> p = PeticionTabla::Aceptada(desde, hasta, inc, modo.tolerancia);
        EXPECT_TRUE(p) << desde << " " << hasta << " " << inc;
        return p ? TabularFuncion(grid, *p, f, modo.op) : ResultadoTabla{};
    }
    wxDialog* dlg = nullptr;
    wxGrid* grid = nullptr;
};

struct CasoFilas
{
    double desde, hasta, inc;
    const Modo* op;
    int filas;
    const char* nota;
};

const CasoFilas kFilas[] = {
    {0, 0.3, 0.1, &kMarcaError, 3, "x reaches 0.30000000000000004 > 0.3"},
    {0, 0.3, 0.1, &kTolerancia, 4, "the tolerance takes in the last value"},
    {2, 1, 0.5, &kMarcaError, 1, "Desde above Hasta: one row"},
    {-2, 2, 0.25, &kMarcaError, 17, "grows beyond 14 rows"},
    {0, 99999, 1, &kTolerancia, 100000, "the largest table accepted"},
};

TEST_F(Tabla, RowsWritten)
{
    for (const CasoFilas& c : kFilas)
    {
        SCOPED_TRACE(c.nota);
        const ResultadoTabla r = Tabula(c.desde, c.hasta, c.inc, *c.op);
        EXPECT_EQ(r.filas, c.filas);
        EXPECT_EQ(grid->GetNumberRows(), std::max(14, c.filas));
        EXPECT_EQ(Celda(grid, c.filas - 1, 0).IsEmpty(), false);
        if (c.filas < 14)
        {
            EXPECT_TRUE(Celda(grid, c.filas, 0).IsEmpty());
        }
    }
    EXPECT_EQ(TituloColumna(grid, 0), wxT("x"));
    EXPECT_EQ(TituloColumna(grid, 1), wxT("f(x)"));
}

TEST_F(Tabla, LongerTableTrimmedBackTo14)
{
    Tabula(1, 20, 1, kTolerancia);
    EXPECT_EQ(grid->GetNumberRows(), 20);
    Tabula(1, 5, 1, kTolerancia);
    EXPECT_EQ(grid->GetNumberRows(), 14);
    EXPECT_EQ(Celda(grid, 4, 0), wxT("5.0000"));
    for (int r = 5; r < 14; ++r)
    {
        EXPECT_TRUE(Celda(grid, r, 0).IsEmpty()) << r;
        EXPECT_TRUE(Celda(grid, r, 1).IsEmpty()) << r;
    }
}

TEST_F(Tabla, ValueTextsAndColours)
{
    auto f = [](double x) { return x == 1 ? std::nan("") : x == 2 ? INFINITY : x; };
    // Rows: -1, 0, 1 (not-a-number), 2 (infinite).
    ResultadoTabla r = Tabula(-1, 2, 1, kMarcaError, f);
    EXPECT_EQ(r.filasError, 2);
    EXPECT_EQ(Celda(grid, 0, 0), wxT("-1.00000"));
    EXPECT_EQ(Celda(grid, 0, 1), wxT("-1.000000000"));
    EXPECT_EQ(ColorCelda(grid, 0, 1), wxColour(wxT("red")));
    EXPECT_EQ(Celda(grid, 1, 1), wxT("0.000000000"));
    EXPECT_EQ(ColorCelda(grid, 1, 1), wxColour(wxT("blue")));
    EXPECT_EQ(Celda(grid, 2, 1), wxT("Error"));
    EXPECT_EQ(Celda(grid, 3, 1), wxT("Error"));

    // Without marking: not-a-number leaves the cell empty, infinity as the C library writes it.
    r = Tabula(-1, 2, 1, kTolerancia, f);
    EXPECT_EQ(r.filasError, 0);
    EXPECT_TRUE(Celda(grid, 2, 1).IsEmpty());
    EXPECT_EQ(Celda(grid, 3, 1), wxT("inf"));
    EXPECT_EQ(Celda(grid, 0, 1), wxT("-1.0000000"));
    // The colours of the 14 first rows are reset to black before each table.
    Tabula(1, 3, 1, kTolerancia);
    EXPECT_EQ(ColorCelda(grid, 0, 1), wxColour(wxT("black")));
    EXPECT_EQ(ColorCelda(grid, 1, 1), wxColour(wxT("black")));
}

// Rows past the 14th get the colour of their value whatever the grid's default
// colour, and the rows kept by the trim show the next table's colours.
TEST_F(Tabla, ColoursPastTheFourteenthRow)
{
    const wxColour negro(wxT("black")), rojo(wxT("red")), azul(wxT("blue"));
    auto signo = [](double x) { return std::fmod(x, 3.0) - 1.0; };  // -1, 0, 1, -1, 0, 1, ...
    struct Caso
    {
        wxColour porDefecto;
        const char* nota;
    };
    const Caso casos[] = {
        {negro, "default black, as the dialogs have it"},
        {azul, "default blue: black is written, not assumed"},
        {rojo, "default red"},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nota);
        grid->SetDefaultCellTextColour(c.porDefecto);
        Tabula(0, 29, 1, kTolerancia, signo);
        ASSERT_EQ(grid->GetNumberRows(), 30);
        for (int fila = 0; fila < 30; ++fila)
            EXPECT_EQ(ColorCelda(grid, fila, 1), fila % 3 == 0 ? rojo : fila % 3 == 1 ? azul : negro) << fila;
        // Trimmed to 11 rows plus the last three, then grown again with the signs shifted.
        Tabula(0, 19, 1, kTolerancia, [&](double x) { return signo(x + 1); });
        ASSERT_EQ(grid->GetNumberRows(), 20);
        for (int fila = 0; fila < 20; ++fila)
            EXPECT_EQ(ColorCelda(grid, fila, 1), fila % 3 == 2 ? rojo : fila % 3 == 0 ? azul : negro) << fila;
        // A cell past the 14th coloured by its owner later keeps that colour alone.
        grid->SetCellTextColour(17, 1, azul);
        EXPECT_EQ(ColorCelda(grid, 17, 1), azul);
        EXPECT_EQ(ColorCelda(grid, 16, 1), negro);
        Tabula(0, 13, 1, kTolerancia);
    }
}
}  // namespace
