/*
 * Declares the application object whose start-up opens the Sumarea dialog.
 */
#ifndef SUMAREA_APP_H
#define SUMAREA_APP_H

#include <wx/app.h>

class SumareaDlgApp : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(SumareaDlgApp);

#endif
