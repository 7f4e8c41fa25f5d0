#include "ProcedimientosDialogo.h"

#include "Distribucion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include <wx/choice.h>
#include <wx/clntdata.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/strconv.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include "CajaMensaje.h"
#include "Foco.h"

// --- texts --------------------------------------------------------------------

std::vector<char> CopiaTexto(const wxString& texto)
{
    const wxScopedCharBuffer utf8 = texto.utf8_str();
    std::vector<char> copia(utf8.data(), utf8.data() + utf8.length());
    copia.push_back('\0');
    return copia;
}

std::string TextoPlano(const wxString& texto)
{
    return std::string(CopiaTexto(texto).data());
}

wxString TextoDesde1252(const char* bytes)
{
    return wxString(bytes, wxCSConv(wxFONTENCODING_CP1252));
}

wxString PrimeraLinea(const wxTextCtrl* campo)
{
    return campo->GetLineText(0);
}

// --- the evaluator ------------------------------------------------------------

int VerificaSintaxis(Evaluar& ev, const wxString& texto)
{
    return ev.ProcesaTexto(CopiaTexto(texto).data(), Evaluar::CHEQUEA);
}

wxString MensajeSintaxis(Evaluar& ev, int codigo)
{
    char mensaje[84];
    ev.MensajeSintaxis(codigo, mensaje);
    return TextoDesde1252(mensaje);
}

bool CompilaExpresion(Evaluar& ev, const wxString& texto)
{
    return ev.ProcesaTexto(CopiaTexto(texto).data(), Evaluar::COMPILA) != -1;
}

double ValorEn(Evaluar& ev, double x)
{
    ev.ValorVariable('x', x);
    return ev.Calcular();
}

double ValorExpresion(Evaluar& ev, const wxString& texto, const double* x)
{
    // A failed rewrite must not leave the previous expression's steps to run.
    if (!CompilaExpresion(ev, texto))
        return std::nan("");
    return x ? ValorEn(ev, *x) : ev.Calcular();
}

std::function<double(double)> FuncionDeX(Evaluar& ev, const wxString& texto)
{
    if (!CompilaExpresion(ev, texto))
        return [](double) { return std::nan(""); };
    return [&ev](double x) { return ValorEn(ev, x); };
}

// --- number texts -------------------------------------------------------------

namespace
{
// FormatoNumero into a text the tabulation reuses from one number to the next.
void EscribeNumero(wxString& destino, double valor, int precision)
{
    // printf takes a negative precision as none given.
    if (precision < 0)
        precision = 6;
    // Two places for the width-3 padding, then a sign, 309 whole digits, the point
    // and the decimals of the largest double.
    char corto[400];
    std::vector<char> largo;
    char* texto = corto;
    std::size_t cabida = sizeof corto;
    const std::size_t necesaria = 2 + 1 + 309 + 1 + static_cast<std::size_t>(precision);
    if (necesaria > cabida)
    {
        largo.resize(necesaria);
        texto = largo.data();
        cabida = largo.size();
    }
    // The same digits as printf (correctly rounded, ties to even) and its texts
    // for infinities and not-a-number.
    char* inicio = texto + 2;
    const std::to_chars_result r =
        std::to_chars(inicio, texto + cabida, valor, std::chars_format::fixed, precision);
    wxCHECK_RET(r.ec == std::errc(), "number text longer than its buffer");
    while (r.ptr - inicio < 3)
        *--inicio = ' ';
    destino = wxString::FromAscii(inicio, static_cast<std::size_t>(r.ptr - inicio));
}
}  // namespace

wxString FormatoNumero(double valor, int precision)
{
    wxString texto;
    EscribeNumero(texto, valor, precision);
    return texto;
}

wxString FormatoEntero(int valor)
{
    char texto[16];
    const std::to_chars_result r = std::to_chars(texto, texto + sizeof texto, valor);
    return wxString::FromAscii(texto, static_cast<std::size_t>(r.ptr - texto));
}

// --- tabulation ---------------------------------------------------------------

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

// --- grids --------------------------------------------------------------------

