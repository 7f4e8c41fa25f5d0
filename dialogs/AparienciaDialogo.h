#ifndef APARIENCIA_DIALOGO_H
#define APARIENCIA_DIALOGO_H

// How the dialogs look on GTK: fonts, and the style sheet for disabled and
// narrow controls.

#include <wx/font.h>
#include <wx/string.h>

class wxChoice;
class wxWindow;

// --- fonts --------------------------------------------------------------------

// The dialogs' places are sized for the faces they name: a missing one (Segoe UI
// and the like) falls back to "Arial", whose metric twin is installed.
wxFont Fuente(int puntos, wxFontFamily familia, wxFontStyle estilo, wxFontWeight peso,
              bool subrayado = false, const wxString& cara = wxT("Arial"));

// The dialogs' fonts, of the swiss family, in "Arial" unless a face is named.
// Upright and regular, 11 points unless given.
wxFont FuenteNormal(int puntos = 11);
// Italic and regular, 11 points unless given.
wxFont FuenteCursiva(int puntos = 11);
// Italic and bold, 11 points.
wxFont FuenteCursivaNegrita();
// Bold "Segoe UI Semibold", 11 points: italic for titles, upright for headings.
wxFont FuenteSeminegrita(wxFontStyle estilo = wxFONTSTYLE_ITALIC);
// Upright bold "Segoe UI Light", 10 points.
wxFont FuenteLigera();
// The credit line, bold "Calibri" at 11 points: some programs show it upright,
// others italic.
wxFont FuenteCredito(wxFontStyle estilo);

// --- GTK's look -----------------------------------------------------------------

// GTK keeps a control's own text colour when it is disabled, so a disabled red
// label looks as live as an enabled one: this control greys when disabled.
void GrisCuandoInactivo(wxWindow* control);

// A choice narrower than GTK's natural width shows only its arrow: slimmer
// padding lets the chosen item show at the width the layout gives (it also
// greys when disabled).
void EleccionEstrecha(wxChoice* eleccion);

#endif
