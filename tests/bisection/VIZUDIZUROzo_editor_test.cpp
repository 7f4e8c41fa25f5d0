// A value typed into the tabulation grid and left in its editor, then a click
// on the root analysis: the brackets are those of the table the user sees.

#include <functional>

#include "Ayuda.h"

namespace
{
struct CasoEditor
{
    const char* nombre;
    const char *f, *desde, *hasta, *inc;  // the table
    bool buscado;                         // "Buscar Raices" pressed before typing
    int fila, col;                        // the cell left in its editor
    const char* texto;
    std::function<void()> clic;
    std::vector<const char*> campos;  // the fields the user reads
    std::vector<wxString> esperado;
};

using EditorAbierto = PruebaVedavediv;

TEST_F(EditorAbierto, ElAnalisisVeLoQueQuedaEnElEditor)
{
    const CasoEditor casos[] = {
        // "Buscar Raices": a table with no root, one f(x) turned negative in the editor
        // gives two sign changes, and no "No se encontraron raices"
        {"buscar, f(x) cambiada", "x+100", "0", "12", "1", false, 5, 1, "-1",
         [this] { Pulsa(dlg, "WxButton6"); }, {"WxEdit11"}, {"2"}},
        // "Siguiente" rebuilds the brackets: the x of the first one moved to -1.6
        {"siguiente, x cambiada", "x^2-2", "-2", "2", "0.25", true, 2, 0, "-1.6",
         [this] { Gira(dlg, "WxSpinButton1", 1); }, {"WxEdit10", "WxEdit8", "WxEdit9"}, {"1", "-1.6000", "-1.2500"}},
    };
    for (const CasoEditor& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        Tabula(c.f, c.desde, c.hasta, c.inc);
        if (c.buscado)
            Pulsa(dlg, "WxButton6");
        cajas.limpia();
        DejaEnEditor(Tabla(), c.fila, c.col, U(c.texto));
        c.clic();
        std::vector<wxString> visto;
        for (const char* n : c.campos)
            visto.push_back(Texto(dlg, n));
        EXPECT_EQ(visto, c.esperado);
        EXPECT_EQ(Mensajes(), std::vector<wxString>{});
        EXPECT_EQ(Celda(Tabla(), c.fila, c.col), U(c.texto)) << "the cell shows what was typed";
        EXPECT_FALSE(Tabla()->IsCellEditControlEnabled());
    }
}
} // namespace
