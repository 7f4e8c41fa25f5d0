#include "Sumarea_comun.h"
#include "Tabulacion.h"
#include "Textos.h"

#include <wx/dcclient.h>

using namespace sumarea;

namespace
{
// A text's width in a font, as the window draws it.
int AnchoEnSuFuente(wxWindow* ventana, const wxFont& fuente, const wxString& texto)
{
    wxClientDC dc(ventana);
    dc.SetFont(fuente);
    return dc.GetTextExtent(texto).x;
}

class SumareaTabular : public PruebaSumarea
{
};

struct CasoCajas
{
    const char* nota;
    const char* funcion;
    const char* desde;
    const char* hasta;
    const char* incremento;   // nullptr: n mode
    const char* n;
    std::vector<wxString> cajas;
    bool explicacion;          // "Error:" and its field enabled, with the message
};

} // namespace

// Every check runs and shows its own box, in the order function, Desde, Hasta, Incremento or n, parameters.
TEST_F(SumareaTabular, OrdenDeLasCajas)
{
    const CasoCajas casos[] = {
        {"everything empty, increment mode", "", "", "", "", "", Cajas({3, 6, 2, 7}), false},
        {"everything empty, n mode", "", "", "", nullptr, "", Cajas({3, 6, 2, 8}), false},
        {"function and Hasta faulty", "x^", "0", "1+", "0.25", "", Cajas({1, 9}), true},
        {"Desde of blanks is a syntax fault, not empty", "x", "   ", "1", "0.25", "", Cajas({9}), false},
        {"all three parameters faulty: one box", "x", "(", "1+", "2x", "", Cajas({9}), false},
        {"empty function, faulty Incremento", "", "0", "1", "*", "", Cajas({3, 9}), false},
    };
    for (const CasoCajas& c : casos)
    {
        SCOPED_TRACE(c.nota);
        Reinicia();
        if (c.incremento)
            Funcion(c.funcion, c.desde, c.hasta, c.incremento);
        else
            FuncionConN(c.funcion, c.desde, c.hasta, c.n);
        cajas.limpia();
        Pulsa(dlg, "WxButton1");
        EXPECT_EQ(Mensajes(), c.cajas);
        EXPECT_EQ(Habilitado(dlg, "WxEdit20"), c.explicacion);
        EXPECT_EQ(Habilitado(dlg, "WxStaticText21"), c.explicacion);
        EXPECT_EQ(Texto(dlg, "WxEdit20").empty(), !c.explicacion);
        // A refused press changes nothing else: "Tabular" stays, nothing is tabulated.
        EXPECT_TRUE(Habilitado(dlg, "WxButton1"));
        EXPECT_FALSE(Habilitado(dlg, "WxButton6"));
        EXPECT_EQ(Paneles(dlg), "000");
        EXPECT_EQ(Celda(Rejilla(), 0, 0), "");
    }
}

// The explanation is the evaluator's numbered message, and the next press starts it afresh.
TEST_F(SumareaTabular, ExplicacionDelFallo)
{
    Funcion("x^", "0", "1", "0.25");
    Pulsa(dlg, "WxButton1");
    const wxString explicacion = Texto(dlg, "WxEdit20");
    EXPECT_FALSE(explicacion.empty());
    // the field shows the start, with the message number, not the end
    EXPECT_EQ(Control<wxTextCtrl>(dlg, "WxEdit20")->GetInsertionPoint(), 0);
    Pulsa(dlg, "WxButton1");
    EXPECT_EQ(Texto(dlg, "WxEdit20"), explicacion);   // emptied first, not appended twice
    Escribe(dlg, "WxEdit1", "x^2");
    Pulsa(dlg, "WxButton1");
    EXPECT_EQ(Texto(dlg, "WxEdit20"), "");
    EXPECT_FALSE(Habilitado(dlg, "WxEdit20"));
    EXPECT_FALSE(Habilitado(dlg, "WxStaticText21"));
}

namespace
{

struct CasoTabla
{
    const char* nota;
    const char* funcion;
    const char* desde;
    const char* hasta;
    const char* incremento;       // nullptr: n mode with `n`
    const char* n;
    const char* nMostrado;        // n field afterwards
    const char* incrementoMostrado;
    std::vector<const char*> x;   // column 0, rows written
    std::vector<const char*> y;   // column 1
    std::vector<int> cajas;
    const char* paneles;
};

} // namespace

