// Fonts, with their fallback for faces not installed, and the GTK style: a
// narrow choice that still draws its item, a control greyed while disabled.

#include <vector>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/window.h>

#include "AparienciaDialogo.h"
#include "Arnes.h"
#include "Textos.h"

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

struct CasoFuente
{
    const char* pedida;
    const char* dada;
    const char* nota;
};

const CasoFuente kFuentes[] = {
    {"Arial", "Arial", "metric twin installed"},
    {"Calibri", "Calibri", "metric twin installed"},
    {"Segoe UI Semibold", "Arial", "no twin: Arial"},
    {"Segoe UI Light", "Arial", "no twin: Arial"},
};

TEST(Fuente, MissingFacesFallBackToArial)
{
    for (const CasoFuente& c : kFuentes)
    {
        SCOPED_TRACE(c.nota);
        const wxFont f = Fuente(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD, false,
                                wxString::FromUTF8(c.pedida));
        EXPECT_TRUE(f.IsOk());
        EXPECT_EQ(f.GetFaceName(), wxString::FromUTF8(c.dada));
        EXPECT_EQ(f.GetPointSize(), 12);
        EXPECT_EQ(f.GetStyle(), wxFONTSTYLE_ITALIC);
        EXPECT_EQ(f.GetWeight(), wxFONTWEIGHT_BOLD);
    }
}

// GTK draws the chosen item only when the choice is as wide as it wants to be.
TEST(EleccionEstrecha, ChosenItemFitsTheLayoutWidth)
{
    // As in the dialogs: the choices are made before the dialog is shown.
    auto* d = new wxDialog(nullptr, wxID_ANY, wxT("prueba"));
    wxChoice* elecciones[2];
    for (int i = 0; i < 2; ++i)
    {
        elecciones[i] = new wxChoice(d, wxID_ANY, wxPoint(0, 40 * i), wxSize(35, 28));
        elecciones[i]->SetFont(Fuente(11, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
        if (i == 1)
            EleccionEstrecha(elecciones[i]);
        for (int n = 1; n <= 12; ++n)
            elecciones[i]->Append(FormatoEntero(n));
        elecciones[i]->SetSelection(9);  // "10"
    }
    d->Show();
    for (wxChoice* e : elecciones)
        e->InvalidateBestSize();
    EXPECT_GT(elecciones[0]->GetBestSize().x, 35);
    EXPECT_LE(elecciones[1]->GetBestSize().x, 35);
    EXPECT_LE(elecciones[1]->GetBestSize().y, 28);
    d->Destroy();
    BorraPendientes();
}
}  // namespace
