// A value typed into a cell of A or b and left in its editor, then "Calcular":
// the system solved is the one the user sees.

#include <functional>

#include "EcusisPrueba.h"

using namespace ecusis;

namespace
{
struct CasoEditor
{
    const char* nombre;
    std::function<void()> antes;  // what the user did before typing
    int grid, fila, col;          // the cell left in its editor
    const char* texto;
    std::vector<wxString> x;      // the solution shown, empty: none
    const char* lista;
    std::vector<wxString> cajas;
};

class EditorAbierto : public Prueba
{
protected:
    void Reinicia()
    {
        TearDown();
        SetUp();
        cajas.limpia();
    }
};

TEST_F(EditorAbierto, CalcularVeLoQueQuedaEnElEditor)
{
    const auto sinB2 = [this] { EscribeSistema({{"4", "3"}, {"6", "3"}}, {"10", ""}); };
    const auto resuelto = [this] {
        EscribeSistema({{"4", "3"}, {"6", "3"}}, {"10", "12"});
        Pulsa(dlg, wxT("WxButton4"));
    };
    const CasoEditor casos[] = {
        // b[2], empty in the grid, typed only into the editor: x = (1, 2), no box
        {"b2 vacio", sinB2, kB, 1, 0, "12", {"1.00000000", "2.00000000"}, "", {}},
        // A(1,1) replaced after a first solve: x + 3y = 10, 6x + 3y = 12
        {"A11 cambiado", resuelto, kA, 0, 0, "1", {"0.40000000", "3.20000000"}, "", {}},
        // a fault left in A: its box, its cell listed, nothing solved
        {"A11 con fallo", resuelto, kA, 0, 0, "4x", {}, "(1,1) ", {U("Error de Sintaxis en coeficientes")}},
    };
    for (const CasoEditor& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        Reinicia();
        c.antes();
        cajas.limpia();
        DejaEnEditor(G(c.grid), c.fila, c.col, U(c.texto));
        Pulsa(dlg, wxT("WxButton4"));
        EXPECT_EQ(cajas.mensajes(), c.cajas);
        EXPECT_EQ(Texto(dlg, wxT("WxEdit1")), U(c.lista));
        if (c.x.empty())
            EXPECT_TRUE(TodoVacio(kX));
        else
            EXPECT_EQ(Columna(G(kX), 0), c.x);
        EXPECT_EQ(Celda(G(c.grid), c.fila, c.col), U(c.texto)) << "the cell shows what was typed";
        EXPECT_FALSE(G(c.grid)->IsCellEditControlEnabled());
    }
}
} // namespace
