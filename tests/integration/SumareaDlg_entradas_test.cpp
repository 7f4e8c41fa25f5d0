#include <random>

#include "Sumarea_comun.h"

using namespace sumarea;

namespace
{

class SumareaEntradas : public PruebaSumarea
{
};

// 100 kB of every byte value, NUL and line breaks included.
wxString BytesArbitrarios(unsigned semilla)
{
    std::mt19937 azar(semilla);
    std::string bytes(100 * 1024, '\0');
    for (char& b : bytes)
        b = static_cast<char>(azar() & 0xFF);
    return wxString::From8BitData(bytes.data(), bytes.size());
}

// 100 kB drawn from the expression alphabet: long runs that the evaluator does read.
wxString AlfabetoArbitrario(unsigned semilla)
{
    static const char alfabeto[] = "abcdefghijklmnopqrstuvwxyz0123456789.+-*/^()";
    std::mt19937 azar(semilla);
    wxString s;
    for (int i = 0; i < 100 * 1024; ++i)
        s += alfabeto[azar() % (sizeof alfabeto - 1)];
    return s;
}

// The longest valid sum of ones a GTK entry holds (it keeps 65534 characters at
// most, so a longer text arrives cut): every buffer must take it whole.
wxString SumaLarga()
{
    wxString s("1");
    while (s.length() + 2 <= 65534)
        s += "+1";
    return s;
}

bool CajaConocida(const wxString& m)
{
    for (int n = 1; n <= kCajas; ++n)
        if (m == sumarea::Caja(n))
            return true;
    return false;
}

struct CasoCampo
{
    const char* campo;
    bool modoN;        // the n field is open only in the n mode
    bool modoTabla;    // Desde, Hasta and Incremento also go through "Preparar Tabla"
};

} // namespace

// Any text in any field: every handler ends, with the boxes of the dialog only.
TEST_F(SumareaEntradas, CienKilobytesEnCadaCampo)
{
    const CasoCampo campos[] = {
        {"WxEdit1", false, false}, {"WxEdit2", false, true}, {"WxEdit3", false, true},
        {"WxEdit4", false, true},  {"WxEdit8", true, false},
    };
    const wxString textos[] = {BytesArbitrarios(1), AlfabetoArbitrario(2)};
    const int filas = Rejilla()->GetNumberRows();
    for (const CasoCampo& c : campos)
        for (const wxString& texto : textos)
        {
            SCOPED_TRACE(c.campo);
            Reinicia();
            if (c.modoN)
                FuncionConN("x^2", "0", "1", "6");
            else
                Funcion("x^2", "0", "1", "0.25");
            Escribe(dlg, c.campo, texto);
            Pulsa(dlg, "WxButton1");
            for (const char* boton : {"WxButton2", "WxButton3", "WxButton4"})
                if (Habilitado(dlg, boton))
                    Pulsa(dlg, boton);
            if (c.modoTabla)
            {
                EligeRadio(dlg, "WxRadioButton3");
                Pulsa(dlg, "WxButton8");
                for (const char* boton : {"WxButton2", "WxButton3", "WxButton4"})
                    if (Habilitado(dlg, boton))
                        Pulsa(dlg, boton);
            }
            for (const wxString& m : Mensajes())
                EXPECT_TRUE(CajaConocida(m)) << m;
            // at most one box per handler run, not one per character or per row
            EXPECT_LE(Mensajes().size(), 8u);
            // a few short rows, never one per character
            EXPECT_LE(Rejilla()->GetNumberRows(), filas);
        }
}

// A valid 100 kB expression is read whole, in "Tabular", the rules and "Preparar Tabla".
TEST_F(SumareaEntradas, ExpresionValidaLarga)
{
    const wxString suma = SumaLarga();
    const int valor = static_cast<int>((suma.length() + 1) / 2);
    Funcion("x", suma, wxString::Format("%d", valor + 2), "1");
    Pulsa(dlg, "WxButton1");
    EXPECT_TRUE(Mensajes().empty());
    EXPECT_EQ(Texto(dlg, "WxEdit8"), "  2");
    EXPECT_EQ(Celda(Rejilla(), 0, 0), wxString::Format("%d.00000", valor));
    Pulsa(dlg, "WxButton3");
    EXPECT_EQ(Texto(dlg, "WxEdit6"), wxString::Format("%d.000000000", 2 * (valor + 1)));

    EligeRadio(dlg, "WxRadioButton3");
    Pulsa(dlg, "WxButton8");
    EXPECT_TRUE(Mensajes().empty());
    EXPECT_EQ(Celda(Rejilla(), 2, 0), wxString::Format("%d.00000", valor + 2));
}

// 100 kB in grid cells of both columns, read by the rules in the table mode.
TEST_F(SumareaEntradas, CienKilobytesEnCeldas)
{
    const wxString textos[] = {BytesArbitrarios(3), AlfabetoArbitrario(4), SumaLarga()};
    for (const wxString& texto : textos)
    {
        Reinicia();
        PreparaTabla("0", "1", "0.5");
        EditaCelda(Rejilla(), 0, 0, texto);
        EditaCelda(Rejilla(), 0, 1, texto);
        EditaCelda(Rejilla(), 1, 1, "1");
        EditaCelda(Rejilla(), 2, 1, "1");
        Pulsa(dlg, "WxButton2");
        Pulsa(dlg, "WxButton3");
        for (const wxString& m : Mensajes())
            EXPECT_TRUE(CajaConocida(m)) << m;
    }
    // The last text was the valid sum: y[0] is its value.
    const int valor = static_cast<int>((SumaLarga().length() + 1) / 2);
    EXPECT_EQ(Texto(dlg, "WxEdit9"), wxString::Format("%d.000000000", valor));
}
