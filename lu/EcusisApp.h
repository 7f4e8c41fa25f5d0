#ifndef ECUSISAPP_H
#define ECUSISAPP_H

#include <wx/app.h>

class EcusisDlgApp : public wxApp
{
public:
    ~EcusisDlgApp() override = default;
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(EcusisDlgApp);

// The factory that wxIMPLEMENT_APP_NO_MAIN defines in EcusisApp.cpp.
wxAppConsole* wxCreateApp();

#endif
