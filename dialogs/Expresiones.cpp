/*
 * Wraps the evaluator for the dialogs and checks the fields a step requires. Each text is copied
 * into a buffer the evaluator reads: VerificaSintaxis only checks it, while CompilaExpresion
 * leaves compiled steps that ValorEn and Calcular run, so a compile must come before any
 * evaluation. AvisaCampos and AvisaFuncion report empty or faulty fields through their boxes.
 */
#include "Expresiones.h"

#include <cmath>

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Campos.h"
#include "Foco.h"
#include "CajaMensaje.h"
#include "Textos.h"

int VerificaSintaxis(Evaluar& ev, const wxString& texto)
{
    return ev.ProcesaTexto(CopiaTexto(texto).data(), Evaluar::CHEQUEA);
}

wxString MensajeSintaxis(Evaluar& ev, int codigo)
{
    char mensaje[84];
    ev.MensajeSintaxis(codigo, mensaje);
    return TextoDesde1252(mensaje);
}

bool CompilaExpresion(Evaluar& ev, const wxString& texto)
{
    return ev.ProcesaTexto(CopiaTexto(texto).data(), Evaluar::COMPILA) != -1;
}

double ValorEn(Evaluar& ev, double x)
{
    // Only 'x' is set before the run, so a text using any other variable reads whatever the
    // evaluator holds for it.
    ev.ValorVariable('x', x);
    return ev.Calcular();
}

double ValorExpresion(Evaluar& ev, const wxString& texto, const double* x)
{
    // A failed rewrite must not leave the previous expression's steps to run.
    if (!CompilaExpresion(ev, texto))
        return std::nan("");
    return x ? ValorEn(ev, *x) : ev.Calcular();
}

std::function<double(double)> FuncionDeX(Evaluar& ev, const wxString& texto)
{
    if (!CompilaExpresion(ev, texto))
        return [](double) { return std::nan(""); };
    // The returned function runs whatever ev last compiled: a later compile on ev changes its
    // results, and ev must outlive it.
    return [&ev](double x) { return ValorEn(ev, x); };
}

// --- required fields -------------------------------------------------------------

RevisionCampos AvisaCampos(Evaluar& ev, std::initializer_list<CampoRequerido> campos,
                           CajaMensaje* siError)
{
    RevisionCampos r;
    for (const CampoRequerido& c : campos)
    {
        // Each empty field shows its own box at once, while syntax faults are only counted here
        // and reported by one box after the loop.
        if (c.campo->IsEmpty())
        {
            // The field is named before its box, so a step in progress can send the focus to it.
            SenalaCampo(c.campo);
            c.siVacio->ShowModal();
            ++r.vacios;
        }
        else if (c.expresion && VerificaSintaxis(ev, PrimeraLinea(c.campo)) != 0)
        {
            // Only the first faulty field is kept, to be named and focused; later ones only add to
            // the count.
            if (r.conError++ == 0)
                r.primerConError = c.campo;
        }
    }
    if (siError && r.conError != 0)
    {
        SenalaCampo(r.primerConError);
        siError->ShowModal();
    }
    return r;
}

bool AvisaFuncion(Evaluar& ev, const CampoFuncion& funcion)
{
    if (funcion.campo->IsEmpty())
    {
        funcion.siVacio->ShowModal();
        return false;
    }
    const int codigo = VerificaSintaxis(ev, PrimeraLinea(funcion.campo));
    if (codigo == 0)
        return true;
    funcion.siError->ShowModal();
    // The explanation and its caption are enabled before the text goes in.
    funcion.titulo->Enable(true);
    funcion.explicacion->Enable(true);
    // from its start: the message number first
    MuestraTexto(funcion.explicacion, MensajeSintaxis(ev, codigo));
    return false;
}
