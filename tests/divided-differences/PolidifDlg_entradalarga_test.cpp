#include <random>

#include "PolidifPrueba.h"

namespace
{
// 100 kB of arbitrary bytes (no NUL), each byte one character.
wxString BytesArbitrarios(unsigned semilla)
{
    std::mt19937 azar(semilla);
    std::uniform_int_distribution<int> byte(1, 255);
    std::string s(100 * 1024, ' ');
    for (char& c : s)
        c = static_cast<char>(byte(azar));
    return wxString(s.data(), wxConvISO8859_1, s.size());
}

// One valid expression 1+1+...+1 of 59999 characters: a text entry keeps only
// the first 65535 or so, and the sum must survive whole.
wxString SumaLarga()
{
    wxString s;
    for (int i = 0; i < 29999; ++i)
        s += wxT("1+");
    s += wxT("1");
    return s;
}
} // namespace

// Every text field takes 100 kB of any bytes: the handlers that read it refuse it
// with their usual box, and the dialog goes on working.
TEST_F(PruebaPolidif, CamposDeCienKB)
{
    UnoMasXCuadrado();
    Pulsa(dlg, "WxButton10");
    struct
    {
        const char* campo;
        const char* boton;  // the handler that reads it, or nullptr
        std::vector<const char*> cajas;
    } const casos[] = {
        {"WxEdit2", "WxButton7", {"Error de Sintaxis en los parametros"}},
        {"WxEdit4", "WxButton11", {"Error de Sintaxis en los parametros"}},
        {"WxEdit5", "WxButton11", {"Error de Sintaxis en los parametros"}},
        {"WxEdit6", "WxButton11", {"Error de Sintaxis en los parametros"}},
        {"WxEdit1", "WxButton11", {}},  // never read: the table is built
        {"WxEdit3", "WxButton7", {}},   // overwritten by the value
        {"WxEdit8", "WxButton7", {}},
    };
    unsigned semilla = 1;
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.campo);
        Escribe(dlg, "WxEdit2", wxT("2"));
        Escribe(dlg, "WxEdit4", wxT("0"));
        Escribe(dlg, "WxEdit5", wxT("1"));
        Escribe(dlg, "WxEdit6", wxT("1"));
        const wxString largo = BytesArbitrarios(semilla++);
        auto* campo = Control<wxTextCtrl>(dlg, c.campo);
        campo->Enable(true);  // a user could have typed it while it was open
        campo->SetValue(largo);
        Pulsa(dlg, c.boton);
        std::vector<wxString> esperadas;
        for (const char* m : c.cajas)
            esperadas.push_back(U(m));
        EXPECT_EQ(Mensajes(), esperadas);
        cajas.limpia();
        if (!Habilitado(dlg, "WxButton7"))
            Pulsa(dlg, "WxButton8");
    }
    // still working
    Escribe(dlg, "WxEdit2", wxT("3"));
    Pulsa(dlg, "WxButton7");
    EXPECT_EQ(Texto(dlg, "WxEdit3"), wxT("10.0000000"));
    // the hidden field the handlers only clear
    Control<wxTextCtrl>(dlg, "WxEdit7")->SetValue(BytesArbitrarios(99));
    Pulsa(dlg, "WxButton9");
    Pulsa(dlg, "WxButton6");
    EXPECT_EQ(Control<wxTextCtrl>(dlg, "WxEdit7")->GetValue(), wxString());
}

// A grid cell of 100 kB: refused when it is a point, read as its leading digits
// when it is a fit number, and computed when it is a long valid expression.
TEST_F(PruebaPolidif, CeldasDeCienKB)
{
    struct
    {
        const char* nombre;
        int grid, fila;
        wxString texto;
        std::vector<const char*> cajas;  // after "Diferencias" and "Polinomio"
        const char* lista;
    } const casos[] = {
        {"un y de bytes", kIdGridPuntosY, 1, BytesArbitrarios(7), {"Error de Sintaxis en valores de y"}, "(1,0) "},
        {"una x de bytes", kIdGridPuntosX, 0, BytesArbitrarios(8), {"Error de Sintaxis en valores de x"}, "(0) "},
        // read as 2: the run 1, 2 is built
        {"un numero de ajuste de bytes", kIdGridAjuste, 1, wxT("2x") + BytesArbitrarios(9), {}, ""},
        {"un numero de ajuste enorme", kIdGridAjuste, 1, wxString(wxT('9'), 100 * 1024),
         {"Verifique los valores", "Los valores deben ser consecutivos"}, ""},
        {"un y largo y valido", kIdGridPuntosY, 1, SumaLarga(), {}, ""},
    };
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        if (Habilitado(dlg, "WxButton3"))
            Pulsa(dlg, "WxButton3");
        Puntos({{"0", "1"}, {"1", "2"}});
        Ajuste({"1", "2"});
        EditaCelda(Control<wxGrid>(dlg, c.grid), c.fila, 0, c.texto);
        Pulsa(dlg, "WxButton2");
        if (Habilitado(dlg, "WxButton6"))
            Pulsa(dlg, "WxButton6");
        std::vector<wxString> esperadas;
        for (const char* m : c.cajas)
            esperadas.push_back(U(m));
        EXPECT_EQ(Mensajes(), esperadas);
        EXPECT_EQ(Texto(dlg, "WxEdit8"), U(c.lista));
        cajas.limpia();
    }
    // the line from (0, 1) to (1, 30000)
    EXPECT_EQ(Celda(GridY(), 1, 0).length(), 59999u);
    EXPECT_EQ(Celda(GridY(), 0, 1), wxT("29999.0000000"));
    EXPECT_EQ(Texto(dlg, "WxEdit1"), wxT("29999.0000*x^1+1.0000"));
    // a cell of the tabulation grid, which nothing reads
    Pulsa(dlg, "WxButton10");
    const int filas = GridTabla()->GetNumberRows();
    EditaCelda(GridTabla(), 0, 0, BytesArbitrarios(10));
    Escribe(dlg, "WxEdit4", wxT("0"));
    Escribe(dlg, "WxEdit5", wxT("1"));
    Escribe(dlg, "WxEdit6", wxT("1"));
    Pulsa(dlg, "WxButton11");
    EXPECT_EQ(Celda(GridTabla(), 0, 0), wxT("0.0000"));
    EXPECT_TRUE(Mensajes().empty());
    // the short tabulation keeps the grid's rows, whatever the cell held
    EXPECT_EQ(GridTabla()->GetNumberRows(), filas);
}
