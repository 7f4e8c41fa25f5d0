/*
 * Declares the application class whose start-up opens the Cardipol dialog as its top window.
 */
#ifndef CARDIPOL_APP_H
#define CARDIPOL_APP_H

#include <wx/app.h>

class CardipolDlgApp : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(CardipolDlgApp);

#endif
