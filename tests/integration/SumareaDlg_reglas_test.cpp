/*
 * Checks the three integration rules' panels in four situations: after a function table, after
 * typed points, after the fields are edited, and against the same rules computed directly in the
 * test. Most tests restart the dialog and build a table with WxButton1 or through PreparaTabla.
 * They then press the rule button chosen by Boton and compare the panel's fields, read through
 * CamposPanel, with strings of nine decimals. Refusal tests also compare the ordered list of
 * message boxes and require the panel to be left empty.
 */
#include <cmath>
#include <functional>

#include "Sumarea_comun.h"

using namespace sumarea;

namespace
{

// Empty fixture that only names the suite; the dialog and helpers come from PruebaSumarea.
class SumareaReglas : public PruebaSumarea
{
};

// Maps a panel to its rule button; any panel other than kTrapecio and kSimpson13 falls to
// WxButton4.
const char* Boton(Panel p)
{
    return p == kTrapecio ? "WxButton2" : p == kSimpson13 ? "WxButton3" : "WxButton4";
}

struct CasoRegla
{
    const char* nota;
    const char* funcion;
    const char* desde;
    const char* hasta;
    const char* incremento;   // nullptr: n mode with `n`
    const char* n;
    // Which rule's button is pressed and whose fields are compared.
    Panel panel;
    std::vector<const char*> campos;   // integral, y[0], y[n], first sum, second sum
};

} // namespace

// The rules' fields after a table of f(x): the integral and the plain partial sums.
TEST_F(SumareaReglas, FuncionTabulada)
{
    // Worked check for the trapezoid with x^2 by 0.25: y = 0, 0.0625, 0.25, 0.5625, 1, the
    // interior sum is 0.875, and 0.125 × (0 + 1 + 2 × 0.875) = 0.34375. For Simpson 1/3 the first
    // sum is the odd ordinates (0.625) and the second the even interior ones (0.25). For Simpson
    // 3/8 on x^3 with n 6, the first sum is y[3] = 0.125 and the second is the rest, 198/216.
    const CasoRegla casos[] = {
        {"trapezoid, x^2 by 0.25", "x^2", "0", "1", "0.25", nullptr, kTrapecio,
         {"0.343750000", "0.000000000", "1.000000000", "0.875000000"}},
        {"Simpson 1/3, x^2 by 0.25", "x^2", "0", "1", "0.25", nullptr, kSimpson13,
         {"0.333333333", "0.000000000", "1.000000000", "0.625000000", "0.250000000"}},
        {"Simpson 3/8, x^3 with n 3", "x^3", "0", "1", nullptr, "3", kSimpson38,
         {"0.250000000", "0.000000000", "1.000000000", "0.000000000", "0.333333333"}},
        {"Simpson 3/8, x^3 with n 6", "x^3", "0", "1", nullptr, "6", kSimpson38,
         {"0.250000000", "0.000000000", "1.000000000", "0.125000000", "0.916666667"}},
        {"Simpson 1/3, x^3 with n 6", "x^3", "0", "1", nullptr, "6", kSimpson13,
         {"0.250000000", "0.000000000", "1.000000000", "0.708333333", "0.333333333"}},
        {"trapezoid, n 1", "x+1", "0", "2", nullptr, "1", kTrapecio,
         {"4.000000000", "1.000000000", "3.000000000", "0.000000000"}},
    };
    for (const CasoRegla& c : casos)
    {
        SCOPED_TRACE(c.nota);
        Reinicia();
        // A null increment selects n mode.
        if (c.incremento)
            Funcion(c.funcion, c.desde, c.hasta, c.incremento);
        else
            FuncionConN(c.funcion, c.desde, c.hasta, c.n);
        // The table is built first; the rule press then reads its ordinates.
        Pulsa(dlg, "WxButton1");
        Pulsa(dlg, Boton(c.panel));
        EXPECT_TRUE(Mensajes().empty());
        std::vector<wxString> esperados;
        for (const char* t : c.campos)
            esperados.push_back(t);
        // Compares all of the panel's fields at once and in panel order, so a trapezoid case lists
        // four and a Simpson case five.
        EXPECT_EQ(Textos(dlg, CamposPanel(c.panel)), esperados);
    }
}