// The tabulations: n and h derived, rows written, boxes and the panels that fit n.
TEST_F(SumareaTabular, TablasYPaneles)
{
    const CasoTabla casos[] = {
        {"x^2 by 0.25", "x^2", "0", "1", "0.25", nullptr, "  4", "0.25",
         {"0.00000", "0.25000", "0.50000", "0.75000", "1.00000"},
         {"0.000000000", "0.062500000", "0.250000000", "0.562500000", "1.000000000"}, {}, "110"},
        {"0 to 1 by 0.1: the eleventh x just below 1", "x", "0", "1", "0.1", nullptr, " 10", "0.1",
         {"0.00000", "0.10000", "0.20000", "0.30000", "0.40000", "0.50000", "0.60000", "0.70000", "0.80000",
          "0.90000", "1.00000"},
         {"0.000000000", "0.100000000", "0.200000000", "0.300000000", "0.400000000", "0.500000000",
          "0.600000000", "0.700000000", "0.800000000", "0.900000000", "1.000000000"},
         {}, "110"},
        {"by 0.3 does not reach 1", "x", "0", "1", "0.3", nullptr, "  3", "0.3", {}, {}, {4}, "000"},
        {"n mode with n 3", "x", "0", "1", nullptr, "3", "3", "0.3333",
         {"0.00000", "0.33333", "0.66667", "1.00000"},
         {"0.000000000", "0.333333333", "0.666666667", "1.000000000"}, {}, "101"},
        {"n mode with n 6", "x^3", "0", "1", nullptr, "6", "6", "0.1667",
         {"0.00000", "0.16667", "0.33333", "0.50000", "0.66667", "0.83333", "1.00000"},
         {"0.000000000", "0.004629630", "0.037037037", "0.125000000", "0.296296296", "0.578703704",
          "1.000000000"},
         {}, "111"},
        {"1/x across 0: Error then box 5", "1/x", "-1", "1", "0.5", nullptr, "  4", "0.5",
         {"-1.00000", "-0.50000", "0.00000", "0.50000", "1.00000"},
         {"-1.000000000", "-2.000000000", "Error", "2.000000000", "1.000000000"}, {5}, "000"},
        // an n that is not one whole number is refused by name, no longer read by its first digits
        {"n mode, n 10.5", "x", "0", "1", nullptr, "10.5", "10.5", "", {}, {}, {17}, "000"},
        {"n mode, n 2*5", "x", "0", "1", nullptr, "2*5", "2*5", "", {}, {}, {17}, "000"},
        // Steps that would run backwards, stand still or pass the size limit: refused once derived.
        {"Incremento 1/0 is not a success", "x", "0", "1", "1/0", nullptr, "  0", "1/0", {}, {}, {16}, "000"},
        {"Hasta below Desde: n negative", "x", "1", "0", "0.25", nullptr, " -4", "0.25", {}, {}, {4}, "000"},
        // its own box now, no longer the gap's
        {"negative increment", "x", "0", "1", "0-0.25", nullptr, " -4", "0-0.25", {}, {}, {10}, "000"},
        {"Desde equal to Hasta: n 0", "x", "1", "1", "0.5", nullptr, "  0", "0.5", {}, {}, {4}, "000"},
        // the row limit's own box, no longer the gap's
        {"n above 100000", "x", "0", "1", "0.000001", nullptr, "1000000", "0.000001", {}, {}, {11}, "000"},
        {"Hasta not finite", "x", "0", "1/0", "1", nullptr, "inf", "1", {}, {}, {16}, "000"},
        // A filled n refused says why, no longer "Inserte el valor de n."
        {"n mode, n 0", "x", "0", "1", nullptr, "0", "0", "", {}, {}, {13}, "000"},
        {"n mode, n above 100000", "x", "0", "1", nullptr, "100001", "100001", "", {}, {}, {12}, "000"},
        {"n mode, n without digits", "x", "0", "1", nullptr, "abc", "abc", "", {}, {}, {17}, "000"},
        {"n mode, n with an exponent", "x", "0", "1", nullptr, "1e9", "1e9", "", {}, {}, {17}, "000"},
        {"n mode, n of blanks", "x", "0", "1", nullptr, "   ", "   ", "", {}, {}, {17}, "000"},
        {"n mode, n negative", "x", "0", "1", nullptr, "-3", "-3", "", {}, {}, {13}, "000"},
        {"n mode, Hasta below Desde", "x", "1", "0", nullptr, "4", "4", "-0.2500", {}, {}, {4}, "000"},
    };
    for (const CasoTabla& c : casos)
    {
        SCOPED_TRACE(c.nota);
        Reinicia();
        if (c.incremento)
            Funcion(c.funcion, c.desde, c.hasta, c.incremento);
        else
            FuncionConN(c.funcion, c.desde, c.hasta, c.n);
        Pulsa(dlg, "WxButton1");

        std::vector<wxString> esperadas;
        for (int n : c.cajas)
            esperadas.push_back(sumarea::Caja(n));
        EXPECT_EQ(Mensajes(), esperadas);
        EXPECT_EQ(Texto(dlg, "WxEdit8"), c.nMostrado);
        EXPECT_EQ(Texto(dlg, "WxEdit4"), c.incrementoMostrado);
        wxGrid* g = Rejilla();
        EXPECT_EQ(g->GetNumberRows(), 14);
        EXPECT_EQ(TituloColumna(g, 0), "x");
        EXPECT_EQ(TituloColumna(g, 1), "f(x)");
        for (int fila = 0; fila < 14; ++fila)
        {
            SCOPED_TRACE(fila);
            const std::size_t i = static_cast<std::size_t>(fila);
            EXPECT_EQ(Celda(g, fila, 0), i < c.x.size() ? U(c.x[i]) : wxString());
            EXPECT_EQ(Celda(g, fila, 1), i < c.y.size() ? U(c.y[i]) : wxString());
        }
        EXPECT_EQ(Paneles(dlg), c.paneles);
        // Past the checks, in every outcome: the way back is "Modificar Parámetros".
        EXPECT_FALSE(Habilitado(dlg, "WxButton1"));
        EXPECT_TRUE(Habilitado(dlg, "WxButton6"));
        EXPECT_TRUE(Elegido(dlg, "WxRadioButton4"));
        EXPECT_FALSE(Elegido(dlg, "WxRadioButton3"));
    }
}

