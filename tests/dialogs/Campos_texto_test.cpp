// The one-line fields: a result shown from its start, a field's first line,
// a paste kept to one line, the list of faulty cells and the decimals chosen.

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include "Arnes.h"
#include "Campos.h"
#include "Rejillas.h"

namespace
{
TEST(MuestraTexto, FieldShowsItsStart)
{
    wxDialog* dlg = new wxDialog(nullptr, wxID_ANY, wxT("prueba"));
    wxTextCtrl* campo = new wxTextCtrl(dlg, wxID_ANY, wxEmptyString, wxPoint(0, 0), wxSize(120, 30));
    dlg->Show();
    // an earlier result gives way to the new one
    campo->ChangeValue(wxT("7.5"));
    MuestraTexto(campo, wxT("-20.00000000000000000000000"));
    EXPECT_EQ(campo->GetValue(), wxT("-20.00000000000000000000000"));
    EXPECT_EQ(campo->GetInsertionPoint(), 0);
    dlg->Destroy();
    BorraPendientes();
}

TEST(PrimeraLinea, FirstLineOfAField)
{
    wxDialog dlg(nullptr, wxID_ANY, wxT("prueba"));
    auto* campo = new wxTextCtrl(&dlg, wxID_ANY, wxT("x+1"), wxDefaultPosition, wxDefaultSize,
                                 wxTE_MULTILINE);
    campo->AppendText(wxT("\nsegunda"));
    EXPECT_EQ(PrimeraLinea(campo), wxT("x+1"));
}

class Controles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dlg = new wxDialog(nullptr, wxID_ANY, wxT("prueba"));
        lista = new wxTextCtrl(dlg, wxID_ANY, wxEmptyString, wxPoint(0, 0), wxSize(200, 30));
        titulo = new wxStaticText(dlg, wxID_ANY, wxT("Error en:"), wxPoint(0, 40));
        lista->Enable(false);
        titulo->Enable(false);
        dlg->Show();
    }
    void TearDown() override
    {
        dlg->Destroy();
        BorraPendientes();
    }
    wxDialog* dlg = nullptr;
    wxTextCtrl* lista = nullptr;
    wxStaticText* titulo = nullptr;
};

TEST_F(Controles, BadCellEntries)
{
    ListaCeldasInvalidas(lista, titulo, 1, 2, FormatoCelda::FilaColumna);  // A cell of Ecusis, Cardipol
    ListaCeldasInvalidas(lista, titulo, 3, 9, FormatoCelda::SoloFila);     // b cell, x cell of Polidif
    ListaCeldasInvalidas(lista, titulo, 0, 7, FormatoCelda::FilaCero);     // y cell of Polidif
    EXPECT_EQ(lista->GetValue(), wxT("(1,2) (3) (0,0) "));
    EXPECT_TRUE(lista->IsEnabled());
    EXPECT_TRUE(titulo->IsEnabled());
}

TEST_F(Controles, DecimalsFromTheChoice)
{
    auto* eleccion = new wxChoice(dlg, wxID_ANY, wxPoint(0, 80));
    for (const char* d : {"2", "3", "4"})
        eleccion->Append(d);
    EXPECT_EQ(DecimalesElegidos(eleccion, 2), 4);  // no selection yet
    eleccion->SetSelection(0);
    EXPECT_EQ(DecimalesElegidos(eleccion, 2), 2);
    eleccion->SetSelection(2);
    EXPECT_EQ(DecimalesElegidos(eleccion, 1), 3);
}

bool TruncaLineas(wxWindow* w)
{
    GtkWidget* entrada = w->GetConnectWidget();
    gboolean trunca = FALSE;
    if (GTK_IS_ENTRY(entrada))
        g_object_get(G_OBJECT(entrada), "truncate-multiline", &trunca, nullptr);
    return trunca;
}

// A paste keeps its first line in every one-line field and cell editor.
TEST_F(Controles, FieldsAndCellEditorsKeepOneLine)
{
    wxTextCtrl* campo = new wxTextCtrl(dlg, wxID_ANY, wxEmptyString, wxPoint(0, 220), wxSize(100, 30));
    wxTextCtrl* varias = new wxTextCtrl(dlg, wxID_ANY, wxEmptyString, wxPoint(0, 260), wxSize(100, 60),
                                        wxTE_MULTILINE);
    CamposDeUnaLinea(dlg);
    EXPECT_TRUE(TruncaLineas(campo));
    EXPECT_FALSE(TruncaLineas(varias)) << "a multi-line text keeps its lines";

    // a grid's cell editor, made by the grid at the first edit
    wxGrid* grid = new wxGrid(dlg, wxID_ANY, wxPoint(220, 0), wxSize(300, 200));
    CreaGrid(grid, 3, 2, 75, 25, *wxNORMAL_FONT);
    grid->SetGridCursor(1, 1);
    grid->EnableCellEditControl();
    wxGridCellEditor* editor = grid->GetCellEditor(1, 1);
    EXPECT_TRUE(TruncaLineas(editor->GetControl()));
    editor->DecRef();
    grid->DisableCellEditControl();
}
}  // namespace
