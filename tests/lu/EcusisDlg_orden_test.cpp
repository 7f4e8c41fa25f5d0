// The order of the system: the choice grows the grids, "Orden" brings them back
// to order 2, "Nuevos Datos" empties them.

#include <wx/choice.h>

#include "EcusisPrueba.h"

using namespace ecusis;

namespace
{
struct Forma
{
    const char* que;
    int id;
    bool cuadrada;   // n x n, else n x 1
};

const Forma formas[] = {{"A", kA, true}, {"L and U", kLU, true}, {"b", kB, false}, {"c", kC, false}, {"x", kX, false}};
} // namespace

class Orden : public Prueba
{
protected:
    // Shapes, labels, the one visible pair, the states and the fitted size at order n.
    void CompruebaOrden(int n, bool eligiendo)
    {
        for (const Forma& f : formas)
        {
            SCOPED_TRACE(f.que);
            wxGrid* g = G(f.id);
            ASSERT_EQ(g->GetNumberRows(), n);
            ASSERT_EQ(g->GetNumberCols(), f.cuadrada ? n : 1);
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(g->GetRowLabelValue(i), wxString::Format(wxT("%d"), i + 1));
            EXPECT_TRUE(TodoVacio(f.id));
            // Every column fits the sample number 0.000000.
            const int muestra = g->GetTextExtent(wxT("0.000000")).GetWidth();
            for (int j = 0; j < g->GetNumberCols(); ++j)
                EXPECT_GT(g->GetColSize(j), muestra) << "column " << j;
        }
        for (int orden = 2; orden <= 10; ++orden)
        {
            SCOPED_TRACE(::testing::Message() << "pair of order " << orden);
            EXPECT_EQ(Visible(dlg, NombreEtiqueta(orden)), orden == n);
            EXPECT_EQ(Visible(dlg, NombreCredito(orden)), orden == n);
        }
        EXPECT_EQ(Habilitado(dlg, wxT("WxChoice1")), eligiendo);
        EXPECT_EQ(Habilitado(dlg, wxT("WxButton1")), !eligiendo);
        EXPECT_EQ(dlg->GetClientSize(), ExtensionVisible());
        NadaSeTapa();
    }

    // No shown control covers another, except the grown grid A, whose place lies
    // over the emblem (and the empty picture). A and L/U, at order 10, may touch the
    // row labels of b and c beside them, never their cells.
    void NadaSeTapa()
    {
        const auto vecinos = [](int p, int q) {
            return (p == kA && q == kB) || (p == kB && q == kA) || (p == kLU && q == kC) || (p == kC && q == kLU);
        };
        std::vector<wxWindow*> vistos;
        for (wxWindow* w : dlg->GetChildren())
            if (w->IsShown() && w->GetId() != 1030 && w->GetId() != 1040)
                vistos.push_back(w);
        for (size_t i = 0; i < vistos.size(); ++i)
            for (size_t j = i + 1; j < vistos.size(); ++j)
            {
                if (vecinos(vistos[i]->GetId(), vistos[j]->GetId()))
                    continue;
                EXPECT_FALSE(vistos[i]->GetRect().Intersects(vistos[j]->GetRect()))
                    << vistos[i]->GetName() << " " << vistos[i]->GetId() << " and " << vistos[j]->GetName() << " "
                    << vistos[j]->GetId();
            }
        EXPECT_LE(G(kA)->GetRect().GetRight() + 1, G(kB)->GetPosition().x + G(kB)->GetRowLabelSize());
        EXPECT_LE(G(kLU)->GetRect().GetRight() + 1, G(kC)->GetPosition().x + G(kC)->GetRowLabelSize());
    }
};

TEST_F(Orden, OrdenAlEmpezarNoCambiaLasFormas)
{
    const wxSize tam = dlg->GetClientSize();
    EscribeSistema({{"1", "2"}, {"3", "4"}}, {"5", "6"});
    Pulsa(dlg, wxT("WxButton1"));
    CompruebaOrden(2, true);
    EXPECT_EQ(dlg->GetClientSize(), tam);
    EXPECT_EQ(Control<wxChoice>(dlg, wxT("WxChoice1"))->GetSelection(), wxNOT_FOUND);
}

// Every order, there and back: the dialog grows to take in the grids and the
// lower pair, and shrinks to its first size again.
TEST_F(Orden, CadaOrdenYVuelta)
{
    const wxSize inicial = dlg->GetClientSize();
    wxSize anterior = inicial;
    Pulsa(dlg, wxT("WxButton1"));
    for (int n = 3; n <= 10; ++n)
    {
        SCOPED_TRACE(::testing::Message() << "order " << n);
        EditaCelda(G(kA), 1, 1, wxT("7"));   // typed before choosing: lost
        EligeOpcion(dlg, wxT("WxChoice1"), n - 3);
        CompruebaOrden(n, false);
        auto* eleccion = Control<wxChoice>(dlg, wxT("WxChoice1"));
        EXPECT_EQ(eleccion->GetStringSelection(), wxString::Format(wxT("%dx%d"), n, n));

        const wxSize tam = dlg->GetClientSize();
        EXPECT_GT(tam.GetHeight(), anterior.GetHeight());
        EXPECT_GE(tam.GetWidth(), anterior.GetWidth());
        anterior = tam;

        // Values typed at this order are lost by "Orden".
        EditaCelda(G(kB), n - 1, 0, wxT("1"));
        Pulsa(dlg, wxT("WxButton1"));
        CompruebaOrden(2, true);
        EXPECT_EQ(dlg->GetClientSize(), inicial);
        // The choice still shows the order chosen before.
        EXPECT_EQ(eleccion->GetSelection(), n - 3);
    }
}

