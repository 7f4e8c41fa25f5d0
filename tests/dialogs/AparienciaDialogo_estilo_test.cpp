// The GTK style reaches every control it is asked for, or says why not.

#include <vector>

#include <gtest/gtest.h>
#include <wx/window.h>

#include "Arnes.h"
#include "AparienciaDialogo.h"

namespace
{
std::vector<wxString> avisos;

void AnotaAviso(const wxString&, int, const wxString&, const wxString&, const wxString& mensaje)
{
    avisos.push_back(mensaje);
}

// A control not created yet has no GTK widget to name: that is reported, not skipped.
TEST(EstiloGtk, ControlWithoutWidgetIsReported)
{
    wxWindow ventana;  // never created
    avisos.clear();
    const wxAssertHandler_t previo = wxSetAssertHandler(AnotaAviso);
    GrisCuandoInactivo(&ventana);
    wxSetAssertHandler(previo);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_TRUE(avisos[0].Contains(wxT("GTK widget"))) << avisos[0];
}
}  // namespace
