// A value typed into a point cell and left in its editor, then a click: the
// handler sees the typed value, as the user does.

#include <functional>

#include "CardipolPrueba.h"

namespace
{
using EditorAbierto = PruebaCardipol;

const std::vector<Punto> kParabola = {{"0", "1"}, {"1", "3"}, {"2", "7"}};  // x^2 + x + 1
const std::vector<Punto> kRecta = {{"0", "-1"}, {"1", "0"}};               // x - 1

struct CasoEditor
{
    const char* nombre;
    std::function<void()> antes;  // what the user did before typing
    int fila, col;                // the cell left in its editor
    const char* texto;
    std::function<void()> clic;
    std::function<std::vector<wxString>()> visto;  // the results the user reads
    std::vector<wxString> esperado;
    std::vector<Caja> cajas;
};

TEST_F(EditorAbierto, LosManejadoresVenLoQueQuedaEnElEditor)
{
    const auto polinomio = [this] { return std::vector<wxString>{Texto(dlg, "WxEdit1")}; };
    const auto valor = [this] { return std::vector<wxString>{Texto(dlg, "WxEdit3")}; };
    const auto calculaConX = [this] {
        Calcula(kParabola);
        Escribe(dlg, "WxEdit2", "2");
    };
    const auto calcular = [this] { Pulsa(dlg, "WxButton2"); };
    const auto evalua = [this] { Pulsa(dlg, "WxButton5"); };
    const auto tabula = [this] { Pulsa(dlg, "WxButton8"); };
    const auto tabla = [this] {
        std::vector<wxString> v;
        for (int r = 0; r < 3; ++r)
            v.push_back(Celda(Tabla(), r, 0) + " " + Celda(Tabla(), r, 1));
        return v;
    };
    const CasoEditor casos[] = {
        // "Calcular": the last y, empty in the table, typed only into the editor
        {"calcular, y vacia",
         [this] { EscribePuntos({{"0", "1"}, {"1", "3"}, {"2", ""}}); }, 2, 1, "7",
         calcular, polinomio, {"1.0000*x^2+1.0000*x^1+1.0000"}, {}},
        // "Calcular" again after y1 was replaced: the new polynomial, 2x^2 - 2x + 3
        {"calcular, y1 cambiada", [this] { Calcula(kParabola); }, 0, 1, "3",
         calcular, polinomio, {"2.0000*x^2-2.0000*x^1+3.0000"}, {}},
        // "Evaluar" builds the polynomial from the cells: through (2, 9) it is 9 at 2
        {"evaluar, y cambiada", calculaConX, 2, 1, "9", evalua, valor, {"9.0000000000"}, {}},
        // "Evaluar" with the y emptied in the editor: the syntax box, nothing evaluated
        {"evaluar, y vaciada", calculaConX, 1, 1, "", evalua, valor, {""}, {CajaSintaxis()}},
        // "Tabular" builds it too: x2 moved to 2 gives (x - 2) / 2
        {"tabular, x cambiada",
         [this] {
             Calcula(kRecta);
             Pulsa(dlg, "WxButton7");
             Escribe(dlg, "WxEdit4", "0");
             Escribe(dlg, "WxEdit5", "2");
             Escribe(dlg, "WxEdit6", "1");
         },
         1, 0, "2", tabula, tabla, {"0.0000 -1.0000000", "1.0000 -0.5000000", "2.0000 0.0000000"}, {}},
        // a decimal choice writes the polynomial again: through (2, 9) it is 2x^2 + 1
        {"decimales, y cambiada", [this] { Calcula(kParabola); }, 2, 1, "9",
         [this] { EligeOpcion(dlg, "WxChoice2", 1); }, polinomio, {"2.00*x^2+1.00"}, {}},
    };
    for (const CasoEditor& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        Reinicia();
        c.antes();
        cajas.limpia();
        DejaEnEditor(Puntos(), c.fila, c.col, U(c.texto));
        c.clic();
        EXPECT_EQ(c.visto(), c.esperado);
        EsperaCajas(c.cajas);
        EXPECT_EQ(Celda(Puntos(), c.fila, c.col), U(c.texto)) << "the cell shows what was typed";
        EXPECT_FALSE(Puntos()->IsCellEditControlEnabled());
    }
}
} // namespace
