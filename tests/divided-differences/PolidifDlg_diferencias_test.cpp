/*
 * Tests the divided-differences step: points are typed into the x and y grids, Diferencias
 * (WxButton2) is pressed and the y grid is read back. A valid table fills an upper-left triangle
 * of differences with seven decimals, blanks the rest and switches which buttons are enabled. A
 * bad cell is listed in WxEdit8 instead, with one box and nothing computed. The last tests follow
 * that list across repeated presses and check what Mas puntos keeps after a computation.
 */
#include <cmath>

#include "PolidifPrueba.h"

namespace
{
// One table that must compute without any box; celdas[r][0] is y as typed and celdas[r][k] the
// difference of order k, a single space where r + k reaches the point count.
struct CasoTabla
{
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> puntos;
    // the cells of WxGrid1 row by row, y first
    std::vector<std::vector<const char*>> celdas;
};

// For the squares (1,1), (2,4), (3,9): (4-1)/(2-1) = 3, (9-4)/(3-2) = 5, then (5-3)/(3-1) = 1. The
// expressions case needs sqr(4) to evaluate to 2, since (1-(-2))/(2-0.5) = 2.
const CasoTabla kTablas[] = {
    {"dos puntos, sin elegir", {{"1", "1"}, {"2", "4"}}, {{"1", "3.0000000"}, {"4", " "}}},
    {"los cuadrados",
     {{"1", "1"}, {"2", "4"}, {"3", "9"}},
     {{"1", "3.0000000", "1.0000000"}, {"4", "5.0000000", " "}, {"9", " ", " "}}},
    {"expresiones en las celdas", {{"1/2", "-2"}, {"sqr(4)", "1"}}, {{"-2", "2.0000000"}, {"1", " "}}},
    {"x desordenadas", {{"2", "5"}, {"0", "1"}, {"1", "2"}},
     {{"5", "2.0000000", "1.0000000"}, {"1", "1.0000000", " "}, {"2", " ", " "}}},
    // a letter passes the check and counts as 0
    {"una letra en y", {{"0", "2*x"}, {"1", "1"}}, {{"2*x", "1.0000000"}, {"1", " "}}},
    // a repeated x divides by zero, without a message
    {"x repetida", {{"1", "1"}, {"1", "2"}}, {{"1", "inf"}, {"2", " "}}},
};
} // namespace

// Every cell valid: the table of differences beside y, blanks below the triangle.
TEST_F(PruebaPolidif, DiferenciasDeCadaTabla)
{
    for (const CasoTabla& c : kTablas)
    {
        SCOPED_TRACE(c.nombre);
        // Nuevos Datos resets the grids between cases; on the first pass the fresh dialog has it
        // disabled, so it is pressed only when enabled.
        if (Habilitado(dlg, "WxButton3"))
            Pulsa(dlg, "WxButton3");
        Puntos(c.puntos);
        Pulsa(dlg, "WxButton2");
        EXPECT_TRUE(Mensajes().empty());
        const int n = static_cast<int>(c.puntos.size());
        // One column for y and one for each order of difference up to n - 1.
        ASSERT_EQ(GridY()->GetNumberCols(), n);
        for (int r = 0; r < n; ++r)
            for (int k = 0; k < n; ++k)
                EXPECT_EQ(Celda(GridY(), r, k), U(c.celdas[r][k])) << r << "," << k;
        // A computed table locks Diferencias until Nuevos Datos and opens the decimal choice and
        // Polinomio, while the bad-cell list stays empty and disabled.
        EXPECT_FALSE(Habilitado(dlg, "WxButton2"));
        EXPECT_TRUE(Habilitado(dlg, "WxButton3"));
        EXPECT_TRUE(Habilitado(dlg, "WxChoice3"));
        EXPECT_FALSE(Habilitado(dlg, "WxStaticText10"));
        EXPECT_TRUE(Habilitado(dlg, "WxButton6"));
        EXPECT_EQ(Texto(dlg, "WxEdit8"), wxString());
        EXPECT_FALSE(Habilitado(dlg, "WxEdit8"));
        EXPECT_FALSE(Habilitado(dlg, "WxStaticText11"));
        // Clearing the recorded boxes keeps the next case's Mensajes check to its own table.
        cajas.limpia();
    }
}

