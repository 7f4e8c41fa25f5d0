#include <vector>

#include "EcusisPrueba.h"

namespace
{
using Teclado = ecusis::Prueba;

// Tab at a row's end runs on to the next row and from the last cell out of the
// grid, so that values typed with Tab between them never overwrite each other.
TEST_F(Teclado, TabRecorreCadaRejilla)
{
    CompruebaTabEnCadaRejilla(dlg, 5);
}

// Tab follows reading order, each input before the button that uses it: never
// from an input onto "Cerrar", "Salir" or "Nuevos Datos" past the fields between.
TEST_F(Teclado, TabSigueElOrdenDeLectura)
{
    // A and b, then "Calcular" and the rest of the top row, then L and U, c and x
    const std::vector<wxString> esperado = {
        "grid 1001", "grid 1006", "WxButton4", "WxButton2", "WxButton3", "WxEdit1", "WxChoice1", "WxButton1",
        "grid 1005", "grid 1007", "grid 1008"};
    EXPECT_EQ(OrdenTab(dlg), esperado);
}
} // namespace
