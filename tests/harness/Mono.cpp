/*
 * Drives a dialog through a seeded random walk. Each step lists the direct children that are
 * shown, enabled and not top-level (buttons, radio buttons, choices, spin buttons, grids, editable
 * text fields), picks one from a splitmix64 stream and acts on it through the Eventos helpers.
 * TextoAlAzar draws field and cell texts from the same stream, so a seed and a dialog repeat the
 * same choices. A watchdog thread is told before and after each action and aborts the process when
 * one does not return in time. The walk stops at the first test failure, naming seed and step.
 */
#include "Mono.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include "Arnes.h"

namespace
{
// splitmix64: tiny, seedable and the same on every machine.
unsigned long long Siguiente(unsigned long long& s)
{
    // The state advances in place by a fixed odd increment, then two xor-shift-multiply rounds mix
    // it, so successive calls give different values from one state.
    unsigned long long z = (s += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int Azar(unsigned long long& s, int n)
{
    // n must be positive: 0 would divide by zero. Azar(s, 2) gives 0 or 1.
    return static_cast<int>(Siguiente(s) % static_cast<unsigned long long>(n));
}

// Blanks, numbers, expressions, malformed syntax and extreme magnitudes, picked by index in the
// default case below.
const char* const kTextos[] = {
    "", " ", "   ", "0", "1", "2", "3", "10", "-1", "0.5", "1/2", "1/0", "0/0", "-0",
    "x", "x^2-2", "x-0.5", "sen(x)", "log(x)", "sqr(x)", "exp(x)", "abs(x)", "rcb(x)",
    "3*x^2-sen(x)/2", "2^3^2", "-2^2", "2--3", "1e308", "1e-308", "9999999999999999999999",
    "0.0000000000000000001", "100000", "99999", "1000000", "0.00001", "2..4", "2++4", "()",
    "(x", "x)", "abc", "sqrt(4)", "2x", "x y", "1,5", "SEN(X)", "#", "-", "+", ".", "x^x^x^x",
    "exp(exp(exp(x)))", "10^308*10", "tan(1.5707963267948966)", "asn(2)", "cei(-0.5)",
};

wxString TextoLargo(unsigned long long& s, size_t n)
{
    wxString t;
    t.reserve(n);
    // One coin flip fixes the alphabet for the whole text: the 22 expression characters (indices
    // 0..21, the terminator excluded) or code points 1..0x2ff.
    const bool expresion = Azar(s, 2) == 0;
    for (size_t i = 0; i < n; ++i)
        t += expresion ? wxUniChar("x+-*/^().0123456789sen"[Azar(s, 22)])
                       : wxUniChar(1 + Azar(s, 0x2ff));
    return t;
}
}  // namespace

wxString TextoAlAzar(unsigned long long& s)
{
    // Ten ways: cases 0, 1 and 5 one in ten each, the small numbers of 2..4 three in ten, and the
    // fixed table (6..9) four in ten.
    switch (Azar(s, 10))
    {
    case 0:  // control and non-ASCII characters
    {
        wxString t;
        const int n = 1 + Azar(s, 12);
        for (int i = 0; i < n; ++i)
            t += wxUniChar(1 + Azar(s, 0x17f));
        return t;
    }
    case 1:
        // One in eight of these texts is 100000 characters long, the rest 1..300.
        return Azar(s, 8) == 0 ? TextoLargo(s, 100000) : TextoLargo(s, 1 + Azar(s, 300));
    case 2:
    case 3:
    case 4:  // a small number, so that whole forms come out valid often enough
        // Values from -5 to 24.
        return wxString::Format(wxT("%d"), Azar(s, 30) - 5);
    case 5:  // a plain number, of any size
    {
        // A mantissa of -1000..999 scaled by 2 to the -40..39: 500 with exponent -3 gives 62.5. It
        // is written in the C locale with a precision of 0..11 digits.
        const double v = std::ldexp(static_cast<double>(Azar(s, 2000)) - 1000.0, Azar(s, 80) - 40);
        return wxString::FromCDouble(v, Azar(s, 12));
    }
    default:
        return wxString::FromUTF8(kTextos[Azar(s, sizeof kTextos / sizeof kTextos[0])]);
    }
}

OpcionesMono OpcionesDelEntorno(unsigned semilla, int acciones)
{
    OpcionesMono op;
    op.semilla = semilla;
    op.acciones = acciones;
    // A value that is not a number reads as 0, by strtoul and atoi alike.
    if (const char* s = std::getenv("MONO_SEMILLA"))
        op.semilla = static_cast<unsigned>(std::strtoul(s, nullptr, 10));
    if (const char* a = std::getenv("MONO_ACCIONES"))
        op.acciones = std::atoi(a);
    return op;
}

namespace
{
// Only direct children are listed; controls inside a nested panel are never picked.
void Controles(wxWindow* w, std::vector<wxWindow*>& v)
{
    for (wxWindow* hijo : w->GetChildren())
    {
        if (hijo->IsTopLevel())
            continue;  // boxes and other dialogs are not part of this one
        // IsEnabled also reflects the parent's state, so a control under a disabled parent is
        // skipped.
        if (!hijo->IsShown() || !hijo->IsEnabled())
            continue;
        if (dynamic_cast<wxButton*>(hijo) || dynamic_cast<wxRadioButton*>(hijo) ||
            dynamic_cast<wxChoice*>(hijo) || dynamic_cast<wxSpinButton*>(hijo) ||
            dynamic_cast<wxGrid*>(hijo))
            v.push_back(hijo);
        else if (auto* t = dynamic_cast<wxTextCtrl*>(hijo))
        {
            // A read-only field takes no typing, so it is no candidate.
            if (t->IsEditable())
                v.push_back(hijo);
        }
    }
}

// Acts on one control; returns what it did, for the failure message.
std::string Actua(wxWindow* w, unsigned long long& s)
{
    const std::string nombre = w->GetName().utf8_str().data();
    if (auto* b = dynamic_cast<wxButton*>(w))
    {
        Pulsa(b);
        return "button " + nombre;
    }
    if (auto* r = dynamic_cast<wxRadioButton*>(w))
    {
        EligeRadio(r);
        return "radio " + nombre;
    }
    if (auto* c = dynamic_cast<wxChoice*>(w))
    {
        if (c->GetCount() == 0)
            return "empty choice " + nombre;
        // Any item, the current one included, so the event may repeat a selection.
        const int n = Azar(s, static_cast<int>(c->GetCount()));
        EligeOpcion(c, n);
        return "choice " + nombre + " item " + std::to_string(n);
    }
    if (auto* b = dynamic_cast<wxSpinButton*>(w))
    {
        // A step of one either way; past a bound the value stays. At max 10 with step +1, v is 11,
        // out of range, so Gira sends 10 again.
        const int paso = Azar(s, 2) ? 1 : -1;
        int v = b->GetValue() + paso;
        if (v < b->GetMin() || v > b->GetMax())
            v = b->GetValue();
        Gira(b, v);
        return "spin " + nombre + " to " + std::to_string(v);
    }
    if (auto* t = dynamic_cast<wxTextCtrl*>(w))
    {
        const wxString texto = TextoAlAzar(s);
        // Set directly with SetValue, not through Envia: the text-changed event comes from the
        // control itself.
        t->SetValue(texto);
        return "text " + nombre + " (" + std::to_string(texto.length()) + " chars)";
    }
    if (auto* g = dynamic_cast<wxGrid*>(w))
    {
        // An empty grid returns early, since Azar with 0 would divide by zero.
        if (g->GetNumberRows() == 0 || g->GetNumberCols() == 0)
            return "empty grid";
        const int fila = Azar(s, g->GetNumberRows());
        const int col = Azar(s, g->GetNumberCols());
        // Both the cell's and the whole grid's read-only state are checked.
        if (g->IsReadOnly(fila, col) || !g->IsEditable())
            return "read-only cell";
        const wxString texto = TextoAlAzar(s);
        EditaCelda(g, fila, col, texto);
        return "cell (" + std::to_string(fila) + "," + std::to_string(col) + ")";
    }
    return "nothing";
}
}  // namespace

namespace
{
// Ends the process when one action has not returned in time. A hung handler
// never gives control back to the walk, so only another thread can report it.
class Vigia
{
public:
    // hilo is the last field, so every other field is built before the thread starts and reads
    // them.
    Vigia(unsigned semilla, int segundos) : semilla(semilla), limite(segundos), hilo([this] { Vigila(); }) {}
    // fin is set under the lock and the thread woken, so join does not wait out a full limit.
    ~Vigia()
    {
        {
            std::lock_guard<std::mutex> l(m);
            fin = true;
        }
        cv.notify_one();
        hilo.join();
    }
    void Empieza(int paso, const std::string& control)
    {
        {
            std::lock_guard<std::mutex> l(m);
            actual = paso;
            que = control;
            // Only a change of vueltas matters to the watcher: each start and end counts as
            // progress and restarts its wait.
            ++vueltas;
        }
        cv.notify_one();
    }
    void Termina()
    {
        {
            std::lock_guard<std::mutex> l(m);
            // actual -1 marks the walk as between actions, which never trips the limit.
            actual = -1;
            ++vueltas;
        }
        cv.notify_one();
    }

private:
    void Vigila()
    {
        std::unique_lock<std::mutex> l(m);
        while (!fin)
        {
            const unsigned long long visto = vueltas;
            // A true predicate means progress or shutdown, so the wait begins again with the new
            // count; a timeout means nothing changed for limite seconds. Each action therefore
            // gets at least the full limit.
            if (cv.wait_for(l, std::chrono::seconds(limite), [&] { return fin || vueltas != visto; }))
                continue;
            if (actual < 0)
                continue;
            std::fprintf(stderr,
                         "random walk: seed %u step %d: %s has not returned after %d s "
                         "(replay with MONO_SEMILLA=%u)\n",
                         semilla, actual, que.c_str(), limite, semilla);
            // Flushes every stream so the message and earlier output survive abort.
            std::fflush(nullptr);
            std::abort();
        }
    }

    const unsigned semilla;
    const int limite;
    std::mutex m;
    std::condition_variable cv;
    unsigned long long vueltas = 0;
    int actual = -1;
    std::string que;
    bool fin = false;
    std::thread hilo;
};
}  // namespace

void RecorreAlAzar(const std::function<wxWindow*()>& crea, const OpcionesMono& op)
{
    // The seed is printed and flushed first, so a crash still leaves it in the log.
    std::printf("random walk: seed %u, %d actions (replay with MONO_SEMILLA=%u)\n", op.semilla,
                op.acciones, op.semilla);
    std::fflush(stdout);
    Vigia vigia(op.semilla, op.vigiaSegundos);
    // The 64-bit state starts from the 32-bit seed; every draw in the walk and in TextoAlAzar
    // advances this one state.
    unsigned long long s = op.semilla;
    wxWindow* dlg = crea();
    for (int paso = 0; paso < op.acciones; ++paso)
    {
        std::vector<wxWindow*> candidatos;
        Controles(dlg, candidatos);
        if (candidatos.empty())
        {
            ADD_FAILURE() << "seed " << op.semilla << " step " << paso << ": nothing left to use";
            break;
        }
        wxWindow* w = candidatos[Azar(s, static_cast<int>(candidatos.size()))];
        // The control is described before acting, so a hang report names it even if the action
        // never returns.
        vigia.Empieza(paso, std::string(wxString(w->GetClassInfo()->GetClassName()).utf8_str().data()) + " " +
                                w->GetName().utf8_str().data());
        const std::string hecho = Actua(w, s);
        vigia.Termina();
        // HasFailure covers the whole current test, so toolkit assertions and GTK criticals
        // reported by the harness during the action also stop the walk here.
        if (::testing::Test::HasFailure())
        {
            ADD_FAILURE() << "first failure at seed " << op.semilla << " step " << paso << ": "
                          << hecho;
            break;
        }
        // The exit button closes the dialog: start again with a new one.
        if (wxTheApp->IsScheduledForDestruction(dlg))
        {
            // Pending deletions are run first, so the closed dialog is gone before crea builds its
            // successor.
            BorraPendientes();
            dlg = crea();
        }
    }
    dlg->Destroy();
    // Deletes the last dialog now rather than at the next idle time.
    BorraPendientes();
}