// "Nuevos Datos" empties everything and keeps the order and the states; the
// dialog gives back the room the solution took.
TEST_F(Orden, NuevosDatos)
{
    struct Caso
    {
        const char* que;
        int orden;
        bool conFallo;   // a list of faulty cells pending
    };
    const Caso casos[] = {
        {"order 7 after a solution", 7, false},
        {"order 2 with a fault listed", 2, true},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.que);
        EligeOrden(c.orden);
        const wxSize tam = dlg->GetSize();
        for (int i = 0; i < c.orden; ++i)
        {
            for (int j = 0; j < c.orden; ++j)
                EditaCelda(G(kA), i, j, i == j ? wxT("10") : wxT("1"));
            EditaCelda(G(kB), i, 0, wxT("3"));
        }
        if (c.conFallo)
            EditaCelda(G(kA), 0, 1, wxT("1+"));
        Pulsa(dlg, wxT("WxButton4"));
        ASSERT_EQ(Habilitado(dlg, wxT("WxEdit1")), c.conFallo);
        ASSERT_EQ(TodoVacio(kX), c.conFallo);
        cajas.limpia();
        const bool eligiendo = Habilitado(dlg, wxT("WxChoice1"));

        Pulsa(dlg, wxT("WxButton2"));
        for (const Forma& f : formas)
        {
            SCOPED_TRACE(f.que);
            EXPECT_EQ(G(f.id)->GetNumberRows(), c.orden);
            EXPECT_TRUE(TodoVacio(f.id));
        }
        EXPECT_EQ(Texto(dlg, wxT("WxEdit1")), wxString());
        EXPECT_FALSE(Habilitado(dlg, wxT("WxEdit1")));
        EXPECT_FALSE(Habilitado(dlg, wxT("WxStaticText26")));
        EXPECT_TRUE(Visible(dlg, NombreEtiqueta(c.orden)));
        EXPECT_TRUE(Visible(dlg, NombreCredito(c.orden)));
        EXPECT_EQ(Habilitado(dlg, wxT("WxChoice1")), eligiendo);
        EXPECT_EQ(dlg->GetSize(), tam);
        EXPECT_TRUE(cajas.cajas().empty());
    }
}

// A list of faulty cells goes with the cells it names: "Orden" and a new order
// empty them, and the list and its caption with them.
TEST_F(Orden, ListaDeCeldasSeVaConSusCeldas)
{
    struct Caso
    {
        const char* que;
        int orden;            // "Calcular" on an empty system of this order lists every cell
        bool eligeDespues;    // then "Orden" (the order still to choose) or, in the choosing state, a choice
    };
    const Caso casos[] = {
        // a 4x4 system's list, then "Orden"
        {"4x4, Orden", 4, false},
        // "Orden", "Calcular" at order 2 while choosing, then the choice "3x3"
        {"order 2 while choosing, a choice", 2, true},
    };
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.que);
        TearDown();
        SetUp();
        EligeOrden(c.orden);
        Pulsa(dlg, wxT("WxButton4"));
        ASSERT_FALSE(Texto(dlg, wxT("WxEdit1")).empty());
        ASSERT_TRUE(Habilitado(dlg, wxT("WxStaticText26")));
        if (c.eligeDespues)
            EligeOpcion(dlg, wxT("WxChoice1"), 0);
        else
            Pulsa(dlg, wxT("WxButton1"));
        EXPECT_EQ(Texto(dlg, wxT("WxEdit1")), wxString());
        EXPECT_FALSE(Habilitado(dlg, wxT("WxEdit1")));
        EXPECT_FALSE(Habilitado(dlg, wxT("WxStaticText26")));
    }
}

// The colours that "Calcular" gave L and U stay on the emptied cells.
TEST_F(Orden, ColoresQuedanTrasVaciar)
{
    EscribeSistema({{"4", "3"}, {"6", "3"}}, {"10", "12"});
    Pulsa(dlg, wxT("WxButton4"));
    Pulsa(dlg, wxT("WxButton2"));
    EXPECT_TRUE(TodoVacio(kLU));
    EXPECT_EQ(ColorCelda(G(kLU), 0, 1), wxColour(255, 0, 0));
    EXPECT_EQ(ColorCelda(G(kLU), 1, 0), wxColour(0, 0, 255));
}
