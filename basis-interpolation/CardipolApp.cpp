#include "CardipolApp.h"

#include "CardipolDlg.h"

// The program brings its own main (main.cpp); this provides wxCreateApp and wxGetApp.
wxIMPLEMENT_APP_NO_MAIN(CardipolDlgApp);

bool CardipolDlgApp::OnInit()
{
    CardipolDlg* dialog = new CardipolDlg(nullptr, 1, _(L"Cardipol"), wxDefaultPosition,
                                          wxDefaultSize, CardipolDlg_STYLE);
    SetTopWindow(dialog);
    dialog->Show(true);
    return true;
}

int CardipolDlgApp::OnExit()
{
    return 0;
}
