#include <wx/app.h>

#include "SumareaApp.h"
#include "Sumarea_comun.h"

// OnInit builds the dialog the program shows: id 1, the fixed-size style, shown, modeless.
TEST(SumareaDlgApp, OnInitMuestraElDialogo)
{
    wxAppConsole* pruebas = wxApp::GetInstance();
    SumareaDlgApp* app = new SumareaDlgApp;
    wxApp::SetInstance(pruebas);   // the toolkit keeps running the tests' application

    ASSERT_TRUE(app->OnInit());
    auto* dlg = dynamic_cast<SumareaDlg*>(app->GetTopWindow());
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->IsShown());
    EXPECT_FALSE(dlg->IsModal());
    EXPECT_EQ(dlg->GetId(), 1);
    EXPECT_EQ(dlg->GetTitle(), "Sumarea");
    EXPECT_EQ(dlg->GetWindowStyleFlag() & (wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX |
                                           wxDIALOG_NO_PARENT | wxRESIZE_BORDER | wxMAXIMIZE_BOX),
              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxDIALOG_NO_PARENT);
    EXPECT_EQ(app->OnExit(), 0);
    dlg->Destroy();
    wxTheApp->ProcessIdle();
    delete app;
    wxApp::SetInstance(pruebas);
}
