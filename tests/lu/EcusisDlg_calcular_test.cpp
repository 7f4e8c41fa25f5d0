// "Calcular": the syntax passes over A and then b, the factors L and U with
// their colours, c and x.

#include <string>
#include <vector>

#include "EcusisPrueba.h"
#include "SistemasPrueba.h"

using namespace ecusis;

namespace
{
using Textos = std::vector<std::string>;
using Tabla = std::vector<Textos>;

// Not-a-number as the C library writes it: "nan" or "-nan", by its sign bit.
const char* const kNaN = "NaN";

const char* const kCoeficientes = "Error de Sintaxis en coeficientes";
const char* const kIndependientes = "Error de sintaxis en términos independientes";

struct CasoCalculo
{
    const char* nombre;
    int orden;
    Tabla a;
    Textos b;
    Tabla lu;          // empty: L and U stay empty
    Textos c, x;
    const char* lista; // the list of faulty cells
    Textos cajas;
};

const CasoCalculo casos[] = {
    // a 2 x 2 system whose solution is 1, 2
    {"dos", 2, {{"4", "3"}, {"6", "3"}}, {"10", "12"},
     {{"4.0000", "3.0000"}, {"1.5000", "-1.5000"}}, {"10.000000", "-3.000000"}, {"1.00000000", "2.00000000"},
     "", {}},
    // the 3 x 3 system whose solution is all ones
    {"tres", 3, {{"2", "1", "1"}, {"4", "3", "3"}, {"8", "7", "9"}}, {"4", "10", "24"},
     {{"2.0000", "1.0000", "1.0000"}, {"2.0000", "1.0000", "1.0000"}, {"4.0000", "3.0000", "2.0000"}},
     {"4.000000", "2.000000", "2.000000"}, {"1.00000000", "1.00000000", "1.00000000"}, "", {}},
    // cells are expressions: 2*3 is 6 and sqr(16) is 4
    {"expresiones", 2, {{"2*3", "1"}, {"sqr(16)", "2"}}, {"7", "6"},
     {{"6.0000", "1.0000"}, {"0.6667", "1.3333"}}, {"7.000000", "1.333333"}, {"1.00000000", "1.00000000"},
     "", {}},
    // unary minus, a blank inside a number's sign and capitals are read as the evaluator reads them
    {"signos", 2, {{"-4", "- 3"}, {"6", "SQR(9)"}}, {"-10", "-12"},
     {{"-4.0000", "-3.0000"}, {"-1.5000", "-1.5000"}}, {"-10.000000", "-27.000000"},
     {"-11.00000000", "18.00000000"}, "", {}},
    // a long cell: valued as written (twenty ones minus 16 is 4)
    {"celda larga", 2, {{"1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1-16", "3"}, {"6", "3"}}, {"10", "12"},
     {{"4.0000", "3.0000"}, {"1.5000", "-1.5000"}}, {"10.000000", "-3.000000"}, {"1.00000000", "2.00000000"},
     "", {}},
    // a letter passes the check and reads a variable that nothing sets: 0
    {"letra", 2, {{"a+4", "3"}, {"6", "3"}}, {"10", "12"},
     {{"4.0000", "3.0000"}, {"1.5000", "-1.5000"}}, {"10.000000", "-3.000000"}, {"1.00000000", "2.00000000"},
     "", {}},
    // a zero pivot is not exchanged: infinities and not-a-number values fill the grids
    {"pivote cero", 2, {{"0", "1"}, {"1", "0"}}, {"1", "1"},
     {{"0.0000", "1.0000"}, {"inf", "-inf"}}, {"1.000000", "-inf"}, {kNaN, kNaN}, "", {}},
    // singular: U has a zero pivot, 0/0 gives not-a-number, and "Posiblemente
    // múltiples soluciones" is still not shown
    {"singular", 2, {{"1", "2"}, {"2", "4"}}, {"3", "6"},
     {{"1.0000", "2.0000"}, {"2.0000", "0.0000"}}, {"3.000000", "0.000000"}, {kNaN, kNaN}, "", {}},
    // faults in A, row by row; b is not examined while A has one
    {"fallos en A", 2, {{"4", ""}, {"3x", "3"}}, {"", "1"}, {}, {}, {}, "(1,2) (2,1) ", {kCoeficientes}},
    // A clean: the empty cell of b by its row alone
    {"fallo en b", 2, {{"4", "3"}, {"6", "3"}}, {"10", ""}, {}, {}, {}, "(2) ", {kIndependientes}},
    // every cell of b faulty at order 3
    {"b entero", 3, {{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}}, {"1+", ")", "2..5"}, {}, {}, {},
     "(1) (2) (3) ", {kIndependientes}},
};

void CompruebaTexto(const wxString& visto, const std::string& esperado)
{
    if (esperado == kNaN)
        EXPECT_TRUE(visto == wxT("nan") || visto == wxT("-nan")) << visto;
    else
        EXPECT_EQ(visto, U(esperado.c_str()));
}
} // namespace

