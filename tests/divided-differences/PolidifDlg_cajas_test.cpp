/*
 * Drives the dialog into each of its message boxes and checks what the box says. Every case
 * reopens the dialog, runs its preparatory steps, requires that those raised no box, then takes
 * one step and compares the single recorded box's text, caption and style against the table. The
 * lambdas build on each other: tabulacion first builds a polynomial through two points and then
 * opens the tabulation controls, and tabula fills the three range fields before pressing Tabular.
 */
#include <functional>

#include "PolidifPrueba.h"

// Each of the fourteen boxes, brought up by the user's own path, with its text,
// caption and style. Every case starts from a dialog as it opens and takes the
// steps that lead to its box.
TEST_F(PruebaPolidif, CadaCajaConSuTituloYEstilo)
{
    // Two valid points and a press of Diferencias give the fit cases a computed table to work
    // from.
    const auto diferencias = [&] {
        Puntos({{"1", "1"}, {"2", "2"}});
        Pulsa(dlg, "WxButton2");
    };
    const auto polinomio = [&] { Polinomio({{"1", "1"}, {"2", "2"}}, {"1", "2"}); };
    const auto tabulacion = [&] {
        polinomio();
        Pulsa(dlg, "WxButton10");
    };
    // All three fields are written every time, so passing an empty string is what leaves one of
    // them blank.
    const auto tabula = [&](const char* desde, const char* hasta, const char* incremento) {
        Escribe(dlg, "WxEdit4", U(desde));
        Escribe(dlg, "WxEdit5", U(hasta));
        Escribe(dlg, "WxEdit6", U(incremento));
        Pulsa(dlg, "WxButton11");
    };
    struct
    {
        const char* nota;
        std::function<void()> antes;    // the steps before, which show no box
        std::function<void()> accion;   // the step that shows the box
        const char* mensaje;
        const char* titulo;
        // Only the OK, Cancel, Yes/No and centring bits of the box's style are compared with this.
        long estilo;
    } const casos[] = {
        {"Diferencias sin los x", [] {}, [&] { Puntos({{"", "1"}, {"", "2"}}); Pulsa(dlg, "WxButton2"); },
         "Error de Sintaxis en valores de x", "Error", wxOK | wxCENTRE},
        {"Diferencias sin los y", [] {}, [&] { Puntos({{"1", ""}, {"2", ""}}); Pulsa(dlg, "WxButton2"); },
         "Error de Sintaxis en valores de y", "Información", wxOK | wxCENTRE},
        {"tres puntos de ajuste entre dos puntos", [] {}, [&] { EligeOpcion(dlg, "WxChoice2", 0); },
         "Opción inválida para la tabla actual", "Información", wxOK},
        {"un número de ajuste que no es un punto", diferencias, [&] { Ajuste({"2", "3"}); Pulsa(dlg, "WxButton6"); },
         "Verifique los valores", "Atención", wxOK | wxCENTRE},
        {"números de ajuste no consecutivos", diferencias, [&] { Ajuste({"2", "1"}); Pulsa(dlg, "WxButton6"); },
         "Los valores deben ser consecutivos", "Atención", wxOK | wxCENTRE},
        {"un número de ajuste vacío", diferencias, [&] { Ajuste({"1", ""}); Pulsa(dlg, "WxButton6"); },
         "Complete la tabla de puntos para el ajuste", "Información", wxOK},
        {"Evaluar sin x", polinomio, [&] { Pulsa(dlg, "WxButton7"); },
         "Inserte un valor a evaluar", "Información", wxOK},
        {"Evaluar con una x errónea", polinomio, [&] { Escribe(dlg, "WxEdit2", wxT("2x")); Pulsa(dlg, "WxButton7"); },
         "Error de Sintaxis en los parametros", "Error", wxOK | wxCENTRE},
        {"Tabular sin Desde", tabulacion, [&] { tabula("", "1", "1"); },
         "Inserte el parámetro Desde", "Información", wxOK},
        {"Tabular sin Hasta", tabulacion, [&] { tabula("0", "", "1"); },
         "Inserte el parámetro Hasta", "Información", wxOK | wxCENTRE},
        {"Tabular sin Incremento", tabulacion, [&] { tabula("0", "1", ""); },
         "Inserte el parámetro Incremento", "Información", wxOK | wxCENTRE},
        {"Tabular con incremento 0", tabulacion, [&] { tabula("0", "1", "0"); },
         "El incremento debe ser mayor que 0.", "Información", wxOK},
        {"Tabular con más filas que la tabla", tabulacion, [&] { tabula("0", "1", "0.000001"); },
         "La tabla tendría más de 100000 filas. Use un incremento mayor.", "Información", wxOK},
        {"Tabular con incremento infinito", tabulacion, [&] { tabula("0", "1", "1/0"); },
         "Desde, Hasta e Incremento deben ser números finitos.", "Información", wxOK},
    };
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.nota);
        NuevoDialogo();
        c.antes();
        // A box raised by the preparation would be counted below, so the case stops here instead.
        ASSERT_EQ(Mensajes(), std::vector<wxString>{});
        c.accion();
        // Exactly one box: a second box from the same step fails the case before its fields are
        // read.
        ASSERT_EQ(cajas.cajas().size(), 1u);
        const Caja& caja = cajas.cajas()[0];
        EXPECT_EQ(caja.mensaje, U(c.mensaje));
        EXPECT_EQ(caja.titulo, U(c.titulo));
        // The mask drops icon and other bits but keeps wxCENTRE, so a case expecting plain wxOK
        // fails if its box is also centred.
        EXPECT_EQ(caja.estilo & (wxOK | wxCANCEL | wxYES_NO | wxCENTRE), c.estilo);
    }
}
