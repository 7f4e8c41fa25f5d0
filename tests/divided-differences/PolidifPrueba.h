#ifndef POLIDIF_PRUEBA_H
#define POLIDIF_PRUEBA_H

// What the Polidif tests share: the fixture, the grids by id and the few steps a
// user takes before the behaviour under test.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include "Arnes.h"
#include "PolidifDlg.h"

constexpr int kIdGridPuntosY = 1004;   // y and the differences
constexpr int kIdGridAjuste = 1011;    // point numbers of the fit
constexpr int kIdGridPuntosX = 1017;   // x of the points
constexpr int kIdGridTabla = 1030;     // tabulation

class PruebaPolidif : public PruebaDialogo<PolidifDlg>
{
protected:
    // A case that starts from a dialog as it opens.
    void NuevoDialogo()
    {
        dlg->Destroy();
        BorraPendientes();
        dlg = new PolidifDlg(nullptr);
        dlg->Show(true);
        BorraPendientes();
        cajas.limpia();
    }

    wxGrid* GridY() { return Control<wxGrid>(dlg, kIdGridPuntosY); }
    wxGrid* GridX() { return Control<wxGrid>(dlg, kIdGridPuntosX); }
    wxGrid* GridAjuste() { return Control<wxGrid>(dlg, kIdGridAjuste); }
    wxGrid* GridTabla() { return Control<wxGrid>(dlg, kIdGridTabla); }

    // Chooses the number of points (when more than 2) and types them in.
    void Puntos(const std::vector<std::pair<const char*, const char*>>& xy)
    {
        const int n = static_cast<int>(xy.size());
        if (GridY()->GetNumberRows() != n)
        {
            if (!Habilitado(dlg, "WxChoice1"))
                Pulsa(dlg, "WxButton1");
            if (n > 2)
                EligeOpcion(dlg, "WxChoice1", n - 3);
        }
        for (std::size_t i = 0; i < xy.size(); ++i)
        {
            EditaCelda(GridX(), static_cast<int>(i), 0, U(xy[i].first));
            EditaCelda(GridY(), static_cast<int>(i), 0, U(xy[i].second));
        }
    }

    // Chooses the size of the fit table (when more than 2) and types the numbers.
    void Ajuste(const std::vector<const char*>& numeros)
    {
        const int n = static_cast<int>(numeros.size());
        if (GridAjuste()->GetNumberRows() != n)
        {
            if (!Habilitado(dlg, "WxChoice2"))
                Pulsa(dlg, "WxButton5");
            if (n > 2)
                EligeOpcion(dlg, "WxChoice2", n - 3);
        }
        for (std::size_t r = 0; r < numeros.size(); ++r)
            EditaCelda(GridAjuste(), static_cast<int>(r), 0, U(numeros[r]));
    }

    // Points, "Diferencias", fit table and "Polinomio"; the boxes so far are forgotten.
    void Polinomio(const std::vector<std::pair<const char*, const char*>>& xy,
                   const std::vector<const char*>& numeros)
    {
        Puntos(xy);
        Pulsa(dlg, "WxButton2");
        Ajuste(numeros);
        Pulsa(dlg, "WxButton6");
        cajas.limpia();
    }

    // The polynomial 1 + x^2 through (0, 1), (1, 2), (2, 5).
    void UnoMasXCuadrado() { Polinomio({{"0", "1"}, {"1", "2"}, {"2", "5"}}, {"1", "2", "3"}); }

    // The smallest client area that holds every visible control.
    wxSize Ocupado()
    {
        wxSize s(0, 0);
        for (wxWindow* w : dlg->GetChildren())
            if (w->IsShown())
            {
                s.x = std::max(s.x, w->GetRect().GetRight() + 1);
                s.y = std::max(s.y, w->GetRect().GetBottom() + 1);
            }
        return s;
    }

    std::vector<wxString> Mensajes() const { return cajas.mensajes(); }

    // Everything a user can see, one line per control and per grid, to show that
    // an action changed nothing.
    std::vector<wxString> Estado()
    {
        std::vector<wxString> lineas;
        for (wxWindow* w : dlg->GetChildren())
        {
            wxString l = wxString::Format("%d %s e%d v%d %dx%d ", w->GetId(), w->GetName(),
                                          w->IsThisEnabled(), w->IsShown(), w->GetSize().x, w->GetSize().y);
            if (auto* t = dynamic_cast<wxTextCtrl*>(w))
                l += t->GetValue();
            else if (auto* c = dynamic_cast<wxChoice*>(w))
                l += wxString::Format("sel %d", c->GetSelection());
            else if (auto* g = dynamic_cast<wxGrid*>(w))
            {
                l += wxString::Format("%dx%d:", g->GetNumberRows(), g->GetNumberCols());
                for (int r = 0; r < g->GetNumberRows(); ++r)
                    for (int k = 0; k < g->GetNumberCols(); ++k)
                        l += wxT("|") + g->GetCellValue(r, k);
            }
            else
                l += w->GetLabel();
            lineas.push_back(l);
        }
        lineas.push_back(wxString::Format("dialog %dx%d", dlg->GetSize().x, dlg->GetSize().y));
        return lineas;
    }
};

// The pairs of controls (by window id) that the fixed layout lets overlap as the
// dialog opens, with the area in pixels; no layout check allows any other.
inline const Solapes& SolapesDeInicio()
{
    static const Solapes s = {
        {{1001, 1041}, 5},     // WxButton1 and WxStaticText9
        {{1004, 1017}, 213},   // WxGrid1 and WxGrid3
        {{1013, 1019}, 35},    // WxChoice2 and WxStaticText3
    };
    return s;
}

inline std::vector<wxString> Textos(std::initializer_list<const char*> utf8)
{
    std::vector<wxString> v;
    for (const char* t : utf8)
        v.push_back(U(t));
    return v;
}

#endif
