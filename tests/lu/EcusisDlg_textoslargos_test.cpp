// Texts of any length and any characters, in the field and in the cells: no
// crash, no hang, no write past a buffer.

#include <random>

#include "EcusisPrueba.h"

using namespace ecusis;

namespace
{
// 100 kB of arbitrary characters: half of them from the expression alphabet so
// that the evaluator sees long runs of operators, numbers and parentheses.
wxString Arbitrario(unsigned semilla, size_t largo = 100000)
{
    static const char alfabeto[] = "abcdefghijklmnopqrstuvwxyz0123456789.+-*/^()";
    std::mt19937 gen(semilla);
    std::uniform_int_distribution<int> moneda(0, 1);
    std::uniform_int_distribution<int> letra(0, sizeof alfabeto - 2);
    std::uniform_int_distribution<int> cualquiera(1, 0xD7FF);
    wxString t;
    t.reserve(largo);
    while (t.length() < largo)
        t += moneda(gen) ? wxUniChar(alfabeto[letra(gen)]) : wxUniChar(cualquiera(gen));
    return t;
}

// Fifty thousand ones added: 100 kB that is a valid expression worth 50000.
wxString SumaLarga()
{
    wxString t;
    t.reserve(100000);
    for (int k = 0; k < 49999; ++k)
        t += wxT("1+");
    return t + wxT("1");
}

struct CasoLargo
{
    const char* que;
    int id, fila;
    wxString texto;
    const char* lista;    // the list after "Calcular"
};
} // namespace

class TextosLargos : public Prueba
{
};

TEST_F(TextosLargos, CeldasDeCienKilobytes)
{
    const CasoLargo casos[] = {
        // arbitrary characters in A: the cell is faulty, b is not examined
        {"A, arbitrary", kA, 0, Arbitrario(1), "(1,1) "},
        // arbitrary characters in b, A clean
        {"b, arbitrary", kB, 1, Arbitrario(2), "(2) "},
        // a valid 100 kB cell is valued as written
        {"A, a long sum", kA, 0, SumaLarga(), ""},
        // in a result grid it is simply overwritten
        {"x, arbitrary", kX, 0, Arbitrario(3), ""},
    };
    for (const CasoLargo& c : casos)
    {
        SCOPED_TRACE(c.que);
        Pulsa(dlg, wxT("WxButton2"));
        EscribeSistema({{"50000", "0"}, {"0", "2"}}, {"50000", "4"});
        // The cell editor, a GTK entry, takes at most 65535 characters: a longer
        // text reaches a cell only as its value, so it is put there directly.
        G(c.id)->SetCellValue(c.fila, 0, c.texto);
        ASSERT_TRUE(Celda(G(c.id), c.fila, 0) == c.texto);
        cajas.limpia();
        Pulsa(dlg, wxT("WxButton4"));
        EXPECT_EQ(Texto(dlg, wxT("WxEdit1")), U(c.lista));
        EXPECT_EQ(cajas.cajas().size(), c.lista[0] ? 1u : 0u);
        if (!c.lista[0])
        {
            // 50000 x = 50000 and 2 y = 4, with the long cell or the plain one.
            EXPECT_EQ(Celda(G(kX), 0, 0), wxT("1.00000000"));
            EXPECT_EQ(Celda(G(kX), 1, 0), wxT("2.00000000"));
            EXPECT_EQ(Celda(G(kLU), 0, 0), wxT("50000.0000"));
        }
    }
}

// The list of faulty cells takes any text the user types, and the next
// "Calcular" or "Nuevos Datos" empties it.
TEST_F(TextosLargos, ListaDeCienKilobytes)
{
    const char* botones[] = {"WxButton4", "WxButton2"};
    for (const char* boton : botones)
    {
        SCOPED_TRACE(boton);
        EditaCelda(G(kA), 0, 0, wxString());
        Pulsa(dlg, wxT("WxButton4"));   // a fault enables the list
        ASSERT_TRUE(Habilitado(dlg, wxT("WxEdit1")));
        const wxString texto = Arbitrario(4);
        Escribe(dlg, wxT("WxEdit1"), texto);
        // GTK keeps at most 65535 characters of a one-line field.
        const wxString visto = Texto(dlg, wxT("WxEdit1"));
        EXPECT_FALSE(visto.empty());
        EXPECT_LE(visto.length(), texto.length());
        Pulsa(dlg, U(boton));
        if (wxString(boton) == wxT("WxButton2"))
        {
            EXPECT_EQ(Texto(dlg, wxT("WxEdit1")), wxString());
        }
        else
        {
            // "Calcular" lists the faults again, from an empty list.
            EXPECT_EQ(Texto(dlg, wxT("WxEdit1")).Left(6), wxT("(1,1) "));
            EXPECT_EQ(Texto(dlg, wxT("WxEdit1")).length(), 24u);
        }
    }
}
