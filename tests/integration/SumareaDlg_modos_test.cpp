#include <functional>

#include "Sumarea_comun.h"
#include "Tabulacion.h"
#include "Textos.h"

using namespace sumarea;

namespace
{

class SumareaModos : public PruebaSumarea
{
};

// What the state table shows: Tabular, Modificar Parámetros, Preparar Tabla, Modificar Tabla,
// the function field, the grid, "Ingresar valor de n", as "1"/"0", then the panels.
std::string Estado(wxWindow* dlg)
{
    std::string s;
    for (const char* n : {"WxButton1", "WxButton6", "WxButton8", "WxButton7", "WxEdit1", "grid", "WxRadioButton2"})
        s += Habilitado(dlg, n) ? '1' : '0';
    return s + " " + Paneles(dlg);
}

const std::string kEntradaFuncion = "1000111 000";
const std::string kPreparacion = "0010000 000";
const std::string kRechazada = "0001000 000";

// Exactly one button of each pair is selected, the table states force the increment mode.
void ParesCoherentes(wxWindow* dlg, bool modoTabla)
{
    EXPECT_NE(Elegido(dlg, "WxRadioButton4"), Elegido(dlg, "WxRadioButton3"));
    EXPECT_NE(Elegido(dlg, "WxRadioButton1"), Elegido(dlg, "WxRadioButton2"));
    EXPECT_EQ(Elegido(dlg, "WxRadioButton3"), modoTabla);
    if (modoTabla)
    {
        EXPECT_TRUE(Elegido(dlg, "WxRadioButton1"));
        EXPECT_TRUE(Habilitado(dlg, "WxEdit4"));
        EXPECT_FALSE(Habilitado(dlg, "WxEdit8"));
    }
}

using Accion = std::function<void(PruebaSumarea&, SumareaDlg*)>;

struct CasoTransicion
{
    const char* nota;
    std::vector<Accion> pasos;
    std::string estado;
    bool modoTabla;
};

void Tabula(PruebaSumarea&, SumareaDlg* d)
{
    Escribe(d, "WxEdit1", "x^2");
    Escribe(d, "WxEdit2", "0");
    Escribe(d, "WxEdit3", "1");
    Escribe(d, "WxEdit4", "0.25");
    Pulsa(d, "WxButton1");
}
void APuntos(PruebaSumarea&, SumareaDlg* d) { EligeRadio(d, "WxRadioButton3"); }
void AFuncion(PruebaSumarea&, SumareaDlg* d) { EligeRadio(d, "WxRadioButton4"); }
void ModificaParametros(PruebaSumarea&, SumareaDlg* d) { Pulsa(d, "WxButton6"); }
void ModificaTabla(PruebaSumarea&, SumareaDlg* d) { Pulsa(d, "WxButton7"); }
void Prepara(PruebaSumarea&, SumareaDlg* d)
{
    Escribe(d, "WxEdit2", "0");
    Escribe(d, "WxEdit3", "1");
    Escribe(d, "WxEdit4", "0.25");
    Pulsa(d, "WxButton8");
}
void PreparaMal(PruebaSumarea&, SumareaDlg* d)
{
    Escribe(d, "WxEdit2", "");
    Pulsa(d, "WxButton8");
}
void ModoN(PruebaSumarea&, SumareaDlg* d) { EligeRadio(d, "WxRadioButton2"); }
void ModoIncremento(PruebaSumarea&, SumareaDlg* d) { EligeRadio(d, "WxRadioButton1"); }

} // namespace

// The five states and every transition between them.
TEST_F(SumareaModos, EstadosYTransiciones)
{
    const CasoTransicion casos[] = {
        {"start: Function input", {}, kEntradaFuncion, false},
        {"Tabular: Function done", {Tabula}, "0100111 110", false},
        {"Modificar Parámetros: back to Function input", {Tabula, ModificaParametros}, kEntradaFuncion, false},
        {"switching to n mode does not re-enable Tabular", {Tabula, ModoN}, "0100111 110", false},
        {"points from Function input", {APuntos}, kPreparacion, true},
        {"points from Function done", {Tabula, APuntos}, kPreparacion, true},
        {"points from the n mode force the increment mode", {ModoN, APuntos}, kPreparacion, true},
        {"Preparar Tabla: Table ready", {APuntos, Prepara}, "0001010 110", true},
        {"Preparar Tabla refused: Table refused", {APuntos, PreparaMal}, kRechazada, true},
        {"Modificar Tabla from Table ready", {APuntos, Prepara, ModificaTabla}, kPreparacion, true},
        {"Modificar Tabla from Table refused", {APuntos, PreparaMal, ModificaTabla}, kPreparacion, true},
        {"function from Table preparation", {APuntos, AFuncion}, kEntradaFuncion, false},
        {"function from Table ready", {APuntos, Prepara, AFuncion}, kEntradaFuncion, false},
        {"function from Table refused", {APuntos, PreparaMal, AFuncion}, kEntradaFuncion, false},
        {"n mode then increment mode in Function input", {ModoN, ModoIncremento}, kEntradaFuncion, false},
    };
    for (const CasoTransicion& c : casos)
    {
        SCOPED_TRACE(c.nota);
        Reinicia();
        for (const Accion& p : c.pasos)
            p(*this, dlg);
        EXPECT_EQ(Estado(dlg), c.estado);
        ParesCoherentes(dlg, c.modoTabla);
    }
}