// Ten points fill a 10 x 10 table with a single value of order 9.
TEST_F(PruebaPolidif, DiezPuntos)
{
    std::vector<std::string> x, y;
    for (int i = 0; i < 10; ++i)
    {
        x.push_back(std::to_string(i));
        // y = x^9 at x = 0..9 makes the ninth-order difference the leading coefficient, 1, and the
        // last y 9^9 = 387420489.
        y.push_back(std::to_string(static_cast<long long>(std::pow(i, 9))));
    }
    std::vector<std::pair<const char*, const char*>> puntos;
    for (int i = 0; i < 10; ++i)
        puntos.emplace_back(x[i].c_str(), y[i].c_str());
    Puntos(puntos);
    Pulsa(dlg, "WxButton2");
    ASSERT_EQ(GridY()->GetNumberRows(), 10);
    ASSERT_EQ(GridY()->GetNumberCols(), 10);
    EXPECT_EQ(TituloColumna(GridY(), 9), wxT("d^9fi"));
    EXPECT_EQ(Celda(GridY(), 0, 9), wxT("1.0000000"));
    for (int k = 1; k < 10; ++k)
        for (int r = 0; r < 10; ++r)
        {
            // Column k holds 10 - k differences, so column 9 has only row 0 filled.
            const bool enTriangulo = r + k < 10;
            EXPECT_EQ(Celda(GridY(), r, k) == wxT(" "), !enTriangulo) << r << "," << k;
        }
    EXPECT_EQ(Celda(GridY(), 9, 0), wxT("387420489"));
    EXPECT_TRUE(Mensajes().empty());
}

namespace
{
struct CasoMalo
{
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> puntos;
    const char* lista;
    const char* mensaje;
    const char* titulo;
};

// The list writes a bad y as "(row,0) " and a bad x as "(row) ". While any y is bad only the y
// cells are listed and the y box shows, so bad x cells wait for a later press; the two boxes carry
// different captions.
const CasoMalo kMalos[] = {
    {"tabla vacia: solo los y", {{"", ""}, {"", ""}}, "(0,0) (1,0) ", "Error de Sintaxis en valores de y",
     "Información"},
    {"y validos, x vacias", {{"", "1"}, {"", "2"}}, "(0) (1) ", "Error de Sintaxis en valores de x", "Error"},
    {"un y malo oculta las x malas", {{"", "2 x"}, {"", "3"}}, "(0,0) ", "Error de Sintaxis en valores de y",
     "Información"},
    {"filas 0 y 3 de cuatro", {{"1", "(1"}, {"2", "2"}, {"3", "3"}, {"4", "4+"}}, "(0,0) (3,0) ",
     "Error de Sintaxis en valores de y", "Información"},
    {"x con un blanco entre cifra y letra", {{"1", "1"}, {"2 x", "2"}, {"3", "3"}}, "(1) ",
     "Error de Sintaxis en valores de x", "Error"},
};
} // namespace

