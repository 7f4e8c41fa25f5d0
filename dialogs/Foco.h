#ifndef FOCO_H
#define FOCO_H

// Where the focus waits after each step. A dialog gives its next steps as data;
// after every button, choice or radio-button handler the focus goes to the
// control of the step the user takes next, whatever order the handler enabled
// and disabled things in. Tab and Shift+Tab keep their order.

#include <functional>
#include <initializer_list>
#include <vector>

#include <wx/event.h>

class wxGrid;
class wxWindow;
class CajaMensaje;

// A control to give the focus to; a grid is entered at the cell where the next
// value is typed.
struct Destino
{
    Destino(wxWindow* c) : control(c) {}
    Destino(wxGrid* grid, int f, int col);
    wxWindow* control;
    int fila = -1;
    int columna = -1;
};

// After the control's action, the first of `despues` that is shown and enabled.
// After a refusal (a box, or a refusal without one) the field it names, else
// the control itself, else the first of `sigue`, the control that leads on.
struct PasoFoco
{
    wxWindow* control;
    std::vector<Destino> despues;
    std::vector<Destino> sigue = {};
};

// The fields a box names, the first enabled one taking the focus after it.
struct CajaFoco
{
    const CajaMensaje* caja;
    std::vector<Destino> campos;
};

// Pushed on the dialog as its first event handler; it takes itself off when the
// dialog goes.
class GuiaFoco : public wxEvtHandler
{
public:
    GuiaFoco(wxWindow* dialogo, std::vector<PasoFoco> pasos, std::vector<CajaFoco> cajas);
    ~GuiaFoco() override;
    GuiaFoco(const GuiaFoco&) = delete;
    GuiaFoco& operator=(const GuiaFoco&) = delete;

    // The focus at start.
    void Inicio(const Destino& d);
    // A step that its handler put off until after the event (CallAfter): it runs
    // here, and the focus goes where it leads.
    void Tras(wxWindow* control, const std::function<void()>& paso);
    // The step of a choice or spin event, put off until the event has returned:
    // GTK sends such an event again when a box shown inside it closes.
    void TrasElEvento(wxWindow* control, std::function<void()> paso);

    bool ProcessEvent(wxEvent& ev) override;

    // The fields the box names (empty for a box of no field).
    std::vector<Destino> CamposDe(const CajaMensaje* caja) const;

private:
    wxWindow* dialogo;
    std::vector<PasoFoco> pasos;
    std::vector<CajaFoco> cajas;
};

// For the shared checks and the handlers: the field or cell that the next box
// names (called just before the box is shown), a refusal with no box, a box
// being shown. Outside a step they do nothing.
void SenalaCampo(const Destino& d);
void RechazoSinCaja(const Destino& d);
void CajaMostrada(const CajaMensaje* caja);
// The handler took no step (a choice made again): the focus stays where the
// user put it.
void SinPaso();

// Gives the focus to the destination (a grid at its cell); false when it is
// hidden or disabled.
bool DaFoco(const Destino& d);

// Tab visits the controls in the order given (the toolkit would follow the order
// of creation); controls not named keep their places.
void OrdenTeclado(std::initializer_list<wxWindow*> orden);

#endif
