#ifndef ARRANQUE_H
#define ARRANQUE_H

#include <wx/app.h>

// The whole of each program's main: runs the application that `crea` makes,
// handing the toolkit only the program's name (argv[0], or `nombre` when the
// system gave none), so nothing the user types on the command line is read.
int EjecutaPrograma(int argc, char** argv, wxAppInitializerFunction crea, const char* nombre);

#endif
