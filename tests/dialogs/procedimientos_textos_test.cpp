// Number and polynomial texts, the bad-cell list, boxes and fonts.

#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Arnes.h"
#include "ProcedimientosDialogo.h"

namespace
{
// One expected text of FormatoNumero for a value and a number of decimals.
struct CasoNumero
{
    double valor;
    int precision;
    const char* texto;
    const char* nota;
};

// The 8 at precision 0 comes out with two leading spaces, so texts are padded to a width of 3; the
// infinities keep the C library's lowercase text whatever the precision.
const CasoNumero kNumeros[] = {
    {0.5, 7, "0.5000000", "fixed point"},
    {-2, 7, "-2.0000000", "negative"},
    {8, 0, "  8", "width 3 shows at precision 0"},
    {1.41421356237, 11, "1.41421356237", "eleven decimals"},
    {INFINITY, 4, "inf", "library text"},
    {-INFINITY, 9, "-inf", "library text"},
};

TEST(FormatoNumero, Texts)
{
    for (const CasoNumero& c : kNumeros)
    {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(FormatoNumero(c.valor, c.precision), wxString::FromUTF8(c.texto));
    }
    // A not-a-number is only required to contain nan, because the sign written before it may vary.
    EXPECT_TRUE(FormatoNumero(std::nan(""), 4).Contains(wxT("nan")));
    // Writing -2147483647 - 1 builds the smallest int without a literal that would overflow int;
    // its text must keep every digit.
    EXPECT_EQ(FormatoEntero(-2147483647 - 1), wxT("-2147483648"));
}

TEST(FormatoNumero, LargestDoubleWrittenWhole)
{
    // The most negative double, written in fixed point.
    const wxString t = FormatoNumero(-1.7976931348623157e308, 15);
    // One sign, 309 integer digits, the point and 15 decimals make 326 characters, so no exponent
    // form is allowed.
    EXPECT_EQ(t.length(), 1u + 309 + 1 + 15);
    EXPECT_TRUE(t.StartsWith(wxT("-17976931348623157")));
}

// c holds the coefficients from the constant upward, so c[k] multiplies x^k: {-1, 0, 1} is x^2 -
// 1.
struct CasoPolinomio
{
    std::vector<double> c;
    int decimales;
    const char* texto;
    const char* nota;
};

// Terms run from the highest power down; zero, tiny and not-a-number middle terms are left out,
// while the constant is still written in these cases, even as 0.0000.
const CasoPolinomio kPolinomios[] = {
    {{-1, 0, 1}, 4, "1.0000*x^2-1.0000", "negative constant brings its sign"},
    {{1, -1e-12, 1}, 4, "1.0000*x^2+1.0000", "tiny term left out"},
    {{0, 0, 0}, 4, "0.0000", "only the constant"},
    {{-2, 3}, 2, "3.00*x^1-2.00", "x^1 written as such"},
    {{1, 1, 1}, 4, "1.0000*x^2+1.0000*x^1+1.0000", "every term"},
    {{1, -3, 0, 2}, 1, "2.0*x^3-3.0*x^1+1.0", "gap in the powers"},
    {{0, 1, std::nan(""), 1}, 4, "1.0000*x^3+1.0000*x^1+0.0000", "not-a-number term left out"},
    {{std::nan(""), 2}, 4, "2.0000*x^1nan", "not-a-number constant: no + before it"},
};

TEST(TextoPolinomio, Texts)
{
    for (const CasoPolinomio& c : kPolinomios)
    {
        SCOPED_TRACE(c.nota);
        // The highest power is passed as one less than the number of coefficients.
        wxString t = TextoPolinomio(c.c, static_cast<int>(c.c.size()) - 1, c.decimales);
        // -nan and nan are made the same before comparing, since the sign printed for a
        // not-a-number can vary.
        t.Replace(wxT("-nan"), wxT("nan"));
        EXPECT_EQ(t, wxString::FromUTF8(c.texto));
    }
    // n beyond the coefficients given is cut to them.
    EXPECT_EQ(TextoPolinomio({2}, 5, 4), wxT("2.0000"));
}

// The list and its title start disabled so a test can see that listing a bad cell enables both;
// cajas collects the boxes shown during each test.
class Controles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dlg = new wxDialog(nullptr, wxID_ANY, wxT("prueba"));
        lista = new wxTextCtrl(dlg, wxID_ANY, wxEmptyString, wxPoint(0, 0), wxSize(200, 30));
        titulo = new wxStaticText(dlg, wxID_ANY, wxT("Error en:"), wxPoint(0, 40));
        lista->Enable(false);
        titulo->Enable(false);
        dlg->Show();
    }
    void TearDown() override
    {
        dlg->Destroy();
        BorraPendientes();
    }
    wxDialog* dlg = nullptr;
    wxTextCtrl* lista = nullptr;
    wxStaticText* titulo = nullptr;
    RegistroCajas cajas;
};

