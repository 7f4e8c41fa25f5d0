/*
 * Sets up the application without a main of its own; OnInit opens the dialog, makes it the top
 * window and shows it.
 */
#include "ZEZODEDOVEza.h"

#include "VIZUDIZUROzo.h"

wxIMPLEMENT_APP_NO_MAIN(VODUZOZERIduDov);

bool VODUZOZERIduDov::OnInit()
{
    VIZUDIZUROzo* dialog = new VIZUDIZUROzo(nullptr, 1, wxT("VEDAVEDIV"), wxDefaultPosition,
                                            wxDefaultSize, VIZUDIZUROzo_STYLE);
    SetTopWindow(dialog);
    dialog->Show(true);
    return true;
}

int VODUZOZERIduDov::OnExit()
{
    return 0;
}
