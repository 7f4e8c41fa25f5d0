// The room a grid takes from its dialog's opening layout: as wide as its texts,
// pushing the windows that move with it, stopping at those that bound it, a
// picture giving way, and the dialog no wider than the screen, wherever the
// window stands.

#include <memory>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/statbmp.h>

#include "AparienciaDialogo.h"
#include "Arnes.h"
#include "Distribucion.h"
#include "Rejillas.h"

namespace
{
class Sala : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dlg = new wxDialog(nullptr, wxID_ANY, wxT("prueba"), wxDefaultPosition, wxSize(500, 300));
        grid = new wxGrid(dlg, wxID_ANY, wxPoint(10, 10), wxSize(185, 100));
        CreaGrid(grid, 3, 2, 80, 25, FuenteNormal());
        vecino = new wxButton(dlg, wxID_ANY, wxT("b"), wxPoint(205, 10), wxSize(60, 30));
        imagen = new wxStaticBitmap(dlg, wxID_ANY, wxBitmap(40, 40), wxPoint(10, 150), wxSize(40, 40));
        lejos = new wxButton(dlg, wxID_ANY, wxT("c"), wxPoint(400, 150), wxSize(60, 30));
        dlg->SetClientSize(480, 260);
        d = std::make_unique<Distribucion>(dlg);
        dlg->Show();
    }
    void TearDown() override
    {
        d.reset();
        dlg->Destroy();
        BorraPendientes();
    }
    void Llena(const wxString& texto)
    {
        grid->SetCellValue(0, 1, texto);
        AjustaGrid(grid);
    }
    wxDialog* dlg = nullptr;
    wxGrid* grid = nullptr;
    wxButton* vecino = nullptr;
    wxStaticBitmap* imagen = nullptr;
    wxButton* lejos = nullptr;
    std::unique_ptr<Distribucion> d;
};

const wxString kLargo(wxT('8'), 40);

// A window that moves with the grid keeps the gap it opened with (at most
// kHueco) from the grown grid, and goes back to its place with a small table;
// so does the dialog's size.
TEST_F(Sala, QuienSigueAlGridSeApartaYVuelve)
{
    d->Empujan({grid}, {vecino, lejos});
    const wxSize cliente = dlg->GetClientSize();
    Llena(kLargo);
    EXPECT_GE(grid->GetColSize(1), 40 * 6);
    EXPECT_EQ(vecino->GetPosition().x, grid->GetRect().GetRight() + 1 + kHueco);
    EXPECT_EQ(lejos->GetPosition().x - vecino->GetPosition().x, 400 - 205) << "the block moves as one";
    EXPECT_GT(dlg->GetClientSize().x, cliente.x);
    CompruebaQueTodoCabe(dlg, {});
    Llena(wxT("1"));
    EXPECT_EQ(vecino->GetPosition(), wxPoint(205, 10));
    EXPECT_EQ(grid->GetSize(), wxSize(185, 100));
    EXPECT_EQ(dlg->GetClientSize(), cliente);
}

// Bounded by a neighbour, the grid stops short of it and scrolls sideways,
// its first column kept beside the row labels; whole again, nothing is frozen.
TEST_F(Sala, UnTopeLoDetieneYDesplaza)
{
    d->TopeDerecho(grid, {vecino});
    Llena(kLargo);
    EXPECT_EQ(grid->GetRect().GetRight() + 1, 205 - kHueco);
    EXPECT_EQ(vecino->GetPosition(), wxPoint(205, 10));
    EXPECT_EQ(grid->GetNumberFrozenCols(), 1);
    CompruebaQueTodoCabe(dlg, {});
    Llena(wxT("1"));
    EXPECT_EQ(grid->GetNumberFrozenCols(), 0);
    EXPECT_EQ(grid->GetSize(), wxSize(185, 100));
}

// A picture stands aside of a grid that reaches it, hidden where it would then
// reach the window named after it, and goes back to its place.
TEST_F(Sala, ElEmblemaSeApartaYVuelve)
{
    struct Caso
    {
        const char* nota;
        bool antesLejos;   // the window it must stay short of: "c" at x 400, or "b" beside the grid
        bool visible;
    } const casos[] = {
        {"room before c: shown beside the grid", true, true},
        {"b right beside the grid: hidden", false, false},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nota);
        Distribucion propia(dlg);
        propia.Emblema(imagen, grid, c.antesLejos ? static_cast<wxWindow*>(lejos) : vecino);
        grid->AppendRows(5);   // the grid reaches down into the picture's band
        propia.Ajusta({grid});
        ASSERT_GT(grid->GetRect().GetBottom(), 150);
        EXPECT_EQ(imagen->GetPosition().x, grid->GetRect().GetRight() + 1 + kHueco);
        EXPECT_EQ(imagen->IsShown(), c.visible);
        grid->DeleteRows(3, 5);
        propia.Ajusta({grid});
        EXPECT_EQ(imagen->GetPosition(), wxPoint(10, 150));
        EXPECT_TRUE(imagen->IsShown());
    }
}

// The same sizes wherever the window stands, partly off the screen on either
// side; a text wider than the screen leaves the dialog within it and the
// grid scrolls.
TEST_F(Sala, NadaDependeDeDondeEsteLaVentana)
{
    d->Empujan({grid}, {vecino});
    const wxRect pantalla = wxDisplay(0u).GetClientArea();
    struct Caso
    {
        const char* nota;
        wxString texto;
    } const casos[] = {
        {"a text the screen holds", kLargo},
        {"a text wider than the screen", wxString(wxT('8'), 400)},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.nota);
        const wxPoint sitio = dlg->GetPosition();
        Llena(c.texto);
        const wxSize cliente = dlg->GetClientSize();
        const wxRect g = grid->GetRect();
        EXPECT_LE(cliente.x, pantalla.width);
        CompruebaQueTodoCabe(dlg, {});
        for (int x : {pantalla.GetRight() - 50, pantalla.x - 300})
        {
            Llena(wxT("1"));
            dlg->Move(x, sitio.y);
            Llena(c.texto);
            dlg->Move(sitio);
            EXPECT_EQ(dlg->GetClientSize(), cliente) << "filled at x " << x;
            EXPECT_EQ(grid->GetRect(), g) << "filled at x " << x;
        }
        Llena(wxT("1"));
    }
}
}  // namespace
