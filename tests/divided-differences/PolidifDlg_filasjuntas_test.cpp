#include "PolidifPrueba.h"

#include <functional>

// The cells are written directly, not through the editor: GTK complains of a
// grid scrolled once its editor exists, a bare grid too.
class PruebaFilasJuntas : public PruebaPolidif
{
protected:
    void Cuadrados()
    {
        for (int i = 0; i < GridY()->GetNumberRows(); ++i)
        {
            GridX()->SetCellValue(i, 0, wxString::Format("%d", i + 1));
            GridY()->SetCellValue(i, 0, wxString::Format("%d", (i + 1) * (i + 1)));
        }
    }

    // The x grid shows the rows the y grid shows: from the same first row, over
    // the same height (all its rows while the y grid has room for them).
    void CompruebaMismasFilas()
    {
        int x = 0, primeraX = 0, primeraY = 0;
        GridX()->GetViewStart(&x, &primeraX);
        GridY()->GetViewStart(&x, &primeraY);
        EXPECT_EQ(primeraX, primeraY) << "first row shown";
        int filas = 0;
        for (int r = 0; r < GridX()->GetNumberRows(); ++r)
            filas += GridX()->GetRowSize(r);
        EXPECT_EQ(GridX()->GetGridWindow()->GetSize().y, std::min(filas, GridY()->GetGridWindow()->GetSize().y))
            << "height of the rows shown";
        EXPECT_EQ(GridX()->GetRect().GetTop(), GridY()->GetRect().GetTop());
    }
};

// However either grid scrolls (the cursor, the wheel and the bars all scroll
// through the same step) and whatever resizes them, the x of each point stays
// beside its y.
TEST_F(PruebaFilasJuntas, XeYMuestranLasMismasFilas)
{
    struct Paso
    {
        const char* nota;
        std::function<void()> accion;
    };
    const Paso pasos[] = {
        // ten points: both grids cut above the evaluation row
        {"diez puntos", [&] { EligeOpcion(dlg, "WxChoice1", 7); }},
        {"la rejilla y hacia abajo", [&] { GridY()->Scroll(-1, 2); }},
        {"la rejilla x hacia arriba", [&] { GridX()->Scroll(-1, 1); }},
        // as Enter down the x column does
        {"el cursor al último x", [&] { GridX()->GoToCell(9, 0); }},
        {"el cursor al primer y", [&] { GridY()->GoToCell(0, 0); }},
        // the y grid stops at its last row, and so does the x grid
        {"la rejilla y más allá de su fin", [&] { GridY()->Scroll(-1, 100); }},
        // the differences written, their columns widened: the y grid laid out again
        {"diferencias",
         [&] {
             Cuadrados();
             Pulsa(dlg, "WxButton2");
         }},
        {"la rejilla x hasta arriba", [&] { GridX()->Scroll(-1, 0); }},
        {"el cursor al último y", [&] { GridY()->GoToCell(9, 0); }},
        {"nuevos datos", [&] { Pulsa(dlg, "WxButton3"); }},
        // three points: every row shown in both
        {"tres puntos",
         [&] {
             Pulsa(dlg, "WxButton1");
             EligeOpcion(dlg, "WxChoice1", 0);
         }},
    };
    for (const Paso& p : pasos)
    {
        SCOPED_TRACE(p.nota);
        p.accion();
        CompruebaMismasFilas();
    }
    EXPECT_TRUE(Mensajes().empty());
}
