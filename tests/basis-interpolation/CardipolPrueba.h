#ifndef CARDIPOL_PRUEBA_H
#define CARDIPOL_PRUEBA_H

// What the Cardipol dialog tests share: the fixture, its two grids, its boxes
// and a way to type a table of points as the user does.

#include <utility>
#include <vector>

#include <wx/grid.h>
#include <wx/msgdlg.h>

#include "Arnes.h"
#include "CardipolDlg.h"

// The fixed layout lets no two controls overlap as the dialog opens.
inline const Solapes& SolapesDeInicio()
{
    static const Solapes s;
    return s;
}

// The boxes as the user sees them.
inline Caja CajaDesde() { return {U("Inserte el parámetro desde"), U("Información"), wxOK}; }
inline Caja CajaHasta() { return {U("Inserte el parámetro hasta"), U("Información"), wxOK}; }
inline Caja CajaIncremento() { return {U("Inserte el parámetro incremento"), U("Información"), wxOK}; }
inline Caja CajaIncrementoNoPositivo() { return {U("El incremento debe ser mayor que 0."), U("Información"), wxOK}; }
inline Caja CajaDemasiadasFilas()
{
    return {U("La tabla tendría más de 100000 filas. Use un incremento mayor."), U("Información"), wxOK};
}
inline Caja CajaNoFinitos()
{
    return {U("Desde, Hasta e Incremento deben ser números finitos."), U("Información"), wxOK};
}
inline Caja CajaSintaxis() { return {U("Error de Sintaxis en los parámetros"), U("Error"), wxOK | wxCENTRE}; }
inline Caja CajaValorX() { return {U("Inserte un valor para x"), U("Información"), wxOK}; }

using Punto = std::pair<const char*, const char*>;

class PruebaCardipol : public PruebaDialogo<CardipolDlg>
{
protected:
    wxGrid* Puntos() { return Control<wxGrid>(dlg, 1001); }
    wxGrid* Tabla() { return Control<wxGrid>(dlg, 1024); }

    // A fresh dialog for the next row of a table: the decimal choice, once
    // made, stays for the dialog's life.
    void Reinicia()
    {
        dlg->Destroy();
        BorraPendientes();
        dlg = new CardipolDlg(nullptr);
        dlg->Show(true);
        cajas.limpia();
    }

    // Sets the number of points through "Mas puntos" and the choice when it is
    // not the table's, then types every cell through the grid's editor.
    void EscribePuntos(const std::vector<Punto>& puntos)
    {
        const int n = static_cast<int>(puntos.size());
        if (n != Puntos()->GetNumberRows())
        {
            Pulsa(dlg, "WxButton1");
            if (n > 2)
                EligeOpcion(dlg, "WxChoice1", n - 3);
        }
        ASSERT_EQ(Puntos()->GetNumberRows(), n);
        for (int i = 0; i < n; ++i)
        {
            EditaCelda(Puntos(), i, 0, wxString::FromUTF8(puntos[i].first));
            EditaCelda(Puntos(), i, 1, wxString::FromUTF8(puntos[i].second));
        }
    }

    // The points, then "Calcular".
    void Calcula(const std::vector<Punto>& puntos)
    {
        EscribePuntos(puntos);
        Pulsa(dlg, "WxButton2");
    }

    // The boxes shown so far, compared by text, caption and style, in order.
    void EsperaCajas(const std::vector<Caja>& esperadas)
    {
        const std::vector<Caja>& vistas = cajas.cajas();
        ASSERT_EQ(vistas.size(), esperadas.size()) << "number of boxes shown";
        for (std::size_t i = 0; i < vistas.size(); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(vistas[i].mensaje, esperadas[i].mensaje);
            EXPECT_EQ(vistas[i].titulo, esperadas[i].titulo);
            EXPECT_EQ(vistas[i].estilo, esperadas[i].estilo);
        }
        cajas.limpia();
    }
};

#endif