TEST_F(Controles, BadCellEntries)
{
    ListaCeldasInvalidas(lista, titulo, 1, 2, FormatoCelda::FilaColumna);  // A cell of Ecusis, Cardipol
    ListaCeldasInvalidas(lista, titulo, 3, 9, FormatoCelda::SoloFila);     // b cell, x cell of Polidif
    ListaCeldasInvalidas(lista, titulo, 0, 7, FormatoCelda::FilaCero);     // y cell of Polidif
    // Each call appends one entry and a space: FilaColumna gives (row,col), SoloFila gives (row)
    // and FilaCero gives (0,0) whatever numbers were passed.
    EXPECT_EQ(lista->GetValue(), wxT("(1,2) (3) (0,0) "));
    EXPECT_TRUE(lista->IsEnabled());
    EXPECT_TRUE(titulo->IsEnabled());
}

TEST_F(Controles, DecimalsFromTheChoice)
{
    auto* eleccion = new wxChoice(dlg, wxID_ANY, wxPoint(0, 80));
    for (const char* d : {"2", "3", "4"})
        eleccion->Append(d);
    // The results match the selected index plus the second argument (0 + 2 = 2, 2 + 1 = 3), not
    // the item text; with nothing selected, 4 comes back.
    EXPECT_EQ(DecimalesElegidos(eleccion, 2), 4);  // no selection yet
    eleccion->SetSelection(0);
    EXPECT_EQ(DecimalesElegidos(eleccion, 2), 2);
    eleccion->SetSelection(2);
    EXPECT_EQ(DecimalesElegidos(eleccion, 1), 3);
}

TEST_F(Controles, BoxShownWithItsTextCaptionAndStyle)
{
    // ShowModal must return wxID_OK here, and the registry then holds the box's text, caption and
    // style; only the requested style bits are required to be set.
    CajaMensaje caja(dlg, U("Inserte una función"), U("Información"), wxOK | wxICON_INFORMATION);
    EXPECT_EQ(caja.ShowModal(), wxID_OK);
    ASSERT_EQ(cajas.cajas().size(), 1u);
    EXPECT_EQ(cajas.cajas()[0].mensaje, U("Inserte una función"));
    EXPECT_EQ(cajas.cajas()[0].titulo, U("Información"));
    EXPECT_EQ(cajas.cajas()[0].estilo & (wxOK | wxICON_INFORMATION), wxOK | wxICON_INFORMATION);
}

TEST(Textos, EightBitCopyIsUtf8)
{
    // The copy must end with a zero byte, because std::string reads data() up to the first one.
    const std::vector<char> c = CopiaTexto(U("Bisección"));
    EXPECT_EQ(std::string(c.data()), "Bisecci\xc3\xb3n");
    EXPECT_EQ(TextoDesde1252("Par\xe9ntesis"), U("Paréntesis"));
}

// A face name asked for and the face name the created font must report.
struct CasoFuente
{
    const char* pedida;
    const char* dada;
    const char* nota;
};

// Faces with an installed metric twin keep their own name; the others all fall back to one and the
// same face.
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
        // Size, style and weight are checked to survive the face substitution.
        const wxFont f = Fuente(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD, false,
                                wxString::FromUTF8(c.pedida));
        EXPECT_TRUE(f.IsOk());
        EXPECT_EQ(f.GetFaceName(), wxString::FromUTF8(c.dada));
        EXPECT_EQ(f.GetPointSize(), 12);
        EXPECT_EQ(f.GetStyle(), wxFONTSTYLE_ITALIC);
        EXPECT_EQ(f.GetWeight(), wxFONTWEIGHT_BOLD);
    }
}
}  // namespace