class Calcular : public Prueba
{
protected:
    // A fresh system of order n: the grids reshaped or emptied.
    void PonOrden(int n)
    {
        if (G(kA)->GetNumberRows() == n)
        {
            Pulsa(dlg, wxT("WxButton2"));
            return;
        }
        if (Habilitado(dlg, wxT("WxButton1")))
            Pulsa(dlg, wxT("WxButton1"));
        if (n > 2)
            EligeOpcion(dlg, wxT("WxChoice1"), n - 3);
    }
};

TEST_F(Calcular, Casos)
{
    for (const CasoCalculo& caso : casos)
    {
        SCOPED_TRACE(caso.nombre);
        PonOrden(caso.orden);
        EscribeSistema(caso.a, caso.b);
        cajas.limpia();
        Pulsa(dlg, wxT("WxButton4"));

        ASSERT_EQ(cajas.cajas().size(), caso.cajas.size());
        for (size_t k = 0; k < caso.cajas.size(); ++k)
        {
            EXPECT_EQ(cajas.cajas()[k].mensaje, U(caso.cajas[k].c_str()));
            EXPECT_EQ(cajas.cajas()[k].titulo, wxT("Error"));
            EXPECT_EQ(cajas.cajas()[k].estilo, wxOK | wxCENTRE);
        }
        const bool fallo = caso.lista[0] != '\0';
        EXPECT_EQ(Texto(dlg, wxT("WxEdit1")), U(caso.lista));
        EXPECT_EQ(Control<wxTextCtrl>(dlg, wxT("WxEdit1"))->GetInsertionPoint(), 0) << "the list shows its first cells";
        EXPECT_EQ(Habilitado(dlg, wxT("WxEdit1")), fallo);
        EXPECT_EQ(Habilitado(dlg, wxT("WxStaticText26")), fallo);

        if (caso.lu.empty())
        {
            EXPECT_TRUE(TodoVacio(kLU));
            EXPECT_TRUE(TodoVacio(kC));
            EXPECT_TRUE(TodoVacio(kX));
        }
        else
        {
            for (int i = 0; i < caso.orden; ++i)
            {
                SCOPED_TRACE(::testing::Message() << "row " << i + 1);
                for (int j = 0; j < caso.orden; ++j)
                {
                    CompruebaTexto(Celda(G(kLU), i, j), caso.lu[i][j]);
                    // U in red on and above the diagonal, L in blue below it.
                    EXPECT_EQ(ColorCelda(G(kLU), i, j), j >= i ? wxColour(255, 0, 0) : wxColour(0, 0, 255))
                        << "column " << j + 1;
                }
                CompruebaTexto(Celda(G(kC), i, 0), caso.c[i]);
                CompruebaTexto(Celda(G(kX), i, 0), caso.x[i]);
            }
        }
        // What the user typed stays, to be corrected.
        for (int i = 0; i < caso.orden; ++i)
        {
            for (int j = 0; j < caso.orden; ++j)
                EXPECT_EQ(Celda(G(kA), i, j), U(caso.a[i][j].c_str()));
            EXPECT_EQ(Celda(G(kB), i, 0), U(caso.b[i].c_str()));
        }
    }
}

