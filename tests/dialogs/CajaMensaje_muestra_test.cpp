// A message box, built as it is shown, with what it was given.

#include <gtest/gtest.h>
#include <wx/dialog.h>

#include "Arnes.h"
#include "CajaMensaje.h"

namespace
{
TEST(CajaMensaje, BoxShownWithItsTextCaptionAndStyle)
{
    wxDialog* dlg = new wxDialog(nullptr, wxID_ANY, wxT("prueba"));
    dlg->Show();
    // While this registry lives, each box shown is recorded with its message, caption and style,
    // and ShowModal is expected to return wxID_OK without anyone pressing it.
    RegistroCajas cajas;
    CajaMensaje caja(dlg, U("Inserte una función"), U("Información"), wxOK | wxICON_INFORMATION);
    EXPECT_EQ(caja.ShowModal(), wxID_OK);
    ASSERT_EQ(cajas.cajas().size(), 1u);
    EXPECT_EQ(cajas.cajas()[0].mensaje, U("Inserte una función"));
    EXPECT_EQ(cajas.cajas()[0].titulo, U("Información"));
    // Only the bits passed in are compared, so any style bits the box adds do not fail the test.
    EXPECT_EQ(cajas.cajas()[0].estilo & (wxOK | wxICON_INFORMATION), wxOK | wxICON_INFORMATION);
    dlg->Destroy();
    BorraPendientes();
}
}  // namespace
