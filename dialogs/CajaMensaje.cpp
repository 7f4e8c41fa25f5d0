#include "CajaMensaje.h"

#include <wx/msgdlg.h>

#include "Foco.h"
#include "Gtk.h"

CajaMensaje::CajaMensaje(wxWindow* padre, const wxString& mensaje, const wxString& titulo,
                         long estilo)
    : padre(padre), mensaje(mensaje), titulo(titulo), estilo(estilo)
{
}


int CajaMensaje::ShowModal()
{
    CajaMostrada(this);
    // The box is the toolkit's own, made in ShowModal: it is widened as GTK shows it.
    CajasAnchasParaSuTitulo();
    wxMessageDialog caja(padre, mensaje, titulo, estilo);
    return caja.ShowModal();
}

CajaMensaje* CajasMensaje::Nueva(wxWindow* padre, const wxString& mensaje, const wxString& titulo, long estilo)
{
    return &cajas.emplace_back(padre, mensaje, titulo, estilo);
}
