#include "SumareaApp.h"

// The program takes no arguments: only its name reaches the toolkit.
int main(int argc, char** argv)
{
    // Naming the factory also pulls the application out of its static library.
    wxApp::SetInitializerFunction(wxCreateApp);
    int argcPrograma = argc > 0 ? 1 : 0;
    char* argvPrograma[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    return wxEntry(argcPrograma, argvPrograma);
}
