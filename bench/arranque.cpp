// Start-up to the first shown dialog, then out at the first idle event: a
// program's own application class (ARRANQUE_SUMAREA, ARRANQUE_VEDAVEDIV,
// ARRANQUE_POLIDIF, ARRANQUE_CARDIPOL, ARRANQUE_ECUSIS) or, with none of them,
// the yardstick: a toolkit dialog with one button. Timed as whole processes.

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/init.h>

#if defined(ARRANQUE_SUMAREA)
#include "SumareaApp.h"
using AppBase = SumareaDlgApp;
#elif defined(ARRANQUE_VEDAVEDIV)
#include "ZEZODEDOVEza.h"
using AppBase = VODUZOZERIduDov;
#elif defined(ARRANQUE_POLIDIF)
#include "PolidifApp.h"
using AppBase = PolidifDlgApp;
#elif defined(ARRANQUE_CARDIPOL)
#include "CardipolApp.h"
using AppBase = CardipolDlgApp;
#elif defined(ARRANQUE_ECUSIS)
#include "EcusisApp.h"
using AppBase = EcusisDlgApp;
#else
class AppBase : public wxApp
{
public:
    bool OnInit() override
    {
        auto* d = new wxDialog(nullptr, 1, wxT("Minimo"), wxDefaultPosition, wxDefaultSize,
                               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxDIALOG_NO_PARENT);
        new wxButton(d, wxID_OK, wxT("Aceptar"), wxPoint(8, 8));
        SetTopWindow(d);
        d->Show(true);
        return true;
    }
};
#endif

namespace
{
class AppArranque : public AppBase
{
public:
    bool OnInit() override
    {
        if (!AppBase::OnInit())
            return false;
        Bind(wxEVT_IDLE, &AppArranque::PrimeraEspera, this);
        return true;
    }

private:
    void PrimeraEspera(wxIdleEvent& ev)
    {
        ev.Skip();
        wxWindow* w = GetTopWindow();
        if (w && w->IsShown())
            ExitMainLoop();
    }
};
}  // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new AppArranque);
    int argcWx = argc > 0 ? 1 : 0;
    char* argvWx[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    return wxEntry(argcWx, argvWx);
}
