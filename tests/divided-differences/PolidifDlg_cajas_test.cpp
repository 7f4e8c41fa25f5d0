#include <functional>

#include "PolidifPrueba.h"

// Each of the fourteen boxes, brought up by the user's own path, with its text,
// caption and style.
TEST_F(PruebaPolidif, CadaCajaConSuTituloYEstilo)
{
    struct
    {
        const char* nombre;
        std::function<void()> accion;  // ends with the box as the last one shown
        const char* mensaje;
        const char* titulo;
        long estilo;
    } const casos[] = {
        {"1", [&] { Puntos({{"", "1"}, {"", "2"}}); Pulsa(dlg, "WxButton2"); },
         "Error de Sintaxis en valores de x", "Error", wxOK | wxCENTRE},
        {"2", [&] { Puntos({{"1", ""}, {"2", ""}}); Pulsa(dlg, "WxButton2"); },
         "Error de Sintaxis en valores de y", "Información", wxOK | wxCENTRE},
        {"9", [&] { EligeOpcion(dlg, "WxChoice2", 0); },
         "Opción inválida para la tabla actual", "Información", wxOK},
        {"3", [&] { Puntos({{"1", "1"}, {"2", "2"}}); Pulsa(dlg, "WxButton2"); Ajuste({"2", "3"}); Pulsa(dlg, "WxButton6"); },
         "Verifique los valores", "Atención", wxOK | wxCENTRE},
        {"4", [&] { Ajuste({"2", "1"}); Pulsa(dlg, "WxButton6"); },
         "Los valores deben ser consecutivos", "Atención", wxOK | wxCENTRE},
        {"10", [&] { Ajuste({"1", ""}); Pulsa(dlg, "WxButton6"); },
         "Complete la tabla de puntos para el ajuste", "Información", wxOK},
        {"8", [&] { Ajuste({"1", "2"}); Pulsa(dlg, "WxButton6"); Pulsa(dlg, "WxButton7"); },
         "Inserte un valor a evaluar", "Información", wxOK},
        {"11", [&] { Escribe(dlg, "WxEdit2", wxT("2x")); Pulsa(dlg, "WxButton7"); },
         "Error de Sintaxis en los parametros", "Error", wxOK | wxCENTRE},
        {"7", [&] { Pulsa(dlg, "WxButton10"); Pulsa(dlg, "WxButton11"); cajas.limpia();
                    Escribe(dlg, "WxEdit5", wxT("1")); Escribe(dlg, "WxEdit6", wxT("1")); Pulsa(dlg, "WxButton11"); },
         "Inserte el parámetro Desde", "Información", wxOK},
        {"6", [&] { Escribe(dlg, "WxEdit4", wxT("0")); Escribe(dlg, "WxEdit5", wxT("")); Pulsa(dlg, "WxButton11"); },
         "Inserte el parámetro Hasta", "Información", wxOK | wxCENTRE},
        {"5", [&] { Escribe(dlg, "WxEdit5", wxT("1")); Escribe(dlg, "WxEdit6", wxT("")); Pulsa(dlg, "WxButton11"); },
         "Inserte el parámetro Incremento", "Información", wxOK | wxCENTRE},
        {"12", [&] { Escribe(dlg, "WxEdit6", wxT("0")); Pulsa(dlg, "WxButton11"); },
         "El incremento debe ser mayor que 0.", "Información", wxOK},
        {"13", [&] { Escribe(dlg, "WxEdit6", wxT("0.000001")); Pulsa(dlg, "WxButton11"); },
         "La tabla tendría más de 100000 filas. Use un incremento mayor.", "Información", wxOK},
        {"14", [&] { Escribe(dlg, "WxEdit6", wxT("1/0")); Pulsa(dlg, "WxButton11"); },
         "Desde, Hasta e Incremento deben ser números finitos.", "Información", wxOK},
    };
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        cajas.limpia();
        c.accion();
        ASSERT_EQ(cajas.cajas().size(), 1u);
        const Caja& caja = cajas.cajas()[0];
        EXPECT_EQ(caja.mensaje, U(c.mensaje));
        EXPECT_EQ(caja.titulo, U(c.titulo));
        EXPECT_EQ(caja.estilo & (wxOK | wxCANCEL | wxYES_NO | wxCENTRE), c.estilo);
    }
}
