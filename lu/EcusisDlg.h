/*
 * Declares the LU dialog: its event handlers, one pointer per control in creation order, and the
 * control ids. It also declares the helpers that map an order from 2 to 10 to its label and credit
 * copy, size grid columns and reset the five grids. The dialog owns its message boxes through
 * cajas, and its focus guide and layout through unique_ptr members.
 */
#ifndef ECUSISDLG_H
#define ECUSISDLG_H

#include <functional>
#include <memory>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CajaMensaje.h"
#include "Distribucion.h"
#include "Foco.h"

#undef EcusisDlg_STYLE
// With no resize border, the dialog keeps the 910x594 size that CreateGUIControls sets;
// wxDIALOG_NO_PARENT ties it to no other window.
#define EcusisDlg_STYLE wxCAPTION | wxSYSTEM_MENU | wxDIALOG_NO_PARENT | wxMINIMIZE_BOX | wxCLOSE_BOX

class EcusisDlg : public wxDialog
{
private:
    wxDECLARE_EVENT_TABLE();

public:
    // CreateGUIControls replaces the default title with "Descomposición LU".
    EcusisDlg(wxWindow* parent, wxWindowID id = 1, const wxString& title = wxT("Ecusis"),
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = EcusisDlg_STYLE);
    virtual ~EcusisDlg();

