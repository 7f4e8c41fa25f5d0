#include <string>

#include <wx/grid.h>
#include <wx/textctrl.h>

#include "CardipolPrueba.h"

namespace
{
using Entradas = PruebaCardipol;

// 100 kB texts of the kinds that could break a fixed buffer or a loop.
wxString Arbitrario(unsigned semilla)
{
    std::string bytes;
    unsigned long long estado = semilla;
    while (bytes.size() < 100000)
    {
        estado = estado * 6364136223846793005ULL + 1442695040888963407ULL;
        const unsigned char b = static_cast<unsigned char>(estado >> 56);
        bytes.push_back(b == 0 ? '(' : static_cast<char>(b));  // a text field holds no NUL
    }
    return wxString::From8BitData(bytes.data(), bytes.size());
}

wxString Repite(const char* pieza, std::size_t veces, const char* final = "")
{
    const wxString p = wxString::FromUTF8(pieza);
    wxString s;
    for (std::size_t i = 0; i < veces; ++i)
        s += p;
    return s + wxString::FromUTF8(final);
}

struct CasoTexto
{
    const char* nombre;
    wxString texto;
};

std::vector<CasoTexto> Textos()
{
    return {
        // any byte 1..255, as Latin-1 characters
        {"bytes al azar", Arbitrario(7)},
        // non-ASCII letters and symbols that are several UTF-8 bytes each
        {"no ASCII", Repite("\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80" "1", 25000)},
        // one valid number of 100,000 digits
        {"numero enorme", Repite("9", 100000)},
        // a valid sum of 50,000 terms
        {"suma larga", Repite("1+", 50000, "1")},
        // a valid chain of unary minus signs, each rewritten into 5 more characters
        {"menos unarios", Repite("1-", 1, "") + Repite("-", 99998, "1")},
        // deeply nested, valid parentheses
        {"parentesis", Repite("(", 50000) + "1" + Repite(")", 50000)},
    };
}

// Runs every handler that reads the fields and the cells.
void Acciones(wxWindow* dlg)
{
    for (const char* boton : {"WxButton2", "WxButton5", "WxButton8"})
        if (Habilitado(dlg, boton) && Visible(dlg, boton))
            Pulsa(dlg, boton);
    if (Habilitado(dlg, "WxChoice2"))
        EligeOpcion(dlg, "WxChoice2", 10);
}

TEST_F(Entradas, TextosEnormesEnCadaCampoYCelda)
{
    const int filas = Tabla()->GetNumberRows();
    for (const CasoTexto& c : Textos())
    {
        SCOPED_TRACE(c.nombre);
        Reinicia();
        cajas.limpia();

        // a good build first, so that every control is open
        Calcula({{"0", "1"}, {"1", "3"}, {"2", "7"}});
        Pulsa(dlg, "WxButton7");

        struct Campo
        {
            const char* nombre;
            const char* resultado;  // where a used text shows; nullptr: the field is only shown
        };
        for (const Campo& campo : {Campo{"WxEdit2", "WxEdit3"}, Campo{"WxEdit4", "tabla"},
                                   Campo{"WxEdit5", "tabla"}, Campo{"WxEdit6", "tabla"},
                                   Campo{"WxEdit1", nullptr}, Campo{"WxEdit3", nullptr},
                                   Campo{"WxEdit7", nullptr}})
        {
            SCOPED_TRACE(campo.nombre);
            if (!Habilitado(dlg, "WxButton5"))
                Pulsa(dlg, "WxButton6");
            for (const char* otro : {"WxEdit2", "WxEdit4", "WxEdit5"})
                Control<wxTextCtrl>(dlg, otro)->ChangeValue("1");
            Control<wxTextCtrl>(dlg, "WxEdit6")->ChangeValue("0.5");
            Control<wxTextCtrl>(dlg, campo.nombre)->ChangeValue(c.texto);  // typed or pasted
            cajas.limpia();
            Acciones(dlg);
            // one box per refused handler, not one per character
            EXPECT_LE(cajas.cajas().size(), 4u);
            // a few short rows, never one per character
            EXPECT_LE(Tabla()->GetNumberRows(), filas);
            if (campo.resultado)
            {
                const bool usado = wxString(campo.resultado) == "tabla" ? !Celda(Tabla(), 0, 0).empty()
                                                                         : !Texto(dlg, "WxEdit3").empty();
                EXPECT_TRUE(usado || !cajas.cajas().empty()) << "the text was neither refused nor used";
            }
        }

        // in a point cell, through the grid's editor
        EditaCelda(Puntos(), 2, 1, c.texto);
        cajas.limpia();
        Pulsa(dlg, "WxButton2");
        EXPECT_TRUE(!cajas.cajas().empty() || !Texto(dlg, "WxEdit1").empty());
        if (!Habilitado(dlg, "WxButton5"))
            Pulsa(dlg, "WxButton6");
        Control<wxTextCtrl>(dlg, "WxEdit2")->ChangeValue("2");
        Acciones(dlg);

        EXPECT_GE(c.texto.length(), 100000u / 4) << "the text itself was built";
    }
}

// A long cell text is read whole, not cut.
TEST_F(Entradas, CeldaLargaSeLeeEntera)
{
    const wxString largo = Repite("0+", 40, "4");  // 81 characters, worth 4
    Calcula({{"0", "0"}, {"1", largo}});
    EsperaCajas({});
    EXPECT_EQ(Texto(dlg, "WxEdit1"), wxString("4.0000*x^1+0.0000"));
}

} // namespace
