/*
 * Declares the bisection dialog as a wxDialog subclass whose static event table sends clicks, text
 * edits, grid cell changes, spin-button steps, activation and close events to the handler methods
 * declared here. The controls are raw pointers that the creation routine fills in, and the message
 * boxes are pointers into a container the dialog holds. Layout and focus order each sit in an
 * object the dialog owns through a unique_ptr, so both are released together with the window.
 */
#ifndef VIZUDIZUROZO_H
#define VIZUDIZUROZO_H

#include <memory>
#include <vector>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Biseccion.h"
#include "CajaMensaje.h"
#include "Distribucion.h"
#include "Foco.h"

// Declared only by name, so this header can refer to Evaluar without including its definition.
class Evaluar;

#undef VIZUDIZUROzo_STYLE
// The #undef just before this line drops any earlier definition, so redefining the style here
// raises no warning; wxDIALOG_NO_PARENT keeps a dialog created without a parent from being
// attached to the application's top window.
#define VIZUDIZUROzo_STYLE \
    wxCAPTION | wxSYSTEM_MENU | wxDIALOG_NO_PARENT | wxMINIMIZE_BOX | wxCLOSE_BOX

// The bisection dialog: the iteration table at the left, and a panel, hidden
// until asked for, that tabulates f, finds its sign changes and evaluates it.
class VIZUDIZUROzo : public wxDialog
{
private:
    // Routing is static: each handler below is tied to a control id through this table rather than
    // bound at run time.
    wxDECLARE_EVENT_TABLE();

public:
    // Every argument except the parent has a default, so the dialog can be opened with the parent
    // alone, using id 1 and the style macro above.
    VIZUDIZUROzo(wxWindow* parent, wxWindowID id = 1, const wxString& title = wxT("VEDAVEDIV"),
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = VIZUDIZUROzo_STYLE);
    virtual ~VIZUDIZUROzo();

