#include <vector>

#include "Sumarea_comun.h"

namespace
{
using Teclado = sumarea::PruebaSumarea;

// Tab at a row's end runs on to the next row and from the last cell out of the
// grid, so that values typed with Tab between them never overwrite each other.
TEST_F(Teclado, TabRecorreCadaRejilla)
{
    CompruebaTabEnCadaRejilla(dlg, 1);
}

// Tab follows reading order, each input before the button that uses it: never
// from an input onto "Cerrar", "Salir" or "Nuevos Datos" past the fields between.
TEST_F(Teclado, TabSigueElOrdenDeLectura)
{
    // function, parameters, step mode, then "Tabular"; the three rule panels;
    // the table side; "Salir"
    const std::vector<wxString> esperado = {
        "WxEdit20", "WxEdit1", "WxEdit2", "WxEdit3", "WxEdit4", "WxEdit8", "WxRadioButton2", "WxRadioButton1",
        "WxButton1", "WxButton6", "WxButton5", "WxButton2", "WxEdit9", "WxEdit10", "WxEdit11", "WxEdit5",
        "WxButton3", "WxEdit12", "WxEdit13", "WxEdit14", "WxEdit15", "WxEdit6", "WxButton4", "WxEdit16",
        "WxEdit17", "WxEdit18", "WxEdit19", "WxEdit7", "WxRadioButton4", "WxRadioButton3", "WxButton8",
        "WxButton7", "grid 1011", "WxButton9"};
    EXPECT_EQ(OrdenTab(dlg), esperado);
}
} // namespace
