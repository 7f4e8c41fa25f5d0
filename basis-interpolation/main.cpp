// Linux has no WinMain: hand the toolkit only the program's name, so whatever
// the user types on the command line is ignored.

#include <wx/app.h>
#include <wx/init.h>

// Provided by wxIMPLEMENT_APP_NO_MAIN in the dialog library. Naming it here
// also keeps the linker from dropping that object file from the archive.
extern wxAppConsole* wxCreateApp();

int main(int argc, char** argv)
{
    wxApp::SetInitializerFunction(wxCreateApp);

    char nombre[] = "Cardipol";
    char* programa = (argc > 0 && argv[0] != nullptr) ? argv[0] : nombre;
    char* argumentos[] = {programa, nullptr};
    int cuantos = 1;
    return wxEntry(cuantos, argumentos);
}
