#include "ProcedimientosDialogo.h"

#include <wx/msgdlg.h>

#include "Foco.h"
#include "Gtk.h"

// --- message boxes ------------------------------------------------------------

CajaMensaje::CajaMensaje(wxWindow* padre, const wxString& mensaje, const wxString& titulo,
                         long estilo)
    : padre(padre), mensaje(mensaje), titulo(titulo), estilo(estilo)
{
}

int CajaMensaje::ShowModal()
{
    CajaMostrada(this);
    CajasAnchasParaSuTitulo();
    wxMessageDialog caja(padre, mensaje, titulo, estilo);
    return caja.ShowModal();
}
