// The heavy paths of one dialog, timed through its own event table under a
// real X server: "Tabular" beside a bare SetCellValue fill of the same texts,
// the bisection to EMP 0, the order-10 LU, and building + showing the dialog
// beside a one-button wxDialog. One program per executable (BANCO_SUMAREA,
// BANCO_VEDAVEDIV, BANCO_POLIDIF, BANCO_CARDIPOL or BANCO_ECUSIS): each
// program's units are written for a process of their own.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "Eventos.h"

#if defined(BANCO_SUMAREA)
#include "SumareaDlg.h"
using Dialogo = SumareaDlg;
#elif defined(BANCO_VEDAVEDIV)
#include "VIZUDIZUROzo.h"
using Dialogo = VIZUDIZUROzo;
#elif defined(BANCO_POLIDIF)
#include "PolidifDlg.h"
using Dialogo = PolidifDlg;
#elif defined(BANCO_CARDIPOL)
#include "CardipolDlg.h"
using Dialogo = CardipolDlg;
#elif defined(BANCO_ECUSIS)
#include "EcusisDlg.h"
using Dialogo = EcusisDlg;
#else
#error "choose the program: BANCO_SUMAREA, BANCO_VEDAVEDIV, BANCO_POLIDIF, BANCO_CARDIPOL or BANCO_ECUSIS"
#endif

