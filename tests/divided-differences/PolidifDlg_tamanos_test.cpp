#include "PolidifPrueba.h"

#include "Rejillas.h"

namespace
{
// A fitted grid is as large as its labels and cells; given a limit (the point
// grids: the fit table's left and the evaluation row's top) it stops short of
// it and scrolls over the rest.
void CompruebaTamanoGrid(wxGrid* g, const wxPoint* limite = nullptr)
{
    int ancho = g->GetRowLabelSize();
    for (int k = 0; k < g->GetNumberCols(); ++k)
        ancho += g->GetColSize(k);
    int alto = g->GetColLabelSize();
    for (int r = 0; r < g->GetNumberRows(); ++r)
        alto += g->GetRowSize(r);
    const wxRect r = g->GetRect();
    if (!limite || (r.x + ancho < limite->x && r.y + alto < limite->y))
    {
        EXPECT_EQ(g->GetClientSize(), wxSize(ancho, alto));
    }
    else
    {
        EXPECT_LT(r.GetRight(), limite->x);
        EXPECT_LT(r.GetBottom(), limite->y);
        EXPECT_GE(r.GetRight(), std::min(r.x + ancho, limite->x) - 6);
        EXPECT_GE(r.GetBottom(), std::min(r.y + alto, limite->y) - 6);
        // every cell can still be scrolled to, beside the columns kept in sight
        const wxSize celdas = g->GetGridWindow()->GetVirtualSize();
        int fijas = 0;
        for (int c = 0; c < g->GetNumberFrozenCols(); ++c)
            fijas += g->GetColSize(c);
        EXPECT_GE(celdas.x + fijas, ancho - g->GetRowLabelSize());
        EXPECT_GE(celdas.y, alto - g->GetColLabelSize());
    }
}

// Fitted, and sized for the sample number, then emptied.
void CompruebaGridAjustado(wxGrid* g, const wxPoint* limite = nullptr)
{
    CompruebaTamanoGrid(g, limite);
    for (int k = 0; k < g->GetNumberCols(); ++k)
    {
        EXPECT_GE(g->GetColSize(k), g->GetTextExtent(wxT("0.0000000")).x) << "column " << k;
        EXPECT_EQ(Celda(g, 0, k), wxString()) << "column " << k;
    }
}
} // namespace

class PruebaTamanos : public PruebaPolidif
{
protected:
    void CompruebaDialogoAjustado() { EXPECT_EQ(dlg->GetClientSize(), Ocupado()); }
    // Where the point grids must stop: the fit table and the evaluation row.
    wxPoint Limite()
    {
        return wxPoint(GridAjuste()->GetPosition().x, dlg->FindWindow("WxStaticText1")->GetPosition().y);
    }
    // The x grid stops where the y grid's rows do.
    wxPoint LimiteX()
    {
        wxGrid* y = GridY();
        return wxPoint(y->GetPosition().x,
                       y->GetPosition().y + y->GetColLabelSize() + y->GetGridWindow()->GetSize().y + 1);
    }
    // The fit table stops above the bad-cell list.
    wxPoint LimiteAjuste()
    {
        return wxPoint(dlg->GetClientSize().x + 1, dlg->FindWindow("WxEdit8")->GetPosition().y);
    }
};

