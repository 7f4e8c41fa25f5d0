#include <wx/choice.h>
#include <wx/grid.h>

#include "CardipolPrueba.h"

namespace
{
using NumeroDePuntos = PruebaCardipol;

// Emptied columns are as wide as the table opened (their texts are gone),
// x and y in sight side by side, and the table stays clear of every other control.
void CompruebaColumnas(wxWindow* dlg, wxGrid* g)
{
    EXPECT_EQ(g->GetDefaultCellFont().GetPointSize(), 12);
    EXPECT_EQ(g->GetColSize(0), 100);
    EXPECT_EQ(g->GetColSize(1), 100);
    EXPECT_LE(g->GetRowLabelSize() + g->GetColSize(0) + g->GetColSize(1), g->GetClientSize().x)
        << "y is out of sight";
    for (wxWindow* w : dlg->GetChildren())
        if (w != g && w->IsShown())
        {
            EXPECT_FALSE(g->GetRect().Intersects(w->GetRect())) << "the table covers " << w->GetName();
        }
}

TEST_F(NumeroDePuntos, MasPuntosYEleccion)
{
    // at start the choice is closed and the table has 2 points
    EXPECT_FALSE(Habilitado(dlg, "WxChoice1"));
    EXPECT_EQ(Puntos()->GetColSize(0), 100);

    Pulsa(dlg, "WxButton1");
    EXPECT_TRUE(Habilitado(dlg, "WxChoice1"));
    EXPECT_FALSE(Habilitado(dlg, "WxButton1"));
    EXPECT_EQ(Puntos()->GetNumberRows(), 2);
    CompruebaColumnas(dlg, Puntos());

    struct Caso
    {
        int item;
        int filas;
    };
    // each item shows its number of rows, all empty, the first two included
    const Caso casos[] = {{2, 5}, {0, 3}, {7, 10}};
    for (const Caso& c : casos)
    {
        SCOPED_TRACE(c.filas);
        if (!Habilitado(dlg, "WxChoice1"))
            Pulsa(dlg, "WxButton1");
        EditaCelda(Puntos(), 0, 0, "7");
        EditaCelda(Puntos(), 1, 1, "8");
        EligeOpcion(dlg, "WxChoice1", c.item);
        EXPECT_EQ(Puntos()->GetNumberRows(), c.filas);
        for (int f = 0; f < c.filas; ++f)
            for (int k = 0; k < 2; ++k)
                EXPECT_TRUE(Celda(Puntos(), f, k).empty()) << f << "," << k;
        EXPECT_EQ(Puntos()->GetRowLabelValue(c.filas - 1), wxString::Format("%d", c.filas));
        EXPECT_TRUE(Habilitado(dlg, "WxButton1"));
        EXPECT_FALSE(Habilitado(dlg, "WxChoice1"));
        EXPECT_EQ(Control<wxChoice>(dlg, "WxChoice1")->GetSelection(), c.item);
        CompruebaColumnas(dlg, Puntos());

        // "Mas puntos" takes the table back to 2 empty rows
        EditaCelda(Puntos(), 0, 0, "1");
        Pulsa(dlg, "WxButton1");
        EXPECT_EQ(Puntos()->GetNumberRows(), 2);
        EXPECT_TRUE(Celda(Puntos(), 0, 0).empty());
        EXPECT_TRUE(Habilitado(dlg, "WxChoice1"));
        EXPECT_FALSE(Habilitado(dlg, "WxButton1"));
    }
}

// "Calcular" works on the rows the table has, in either state.
TEST_F(NumeroDePuntos, CalcularEnAmbosEstados)
{
    Calcula({{"1", "1"}, {"2", "4"}});
    EXPECT_EQ(Texto(dlg, "WxEdit1"), wxString("3.0000*x^1-2.0000"));
    Pulsa(dlg, "WxButton1");  // choosing: 2 empty rows
    EditaCelda(Puntos(), 0, 0, "0");
    EditaCelda(Puntos(), 0, 1, "5");
    EditaCelda(Puntos(), 1, 0, "1");
    EditaCelda(Puntos(), 1, 1, "5");
    Pulsa(dlg, "WxButton2");
    EsperaCajas({});
    EXPECT_EQ(Texto(dlg, "WxEdit1"), wxString("5.0000"));
}

// "Mas puntos" closes the polynomial area and hides the tabulation, but leaves
// the x and value texts and the decimal choice as they were.
TEST_F(NumeroDePuntos, EstadosTrasMasPuntos)
{
    Calcula({{"0", "1"}, {"1", "3"}, {"2", "7"}});
    EligeOpcion(dlg, "WxChoice2", 1);
    Escribe(dlg, "WxEdit2", "2");
    Pulsa(dlg, "WxButton5");
    Pulsa(dlg, "WxButton7");
    Escribe(dlg, "WxEdit4", "0");
    Escribe(dlg, "WxEdit5", "1");
    Escribe(dlg, "WxEdit6", "0.5");
    Pulsa(dlg, "WxButton8");
    EditaCelda(Puntos(), 0, 0, "2x");
    Pulsa(dlg, "WxButton8");  // the spoilt cell is listed, the decimals stay open
    EsperaCajas({CajaSintaxis()});
    ASSERT_TRUE(Habilitado(dlg, "WxEdit7"));
    const wxSize conTabla = dlg->GetClientSize();

    Pulsa(dlg, "WxButton1");
    for (const char* nombre : {"WxEdit1", "WxEdit2", "WxEdit3", "WxEdit7", "WxStaticText11", "WxButton5",
                               "WxButton6", "WxButton7", "WxStaticText5", "WxStaticText6", "WxButton1"})
    {
        SCOPED_TRACE(nombre);
        EXPECT_FALSE(Habilitado(dlg, nombre));
    }
    for (const char* nombre : {"WxEdit4", "WxEdit5", "WxEdit6", "WxStaticText8", "WxStaticText9",
                               "WxStaticText10", "WxButton8"})
    {
        SCOPED_TRACE(nombre);
        EXPECT_FALSE(Visible(dlg, nombre));
    }
    EXPECT_FALSE(Tabla()->IsShown());
    for (const char* nombre : {"WxEdit1", "WxEdit4", "WxEdit5", "WxEdit6", "WxEdit7"})
    {
        SCOPED_TRACE(nombre);
        EXPECT_TRUE(Texto(dlg, nombre).empty());
    }
    EXPECT_TRUE(Celda(Tabla(), 0, 0).empty());
    EXPECT_TRUE(Celda(Tabla(), 0, 1).empty());
    EXPECT_EQ(Texto(dlg, "WxEdit2"), wxString("2"));
    EXPECT_EQ(Texto(dlg, "WxEdit3"), wxString("7.0000000000"));
    EXPECT_TRUE(Habilitado(dlg, "WxChoice2"));
    EXPECT_EQ(Control<wxChoice>(dlg, "WxChoice2")->GetSelection(), 1);
    EXPECT_TRUE(Habilitado(dlg, "WxChoice1"));
    EXPECT_LT(dlg->GetClientSize().x, conTabla.x) << "the dialog shrinks without the block";

    // the decimal choice is still open: it tests the emptied table
    EligeOpcion(dlg, "WxChoice2", 3);
    EXPECT_EQ(Texto(dlg, "WxEdit7"), wxString("(1,1) (2,1) (1,2) (2,2) "));
    EsperaCajas({CajaSintaxis()});
    EXPECT_FALSE(Habilitado(dlg, "WxChoice2"));
}

// "Nuevos Datos" empties everything and closes the polynomial area, keeping
// the number of points and its controls.
TEST_F(NumeroDePuntos, EstadosTrasNuevosDatos)
{
    Calcula({{"0", "1"}, {"1", "3"}, {"2", "7"}});
    Escribe(dlg, "WxEdit2", "2");
    Pulsa(dlg, "WxButton5");
    Pulsa(dlg, "WxButton7");
    Escribe(dlg, "WxEdit4", "0");
    Escribe(dlg, "WxEdit5", "1");
    Escribe(dlg, "WxEdit6", "0.5");
    Pulsa(dlg, "WxButton8");
    EditaCelda(Puntos(), 2, 1, "");
    Pulsa(dlg, "WxButton2");
    EsperaCajas({CajaSintaxis()});

    Pulsa(dlg, "WxButton3");
    EXPECT_EQ(Puntos()->GetNumberRows(), 3);
    for (int f = 0; f < 3; ++f)
        for (int k = 0; k < 2; ++k)
            EXPECT_TRUE(Celda(Puntos(), f, k).empty());
    for (const char* nombre : {"WxEdit1", "WxEdit2", "WxEdit3", "WxEdit4", "WxEdit5", "WxEdit6", "WxEdit7"})
    {
        SCOPED_TRACE(nombre);
        EXPECT_TRUE(Texto(dlg, nombre).empty());
    }
    for (const char* nombre : {"WxEdit1", "WxEdit2", "WxEdit3", "WxEdit7", "WxStaticText11", "WxStaticText5",
                               "WxStaticText6", "WxButton5", "WxButton6", "WxButton7", "WxChoice2"})
    {
        SCOPED_TRACE(nombre);
        EXPECT_FALSE(Habilitado(dlg, nombre));
    }
    EXPECT_FALSE(Visible(dlg, "WxButton8"));
    EXPECT_FALSE(Tabla()->IsShown());
    EXPECT_TRUE(Celda(Tabla(), 0, 1).empty());
    EXPECT_TRUE(Habilitado(dlg, "WxButton1"));
    EXPECT_FALSE(Habilitado(dlg, "WxChoice1"));
    EXPECT_TRUE(Habilitado(dlg, "WxButton2"));
    EXPECT_LE(dlg->GetClientSize().x, 8 + 569 + 10);
}

} // namespace

// A list of faulty cells goes with the cells it names: the decimal choice,
// still open after "Mas puntos", lists the emptied table; choosing the number
// of points empties those cells anew and takes the list with them.
TEST_F(NumeroDePuntos, ListaDeCeldasSeVaConSusCeldas)
{
    Calcula({{"1", "1"}, {"2", "4"}});
    Pulsa(dlg, "WxButton1");
    EligeOpcion(dlg, "WxChoice2", 1);
    ASSERT_EQ(Texto(dlg, "WxEdit7"), wxString("(1,1) (2,1) (1,2) (2,2) "));
    EligeOpcion(dlg, "WxChoice1", 1);
    EXPECT_EQ(Texto(dlg, "WxEdit7"), wxString());
    EXPECT_FALSE(Habilitado(dlg, "WxEdit7"));
    EXPECT_FALSE(Habilitado(dlg, "WxStaticText11"));
}
