/*
 * Starts the program by creating the Polidif dialog with no parent, making it the top window and
 * showing it. wxIMPLEMENT_APP_NO_MAIN defines no main of its own.
 */
#include "PolidifApp.h"

#include "PolidifDlg.h"

wxIMPLEMENT_APP_NO_MAIN(PolidifDlgApp);

bool PolidifDlgApp::OnInit()
{
    PolidifDlg* dialogo = new PolidifDlg(nullptr, 1, _(L"Polidif"), wxDefaultPosition, wxDefaultSize,
                                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX |
                                             wxDIALOG_NO_PARENT);
    SetTopWindow(dialogo);
    dialogo->Show(true);
    return true;
}

int PolidifDlgApp::OnExit()
{
    return 0;
}