namespace
{
// The next control after `desde` in keyboard order (the previous one with
// atras) that the user could reach with Tab, or none.
wxWindow* VecinoAlcanzable(wxWindow* desde, bool atras)
{
    wxWindow* padre = desde->GetParent();
    if (!padre)
        return nullptr;
    std::vector<wxWindow*> hermanos(padre->GetChildren().begin(), padre->GetChildren().end());
    const auto aqui = std::find(hermanos.begin(), hermanos.end(), desde);
    if (aqui == hermanos.end())
        return nullptr;
    const std::size_t n = hermanos.size();
    const std::size_t i = static_cast<std::size_t>(aqui - hermanos.begin());
    for (std::size_t paso = 1; paso < n; ++paso)
    {
        wxWindow* w = hermanos[atras ? (i + n - paso) % n : (i + paso) % n];
        if (w->IsShown() && w->IsEnabled() && w->CanAcceptFocusFromKeyboard())
            return w;
    }
    return nullptr;
}

// At a grid's edge GTK keeps the focus among the grid's own inner windows, so
// the grid hands it to the next (or previous) control in keyboard order itself.
bool SaltaFuera(wxGrid* grid, bool atras)
{
    wxWindow* w = VecinoAlcanzable(grid, atras);
    if (!w)
        return false;
    w->SetFocusFromKbd();
    return true;
}

// True while GTK handles a Tab key press (Shift+Tab: atras), the key that moves
// the focus from control to control.
bool TabPulsado(bool& atras)
{
    GdkEvent* ev = gtk_get_current_event();
    if (!ev)
        return false;
    bool tab = false;
    if (ev->type == GDK_KEY_PRESS)
    {
        const guint k = ev->key.keyval;
        tab = k == GDK_KEY_Tab || k == GDK_KEY_KP_Tab || k == GDK_KEY_ISO_Left_Tab;
        atras = k == GDK_KEY_ISO_Left_Tab || (ev->key.state & GDK_SHIFT_MASK) != 0;
    }
    gdk_event_free(ev);
    return tab;
}

// The grid keeps its cursor where the user left it, so Tab from another control
// would land in that cell: it starts at the first cell instead (the last one
// for Shift+Tab).
// GTK's own focus chain (from a button or a field) brings the focus to the grid
// itself, a jump from another grid to its cell window: both are watched. GoToCell
// also shows the cell, which may be far down a long table.
void EntraConTab(wxGrid* grid, wxFocusEvent& ev)
{
    ev.Skip();
    const wxWindow* antes = ev.GetWindow();
    for (const wxWindow* w = antes; w; w = w->GetParent())
        if (w == grid)
            return;
    bool atras = false;
    if (!TabPulsado(atras) || grid->GetNumberRows() == 0 || grid->GetNumberCols() == 0)
        return;
    if (atras)
        grid->GoToCell(grid->GetNumberRows() - 1, grid->GetNumberCols() - 1);
    else
        grid->GoToCell(0, 0);
}

// Delete or Backspace on cells not being edited empties the selected cells and
// the current one, as in any table; the toolkit would open the current cell's
// editor and take away one character.
bool VaciaSeleccion(wxGrid* grid, const wxKeyEvent& ev)
{
    const int k = ev.GetKeyCode();
    if ((k != WXK_DELETE && k != WXK_BACK && k != WXK_NUMPAD_DELETE) || ev.HasAnyModifiers() ||
        grid->IsCellEditControlEnabled() || !grid->IsEditable())
        return false;
    const int filas = grid->GetNumberRows(), columnas = grid->GetNumberCols();
    auto vacia = [&](int fila, int col) {
        if (fila >= 0 && fila < filas && col >= 0 && col < columnas && !grid->IsReadOnly(fila, col) &&
            !grid->GetCellValue(fila, col).empty())
            grid->SetCellValue(fila, col, wxString());
    };
    grid->BeginBatch();
    for (const wxGridBlockCoords& b : grid->GetSelectedBlocks())
        for (int r = std::max(0, b.GetTopRow()); r <= std::min(b.GetBottomRow(), filas - 1); ++r)
            for (int c = std::max(0, b.GetLeftCol()); c <= std::min(b.GetRightCol(), columnas - 1); ++c)
                vacia(r, c);
    vacia(grid->GetGridCursorRow(), grid->GetGridCursorCol());
    grid->EndBatch();
    return true;
}
}  // namespace

