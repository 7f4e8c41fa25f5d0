#ifndef CAMPOS_H
#define CAMPOS_H

// The dialogs' one-line fields: how they read, take a paste, show a result and
// list the faulty cells of a grid.

#include <vector>

#include <wx/string.h>

class wxChoice;
class wxFont;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

// The first line of a text field, as the handlers read it.
wxString PrimeraLinea(const wxTextCtrl* campo);

// A one-line field keeps one line of a paste, the line it shows: GTK would keep
// the newlines out of sight and the reader would run the lines together.
void UnaLinea(wxTextCtrl* campo);
// The same for every one-line field of a dialog, each of which shows its start
// (the sign and the leading digits) once the focus leaves it.
void CamposDeUnaLinea(wxWindow* dialogo);

// The width a one-line entry needs to show a text in the font whole: the text
// plus the entry's frame and padding, which GTK reports only once it is shown.
int AnchoEnCampo(wxWindow* campo, const wxFont& fuente, const wxString& texto);

// Puts a result in a one-line field in place of what it showed, from its start:
// sign and leading digits, or a polynomial's leading term, rather than its end.
void MuestraTexto(wxTextCtrl* campo, const wxString& texto);

// A polynomial's text (TextoPolinomio) shown in a field the same way.
void TextoPolinomio(wxTextCtrl* campo, const std::vector<double>& c, int n, int decimales);

// 4 while the choice has no selection, otherwise its index plus `base`.
int DecimalesElegidos(const wxChoice* eleccion, int base);

// --- the list of faulty cells -----------------------------------------------------

enum class FormatoCelda
{
    FilaColumna,   // "(r,c) "
    SoloFila,      // "(r) "
    FilaCero       // "(r,0) "
};

// Enables the list and its "Error en:" caption and appends one entry.
void ListaCeldasInvalidas(wxTextCtrl* lista, wxStaticText* titulo, int fila, int columna,
                          FormatoCelda formato);

// Empties and disables the list and its caption before the cells are checked again.
void VaciaListaCeldas(wxTextCtrl* lista, wxStaticText* titulo);

#endif
