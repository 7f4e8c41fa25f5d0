#include <vector>

#include "Ayuda.h"

namespace
{
using Teclado = PruebaVedavediv;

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
    // function, X1, X2, EMP, then "Calcular"; the iteration table and the row
    // under it; the analysis panel
    const std::vector<wxString> esperado = {
        "WxEdit1", "WxEdit2", "WxEdit3", "WxEdit4", "WxButton1", "WxEdit14", "grid 1003", "WxButton4",
        "WxEdit15", "WxButton5", "WxButton3", "WxEdit5", "WxEdit6", "WxEdit7", "WxButton2", "grid 1021",
        "WxEdit12", "WxButton7", "WxEdit13", "WxButton8", "WxButton6", "WxSpinButton1", "WxEdit8", "WxEdit9",
        "WxEdit10", "WxEdit11"};
    EXPECT_EQ(OrdenTab(dlg), esperado);
}
} // namespace