// Each number of points grows the point grids; "Mas puntos" takes them back.
TEST_F(PruebaTamanos, NumeroDePuntosYMasPuntos)
{
    CompruebaGridAjustado(GridY());
    CompruebaGridAjustado(GridX());
    CompruebaDialogoAjustado();
    const wxSize gridY = GridY()->GetSize();
    const wxSize gridX = GridX()->GetSize();
    const wxSize dialogo = dlg->GetSize();

    for (int puntos = 3; puntos <= 10; ++puntos)
    {
        SCOPED_TRACE(puntos);
        EligeOpcion(dlg, "WxChoice1", puntos - 3);
        EXPECT_EQ(GridY()->GetNumberRows(), puntos);
        EXPECT_EQ(GridY()->GetNumberCols(), puntos);
        EXPECT_EQ(GridX()->GetNumberRows(), puntos);
        EXPECT_EQ(GridX()->GetNumberCols(), 1);
        const wxPoint limite = Limite();
        CompruebaGridAjustado(GridY(), &limite);
        const wxPoint limiteX = LimiteX();
        CompruebaGridAjustado(GridX(), &limiteX);
        CompruebaDialogoAjustado();
        EXPECT_EQ(TituloColumna(GridX(), 0), wxT("x"));
        EXPECT_EQ(TituloColumna(GridY(), 0), wxT("y"));
        for (int k = 1; k < puntos; ++k)
            EXPECT_EQ(TituloColumna(GridY(), k), wxString::Format("d^%dfi", k));
        EXPECT_FALSE(Habilitado(dlg, "WxChoice1"));
        EXPECT_TRUE(Habilitado(dlg, "WxButton1"));
        EXPECT_GT(GridY()->GetSize().y, gridY.y);

        Pulsa(dlg, "WxButton1");
        EXPECT_EQ(GridY()->GetNumberRows(), 2);
        EXPECT_EQ(GridY()->GetNumberCols(), 2);
        EXPECT_EQ(GridX()->GetNumberRows(), 2);
        EXPECT_EQ(GridY()->GetSize(), gridY);
        EXPECT_EQ(GridX()->GetSize(), gridX);
        EXPECT_EQ(dlg->GetSize(), dialogo);
        EXPECT_EQ(TituloColumna(GridY(), 1), wxT("d^1fi"));
        EXPECT_TRUE(Habilitado(dlg, "WxChoice1"));
        EXPECT_FALSE(Habilitado(dlg, "WxButton1"));
    }
    EXPECT_TRUE(Mensajes().empty());
}

// The fit table grows up to the number of points; "Más puntos" takes it back.
TEST_F(PruebaTamanos, FilasDeAjusteYMasPuntos)
{
    CompruebaGridAjustado(GridAjuste());
    const wxSize inicial = GridAjuste()->GetSize();
    const wxSize dialogo = dlg->GetSize();
    EligeOpcion(dlg, "WxChoice1", 7);  // ten points
    const wxSize conDiez = dlg->GetSize();
    for (int filas = 3; filas <= 10; ++filas)
    {
        SCOPED_TRACE(filas);
        EligeOpcion(dlg, "WxChoice2", filas - 3);
        EXPECT_EQ(GridAjuste()->GetNumberRows(), filas);
        const wxPoint limite = LimiteAjuste();
        CompruebaGridAjustado(GridAjuste(), &limite);
        CompruebaDialogoAjustado();
        EXPECT_FALSE(Habilitado(dlg, "WxChoice2"));
        EXPECT_TRUE(Habilitado(dlg, "WxButton5"));

        Pulsa(dlg, "WxButton5");
        EXPECT_EQ(GridAjuste()->GetNumberRows(), 2);
        EXPECT_EQ(GridAjuste()->GetSize(), inicial);
        EXPECT_EQ(dlg->GetSize(), conDiez);
        EXPECT_TRUE(Habilitado(dlg, "WxChoice2"));
        EXPECT_FALSE(Habilitado(dlg, "WxButton5"));
    }
    // the fit table keeps its size when the point table shrinks
    EligeOpcion(dlg, "WxChoice2", 5);
    Pulsa(dlg, "WxButton1");
    EXPECT_EQ(GridAjuste()->GetNumberRows(), 8);
    EXPECT_EQ(GridY()->GetNumberRows(), 2);
    Pulsa(dlg, "WxButton5");
    EXPECT_EQ(dlg->GetSize(), dialogo);
    EXPECT_TRUE(Mensajes().empty());
}

