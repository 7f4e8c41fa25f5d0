#include "EcusisApp.h"

// The toolkit gets the program name only: the user's command line is ignored.
int main(int, char** argv)
{
    // The factory lives in the dialog library; naming it keeps it in the link.
    wxApp::SetInitializerFunction(wxCreateApp);

    char* argumentos[] = {argv[0], nullptr};
    int cuenta = 1;
    return wxEntry(cuenta, argumentos);
}
