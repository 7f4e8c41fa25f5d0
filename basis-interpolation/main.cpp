// wxCreateApp comes from wxIMPLEMENT_APP_NO_MAIN in the dialog library; naming
// it here also keeps the linker from leaving that object out of the archive.

#include <wx/app.h>

#include "Arranque.h"

int main(int argc, char** argv)
{
    return EjecutaPrograma(argc, argv, wxCreateApp, "Cardipol");
}
