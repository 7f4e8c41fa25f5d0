/*
 * Starts the application by opening the Sumarea dialog as its parentless top window; the macro
 * used here defines no main function.
 */
#include "SumareaApp.h"

#include "SumareaDlg.h"

wxIMPLEMENT_APP_NO_MAIN(SumareaDlgApp);

bool SumareaDlgApp::OnInit()
{
    SumareaDlg* dialog = new SumareaDlg(nullptr, 1, _(L"Sumarea"), wxDefaultPosition, wxDefaultSize,
                                        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxDIALOG_NO_PARENT);
    SetTopWindow(dialog);
    dialog->Show(true);
    return true;
}

int SumareaDlgApp::OnExit()
{
    return 0;
}
