#include "Eventos.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/window.h>

void Envia(wxWindow* control, wxEvent& ev)
{
    ev.SetId(control->GetId());
    ev.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(ev);
}

void Pulsa(wxButton* boton)
{
    wxCommandEvent ev(wxEVT_BUTTON);
    Envia(boton, ev);
}

void EligeRadio(wxRadioButton* radio)
{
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
    Envia(eleccion, ev);
}

void Gira(wxSpinButton* giro, int valor)
{
    giro->SetValue(valor);
    wxSpinEvent ev(wxEVT_SCROLL_THUMBTRACK);
    ev.SetPosition(giro->GetValue());
    Envia(giro, ev);
}

void Cierra(wxWindow* dlg)
{
    wxCloseEvent ev(wxEVT_CLOSE_WINDOW, dlg->GetId());
    ev.SetEventObject(dlg);
    ev.SetCanVeto(true);
    dlg->GetEventHandler()->ProcessEvent(ev);
}
