#ifndef APARIENCIA_DIALOGO_H
#define APARIENCIA_DIALOGO_H

// How the dialogs look on GTK: fonts, the style sheet for disabled and narrow
// controls, and fitting labels and dialogs to their contents.

#include <wx/font.h>
#include <wx/string.h>

class wxChoice;
class wxStaticText;
class wxWindow;

// --- fonts --------------------------------------------------------------------

// The dialogs' places are sized for the faces they name: a missing one (Segoe UI
// and the like) falls back to "Arial", whose metric twin is installed.
wxFont Fuente(int puntos, wxFontFamily familia, wxFontStyle estilo, wxFontWeight peso,
              bool subrayado = false, const wxString& cara = wxT("Arial"));

// A static text whose font changed after creation keeps the old size: refit it.
void AjustaEtiqueta(wxStaticText* etiqueta);

// Fits a dialog to its visible children, forgetting the cached best size.
void AjustaDialogo(wxWindow* dialogo);

// --- GTK's look -----------------------------------------------------------------

// GTK keeps a control's own text colour when it is disabled, so a disabled red
// label looks as live as an enabled one: this control greys when disabled.
void GrisCuandoInactivo(wxWindow* control);

// A choice narrower than GTK's natural width shows only its arrow: slimmer
// padding lets the chosen item show at the width the layout gives (it also
// greys when disabled).
void EleccionEstrecha(wxChoice* eleccion);

#endif
