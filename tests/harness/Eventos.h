#ifndef EVENTOS_H
#define EVENTOS_H

// Events sent to a control in hand as the toolkit sends them for a real action:
// the control's window id, the control as the event's object, through the
// control's own handler chain (which reaches the dialog's static table), and
// then what the event loop would run once the event has returned (CallAfter).
// Free of any test framework, so the benchmarks drive the dialogs the same way.

class wxButton;
class wxChoice;
class wxEvent;
class wxRadioButton;
class wxSpinButton;
class wxWindow;

// The kind of spin, choice or grid event being handled ("spin", "choice",
// "grid"), or nullptr. A box shown from inside one of those comes back forever
// on GTK: the toolkit delivers the event again when the box closes.
const char* EventoSinCaja();

struct SinCajaDurante
{
    explicit SinCajaDurante(const char* evento);
    ~SinCajaDurante();
};

// What the event loop does once an event has returned: run what was deferred.
void TrasElEvento();

void Envia(wxWindow* control, wxEvent& ev, const char* sinCaja = nullptr);

void Pulsa(wxButton* boton);
void EligeRadio(wxRadioButton* radio);        // selects it, then the event
void EligeOpcion(wxChoice* eleccion, int n);  // item n, then the event
void Gira(wxSpinButton* giro, int valor);     // to valor, then EVT_SPIN
// Closes the dialog as the window manager would (wxEVT_CLOSE_WINDOW).
void Cierra(wxWindow* dlg);

#endif
