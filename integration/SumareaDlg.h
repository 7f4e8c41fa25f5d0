#ifndef SUMAREA_DLG_H
#define SUMAREA_DLG_H

#include <memory>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CajaMensaje.h"
#include "Distribucion.h"
#include "Foco.h"
#include "ReglasIntegracion.h"

class Evaluar;
struct CampoRequerido;
struct CamposTabla;

#undef SumareaDlg_STYLE
#define SumareaDlg_STYLE (wxCAPTION | wxSYSTEM_MENU | wxDIALOG_NO_PARENT | wxMINIMIZE_BOX | wxCLOSE_BOX)

class SumareaDlg : public wxDialog
{
public:
    SumareaDlg(wxWindow* parent, wxWindowID id = 1, const wxString& title = _("Sumarea"),
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = SumareaDlg_STYLE);
    virtual ~SumareaDlg();

    void OnClose(wxCloseEvent& event);
    void SumareaDlgActivate(wxActivateEvent& event);
    void WxButton9Click(wxCommandEvent& event);
    void WxButton8Click(wxCommandEvent& event);
    void WxButton7Click(wxCommandEvent& event);
    void WxButton6Click(wxCommandEvent& event);
    void WxButton5Click(wxCommandEvent& event);
    void WxRadioButton4Click(wxCommandEvent& event);
    void WxRadioButton3Click(wxCommandEvent& event);
    void WxRadioButton2Click(wxCommandEvent& event);
    void WxRadioButton1Click(wxCommandEvent& event);
    void WxButton4Click(wxCommandEvent& event);
    void WxButton3Click(wxCommandEvent& event);
    void WxButton2Click(wxCommandEvent& event);
    void WxButton1Click(wxCommandEvent& event);

private:
    wxDECLARE_EVENT_TABLE();

    CajasMensaje cajas;  // holds the boxes below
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

    wxTextCtrl* WxEdit20;
    wxStaticText* WxStaticText21;
    wxButton* WxButton9;
    wxStaticText* WxStaticText20;
    wxStaticBitmap* WxStaticBitmap2;
    wxStaticText* WxStaticText19;
    wxStaticText* WxStaticText18;
    wxStaticText* WxStaticText17;
    wxStaticText* WxStaticText16;
    wxStaticText* WxStaticText15;
    wxStaticText* WxStaticText14;
    wxStaticText* WxStaticText13;
    wxStaticText* WxStaticText12;
    wxStaticText* WxStaticText11;
    wxStaticText* WxStaticText10;
    wxStaticText* WxStaticText9;
    wxStaticText* WxStaticText8;
    wxStaticText* WxStaticText7;
    wxStaticText* WxStaticText6;
    wxStaticBitmap* WxStaticBitmap1;
    wxTextCtrl* WxEdit19;
    wxTextCtrl* WxEdit18;
    wxTextCtrl* WxEdit17;
    wxTextCtrl* WxEdit16;
    wxTextCtrl* WxEdit15;
    wxTextCtrl* WxEdit14;
    wxTextCtrl* WxEdit13;
    wxTextCtrl* WxEdit12;
    wxTextCtrl* WxEdit11;
    wxTextCtrl* WxEdit10;
    wxTextCtrl* WxEdit9;
    wxButton* WxButton8;
    wxButton* WxButton7;
    wxButton* WxButton6;
    wxButton* WxButton5;
    wxRadioButton* WxRadioButton4;
    wxRadioButton* WxRadioButton3;
    wxRadioButton* WxRadioButton2;
    wxRadioButton* WxRadioButton1;
    wxStaticText* WxStaticText5;
    wxTextCtrl* WxEdit8;
    wxTextCtrl* WxEdit7;
    wxButton* WxButton4;
    wxTextCtrl* WxEdit6;
    wxButton* WxButton3;
    wxTextCtrl* WxEdit5;
    wxGrid* WxGrid1;
    wxStaticText* WxStaticText4;
    wxStaticText* WxStaticText3;
    wxStaticText* WxStaticText2;
    wxTextCtrl* WxEdit4;
    wxTextCtrl* WxEdit3;
    wxTextCtrl* WxEdit2;
    wxTextCtrl* WxEdit1;
    wxStaticText* WxStaticText1;
    wxButton* WxButton2;
    wxButton* WxButton1;

