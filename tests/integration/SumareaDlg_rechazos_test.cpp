/*
 * Drives the dialog through a table of bad inputs and checks that each press raises exactly the
 * expected message boxes, in order. Each case starts from a fresh dialog. Its lambda fills the
 * fields and picks a mode, the recorded boxes are cleared, and then one button is pressed. The
 * helpers below write the fields each mode needs. Besides the box numbers, every recorded box
 * numbered from 10 up to kCajas must carry the information title and an OK button alone.
 */
#include <functional>

#include "Sumarea_comun.h"

using namespace sumarea;

namespace
{

// Empty fixture that only names the suite; the dialog and all helpers come from PruebaSumarea.
class SumareaRechazos : public PruebaSumarea
{
};

struct CasoRechazo
{
    // Label passed to SCOPED_TRACE so a failing expectation names its case.
    const char* nota;
    std::function<void(PruebaSumarea&, SumareaDlg*)> prepara;   // fields and mode, up to the press
    // Control name of the button pressed once preparation is done.
    const char* boton;
    // Expected box numbers in the order they appear; an empty list means the press must raise no
    // box, as for the trapezoid with n 5.
    std::vector<int> cajas;
};

void Incremento(SumareaDlg* d, const char* desde, const char* hasta, const char* incremento)
{
    // The function is always x, so only the interval and the step decide which box appears.
    Escribe(d, "WxEdit1", "x");
    Escribe(d, "WxEdit2", desde);
    Escribe(d, "WxEdit3", hasta);
    Escribe(d, "WxEdit4", incremento);
}

void ModoN(SumareaDlg* d, const char* desde, const char* hasta, const char* n)
{
    Escribe(d, "WxEdit1", "x");
    Escribe(d, "WxEdit2", desde);
    Escribe(d, "WxEdit3", hasta);
    // The n radio is chosen before WxEdit8 is typed, so n is filled under n mode; WxEdit4 is left
    // as it stands.
    EligeRadio(d, "WxRadioButton2");
    Escribe(d, "WxEdit8", n);
}

void Puntos(SumareaDlg* d, const char* desde, const char* hasta, const char* incremento)
{
    // Points mode takes no function, so WxEdit1 is left untouched here.
    EligeRadio(d, "WxRadioButton3");
    Escribe(d, "WxEdit2", desde);
    Escribe(d, "WxEdit3", hasta);
    Escribe(d, "WxEdit4", incremento);
}

// A table of x on [0, 1] with n 6 (every panel open), then n changed in the n field.
void TablaYLuegoN(SumareaDlg* d, const char* n)
{
    // n 6 is both even and a multiple of 3, so neither Simpson rule refuses it until WxEdit8 is
    // rewritten.
    ModoN(d, "0", "1", "6");
    Pulsa(d, "WxButton1");
    // n changes after the table is built, so the rule buttons must check the field again rather
    // than reuse the tabulated n.
    Escribe(d, "WxEdit8", n);
}

} // namespace

