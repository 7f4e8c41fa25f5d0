#ifndef DISPOSICION_H
#define DISPOSICION_H

// The layout suites' one walk: a dialog's children in creation order beside a
// table with one row per control, as the user finds them at start.

#include <cstddef>
#include <vector>

#include <gtest/gtest.h>
#include <wx/string.h>
#include <wx/window.h>

// Every row has id, nombre (UTF-8), habilitado and visible; these, the number of
// controls and their order are checked here, the rest of the row by `resto(w, fila)`.
// Children for which `fuera(w)` holds have no row (a suite that checks them elsewhere).
template <typename Fila, std::size_t N, typename Resto, typename Fuera>
void RecorreControles(wxWindow* dlg, const Fila (&tabla)[N], Resto resto, Fuera fuera)
{
    std::vector<wxWindow*> hijos;
    for (wxWindow* w : dlg->GetChildren())
        if (!fuera(w))
            hijos.push_back(w);
    ASSERT_EQ(hijos.size(), N) << "one row per control";
    std::size_t i = 0;
    for (wxWindow* w : hijos)
    {
        const Fila& fila = tabla[i++];
        SCOPED_TRACE(::testing::Message() << "id " << fila.id << " " << fila.nombre);
        EXPECT_EQ(w->GetId(), fila.id) << "creation order";
        EXPECT_EQ(w->GetName(), wxString::FromUTF8(fila.nombre));
        EXPECT_EQ(w->IsThisEnabled(), fila.habilitado);
        EXPECT_EQ(w->IsShown(), fila.visible);
        resto(w, fila);
    }
}

template <typename Fila, std::size_t N, typename Resto>
void RecorreControles(wxWindow* dlg, const Fila (&tabla)[N], Resto resto)
{
    RecorreControles(dlg, tabla, resto, [](wxWindow*) { return false; });
}

#endif
