// A function tabulated into a two-column grid: the rows, texts and colours it
// writes, and the requests it refuses.

#include <cmath>
#include <limits>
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

namespace
{
// Each request is refused for its own reason, and a table within the limit never
// is: the rows are those the tabulation's sums write, not a rounded quotient.
TEST(Incremento, EachRefusalHasItsReason)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double pi = std::acos(-1.0);
    const double t = kToleranciaTabla;
    const int limite = kMaxFilasTabla;
    const int n = 100000;   // sub-intervals that take limite + 1 rows
    struct Caso
    {
        double desde, hasta, inc, tolerancia;
        int maxFilas;
        MotivoIncremento motivo;
        int filas;   // rows of an accepted table
        const char* nota;
    } const casos[] = {
        {0, 1, 0.25, t, limite, MotivoIncremento::Aceptable, 5, "five rows"},
        {2, 1, 0.5, t, limite, MotivoIncremento::Aceptable, 1, "Desde above Hasta: one row"},
        {0, 0.3, 0.1, 0.0, 3, MotivoIncremento::Aceptable, 3, "x reaches 0.30000000000000004 > 0.3"},
        {0, 0.3, 0.1, t, 3, MotivoIncremento::DemasiadasFilas, 0, "the tolerance takes in a fourth row"},
        {0, 1, 0, t, limite, MotivoIncremento::NoPositivo, 0, "zero"},
        {0, 1, -0.1, t, limite, MotivoIncremento::NoPositivo, 0, "negative"},
        {0, 1, nan, t, limite, MotivoIncremento::NoFinito, 0, "increment not a number"},
        {0, 1, inf, t, limite, MotivoIncremento::NoFinito, 0, "increment infinite: 1/0"},
        {0, 1, -inf, t, limite, MotivoIncremento::NoFinito, 0, "increment minus infinity"},
        {inf, 1, 0.5, t, limite, MotivoIncremento::NoFinito, 0, "Desde infinite"},
        {0, nan, 0.5, t, limite, MotivoIncremento::NoFinito, 0, "Hasta not a number: 0/0"},
        {-inf, 0, -1, t, limite, MotivoIncremento::NoFinito, 0, "not finite before not positive"},
        {0, 1, 0.000001, t, limite, MotivoIncremento::DemasiadasFilas, 0, "a million rows"},
        {0, 99999, 1, t, limite, MotivoIncremento::Aceptable, limite, "the largest table"},
        {0, 100000, 1, t, limite, MotivoIncremento::DemasiadasFilas, 0, "one row too many"},
        {0, 100000, 1, t, limite + 1, MotivoIncremento::Aceptable, limite + 1, "a caller that takes one more"},
        // (Hasta - Desde) / Incremento + 1 is 100001.00000000001 for these three
        {0, pi, pi / n, t, limite + 1, MotivoIncremento::Aceptable, limite + 1, "[0, pi] in 100000 steps"},
        {0, 7, 7.0 / n, t, limite + 1, MotivoIncremento::Aceptable, limite + 1, "[0, 7] in 100000 steps"},
        {0, 2 * pi, 2 * pi / n, t, limite + 1, MotivoIncremento::Aceptable, limite + 1, "[0, 2 pi] in 100000 steps"},
        {0, 7, 7.0 / (n + 1), t, limite + 1, MotivoIncremento::DemasiadasFilas, 0, "[0, 7] in 100001 steps"},
        {-1e308, 1e308, 1e300, t, limite, MotivoIncremento::DemasiadasFilas, 0, "Hasta - Desde overflows"},
        {1e300, 2e300, 1, t, limite, MotivoIncremento::DemasiadasFilas, 0, "a step too small to move x"},
        {1e17, 2e17, 1, t, limite, MotivoIncremento::DemasiadasFilas, 0, "1 does not move 1e17"},
        {1e17, 1, 1, t, limite, MotivoIncremento::Aceptable, 1, "Desde past Hasta: one row, x need not move"},
        // the first sum moves x to 1.0, the next ones no longer move it, short of Hasta
        {std::nextafter(1.0, 0.0), 1.0 + 1e-12, 1e-16, 0.0, limite, MotivoIncremento::DemasiadasFilas, 0,
         "x stops moving after one step"},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(RevisaIncremento(c.desde, c.hasta, c.inc, c.tolerancia, c.maxFilas), c.motivo);
        // a tabulation is made only of an accepted request
        const std::optional<PeticionTabla> p = PeticionTabla::Aceptada(c.desde, c.hasta, c.inc, c.tolerancia, c.maxFilas);
        ASSERT_EQ(p.has_value(), c.motivo == MotivoIncremento::Aceptable);
        if (p)
        {
            EXPECT_EQ(p->Filas(), c.filas);
        }
    }
}
}  // namespace