// Zero in blue, positive in black, negative in red; "Error" keeps the colour it had.
TEST_F(SumareaTabular, ColoresDeLosValores)
{
    Funcion("x^2", "0", "1", "0.25");
    Pulsa(dlg, "WxButton1");
    wxGrid* g = Rejilla();
    EXPECT_EQ(ColorCelda(g, 0, 1), wxColour("blue"));
    for (int fila = 1; fila < 5; ++fila)
        EXPECT_EQ(ColorCelda(g, fila, 1), wxColour("black"));

    Pulsa(dlg, "WxButton6");
    Funcion("1/x", "-1", "1", "0.5");
    Pulsa(dlg, "WxButton1");
    EXPECT_EQ(ColorCelda(g, 0, 1), wxColour("red"));
    EXPECT_EQ(ColorCelda(g, 1, 1), wxColour("red"));
    EXPECT_EQ(Celda(g, 2, 1), "Error");
    EXPECT_EQ(ColorCelda(g, 2, 1), wxColour("black"));   // reset to black before the table
    EXPECT_EQ(ColorCelda(g, 3, 1), wxColour("black"));
}

// The grid grows one row per value past the 14th and the next "Tabular" trims it from row 11.
TEST_F(SumareaTabular, CrecimientoYRecorte)
{
    wxGrid* g = Rejilla();
    Funcion("x", "1", "20", "1");
    Pulsa(dlg, "WxButton1");
    EXPECT_EQ(g->GetNumberRows(), 20);
    EXPECT_EQ(Celda(g, 19, 0), "20.00000");
    EXPECT_EQ(Celda(g, 19, 1), "20.000000000");

    Pulsa(dlg, "WxButton6");
    Escribe(dlg, "WxEdit3", "30");
    Pulsa(dlg, "WxButton1");
    ASSERT_EQ(g->GetNumberRows(), 30);

    // Mark each row's x cell with its own colour, to see which rows the trim keeps.
    for (int fila = 0; fila < 30; ++fila)
        g->SetCellTextColour(fila, 0, wxColour(fila, 0, 0));
    Pulsa(dlg, "WxButton6");
    Escribe(dlg, "WxEdit3", "5");
    Pulsa(dlg, "WxButton1");
    ASSERT_EQ(g->GetNumberRows(), 14);
    for (int fila = 0; fila < 14; ++fila)
    {
        SCOPED_TRACE(fila);
        const int original = fila < 11 ? fila : fila + 16;   // rows 11..26 went
        EXPECT_EQ(ColorCelda(g, fila, 0), wxColour(original, 0, 0));
        EXPECT_EQ(Celda(g, fila, 0), fila < 5 ? FormatoNumero(fila + 1, 5) : wxString());
    }
}

