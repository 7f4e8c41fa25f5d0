#ifndef POLIDIF_DLG_H
#define POLIDIF_DLG_H

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CajaMensaje.h"
#include "DiferenciasDivididas.h"
#include "Distribucion.h"
#include "Foco.h"

class Evaluar;

#undef PolidifDlg_STYLE
#define PolidifDlg_STYLE (wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxDIALOG_NO_PARENT)

class PolidifDlg : public wxDialog
{
private:
    wxDECLARE_EVENT_TABLE();

public:
    PolidifDlg(wxWindow* parent, wxWindowID id = 1, const wxString& title = wxT("Polidif"),
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = PolidifDlg_STYLE);
    ~PolidifDlg() override;

    void PolidifDlgActivate(wxActivateEvent& event);
    void WxChoice3Selected(wxCommandEvent& event);
    void WxButton9Click0(wxCommandEvent& event);
    void WxButton11Click0(wxCommandEvent& event);
    void WxButton10Click(wxCommandEvent& event);
    void WxButton8Click(wxCommandEvent& event);
    void WxEdit2Updated(wxCommandEvent& event);
    void WxButton7Click(wxCommandEvent& event);
    void WxGrid3CellChange(wxGridEvent& event);
    void WxButton6Click(wxCommandEvent& event);
    void WxButton5Click(wxCommandEvent& event);
    void WxChoice2Selected(wxCommandEvent& event);
    void WxGrid2CellChange(wxGridEvent& event);
    void WxButton4Click(wxCommandEvent& event);
    void WxButton3Click(wxCommandEvent& event);
    void WxChoice1Selected(wxCommandEvent& event);
    void WxButton2Click(wxCommandEvent& event);
    void WxButton1Click(wxCommandEvent& event);

    // Bound to no event.
    void WxRadioButton1Click(wxCommandEvent& event);
    void WxRadioButton2Click(wxCommandEvent& event);
    void WxButton9Click(wxCommandEvent& event);
    void WxButton11Click(wxCommandEvent& event);

private:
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

    wxStaticText* WxStaticText11;
    wxTextCtrl* WxEdit8;
    wxChoice* WxChoice3;
    wxStaticText* WxStaticText10;
    wxStaticText* WxStaticText9;
    wxButton* WxButton9;
    wxButton* WxButton11;
    wxTextCtrl* WxEdit7;
    wxStaticText* WxStaticText8;
    wxStaticText* WxStaticText7;
    wxStaticText* WxStaticText6;
    wxStaticBitmap* WxStaticBitmap2;
    wxStaticText* WxStaticText5;
    wxStaticBitmap* WxStaticBitmap1;
    wxButton* WxButton10;
    wxGrid* WxGrid4;
    wxTextCtrl* WxEdit6;
    wxTextCtrl* WxEdit5;
    wxTextCtrl* WxEdit4;
    wxTextCtrl* WxEdit3;
    wxButton* WxButton8;
    wxStaticText* WxStaticText4;
    wxTextCtrl* WxEdit2;
    wxStaticText* WxStaticText1;
    wxButton* WxButton7;
    wxStaticText* WxStaticText3;
    wxStaticText* WxStaticText2;
    wxGrid* WxGrid3;
    wxTextCtrl* WxEdit1;
    wxButton* WxButton6;
    wxButton* WxButton5;
    wxChoice* WxChoice2;
    wxGrid* WxGrid2;
    wxButton* WxButton4;
    wxButton* WxButton3;
    wxGrid* WxGrid1;
    wxChoice* WxChoice1;
    wxButton* WxButton2;
    wxButton* WxButton1;

    enum
    {
        ID_WXSTATICTEXT11 = 1045,
        ID_WXEDIT8 = 1044,
        ID_WXCHOICE3 = 1043,
        ID_WXSTATICTEXT10 = 1042,
        ID_WXSTATICTEXT9 = 1041,
        ID_WXBUTTON9 = 1040,
        ID_WXBUTTON11 = 1039,
        ID_WXEDIT7 = 1038,
        ID_WXSTATICTEXT8 = 1037,
        ID_WXSTATICTEXT7 = 1036,
        ID_WXSTATICTEXT6 = 1035,
        ID_WXSTATICBITMAP2 = 1034,
        ID_WXSTATICTEXT5 = 1033,
        ID_WXSTATICBITMAP1 = 1032,
        ID_WXBUTTON10 = 1031,
        ID_WXGRID4 = 1030,
        ID_WXEDIT6 = 1028,
        ID_WXEDIT5 = 1027,
        ID_WXEDIT4 = 1026,
        ID_WXEDIT3 = 1025,
        ID_WXBUTTON8 = 1024,
        ID_WXSTATICTEXT4 = 1023,
        ID_WXEDIT2 = 1022,
        ID_WXSTATICTEXT1 = 1021,
        ID_WXBUTTON7 = 1020,
        ID_WXSTATICTEXT3 = 1019,
        ID_WXSTATICTEXT2 = 1018,
        ID_WXGRID3 = 1017,
        ID_WXEDIT1 = 1016,
        ID_WXBUTTON6 = 1015,
        ID_WXBUTTON5 = 1014,
        ID_WXCHOICE2 = 1013,
        ID_WXGRID2 = 1011,
        ID_WXBUTTON4 = 1008,
        ID_WXBUTTON3 = 1005,
        ID_WXGRID1 = 1004,
        ID_WXCHOICE1 = 1003,
        ID_WXBUTTON2 = 1002,
        ID_WXBUTTON1 = 1001,
        ID_DUMMY_VALUE_
    };

    void OnClose(wxCloseEvent& event);
    void CreateGUIControls();

    // The fit table's test; on success gives the first point number and the run length.
    bool VerificaIndices(int& primero, int& filas);
    // The y cells, then the x cells, of points primero .. primero + filas - 1 (for a
    // build they may have changed since "Diferencias").
    bool VerificaCeldasAjuste(Evaluar& ev, int primero, int filas);
    // The control states once a build may run (desdePolinomio: "Polinomio" or the decimals).
    void EstadosPolinomio(bool desdePolinomio);
    // The polynomial through the run, as its points: the text expands it, the
    // values take its Newton form.
    PuntosInterpolacion ConstruyePolinomio(Evaluar& ev, int primero, int filas);
    // The steps before every use of the polynomial: the run, its cells, the control
    // states; the polynomial, or nothing when refused (its boxes shown).
    std::optional<PuntosInterpolacion> PolinomioAjuste(Evaluar& ev, bool desdePolinomio);
    // "Polinomio" and the decimal choice share every step.
    void MuestraPolinomio();
    // What "Nuevo Polinomio" and "Nuevos Datos" share: no polynomial, no
    // evaluation, the tabulation block hidden and emptied.
    void CierraPolinomio();
    // The table after "Tabular" has checked the polynomial: Desde, Hasta and
    // Incremento checked, then the rows (the grid is already empty).
    void TabulaPolinomio(Evaluar& ev, const FormaNewton& forma);
    // The layout after the point grids changed (the given ones fitted to their
    // texts), the x grid's rows where the y grid's are.
    void AjustaPuntos(std::initializer_list<wxGrid*> medidos);
    // Column titles of the point grids ("x"; "y", "d^1fi" .. "d^9fi").
    void TitulosPuntos();

    std::unique_ptr<GuiaFoco> foco;
    std::unique_ptr<Distribucion> distribucion;
};

#endif
