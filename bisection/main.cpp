#include <wx/app.h>

#include "ZEZODEDOVEza.h"

int main(int argc, char** argv)
{
    // The toolkit gets the program name alone: the user's arguments are ignored.
    static char nombre[] = "VEDAVEDIV";
    char* argumentos[] = {argc > 0 && argv[0] ? argv[0] : nombre, nullptr};
    int cuenta = 1;
    // The application unit lives in the dialog library: naming its factory here
    // keeps the linker from leaving it out.
    wxApp::SetInitializerFunction(wxCreateApp);
    return wxEntry(cuenta, argumentos);
}
