/*
 * Checks the dialog's two resets after a full run of entering data, building the polynomial,
 * evaluating at x = 2 and tabulating from 0 to 3 by 0.1. Both cases share one dialog, so each
 * round begins from fresh data. The case flag sets whether the point grids are expected to be
 * emptied or to keep their values and differences. A last build then checks that the decimal
 * choice survived both resets.
 */
#include "PolidifPrueba.h"

namespace
{
// The polynomial, its evaluation and the tabulation block after a reset.
const char* const kApagados[] = {"WxChoice3", "WxStaticText10", "WxEdit1", "WxStaticText1", "WxStaticText4",
                                 "WxButton7", "WxButton8",      "WxEdit2", "WxEdit3",       "WxButton9",
                                 "WxButton10"};
// Controls of the tabulation block that the reset should hide, not just disable.
const char* const kOcultos[] = {"WxStaticText6", "WxStaticText7", "WxStaticText8", "WxEdit4",
                                "WxEdit5",       "WxEdit6",       "WxButton11"};
const char* const kVacios[] = {"WxEdit1", "WxEdit2", "WxEdit3", "WxEdit4", "WxEdit5", "WxEdit6"};
} // namespace

// "Nuevos Datos" and "Nuevo Polinomio" from a polynomial that was evaluated and tabulated.
TEST_F(PruebaPolidif, NuevosDatosYNuevoPolinomio)
{
    struct
    {
        const char* nombre;
        const char* boton;
        bool borraDatos;  // grids of the points and the fit emptied, "Diferencias" open
    } const casos[] = {
        {"Nuevos Datos", "WxButton3", true},
        {"Nuevo Polinomio", "WxButton9", false},
    };
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        // After the first round the data from before are still loaded, so they are reset first.
        if (Habilitado(dlg, "WxButton3"))
            Pulsa(dlg, "WxButton3");
        UnoMasXCuadrado();
        EligeOpcion(dlg, "WxChoice3", 4);  // 6 decimals
        Escribe(dlg, "WxEdit2", wxT("2"));
        Pulsa(dlg, "WxButton7");
        Pulsa(dlg, "WxButton10");
        Escribe(dlg, "WxEdit4", wxT("0"));
        Escribe(dlg, "WxEdit5", wxT("3"));
        Escribe(dlg, "WxEdit6", wxT("0.1"));
        Pulsa(dlg, "WxButton11");
        // From 0 to 3 by 0.1 gives 3 / 0.1 + 1 = 31 rows, more than the grid's base size.
        ASSERT_EQ(GridTabla()->GetNumberRows(), 31);
        // Saved to check that "Nuevo Polinomio" leaves the differences column as it was.
        const std::vector<wxString> diferencias = Columna(GridY(), 1);

        Pulsa(dlg, c.boton);
        for (const char* n : kApagados)
            EXPECT_FALSE(Habilitado(dlg, n)) << n;
        for (const char* n : kOcultos)
            EXPECT_FALSE(Visible(dlg, n)) << n;
        for (const char* n : kVacios)
            EXPECT_EQ(Texto(dlg, n), wxString()) << n;
        EXPECT_FALSE(GridTabla()->IsShown());
        EXPECT_EQ(GridTabla()->GetNumberRows(), 31);  // emptied, not trimmed
        EXPECT_EQ(Columna(GridTabla(), 0), std::vector<wxString>(31));
        EXPECT_EQ(Columna(GridTabla(), 1), std::vector<wxString>(31));
        // the decimal choice keeps its item
        EXPECT_EQ(Control<wxChoice>(dlg, "WxChoice3")->GetSelection(), 4);
        // the sizes of the tables stay
        EXPECT_EQ(GridY()->GetNumberRows(), 3);
        EXPECT_EQ(GridAjuste()->GetNumberRows(), 3);
        // Clearing the data reopens "Diferencias" and closes the other two buttons; the polynomial
        // reset does the reverse.
        EXPECT_EQ(Habilitado(dlg, "WxButton2"), c.borraDatos);
        EXPECT_EQ(Habilitado(dlg, "WxButton3"), !c.borraDatos);
        EXPECT_EQ(Habilitado(dlg, "WxButton6"), !c.borraDatos);
        if (c.borraDatos)
        {
            EXPECT_EQ(Columna(GridY(), 0), std::vector<wxString>(3));
            EXPECT_EQ(Columna(GridY(), 1), std::vector<wxString>(3));
            EXPECT_EQ(Columna(GridX(), 0), std::vector<wxString>(3));
            EXPECT_EQ(Columna(GridAjuste(), 0), std::vector<wxString>(3));
        }
        else
        {
            EXPECT_EQ(Columna(GridY(), 1), diferencias);
            EXPECT_EQ(Columna(GridX(), 0), Textos({"0", "1", "2"}));
            EXPECT_EQ(Columna(GridAjuste(), 0), Textos({"1", "2", "3"}));
        }
        EXPECT_TRUE(Mensajes().empty());
    }
    // "Polinomio" again uses the kept decimals
    Pulsa(dlg, "WxButton6");
    // Item 4 of the decimal choice gives six decimals, so 1 + x^2 reads 1.000000*x^2+1.000000.
    EXPECT_EQ(Texto(dlg, "WxEdit1"), wxT("1.000000*x^2+1.000000"));
}
