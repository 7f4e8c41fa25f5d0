// GoogleTest main for the dialog tests: the toolkit starts once, in an
// Environment, so listing the tests needs no display.

#include <cstdio>
#include <cstdlib>

#include <glib.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "Arnes.h"

namespace
{
// OnInit opens nothing. BorraPendientes makes DeletePendingObjects reachable from the free
// function below.
class AppPruebas : public wxApp
{
public:
    bool OnInit() override { return true; }
    void BorraPendientes() { DeletePendingObjects(); }
};

// Toolkit assertions become test failures at the asserting file and line.
void FallaAserto(const wxString& archivo, int linea, const wxString& funcion,
                 const wxString& condicion, const wxString& mensaje)
{
    ADD_FAILURE_AT(archivo.utf8_str().data(), linea)
        << "toolkit assertion in " << funcion.utf8_str().data() << ": "
        << condicion.utf8_str().data() << " " << mensaje.utf8_str().data();
}

// GTK criticals are faults of the program, not noise.
GLogWriterOutput EscritorLog(GLogLevelFlags nivel, const GLogField* campos, gsize n, gpointer datos)
{
    // Only criticals and errors fail the test; the text comes from the MESSAGE field, empty when
    // absent. Every level is still passed on to the default writer.
    if (nivel & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_ERROR))
    {
        const char* texto = "";
        for (gsize i = 0; i < n; ++i)
            if (g_strcmp0(campos[i].key, "MESSAGE") == 0)
                texto = static_cast<const char*>(campos[i].value);
        ADD_FAILURE() << "GTK critical: " << texto;
    }
    return g_log_writer_default(nivel, campos, n, datos);
}

class EntornoWx : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Installed before the toolkit starts, so criticals raised during start are caught as
        // well.
        g_log_set_writer_func(EscritorLog, nullptr, nullptr);
        app = new AppPruebas;
        wxApp::SetInstance(app);
        // Static, so argv stays valid after SetUp returns.
        static char nombre[] = "pruebas";
        static char* argv[] = {nombre, nullptr};
        int argc = 1;
        if (!wxEntryStart(argc, argv))
        {
            // Cleared so neither TearDown nor BorraPendientes touches the deleted object; iniciado
            // stays false.
            app = nullptr;  // the failed start has deleted it
            const char* pantalla = std::getenv("DISPLAY");
            FAIL() << "the toolkit could not open the display (DISPLAY="
                   << (pantalla ? pantalla : "unset")
                   << "): run under xvfb-run -a -s \"-screen 0 1280x1024x24 -noreset\"";
        }
        iniciado = true;
        ASSERT_TRUE(wxTheApp->CallOnInit());
        // Destroying a test's dialog must not end the application between tests.
        wxTheApp->SetExitOnFrameDelete(false);
        wxSetAssertHandler(FallaAserto);
        // Every dialog registers the image handlers again; the debug notes about it are noise.
        wxLog::SetLogLevel(wxLOG_Info);
    }
    void TearDown() override
    {
        // Nothing to clean up when the start failed.
        if (!iniciado)
            return;
        app->BorraPendientes();
        wxEntryCleanup();
    }
    AppPruebas* app = nullptr;
    bool iniciado = false;
};

EntornoWx* entorno = nullptr;
}  // namespace

void BorraPendientes()
{
    // Does nothing before the environment exists or after a failed start.
    if (entorno && entorno->app)
        entorno->app->BorraPendientes();
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // SetUp runs only when tests run, so listing them needs no display.
    entorno = new EntornoWx;
    ::testing::AddGlobalTestEnvironment(entorno);
    return RUN_ALL_TESTS();
}