// Mode switches clear n and the results; the increment and n modes open one field each.
TEST_F(SumareaModos, LimpiezasDeLosModos)
{
    Tabula(*this, dlg);
    Pulsa(dlg, "WxButton2");
    ASSERT_EQ(Texto(dlg, "WxEdit5"), "0.343750000");
    EligeRadio(dlg, "WxRadioButton2");
    EXPECT_FALSE(Habilitado(dlg, "WxEdit4"));
    EXPECT_TRUE(Habilitado(dlg, "WxEdit8"));
    EXPECT_EQ(Texto(dlg, "WxEdit8"), "  4");   // no field is cleared by the switch
    Escribe(dlg, "WxEdit8", "8");
    Pulsa(dlg, "WxButton6");
    EXPECT_EQ(Texto(dlg, "WxEdit8"), "");       // the n the user typed is cleared too
    EXPECT_EQ(Texto(dlg, "WxEdit5"), "");
    EXPECT_TRUE(Elegido(dlg, "WxRadioButton2"));   // the n mode stays

    EligeRadio(dlg, "WxRadioButton1");
    Tabula(*this, dlg);
    Pulsa(dlg, "WxButton3");
    EligeRadio(dlg, "WxRadioButton3");
    for (const Panel p : {kTrapecio, kSimpson13, kSimpson38})
        for (const wxString& t : Textos(dlg, CamposPanel(p)))
            EXPECT_EQ(t, "");
    EXPECT_EQ(Texto(dlg, "WxEdit8"), "");
    EXPECT_EQ(Celda(Rejilla(), 0, 0), "");
}

namespace
{

struct CasoPreparar
{
    const char* nota;
    const char* desde;
    const char* hasta;
    const char* incremento;
    std::vector<int> cajas;
    const char* n;             // n field afterwards
    int filas;
    std::vector<const char*> x;  // first x values; the last one is the last written
    const char* paneles;
};

} // namespace

// "Preparar Tabla": n derived, the rows and the x column, the boxes and the refused steps.
TEST_F(SumareaModos, PrepararTabla)
{
    const CasoPreparar casos[] = {
        {"0 to 0.3 by 0.1: quotient just below 3", "0", "0.3", "0.1", {}, "  3", 14,
         {"0.00000", "0.10000", "0.20000", "0.30000"}, "101"},
        {"0 to 1.4 by 0.1: 15 rows", "0", "1.4", "0.1", {}, " 14", 15,
         {"0.00000", "0.10000", "0.20000", "0.30000", "0.40000", "0.50000", "0.60000", "0.70000", "0.80000",
          "0.90000", "1.00000", "1.10000", "1.20000", "1.30000", "1.40000"},
         "110"},
        {"0 to 1 by 0.3: gap", "0", "1", "0.3", {4}, "  3", 14, {}, "000"},
        {"everything empty", "", "", "", {6, 2, 7}, "", 14, {}, "000"},
        {"empty Desde, faulty Hasta", "", "1+", "0.1", {6, 9}, "", 14, {}, "000"},
        {"a text longer than 20 characters is read whole", "0+0+0+0+0+0+0+0+0+0+0+0", "1", "0.5", {}, "  2", 14,
         {"0.00000", "0.50000", "1.00000"}, "110"},
        // Steps that would run backwards, stand still or pass the size limit.
        {"negative step", "1", "0", "0-0.1", {4}, " 10", 14, {}, "000"},
        {"Hasta below Desde", "1", "0", "0.1", {4}, "-10", 14, {}, "000"},
        {"Desde equal to Hasta", "1", "1", "0.1", {4}, "  0", 14, {}, "000"},
        // the increment's own boxes, no longer the gap's
        {"n above 100000", "0", "1", "0.000001", {11}, "1000000", 14, {}, "000"},
        {"Incremento 1/0", "0", "1", "1/0", {16}, "  0", 14, {}, "000"},
        {"Incremento 0", "0", "1", "0", {10}, "inf", 14, {}, "000"},
        {"a step far longer than a tiny interval: n 0", "0", "0.00000001", "1", {4}, "  0", 14, {}, "000"},
    };
    for (const CasoPreparar& c : casos)
    {
        SCOPED_TRACE(c.nota);
        Reinicia();
        PreparaTabla(c.desde, c.hasta, c.incremento);
        EXPECT_EQ(Mensajes(), Cajas(c.cajas));
        EXPECT_EQ(Texto(dlg, "WxEdit8"), c.n);
        wxGrid* g = Rejilla();
        EXPECT_EQ(g->GetNumberRows(), c.filas);
        const std::vector<wxString> x = Columna(g, 0);
        for (std::size_t i = 0; i < x.size(); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(x[i], i < c.x.size() ? U(c.x[i]) : wxString());
        }
        for (const wxString& y : Columna(g, 1))
            EXPECT_EQ(y, "");
        EXPECT_EQ(Paneles(dlg), c.paneles);
        EXPECT_EQ(Estado(dlg), c.x.empty() ? kRechazada : "0001010 " + std::string(c.paneles));
        ParesCoherentes(dlg, true);
    }
}

