#ifndef EXPRESIONES_H
#define EXPRESIONES_H

// The evaluator as the dialogs use it on a field's or cell's text, and the
// checks of the fields a step requires.

#include <functional>
#include <initializer_list>

#include <wx/string.h>

#include "Evaluar.h"

class CajaMensaje;
class wxStaticText;
class wxTextCtrl;

// The syntax code 0..25 of a field's or cell's text. An empty text normalises
// to "()" and gives 5.
int VerificaSintaxis(Evaluar& ev, const wxString& texto);

// The numbered explanation of a syntax code, ready to show.
wxString MensajeSintaxis(Evaluar& ev, int codigo);

// Compiles a text for later evaluation; false when the unary-minus rewrite
// could not get its work buffer (nothing was compiled then).
bool CompilaExpresion(Evaluar& ev, const wxString& texto);

// Value of the text last compiled, at x (only x is ever set).
double ValorEn(Evaluar& ev, double x);

// Compile and evaluate a constant text, or a function of x at *x.
// Not-a-number when the rewrite fails: stale steps are never run.
double ValorExpresion(Evaluar& ev, const wxString& texto, const double* x = nullptr);

// The text compiled as a function of x, which evaluates through ev; not-a-number
// at every x when the rewrite failed.
std::function<double(double)> FuncionDeX(Evaluar& ev, const wxString& texto);

// --- required fields -------------------------------------------------------------

struct CampoRequerido
{
    wxTextCtrl* campo;
    CajaMensaje* siVacio;     // shown when the field is empty
    bool expresion = true;    // false: a plain number, only its emptiness is checked here
};

struct RevisionCampos
{
    int vacios = 0;           // empty fields, each of which showed its box
    int conError = 0;         // fields whose text failed the syntax check
    wxTextCtrl* primerConError = nullptr;
    bool Validos() const { return vacios == 0 && conError == 0; }
};

// The fields in order: an empty one shows its box, any other is checked; then
// siError, when given, is shown once if a check failed.
RevisionCampos AvisaCampos(Evaluar& ev, std::initializer_list<CampoRequerido> campos,
                           CajaMensaje* siError);

// The function of x a step reads, with its boxes and the field that explains a
// syntax fault.
struct CampoFuncion
{
    wxTextCtrl* campo;
    CajaMensaje* siVacio;      // shown when the field is empty
    CajaMensaje* siError;      // shown for a syntax fault, before the explanation
    wxTextCtrl* explicacion;   // takes the numbered explanation, enabled
    wxStaticText* titulo;      // the explanation's caption, enabled with it
};

// An empty field shows its box and fails; a syntax fault shows its box, then
// the explanation; true only for a function the evaluator accepts.
bool AvisaFuncion(Evaluar& ev, const CampoFuncion& funcion);

#endif
