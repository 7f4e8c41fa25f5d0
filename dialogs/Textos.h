#ifndef TEXTOS_H
#define TEXTOS_H

// The texts the dialogs read and write: UTF-8 copies for the evaluator and the
// plain-number readers, its Windows-1252 messages, and number and polynomial
// texts. Work texts are sized to the text, so a field or cell of any length and
// any bytes is safe.

#include <string>
#include <vector>

#include <wx/string.h>

// The 8-bit copy of a field or cell: UTF-8 bytes, never the C locale (which
// would turn any non-ASCII text into an empty string).
std::vector<char> CopiaTexto(const wxString& texto);

// The same as a string, up to the first NUL, for the plain-number readers.
std::string TextoPlano(const wxString& texto);

// Windows-1252 bytes (the evaluator's messages) as a Unicode string.
wxString TextoDesde1252(const char* bytes);

// printf's "%*.*f" with width 3, at any precision.
wxString FormatoNumero(double valor, int precision);
// The same into a text a long run of numbers reuses from one to the next.
void EscribeNumero(wxString& destino, double valor, int precision);
// "%d".
wxString FormatoEntero(int valor);

// Text of c[0] + c[1] x + ... + c[n] x^n, highest power first.
wxString TextoPolinomio(const std::vector<double>& c, int n, int decimales);

#endif
