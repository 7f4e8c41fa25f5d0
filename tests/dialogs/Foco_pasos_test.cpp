// The focus after a step, from the dialog's table of next steps: the step's
// next control, else the control pressed, else the one that leads on; after a
// refusal the field its first box names first. What the handler enabled and
// disabled counts, not the order it did it in.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include "Arnes.h"
#include "CajaMensaje.h"
#include "Foco.h"
#include "Rejillas.h"

namespace
{

// What the step's handler leaves behind.
struct Caso
{
    const char* que;
    bool siguiente;    // "siguiente" enabled at the end
    bool pulsado;      // the pressed button still enabled
    bool campo;        // the field its box names enabled
    bool visible;      // "siguiente" shown
    int rechazo;       // 0 none; 1 the box naming "campo"; 2 "otro" pointed at, then that box; 3 no box, "otro" named
    const char* foco;
};

const Caso kCasos[] = {
    {"paso hecho", true, true, true, true, 0, "siguiente"},
    // its next control closed: the control pressed
    {"siguiente cerrado", false, true, true, true, 0, "pulsado"},
    // hidden counts as closed
    {"siguiente oculto", true, true, true, false, 0, "pulsado"},
    // the control pressed closed too: the one that leads on
    {"todo cerrado", false, false, true, true, 0, "sigue"},
    // a refusal: the field the box names, never the step's next control
    {"caja", true, true, true, true, 1, "campo"},
    {"caja, campo cerrado", true, true, false, true, 1, "pulsado"},
    {"caja, campo y pulsado cerrados", true, false, false, true, 1, "sigue"},
    // what was pointed at just before the box comes first
    {"caja con campo señalado", true, true, true, true, 2, "otro"},
    // a refusal without a box
    {"sin caja", true, true, true, true, 3, "otro"},
};

class Pasos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dlg = new wxDialog(nullptr, wxID_ANY, wxT("prueba"));
        otro = new wxTextCtrl(dlg, wxID_ANY, wxT(""), wxPoint(0, 0), wxSize(80, 30), 0, wxDefaultValidator, "otro");
        campo = new wxTextCtrl(dlg, wxID_ANY, wxT(""), wxPoint(0, 40), wxSize(80, 30), 0, wxDefaultValidator, "campo");
        pulsado = new wxButton(dlg, wxID_ANY, "P", wxPoint(100, 0), wxSize(80, 30), 0, wxDefaultValidator, "pulsado");
        siguiente = new wxButton(dlg, wxID_ANY, "S", wxPoint(100, 40), wxSize(80, 30), 0, wxDefaultValidator,
                                 "siguiente");
        sigue = new wxButton(dlg, wxID_ANY, "G", wxPoint(100, 80), wxSize(80, 30), 0, wxDefaultValidator, "sigue");
        grid = new wxGrid(dlg, wxID_ANY, wxPoint(200, 0), wxSize(200, 150));
        CreaGrid(grid, 3, 2, 60, 25, *wxNORMAL_FONT);
        delPaso = new wxButton(dlg, wxID_ANY, "R", wxPoint(100, 120), wxSize(80, 30), 0, wxDefaultValidator,
                               "rejilla");
        caja = new CajaMensaje(dlg, "campo", "Información", wxOK);
        guia = new GuiaFoco(dlg,
                            {{pulsado, {siguiente}, {sigue}}, {delPaso, {Destino(grid, 2, 1)}}},
                            {{caja, {campo}}});
        dlg->Show();
    }
    void TearDown() override
    {
        delete guia;
        delete caja;
        dlg->Destroy();
        BorraPendientes();
    }
    // The handler of "pulsado" as the case leaves things, its Enable calls in
    // either order.
    void Manejador(const Caso& c, bool alReves)
    {
        // on the dialog, as the dialogs' own tables are
        dlg->Bind(wxEVT_BUTTON, [this, c, alReves](wxCommandEvent&) {
            const auto habilita = [&] {
                siguiente->Enable(c.siguiente);
                campo->Enable(c.campo);
                pulsado->Enable(c.pulsado);
            };
            if (!alReves)
                habilita();
            siguiente->Show(c.visible);
            if (c.rechazo == 2)
                SenalaCampo(otro);
            if (c.rechazo == 1 || c.rechazo == 2)
                caja->ShowModal();
            if (c.rechazo == 3)
                RechazoSinCaja(otro);
            if (alReves)
            {
                pulsado->Enable(c.pulsado);
                campo->Enable(c.campo);
                siguiente->Enable(c.siguiente);
            }
        }, pulsado->GetId());
    }
    wxDialog* dlg = nullptr;
    wxTextCtrl* otro = nullptr;
    wxTextCtrl* campo = nullptr;
    wxButton* pulsado = nullptr;
    wxButton* siguiente = nullptr;
    wxButton* sigue = nullptr;
    wxButton* delPaso = nullptr;
    wxGrid* grid = nullptr;
    CajaMensaje* caja = nullptr;
    GuiaFoco* guia = nullptr;
    RegistroCajas cajas;
};

TEST_F(Pasos, SiguenLaTabla)
{
    for (const Caso& c : kCasos)
        for (bool alReves : {false, true})
        {
            SCOPED_TRACE(::testing::Message() << c.que << (alReves ? ", Enable al revés" : ""));
            TearDown();
            SetUp();
            Manejador(c, alReves);
            Pulsa(pulsado);
            EXPECT_EQ(DondeFoco(dlg), wxString(c.foco));
        }
}

// A grid is entered at the cell where the next value is typed, wherever its
// cursor was.
TEST_F(Pasos, RejillaEnSuCelda)
{
    grid->SetGridCursor(0, 0);
    Pulsa(delPaso);
    EXPECT_EQ(DondeFoco(dlg), FocoEnCelda(grid->GetId(), 2, 1));
}

// A step its handler put off runs later through the guide, and its refusal
// places the focus then.
TEST_F(Pasos, PasoAplazado)
{
    dlg->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        dlg->CallAfter([this] { guia->Tras(pulsado, [this] { caja->ShowModal(); }); });
    }, pulsado->GetId());
    Pulsa(pulsado);
    EXPECT_EQ(DondeFoco(dlg), wxString("campo"));
}

} // namespace
