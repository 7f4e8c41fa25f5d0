#include <functional>

#include "PolidifPrueba.h"

namespace
{
struct CasoCeldas
{
    const char* nombre;
    std::vector<const char*> ajuste;
    // cells edited after "Diferencias": grid id, row, text
    std::vector<std::tuple<int, int, const char*>> ediciones;
    const char* lista;  // nullptr: the build runs
    const char* caja;
};

// Four points (1, 1), (2, 4), (3, 9), (4, 16) were computed first.
const CasoCeldas kCasos[] = {
    {"un y del tramo", {"2", "3"}, {{kIdGridPuntosY, 2, "2 x"}}, "(2,0) ", "Error de Sintaxis en valores de y"},
    {"y malos antes que x malas", {"1", "2", "3"},
     {{kIdGridPuntosY, 0, ""}, {kIdGridPuntosY, 2, "(("}, {kIdGridPuntosX, 1, "+"}}, "(0,0) (2,0) ",
     "Error de Sintaxis en valores de y"},
    {"una x del tramo", {"3", "4"}, {{kIdGridPuntosX, 3, "4x"}}, "(3) ", "Error de Sintaxis en valores de x"},
    {"una celda fuera del tramo no cuenta", {"1", "2"}, {{kIdGridPuntosY, 3, "*"}, {kIdGridPuntosX, 2, ""}},
     nullptr, nullptr},
};
} // namespace

// The run's cells are checked again when the polynomial is built: a cell that was
// edited since "Diferencias" is listed as "Diferencias" lists it, and nothing else changes.
TEST_F(PruebaPolidif, CeldasDelTramoRevisadas)
{
    for (const CasoCeldas& c : kCasos)
    {
        SCOPED_TRACE(c.nombre);
        if (Habilitado(dlg, "WxButton3"))
            Pulsa(dlg, "WxButton3");
        Puntos({{"1", "1"}, {"2", "4"}, {"3", "9"}, {"4", "16"}});
        Pulsa(dlg, "WxButton2");
        Ajuste(c.ajuste);
        for (const auto& [grid, fila, texto] : c.ediciones)
            EditaCelda(Control<wxGrid>(dlg, grid), fila, 0, U(texto));
        cajas.limpia();

        const std::vector<wxString> antes = Estado();
        Pulsa(dlg, "WxButton6");
        if (c.lista)
        {
            EXPECT_EQ(Mensajes(), Textos({c.caja}));
            EXPECT_EQ(Texto(dlg, "WxEdit8"), U(c.lista));
            EXPECT_TRUE(Habilitado(dlg, "WxEdit8"));
            EXPECT_TRUE(Habilitado(dlg, "WxStaticText11"));
            // only the list and its caption changed
            std::vector<wxString> despues = Estado();
            int distintas = 0;
            for (std::size_t i = 0; i < antes.size(); ++i)
                distintas += antes[i] != despues[i];
            EXPECT_EQ(distintas, 2);

            // corrected, the next build clears the list
            for (const auto& [grid, fila, texto] : c.ediciones)
            {
                (void)texto;
                EditaCelda(Control<wxGrid>(dlg, grid), fila, 0,
                           grid == kIdGridPuntosX ? wxString::Format("%d", fila + 1)
                                                  : wxString::Format("%d", (fila + 1) * (fila + 1)));
            }
            cajas.limpia();
            Pulsa(dlg, "WxButton6");
        }
        EXPECT_TRUE(Mensajes().empty());
        EXPECT_EQ(Texto(dlg, "WxEdit8"), wxString());
        EXPECT_FALSE(Habilitado(dlg, "WxEdit8"));
        EXPECT_FALSE(Habilitado(dlg, "WxStaticText11"));
        EXPECT_FALSE(Texto(dlg, "WxEdit1").empty());
        EXPECT_FALSE(Habilitado(dlg, "WxButton6"));
    }
}

