/*
 * Declares the application class whose start-up opens the dialog.
 */
#ifndef POLIDIF_APP_H
#define POLIDIF_APP_H

#include <wx/app.h>

class PolidifDlgApp : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(PolidifDlgApp);

#endif
