#include <random>
#include <string>

#include <wx/grid.h>
#include <wx/textctrl.h>

#include "Ayuda.h"

namespace
{
// 100 kB of every byte value, each read as one character.
wxString BytesArbitrarios()
{
    std::mt19937 azar(20261216);
    std::string b(100000, '\0');
    for (char& c : b)
        c = static_cast<char>(azar() & 0xFF);
    return wxString::From8BitData(b.data(), b.size());
}

// 100 kB of a valid expression: x+x+...+x.
wxString SumaLarga()
{
    wxString s = wxT("x");
    while (s.length() < 100000)
        s += wxT("+x");
    return s;
}

struct CasoEntrada
{
    const char* campo;     // the field that receives the long text
    const char* boton;     // the button that reads it
};

using Entradas = PruebaVedavediv;

TEST_F(Entradas, LongTextsOfAnyBytesInEveryField)
{
    const CasoEntrada casos[] = {
        // the bisection fields, read by "Calcular"
        {"WxEdit1", "WxButton1"}, {"WxEdit2", "WxButton1"}, {"WxEdit3", "WxButton1"},
        {"WxEdit4", "WxButton1"},
        // the function read by "Tabular" and "Evaluar"
        {"WxEdit1", "WxButton2"}, {"WxEdit1", "WxButton7"},
        // the tabulation fields
        {"WxEdit5", "WxButton2"}, {"WxEdit6", "WxButton2"}, {"WxEdit7", "WxButton2"},
        // the x to evaluate
        {"WxEdit12", "WxButton7"},
    };
    Pulsa(dlg, "WxButton4");
    for (const wxString& largo : {BytesArbitrarios(), SumaLarga()})
    {
        for (const CasoEntrada& c : casos)
        {
            SCOPED_TRACE(wxString(c.campo) + " " + c.boton + " " + largo.Left(8));
            Llena({{"WxEdit1", "x^2-2"}, {"WxEdit2", "1"}, {"WxEdit3", "2"}, {"WxEdit4", "0.001"},
                   {"WxEdit5", "-2"}, {"WxEdit6", "2"}, {"WxEdit7", "0.25"}, {"WxEdit12", "3"}});
            if (Habilitado(dlg, "WxButton8"))
                Pulsa(dlg, "WxButton8");
            Escribe(dlg, c.campo, largo);
            EXPECT_FALSE(Texto(dlg, c.campo).empty());
            Pulsa(dlg, c.boton);
            // a refused text gives one box per check, not one per character
            EXPECT_LE(cajas.cajas().size(), 2u);
            // each box is one of the dialog's own
            CajasComoSeCrearon(cajas.cajas());
            cajas.limpia();
        }
    }
    // the result fields a user cannot type into take long texts as well
    for (int i : {8, 9, 10, 11, 13, 14, 15})
        Control<wxTextCtrl>(dlg, wxString::Format("WxEdit%d", i))->ChangeValue(BytesArbitrarios());
    Llena({{"WxEdit1", "x^2-2"}, {"WxEdit2", "1"}, {"WxEdit3", "2"}, {"WxEdit4", "0.001"}});
    Pulsa(dlg, "WxButton1");
    EXPECT_EQ(Texto(dlg, "WxEdit15"), "1.41503906250");
    Pulsa(dlg, "WxButton5");
    EXPECT_EQ(Texto(dlg, "WxEdit13"), "");
}

TEST_F(Entradas, LongCellTexts)
{
    Llena({{"WxEdit2", "1"}, {"WxEdit3", "2"}, {"WxEdit4", "0.001"}});
    Tabula("x^2-2", "-2", "2", "0.25");
    Pulsa(dlg, "WxButton6");
    // the search and the spin handler read edited cells of any length
    for (const wxString& largo : {BytesArbitrarios(), SumaLarga(), wxString(wxT('E'), 100000)})
    {
        SCOPED_TRACE(largo.Left(8));
        EditaCelda(Tabla(), 0, 0, largo);
        EditaCelda(Tabla(), 0, 1, largo);
        Pulsa(dlg, "WxButton6");
        Gira(dlg, "WxSpinButton1", 1);
        EXPECT_FALSE(Texto(dlg, "WxEdit8").empty());
        EditaCelda(Iteraciones(), 0, 0, largo);
        Pulsa(dlg, "WxButton1");
        EXPECT_EQ(Celda(Iteraciones(), 0, 0), "0");
    }
    EXPECT_EQ(Mensajes(), std::vector<wxString>{});
}
}  // namespace
