#ifndef PROCEDIMIENTOS_DIALOGO_H
#define PROCEDIMIENTOS_DIALOGO_H

#include <wx/string.h>

class wxWindow;

// --- message boxes ------------------------------------------------------------

class CajaMensaje;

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
    const wxString& GetMessage() const { return mensaje; }
    const wxString& GetTitle() const { return titulo; }
    long GetStyle() const { return estilo; }

private:
    wxWindow* padre;
    wxString mensaje;
    wxString titulo;
    long estilo;
};

#endif