    // Each handler is named after the control that raises it, and the event table ties that
    // control's id to it.
    void OnClose(wxCloseEvent& event);
    void VIZUDIZUROzoActivate(wxActivateEvent& event);
    void WxButton8Click(wxCommandEvent& event);
    void WxEdit13Updated(wxCommandEvent& event);
    void WxButton7Click(wxCommandEvent& event);
    void WxEdit12Updated(wxCommandEvent& event);
    void WxEdit11Updated(wxCommandEvent& event);
    void WxEdit10Updated(wxCommandEvent& event);
    void WxSpinButton1Updated(wxSpinEvent& event);
    void WxEdit9Updated(wxCommandEvent& event);
    void WxEdit8Updated(wxCommandEvent& event);
    void WxButton6Click(wxCommandEvent& event);
    void WxButton2Click0(wxCommandEvent& event);
    void WxGrid2CellChange(wxGridEvent& event);
    void WxButton5Click(wxCommandEvent& event);
    void WxButton4Click(wxCommandEvent& event);
    void WxButton3Click(wxCommandEvent& event);
    void WxEdit4Updated(wxCommandEvent& event);
    void WxEdit3Updated(wxCommandEvent& event);
    void WxEdit2Updated(wxCommandEvent& event);
    void WxGrid1CellChange(wxGridEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void WxEdit1Updated(wxCommandEvent& event);
    // Bound to nothing: "Tabular" runs WxButton2Click0.
    void WxButton2Click(wxCommandEvent& event);

private:
    CajasMensaje cajas;  // holds the boxes below
    // Borrowed pointers into cajas; because cajas is declared first, it is constructed before them
    // and destroyed after them, so they stay valid for the dialog's whole life.
    CajaMensaje* WxMessageDialog1;
    CajaMensaje* WxMessageDialog2;
    CajaMensaje* WxMessageDialog3;
    CajaMensaje* WxMessageDialog4;
    CajaMensaje* WxMessageDialog5;
    CajaMensaje* WxMessageDialog6;
    CajaMensaje* WxMessageDialog7;
    CajaMensaje* WxMessageDialog8;
    CajaMensaje* WxMessageDialog9;
    CajaMensaje* WxMessageDialog10;
    CajaMensaje* WxMessageDialog11;
    CajaMensaje* WxMessageDialog12;
    CajaMensaje* WxMessageDialog13;
    CajaMensaje* WxMessageDialog14;
    CajaMensaje* WxMessageDialog15;
    CajaMensaje* WxMessageDialog16;
    CajaMensaje* WxMessageDialog17;
    CajaMensaje* WxMessageDialog18;
    CajaMensaje* WxMessageDialog19;
    CajaMensaje* WxMessageDialog20;
    CajaMensaje* WxMessageDialog21;

    // Raw pointers to the controls; they hold nothing usable until the controls are created, so
    // code that reads them must run after creation.
    wxStaticText* WxStaticText19;
    wxTextCtrl* WxEdit15;
    wxStaticText* WxStaticText18;
    wxTextCtrl* WxEdit14;
    wxStaticText* WxStaticText17;
    wxStaticText* WxStaticText16;
    wxStaticText* WxStaticText15;
    wxButton* WxButton8;
    wxTextCtrl* WxEdit13;
    wxStaticText* WxStaticText14;
    wxButton* WxButton7;
    wxTextCtrl* WxEdit12;
    wxStaticText* WxStaticText13;
    wxStaticText* WxStaticText12;
    wxStaticText* WxStaticText11;
    wxStaticText* WxStaticText10;
    wxStaticText* WxStaticText9;
    wxStaticText* WxStaticText8;
    wxStaticText* WxStaticText7;
    wxStaticText* WxStaticText6;
    wxTextCtrl* WxEdit11;
    wxTextCtrl* WxEdit10;
    wxSpinButton* WxSpinButton1;
    wxTextCtrl* WxEdit9;
    wxTextCtrl* WxEdit8;
    wxButton* WxButton6;
    wxButton* WxButton2;
    wxTextCtrl* WxEdit7;
    wxTextCtrl* WxEdit6;
    wxTextCtrl* WxEdit5;
    wxGrid* WxGrid2;
    wxStaticBitmap* WxStaticBitmap2;
    wxStaticText* WxStaticText5;
    wxStaticBitmap* WxStaticBitmap1;
    wxButton* WxButton5;
    wxButton* WxButton4;
    wxStaticText* WxStaticText4;
    wxStaticText* WxStaticText3;
    wxStaticText* WxStaticText2;
    wxStaticText* WxStaticText1;
    wxButton* WxButton3;
    wxTextCtrl* WxEdit4;
    wxTextCtrl* WxEdit3;
    wxTextCtrl* WxEdit2;
    wxGrid* WxGrid1;
    wxButton* WxButton1;
    wxTextCtrl* WxEdit1;

private:
    // Window ids that the event table matches against; each control listed has its own value
    // between 1001 and 1052, and some numbers in that range are skipped.
    enum
    {
        ID_WXSTATICTEXT19 = 1052,
        ID_WXEDIT15 = 1051,
        ID_WXSTATICTEXT18 = 1050,
        ID_WXEDIT14 = 1049,
        ID_WXSTATICTEXT17 = 1048,
        ID_WXSTATICTEXT16 = 1047,
        ID_WXSTATICTEXT15 = 1046,
        ID_WXBUTTON8 = 1045,
        ID_WXEDIT13 = 1044,
        ID_WXSTATICTEXT14 = 1043,
        ID_WXBUTTON7 = 1042,
        ID_WXEDIT12 = 1041,
        ID_WXSTATICTEXT13 = 1040,
        ID_WXSTATICTEXT12 = 1039,
        ID_WXSTATICTEXT11 = 1038,
        ID_WXSTATICTEXT10 = 1037,
        ID_WXSTATICTEXT9 = 1036,
        ID_WXSTATICTEXT8 = 1035,
        ID_WXSTATICTEXT7 = 1034,
        ID_WXSTATICTEXT6 = 1033,
        ID_WXEDIT11 = 1032,
        ID_WXEDIT10 = 1031,
        ID_WXSPINBUTTON1 = 1030,
        ID_WXEDIT9 = 1029,
        ID_WXEDIT8 = 1028,
        ID_WXBUTTON6 = 1026,
        ID_WXBUTTON2 = 1025,
        ID_WXEDIT7 = 1024,
        ID_WXEDIT6 = 1023,
        ID_WXEDIT5 = 1022,
        ID_WXGRID2 = 1021,
        ID_WXSTATICBITMAP2 = 1020,
        ID_WXSTATICTEXT5 = 1019,
        ID_WXSTATICBITMAP1 = 1018,
        ID_WXBUTTON5 = 1017,
        ID_WXBUTTON4 = 1014,
        ID_WXSTATICTEXT4 = 1013,
        ID_WXSTATICTEXT3 = 1011,
        ID_WXSTATICTEXT2 = 1010,
        ID_WXSTATICTEXT1 = 1009,
        ID_WXBUTTON3 = 1008,
        ID_WXEDIT4 = 1006,
        ID_WXEDIT3 = 1005,
        ID_WXEDIT2 = 1004,
        ID_WXGRID1 = 1003,
        ID_WXBUTTON1 = 1002,
        ID_WXEDIT1 = 1001,
        ID_DUMMY_VALUE_
    };

private:
    // Creates the controls and stores them in the pointer fields above.
    void CreateGUIControls();

    // The root-analysis panel in the order "Analizar raíces" shows it.
    std::vector<wxWindow*> PanelAnalisis() const;
    // The 12 controls of the bracket browser, in the order they are switched.
    void HabilitaNavegador(bool habilitar);
    // The tabulation as its grid shows it; its columns then fit what was typed.
    std::vector<FilaTexto> TablaActual();

    // Owned by the dialog through unique_ptr, so the object is destroyed with the dialog and needs
    // no manual delete.
    std::unique_ptr<Distribucion> distribucion;
    // Also owned through unique_ptr; being declared after distribucion, it is destroyed before it.
    std::unique_ptr<GuiaFoco> foco;
};

#endif