// A bad cell is listed by its 0-based row, one box follows and nothing is computed.
TEST_F(PruebaPolidif, CeldasMalasListadas)
{
    for (const CasoMalo& c : kMalos)
    {
        SCOPED_TRACE(c.nombre);
        Puntos(c.puntos);
        Pulsa(dlg, "WxButton2");
        EXPECT_EQ(Texto(dlg, "WxEdit8"), U(c.lista));
        // Insertion point 0 keeps the start of a long list in view.
        EXPECT_EQ(Control<wxTextCtrl>(dlg, "WxEdit8")->GetInsertionPoint(), 0) << "the list shows its first cells";
        EXPECT_TRUE(Habilitado(dlg, "WxEdit8"));
        EXPECT_TRUE(Habilitado(dlg, "WxStaticText11"));
        ASSERT_EQ(cajas.cajas().size(), 1u);
        EXPECT_EQ(cajas.cajas()[0].mensaje, U(c.mensaje));
        EXPECT_EQ(cajas.cajas()[0].titulo, U(c.titulo));
        EXPECT_EQ(cajas.cajas()[0].estilo & (wxOK | wxCENTRE), wxOK | wxCENTRE);
        EXPECT_TRUE(Habilitado(dlg, "WxButton2"));
        EXPECT_FALSE(Habilitado(dlg, "WxButton3"));
        EXPECT_FALSE(Habilitado(dlg, "WxButton6"));
        EXPECT_FALSE(Habilitado(dlg, "WxChoice3"));
        // Columns past y stay empty: a bad table computes nothing.
        for (int k = 1; k < GridY()->GetNumberCols(); ++k)
            EXPECT_EQ(Celda(GridY(), 0, k), wxString());
        cajas.limpia();
    }
}

// Each press starts a new list; a corrected table is computed and the list goes.
TEST_F(PruebaPolidif, CadaPulsacionEmpiezaOtraLista)
{
    // A fresh dialog has empty cells, so the first press lists both y cells; fixing them moves the
    // list to the x cells, and fixing those computes (2-1)/(1-0) = 1 and clears the list.
    Pulsa(dlg, "WxButton2");
    EXPECT_EQ(Texto(dlg, "WxEdit8"), wxT("(0,0) (1,0) "));
    EditaCelda(GridY(), 0, 0, wxT("1"));
    EditaCelda(GridY(), 1, 0, wxT("2"));
    Pulsa(dlg, "WxButton2");
    EXPECT_EQ(Texto(dlg, "WxEdit8"), wxT("(0) (1) "));
    EditaCelda(GridX(), 0, 0, wxT("0"));
    EditaCelda(GridX(), 1, 0, wxT("1"));
    Pulsa(dlg, "WxButton2");
    EXPECT_EQ(Texto(dlg, "WxEdit8"), wxString());
    EXPECT_FALSE(Habilitado(dlg, "WxEdit8"));
    EXPECT_FALSE(Habilitado(dlg, "WxStaticText11"));
    EXPECT_EQ(Celda(GridY(), 0, 1), wxT("1.0000000"));
    // One box per failing press, in the order of the presses.
    EXPECT_EQ(Mensajes(), Textos({"Error de Sintaxis en valores de y", "Error de Sintaxis en valores de x"}));
}

// After a computation only "Nuevos Datos" opens "Diferencias" again; "Mas puntos"
// leaves the polynomial part and the fit table as they were.
TEST_F(PruebaPolidif, MasPuntosTrasCalcular)
{
    Puntos({{"1", "1"}, {"2", "4"}, {"3", "9"}});
    Pulsa(dlg, "WxButton2");
    Ajuste({"1", "2", "3"});
    // Mas puntos after a computation leaves two empty y rows but keeps Polinomio enabled and the
    // fit numbers 1, 2, 3.
    Pulsa(dlg, "WxButton1");
    EXPECT_EQ(GridY()->GetNumberRows(), 2);
    EXPECT_EQ(Columna(GridY(), 0), std::vector<wxString>(2));
    EXPECT_TRUE(Habilitado(dlg, "WxButton6"));
    EXPECT_EQ(Columna(GridAjuste(), 0), Textos({"1", "2", "3"}));
    EligeOpcion(dlg, "WxChoice1", 1);
    EditaCelda(GridY(), 0, 0, wxT("5"));
    // Choosing four points and editing a cell does not reopen Diferencias; only Nuevos Datos does.
    EXPECT_FALSE(Habilitado(dlg, "WxButton2"));
    EXPECT_TRUE(Habilitado(dlg, "WxButton3"));
    Pulsa(dlg, "WxButton3");
    EXPECT_TRUE(Habilitado(dlg, "WxButton2"));
    EXPECT_TRUE(Mensajes().empty());
}
