#include <wx/app.h>

// Provided by wxIMPLEMENT_APP_NO_MAIN in PolidifApp.cpp. Naming it here also
// keeps that object in the link: nothing else in this file refers to it.
wxAppConsole* wxCreateApp();

// The program takes no arguments: the toolkit sees only the program name.
int main(int argc, char** argv)
{
    (void)argc;
    wxApp::SetInitializerFunction(wxCreateApp);
    int uno = 1;
    char* argumentos[] = {argv[0], nullptr};
    return wxEntry(uno, argumentos);
}