// Correcting the faults and pressing again starts from an empty, disabled list
// and fills the grids; a third press gives the same.
TEST_F(Calcular, CorregirYRepetir)
{
    EscribeSistema({{"4", ""}, {"6", "3"}}, {"10", "12"});
    Pulsa(dlg, wxT("WxButton4"));
    ASSERT_EQ(Texto(dlg, wxT("WxEdit1")), wxT("(1,2) "));

    EditaCelda(G(kA), 0, 1, wxT("3"));
    cajas.limpia();
    Pulsa(dlg, wxT("WxButton4"));
    EXPECT_TRUE(cajas.cajas().empty());
    EXPECT_EQ(Texto(dlg, wxT("WxEdit1")), wxString());
    EXPECT_FALSE(Habilitado(dlg, wxT("WxEdit1")));
    EXPECT_FALSE(Habilitado(dlg, wxT("WxStaticText26")));
    const auto primera = std::vector<std::vector<std::vector<wxString>>>{Celdas(kLU), Celdas(kC), Celdas(kX)};
    EXPECT_EQ(Celda(G(kX), 1, 0), wxT("2.00000000"));

    Pulsa(dlg, wxT("WxButton4"));
    EXPECT_EQ((std::vector<std::vector<std::vector<wxString>>>{Celdas(kLU), Celdas(kC), Celdas(kX)}), primera);

    // A fault after a solution empties the results again.
    EditaCelda(G(kB), 0, 0, wxT("*"));
    Pulsa(dlg, wxT("WxButton4"));
    EXPECT_EQ(Texto(dlg, wxT("WxEdit1")), wxT("(1) "));
    EXPECT_TRUE(TodoVacio(kLU));
    EXPECT_TRUE(TodoVacio(kX));
}

// At order 10 all 100 cells of A are examined and listed, then all 10 of b.
TEST_F(Calcular, OrdenDiezTodasLasCeldas)
{
    PonOrden(10);
    Pulsa(dlg, wxT("WxButton4"));
    wxString listaA, listaB;
    for (int i = 1; i <= 10; ++i)
    {
        for (int j = 1; j <= 10; ++j)
            listaA << wxString::Format(wxT("(%d,%d) "), i, j);
        listaB << wxString::Format(wxT("(%d) "), i);
    }
    EXPECT_EQ(Texto(dlg, wxT("WxEdit1")), listaA);
    EXPECT_EQ(cajas.mensajes(), std::vector<wxString>{U(kCoeficientes)});

    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            EditaCelda(G(kA), i, j, i == j ? wxT("2") : wxT("0"));
    cajas.limpia();
    Pulsa(dlg, wxT("WxButton4"));
    EXPECT_EQ(Texto(dlg, wxT("WxEdit1")), listaB);
    EXPECT_EQ(cajas.mensajes(), std::vector<wxString>{U(kIndependientes)});
}

// The solution shown agrees, to its eight decimals, with Gaussian elimination
// with partial pivoting of the same well-conditioned system, at every order.
// The result grids are fitted and the dialog grows, never shrinks, so that the
// whole solution shows.
TEST_F(Calcular, CoincideConGaussEnCadaOrden)
{
    for (int n = 2; n <= 10; ++n)
    {
        SCOPED_TRACE(::testing::Message() << "order " << n);
        PonOrden(n);
        const auto sistema = prueba::SistemaDominante(n, 7u * n);
        Tabla a(n);
        Textos b(n);
        for (int i = 0; i < n; ++i)
        {
            for (int j = 0; j < n; ++j)
                a[i].push_back(std::to_string(static_cast<int>(sistema.first[i][j])));
            b[i] = std::to_string(static_cast<int>(sistema.second[i]));
        }
        EscribeSistema(a, b);
        const wxSize tam = dlg->GetSize();
        cajas.limpia();
        Pulsa(dlg, wxT("WxButton4"));
        EXPECT_TRUE(cajas.cajas().empty());
        const std::vector<double> x = prueba::GaussPivoteo(sistema.first, sistema.second);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(Celda(G(kX), i, 0), U(prueba::OchoDecimales(x[i]).c_str())) << "x " << i + 1;
        EXPECT_GE(dlg->GetSize().x, tam.x);
        EXPECT_GE(dlg->GetSize().y, tam.y);
        for (int id : {kLU, kC, kX})
        {
            CompruebaAjustado(G(id));
            const wxRect r = G(id)->GetRect();
            EXPECT_LE(r.GetRight(), dlg->GetClientSize().x - 1) << "grid " << id << " past the right edge";
            EXPECT_LE(r.GetBottom(), dlg->GetClientSize().y - 1) << "grid " << id << " past the bottom";
        }
    }
}
