#include <iterator>

#include "Censo.h"
#include "PolidifPrueba.h"

namespace
{
const wxColour kNegro(0, 0, 0);
const wxColour kRojo(255, 0, 0);
const wxColour kAzul(0, 0, 255);

struct CasoTabla
{
    const char* nombre;
    bool xCuadradoMenosUno;  // else 1 + x^2
    const char *desde, *hasta, *incremento;
    int filas;
    std::vector<std::tuple<int, const char*, const char*, wxColour>> celdas;  // row, x, P(x), colour
};

const CasoTabla kTablas[] = {
    {"1 + x^2 de 0 a 1 por 0.25", false, "0", "1", "0.25", 5,
     {{0, "0.0000", "1.0000000", kNegro},
      {1, "0.2500", "1.0625000", kNegro},
      {2, "0.5000", "1.2500000", kNegro},
      {3, "0.7500", "1.5625000", kNegro},
      {4, "1.0000", "2.0000000", kNegro}}},
    {"x^2 - 1 de -1 a 1 por 0.5", true, "-1", "1", "1/2", 5,
     {{0, "-1.0000", "0.0000000", kAzul},
      {1, "-0.5000", "-0.7500000", kRojo},
      {2, "0.0000", "-1.0000000", kRojo},
      {3, "0.5000", "-0.7500000", kRojo},
      {4, "1.0000", "0.0000000", kAzul}}},
    // the eleventh x is accumulated to just below 1 and still written
    {"de 0 a 1 por 0.1", false, "0", "1", "0.1", 11, {{10, "1.0000", "2.0000000", kNegro}}},
    {"Desde mayor que Hasta", false, "3", "1", "1", 1, {{0, "3.0000", "10.0000000", kNegro}}},
    {"veinte valores hacen crecer la tabla", false, "1", "20", "1", 20, {{19, "20.0000", "401.0000000", kNegro}}},
};
} // namespace

// The tabulation of the polynomial: x with 4 decimals, P(x) with 7, coloured by sign.
TEST_F(PruebaPolidif, TablasDelPolinomio)
{
    for (const CasoTabla& c : kTablas)
    {
        SCOPED_TRACE(c.nombre);
        if (Habilitado(dlg, "WxButton3"))
            Pulsa(dlg, "WxButton3");
        if (c.xCuadradoMenosUno)
            Polinomio({{"1", "0"}, {"2", "3"}, {"3", "8"}}, {"1", "2", "3"});
        else
            UnoMasXCuadrado();
        Pulsa(dlg, "WxButton10");
        Escribe(dlg, "WxEdit4", U(c.desde));
        Escribe(dlg, "WxEdit5", U(c.hasta));
        Escribe(dlg, "WxEdit6", U(c.incremento));
        Pulsa(dlg, "WxButton11");
        EXPECT_TRUE(Mensajes().empty());
        wxGrid* g = GridTabla();
        EXPECT_EQ(g->GetNumberRows(), std::max(14, c.filas));
        EXPECT_EQ(TituloColumna(g, 0), wxT("x"));
        EXPECT_EQ(TituloColumna(g, 1), wxT("f(x)"));
        for (const auto& [fila, x, v, color] : c.celdas)
        {
            SCOPED_TRACE(fila);
            EXPECT_EQ(Celda(g, fila, 0), U(x));
            EXPECT_EQ(Celda(g, fila, 1), U(v));
            EXPECT_EQ(ColorCelda(g, fila, 1), color);
        }
        for (int r = 0; r < g->GetNumberRows(); ++r)
            EXPECT_EQ(Celda(g, r, 0).empty(), r >= c.filas) << "row " << r;
    }
}