void UnaLinea(wxTextCtrl* campo)
{
    if (!campo || campo->IsMultiLine())
        return;
    GtkWidget* w = campo->GetConnectWidget();
    if (w && GTK_IS_ENTRY(w))
        g_object_set(G_OBJECT(w), "truncate-multiline", TRUE, nullptr);
}

void CamposDeUnaLinea(wxWindow* dialogo)
{
    for (wxWindow* w : dialogo->GetChildren())
    {
        auto* campo = dynamic_cast<wxTextCtrl*>(w);
        if (!campo || campo->IsMultiLine())
            continue;
        UnaLinea(campo);
        // GTK leaves a long text scrolled to where the typing stopped: "-1.1000"
        // would read "1.1000" in a narrow field.
        campo->Bind(wxEVT_KILL_FOCUS, [campo](wxFocusEvent& ev) {
            campo->SetInsertionPoint(0);
            ev.Skip();
        });
    }
}


void CreaGrid(wxGrid* grid, int filas, int columnas, int anchoColumna, int anchoEtiquetaFila,
              const wxFont& fuente, const wxFont& fuenteCeldas, const wxFont& fuenteEtiquetas)
{
    grid->SetFont(fuente);
    // The grid's font does not reach its cells and labels, which keep the toolkit's.
    if (fuenteCeldas.IsOk())
        grid->SetDefaultCellFont(fuenteCeldas);
    if (fuenteEtiquetas.IsOk())
        grid->SetLabelFont(fuenteEtiquetas);
    grid->SetDefaultColSize(anchoColumna);
    grid->SetDefaultRowSize(25);
    grid->SetRowLabelSize(anchoEtiquetaFila);
    grid->SetColLabelSize(25);
    grid->CreateGrid(filas, columnas, wxGrid::wxGridSelectCells);
    AnotaCreacion(grid);
    // Tab must not stop at a row's end, where the next key would overwrite the cell.
    grid->SetTabBehaviour(wxGrid::Tab_Wrap);
    grid->Bind(wxEVT_GRID_TABBING, [grid](wxGridEvent& ev) {
        const bool atras = ev.ShiftDown();
        const bool borde = atras ? ev.GetRow() == 0 && ev.GetCol() == 0
                                 : ev.GetRow() == grid->GetNumberRows() - 1 &&
                                       ev.GetCol() == grid->GetNumberCols() - 1;
        if (!borde || !SaltaFuera(grid, atras))
            ev.Skip();
    });
    grid->GetGridWindow()->Bind(wxEVT_SET_FOCUS, [grid](wxFocusEvent& ev) { EntraConTab(grid, ev); });
    grid->Bind(wxEVT_SET_FOCUS, [grid](wxFocusEvent& ev) { EntraConTab(grid, ev); });
    grid->Bind(wxEVT_KEY_DOWN, [grid](wxKeyEvent& ev) {
        if (!VaciaSeleccion(grid, ev))
            ev.Skip();
    });
    // A hidden cell editor stays a child of the cell window, and GTK complains at
    // every scroll that moves it; made again at the next edit, it is let go.
    grid->Bind(wxEVT_GRID_EDITOR_HIDDEN, [grid](wxGridEvent& ev) {
        ev.Skip();
        const int fila = ev.GetRow(), columna = ev.GetCol();
        grid->CallAfter([grid, fila, columna] {
            if (grid->IsCellEditControlShown() || fila < 0 || columna < 0 || fila >= grid->GetNumberRows() ||
                columna >= grid->GetNumberCols())
                return;
            wxGridCellEditor* editor = grid->GetCellEditor(fila, columna);
            if (editor->IsCreated())
                editor->Destroy();
            editor->DecRef();
        });
    });
    // A paste into a cell keeps its first line only: the cell shows no more.
    grid->Bind(wxEVT_GRID_EDITOR_CREATED, [](wxGridEditorCreatedEvent& ev) {
        UnaLinea(dynamic_cast<wxTextCtrl*>(ev.GetControl()));
        ev.Skip();
    });
}

