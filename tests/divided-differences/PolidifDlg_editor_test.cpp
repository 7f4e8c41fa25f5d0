// A value typed into a cell of the points or of the fit table and left in its
// editor, then a click: the handler sees the typed value, as the user does.

#include <functional>

#include "PolidifPrueba.h"

namespace
{
struct CasoEditor
{
    const char* nombre;
    std::function<void()> antes;  // what the user did before typing
    int grid, fila, col;          // the cell left in its editor
    const char* texto;
    std::function<void()> clic;
    std::function<std::vector<wxString>()> visto;  // the results the user reads
    std::vector<wxString> esperado;
};

class EditorAbierto : public PruebaPolidif
{
protected:
    void Reinicia()
    {
        TearDown();
        SetUp();
        cajas.limpia();
    }
};

TEST_F(EditorAbierto, LosManejadoresVenLoQueQuedaEnElEditor)
{
    // the differences of order 1 and 2
    const auto diferencias = [this] {
        return std::vector<wxString>{Celda(GridY(), 0, 1), Celda(GridY(), 1, 1), Celda(GridY(), 0, 2)};
    };
    const auto polinomio = [this] { return std::vector<wxString>{Texto(dlg, "WxEdit1")}; };
    const auto pulsa = [this](const char* boton) { return [this, boton] { Pulsa(dlg, boton); }; };
    const CasoEditor casos[] = {
        // "Diferencias": the last y, empty in the grid, typed only into the editor
        {"diferencias, y vacia", [this] { Puntos({{"0", "1"}, {"1", "2"}, {"2", ""}}); }, kIdGridPuntosY, 2, 0, "5",
         pulsa("WxButton2"), diferencias, {"1.0000000", "3.0000000", "1.0000000"}},
        // "Diferencias" with the last x replaced: (0, 1), (1, 2), (3, 5)
        {"diferencias, x cambiada", [this] { Puntos({{"0", "1"}, {"1", "2"}, {"2", "5"}}); }, kIdGridPuntosX, 2, 0,
         "3", pulsa("WxButton2"), diferencias, {"1.0000000", "1.5000000", "0.1666667"}},
        // "Polinomio": the last point number of the run typed only into the editor
        {"polinomio, numero vacio",
         [this] {
             Puntos({{"0", "1"}, {"1", "2"}, {"2", "5"}});
             Pulsa(dlg, "WxButton2");
             Ajuste({"1", "2", ""});
         },
         kIdGridAjuste, 2, 0, "3", pulsa("WxButton6"), polinomio, {"1.0000*x^2+1.0000"}},
        // "Evaluar" builds the polynomial from the cells: through (2, 9) it is 9 at 2
        {"evaluar, y cambiada",
         [this] {
             UnoMasXCuadrado();
             Escribe(dlg, "WxEdit2", "2");
         },
         kIdGridPuntosY, 2, 0, "9", pulsa("WxButton7"), [this] { return std::vector<wxString>{Texto(dlg, "WxEdit3")}; },
         {"9.0000000"}},
        // "Tabular" builds it too: through (3, 5) in place of (2, 5) it is 5 at 3
        {"tabular, x cambiada",
         [this] {
             UnoMasXCuadrado();
             Pulsa(dlg, "WxButton10");
             Escribe(dlg, "WxEdit4", "3");
             Escribe(dlg, "WxEdit5", "3");
             Escribe(dlg, "WxEdit6", "1");
         },
         kIdGridPuntosX, 2, 0, "3", pulsa("WxButton11"),
         [this] { return std::vector<wxString>{Celda(GridTabla(), 0, 0), Celda(GridTabla(), 0, 1)}; },
         {"3.0000", "5.0000000"}},
        // a decimal choice writes the polynomial again: through (2, 9) it is 3x^2 - 2x + 1
        {"decimales, y cambiada", [this] { UnoMasXCuadrado(); }, kIdGridPuntosY, 2, 0, "9",
         [this] { EligeOpcion(dlg, "WxChoice3", 0); }, polinomio, {"3.00*x^2-2.00*x^1+1.00"}},
    };
    for (const CasoEditor& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        Reinicia();
        c.antes();
        cajas.limpia();
        wxGrid* g = Control<wxGrid>(dlg, c.grid);
        DejaEnEditor(g, c.fila, c.col, U(c.texto));
        c.clic();
        EXPECT_EQ(c.visto(), c.esperado);
        EXPECT_EQ(Mensajes(), std::vector<wxString>{});
        EXPECT_EQ(Celda(g, c.fila, c.col), U(c.texto)) << "the cell shows what was typed";
        EXPECT_FALSE(g->IsCellEditControlEnabled());
    }
}
} // namespace
