#include "PolidifPrueba.h"

namespace
{
const char* const kVerifique = "Verifique los valores";
const char* const kComplete = "Complete la tabla de puntos para el ajuste";
const char* const kConsecutivos = "Los valores deben ser consecutivos";

struct CasoIndices
{
    const char* nombre;
    std::vector<const char*> ajuste;
    std::vector<const char*> cajas;
};

// Three points (0, 1), (1, 2), (2, 5) in the table.
const CasoIndices kCasos[] = {
    {"1 3: no consecutivos", {"1", "3"}, {kConsecutivos}},
    {"3 4: el ultimo pasa de 3", {"3", "4"}, {kVerifique}},
    {"4 y vacia: la vacia se lee 0", {"4", ""}, {kComplete}},
    {"3 2: descendentes", {"3", "2"}, {kConsecutivos}},
    {"1 4 5: fuera y no consecutivos", {"1", "4", "5"}, {kVerifique, kConsecutivos}},
    // a first number below 1 would name a row before the first point
    {"0 1: el primero es 0", {"0", "1"}, {kVerifique}},
    {"-1 0 1", {"-1", "0", "1"}, {kVerifique}},
    {"vacia y 2", {"", "2"}, {kVerifique, kComplete}},
    {"todas vacias", {"", ""}, {kVerifique, kComplete}},
    {"blancos: llenas que se leen 0", {" ", " "}, {kVerifique, kConsecutivos}},
    {"x: sin cifras", {"x", "y"}, {kVerifique, kConsecutivos}},
};
} // namespace

// A fit table that names no run of points stops "Polinomio", the decimal choice,
// "Evaluar" and "Tabular" with the same boxes, and changes nothing.
TEST_F(PruebaPolidif, TablaDeAjusteRechazada)
{
    Puntos({{"0", "1"}, {"1", "2"}, {"2", "5"}});
    Pulsa(dlg, "WxButton2");
    for (const CasoIndices& c : kCasos)
    {
        SCOPED_TRACE(c.nombre);
        std::vector<wxString> esperadas;
        for (const char* m : c.cajas)
            esperadas.push_back(U(m));

        // a polynomial shown, its block open: "Evaluar", "Tabular" and the decimals
        Ajuste({"2", "3"});
        if (Habilitado(dlg, "WxButton6"))
            Pulsa(dlg, "WxButton6");
        Pulsa(dlg, "WxButton10");
        Escribe(dlg, "WxEdit4", wxT("0"));
        Escribe(dlg, "WxEdit5", wxT("1"));
        Escribe(dlg, "WxEdit6", wxT("0.5"));
        Pulsa(dlg, "WxButton11");
        EligeOpcion(dlg, "WxChoice3", 2);  // 4 decimals, chosen again below
        Ajuste(c.ajuste);
        cajas.limpia();
        const std::vector<wxString> antes = Estado();
        const struct
        {
            const char* nombre;
            bool eleccion;
        } acciones[] = {{"WxButton7", false}, {"WxButton11", false}, {"WxChoice3", true}};
        for (const auto& a : acciones)
        {
            SCOPED_TRACE(a.nombre);
            if (a.eleccion)
                EligeOpcion(dlg, a.nombre, 2);
            else
                Pulsa(dlg, a.nombre);
            EXPECT_EQ(Mensajes(), esperadas);
            EXPECT_EQ(Estado(), antes);
            cajas.limpia();
        }

        // no polynomial: "Polinomio"
        Pulsa(dlg, "WxButton9");
        const std::vector<wxString> sinPolinomio = Estado();
        Pulsa(dlg, "WxButton6");
        EXPECT_EQ(Mensajes(), esperadas);
        EXPECT_EQ(Estado(), sinPolinomio);
        cajas.limpia();
    }
}

// A fit table larger than the point table is refused by the choice itself.
TEST_F(PruebaPolidif, TamanoDeAjusteMayorQueLosPuntos)
{
    // with the two starting points every item is refused
    for (int item = 0; item < 8; ++item)
    {
        SCOPED_TRACE(item);
        EligeOpcion(dlg, "WxChoice2", item);
        EXPECT_EQ(Mensajes(), Textos({"Opción inválida para la tabla actual"}));
        EXPECT_EQ(cajas.cajas()[0].titulo, U("Información"));
        EXPECT_EQ(GridAjuste()->GetNumberRows(), 2);
        EXPECT_TRUE(Habilitado(dlg, "WxChoice2"));
        EXPECT_EQ(Control<wxChoice>(dlg, "WxChoice2")->GetSelection(), item);
        cajas.limpia();
    }
    EligeOpcion(dlg, "WxChoice1", 1);  // four points
    EditaCelda(GridAjuste(), 0, 0, wxT("1"));
    EligeOpcion(dlg, "WxChoice2", 2);  // five
    EXPECT_EQ(Mensajes(), Textos({"Opción inválida para la tabla actual"}));
    EXPECT_EQ(GridAjuste()->GetNumberRows(), 2);
    EXPECT_EQ(Celda(GridAjuste(), 0, 0), wxT("1"));
    cajas.limpia();
    EligeOpcion(dlg, "WxChoice2", 1);  // four
    EXPECT_TRUE(Mensajes().empty());
    EXPECT_EQ(GridAjuste()->GetNumberRows(), 4);
    EXPECT_EQ(Columna(GridAjuste(), 0), std::vector<wxString>(4));
    EXPECT_FALSE(Habilitado(dlg, "WxChoice2"));
    EXPECT_TRUE(Habilitado(dlg, "WxButton5"));
}