void AjustaGrid(wxGrid* grid, int derecha, int abajo)
{
    AjustaColumnasATextos(grid);
    AjustaGridACeldas(grid, derecha, abajo);
}

void AjustaGrid(wxGrid* grid)
{
    if (Distribucion* d = Distribucion::De(grid))
    {
        d->Ajusta({grid});
        return;
    }
    // outside a recorded layout, the parent's client area is its room
    AjustaColumnasATextos(grid);
    const wxSize sala = grid->GetParent()->GetClientSize();
    AjustaGridACeldas(grid, sala.x, sala.y);
}

int AnchoEnCampo(wxWindow* campo, const wxFont& fuente, const wxString& texto)
{
    wxClientDC dc(campo);
    dc.SetFont(fuente);
    const int marco = 25;
    return dc.GetTextExtent(texto).x + marco;
}

int AnchoEnCelda(wxGrid* grid, const wxString& texto)
{
    wxClientDC dc(grid->GetGridWindow());
    dc.SetFont(grid->GetDefaultCellFont());
    return dc.GetTextExtent(texto).x;
}

int AnchoEnEtiqueta(wxGrid* grid, const wxString& texto)
{
    wxClientDC dc(grid->GetGridRowLabelWindow());
    dc.SetFont(grid->GetLabelFont());
    return dc.GetTextExtent(texto).x;
}

void AjustaColumnas(const std::vector<CeldasMuestra>& grids, int precision,
                    const std::function<void()>& entreAjusteYBorrado)
{
    const wxString muestra = FormatoNumero(0.0, precision);
    for (const CeldasMuestra& g : grids)
    {
        for (int fila = 0; fila < g.filas && fila < g.grid->GetNumberRows(); ++fila)
            for (int col : g.columnas)
                if (col >= 0 && col < g.grid->GetNumberCols())
                    g.grid->SetCellValue(fila, col, muestra);
        g.grid->Fit();
    }
    if (entreAjusteYBorrado)
        entreAjusteYBorrado();
    for (const CeldasMuestra& g : grids)
        g.grid->ClearGrid();
}

// --- result fields -------------------------------------------------------------

void MuestraTexto(wxTextCtrl* campo, const wxString& texto)
{
    campo->AppendText(texto);
    // appending leaves the view at the end: a long number would lose its sign
    campo->SetInsertionPoint(0);
}

// --- polynomials --------------------------------------------------------------

wxString TextoPolinomio(const std::vector<double>& c, int n, int decimales)
{
    if (c.empty())
        return wxString();
    if (n >= static_cast<int>(c.size()))
        n = static_cast<int>(c.size()) - 1;
    wxString texto;
    for (int k = n; k >= 1; --k)
    {
        if (!(std::fabs(c[k]) > 1e-07))
            continue;
        texto += FormatoNumero(c[k], decimales) + wxT("*x^");
        texto += FormatoEntero(k);
        double siguiente = c[0];
        for (int j = k - 1; j >= 1; --j)
            if (std::fabs(c[j]) > 1e-07)
            {
                siguiente = c[j];
                break;
            }
        if (siguiente >= 0)
            texto += wxT("+");
    }
    texto += FormatoNumero(c[0], decimales);
    return texto;
}

void TextoPolinomio(wxTextCtrl* campo, const std::vector<double>& c, int n, int decimales)
{
    MuestraTexto(campo, TextoPolinomio(c, n, decimales));
}

int DecimalesElegidos(const wxChoice* eleccion, int base)
{
    const int n = eleccion->GetSelection();
    return n == wxNOT_FOUND ? 4 : n + base;
}

// --- bad-cell list --------------------------------------------------------------

