#include "Tabulacion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <wx/colour.h>
#include <wx/grid.h>
#include <wx/intl.h>
#include <wx/textctrl.h>

#include "Campos.h"
#include "Distribucion.h"
#include "Foco.h"
#include "CajaMensaje.h"
#include "Textos.h"

MotivoIncremento RevisaIncremento(double desde, double hasta, double incremento, int maxFilas)
{
    if (!std::isfinite(desde) || !std::isfinite(hasta) || !std::isfinite(incremento))
        return MotivoIncremento::NoFinito;
    if (incremento <= 0.0)
        return MotivoIncremento::NoPositivo;
    if (!(desde + incremento > desde) || !((hasta - desde) / incremento + 1.0 <= maxFilas))
        return MotivoIncremento::DemasiadasFilas;
    return MotivoIncremento::Aceptable;
}

wxString TextoNoFinitos()
{
    return _(L"Desde, Hasta e Incremento deben ser números finitos.");
}

wxString TextoIncrementoNoPositivo()
{
    return _(L"El incremento debe ser mayor que 0.");
}

wxString TextoDemasiadasFilas(int maxFilas)
{
    return wxString::Format(_(L"La tabla tendría más de %d filas. Use un incremento mayor."), maxFilas);
}

std::optional<PeticionTabla> PeticionTabla::Aceptada(double desde, double hasta, double incremento, int maxFilas)
{
    if (RevisaIncremento(desde, hasta, incremento, maxFilas) != MotivoIncremento::Aceptable)
        return std::nullopt;
    return PeticionTabla(desde, hasta, incremento, maxFilas);
}

void PreparaTabla(wxGrid* grid)
{
    const int filas = grid->GetNumberRows();
    if (filas > 14)
        grid->DeleteRows(11, filas - 14);
    const wxColour negro(wxT("black"));
    for (int i = 0; i < 14 && i < grid->GetNumberRows(); ++i)
        grid->SetCellTextColour(i, 1, negro);
    grid->SetColLabelValue(0, wxT("x"));
    grid->SetColLabelValue(1, wxT("f(x)"));
}

namespace
{
// Leaves a cell that already shows the colour through no attribute of its own
// (a row appended just now): a new attribute per cell costs more than the rest of
// the row, and the cell looks the same.
void ColoreaCelda(wxGrid* grid, int fila, int col, const wxColour& color)
{
    wxGridCellAttr* propio = grid->GetTable()->GetAttr(fila, col, wxGridCellAttr::Any);
    if (propio)
        propio->DecRef();
    else if (grid->GetDefaultCellTextColour() == color)
        return;
    grid->SetCellTextColour(fila, col, color);
}
}  // namespace

ResultadoTabla TabularFuncion(wxGrid* grid, const PeticionTabla& peticion,
                              const std::function<double(double)>& f, const OpcionesTabla& op)
{
    ResultadoTabla r;
    const double desde = peticion.Desde(), hasta = peticion.Hasta(), incremento = peticion.Incremento();
    const int maxFilas = peticion.MaxFilas();

    // The values first: the grid then grows once to the rows they need instead of
    // one notified insert per row past the 14th.
    struct Punto
    {
        double x;
        double v;
    };
    std::vector<Punto> puntos;
    const double estimadas =
        std::clamp((hasta - desde) / incremento + 2.0, 1.0, static_cast<double>(std::max(maxFilas, 1)));
    puntos.reserve(static_cast<size_t>(estimadas));
    double x = desde;
    for (;;)
    {
        puntos.push_back({x, f(x)});
        const double siguiente = x + incremento;
        // Near a power of two the sum can stop moving x even though the first step moved it.
        if (!(siguiente > x) || puntos.size() >= static_cast<size_t>(maxFilas))
            break;
        x = siguiente;
        if (!(x <= hasta + op.tolerancia))
            break;
    }
    const int total = static_cast<int>(puntos.size());

    // Without the batch every new row repaints and lays out the grid again.
    grid->BeginBatch();
    PreparaTabla(grid);
    const wxColour negro(wxT("black")), rojo(wxT("red")), azul(wxT("blue"));
    if (total > grid->GetNumberRows())
        grid->AppendRows(total - grid->GetNumberRows());

    const wxString error = wxT("Error");
    wxString texto;
    for (int fila = 0; fila < total; ++fila)
    {
        const double v = puntos[static_cast<size_t>(fila)].v;
        if (op.marcaNoFinitos && !std::isfinite(v))
        {
            grid->SetCellValue(fila, 1, error);
            ++r.filasError;
        }
        else if (!std::isnan(v))   // unmarked not-a-number: the cell stays empty
        {
            EscribeNumero(texto, v, op.decimalesValor);
            grid->SetCellValue(fila, 1, texto);
            ColoreaCelda(grid, fila, 1, v < 0 ? rojo : v > 0 ? negro : azul);
        }
        EscribeNumero(texto, puntos[static_cast<size_t>(fila)].x, op.decimalesX);
        grid->SetCellValue(fila, 0, texto);
    }
    r.filas = total;
    grid->EndBatch();
    AlInicio(grid);
    return r;
}

// --- the three fields of a tabulation ------------------------------------------------

RevisionCampos AvisaCamposTabla(Evaluar& ev, const CamposTabla& campos)
{
    return AvisaCampos(ev, {campos.desde, campos.hasta, campos.incremento}, campos.sintaxis);
}

std::optional<PeticionTabla> LeeCamposTabla(Evaluar& ev, const CamposTabla& campos)
{
    const double desde = ValorExpresion(ev, PrimeraLinea(campos.desde.campo));
    const double hasta = ValorExpresion(ev, PrimeraLinea(campos.hasta.campo));
    double incremento = 0.0;
    if (campos.leeIncremento)
    {
        const std::optional<double> leido = campos.leeIncremento(desde, hasta);
        if (!leido)
            return std::nullopt;
        incremento = *leido;
    }
    else
        incremento = ValorExpresion(ev, PrimeraLinea(campos.incremento.campo));

    const MotivoIncremento motivo = RevisaIncremento(desde, hasta, incremento, campos.maxFilas);
    CajaMensaje* caja = nullptr;
    // the field each box is about, which takes the focus after it
    wxTextCtrl* campo = campos.incremento.campo;
    if (motivo == MotivoIncremento::NoFinito)
    {
        caja = campos.noFinito;
        if (!std::isfinite(desde))
            campo = campos.desde.campo;
        else if (!std::isfinite(hasta))
            campo = campos.hasta.campo;
    }
    else if (campos.intervalo && !(hasta > desde))
    {
        // the program's own box, which names its own field
        caja = campos.intervalo;
        campo = nullptr;
    }
    else if (motivo == MotivoIncremento::NoPositivo)
        caja = campos.noPositivo;
    else if (motivo == MotivoIncremento::DemasiadasFilas)
        caja = campos.demasiadas;
    if (caja)
    {
        if (campo)
            SenalaCampo(campo);
        caja->ShowModal();
        return std::nullopt;
    }
    return PeticionTabla::Aceptada(desde, hasta, incremento, campos.maxFilas);
}

std::optional<PeticionTabla> LeeTabla(Evaluar& ev, const CamposTabla& campos, bool previasValidas)
{
    if (!AvisaCamposTabla(ev, campos).Validos() || !previasValidas)
        return std::nullopt;
    return LeeCamposTabla(ev, campos);
}