// Every refusal of a filled Incremento or n has its own box, shown alone; where
// several apply, n's own range comes first, then a value that is not a finite
// number, the bounds before the increment, the increment before the
// row limit, the row limit before the gap, and the fields' checks before all.
TEST_F(SumareaRechazos, CadaRechazoDicePorQue)
{
    // Cases are grouped by the button pressed. Where several refusals apply, the expected box
    // follows the order stated above: Desde 1/0 above Hasta gives the not-finite box 16, not the
    // bounds' box 4.
    const CasoRechazo casos[] = {
        // "Tabular", increment mode
        {"Incremento 0", [](PruebaSumarea&, SumareaDlg* d) { Incremento(d, "0", "1", "0"); }, "WxButton1", {10}},
        {"Incremento negative", [](PruebaSumarea&, SumareaDlg* d) { Incremento(d, "0", "1", "0-1"); }, "WxButton1",
         {10}},
        {"Incremento not a number", [](PruebaSumarea&, SumareaDlg* d) { Incremento(d, "0", "1", "0/0"); },
         "WxButton1", {16}},
        {"Incremento 0.000001 on [0, 1]: 1000001 rows",
         [](PruebaSumarea&, SumareaDlg* d) { Incremento(d, "0", "1", "0.000001"); }, "WxButton1", {11}},
        {"0 to 100001 by 1: one row past the largest table",
         [](PruebaSumarea&, SumareaDlg* d) { Incremento(d, "0", "100001", "1"); }, "WxButton1", {11}},
        {"too many rows and a gap: the rows' box",
         [](PruebaSumarea&, SumareaDlg* d) { Incremento(d, "0", "1", "0.0000007"); }, "WxButton1", {11}},
        {"Desde above Hasta, the step negative too: the bounds' box",
         [](PruebaSumarea&, SumareaDlg* d) { Incremento(d, "1", "0", "0-0.25"); }, "WxButton1", {4}},
        {"Desde equal to Hasta", [](PruebaSumarea&, SumareaDlg* d) { Incremento(d, "1", "1", "0.5"); }, "WxButton1",
         {4}},
        {"Incremento 1/0: not a finite number", [](PruebaSumarea&, SumareaDlg* d) { Incremento(d, "0", "1", "1/0"); },
         "WxButton1", {16}},
        {"Incremento -1/0: not finite rather than negative",
         [](PruebaSumarea&, SumareaDlg* d) { Incremento(d, "0", "1", "-1/0"); }, "WxButton1", {16}},
        {"Desde 0/0: not finite, no longer the Incremento's box",
         [](PruebaSumarea&, SumareaDlg* d) { Incremento(d, "0/0", "1", "0.25"); }, "WxButton1", {16}},
        {"Desde 1/0 above Hasta: finiteness before the bounds",
         [](PruebaSumarea&, SumareaDlg* d) { Incremento(d, "1/0", "0", "0.25"); }, "WxButton1", {16}},
        {"a step past twice the interval: n 0 misses Hasta",
         [](PruebaSumarea&, SumareaDlg* d) { Incremento(d, "0", "1", "3"); }, "WxButton1", {4}},
        {"a gap", [](PruebaSumarea&, SumareaDlg* d) { Incremento(d, "0", "1", "0.3"); }, "WxButton1", {4}},
        {"Incremento emptied: its box, not the increment's refusal",
         [](PruebaSumarea&, SumareaDlg* d) { Incremento(d, "0", "1", ""); }, "WxButton1", {7}},
        // "Tabular", n mode
        {"n 100001", [](PruebaSumarea&, SumareaDlg* d) { ModoN(d, "0", "1", "100001"); }, "WxButton1", {12}},
        {"n 0", [](PruebaSumarea&, SumareaDlg* d) { ModoN(d, "0", "1", "0"); }, "WxButton1", {13}},
        {"n negative", [](PruebaSumarea&, SumareaDlg* d) { ModoN(d, "0", "1", "-3"); }, "WxButton1", {13}},
        // one whole number or its own box: never read by its first digits
        {"n 0.5", [](PruebaSumarea&, SumareaDlg* d) { ModoN(d, "0", "1", "0.5"); }, "WxButton1", {17}},
        {"n not a number", [](PruebaSumarea&, SumareaDlg* d) { ModoN(d, "0", "1", "abc"); }, "WxButton1", {17}},
        {"n of blanks is filled", [](PruebaSumarea&, SumareaDlg* d) { ModoN(d, "0", "1", "  "); }, "WxButton1",
         {17}},
        {"n 2*5, read as 2 before", [](PruebaSumarea&, SumareaDlg* d) { ModoN(d, "0", "1", "2*5"); }, "WxButton1",
         {17}},
        {"n 10.5, a silent gap before", [](PruebaSumarea&, SumareaDlg* d) { ModoN(d, "0", "1", "10.5"); },
         "WxButton1", {17}},
        {"n 1e3", [](PruebaSumarea&, SumareaDlg* d) { ModoN(d, "0", "1", "1e3"); }, "WxButton1", {17}},
        {"n 4x", [](PruebaSumarea&, SumareaDlg* d) { ModoN(d, "0", "1", "4x"); }, "WxButton1", {17}},
        {"n empty", [](PruebaSumarea&, SumareaDlg* d) { ModoN(d, "0", "1", ""); }, "WxButton1", {8}},
        {"n mode, Hasta 10^400: not finite", [](PruebaSumarea&, SumareaDlg* d) { ModoN(d, "0", "10^400", "4"); },
         "WxButton1", {16}},
        {"n mode, n 0 and Desde 1/0: n's box first", [](PruebaSumarea&, SumareaDlg* d) { ModoN(d, "1/0", "1", "0"); },
         "WxButton1", {13}},
        {"n mode, Desde above Hasta: the bounds' box, not the derived step's",
         [](PruebaSumarea&, SumareaDlg* d) { ModoN(d, "1", "0", "4"); }, "WxButton1", {4}},
        {"function empty, n 0: the function's box, n is not read",
         [](PruebaSumarea&, SumareaDlg* d) {
             // ModoN writes x first, so emptying the function afterwards leaves n 0 filled: the
             // function's box 3 must win over n's range box 13.
             ModoN(d, "0", "1", "0");
             Escribe(d, "WxEdit1", "");
         },
         "WxButton1", {3}},
        // "Preparar Tabla"
        {"points, Incremento negative", [](PruebaSumarea&, SumareaDlg* d) { Puntos(d, "0", "1", "0-0.1"); },
         "WxButton8", {10}},
        {"points, Incremento 0.000001 on [0, 1]",
         [](PruebaSumarea&, SumareaDlg* d) { Puntos(d, "0", "1", "0.000001"); }, "WxButton8", {11}},
        {"points, Desde above Hasta", [](PruebaSumarea&, SumareaDlg* d) { Puntos(d, "1", "0", "0.1"); }, "WxButton8",
         {4}},
        {"points, Hasta 0/0", [](PruebaSumarea&, SumareaDlg* d) { Puntos(d, "0", "0/0", "0.1"); }, "WxButton8",
         {16}},
        // the rule buttons, n changed after the table
        {"Simpson 1/3 with n 5", [](PruebaSumarea&, SumareaDlg* d) { TablaYLuegoN(d, "5"); }, "WxButton3", {14}},
        {"Simpson 3/8 with n 4", [](PruebaSumarea&, SumareaDlg* d) { TablaYLuegoN(d, "4"); }, "WxButton4", {15}},
        {"Simpson 3/8 with n 0: the range before the multiple", [](PruebaSumarea&, SumareaDlg* d) {
             // 0 is a multiple of 3 but lies outside n's range, so box 13 and not box 15 must
             // appear.
             TablaYLuegoN(d, "0");
         },
         "WxButton4", {13}},
        {"Simpson 1/3 with n 100002: the limit before the parity", [](PruebaSumarea&, SumareaDlg* d) {
             // 100002 is even, so parity cannot refuse it; only the limit can, giving box 12.
             TablaYLuegoN(d, "100002");
         },
         "WxButton3", {12}},
        {"trapezoid with n 5", [](PruebaSumarea&, SumareaDlg* d) { TablaYLuegoN(d, "5"); }, "WxButton2", {}},
        {"trapezoid with n 2*5", [](PruebaSumarea&, SumareaDlg* d) { TablaYLuegoN(d, "2*5"); }, "WxButton2", {17}},
        {"Simpson 1/3 with n 10.5: not whole before the parity",
         [](PruebaSumarea&, SumareaDlg* d) { TablaYLuegoN(d, "10.5"); }, "WxButton3", {17}},
        {"Simpson 3/8 with n of blanks", [](PruebaSumarea&, SumareaDlg* d) { TablaYLuegoN(d, " "); }, "WxButton4",
         {17}},
    };
    for (const CasoRechazo& c : casos)
    {
        SCOPED_TRACE(c.nota);
        // Each case starts from a fresh dialog so fields, mode and table from the previous case
        // cannot leak in.
        Reinicia();
        c.prepara(*this, dlg);
        // Boxes raised while preparing, such as by the table press in TablaYLuegoN, are dropped so
        // that only the tested press counts.
        cajas.limpia();
        Pulsa(dlg, c.boton);
        // Compares the whole ordered list, so an extra box or a wrong order also fails.
        EXPECT_EQ(Mensajes(), Cajas(c.cajas));
        // the new boxes: information, with only an OK button
        for (const ::Caja& caja : cajas.cajas())
            for (int n = 10; n <= kCajas; ++n)
                if (caja.mensaje == sumarea::Caja(n))
                {
                    // Streaming n names the box number in any failure.
                    EXPECT_EQ(caja.titulo, U("Información")) << n;
                    // Masking keeps only the button and centring flags: the style must have OK and
                    // none of Cancel, Yes/No or centre.
                    EXPECT_EQ(caja.estilo & (wxOK | wxCANCEL | wxYES_NO | wxCENTRE), wxOK) << n;
                }
    }
}
