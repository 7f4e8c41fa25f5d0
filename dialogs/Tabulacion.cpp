#include "Tabulacion.h"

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

int FilasDeTabla(double desde, double hasta, double incremento, double tolerancia, int maxFilas)
{
    // The quotient (Hasta - Desde) / Incremento rounds either way: only the sums
    // the table will make say how many rows it writes.
    const double fin = hasta + tolerancia;
    int filas = 1;
    double x = desde;
    for (;;)
    {
        const double siguiente = x + incremento;
        if (!(siguiente <= fin))
            return filas;
        if (filas >= maxFilas || !(siguiente > x))
            return maxFilas + 1;
        x = siguiente;
        ++filas;
    }
}

MotivoIncremento RevisaIncremento(double desde, double hasta, double incremento, double tolerancia,
                                  int maxFilas)
{
    if (!std::isfinite(desde) || !std::isfinite(hasta) || !std::isfinite(incremento))
        return MotivoIncremento::NoFinito;
    if (incremento <= 0.0)
        return MotivoIncremento::NoPositivo;
    if (FilasDeTabla(desde, hasta, incremento, tolerancia, maxFilas) > maxFilas)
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

std::optional<PeticionTabla> PeticionTabla::Aceptada(double desde, double hasta, double incremento,
                                                     double tolerancia, int maxFilas)
{
    if (RevisaIncremento(desde, hasta, incremento, tolerancia, maxFilas) != MotivoIncremento::Aceptable)
        return std::nullopt;
    return PeticionTabla(desde, hasta, incremento, FilasDeTabla(desde, hasta, incremento, tolerancia, maxFilas));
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
    const double incremento = peticion.Incremento();

    // The values first: the grid then grows once to the rows they need instead of
    // one notified insert per row past the 14th.
    struct Punto
    {
        double x;
        double v;
    };
    const int total = peticion.Filas();
    std::vector<Punto> puntos;
    puntos.reserve(static_cast<size_t>(total));
    // The same sums FilasDeTabla counted: x += Incremento, never Desde + i * Incremento.
    double x = peticion.Desde();
    for (int i = 0; i < total; ++i, x = x + incremento)
        puntos.push_back({x, f(x)});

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

    const MotivoIncremento motivo = RevisaIncremento(desde, hasta, incremento, campos.tolerancia, campos.maxFilas);
    CajaMensaje* caja = nullptr;
    // The field a box is about takes the focus after it: the dialog's box table
    // names the fixed ones, only the field found not finite is chosen here.
    wxTextCtrl* campo = nullptr;
    if (motivo == MotivoIncremento::NoFinito)
    {
        caja = campos.noFinito;
        campo = !std::isfinite(desde)   ? campos.desde.campo
                : !std::isfinite(hasta) ? campos.hasta.campo
                                        : campos.incremento.campo;
    }
    else if (campos.intervalo && !(hasta > desde))
        caja = campos.intervalo;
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
    return PeticionTabla::Aceptada(desde, hasta, incremento, campos.tolerancia, campos.maxFilas);
}

std::optional<PeticionTabla> LeeTabla(Evaluar& ev, const CamposTabla& campos, bool previasValidas)
{
    if (!AvisaCamposTabla(ev, campos).Validos() || !previasValidas)
        return std::nullopt;
    return LeeCamposTabla(ev, campos);
}

void TablaDePolinomio(wxGrid* grid, Evaluar& ev, const CamposTabla& campos, const std::function<double(double)>& p)
{
    if (const std::optional<PeticionTabla> peticion = LeeTabla(ev, campos))
        TabularFuncion(grid, *peticion, p, {4, 7, false});
}
