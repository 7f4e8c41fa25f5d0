#ifndef CAJA_MENSAJE_H
#define CAJA_MENSAJE_H

// The message boxes of the five dialogs.

#include <deque>

#include <wx/string.h>

class wxWindow;

// A box created once with the dialog and shown when needed. The toolkit refuses a
// parent that is not shown yet, so the real box is built, with its parent, at
// each ShowModal.
// GTK's box is kept, but made at least as wide as its caption needs in a
// window manager's title bar.
class CajaMensaje
{
public:
    CajaMensaje(wxWindow* padre, const wxString& mensaje, const wxString& titulo, long estilo);
    int ShowModal();

private:
    wxWindow* padre;
    wxString mensaje;
    wxString titulo;
    long estilo;
};

// A dialog's boxes, held for the dialog's whole life and released with it. Each
// box keeps its address: the dialog's names and the focus guide point at it.
class CajasMensaje
{
public:
    CajaMensaje* Nueva(wxWindow* padre, const wxString& mensaje, const wxString& titulo, long estilo);

private:
    std::deque<CajaMensaje> cajas;
};

#endif