// A long table grows the grid; the next one trims it back to 14 rows first.
TEST_F(PruebaPolidif, LaTablaVuelveACatorceFilas)
{
    UnoMasXCuadrado();
    Pulsa(dlg, "WxButton10");
    Escribe(dlg, "WxEdit4", wxT("-10"));
    Escribe(dlg, "WxEdit5", wxT("10"));
    Escribe(dlg, "WxEdit6", wxT("1"));
    Pulsa(dlg, "WxButton11");
    EXPECT_EQ(GridTabla()->GetNumberRows(), 21);
    Escribe(dlg, "WxEdit5", wxT("-6"));
    Pulsa(dlg, "WxButton11");
    EXPECT_EQ(GridTabla()->GetNumberRows(), 14);
    for (int r = 0; r < 14; ++r)
    {
        EXPECT_EQ(Celda(GridTabla(), r, 0).empty(), r >= 5) << r;
        EXPECT_EQ(Celda(GridTabla(), r, 1).empty(), r >= 5) << r;
    }
    EXPECT_EQ(Celda(GridTabla(), 4, 1), wxT("37.0000000"));
    EXPECT_TRUE(Mensajes().empty());
}

// Refused parameters: the boxes in order, and the grid left empty.
TEST_F(PruebaPolidif, ParametrosRechazados)
{
    const char* const kDesde = "Inserte el parámetro Desde";
    const char* const kHasta = "Inserte el parámetro Hasta";
    const char* const kIncremento = "Inserte el parámetro Incremento";
    const char* const kSintaxis = "Error de Sintaxis en los parametros";
    const char* const kNoPositivo = "El incremento debe ser mayor que 0.";
    const char* const kDemasiadas = "La tabla tendría más de 100000 filas. Use un incremento mayor.";
    const char* const kNoFinitos = "Desde, Hasta e Incremento deben ser números finitos.";
    struct
    {
        const char* nombre;
        const char *desde, *hasta, *incremento;
        std::vector<const char*> cajas;
    } const casos[] = {
        {"los tres vacios", "", "", "", {kDesde, kHasta, kIncremento}},
        {"falta Hasta", "0", "", "1", {kHasta}},
        {"un vacio y una falta", "", "1", "1+", {kDesde, kSintaxis}},
        {"dos faltas, un solo aviso", "2x", "(", "1", {kSintaxis}},
        {"Incremento vacio tras dos faltas", "2x", "(", "", {kIncremento, kSintaxis}},
        // A filled increment no longer gets the box of an empty one ("Inserte el
        // parámetro Incremento"): each refusal says why.
        {"incremento cero", "0", "1", "0", {kNoPositivo}},
        {"incremento negativo", "0", "1", "-1", {kNoPositivo}},
        {"incremento negativo y Desde mayor", "2", "1", "-1", {kNoPositivo}},
        // a value that is not a finite number, in any of the three fields
        {"incremento que no es un numero", "0", "1", "0/0", {kNoFinitos}},
        {"incremento infinito", "0", "1", "1/0", {kNoFinitos}},
        {"Desde que no es un numero", "0/0", "1", "1", {kNoFinitos}},
        {"Hasta infinito", "0", "1/0", "1", {kNoFinitos}},
        // x + h == x: the table would never end
        {"incremento que no mueve x", "1", "2", "1/10000000000000000000000", {kDemasiadas}},
        {"mas de 100000 filas", "0", "1", "0.000001", {kDemasiadas}},
        // 100001 rows, one past the table's limit
        {"una fila de mas", "0", "100000", "1", {kDemasiadas}},
    };
    UnoMasXCuadrado();
    Pulsa(dlg, "WxButton10");
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        // a table to be emptied
        Escribe(dlg, "WxEdit4", wxT("0"));
        Escribe(dlg, "WxEdit5", wxT("1"));
        Escribe(dlg, "WxEdit6", wxT("1"));
        Pulsa(dlg, "WxButton11");
        ASSERT_EQ(Celda(GridTabla(), 0, 1), wxT("1.0000000"));
        cajas.limpia();

        Escribe(dlg, "WxEdit4", U(c.desde));
        Escribe(dlg, "WxEdit5", U(c.hasta));
        Escribe(dlg, "WxEdit6", U(c.incremento));
        Pulsa(dlg, "WxButton11");
        std::vector<wxString> esperadas;
        for (const char* m : c.cajas)
            esperadas.push_back(U(m));
        EXPECT_EQ(Mensajes(), esperadas);
        EXPECT_EQ(Columna(GridTabla(), 0), std::vector<wxString>(14));
        EXPECT_EQ(Columna(GridTabla(), 1), std::vector<wxString>(14));
        EXPECT_TRUE(Habilitado(dlg, "WxButton11"));
        cajas.limpia();
    }
}

