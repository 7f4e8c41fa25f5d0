#ifndef SUMAREA_COMUN_H
#define SUMAREA_COMUN_H

// What the Sumarea dialog tests share: the box texts, the panels and a fixture.

#include <string>
#include <vector>

#include <wx/grid.h>
#include <wx/radiobut.h>

#include "Arnes.h"
#include "SumareaDlg.h"

namespace sumarea
{

// The boxes as the user reads them: the nine the dialog always had, then the
// refusals of a filled Incremento or n.
constexpr int kCajas = 17;
inline wxString Caja(int n)
{
    switch (n)
    {
    case 1: return U("Error de Sintaxis en la función");
    case 2: return U("Inserte el parámetro Hasta");
    case 3: return U("Inserte una función");
    case 4: return U("No se ha alcanzado límite superior. Verifique Incremento.");
    case 5: return U("Imposible integrar existen errores matemáticos");
    case 6: return U("Inserte el parámetro Desde");
    case 7: return U("Inserte el parámetro Incremento");
    case 8: return U("Inserte el valor de n.");
    case 9: return U("Error de Sintaxis en los parámetros");
    case 10: return U("El incremento debe ser mayor que 0.");
    case 11: return U("La tabla tendría más de 100001 filas. Use un incremento mayor.");
    case 12: return U("n no puede ser mayor que 100000.");
    case 13: return U("n debe ser un número mayor o igual que 1.");
    case 14: return U("Simpson 1/3 necesita un n par.");
    case 15: return U("Simpson 3/8 necesita un n múltiplo de 3.");
    case 16: return U("Desde, Hasta e Incremento deben ser números finitos.");
    case 17: return U("n debe ser un número entero, por ejemplo 100.");
    }
    return wxString();
}

inline std::vector<wxString> Cajas(const std::vector<int>& numeros)
{
    std::vector<wxString> v;
    for (int n : numeros)
        v.push_back(sumarea::Caja(n));
    return v;
}

enum Panel
{
    kTrapecio,
    kSimpson13,
    kSimpson38
};

inline std::vector<const char*> ControlesPanel(Panel p)
{
    switch (p)
    {
    case kTrapecio:
        return {"WxButton2", "WxStaticText6", "WxStaticText7", "WxStaticText8", "WxStaticText9",
                "WxEdit9", "WxEdit10", "WxEdit11", "WxEdit5"};
    case kSimpson13:
        return {"WxButton3", "WxStaticText10", "WxStaticText11", "WxStaticText12", "WxStaticText13",
                "WxStaticText14", "WxEdit12", "WxEdit13", "WxEdit14", "WxEdit15", "WxEdit6"};
    case kSimpson38:
        break;
    }
    return {"WxButton4", "WxStaticText15", "WxStaticText16", "WxStaticText17", "WxStaticText18",
            "WxStaticText19", "WxEdit16", "WxEdit17", "WxEdit18", "WxEdit19", "WxEdit7"};
}

// The fields of each panel in the order the handler writes them: the integral,
// y[0], y[n], the first sum, the second sum.
inline std::vector<const char*> CamposPanel(Panel p)
{
    switch (p)
    {
    case kTrapecio:
        return {"WxEdit5", "WxEdit9", "WxEdit10", "WxEdit11"};
    case kSimpson13:
        return {"WxEdit6", "WxEdit12", "WxEdit13", "WxEdit14", "WxEdit15"};
    case kSimpson38:
        break;
    }
    return {"WxEdit7", "WxEdit16", "WxEdit17", "WxEdit18", "WxEdit19"};
}

// Enabled as a whole: "1", disabled as a whole: "0", anything else "mixed".
inline std::string EstadoPanel(wxWindow* dlg, Panel p)
{
    int habilitados = 0;
    const std::vector<const char*> controles = ControlesPanel(p);
    for (const char* c : controles)
        habilitados += Habilitado(dlg, c) ? 1 : 0;
    if (habilitados == 0)
        return "0";
    if (habilitados == static_cast<int>(controles.size()))
        return "1";
    return "mixed";
}

// The three panels as "TSE": for example "110" = trapezoid and Simpson 1/3.
inline std::string Paneles(wxWindow* dlg)
{
    return EstadoPanel(dlg, kTrapecio) + EstadoPanel(dlg, kSimpson13) + EstadoPanel(dlg, kSimpson38);
}

inline std::vector<wxString> Textos(wxWindow* dlg, const std::vector<const char*>& nombres)
{
    std::vector<wxString> v;
    for (const char* n : nombres)
        v.push_back(Texto(dlg, n));
    return v;
}

inline bool Elegido(wxWindow* dlg, const char* nombre)
{
    auto* r = Control<wxRadioButton>(dlg, nombre);
    return r && r->GetValue();
}

class PruebaSumarea : public PruebaDialogo<SumareaDlg>
{
protected:
    wxGrid* Rejilla() { return Grids(dlg).at(0); }

    void Funcion(const wxString& f, const wxString& desde, const wxString& hasta, const wxString& incremento)
    {
        Escribe(dlg, "WxEdit1", f);
        Escribe(dlg, "WxEdit2", desde);
        Escribe(dlg, "WxEdit3", hasta);
        Escribe(dlg, "WxEdit4", incremento);
    }

    // Function mode, n mode: the n field is written after the switch.
    void FuncionConN(const wxString& f, const wxString& desde, const wxString& hasta, const wxString& n)
    {
        Escribe(dlg, "WxEdit1", f);
        Escribe(dlg, "WxEdit2", desde);
        Escribe(dlg, "WxEdit3", hasta);
        EligeRadio(dlg, "WxRadioButton2");
        Escribe(dlg, "WxEdit8", n);
    }

    // Table mode up to a prepared table.
    void PreparaTabla(const wxString& desde, const wxString& hasta, const wxString& incremento)
    {
        EligeRadio(dlg, "WxRadioButton3");
        Escribe(dlg, "WxEdit2", desde);
        Escribe(dlg, "WxEdit3", hasta);
        Escribe(dlg, "WxEdit4", incremento);
        Pulsa(dlg, "WxButton8");
    }

    std::vector<wxString> Mensajes() { return cajas.mensajes(); }

    // A fresh dialog for the next row of a case table.
    void Reinicia()
    {
        TearDown();
        SetUp();
        cajas.limpia();
    }
};

// The pairs of controls (by window id) that the fixed layout lets overlap as the
// dialog opens, with the area in pixels; no layout check allows any other.
inline const Solapes& SolapesDeInicio()
{
    static const Solapes s = {
        {{1004, 1008}, 86},    // WxEdit1 over the labels below it
        {{1004, 1009}, 78},
        {{1004, 1010}, 150},
        {{1004, 1018}, 9},
        {{1021, 1022}, 895},   // WxRadioButton3 over WxRadioButton4
        {{1021, 1027}, 1168},  // and over WxButton8
        {{1029, 1030}, 149},   // WxEdit10 over WxEdit11
        {{1058, 1059}, 36},    // WxStaticText21 over WxEdit20
    };
    return s;
}

} // namespace sumarea

#endif