namespace
{

struct CasoIndependiente
{
    const char* nota;
    const char* funcion;
    // The same function in C++, evaluated at the x values the test builds, paired with the
    // dialog's expression in funcion.
    std::function<double(double)> f;
    // Bounds as numbers for the h computed here; desde and hasta carry the same values as text.
    double a, b;
    const char* desde;
    const char* hasta;
    const char* incremento;
};

} // namespace

// Each integral agrees, to the nine decimals shown, with the same rule written out here
// on the same ordinates (x accumulated by addition, as the table does).
TEST_F(SumareaReglas, CoincidenConUnCalculoIndependiente)
{
    const CasoIndependiente casos[] = {
        {"sin on [0, 3] by 0.25", "sin(x)", [](double x) { return std::sin(x); }, 0, 3, "0", "3", "0.25"},
        {"exp(-x^2) on [-1, 2] by 0.125", "exp(0-x^2)", [](double x) { return std::exp(-x * x); }, -1, 2, "0-1", "2",
         "0.125"},
        {"x^4-3x on [0, 1.2] by 0.1", "x^4-3*x", [](double x) { return x * x * x * x - 3 * x; }, 0, 1.2, "0",
         "1.2", "0.1"},
    };
    for (const CasoIndependiente& c : casos)
    {
        SCOPED_TRACE(c.nota);
        Reinicia();
        Funcion(c.funcion, c.desde, c.hasta, c.incremento);
        Pulsa(dlg, "WxButton1");
        // All three panels must be open, or the rule presses below would leave their fields empty.
        ASSERT_EQ(Paneles(dlg), "111");
        // n is read from the field the table filled rather than recomputed, so the test uses the
        // dialog's own count; for example, sin on [0, 3] by 0.25 gives 12.
        const int n = wxAtoi(Texto(dlg, "WxEdit8"));
        const double h = (c.b - c.a) / n;
        std::vector<double> y;
        double x = c.a;
        for (int i = 0; i <= n; ++i, x += h)
            y.push_back(c.f(x));

        double trapecio = 0, simpson13 = 0, simpson38 = 0;
        for (int i = 0; i < n; ++i)
            trapecio += h / 2 * (y[i] + y[i + 1]);
        // Steps of 2 and 3 read up to y[i+2] and y[i+3], which stay inside the n + 1 ordinates
        // only when n is even and a multiple of 3, as 12 and 24 are.
        for (int i = 0; i < n; i += 2)
            simpson13 += h / 3 * (y[i] + 4 * y[i + 1] + y[i + 2]);
        for (int i = 0; i < n; i += 3)
            simpson38 += 3 * h / 8 * (y[i] + 3 * y[i + 1] + 3 * y[i + 2] + y[i + 3]);

        Pulsa(dlg, "WxButton2");
        Pulsa(dlg, "WxButton3");
        Pulsa(dlg, "WxButton4");
        // Each field must equal the test's value printed with %.9f, character for character.
        EXPECT_EQ(Texto(dlg, "WxEdit5"), wxString::Format("%.9f", trapecio));
        EXPECT_EQ(Texto(dlg, "WxEdit6"), wxString::Format("%.9f", simpson13));
        EXPECT_EQ(Texto(dlg, "WxEdit7"), wxString::Format("%.9f", simpson38));
        EXPECT_EQ(Texto(dlg, "WxEdit9"), wxString::Format("%.9f", y[0]));
        EXPECT_EQ(Texto(dlg, "WxEdit10"), wxString::Format("%.9f", y[n]));
    }
}

// Points typed into a prepared table: 1, 2, 3 at 0, 0.5, 1.
TEST_F(SumareaReglas, TablaDePuntos)
{
    PreparaTabla("0", "1", "0.5");
    // With h 0.5 there are two panels, so the Simpson 3/8 panel stays closed.
    ASSERT_EQ(Paneles(dlg), "110");
    EditaCelda(Rejilla(), 0, 1, "1");
    EditaCelda(Rejilla(), 1, 1, "2");
    // An ordinate may be an expression: 1+2 is read as 3.
    EditaCelda(Rejilla(), 2, 1, "1+2");
    Pulsa(dlg, "WxButton2");
    Pulsa(dlg, "WxButton3");
    EXPECT_TRUE(Mensajes().empty());
    // Trapezoid: 0.25 × (1 + 3 + 2 × 2) = 2. For Simpson 1/3 below, 0.5/3 × (1 + 4 × 2 + 3) = 2,
    // and there is no even interior ordinate, hence the final 0.
    EXPECT_EQ(Textos(dlg, CamposPanel(kTrapecio)),
              (std::vector<wxString>{"2.000000000", "1.000000000", "3.000000000", "2.000000000"}));
    EXPECT_EQ(Textos(dlg, CamposPanel(kSimpson13)),
              (std::vector<wxString>{"2.000000000", "1.000000000", "3.000000000", "2.000000000", "0.000000000"}));
}

