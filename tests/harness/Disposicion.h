#ifndef DISPOSICION_H
#define DISPOSICION_H

// The layout suites' one walk: a dialog's children beside a table with one row
// per control, as the user finds them at start. Each row's control is found by
// its window id: the list of children follows the keyboard order, not creation.

#include <cstddef>
#include <vector>

#include <gtest/gtest.h>
#include <wx/string.h>
#include <wx/window.h>

// Every row has id, nombre (UTF-8), habilitado and visible; these, the number of
// controls are checked here, the rest of the row by `resto(w, fila)`.
// Children for which `fuera(w)` holds have no row (a suite that checks them elsewhere).
template <typename Fila, std::size_t N, typename Resto, typename Fuera>
void RecorreControles(wxWindow* dlg, const Fila (&tabla)[N], Resto resto, Fuera fuera)
{
    std::vector<wxWindow*> hijos;
    for (wxWindow* w : dlg->GetChildren())
        if (!fuera(w))
            hijos.push_back(w);
    ASSERT_EQ(hijos.size(), N) << "one row per control";
    for (const Fila& fila : tabla)
    {
        SCOPED_TRACE(::testing::Message() << "id " << fila.id << " " << fila.nombre);
        wxWindow* w = nullptr;
        for (wxWindow* h : hijos)
            if (h->GetId() == fila.id)
                w = h;
        ASSERT_NE(w, nullptr) << "no control with this id";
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
