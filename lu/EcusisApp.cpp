/*
 * Creates the LU dialog as the top window and shows it at start.
 */
#include "EcusisApp.h"
#include "EcusisDlg.h"

wxIMPLEMENT_APP_NO_MAIN(EcusisDlgApp);

bool EcusisDlgApp::OnInit()
{
    EcusisDlg* dialog = new EcusisDlg(nullptr);
    SetTopWindow(dialog);
    dialog->Show(true);
    return true;
}

int EcusisDlgApp::OnExit()
{
    return 0;
}
