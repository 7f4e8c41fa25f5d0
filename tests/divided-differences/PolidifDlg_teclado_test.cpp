#include <vector>

#include "PolidifPrueba.h"

namespace
{
using Teclado = PruebaPolidif;

// Tab at a row's end runs on to the next row and from the last cell out of the
// grid, so that values typed with Tab between them never overwrite each other.
TEST_F(Teclado, TabRecorreCadaRejilla)
{
    CompruebaTabEnCadaRejilla(dlg, 4);
}

// Tab follows reading order, each input before the button that uses it: never
// from an input onto "Cerrar", "Salir" or "Nuevos Datos" past the fields between.
TEST_F(Teclado, TabSigueElOrdenDeLectura)
{
    // the polynomial, the button band, the grids x, y and the fit table, the
    // evaluation rows, the tabulation block
    const std::vector<wxString> esperado = {
        "WxEdit1", "WxButton1", "WxChoice1", "WxButton2", "WxButton6", "WxButton9", "WxButton10", "WxChoice3",
        "WxButton5", "WxChoice2", "grid 1017", "grid 1004", "grid 1011", "WxEdit7", "WxEdit2", "WxButton7",
        "WxEdit3", "WxEdit8", "WxButton8", "WxButton3", "WxButton4", "WxEdit4", "WxEdit5", "WxEdit6",
        "WxButton11", "grid 1030"};
    EXPECT_EQ(OrdenTab(dlg), esperado);
}
} // namespace
