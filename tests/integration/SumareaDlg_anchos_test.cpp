// The table sized to what it holds: every label and value whole, the row labels
// and both columns side by side, the dialog grown to hold the grid and back to
// its opening size with a smaller table.

#include <functional>

#include "Sumarea_comun.h"

using namespace sumarea;

namespace
{

class SumareaAnchos : public PruebaSumarea
{
};

// The row labels and every column side by side in the grid's window.
int Contenido(wxGrid* g)
{
    int ancho = g->GetRowLabelSize();
    for (int c = 0; c < g->GetNumberCols(); ++c)
        ancho += g->GetColSize(c);
    return ancho;
}

using Accion = std::function<void(SumareaDlg*)>;

struct CasoAncho
{
    const char* nota;
    Accion accion;
    int filas;
    Accion vuelta;   // what leaves a small table (or none) afterwards
};

void Tabula(SumareaDlg* d, const char* f, const char* desde, const char* hasta, const char* incremento)
{
    Escribe(d, "WxEdit1", f);
    Escribe(d, "WxEdit2", desde);
    Escribe(d, "WxEdit3", hasta);
    Escribe(d, "WxEdit4", incremento);
    Pulsa(d, "WxButton1");
}

void Prepara(SumareaDlg* d, const char* desde, const char* hasta, const char* incremento)
{
    EligeRadio(d, "WxRadioButton3");
    Escribe(d, "WxEdit2", desde);
    Escribe(d, "WxEdit3", hasta);
    Escribe(d, "WxEdit4", incremento);
    Pulsa(d, "WxButton8");
}

// "Modificar Parámetros", then a table of five rows.
void Pequena(SumareaDlg* d)
{
    Pulsa(d, "WxButton6");
    EligeRadio(d, "WxRadioButton1");
    Tabula(d, "x", "0", "1", "0.25");
}

} // namespace

TEST_F(SumareaAnchos, LaTablaCabeYDevuelveElSitio)
{
    const CasoAncho casos[] = {
        // n mode, 10001 rows: five-digit labels beside x and f(x); then n 0 is refused
        {"x^2 with n 10000",
         [](SumareaDlg* d) {
             EligeRadio(d, "WxRadioButton2");
             Escribe(d, "WxEdit1", "x^2");
             Escribe(d, "WxEdit2", "0");
             Escribe(d, "WxEdit3", "1");
             Escribe(d, "WxEdit8", "10000");
             Pulsa(d, "WxButton1");
         },
         10001,
         [](SumareaDlg* d) {
             Pulsa(d, "WxButton6");
             Escribe(d, "WxEdit8", "0");
             Pulsa(d, "WxButton1");
         }},
        // the largest table: six-digit labels and x up to 100000.00000; then a step that misses Hasta
        {"x on [0, 100000] by 1", [](SumareaDlg* d) { Tabula(d, "x", "0", "100000", "1"); }, 100001,
         [](SumareaDlg* d) {
             Pulsa(d, "WxButton6");
             Tabula(d, "x", "0", "1", "0.3");
         }},
        // a value two digits wider than the column opens for
        {"f(x) = -10000", [](SumareaDlg* d) { Tabula(d, "-10000", "0", "1", "0.25"); }, 14, Pequena},
        // twelve digits before the point, still whole; then the table mode clears the grid
        {"f(x) = 150000000000", [](SumareaDlg* d) { Tabula(d, "150000000000", "0", "1", "0.25"); }, 14,
         [](SumareaDlg* d) { EligeRadio(d, "WxRadioButton3"); }},
        // past 10^12 the column stops at its widest and the value is cut there
        {"f(x) = 10^15", [](SumareaDlg* d) { Tabula(d, "10^15", "0", "1", "0.25"); }, 14, Pequena},
        // "Preparar Tabla": the largest table of points, x written alone; then a small one
        {"points on [0, 100000] by 1", [](SumareaDlg* d) { Prepara(d, "0", "100000", "1"); }, 100001,
         [](SumareaDlg* d) {
             Pulsa(d, "WxButton7");
             Prepara(d, "0", "1", "0.25");
         }},
    };
    for (const CasoAncho& c : casos)
    {
        SCOPED_TRACE(c.nota);
        Reinicia();
        wxGrid* g = Rejilla();
        const wxRect inicio = g->GetRect();
        const wxSize cliente = dlg->GetClientSize();
        const int valor = g->GetColSize(1);

        c.accion(dlg);
        ASSERT_EQ(g->GetNumberRows(), c.filas);
        CompruebaQueTodoCabe(dlg, SolapesDeInicio());
        EXPECT_GE(g->GetClientSize().x, Contenido(g)) << "the grid scrolls sideways";
        EXPECT_EQ(g->GetPosition(), inicio.GetPosition());
        EXPECT_EQ(g->GetSize().y, inicio.height);
        EXPECT_GE(g->GetColSize(0), 100);
        EXPECT_GE(g->GetColSize(1), valor);

        c.vuelta(dlg);
        EXPECT_EQ(g->GetNumberRows(), 14);
        EXPECT_EQ(g->GetRect(), inicio) << "after a smaller table";
        EXPECT_EQ(g->GetRowLabelSize(), 25);
        EXPECT_EQ(g->GetColSize(1), valor);
        EXPECT_EQ(dlg->GetClientSize(), cliente);
        CompruebaQueTodoCabe(dlg, SolapesDeInicio());
    }
}
