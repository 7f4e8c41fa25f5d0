/*
 * Decides where the focus goes after each step a dialog takes. GuiaFoco is pushed onto the
 * dialog's handler stack, and ProcessEvent runs button, choice and radio-button handlers of the
 * dialog's direct children through Tras. Tras sets a PasoEnCurso as the single current step;
 * during the handler, SenalaCampo, RechazoSinCaja, CajaMostrada and SinPaso record into it. When
 * the handler returns, Tras gives the focus to the first destination that is shown and enabled.
 */
#include "Foco.h"

#include <algorithm>
#include <utility>

#include <wx/app.h>
#include <wx/grid.h>
#include <wx/window.h>

Destino::Destino(wxGrid* grid, int f, int col) : control(grid), fila(f), columna(col) {}

namespace
{

bool Disponible(const wxWindow* w)
{
    return w && w->IsShown() && w->IsEnabled();
}

} // namespace

// What the boxes of the step in progress named. One at a time: a box is modal,
// and the dialog takes no other event while it is up.
class PasoEnCurso
{
public:
    PasoEnCurso(const GuiaFoco* g, wxWindow* c) : guia(g), control(c) {}
    const GuiaFoco* guia;
    wxWindow* control;
    bool rechazado = false;
    bool sinPaso = false;
    // Held until a box is shown, then moved into nombrados, so a field is only named by the box
    // that follows it.
    std::vector<Destino> paraLaCaja;   // named for the next box
    std::vector<Destino> nombrados;    // in the order of the boxes

    static PasoEnCurso* actual;
};

PasoEnCurso* PasoEnCurso::actual = nullptr;

bool DaFoco(const Destino& d)
{
    if (!Disponible(d.control))
        return false;
    d.control->SetFocus();
    auto* grid = dynamic_cast<wxGrid*>(d.control);
    // Out-of-range cells still leave the grid focused, just without moving its cursor.
    if (grid && d.fila >= 0 && d.fila < grid->GetNumberRows() && d.columna >= 0 &&
        d.columna < grid->GetNumberCols())
        grid->GoToCell(d.fila, d.columna);
    return true;
}

void SenalaCampo(const Destino& d)
{
    if (PasoEnCurso* p = PasoEnCurso::actual)
        p->paraLaCaja.push_back(d);
}

void RechazoSinCaja(const Destino& d)
{
    if (PasoEnCurso* p = PasoEnCurso::actual)
    {
        p->rechazado = true;
        // With no box, the field goes straight into the list the focus is taken from.
        p->nombrados.push_back(d);
    }
}

void SinPaso()
{
    if (PasoEnCurso* p = PasoEnCurso::actual)
        p->sinPaso = true;
}

GuiaFoco::GuiaFoco(wxWindow* dialogo, std::vector<PasoFoco> pasos, std::vector<CajaFoco> cajas)
    : dialogo(dialogo), pasos(std::move(pasos)), cajas(std::move(cajas))
{
    dialogo->PushEventHandler(this);
}

GuiaFoco::~GuiaFoco()
{
    dialogo->RemoveEventHandler(this);
}

void CajaMostrada(const CajaMensaje* caja)
{
    PasoEnCurso* p = PasoEnCurso::actual;
    if (!p)
        return;
    p->rechazado = true;
    // The field named just before the box comes ahead of the fields the box itself names.
    p->nombrados.insert(p->nombrados.end(), p->paraLaCaja.begin(), p->paraLaCaja.end());
    p->paraLaCaja.clear();
    const std::vector<Destino> campos = p->guia->CamposDe(caja);
    p->nombrados.insert(p->nombrados.end(), campos.begin(), campos.end());
}

std::vector<Destino> GuiaFoco::CamposDe(const CajaMensaje* caja) const
{
    for (const CajaFoco& c : cajas)
        if (c.caja == caja)
            return c.campos;
    return {};
}

void GuiaFoco::Inicio(const Destino& d)
{
    DaFoco(d);
}

void GuiaFoco::Tras(wxWindow* control, const std::function<void()>& paso)
{
    // a step run from inside another belongs to it
    if (PasoEnCurso::actual)
    {
        paso();
        return;
    }
    PasoEnCurso curso(this, control);
    PasoEnCurso::actual = &curso;
    // Clears the current step even when the handler throws, so a later step is not mistaken for a
    // nested one.
    struct Fin
    {
        ~Fin() { PasoEnCurso::actual = nullptr; }
    };
    {
        const Fin fin;
        paso();
    }
    // a choice made again took no step; "Salir" has closed the dialog
    if (curso.sinPaso || !dialogo->IsShown() || (wxTheApp && wxTheApp->IsScheduledForDestruction(dialogo)))
        return;

    const auto it =
        std::find_if(pasos.begin(), pasos.end(), [control](const PasoFoco& p) { return p.control == control; });
    const PasoFoco* datos = it == pasos.end() ? nullptr : &*it;
    // any_of stops at the first destination that takes the focus.
    auto primero = [](const std::vector<Destino>& lista) {
        return std::any_of(lista.begin(), lista.end(), [](const Destino& d) { return DaFoco(d); });
    };
    // After a refusal the named fields come first, then the control, then sigue. Otherwise despues
    // comes first, then the control, then sigue.
    if (curso.rechazado)
    {
        if (primero(curso.nombrados) || DaFoco(control) || (datos && primero(datos->sigue)))
            return;
    }
    else if ((datos && primero(datos->despues)) || DaFoco(control) || (datos && primero(datos->sigue)))
        return;
}

void GuiaFoco::TrasElEvento(wxWindow* control, std::function<void()> paso)
{
    // The call is queued with this captured, so the guide must outlive it.
    dialogo->CallAfter([this, control, paso = std::move(paso)] { Tras(control, paso); });
}

bool GuiaFoco::ProcessEvent(wxEvent& ev)
{
    const wxEventType tipo = ev.GetEventType();
    auto* control = wxDynamicCast(ev.GetEventObject(), wxWindow);
    const bool paso = tipo == wxEVT_BUTTON || tipo == wxEVT_CHOICE || tipo == wxEVT_RADIOBUTTON;
    // Other event types, and controls not directly in the dialog, are processed as usual without a
    // step.
    if (!paso || !control || control->GetParent() != dialogo)
        return wxEvtHandler::ProcessEvent(ev);
    bool hecho = false;
    Tras(control, [&] { hecho = wxEvtHandler::ProcessEvent(ev); });
    return hecho;
}

void OrdenTeclado(std::initializer_list<wxWindow*> orden)
{
    wxWindow* anterior = nullptr;
    for (wxWindow* w : orden)
    {
        // Each control is placed after the one before it, so {a, b, c} puts b after a and c after
        // b, and a keeps its place.
        if (anterior)
            w->MoveAfterInTabOrder(anterior);
        anterior = w;
    }
}