    // The handlers of "Calcular", "Salir", "Nuevos Datos" and "Orden", then of the order choice.
    void WxButton4Click(wxCommandEvent& event);
    void WxButton3Click(wxCommandEvent& event);
    void WxButton2Click(wxCommandEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void WxChoice1Selected(wxCommandEvent& event);
    void WxEdit1Updated(wxCommandEvent& event);
    void WxEdit1Updated0(wxCommandEvent& event);
    void WxGrid1CellChange(wxGridEvent& event);
    void WxGrid2CellChange(wxGridEvent& event);
    void WxGrid3CellChange(wxGridEvent& event);
    void WxGrid4CellChange(wxGridEvent& event);
    void WxGrid5CellChange(wxGridEvent& event);

private:
    CajasMensaje cajas;  // holds the boxes below
    // In the order of creation.
    CajaMensaje* WxMessageDialog1;
    CajaMensaje* WxMessageDialog2;
    CajaMensaje* WxMessageDialog3;
    // The dark red caption "Error en:" of WxEdit1, created disabled.
    wxStaticText* WxStaticText26;
    wxStaticBitmap* WxStaticBitmap3;
    wxStaticBitmap* WxStaticBitmap2;   // id 1040: no image, no size
    // Credit copies run from WxStaticText17 for order 2 to WxStaticText25 for order 10, reached
    // through CreditoOrden.
    wxStaticText* WxStaticText25;
    wxStaticText* WxStaticText24;
    wxStaticText* WxStaticText23;
    wxStaticText* WxStaticText22;
    wxStaticText* WxStaticText21;
    wxStaticText* WxStaticText20;
    wxStaticText* WxStaticText19;
    wxStaticText* WxStaticText18;
    wxStaticText* WxStaticText17;
    wxStaticBitmap* WxStaticBitmap1;
    wxStaticText* WxStaticText16;
    // Order labels run from WxStaticText15 for 10x10 down to WxStaticText7 for 2x2, reached
    // through EtiquetaOrden.
    wxStaticText* WxStaticText15;
    wxStaticText* WxStaticText14;
    wxStaticText* WxStaticText13;
    wxStaticText* WxStaticText12;
    wxStaticText* WxStaticText11;
    wxStaticText* WxStaticText10;
    wxStaticText* WxStaticText9;
    wxStaticText* WxStaticText8;
    wxStaticText* WxStaticText7;
    // Holds the faulty cells of the last "Calcular"; it stays disabled.
    wxTextCtrl* WxEdit1;
    wxButton* WxButton4;
    wxButton* WxButton3;
    wxButton* WxButton2;
    wxStaticText* WxStaticText6;
    wxStaticText* WxStaticText5;
    wxStaticText* WxStaticText4;
    wxStaticText* WxStaticText3;
    wxStaticText* WxStaticText2;
    wxStaticText* WxStaticText1;
    // x, c, b, L/U and A. All five keep the same row count, and A and L/U have as many columns as
    // rows.
    wxGrid* WxGrid5;
    wxGrid* WxGrid4;
    wxGrid* WxGrid3;
    wxGrid* WxGrid2;
    wxButton* WxButton1;
    wxChoice* WxChoice1;
    wxGrid* WxGrid1;

private:
    // Each control's id, used when creating it and, for the inputs, in the event table.
    enum
    {
        ID_WXSTATICTEXT26 = 1043,
        ID_WXSTATICBITMAP3 = 1042,
        ID_WXSTATICBITMAP2 = 1040,
        ID_WXSTATICTEXT25 = 1039,
        ID_WXSTATICTEXT24 = 1038,
        ID_WXSTATICTEXT23 = 1037,
        ID_WXSTATICTEXT22 = 1036,
        ID_WXSTATICTEXT21 = 1035,
        ID_WXSTATICTEXT20 = 1034,
        ID_WXSTATICTEXT19 = 1033,
        ID_WXSTATICTEXT18 = 1032,
        ID_WXSTATICTEXT17 = 1031,
        ID_WXSTATICBITMAP1 = 1030,
        ID_WXSTATICTEXT16 = 1029,
        ID_WXSTATICTEXT15 = 1028,
        ID_WXSTATICTEXT14 = 1027,
        ID_WXSTATICTEXT13 = 1026,
        ID_WXSTATICTEXT12 = 1025,
        ID_WXSTATICTEXT11 = 1024,
        ID_WXSTATICTEXT10 = 1023,
        ID_WXSTATICTEXT9 = 1022,
        ID_WXSTATICTEXT8 = 1020,
        ID_WXSTATICTEXT7 = 1019,
        ID_WXEDIT1 = 1018,
        ID_WXBUTTON4 = 1017,
        ID_WXBUTTON3 = 1016,
        ID_WXBUTTON2 = 1015,
        ID_WXSTATICTEXT6 = 1014,
        ID_WXSTATICTEXT5 = 1013,
        ID_WXSTATICTEXT4 = 1012,
        ID_WXSTATICTEXT3 = 1011,
        ID_WXSTATICTEXT2 = 1010,
        ID_WXSTATICTEXT1 = 1009,
        ID_WXGRID5 = 1008,
        ID_WXGRID4 = 1007,
        ID_WXGRID3 = 1006,
        ID_WXGRID2 = 1005,
        ID_WXBUTTON1 = 1004,
        ID_WXCHOICE1 = 1002,
        ID_WXGRID1 = 1001,
        ID_DUMMY_VALUE_
    };

private:
    void OnClose(wxCloseEvent& event);
    void CreateGUIControls();

    // The labels "Sistemas de 2x2" .. "Sistemas de 10x10" and their credit copies, by order.
    wxStaticText* EtiquetaOrden(int orden) const;
    wxStaticText* CreditoOrden(int orden) const;
    // Empties the five grids' cells.
    void LimpiaGrids();
    // The sample number in A's and L/U's `columnas` (rows 0 .. filas - 1) and in
    // b, c and x sizes their columns; `entre` runs before the sample is cleared.
    void MideConMuestra(const std::vector<int>& columnas, int filas, const std::function<void()>& entre);
    // A, L/U, b, c and x.
    std::vector<wxGrid*> Grids() const;
    // Each grid at its first cell, shown: the table it held is gone.
    void AlInicioTodos();

    // Made at the end of CreateGUIControls, after the tab order is set.
    std::unique_ptr<GuiaFoco> foco;
    // Made in the constructor after the controls; "Calcular", "Nuevos Datos", "Orden" and the
    // choice relayout through it.
    std::unique_ptr<Distribucion> distribucion;
};

#endif
