#include "Campos.h"

#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Gtk.h"
#include "Textos.h"

wxString PrimeraLinea(const wxTextCtrl* campo)
{
    return campo->GetLineText(0);
}

void UnaLinea(wxTextCtrl* campo)
{
    if (!campo || campo->IsMultiLine())
        return;
    TruncaLineas(campo);
}

void CamposDeUnaLinea(wxWindow* dialogo)
{
    for (wxWindow* w : dialogo->GetChildren())
    {
        auto* campo = dynamic_cast<wxTextCtrl*>(w);
        if (!campo || campo->IsMultiLine())
            continue;
        UnaLinea(campo);
        // GTK leaves a long text scrolled to where the typing stopped: "-1.1000"
        // would read "1.1000" in a narrow field.
        campo->Bind(wxEVT_KILL_FOCUS, [campo](wxFocusEvent& ev) {
            campo->SetInsertionPoint(0);
            ev.Skip();
        });
    }
}

int AnchoEnCampo(wxWindow* campo, const wxFont& fuente, const wxString& texto)
{
    wxClientDC dc(campo);
    dc.SetFont(fuente);
    const int marco = 25;
    return dc.GetTextExtent(texto).x + marco;
}

void MuestraTexto(wxTextCtrl* campo, const wxString& texto)
{
    campo->SetValue(texto);
    // the view would stay where the old text left it: a long number would lose its sign
    campo->SetInsertionPoint(0);
}

void TextoPolinomio(wxTextCtrl* campo, const std::vector<double>& c, int n, int decimales)
{
    MuestraTexto(campo, TextoPolinomio(c, n, decimales));
}

int DecimalesElegidos(const wxChoice* eleccion, int base)
{
    const int n = eleccion->GetSelection();
    return n == wxNOT_FOUND ? 4 : n + base;
}

void ListaCeldasInvalidas(wxTextCtrl* lista, wxStaticText* titulo, int fila, int columna,
                          FormatoCelda formato)
{
    lista->Enable(true);
    titulo->Enable(true);
    wxString entrada = wxT("(") + FormatoEntero(fila);
    switch (formato)
    {
    case FormatoCelda::FilaColumna:
        entrada += wxT(",") + FormatoEntero(columna) + wxT(")");
        break;
    case FormatoCelda::SoloFila:
        entrada += wxT(")");
        break;
    case FormatoCelda::FilaCero:
        entrada += wxT(",0)");
        break;
    }
    lista->AppendText(entrada + wxT(" "));
    // appending leaves the view at the end: the first cells would be out of sight
    lista->SetInsertionPoint(0);
}

void VaciaListaCeldas(wxTextCtrl* lista, wxStaticText* titulo)
{
    lista->Clear();
    lista->Enable(false);
    titulo->Enable(false);
}