// An ordinate left empty, or faulty, fails the check: box 9 once, the panel stays empty.
TEST_F(SumareaReglas, OrdenadaVaciaOErronea)
{
    const struct
    {
        const char* nota;
        const char* celda1;
    } casos[] = {
        {"empty ordinate", ""},
        {"faulty ordinate", "2+"},
    };
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.nota);
        Reinicia();
        PreparaTabla("0", "1", "0.5");
        EditaCelda(Rejilla(), 0, 1, "1");
        EditaCelda(Rejilla(), 1, 1, c.celda1);
        EditaCelda(Rejilla(), 2, 1, "3");
        Pulsa(dlg, "WxButton2");
        // A single box 9, whether the cell is empty or holds an incomplete expression.
        EXPECT_EQ(Mensajes(), Cajas({9}));
        for (const wxString& t : Textos(dlg, CamposPanel(kTrapecio)))
            EXPECT_EQ(t, "");
    }
}

// A second press recomputes from the fields as they stand: a changed Hasta changes h.
TEST_F(SumareaReglas, LeeLosCamposDeNuevo)
{
    Funcion("x^2", "0", "1", "0.25");
    Pulsa(dlg, "WxButton1");
    Pulsa(dlg, "WxButton2");
    EXPECT_EQ(Texto(dlg, "WxEdit5"), "0.343750000");
    // Only Hasta changes and the table is not rebuilt, so n stays 4 as WxEdit8 holds it.
    Escribe(dlg, "WxEdit3", "2");
    // 0.25 × (0 + 4 + 2 × 3.5) = 2.75.
    Pulsa(dlg, "WxButton2");
    // n stays 4, h becomes 0.5: y = 0, 0.25, 1, 2.25, 4
    EXPECT_EQ(Textos(dlg, CamposPanel(kTrapecio)),
              (std::vector<wxString>{"2.750000000", "0.000000000", "4.000000000", "3.500000000"}));
}

namespace
{

struct CasoRechazo
{
    const char* nota;
    std::function<void(PruebaSumarea&, SumareaDlg*)> cambio;   // after a good table of x^2, n 6
    Panel panel;
    std::vector<int> cajas;
    // Whether WxEdit20 ends enabled and non-empty; only the faulty-function case expects it.
    bool explicacion;
};

} // namespace

