// The grids show every text whole and cover nothing, however wide the numbers
// typed or found: what stands beside them makes way, and comes back to its
// place once they shrink.

#include <string>
#include <vector>

#include "EcusisPrueba.h"

using namespace ecusis;

namespace
{
using Tabla = std::vector<std::vector<std::string>>;
using Textos = std::vector<std::string>;

// 1e-12 as the evaluator reads it.
const std::string kPico = "0.000000000001";

Tabla Diagonal(int n, const std::string& diagonal, const std::string& resto)
{
    Tabla a(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            a[i].push_back(i == j ? diagonal : resto);
    return a;
}

// The identity bordered by ones, with the tiny first pivot: every column of L and U
// holds a number near 10^12.
Tabla PivotePequeno(int n)
{
    Tabla a = Diagonal(n, "1", "0");
    for (int k = 1; k < n; ++k)
        a[0][k] = a[k][0] = "1";
    a[0][0] = kPico;
    return a;
}

Textos Vector(int n, const std::string& v)
{
    return Textos(static_cast<std::size_t>(n), v);
}

enum class Vuelta
{
    NuevosDatos,      // "Nuevos Datos"
    SistemaPequeno,   // a small system solved again, as it was before the wide one
    Orden2            // "Orden", back to order 2
};

struct Caso
{
    const char* que;
    int orden;
    Tabla a;
    Textos b;
    bool luegoOrden10;   // order 10 chosen after "Calcular"
    Vuelta vuelta;
};

// Where every control stands and whether it shows.
struct Lugar
{
    int id;
    wxRect rect;
    bool visible;
};
} // namespace

class Anchos : public Prueba
{
protected:
    std::vector<Lugar> Lugares()
    {
        std::vector<Lugar> l;
        for (wxWindow* w : dlg->GetChildren())
            if (!w->IsTopLevel())
                l.push_back({w->GetId(), w->GetRect(), w->IsShown()});
        return l;
    }

    // Every text whole, nothing covered, each grid showing all its cells, the dialog
    // fitted to what it shows.
    void CompruebaQueCabe()
    {
        CompruebaQueTodoCabe(dlg, SolapesDeInicio());
        for (int id : {kA, kLU, kB, kC, kX})
        {
            SCOPED_TRACE(::testing::Message() << "grid " << id);
            CompruebaAjustado(G(id));
        }
        EXPECT_EQ(dlg->GetClientSize(), ExtensionVisible());
    }

    void CompruebaComoAntes(const std::vector<Lugar>& antes, const wxSize& cliente)
    {
        EXPECT_EQ(dlg->GetClientSize(), cliente);
        const std::vector<Lugar> ahora = Lugares();
        ASSERT_EQ(ahora.size(), antes.size());
        for (std::size_t k = 0; k < ahora.size(); ++k)
        {
            SCOPED_TRACE(::testing::Message() << "control " << ahora[k].id);
            EXPECT_EQ(ahora[k].visible, antes[k].visible);
            EXPECT_EQ(ahora[k].rect.GetPosition(), antes[k].rect.GetPosition());
            EXPECT_EQ(ahora[k].rect.GetSize(), antes[k].rect.GetSize());
        }
    }

    // Order n from wherever the row before left the dialog.
    void PonOrden(int n)
    {
        if (G(kA)->GetNumberRows() == n)
            return;
        if (Habilitado(dlg, wxT("WxButton1")))
            Pulsa(dlg, wxT("WxButton1"));
        if (n > 2)
            EligeOpcion(dlg, wxT("WxChoice1"), n - 3);
    }

    void Calcula()
    {
        cajas.limpia();
        Pulsa(dlg, wxT("WxButton4"));
        EXPECT_TRUE(cajas.cajas().empty());
    }
};

TEST_F(Anchos, NadaSeCortaNiSeTapa)
{
    const Caso casos[] = {
        // c's -999999999998.000000 beside x, L and U near 10^12, the tiny pivot typed in A
        {"order 2, A = [[1e-12, 1], [1, 1]], b = [1, 2]", 2, {{kPico, "1"}, {"1", "1"}}, {"1", "2"}, false,
         Vuelta::NuevosDatos},
        // the same, then the ten empty columns of A and L/U reach b and c
        {"the same, then order 10", 2, {{kPico, "1"}, {"1", "1"}}, {"1", "2"}, true, Vuelta::Orden2},
        // ten columns of ordinary numbers, A over the emblem's place
        {"order 10, a dominant diagonal", 10, Diagonal(10, "10", "1"), Vector(10, "19"), false,
         Vuelta::NuevosDatos},
        // five columns near 10^12 in L and U push b, c and x to the right
        {"order 5, a tiny first pivot", 5, PivotePequeno(5), Vector(5, "2"), false, Vuelta::SistemaPequeno},
        // b typed long, as tall as the pictures over x
        {"order 8, b typed long", 8, Diagonal(8, "10", "1"), Vector(8, "1/3+" + kPico), false, Vuelta::NuevosDatos},
        // A typed long, wider than the emblem leaves room for
        {"order 6, A typed long", 6, Diagonal(6, "0.5+" + kPico, "0"), Vector(6, "1"), false,
         Vuelta::NuevosDatos},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.que);
        PonOrden(c.orden);
        if (c.vuelta == Vuelta::SistemaPequeno)
        {
            EscribeSistema(Diagonal(c.orden, "1", "0"), Vector(c.orden, "1"));
            Calcula();
        }
        const std::vector<Lugar> antes = Lugares();
        const wxSize cliente = dlg->GetClientSize();

        EscribeSistema(c.a, c.b);
        Calcula();
        CompruebaQueCabe();
        if (c.luegoOrden10)
        {
            EligeOrden(10);
            CompruebaQueCabe();
        }

        switch (c.vuelta)
        {
        case Vuelta::NuevosDatos:
            Pulsa(dlg, wxT("WxButton2"));
            break;
        case Vuelta::SistemaPequeno:
            EscribeSistema(Diagonal(c.orden, "1", "0"), Vector(c.orden, "1"));
            Calcula();
            break;
        case Vuelta::Orden2:
            EligeOrden(2);
            break;
        }
        CompruebaQueCabe();
        CompruebaComoAntes(antes, cliente);
    }
}

// A value typed just before the order changes is lost, and so is its width: the
// grids come out as for an order chosen with nothing typed.
TEST_F(Anchos, CambioDeOrdenOlvidaLoEscrito)
{
    const std::vector<Lugar> orden2 = Lugares();
    const wxSize cliente2 = dlg->GetClientSize();
    PonOrden(3);
    const std::vector<Lugar> orden3 = Lugares();
    const wxSize cliente3 = dlg->GetClientSize();
    {
        SCOPED_TRACE("A and b typed while choosing, then 3x3");
        Pulsa(dlg, wxT("WxButton1"));
        EditaCelda(G(kA), 1, 1, U(kPico.c_str()));
        EditaCelda(G(kB), 1, 0, U(kPico.c_str()));
        EligeOpcion(dlg, wxT("WxChoice1"), 0);
        CompruebaComoAntes(orden3, cliente3);
    }
    {
        SCOPED_TRACE("b typed at order 3, then \"Orden\"");
        EditaCelda(G(kB), 1, 0, U(kPico.c_str()));
        Pulsa(dlg, wxT("WxButton1"));
        CompruebaComoAntes(orden2, cliente2);
    }
}
