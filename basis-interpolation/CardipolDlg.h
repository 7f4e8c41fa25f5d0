/*
 * Declares the interpolation dialog: the handlers its event table binds, non-owning pointers to
 * its child controls and message boxes, the helpers the handlers share, and the focus and layout
 * helpers built during construction.
 */
#ifndef CARDIPOL_DLG_H
#define CARDIPOL_DLG_H

#include <memory>
#include <vector>

#include <wx/dialog.h>

#include "CajaMensaje.h"
#include "Foco.h"
#include "Polinomio.h"

// Forward declarations suffice because the class holds only pointers and references to these
// types.
class wxButton;
class wxChoice;
class wxGrid;
class wxGridEvent;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;
class Distribucion;
class Evaluar;

// A top-level dialog with caption, close and minimize boxes, and no resize border or maximize box.
#define CardipolDlg_STYLE (wxCAPTION | wxSYSTEM_MENU | wxDIALOG_NO_PARENT | wxMINIMIZE_BOX | wxCLOSE_BOX)

class CardipolDlg : public wxDialog
{
public:
    // The defaults match what CardipolDlgApp::OnInit passes.
    CardipolDlg(wxWindow* parent, wxWindowID id = 1, const wxString& title = _(L"Cardipol"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = CardipolDlg_STYLE);
    ~CardipolDlg() override;

    void OnClose(wxCloseEvent& event);
    void CardipolDlgActivate(wxActivateEvent& event);
    void WxButton8Click(wxCommandEvent& event);
    void WxEdit6Updated(wxCommandEvent& event);
    void WxEdit5Updated(wxCommandEvent& event);
    void WxEdit4Updated(wxCommandEvent& event);
    void WxGrid2CellChange(wxGridEvent& event);
    void WxChoice2Selected(wxCommandEvent& event);
    void WxButton7Click(wxCommandEvent& event);
    void WxButton6Click(wxCommandEvent& event);
    void WxButton5Click(wxCommandEvent& event);
    void WxEdit2Updated(wxCommandEvent& event);
    void WxButton4Click(wxCommandEvent& event);
    void WxButton3Click(wxCommandEvent& event);
    void WxEdit1Updated(wxCommandEvent& event);
    void WxButton2Click(wxCommandEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void WxChoice1Selected(wxCommandEvent& event);
    void WxGrid1CellChange(wxGridEvent& event);

private:
    // The box pointers below do not own their boxes; they stay usable while cajas lives, which is
    // the dialog's lifetime.
    CajasMensaje cajas;  // holds the boxes below
    CajaMensaje* WxMessageDialog1;
    CajaMensaje* WxMessageDialog2;
    CajaMensaje* WxMessageDialog3;
    CajaMensaje* WxMessageDialog4;
    CajaMensaje* WxMessageDialog5;
    CajaMensaje* WxMessageDialog6;
    CajaMensaje* WxMessageDialog7;
    CajaMensaje* WxMessageDialog8;

    // Child controls are owned by the dialog as their wxWidgets parent; these pointers are set in
    // CreateGUIControls and never deleted here.
    wxTextCtrl* WxEdit7;
    wxStaticText* WxStaticText11;
    wxButton* WxButton8;
    wxStaticText* WxStaticText10;
    wxStaticText* WxStaticText9;
    wxStaticText* WxStaticText8;
    wxTextCtrl* WxEdit6;
    wxTextCtrl* WxEdit5;
    wxTextCtrl* WxEdit4;
    wxGrid* WxGrid2;
    wxStaticText* WxStaticText7;
    wxChoice* WxChoice2;
    wxButton* WxButton7;
    wxButton* WxButton6;
    wxButton* WxButton5;
    wxTextCtrl* WxEdit3;
    wxStaticText* WxStaticText6;
    wxTextCtrl* WxEdit2;
    wxStaticText* WxStaticText5;
    wxStaticBitmap* WxStaticBitmap2;
    wxStaticText* WxStaticText4;
    wxButton* WxButton4;
    wxButton* WxButton3;
    wxStaticText* WxStaticText3;
    wxStaticText* WxStaticText2;
    wxStaticBitmap* WxStaticBitmap1;
    wxTextCtrl* WxEdit1;
    wxButton* WxButton2;
    wxButton* WxButton1;
    wxChoice* WxChoice1;
    wxGrid* WxGrid1;

    // Window ids by which the event table routes button, text and choice events, so they must
    // differ within the dialog; the grids' cell-change events are bound without an id.
    enum
    {
        ID_WXEDIT7 = 1033,
        ID_WXSTATICTEXT11 = 1032,
        ID_WXBUTTON8 = 1031,
        ID_WXSTATICTEXT10 = 1030,
        ID_WXSTATICTEXT9 = 1029,
        ID_WXSTATICTEXT8 = 1028,
        ID_WXEDIT6 = 1027,
        ID_WXEDIT5 = 1026,
        ID_WXEDIT4 = 1025,
        ID_WXGRID2 = 1024,
        ID_WXSTATICTEXT7 = 1023,
        ID_WXCHOICE2 = 1022,
        ID_WXBUTTON7 = 1021,
        ID_WXBUTTON6 = 1020,
        ID_WXBUTTON5 = 1019,
        ID_WXEDIT3 = 1018,
        ID_WXSTATICTEXT6 = 1017,
        ID_WXEDIT2 = 1016,
        ID_WXSTATICTEXT5 = 1014,
        ID_WXSTATICBITMAP2 = 1013,
        ID_WXSTATICTEXT4 = 1012,
        ID_WXBUTTON4 = 1011,
        ID_WXBUTTON3 = 1010,
        ID_WXSTATICTEXT3 = 1009,
        ID_WXSTATICTEXT2 = 1008,
        ID_WXSTATICBITMAP1 = 1006,
        ID_WXEDIT1 = 1005,
        ID_WXBUTTON2 = 1004,
        ID_WXBUTTON1 = 1003,
        ID_WXCHOICE1 = 1002,
        ID_WXGRID1 = 1001,
        ID_DUMMY_VALUE_
    };

    // Builds every control, box, tab order and the focus guide; the constructor calls it before
    // anything else touches these members.
    void CreateGUIControls();

    // The polynomial through the current point cells, as its points: the text
    // expands it, the values take its cardinal form.
    PuntosInterpolacion ConstruyePolinomio(Evaluar& ev);
    // Tests every point cell, listing the bad ones; false (after the box) on a fault.
    bool VerificaPuntos(Evaluar& ev);
    // "Calcular" and the decimal choice share every step.
    void CalculaPolinomio();
    // Hides the tabulation block without emptying it.
    void OcultaTabulacion();
    // "Tabular" past the point test: the parameters, then the table.
    void TabulaPolinomio(Evaluar& ev);

    // foco is made at the end of CreateGUIControls and distribucion right after it in the
    // constructor, so handlers may rely on both.
    std::unique_ptr<GuiaFoco> foco;
    std::unique_ptr<Distribucion> distribucion;

    wxDECLARE_EVENT_TABLE();
};

#endif