// The largest n accepted, 100000 sub-intervals, takes its 100001 rows; one more is refused.
TEST_F(SumareaTabular, ElMayorNSeTabulaEntero)
{
    wxGrid* g = Rejilla();
    Funcion("x", "0", "100000", "1");
    Pulsa(dlg, "WxButton1");
    EXPECT_EQ(Mensajes(), std::vector<wxString>{});
    ASSERT_EQ(g->GetNumberRows(), 100001);
    EXPECT_EQ(Celda(g, 100000, 0), "100000.00000");
    EXPECT_EQ(Paneles(dlg), "110");  // even, not a multiple of 3

    Pulsa(dlg, "WxButton6");
    Funcion("x", "0", "100001", "1");
    Pulsa(dlg, "WxButton1");
    EXPECT_EQ(Mensajes(), Cajas({11}));   // the row limit's box, no longer the gap's
    EXPECT_EQ(Paneles(dlg), "000");
}

// A table within the limit is never refused, whatever the quotient of the interval
// by the step rounds to: n = 100000 takes its 100001 rows on any interval, and the
// trapezoid rule runs on them. The integrals are the exact trapezoid sums of the
// same doubles, rounded to 9 decimals (Python's fractions).
TEST_F(SumareaTabular, NCienMilEnCualquierIntervalo)
{
    struct
    {
        const char* nota;
        const char* modo;   // "n", "incremento" or "puntos"
        const char *hasta, *paso;
        const char* ultimaX;
        const char* integral;   // of f(x) = x, nullptr for the table of points
    } const casos[] = {
        {"n mode on [0, pi]", "n", "4*atn(1)", "100000", "3.14159", "4.934802201"},
        {"n mode on [0, 7]", "n", "7", "100000", "7.00000", "24.500000000"},
        {"n mode on [0, 2 pi]", "n", "8*atn(1)", "100000", "6.28319", "19.739208802"},
        {"the same table by its increment", "incremento", "7", "7/100000", "7.00000", "24.500000000"},
        {"the same table of points", "puntos", "7", "7/100000", "7.00000", nullptr},
    };
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.nota);
        Reinicia();
        const std::string modo = c.modo;
        if (modo == "puntos")
            PreparaTabla("0", c.hasta, c.paso);
        else
        {
            if (modo == "n")
                FuncionConN("x", "0", c.hasta, c.paso);
            else
                Funcion("x", "0", c.hasta, c.paso);
            Pulsa(dlg, "WxButton1");
        }
        EXPECT_EQ(Mensajes(), std::vector<wxString>{});
        wxGrid* g = Rejilla();
        ASSERT_EQ(g->GetNumberRows(), 100001);
        EXPECT_EQ(Celda(g, 100000, 0), c.ultimaX);
        EXPECT_EQ(Texto(dlg, "WxEdit8"), "100000");
        if (c.integral)
        {
            EXPECT_EQ(Paneles(dlg), "110");   // even, not a multiple of 3
            Pulsa(dlg, "WxButton2");
            EXPECT_EQ(Mensajes(), std::vector<wxString>{});
            EXPECT_EQ(Texto(dlg, "WxEdit5"), c.integral);
        }
    }

    // one sub-interval more is still refused, each way with its own box
    Reinicia();
    FuncionConN("x", "0", "7", "100001");
    Pulsa(dlg, "WxButton1");
    EXPECT_EQ(Mensajes(), Cajas({12}));
    Reinicia();
    Funcion("x", "0", "7", "7/100001");
    Pulsa(dlg, "WxButton1");
    EXPECT_EQ(Mensajes(), Cajas({11}));
}

