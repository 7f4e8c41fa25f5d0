#include <vector>

#include "CardipolPrueba.h"

namespace
{
using Teclado = PruebaCardipol;

// Tab at a row's end runs on to the next row and from the last cell out of the
// grid, so that values typed with Tab between them never overwrite each other.
TEST_F(Teclado, TabRecorreCadaRejilla)
{
    CompruebaTabEnCadaRejilla(dlg, 2);
}

// Tab follows reading order, each input before the button that uses it: never
// from an input onto "Cerrar", "Salir" or "Nuevos Datos" past the fields between.
TEST_F(Teclado, TabSigueElOrdenDeLectura)
{
    // number of points, the points, "Calcular" and the evaluation column, the
    // polynomial rows, the tabulation block
    const std::vector<wxString> esperado = {
        "WxButton1", "WxChoice1", "grid 1001", "WxButton2", "WxEdit2", "WxButton5", "WxEdit3", "WxButton6",
        "WxChoice2", "WxButton7", "WxEdit1", "WxEdit7", "WxButton3", "WxButton4", "WxEdit4", "WxEdit5",
        "WxEdit6", "WxButton8", "grid 1024"};
    EXPECT_EQ(OrdenTab(dlg), esperado);
}

} // namespace
