/*
 * Sends synthetic events to a control through its own handler chain, with the window id and event
 * object set as the toolkit sets them, then runs what the handler deferred. A file-scope pointer
 * holds the kind of event in progress; SinCajaDurante sets it for one scope and clears it on exit,
 * and EventoSinCaja reads it.
 */
#include "Eventos.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/app.h>
#include <wx/window.h>

namespace
{
const char* eventoSinCaja = nullptr;
}  // namespace

const char* EventoSinCaja()
{
    return eventoSinCaja;
}

SinCajaDurante::SinCajaDurante(const char* evento)
{
    eventoSinCaja = evento;
}

SinCajaDurante::~SinCajaDurante()
{
    eventoSinCaja = nullptr;
}

void TrasElEvento()
{
    if (wxTheApp)
        wxTheApp->ProcessPendingEvents();
}

void Envia(wxWindow* control, wxEvent& ev, const char* sinCaja)
{
    ev.SetId(control->GetId());
    ev.SetEventObject(control);
    {
        // The block ends before TrasElEvento, so deferred calls already see EventoSinCaja return
        // nullptr.
        SinCajaDurante durante(sinCaja);
        control->GetEventHandler()->ProcessEvent(ev);
    }
    // Calls the handler queued with CallAfter run only after the event has returned, in the same
    // order as real delivery.
    TrasElEvento();
}

void Pulsa(wxButton* boton)
{
    wxCommandEvent ev(wxEVT_BUTTON);
    Envia(boton, ev);
}

void EligeRadio(wxRadioButton* radio)
{
    // The value is set before the event so the handler reads the new selection.
    radio->SetValue(true);
    wxCommandEvent ev(wxEVT_RADIOBUTTON);
    ev.SetInt(1);
    Envia(radio, ev);
}

void EligeOpcion(wxChoice* eleccion, int n)
{
    eleccion->SetSelection(n);
    wxCommandEvent ev(wxEVT_CHOICE);
    ev.SetInt(n);
    ev.SetString(eleccion->GetString(n));
    Envia(eleccion, ev, "choice");
}

void Gira(wxSpinButton* giro, int valor)
{
    giro->SetValue(valor);
    wxSpinEvent ev(wxEVT_SCROLL_THUMBTRACK);
    // The position is read back from the control, so the event carries whatever value SetValue
    // kept.
    ev.SetPosition(giro->GetValue());
    Envia(giro, ev, "spin");
}

void Cierra(wxWindow* dlg)
{
    wxCloseEvent ev(wxEVT_CLOSE_WINDOW, dlg->GetId());
    ev.SetEventObject(dlg);
    // Vetoable, so a handler may refuse to close.
    ev.SetCanVeto(true);
    dlg->GetEventHandler()->ProcessEvent(ev);
}
