// An ordinate typed into the point table and left in its editor, then a rule
// button: the integral is the one of the table the user sees.

#include "Sumarea_comun.h"

namespace sumarea
{
namespace
{
struct CasoEditor
{
    const char* nombre;
    const char *desde, *hasta, *incremento;  // the table prepared
    std::vector<const char*> y;              // typed and confirmed, row by row
    int fila;                                // the ordinate left in its editor
    const char* texto;
    const char* boton;
    Panel panel;
    std::vector<wxString> campos;  // the panel's fields, in CamposPanel order
};

using EditorAbierto = PruebaSumarea;

TEST_F(EditorAbierto, LasReglasVenLoQueQuedaEnElEditor)
{
    const CasoEditor casos[] = {
        // "Trapecio": the last ordinate, empty in the table, typed only into the editor
        {"trapecio, y vacia", "0", "1", "0.5", {"1", "2", ""}, 2, "3", "WxButton2", kTrapecio,
         {"2.000000000", "1.000000000", "3.000000000", "2.000000000"}},
        // "Simpson 1/3" with the middle ordinate replaced: 0.5 / 3 * (1 + 4 * 5 + 3)
        {"simpson 1/3, y cambiada", "0", "1", "0.5", {"1", "2", "3"}, 1, "5", "WxButton3", kSimpson13,
         {"4.000000000", "1.000000000", "3.000000000", "5.000000000", "0.000000000"}},
        // "Simpson 3/8" with the first ordinate replaced: 3 / 8 * (9 + 3 * 1 + 3 * 1 + 1)
        {"simpson 3/8, y0 cambiada", "0", "3", "1", {"1", "1", "1", "1"}, 0, "9", "WxButton4", kSimpson38,
         {"6.000000000", "9.000000000", "1.000000000", "0.000000000", "2.000000000"}},
    };
    for (const CasoEditor& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        Reinicia();
        PreparaTabla(c.desde, c.hasta, c.incremento);
        for (std::size_t i = 0; i < c.y.size(); ++i)
            EditaCelda(Rejilla(), static_cast<int>(i), 1, U(c.y[i]));
        cajas.limpia();
        DejaEnEditor(Rejilla(), c.fila, 1, U(c.texto));
        Pulsa(dlg, c.boton);
        EXPECT_EQ(Textos(dlg, CamposPanel(c.panel)), c.campos);
        EXPECT_EQ(Mensajes(), std::vector<wxString>{});
        EXPECT_EQ(Celda(Rejilla(), c.fila, 1), U(c.texto)) << "the cell shows what was typed";
        EXPECT_FALSE(Rejilla()->IsCellEditControlEnabled());
    }
}
} // namespace
} // namespace sumarea