    enum
    {
        ID_WXEDIT20 = 1059,
        ID_WXSTATICTEXT21 = 1058,
        ID_WXBUTTON9 = 1057,
        ID_WXSTATICTEXT20 = 1056,
        ID_WXSTATICBITMAP2 = 1055,
        ID_WXSTATICTEXT19 = 1054,
        ID_WXSTATICTEXT18 = 1053,
        ID_WXSTATICTEXT17 = 1052,
        ID_WXSTATICTEXT16 = 1051,
        ID_WXSTATICTEXT15 = 1050,
        ID_WXSTATICTEXT14 = 1049,
        ID_WXSTATICTEXT13 = 1048,
        ID_WXSTATICTEXT12 = 1047,
        ID_WXSTATICTEXT11 = 1046,
        ID_WXSTATICTEXT10 = 1045,
        ID_WXSTATICTEXT9 = 1044,
        ID_WXSTATICTEXT8 = 1043,
        ID_WXSTATICTEXT7 = 1042,
        ID_WXSTATICTEXT6 = 1041,
        ID_WXSTATICBITMAP1 = 1039,
        ID_WXEDIT19 = 1038,
        ID_WXEDIT18 = 1037,
        ID_WXEDIT17 = 1036,
        ID_WXEDIT16 = 1035,
        ID_WXEDIT15 = 1034,
        ID_WXEDIT14 = 1033,
        ID_WXEDIT13 = 1032,
        ID_WXEDIT12 = 1031,
        ID_WXEDIT11 = 1030,
        ID_WXEDIT10 = 1029,
        ID_WXEDIT9 = 1028,
        ID_WXBUTTON8 = 1027,
        ID_WXBUTTON7 = 1026,
        ID_WXBUTTON6 = 1025,
        ID_WXBUTTON5 = 1024,
        ID_WXRADIOBUTTON4 = 1022,
        ID_WXRADIOBUTTON3 = 1021,
        ID_WXRADIOBUTTON2 = 1020,
        ID_WXRADIOBUTTON1 = 1019,
        ID_WXSTATICTEXT5 = 1018,
        ID_WXEDIT8 = 1017,
        ID_WXEDIT7 = 1016,
        ID_WXBUTTON4 = 1015,
        ID_WXEDIT6 = 1014,
        ID_WXBUTTON3 = 1013,
        ID_WXEDIT5 = 1012,
        ID_WXGRID1 = 1011,
        ID_WXSTATICTEXT4 = 1010,
        ID_WXSTATICTEXT3 = 1009,
        ID_WXSTATICTEXT2 = 1008,
        ID_WXEDIT4 = 1007,
        ID_WXEDIT3 = 1006,
        ID_WXEDIT2 = 1005,
        ID_WXEDIT1 = 1004,
        ID_WXSTATICTEXT1 = 1003,
        ID_WXBUTTON2 = 1002,
        ID_WXBUTTON1 = 1001
    };

    void CreateGUIControls();

    // The three rule panels, each enabled or disabled as a whole.
    void HabilitaTrapecio(bool si);
    void HabilitaSimpson13(bool si);
    void HabilitaSimpson38(bool si);
    void HabilitaPaneles(bool trapecio, bool simpson13, bool simpson38);
    void LimpiaResultados();

    // After every change of the table: the grid holds what it shows (never
    // narrower than it opens), and the dialog grows to hold the grid or goes
    // back to its opening size.
    void AjustaTabla();

    // Selects one radio button of a pair and clears the other.
    void EligePar(wxRadioButton* elegido, wxRadioButton* otro);
    // True when the radio button is the one the dialog's own mode already has
    // (GTK sends its event again when the selected button is clicked): the
    // handler then does nothing, and the focus stays where the user put it.
    bool YaElegido(const wxRadioButton* radio) const;
    // The rule buttons: re-check, read n, gather the ordinates and show the sums.
    void AplicaRegla(Regla regla);
    // The box that says why an n is refused; none for an n admitted.
    CajaMensaje* CajaDeN(MotivoN motivo) const;
    // Desde, Hasta and the field of the step with the boxes of this dialog, Hasta
    // not past Desde refused with box 4. The step is Incremento, n written from
    // it; in the n mode it comes from n (refused with n's boxes) and is written
    // into Incremento.
    CamposTabla CamposDeTabla(Evaluar& ev, bool modoN);
    // The gap between a + n h and b: box 4 when avisaBrecha. True when the
    // table can be made.
    bool PasoAdmitido(double a, double b, double h, std::optional<int> n, bool avisaBrecha);

    std::unique_ptr<Distribucion> distribucion;
    // The modes in force: function or table, increment or n.
    const wxRadioButton* fuente = nullptr;
    const wxRadioButton* anchura = nullptr;
    std::unique_ptr<GuiaFoco> foco;
};

#endif
