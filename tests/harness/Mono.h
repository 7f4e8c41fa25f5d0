#ifndef MONO_H
#define MONO_H

// A seeded random walk through a dialog: every step picks one enabled, shown
// control (button, radio button, choice item, spin step, text field, grid
// cell) and acts on it as a user would. Boxes must be answered by a
// RegistroCajas; a toolkit assertion or GTK critical fails the test through
// the harness, a crash or sanitizer report ends the process, and so does a
// handler that has not returned after `vigiaSegundos` (reporting the seed).

#include <functional>
#include <string>

#include <wx/window.h>

struct OpcionesMono
{
    unsigned semilla = 1;
    int acciones = 1000;
    // Only a hang trips it: load or a sanitizer slows handlers by far less.
    int vigiaSegundos = 60;
};

// The seed and count from MONO_SEMILLA / MONO_ACCIONES when set, for replays
// and long runs; otherwise the given defaults.
OpcionesMono OpcionesDelEntorno(unsigned semilla, int acciones);

// Runs the walk. `crea` builds a fresh dialog; it is called again whenever the
// dialog closes itself (its exit button). Failures name the seed and the step.
void RecorreAlAzar(const std::function<wxWindow*()>& crea, const OpcionesMono& op);

// One random text of the kinds users type (numbers, expressions, faults,
// blanks, non-ASCII and control bytes, huge texts); exposed for tests.
wxString TextoAlAzar(unsigned long long& estado);

#endif