// After "Mas puntos" the run names empty cells: the build lists them instead of
// reading them.
TEST_F(PruebaPolidif, MasPuntosVaciaElTramo)
{
    Puntos({{"1", "1"}, {"2", "4"}, {"3", "9"}});
    Pulsa(dlg, "WxButton2");
    Ajuste({"1", "2"});
    Pulsa(dlg, "WxButton1");
    cajas.limpia();
    Pulsa(dlg, "WxButton6");
    EXPECT_EQ(Mensajes(), Textos({"Error de Sintaxis en valores de y"}));
    EXPECT_EQ(Texto(dlg, "WxEdit8"), wxT("(0,0) (1,0) "));
    EXPECT_EQ(Texto(dlg, "WxEdit1"), wxString());
    EXPECT_TRUE(Habilitado(dlg, "WxButton6"));
    EXPECT_FALSE(Habilitado(dlg, "WxButton10"));
}

// "Evaluar" and "Tabular" check the run as "Polinomio" does, before anything changes.
TEST_F(PruebaPolidif, EvaluarYTabularRevisanElTramo)
{
    UnoMasXCuadrado();
    Escribe(dlg, "WxEdit2", wxT("2"));
    Pulsa(dlg, "WxButton7");
    Pulsa(dlg, "WxButton8");
    Pulsa(dlg, "WxButton10");
    Escribe(dlg, "WxEdit4", wxT("0"));
    Escribe(dlg, "WxEdit5", wxT("1"));
    Escribe(dlg, "WxEdit6", wxT("1"));
    Pulsa(dlg, "WxButton11");
    Escribe(dlg, "WxEdit2", wxT("3"));
    EditaCelda(GridX(), 2, 0, wxT("2y"));
    cajas.limpia();
    for (const char* boton : {"WxButton7", "WxButton11"})
    {
        SCOPED_TRACE(boton);
        const std::vector<wxString> antes = Estado();
        Pulsa(dlg, boton);
        EXPECT_EQ(Mensajes(), Textos({"Error de Sintaxis en valores de x"}));
        EXPECT_EQ(Texto(dlg, "WxEdit8"), wxT("(2) "));
        std::vector<wxString> despues = Estado();
        int distintas = 0;
        for (std::size_t i = 0; i < antes.size(); ++i)
            distintas += antes[i] != despues[i];
        EXPECT_EQ(distintas, boton == std::string("WxButton7") ? 2 : 0);  // the list was already there
        cajas.limpia();
    }
    EXPECT_EQ(Texto(dlg, "WxEdit3"), wxString());
    EXPECT_EQ(Celda(GridTabla(), 1, 1), wxT("2.0000000"));
}

// A list of faulty cells goes with the cells it names: emptied or removed,
// they take the list and its caption with them.
TEST_F(PruebaPolidif, ListaDeCeldasSeVaConSusCeldas)
{
    struct
    {
        const char* nombre;
        std::function<void()> lista;    // ends with the list of faulty cells shown
        std::function<void()> vacia;    // empties or removes the cells it names
    } const casos[] = {
        // a polynomial, "Mas puntos" (two empty points), "Evaluar" lists (0,0) (1,0), then "Nuevos Datos"
        {"Nuevos Datos",
         [this] {
             Puntos({{"1", "1"}, {"2", "4"}, {"3", "9"}});
             Pulsa(dlg, "WxButton2");
             Ajuste({"1", "2"});
             Pulsa(dlg, "WxButton6");
             Pulsa(dlg, "WxButton1");
             Pulsa(dlg, "WxButton7");
         },
         [this] { Pulsa(dlg, "WxButton3"); }},
        // a faulty y in the third row listed by "Diferencias", then "Mas puntos" removes the row
        {"Mas puntos",
         [this] {
             Puntos({{"1", "1"}, {"2", "4"}, {"3", "2 x"}});
             Pulsa(dlg, "WxButton2");
         },
         [this] { Pulsa(dlg, "WxButton1"); }},
        // "Diferencias" on the two empty points at start, then a number of points chosen
        {"number of points", [this] { Pulsa(dlg, "WxButton2"); }, [this] { EligeOpcion(dlg, "WxChoice1", 0); }},
    };
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        c.lista();
        ASSERT_FALSE(Texto(dlg, "WxEdit8").empty());
        ASSERT_TRUE(Habilitado(dlg, "WxStaticText11"));
        c.vacia();
        EXPECT_EQ(Texto(dlg, "WxEdit8"), wxString());
        EXPECT_FALSE(Habilitado(dlg, "WxEdit8"));
        EXPECT_FALSE(Habilitado(dlg, "WxStaticText11"));
    }
}
