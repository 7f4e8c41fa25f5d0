/*
 * Declares the application class whose start hook opens the LU dialog.
 */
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

#endif
