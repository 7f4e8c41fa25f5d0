// The room the grids take follows their numbers and the screen's width, never
// where the window stands: filled while moved off the screen, the dialog comes
// back as it is when filled in place, every text whole or reached by scrolling.

#include <string>
#include <vector>

#include <wx/dcclient.h>
#include <wx/display.h>

#include "EcusisPrueba.h"

using namespace ecusis;

namespace
{
using Tabla = std::vector<std::vector<std::string>>;
using Textos = std::vector<std::string>;

Tabla Diagonal(int n, const std::string& diagonal, const std::string& resto)
{
    Tabla a(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            a[static_cast<std::size_t>(i)].push_back(i == j ? diagonal : resto);
    return a;
}

// Forty characters worth 1.
const std::string kCuarenta = "1+0*" + std::string(36, '7');

struct Caso
{
    const char* que;
    int orden;
    Tabla a;
    Textos b;
};

} // namespace

class Sala : public Prueba
{
protected:
    // A new dialog moved dx to the side, the system of the case solved in it,
    // then moved back.
    void Llena(const Caso& c, int dx)
    {
        TearDown();
        SetUp();
        const wxPoint lugar = dlg->GetPosition();
        dlg->Move(lugar + wxPoint(dx, 0));
        if (c.orden > 2)
            EligeOrden(c.orden);
        EscribeSistema(c.a, c.b);
        cajas.limpia();
        Pulsa(dlg, wxT("WxButton4"));
        EXPECT_TRUE(cajas.cajas().empty());
        dlg->Move(lugar);
    }

    // Every shown control inside the client area, every text whole or within a
    // grid that scrolls sideways, and the frame no wider than the screen, which
    // holds the opening layout.
    void CompruebaQueCabe()
    {
        CompruebaQueTodoCabe(dlg, SolapesDeInicio());
        const int d = wxDisplay::GetFromWindow(dlg);
        const wxRect pantalla = wxDisplay(d == wxNOT_FOUND ? 0u : static_cast<unsigned>(d)).GetClientArea();
        EXPECT_LE(dlg->GetSize().x, pantalla.width);
        EXPECT_EQ(dlg->GetClientSize(), ExtensionVisible());
    }
};

TEST_F(Sala, LaPosicionNoCambiaNingunTamano)
{
    const Caso casos[] = {
        // U[1][1] = 10^25 from a huge coefficient typed in A
        {"order 2, A[1][1] = 10^25", 2, {{"10^25", "1"}, {"1", "1"}}, {"1", "2"}},
        // c[1] and x[1] = 10^25 from b
        {"order 2, b[1] = 10^25", 2, {{"1", "0"}, {"0", "1"}}, {"10^25", "1"}},
        // L[2][1] = exp(60) and U[2][2], c[2] near -exp(60)
        {"order 2, A[1][1] = exp(-60)", 2, {{"exp(-60)", "1"}, {"1", "1"}}, {"1", "2"}},
        // ten columns of L/U near 10^25: wider than any screen, they scroll sideways
        {"order 10, a diagonal of 10^25", 10, Diagonal(10, "10^25", "1"), Textos(10, "10^25")},
        // a 40-character text typed in A and in b
        {"order 3, forty characters typed", 3, Diagonal(3, kCuarenta, "0"), Textos(3, kCuarenta)},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.que);
        Llena(c, 0);
        CompruebaQueCabe();
        const std::vector<wxString> enSuSitio = Lugares(dlg);
        const wxSize cliente = dlg->GetClientSize();
        for (int dx : {400, -400})
        {
            SCOPED_TRACE(::testing::Message() << "moved by " << dx);
            Llena(c, dx);
            CompruebaQueCabe();
            EXPECT_EQ(dlg->GetClientSize(), cliente);
            EXPECT_EQ(Lugares(dlg), enSuSitio);
        }
    }
}
