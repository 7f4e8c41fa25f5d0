#ifndef EVENTOS_H
#define EVENTOS_H

// Events sent to a control in hand as the toolkit sends them for a real action:
// the control's window id, the control as the event's object, through the
// control's own handler chain (which reaches the dialog's static table).
// Free of any test framework, so the benchmarks drive the dialogs the same way.

class wxButton;
class wxChoice;
class wxEvent;
class wxRadioButton;
class wxSpinButton;
class wxWindow;

void Envia(wxWindow* control, wxEvent& ev);

void Pulsa(wxButton* boton);
void EligeRadio(wxRadioButton* radio);        // selects it, then the event
void EligeOpcion(wxChoice* eleccion, int n);  // item n, then the event
void Gira(wxSpinButton* giro, int valor);     // to valor, then EVT_SPIN
// Closes the dialog as the window manager would (wxEVT_CLOSE_WINDOW).
void Cierra(wxWindow* dlg);

#endif
