/*
 * Declares the application class, and through wxDECLARE_APP its accessor for other units.
 */
#ifndef ZEZODEDOVEZA_H
#define ZEZODEDOVEZA_H

#include <wx/app.h>

class VODUZOZERIduDov : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(VODUZOZERIduDov);

#endif
