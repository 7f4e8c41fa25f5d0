#include "Arranque.h"

#include <string>

#include <wx/init.h>

int EjecutaPrograma(int argc, char** argv, wxAppInitializerFunction crea, const char* nombre)
{
    wxApp::SetInitializerFunction(crea);
    // wxEntry runs the whole application, so these outlive it.
    std::string programa = argc > 0 && argv != nullptr && argv[0] != nullptr ? argv[0] : nombre;
    char* argumentos[] = {programa.data(), nullptr};
    int cuantos = 1;
    return wxEntry(cuantos, argumentos);
}
