#ifndef GTK_H
#define GTK_H

// The few things the dialogs ask of GTK itself, behind plain calls: the only
// unit that includes GTK's headers. Outside GTK 3 each does nothing.

class wxTextCtrl;
class wxWindow;
class wxSize;

// True while GTK handles a Tab key press (Shift+Tab: atras), the key that moves
// the focus from control to control.
bool TabPulsado(bool& atras);

// The entry keeps only the first line of a paste.
void TruncaLineas(wxTextCtrl* campo);

// The control takes the screen's style-sheet rules written for `nombre`; the
// sheet, `hoja`, is put on the screen at the first call.
void EstiloConNombre(wxWindow* control, const char* nombre, const char* hoja);

// A dialog the user cannot resize keeps this client size even past its monitor.
void TamanoFijo(wxWindow* dialogo, const wxSize& cliente);

// The window's scroll bars stand beside its content and show at rest, GTK's
// classic bars, not the overlay bars drawn over its last pixels while the
// pointer is there.
void BarrasClasicas(wxWindow* ventana);

// The room the window's own scroll bars take from its content while shown: the
// vertical bar's width and the horizontal bar's height, none for a bar that it
// never shows (for overlay bars, the room they would lie over).
wxSize GruesoBarras(wxWindow* ventana);

// Every message box GTK shows from now on is at least as wide as its caption
// needs in a window manager's title bar.
void CajasAnchasParaSuTitulo();

#endif