// "Tabular Polinomio" widens the dialog for the table; "Nuevo Polinomio" and
// "Nuevos Datos" give the room back.
TEST_F(PruebaTamanos, BloqueDeTabulacion)
{
    struct
    {
        const char* nombre;
        const char* boton;
    } const casos[] = {
        {"Nuevo Polinomio", "WxButton9"},
        {"Nuevos Datos", "WxButton3"},
    };
    const char* bloque[] = {"WxStaticText6", "WxStaticText7", "WxStaticText8", "WxEdit4",
                            "WxEdit5",       "WxEdit6",       "WxButton11"};
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        if (!Habilitado(dlg, "WxButton2"))
            Pulsa(dlg, "WxButton3");
        UnoMasXCuadrado();
        const wxSize antes = dlg->GetSize();
        Pulsa(dlg, "WxButton10");
        for (const char* n : bloque)
            EXPECT_TRUE(Visible(dlg, n)) << n;
        EXPECT_TRUE(GridTabla()->IsShown());
        CompruebaDialogoAjustado();
        EXPECT_GE(dlg->GetClientSize().x, GridTabla()->GetRect().GetRight() + 1);
        EXPECT_GT(dlg->GetSize().x, antes.x);
        const wxSize ancho = dlg->GetSize();
        Pulsa(dlg, "WxButton10");  // a second press changes nothing
        EXPECT_EQ(dlg->GetSize(), ancho);

        Pulsa(dlg, c.boton);
        for (const char* n : bloque)
            EXPECT_FALSE(Visible(dlg, n)) << n;
        EXPECT_FALSE(GridTabla()->IsShown());
        EXPECT_EQ(dlg->GetSize(), antes);
        CompruebaDialogoAjustado();
    }
}

namespace
{
struct CasoAnchos
{
    const char* nota;
    std::vector<std::pair<std::string, std::string>> puntos;
    bool ensancha;   // some difference is wider than the sample
};

std::vector<std::pair<std::string, std::string>> Cuadrados(int n)
{
    std::vector<std::pair<std::string, std::string>> p;
    for (int x = 1; x <= n; ++x)
        p.emplace_back(std::to_string(x), std::to_string(x * x));
    return p;
}
} // namespace

// Each difference column is as wide as its widest number with a margin, never
// narrower than the sample; the grid holds it or scrolls within its room;
// "Nuevos Datos" gives the sample's widths back.
TEST_F(PruebaTamanos, DiferenciasEnterasEnSusColumnas)
{
    const CasoAnchos casos[] = {
        {"one digit before the point: the sample's width", {{"1", "1"}, {"2", "4"}, {"3", "9"}}, false},
        {"86 and 41.5 lose their last digit at the sample's width", {{"1", "1"}, {"2", "4"}, {"3", "90"}}, true},
        {"a sign and two digits", {{"1", "90"}, {"2", "4"}, {"3", "1"}}, true},
        // a repeated x gives inf
        {"a text narrower than the sample", {{"1", "1"}, {"1", "2"}}, false},
        {"ten squares: 11 to 19 first, the grid at its room", Cuadrados(10), true},
    };
    wxGrid* g = GridY();
    for (const CasoAnchos& c : casos)
    {
        SCOPED_TRACE(c.nota);
        if (Habilitado(dlg, "WxButton3"))
            Pulsa(dlg, "WxButton3");
        std::vector<std::pair<const char*, const char*>> puntos;
        for (const auto& p : c.puntos)
            puntos.emplace_back(p.first.c_str(), p.second.c_str());
        Puntos(puntos);
        const int n = static_cast<int>(puntos.size());
        std::vector<int> antes;
        for (int k = 0; k < n; ++k)
            antes.push_back(g->GetColSize(k));
        const wxSize tamano = g->GetSize();
        // three pixels clear of the lines on each side
        const int margen = 6;

        Pulsa(dlg, "WxButton2");
        ASSERT_EQ(g->GetNumberCols(), n);
        EXPECT_EQ(g->GetColSize(0), antes[0]) << "the y column is not a difference";
        bool ensanchada = false;
        for (int k = 1; k < n; ++k)
        {
            SCOPED_TRACE(k);
            EXPECT_GE(g->GetColSize(k), antes[k]);
            int ancha = 0;
            for (int r = 0; r < n; ++r)
                ancha = std::max(ancha, AnchoEnCelda(g, Celda(g, r, k)));
            EXPECT_GE(g->GetColSize(k) - ancha, margen) << "widest text " << ancha;
            ensanchada = ensanchada || g->GetColSize(k) > antes[k];
        }
        EXPECT_EQ(ensanchada, c.ensancha);
        const wxPoint limite = Limite();
        CompruebaTamanoGrid(g, &limite);
        CompruebaDialogoAjustado();

        Pulsa(dlg, "WxButton3");
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(g->GetColSize(k), antes[k]) << "column " << k << " after Nuevos Datos";
        EXPECT_EQ(g->GetSize(), tamano);
        CompruebaDialogoAjustado();
    }
    EXPECT_TRUE(Mensajes().empty());
}