// The row labels hold the table's last, widest number whole: the 25 pixels they
// open with up to 99 rows, wider from 100 on; the grid's window holds them beside
// both columns, and a small table gives the 25-pixel labels back.
TEST_F(SumareaTabular, EtiquetasDeFilaEnteras)
{
    struct
    {
        const char* nota;
        bool puntos;         // "Preparar Tabla" instead of "Tabular"
        const char* hasta;   // from 0 by 1
        int filas;
    } const casos[] = {
        {"14 rows, as the table starts", false, "13", 14},
        {"99 rows: two digits fit the 25-pixel labels", false, "98", 99},
        {"100 rows: three digits", false, "99", 100},
        {"the largest table", false, "100000", 100001},
        {"the largest table of points", true, "100000", 100001},
    };
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.nota);
        Reinicia();
        wxGrid* g = Rejilla();
        const wxRect dibujada = g->GetRect();
        if (c.puntos)
            PreparaTabla("0", c.hasta, "1");
        else
        {
            Funcion("x", "0", c.hasta, "1");
            Pulsa(dlg, "WxButton1");
        }
        EXPECT_EQ(Mensajes(), std::vector<wxString>{});
        ASSERT_EQ(g->GetNumberRows(), c.filas);

        const int etiqueta = g->GetRowLabelSize();
        const wxString ultima = g->GetRowLabelValue(c.filas - 1);
        EXPECT_EQ(ultima, FormatoEntero(c.filas));
        EXPECT_LT(AnchoEnSuFuente(g->GetGridRowLabelWindow(), g->GetLabelFont(), ultima), etiqueta);
        EXPECT_EQ(etiqueta == 25, c.filas < 100) << "label " << etiqueta;
        EXPECT_EQ(g->GetPosition(), dibujada.GetPosition());
        EXPECT_EQ(g->GetSize().y, dibujada.height);
        EXPECT_GE(g->GetClientSize().x, etiqueta + g->GetColSize(0) + g->GetColSize(1));
        EXPECT_LT(g->GetRect().GetRight(), dlg->GetClientSize().x);

        if (c.puntos)
        {
            Pulsa(dlg, "WxButton7");
            PreparaTabla("0", "4", "1");
        }
        else
        {
            Pulsa(dlg, "WxButton6");
            Escribe(dlg, "WxEdit3", "4");
            Pulsa(dlg, "WxButton1");
        }
        EXPECT_EQ(g->GetNumberRows(), 14);
        EXPECT_EQ(g->GetRect(), dibujada) << "after a table of 5 rows";
        EXPECT_EQ(g->GetRowLabelSize(), 25);
    }
}

// The gap warning leaves the grid trimmed, titled and empty.
TEST_F(SumareaTabular, BrechaDejaLaRejillaRecortadaYVacia)
{
    wxGrid* g = Rejilla();
    Funcion("x", "1", "20", "1");
    Pulsa(dlg, "WxButton1");
    ASSERT_EQ(g->GetNumberRows(), 20);
    Pulsa(dlg, "WxButton6");
    Funcion("x", "0", "1", "0.3");
    Pulsa(dlg, "WxButton1");
    EXPECT_EQ(Mensajes(), Cajas({4}));
    EXPECT_EQ(g->GetNumberRows(), 14);
    for (const wxString& v : Columna(g, 1))
        EXPECT_EQ(v, "");
}

namespace
{

// Notes the parent of every modal dialog, then lets the recorder answer it.
class PadresDeCajas : public wxModalDialogHook
{
public:
    PadresDeCajas() { Register(); }
    ~PadresDeCajas() override { Unregister(); }
    std::vector<wxWindow*> padres;

protected:
    int Enter(wxDialog* dialogo) override
    {
        padres.push_back(dialogo->GetParent());
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

} // namespace

// Each box alone, with its caption and style, built on the dialog.
TEST_F(SumareaTabular, TitulosYEstilosDeLasCajas)
{
    const struct
    {
        int caja;
        const char* funcion;
        const char* desde;
        const char* hasta;
        const char* incremento;   // nullptr: n mode with an empty n
        const char* titulo;
        long estilo;
    } casos[] = {
        {1, "x^", "0", "1", "0.25", "Error", wxOK | wxCENTRE},
        {2, "x", "0", "", "0.25", "Información", wxOK | wxCENTRE},
        {3, "", "0", "1", "0.25", "Información", wxOK | wxCENTRE},
        {4, "x", "0", "1", "0.3", "Atención", wxOK},
        {5, "1/x", "0", "1", "0.5", "Error", wxOK | wxCENTRE},
        {6, "x", "", "1", "0.25", "Información", wxOK | wxCENTRE},
        {7, "x", "0", "1", "", "Información", wxOK | wxCENTRE},
        {8, "x", "0", "1", nullptr, "Información", wxOK},
        {9, "x", "(", "1", "0.25", "Error", wxOK | wxCENTRE},
    };
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.caja);
        Reinicia();
        if (c.incremento)
            Funcion(c.funcion, c.desde, c.hasta, c.incremento);
        else
            FuncionConN(c.funcion, c.desde, c.hasta, "");
        PadresDeCajas padres;
        Pulsa(dlg, "WxButton1");
        EXPECT_EQ(padres.padres, std::vector<wxWindow*>{dlg});
        ASSERT_EQ(cajas.cajas().size(), 1u);
        const ::Caja& caja = cajas.cajas()[0];
        EXPECT_EQ(caja.mensaje, sumarea::Caja(c.caja));
        EXPECT_EQ(caja.titulo, U(c.titulo));
        EXPECT_EQ(caja.estilo & (wxOK | wxCANCEL | wxYES_NO | wxCENTRE), c.estilo);
    }
}
