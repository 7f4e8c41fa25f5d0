// The programs' main: the toolkit sees the program's name and nothing the
// user typed, also when the system passes no arguments at all.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>

#include "Arranque.h"

namespace
{
std::vector<std::string> vistos;

// Records what reached the application and declines to start.
class AppQueMira : public wxApp
{
public:
    bool OnInit() override
    {
        vistos.clear();
        for (int i = 0; i < argc; ++i)
            vistos.push_back(argv[i].ToStdString());
        return false;
    }
};

wxAppConsole* CreaApp() { return new AppQueMira; }

TEST(Arranque, SoloElNombreDelPrograma)
{
    char programa[] = "/usr/bin/Prueba", display[] = "--display=:4711", opcion[] = "-x", archivo[] = "datos";
    char* completa[] = {programa, display, opcion, archivo, nullptr};
    char* vacia[] = {nullptr};
    const struct
    {
        const char* caso;
        int argc;
        char** argv;
        const char* nombre;  // what the toolkit must see
    } casos[] = {
        {"options and a display after the name", 4, completa, "/usr/bin/Prueba"},
        {"no arguments, not even the name", 0, vacia, "Prueba"},
        {"no argument array", 0, nullptr, "Prueba"},
    };
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.caso);
        vistos.clear();
        EjecutaPrograma(c.argc, c.argv, CreaApp, "Prueba");
        EXPECT_EQ(vistos, std::vector<std::string>{c.nombre});
    }
}
}  // namespace
