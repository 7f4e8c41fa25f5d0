#include <vector>

#include <wx/grid.h>

#include "Ayuda.h"

namespace
{
using Teclado = PruebaVedavediv;

// Tab at a row's end runs on to the next row and from the last cell out of the
// grid, so that values typed with Tab between them never overwrite each other.
TEST_F(Teclado, TabRecorreCadaRejilla)
{
    const std::vector<wxGrid*> grids = Grids(dlg);
    ASSERT_EQ(grids.size(), 2u);
    for (std::size_t i = 0; i < grids.size(); ++i)
    {
        SCOPED_TRACE(i);
        CompruebaTabRecorreRejilla(grids[i]);
    }
}
} // namespace
