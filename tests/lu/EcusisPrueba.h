#ifndef ECUSIS_PRUEBA_H
#define ECUSIS_PRUEBA_H

// What the Ecusis tests share: the dialog fixture, its grids by id, and the
// steps a user takes (choose an order, type a system).

#include <algorithm>
#include <string>
#include <vector>

#include <wx/grid.h>

#include "Arnes.h"
#include "EcusisDlg.h"

namespace ecusis
{
enum IdGrid
{
    kA = 1001,
    kLU = 1005,
    kB = 1006,
    kC = 1007,
    kX = 1008
};

// The fixed layout lets no two controls overlap as the dialog opens.
inline const Solapes& SolapesDeInicio()
{
    static const Solapes s;
    return s;
}

class Prueba : public PruebaDialogo<EcusisDlg>
{
protected:
    wxGrid* G(int id) { return Control<wxGrid>(dlg, id); }

    // "Orden", then the item of order n (3..10); order 2 is "Orden" alone.
    void EligeOrden(int n)
    {
        Pulsa(dlg, wxT("WxButton1"));
        if (n > 2)
            EligeOpcion(dlg, wxT("WxChoice1"), n - 3);
    }

    // Types A and b cell by cell, as a user does.
    void EscribeSistema(const std::vector<std::vector<std::string>>& a, const std::vector<std::string>& b)
    {
        for (size_t i = 0; i < a.size(); ++i)
            for (size_t j = 0; j < a[i].size(); ++j)
                EditaCelda(G(kA), static_cast<int>(i), static_cast<int>(j), U(a[i][j].c_str()));
        for (size_t i = 0; i < b.size(); ++i)
            EditaCelda(G(kB), static_cast<int>(i), 0, U(b[i].c_str()));
    }

    std::vector<std::vector<wxString>> Celdas(int id)
    {
        wxGrid* g = G(id);
        std::vector<std::vector<wxString>> celdas(g->GetNumberRows());
        for (int i = 0; i < g->GetNumberRows(); ++i)
            for (int j = 0; j < g->GetNumberCols(); ++j)
                celdas[i].push_back(g->GetCellValue(i, j));
        return celdas;
    }

    bool TodoVacio(int id)
    {
        for (const auto& fila : Celdas(id))
            for (const wxString& c : fila)
                if (!c.empty())
                    return false;
        return true;
    }

    // The rectangle that the shown controls take up, from the client origin.
    wxSize ExtensionVisible()
    {
        int derecha = 0, abajo = 0;
        for (wxWindow* w : dlg->GetChildren())
            if (w->IsShown() && !w->IsTopLevel())
            {
                const wxRect r = w->GetRect();
                derecha = std::max(derecha, r.GetRight() + 1);
                abajo = std::max(abajo, r.GetBottom() + 1);
            }
        return wxSize(derecha, abajo);
    }
};

// A grid fitted to its cells: every cell visible without scrolling, and no
// more than the toolkit's small margin around them.
inline void CompruebaAjustado(wxGrid* g)
{
    int ancho = g->GetRowLabelSize(), alto = g->GetColLabelSize();
    for (int j = 0; j < g->GetNumberCols(); ++j)
        ancho += g->GetColSize(j);
    for (int i = 0; i < g->GetNumberRows(); ++i)
        alto += g->GetRowSize(i);
    const wxSize cliente = g->GetClientSize();
    EXPECT_GE(cliente.GetWidth(), ancho);
    EXPECT_GE(cliente.GetHeight(), alto);
    EXPECT_LE(cliente.GetWidth(), ancho + 10);
    EXPECT_LE(cliente.GetHeight(), alto + 10);
}

// The order labels and their credit copies, by order 2..10.
inline wxString NombreEtiqueta(int orden)
{
    return wxString::Format(wxT("WxStaticText%d"), orden + 5);
}
inline wxString NombreCredito(int orden)
{
    return wxString::Format(wxT("WxStaticText%d"), orden + 15);
}
} // namespace ecusis

#endif
