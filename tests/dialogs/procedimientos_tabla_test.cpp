// Tabulation of a function into a two-column grid, and column sizing.

#include <cmath>
#include <limits>
#include <optional>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/grid.h>

#include "Arnes.h"
#include "Distribucion.h"
#include "Rejillas.h"
#include "Tabulacion.h"

namespace
{
const OpcionesTabla kMarcaError{5, 9, 0.0, true};   // plain x <= Hasta, "Error" cells
const OpcionesTabla kTolerancia{4, 7, 1e-07, false};  // x <= Hasta + 1e-07, library texts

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
    ResultadoTabla Tabula(double desde, double hasta, double inc, const OpcionesTabla& op,
                          std::function<double(double)> f = [](double x) { return x; })
    {
        grid->ClearGrid();
        const std::optional<PeticionTabla> p = PeticionTabla::Aceptada(desde, hasta, inc);
        EXPECT_TRUE(p) << desde << " " << hasta << " " << inc;
        return p ? TabularFuncion(grid, *p, f, op) : ResultadoTabla{};
    }
    wxDialog* dlg = nullptr;
    wxGrid* grid = nullptr;
};

struct CasoFilas
{
    double desde, hasta, inc;
    const OpcionesTabla* op;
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

// Past a power of two the sum stops moving x although the first step moved it:
// the table ends there instead of looping.
TEST_F(Tabla, EndsWhereTheSumStopsMovingX)
{
    const double desde = std::nextafter(1.0, 0.0);
    const ResultadoTabla r = Tabula(desde, 1.0 + 1e-12, 1e-16, kMarcaError);
    EXPECT_EQ(r.filas, 2);
}

TEST_F(Tabla, SampleSizesColumnsThenClears)
{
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

// Sized to its cells as they are set, a grid takes the same size from whatever
// size and scroll bars it had: Fit's where all of it has room.
TEST_F(Tabla, AjustaACeldasComoFit)
{
    struct
    {
        const char* nota;
        int filas;
        int derecha, abajo;
        bool cabe;   // Fit's size has room
    } const casos[] = {
        {"room for everything", 3, 1000, 1000, true},
        {"cut in width: a scroll bar below", 3, 120, 1000, false},
        {"cut in height", 40, 1000, 200, false},
        {"cut in both", 40, 120, 200, false},
    };
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.nota);
        grid->DeleteRows(0, grid->GetNumberRows());
        grid->AppendRows(c.filas);
        grid->SetCellValue(0, 0, wxT("-123.4567890"));
        grid->SetCellValue(c.filas - 1, 1, wxT("1"));
        grid->Fit();
        const wxSize porFit = grid->GetSize();
        AjustaGridACeldas(grid, c.derecha, c.abajo);
        const wxSize desdeFit = grid->GetSize();
        if (c.cabe)
            EXPECT_EQ(desdeFit, porFit);
        else
            EXPECT_NE(desdeFit, porFit);
        grid->SetSize(wxSize(60, 60));
        AjustaGridACeldas(grid, c.derecha, c.abajo);
        EXPECT_EQ(grid->GetSize(), desdeFit);
    }
}
}  // namespace

namespace
{
// Each refused increment says why, in one text per reason.
TEST(Incremento, EachRefusalHasItsReason)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso
    {
        double desde, hasta, inc;
        int maxFilas;
        MotivoIncremento motivo;
        const char* nota;
    } const casos[] = {
        {0, 1, 0.25, kMaxFilasTabla, MotivoIncremento::Aceptable, "five rows"},
        {2, 1, 0.5, kMaxFilasTabla, MotivoIncremento::Aceptable, "Desde above Hasta: one row"},
        {0, 1, 0, kMaxFilasTabla, MotivoIncremento::NoPositivo, "zero"},
        {0, 1, -0.1, kMaxFilasTabla, MotivoIncremento::NoPositivo, "negative"},
        {0, 1, nan, kMaxFilasTabla, MotivoIncremento::NoFinito, "increment not a number"},
        {0, 1, inf, kMaxFilasTabla, MotivoIncremento::NoFinito, "increment infinite: 1/0"},
        {0, 1, -inf, kMaxFilasTabla, MotivoIncremento::NoFinito, "increment minus infinity"},
        {inf, 1, 0.5, kMaxFilasTabla, MotivoIncremento::NoFinito, "Desde infinite"},
        {0, nan, 0.5, kMaxFilasTabla, MotivoIncremento::NoFinito, "Hasta not a number: 0/0"},
        {-inf, 0, -1, kMaxFilasTabla, MotivoIncremento::NoFinito, "not finite before not positive"},
        {0, 1, 0.000001, kMaxFilasTabla, MotivoIncremento::DemasiadasFilas, "a million rows"},
        {0, 99999, 1, kMaxFilasTabla, MotivoIncremento::Aceptable, "the largest table"},
        {0, 100000, 1, kMaxFilasTabla, MotivoIncremento::DemasiadasFilas, "one row too many"},
        {0, 100000, 1, kMaxFilasTabla + 1, MotivoIncremento::Aceptable, "a caller that takes one more"},
        {-1e308, 1e308, 1e300, kMaxFilasTabla, MotivoIncremento::DemasiadasFilas, "Hasta - Desde overflows"},
        {1e300, 2e300, 1, kMaxFilasTabla, MotivoIncremento::DemasiadasFilas, "a step too small to move x"},
        {1e17, 2e17, 1, kMaxFilasTabla, MotivoIncremento::DemasiadasFilas, "1 does not move 1e17"},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(RevisaIncremento(c.desde, c.hasta, c.inc, c.maxFilas), c.motivo);
        // a tabulation is made only of an accepted request
        EXPECT_EQ(PeticionTabla::Aceptada(c.desde, c.hasta, c.inc, c.maxFilas).has_value(),
                  c.motivo == MotivoIncremento::Aceptable);
    }
}
}  // namespace
