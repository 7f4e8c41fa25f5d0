#ifndef VEDAVEDIV_AYUDA_H
#define VEDAVEDIV_AYUDA_H

// What the bisection dialog tests share: the fixture, its two grids and the
// texts of its boxes.

#include <algorithm>
#include <utility>
#include <vector>

#include <wx/grid.h>

#include "Arnes.h"
#include "VIZUDIZUROzo.h"

class PruebaVedavediv : public PruebaDialogo<VIZUDIZUROzo>
{
protected:
    // The iteration grid and the tabulation grid.
    wxGrid* Iteraciones() { return Control<wxGrid>(dlg, 1003); }
    wxGrid* Tabla() { return Control<wxGrid>(dlg, 1021); }

    // Types into several fields, in the order given.
    void Llena(const std::vector<std::pair<const char*, const char*>>& campos)
    {
        for (const auto& c : campos)
            Escribe(dlg, c.first, U(c.second));
    }

    // Shows the panel, fills f and the tabulation fields and tabulates.
    void Tabula(const char* f, const char* desde, const char* hasta, const char* inc)
    {
        if (!Visible(dlg, "WxButton2"))
            Pulsa(dlg, "WxButton4");
        Llena({{"WxEdit1", f}, {"WxEdit5", desde}, {"WxEdit6", hasta}, {"WxEdit7", inc}});
        Pulsa(dlg, "WxButton2");
    }

    std::vector<wxString> Mensajes() const { return cajas.mensajes(); }
};

// The pairs of controls (by window id) that the fixed layout lets overlap as the
// dialog opens, panel shown or not, with the area in pixels: "Siguiente" sits on
// the spin button's last pixel row as the layout draws them.
inline const Solapes& SolapesDeInicio()
{
    static const Solapes s = {
        {{1030, 1034}, 28},   // WxSpinButton1 and WxStaticText7
    };
    return s;
}

// The texts of the boxes, as the user reads them.
inline wxString Caja1() { return U("Error de Sintaxis en la función"); }
inline wxString Caja2() { return U("Inserte un valor a evaluar"); }
inline wxString Caja3() { return U("Error de Sintaxis en los Parámetros"); }
inline wxString Caja4() { return U("Inserte una función"); }
inline wxString Caja5() { return U("Inserte el parámetro X1"); }
inline wxString Caja6() { return U("Inserte el parámetro X2"); }
inline wxString Caja7() { return U("Inserte el parámetro EMP"); }
inline wxString Caja8() { return U("Inserte el parámetro Desde"); }
inline wxString Caja9() { return U("Inserte el parámetro Hasta"); }
inline wxString Caja10() { return U("Inserte el parámetro Incremento"); }
inline wxString Caja11() { return U("No se encontraron raices"); }
inline wxString Caja12() { return U("Primera Raíz"); }
inline wxString Caja13() { return U("Última Raíz"); }
inline wxString Caja14() { return U("f(X1) y f(X2) tienen el mismo signo. Elija otro intervalo."); }
inline wxString Caja15() { return U("f(X1) o f(X2) no es un número. Elija otro intervalo."); }
inline wxString Caja16() { return U("EMP no puede ser negativo."); }
inline wxString Caja17() { return U("El incremento debe ser mayor que 0."); }
inline wxString Caja18() { return U("La tabla tendría más de 100000 filas. Use un incremento mayor."); }
inline wxString Caja19() { return U("X1 y X2 deben ser números finitos."); }
inline wxString Caja20() { return U("Desde, Hasta e Incremento deben ser números finitos."); }
inline wxString Caja21() { return U("EMP debe ser un número, por ejemplo 0.0001."); }

// Checks the caption and the style of every recorded box against the
// dialog's own list: "Error" or "Información", an OK button, centred or not.
inline void CajasComoSeCrearon(const std::vector<Caja>& registradas)
{
    struct Esperada
    {
        wxString mensaje;
        const char* titulo;
        bool centrada;
    };
    const Esperada lista[] = {
        {Caja1(), "Error", false},        {Caja2(), "Información", true},
        {Caja3(), "Error", true},         {Caja4(), "Información", false},
        {Caja5(), "Información", false},  {Caja6(), "Información", false},
        {Caja7(), "Información", false},  {Caja8(), "Información", true},
        {Caja9(), "Información", true},   {Caja10(), "Información", true},
        {Caja11(), "Información", true},  {Caja12(), "Información", true},
        {Caja13(), "Información", true},  {Caja14(), "Información", true},
        {Caja15(), "Información", true},  {Caja16(), "Información", false},
        {Caja17(), "Información", false}, {Caja18(), "Información", false},
        {Caja19(), "Información", true},  {Caja20(), "Información", false},
        {Caja21(), "Información", false},
    };
    for (const Caja& c : registradas)
    {
        const Esperada* e = nullptr;
        for (const Esperada& l : lista)
            if (l.mensaje == c.mensaje)
                e = &l;
        ASSERT_NE(e, nullptr) << "a box of no known text: " << c.mensaje;
        EXPECT_EQ(c.titulo, U(e->titulo)) << c.mensaje;
        EXPECT_TRUE(c.estilo & wxOK) << c.mensaje;
        EXPECT_FALSE(c.estilo & (wxCANCEL | wxYES_NO)) << c.mensaje;
        EXPECT_EQ((c.estilo & wxCENTRE) != 0, e->centrada) << c.mensaje;
    }
}

#endif