// A grid grown by a tabulation is trimmed from row 13 and grown back at row 13; colours stay.
TEST_F(SumareaModos, RecorteDesdeLaFila13)
{
    wxGrid* g = Rejilla();
    Escribe(dlg, "WxEdit1", "x-25");
    Escribe(dlg, "WxEdit2", "0");
    Escribe(dlg, "WxEdit3", "29");
    Escribe(dlg, "WxEdit4", "1");
    Pulsa(dlg, "WxButton1");
    ASSERT_EQ(g->GetNumberRows(), 30);
    for (int fila = 0; fila < 30; ++fila)
        g->SetCellTextColour(fila, 0, wxColour(fila, 0, 0));

    PreparaTabla("0", "5", "1");
    ASSERT_EQ(g->GetNumberRows(), 14);
    for (int fila = 0; fila < 14; ++fila)
    {
        SCOPED_TRACE(fila);
        EXPECT_EQ(ColorCelda(g, fila, 0), wxColour(fila < 13 ? fila : 29, 0, 0));
        EXPECT_EQ(Celda(g, fila, 0), fila <= 5 ? FormatoNumero(fila, 5) : wxString());
    }
    // The tabulation's colours stay on the cleared cells: red up to x = 24, black after.
    EXPECT_EQ(ColorCelda(g, 12, 1), wxColour("red"));
    EXPECT_EQ(ColorCelda(g, 13, 1), wxColour("black"));

    Pulsa(dlg, "WxButton7");
    Escribe(dlg, "WxEdit3", "20");
    Pulsa(dlg, "WxButton8");
    ASSERT_EQ(g->GetNumberRows(), 21);
    EXPECT_EQ(Celda(g, 20, 0), "20.00000");
    // The inserted rows come in at row 13: the old last row (row 13) is now the last.
    EXPECT_EQ(ColorCelda(g, 20, 0), wxColour(29, 0, 0));
}

// Back to the function mode, the typed points stay visible until the next "Tabular".
TEST_F(SumareaModos, PuntosTecleadosQuedanHastaTabular)
{
    PreparaTabla("0", "1", "0.5");
    EditaCelda(Rejilla(), 0, 1, "7");
    EligeRadio(dlg, "WxRadioButton4");
    EXPECT_EQ(Celda(Rejilla(), 0, 1), "7");
    EXPECT_EQ(Celda(Rejilla(), 2, 0), "1.00000");
    EXPECT_TRUE(Rejilla()->IsEnabled());
    Escribe(dlg, "WxEdit1", "x");
    Escribe(dlg, "WxEdit4", "0.5");
    Pulsa(dlg, "WxButton1");
    EXPECT_EQ(Celda(Rejilla(), 0, 1), "0.000000000");
}

// The largest n is prepared in full; one more is refused.
TEST_F(SumareaModos, ElMayorN)
{
    PreparaTabla("0", "100000", "1");
    EXPECT_TRUE(Mensajes().empty());
    EXPECT_EQ(Rejilla()->GetNumberRows(), 100001);
    EXPECT_EQ(Celda(Rejilla(), 100000, 0), "100000.00000");
    EXPECT_EQ(Paneles(dlg), "110");

    Pulsa(dlg, "WxButton7");
    Escribe(dlg, "WxEdit3", "100001");
    Pulsa(dlg, "WxButton8");
    EXPECT_EQ(Mensajes(), Cajas({11}));   // the row limit's box, no longer the gap's
    EXPECT_EQ(Rejilla()->GetNumberRows(), 100001);   // the rows stay until a table is made
    EXPECT_EQ(Celda(Rejilla(), 100000, 0), "");
    EXPECT_EQ(Estado(dlg), kRechazada);
}