// Fields edited after the table are checked again; a refused press writes nothing into its panel.
TEST_F(SumareaReglas, RechazosTrasEditar)
{
    const CasoRechazo casos[] = {
        {"function made faulty", [](PruebaSumarea&, SumareaDlg* d) { Escribe(d, "WxEdit1", "x^"); }, kTrapecio,
         {1}, true},
        {"function emptied", [](PruebaSumarea&, SumareaDlg* d) { Escribe(d, "WxEdit1", ""); }, kTrapecio, {3},
         false},
        {"Desde emptied, Hasta faulty",
         [](PruebaSumarea&, SumareaDlg* d) {
             Escribe(d, "WxEdit2", "");
             // Two faults give two boxes, 6 then 9, and no rule result.
             Escribe(d, "WxEdit3", "1+");
         },
         kSimpson13, {6, 9}, false},
        {"n changed to 0",
         [](PruebaSumarea&, SumareaDlg* d) {
             // The radio is chosen before WxEdit8 is rewritten, so n is typed under n mode.
             EligeRadio(d, "WxRadioButton2");
             Escribe(d, "WxEdit8", "0");
         },
         kTrapecio, {13}, false},   // a filled n says why, no longer "Inserte el valor de n."
        {"n changed to -6",
         [](PruebaSumarea&, SumareaDlg* d) {
             EligeRadio(d, "WxRadioButton2");
             Escribe(d, "WxEdit8", "-6");
         },
         kSimpson38, {13}, false},
        {"n odd for Simpson 1/3",
         [](PruebaSumarea&, SumareaDlg* d) {
             EligeRadio(d, "WxRadioButton2");
             Escribe(d, "WxEdit8", "3");
         },
         kSimpson13, {14}, false},
        {"n not a multiple of 3 for Simpson 3/8",
         [](PruebaSumarea&, SumareaDlg* d) {
             EligeRadio(d, "WxRadioButton2");
             Escribe(d, "WxEdit8", "4");
         },
         kSimpson38, {15}, false},
        {"n above 100000",
         [](PruebaSumarea&, SumareaDlg* d) {
             EligeRadio(d, "WxRadioButton2");
             Escribe(d, "WxEdit8", "100002");
         },
         kSimpson13, {12}, false},
        {"n overflowing an int",
         [](PruebaSumarea&, SumareaDlg* d) {
             EligeRadio(d, "WxRadioButton2");
             // A value past the range of int gets the same box 12 as n above 100000.
             Escribe(d, "WxEdit8", "99999999999999999999");
         },
         kTrapecio, {12}, false},
        {"n emptied",
         [](PruebaSumarea&, SumareaDlg* d) {
             EligeRadio(d, "WxRadioButton2");
             Escribe(d, "WxEdit8", "");
         },
         kSimpson38, {8}, false},
        {"n odd and Desde emptied: the fields' boxes come first, n is not read",
         [](PruebaSumarea&, SumareaDlg* d) {
             EligeRadio(d, "WxRadioButton2");
             Escribe(d, "WxEdit8", "3");
             // Emptying Desde last still decides the outcome: box 6 alone, and the odd n's box 14
             // never appears.
             Escribe(d, "WxEdit2", "");
         },
         kSimpson13, {6}, false},
    };
    for (const CasoRechazo& c : casos)
    {
        SCOPED_TRACE(c.nota);
        Reinicia();
        // An increment of 1/6 on [0, 1] gives n 6, even and a multiple of 3, so all three panels
        // open.
        Funcion("x^2", "0", "1", "1/6");
        Pulsa(dlg, "WxButton1");
        ASSERT_EQ(Paneles(dlg), "111");
        Pulsa(dlg, Boton(c.panel));   // fills the panel first
        c.cambio(*this, dlg);
        // Drops the boxes from the first press and the edits, so only the second press is judged.
        cajas.limpia();
        Pulsa(dlg, Boton(c.panel));
        EXPECT_EQ(Mensajes(), Cajas(c.cajas));
        // The panel filled by the first press must be cleared by the refusal.
        for (const wxString& t : Textos(dlg, CamposPanel(c.panel)))
            EXPECT_EQ(t, "");
        EXPECT_EQ(Habilitado(dlg, "WxEdit20"), c.explicacion);
        EXPECT_EQ(Texto(dlg, "WxEdit20").empty(), !c.explicacion);
    }
}

// In the table mode n cannot point past the grid's rows (the n field is closed there; it is set directly):
// the rows it would need past the table read as empty ordinates.
TEST_F(SumareaReglas, TablaNoLeeFueraDeLaRejilla)
{
    PreparaTabla("0", "1", "0.5");
    // Rows 0 through 13 get the ordinate 1, so an n of 13 finds all 14 ordinates it needs.
    for (int fila = 0; fila < 14; ++fila)
        EditaCelda(Rejilla(), fila, 1, "1");
    Control<wxTextCtrl>(dlg, "WxEdit8")->SetValue("14");
    // n 14 needs row 14, which was never written, so it reads as an empty ordinate.
    Pulsa(dlg, "WxButton2");
    EXPECT_EQ(Mensajes(), Cajas({9}));   // an empty ordinate's box: n itself is a whole number in range
    EXPECT_EQ(Texto(dlg, "WxEdit5"), "");
    cajas.limpia();
    Control<wxTextCtrl>(dlg, "WxEdit8")->SetValue("13");
    Pulsa(dlg, "WxButton2");
    EXPECT_TRUE(Mensajes().empty());
    EXPECT_EQ(Texto(dlg, "WxEdit5"), "1.000000000");   // h = 1/13, 13 panels of height 1
}