void ListaCeldasInvalidas(wxTextCtrl* lista, wxStaticText* titulo, int fila, int columna,
                          FormatoCelda formato)
{
    lista->Enable(true);
    titulo->Enable(true);
    wxString entrada = wxT("(") + FormatoEntero(fila);
    switch (formato)
    {
    case FormatoCelda::FilaColumna:
        entrada += wxT(",") + FormatoEntero(columna) + wxT(")");
        break;
    case FormatoCelda::SoloFila:
        entrada += wxT(")");
        break;
    case FormatoCelda::FilaCero:
        entrada += wxT(",0)");
        break;
    }
    lista->AppendText(entrada + wxT(" "));
    // appending leaves the view at the end: the first cells would be out of sight
    lista->SetInsertionPoint(0);
}

void VaciaListaCeldas(wxTextCtrl* lista, wxStaticText* titulo)
{
    lista->Clear();
    lista->Enable(false);
    titulo->Enable(false);
}

wxString TextoCelda(wxGrid* grid, int fila, int columna)
{
    if (grid->IsCellEditControlEnabled())
        grid->DisableCellEditControl();
    if (fila < 0 || fila >= grid->GetNumberRows() || columna < 0 || columna >= grid->GetNumberCols())
        return wxString();
    return grid->GetCellValue(fila, columna);
}

bool CeldasValidas(Evaluar& ev, const BloqueCeldas& bloque, const ListaCeldas* lista, CajaMensaje* caja)
{
    // What was typed reads whole once it is read, refused or not.
    if (bloque.grid->IsCellEditControlEnabled())
        bloque.grid->DisableCellEditControl();
    AjustaGrid(bloque.grid);
    bool validas = true;
    int primeraFila = 0;
    int primeraColumna = 0;
    auto revisa = [&](int fila, int columna) {
        if (VerificaSintaxis(ev, TextoCelda(bloque.grid, fila, columna)) == 0)
            return;
        if (validas)
        {
            primeraFila = fila;
            primeraColumna = columna;
        }
        validas = false;
        if (lista)
            ListaCeldasInvalidas(lista->lista, lista->titulo, fila + lista->base, columna + lista->base,
                                 lista->formato);
    };
    const int ultima = bloque.primeraFila + bloque.filas;
    if (bloque.porColumnas)
    {
        for (int columna : bloque.columnas)
            for (int fila = bloque.primeraFila; fila < ultima; ++fila)
                revisa(fila, columna);
    }
    else
    {
        for (int fila = bloque.primeraFila; fila < ultima; ++fila)
            for (int columna : bloque.columnas)
                revisa(fila, columna);
    }
    if (!validas)
    {
        // the box names the cells: the first of them takes the focus after it
        SenalaCampo(Destino(bloque.grid, primeraFila, primeraColumna));
        caja->ShowModal();
    }
    return validas;
}

// --- keyboard order -------------------------------------------------------------


void OrdenTeclado(std::initializer_list<wxWindow*> orden)
{
    wxWindow* anterior = nullptr;
    for (wxWindow* w : orden)
    {
        if (anterior)
            w->MoveAfterInTabOrder(anterior);
        anterior = w;
    }
}

// --- required fields -------------------------------------------------------------

RevisionCampos RevisaCampos(Evaluar& ev, std::initializer_list<CampoRequerido> campos,
                            CajaMensaje* siError)
{
    RevisionCampos r;
    for (const CampoRequerido& c : campos)
    {
        if (c.campo->IsEmpty())
        {
            SenalaCampo(c.campo);
            c.siVacio->ShowModal();
            ++r.vacios;
        }
        else if (c.expresion && VerificaSintaxis(ev, PrimeraLinea(c.campo)) != 0)
        {
            if (r.conError++ == 0)
                r.primerConError = c.campo;
        }
    }
    if (siError && r.conError != 0)
    {
        SenalaCampo(r.primerConError);
        siError->ShowModal();
    }
    return r;
}


// --- the three fields of a tabulation ------------------------------------------------

RevisionCampos RevisaCamposTabla(Evaluar& ev, const CamposTabla& campos)
{
    return RevisaCampos(ev, {campos.desde, campos.hasta, campos.incremento}, campos.sintaxis);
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
    if (!RevisaCamposTabla(ev, campos).Validos() || !previasValidas)
        return std::nullopt;
    return LeeCamposTabla(ev, campos);
}