// "Tabular" builds from the current fit table; the text shown keeps the last "Polinomio".
TEST_F(PruebaPolidif, TabularConOtroTramo)
{
    UnoMasXCuadrado();
    Escribe(dlg, "WxEdit2", wxT("2"));
    Pulsa(dlg, "WxButton7");
    Pulsa(dlg, "WxButton10");
    Ajuste({"2", "3"});  // the line 3x - 1
    Escribe(dlg, "WxEdit4", wxT("0"));
    Escribe(dlg, "WxEdit5", wxT("1"));
    Escribe(dlg, "WxEdit6", wxT("1"));
    Pulsa(dlg, "WxButton11");
    EXPECT_EQ(Columna(GridTabla(), 1)[0], wxT("-1.0000000"));
    EXPECT_EQ(Columna(GridTabla(), 1)[1], wxT("2.0000000"));
    EXPECT_EQ(ColorCelda(GridTabla(), 0, 1), kRojo);
    EXPECT_EQ(Texto(dlg, "WxEdit1"), wxT("1.0000*x^2+1.0000"));
    // the evaluation is open again and keeps its texts
    EXPECT_TRUE(Habilitado(dlg, "WxButton7"));
    EXPECT_TRUE(Habilitado(dlg, "WxEdit2"));
    EXPECT_EQ(Texto(dlg, "WxEdit3"), wxT("5.0000000"));
    EXPECT_TRUE(Mensajes().empty());
}

// The census table from 1900 to 1990 by 5: every shown digit is the exact
// value's, at the points and between them; more than 14 values grow the grid.
TEST_F(PruebaPolidif, TablaDelCenso)
{
    Polinomio({std::begin(prueba::kCenso), std::end(prueba::kCenso)},
              {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    Pulsa(dlg, "WxButton10");
    Escribe(dlg, "WxEdit4", wxT("1900"));
    Escribe(dlg, "WxEdit5", wxT("1990"));
    Escribe(dlg, "WxEdit6", wxT("5"));
    Pulsa(dlg, "WxButton11");
    EXPECT_TRUE(Mensajes().empty());
    wxGrid* g = GridTabla();
    ASSERT_EQ(g->GetNumberRows(), 19);
    for (int f = 0; f < 19; ++f)
    {
        SCOPED_TRACE(f);
        EXPECT_EQ(Celda(g, f, 0), U(prueba::kValoresCenso[f].x));
        EXPECT_EQ(Celda(g, f, 1), U(prueba::kValoresCenso[f].siete));
        EXPECT_EQ(ColorCelda(g, f, 1), kNegro);
    }
}

// Two points with the same x: no message; a not-a-number value leaves its cell
// empty, at the repeated x as elsewhere.
TEST_F(PruebaPolidif, TablaConXRepetida)
{
    Polinomio({{"1", "1"}, {"1", "2"}}, {"1", "2"});
    Pulsa(dlg, "WxButton10");
    Escribe(dlg, "WxEdit4", wxT("0"));
    Escribe(dlg, "WxEdit5", wxT("2"));
    Escribe(dlg, "WxEdit6", wxT("1"));
    Pulsa(dlg, "WxButton11");
    EXPECT_TRUE(Mensajes().empty());
    EXPECT_EQ(Columna(GridTabla(), 0)[2], wxT("2.0000"));
    EXPECT_EQ(Columna(GridTabla(), 1), std::vector<wxString>(14));
}