namespace
{

// --- the toolkit and its boxes ------------------------------------------------

class AppBanco : public wxApp
{
public:
    bool OnInit() override { return true; }
    void BorraPendientes() { DeletePendingObjects(); }
};

AppBanco* app = nullptr;

// Every box is counted and answered at once: a timed press that shows one is
// not the path being measured.
class CuentaCajas : public wxModalDialogHook
{
public:
    int vistas = 0;
    wxString ultima;

protected:
    int Enter(wxDialog* dialogo) override
    {
        ++vistas;
        ultima = dialogo->GetTitle();
        if (auto* m = dynamic_cast<wxMessageDialogBase*>(dialogo))
            ultima = m->GetMessage();
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

CuentaCajas* cajas = nullptr;

[[noreturn]] void Falla(const char* que, const wxString& nombre)
{
    std::fprintf(stderr, "dialogos_bench: %s %s\n", que, static_cast<const char*>(nombre.utf8_str()));
    std::exit(1);
}

void AvisaAserto(const wxString& archivo, int linea, const wxString& funcion, const wxString& condicion,
                 const wxString& mensaje)
{
    std::fprintf(stderr, "toolkit assertion %s:%d in %s: %s %s\n", static_cast<const char*>(archivo.utf8_str()),
                 linea, static_cast<const char*>(funcion.utf8_str()),
                 static_cast<const char*>(condicion.utf8_str()), static_cast<const char*>(mensaje.utf8_str()));
}

// --- events through the dialog's table -----------------------------------------

template <typename T>
T* Control(wxWindow* dlg, const wxString& nombre)
{
    T* t = dynamic_cast<T*>(dlg->FindWindow(nombre));
    if (!t)
        Falla("no control", nombre);
    return t;
}

template <typename T>
T* Control(wxWindow* dlg, int id)
{
    T* t = dynamic_cast<T*>(dlg->FindWindow(id));
    if (!t)
        Falla("no control with id", wxString::Format(wxT("%d"), id));
    return t;
}

void Pulsa(wxWindow* dlg, const wxString& nombre)
{
    auto* b = Control<wxButton>(dlg, nombre);
    if (!b->IsShown() || !b->IsEnabled())
        Falla("a user cannot press", nombre);
    ::Pulsa(b);
}

[[maybe_unused]] void EligeOpcion(wxWindow* dlg, const wxString& nombre, int n)
{
    auto* c = Control<wxChoice>(dlg, nombre);
    if (!c->IsShown() || !c->IsEnabled() || n >= static_cast<int>(c->GetCount()))
        Falla("a user cannot choose in", nombre);
    ::EligeOpcion(c, n);
}

void Escribe(wxWindow* dlg, const wxString& nombre, const wxString& texto)
{
    Control<wxTextCtrl>(dlg, nombre)->SetValue(texto);
}

[[maybe_unused]] bool Habilitado(wxWindow* dlg, const wxString& nombre)
{
    return Control<wxWindow>(dlg, nombre)->IsEnabled();
}

Dialogo* NuevoDialogo()
{
    auto* d = new Dialogo(nullptr);
    d->Show(true);
    return d;
}

void Destruye(wxDialog* d)
{
    d->Destroy();
    app->BorraPendientes();
}

// --- each program's way to a table of `filas` rows of x^2-10*x from 0 by 1 ------
// (values below, at and above zero: all three colours are written)

// Grids by id, as the tests find them: the keyboard order moves windows in the
// list of children, so "the first grid" is not the first one built.

#if defined(BANCO_SUMAREA)
wxGrid* GridTabla(wxWindow* dlg) { return Control<wxGrid>(dlg, 1011); }
void PreparaTabla(wxWindow* dlg, int filas)
{
    // After a table "Tabular" waits for "Modificar Parámetros".
    if (Habilitado(dlg, wxT("WxButton6")))
        Pulsa(dlg, wxT("WxButton6"));
    Escribe(dlg, wxT("WxEdit1"), wxT("x^2-10*x"));
    Escribe(dlg, wxT("WxEdit2"), wxT("0"));
    Escribe(dlg, wxT("WxEdit3"), wxString::Format(wxT("%d"), filas - 1));
    Escribe(dlg, wxT("WxEdit4"), wxT("1"));
}
const wxString kTabular = wxT("WxButton1");

#elif defined(BANCO_VEDAVEDIV)
wxGrid* GridTabla(wxWindow* dlg) { return Control<wxGrid>(dlg, 1021); }
wxGrid* GridIteraciones(wxWindow* dlg) { return Control<wxGrid>(dlg, 1003); }
void PreparaTabla(wxWindow* dlg, int filas)
{
    if (!Control<wxWindow>(dlg, wxT("WxButton2"))->IsShown())
        Pulsa(dlg, wxT("WxButton4"));
    Escribe(dlg, wxT("WxEdit1"), wxT("x^2-10*x"));
    Escribe(dlg, wxT("WxEdit5"), wxT("0"));
    Escribe(dlg, wxT("WxEdit6"), wxString::Format(wxT("%d"), filas - 1));
    Escribe(dlg, wxT("WxEdit7"), wxT("1"));
}
const wxString kTabular = wxT("WxButton2");

#elif defined(BANCO_POLIDIF)
wxGrid* GridTabla(wxWindow* dlg) { return Control<wxGrid>(dlg, 1030); }
void PreparaTabla(wxWindow* dlg, int filas)
{
    auto* gx = Control<wxGrid>(dlg, 1017);
    auto* gy = Control<wxGrid>(dlg, 1004);
    auto* ajuste = Control<wxGrid>(dlg, 1011);
    if (gy->GetNumberRows() != 3)
    {
        if (!Habilitado(dlg, wxT("WxChoice1")))
            Pulsa(dlg, wxT("WxButton1"));
        EligeOpcion(dlg, wxT("WxChoice1"), 0);
        const wxString x[] = {wxT("0"), wxT("1"), wxT("2")};
        const wxString y[] = {wxT("0"), wxT("-9"), wxT("-16")};
        for (int i = 0; i < 3; ++i)
        {
            gx->SetCellValue(i, 0, x[i]);
            gy->SetCellValue(i, 0, y[i]);
        }
        Pulsa(dlg, wxT("WxButton2"));
        if (!Habilitado(dlg, wxT("WxChoice2")))
            Pulsa(dlg, wxT("WxButton5"));
        EligeOpcion(dlg, wxT("WxChoice2"), 0);
        for (int i = 0; i < 3; ++i)
            ajuste->SetCellValue(i, 0, wxString::Format(wxT("%d"), i + 1));
        Pulsa(dlg, wxT("WxButton6"));
        Pulsa(dlg, wxT("WxButton10"));
    }
    Escribe(dlg, wxT("WxEdit4"), wxT("0"));
    Escribe(dlg, wxT("WxEdit5"), wxString::Format(wxT("%d"), filas - 1));
    Escribe(dlg, wxT("WxEdit6"), wxT("1"));
}
const wxString kTabular = wxT("WxButton11");

#elif defined(BANCO_CARDIPOL)
wxGrid* GridTabla(wxWindow* dlg) { return Control<wxGrid>(dlg, 1024); }
void PreparaTabla(wxWindow* dlg, int filas)
{
    auto* puntos = Control<wxGrid>(dlg, 1001);
    if (puntos->GetNumberRows() != 3)
    {
        Pulsa(dlg, wxT("WxButton1"));
        EligeOpcion(dlg, wxT("WxChoice1"), 0);
        const wxString xy[3][2] = {{wxT("0"), wxT("0")}, {wxT("1"), wxT("-9")}, {wxT("2"), wxT("-16")}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                puntos->SetCellValue(i, j, xy[i][j]);
        Pulsa(dlg, wxT("WxButton2"));
    }
    if (!Control<wxWindow>(dlg, wxT("WxButton8"))->IsShown())
        Pulsa(dlg, wxT("WxButton7"));
    Escribe(dlg, wxT("WxEdit4"), wxT("0"));
    Escribe(dlg, wxT("WxEdit5"), wxString::Format(wxT("%d"), filas - 1));
    Escribe(dlg, wxT("WxEdit6"), wxT("1"));
}
const wxString kTabular = wxT("WxButton8");

#endif

// --- tabulation -------------------------------------------------------------------

#if !defined(BANCO_ECUSIS)
// The grid as a fresh dialog has it: 14 rows (the handler's own trim of a long
// table is not part of writing a new one).
void VuelveACatorce(wxGrid* g)
{
    g->BeginBatch();
    if (g->GetNumberRows() > 14)
        g->DeleteRows(14, g->GetNumberRows() - 14);
    g->ClearGrid();
    g->EndBatch();
}

// Runs the handler once and checks that it wrote the whole table, silently.
bool TablaCompleta(Dialogo* dlg, int filas, benchmark::State& estado)
{
    wxGrid* g = GridTabla(dlg);
    if (cajas->vistas != 0)
    {
        estado.SkipWithError(static_cast<const char*>(("box shown: " + cajas->ultima).utf8_str()));
        return false;
    }
    if (g->GetNumberRows() < filas || g->GetCellValue(filas - 1, 0).empty() ||
        (g->GetNumberRows() > filas && !g->GetCellValue(filas, 0).empty()))
    {
        estado.SkipWithError("the table does not have the rows asked for");
        return false;
    }
    return true;
}

// The program's own "Tabular" handler, sent through the dialog's event table.
void BM_Tabular(benchmark::State& estado)
{
    const int filas = static_cast<int>(estado.range(0));
    Dialogo* dlg = NuevoDialogo();
    wxGrid* g = GridTabla(dlg);
    cajas->vistas = 0;
    for (auto _ : estado)
    {
        estado.PauseTiming();
        PreparaTabla(dlg, filas);
        VuelveACatorce(g);
        cajas->vistas = 0;
        estado.ResumeTiming();

        Pulsa(dlg, kTabular);

        estado.PauseTiming();
        // once an error is set the timer may not be resumed
        if (!TablaCompleta(dlg, filas, estado))
            break;
        estado.ResumeTiming();
    }
    estado.SetItemsProcessed(estado.iterations() * filas);
    Destruye(dlg);
}

// The same texts written into the same grid with nothing but SetCellValue
// (rows already there, cells emptied by ClearGrid), in one batch as the handler.
void BM_LlenadoDirecto(benchmark::State& estado)
{
    const int filas = static_cast<int>(estado.range(0));
    Dialogo* dlg = NuevoDialogo();
    wxGrid* g = GridTabla(dlg);
    PreparaTabla(dlg, filas);
    VuelveACatorce(g);
    cajas->vistas = 0;
    Pulsa(dlg, kTabular);
    if (!TablaCompleta(dlg, filas, estado))
    {
        Destruye(dlg);
        return;
    }
    std::vector<wxString> textos;
    textos.reserve(2 * static_cast<std::size_t>(filas));
    for (int r = 0; r < filas; ++r)
    {
        textos.push_back(g->GetCellValue(r, 0));
        textos.push_back(g->GetCellValue(r, 1));
    }
    for (auto _ : estado)
    {
        estado.PauseTiming();
        g->ClearGrid();
        estado.ResumeTiming();

        g->BeginBatch();
        for (int r = 0; r < filas; ++r)
        {
            g->SetCellValue(r, 0, textos[2 * static_cast<std::size_t>(r)]);
            g->SetCellValue(r, 1, textos[2 * static_cast<std::size_t>(r) + 1]);
        }
        g->EndBatch();
    }
    if (g->GetCellValue(filas - 1, 1) != textos.back())
        estado.SkipWithError("the bare fill lost a text");
    estado.SetItemsProcessed(estado.iterations() * filas);
    Destruye(dlg);
}

void Filas(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(BM_Tabular)->Apply(Filas);
BENCHMARK(BM_LlenadoDirecto)->Apply(Filas);
#endif

// --- the other heavy presses --------------------------------------------------------

#if defined(BANCO_VEDAVEDIV)
// "Calcular" of x^2-2 on [1, 2] with EMP 0: it runs until the midpoint stops moving.
void BM_BiseccionEmpCero(benchmark::State& estado)
{
    Dialogo* dlg = NuevoDialogo();
    Escribe(dlg, wxT("WxEdit1"), wxT("x^2-2"));
    Escribe(dlg, wxT("WxEdit2"), wxT("1"));
    Escribe(dlg, wxT("WxEdit3"), wxT("2"));
    Escribe(dlg, wxT("WxEdit4"), wxT("0"));
    cajas->vistas = 0;
    for (auto _ : estado)
        Pulsa(dlg, wxT("WxButton1"));
    const wxString raiz = Control<wxTextCtrl>(dlg, wxT("WxEdit15"))->GetValue();
    if (cajas->vistas != 0 || !raiz.StartsWith(wxT("1.41421356")))
        estado.SkipWithError("the bisection did not reach sqrt(2) silently");
    estado.counters["filas"] = GridIteraciones(dlg)->GetNumberRows();
    Destruye(dlg);
}
BENCHMARK(BM_BiseccionEmpCero)->Unit(benchmark::kMicrosecond)->UseRealTime();
#endif

#if defined(BANCO_ECUSIS)
// "Calcular" of an order-10 system typed in all 110 cells (diagonally dominant:
// no zero pivot on the way).
void BM_LUOrden10(benchmark::State& estado)
{
    Dialogo* dlg = NuevoDialogo();
    Pulsa(dlg, wxT("WxButton1"));
    EligeOpcion(dlg, wxT("WxChoice1"), 7);
    auto* a = Control<wxGrid>(dlg, 1001);
    auto* b = Control<wxGrid>(dlg, 1006);
    auto* x = Control<wxGrid>(dlg, 1008);
    if (a->GetNumberRows() != 10 || a->GetNumberCols() != 10 || b->GetNumberRows() != 10)
        Falla("order 10 was not set in", dlg->GetName());
    for (int i = 0; i < 10; ++i)
    {
        for (int j = 0; j < 10; ++j)
            a->SetCellValue(i, j, i == j ? wxT("10") : wxString::Format(wxT("1/%d"), i + j + 1));
        b->SetCellValue(i, 0, wxString::Format(wxT("%d"), i + 1));
    }
    cajas->vistas = 0;
    for (auto _ : estado)
        Pulsa(dlg, wxT("WxButton4"));
    if (cajas->vistas != 0 || x->GetCellValue(9, 0).empty() || x->GetCellValue(9, 0).Contains(wxT("nan")))
        estado.SkipWithError("the order-10 system was not solved silently");
    Destruye(dlg);
}
BENCHMARK(BM_LUOrden10)->Unit(benchmark::kMicrosecond)->UseRealTime();
#endif

// --- building and showing ----------------------------------------------------------

// The program's dialog as OnInit builds it, shown; destroyed outside the timing.
void BM_Dialogo(benchmark::State& estado)
{
    for (auto _ : estado)
    {
        Dialogo* d = NuevoDialogo();
        estado.PauseTiming();
        Destruye(d);
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_Dialogo)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: a toolkit dialog with one button, the same style, shown.
void BM_DialogoMinimo(benchmark::State& estado)
{
    for (auto _ : estado)
    {
        auto* d = new wxDialog(nullptr, 1, wxT("Minimo"), wxDefaultPosition, wxDefaultSize,
                               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxDIALOG_NO_PARENT);
        new wxButton(d, wxID_OK, wxT("Aceptar"), wxPoint(8, 8));
        d->Show(true);
        estado.PauseTiming();
        Destruye(d);
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_DialogoMinimo)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    app = new AppBanco;
    wxApp::SetInstance(app);
    int argcWx = 1;
    char* argvWx[] = {argv[0], nullptr};
    if (!wxEntryStart(argcWx, argvWx))
    {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    wxTheApp->SetExitOnFrameDelete(false);
    wxSetAssertHandler(AvisaAserto);
    // Notes of the toolkit (image handlers registered again per dialog) go to stderr, never to a box.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::SetLogLevel(wxLOG_Warning);

    CuentaCajas hook;
    hook.Register();
    cajas = &hook;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    hook.Unregister();

    app->BorraPendientes();
    wxEntryCleanup();
    return 0;
}
