#include "Distribucion.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include <wx/arrstr.h>
#include <wx/clntdata.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "Gtk.h"

namespace
{
std::map<const wxWindow*, Distribucion*>& Registro()
{
    static std::map<const wxWindow*, Distribucion*> registro;
    return registro;
}

// A grid with no layout recorded (one made outside a dialog) keeps as its floor
// what CreaGrid gave it.
struct AnchosDeCreacion : wxClientData
{
    int columna = 0;
    int etiquetaFila = 0;
};

const int kMargenCelda = 6;   // three pixels clear of the lines on each side

const int kSinLimite = INT_MAX / 4;

bool Solapan(int a0, int a1, int b0, int b1)
{
    return a1 >= b0 && a0 <= b1;
}

// The widest of texts: a pixel sum of the characters picks the candidates (one
// measure per character, not per text, over a long table), then the few widest
// are measured whole.
class MedidaTextos
{
public:
    explicit MedidaTextos(wxDC& dc) : dc(dc) { std::fill(std::begin(anchos), std::end(anchos), -1); }

    // The next set of texts, in the same font.
    void Reinicia()
    {
        mayorEstimado = -1;
        candidatos.clear();
    }

    void Agrega(const wxString& texto)
    {
        if (texto.empty())
            return;
        const int estimado = Estimado(texto);
        if (estimado + kHolgura < mayorEstimado)
            return;
        if (estimado > mayorEstimado)
        {
            mayorEstimado = estimado;
            // candidates left behind by more than the slack can no longer win
            candidatos.erase(std::remove_if(candidatos.begin(), candidatos.end(),
                                            [&](const Candidato& c) { return c.estimado + kHolgura < estimado; }),
                             candidatos.end());
        }
        for (const Candidato& c : candidatos)
            if (c.texto.length() == texto.length() && c.estimado == estimado)
                return;   // a text of the same characters' widths is there already
        if (candidatos.size() < kMaxCandidatos)
            candidatos.push_back({texto, estimado});
    }

    int Mayor() const
    {
        int mayor = 0;
        for (const Candidato& c : candidatos)
            mayor = std::max(mayor, dc.GetTextExtent(c.texto).x);
        return mayor;
    }

private:
    static constexpr int kHolgura = 4;
    static constexpr std::size_t kMaxCandidatos = 32;
    struct Candidato
    {
        wxString texto;
        int estimado;
    };

    int Estimado(const wxString& texto)
    {
        int suma = 0;
        for (const wxUniChar c : texto)
        {
            const wxUint32 u = c.GetValue();
            if (u >= 128)
                return dc.GetTextExtent(texto).x;
            if (anchos[u] < 0)
                anchos[u] = dc.GetTextExtent(wxString(c)).x;
            suma += anchos[u];
        }
        return suma;
    }

    wxDC& dc;
    int anchos[128];
    int mayorEstimado = -1;
    std::vector<Candidato> candidatos;
};

// All of a grid's labels and cells, as Fit would size its window, worked out
// rather than set: a long table would be a window taller than X can map.
wxSize Contenido(wxGrid* grid)
{
    wxSize entero(grid->GetRowLabelSize(), grid->GetColLabelSize());
    for (int c = 0; c < grid->GetNumberCols(); ++c)
        entero.x += grid->GetColSize(c);
    for (int r = 0; r < grid->GetNumberRows(); ++r)
        entero.y += grid->GetRowSize(r);
    return entero + grid->GetWindowBorderSize();
}

// The window of a grid of size `entero` within ancho x alto: a cut in one
// direction brings a scroll bar that takes room from the other.
wxSize Recorta(wxGrid* grid, const wxSize& entero, int ancho, int alto)
{
    const wxSize barras = GruesoBarras(grid);
    const int barraV = barras.x, barraH = barras.y;
    ancho = std::max(1, ancho);
    alto = std::max(1, alto);
    bool cortaV = entero.y > alto, cortaH = false;
    for (int vuelta = 0; vuelta < 2; ++vuelta)
    {
        cortaH = entero.x + (cortaV ? barraV : 0) > ancho;
        cortaV = entero.y + (cortaH ? barraH : 0) > alto;
    }
    return wxSize(std::min(entero.x + (cortaV ? barraV : 0), ancho),
                  std::min(entero.y + (cortaH ? barraH : 0), alto));
}

// Whether a grid of the size `entero` in a window of the size `tam` shows its
// vertical bar: cut in height, or cut in width by a horizontal bar that takes
// the room of its last rows.
bool ConBarraVertical(wxGrid* grid, const wxSize& entero, const wxSize& tam)
{
    const wxSize barras = GruesoBarras(grid);
    return barras.x > 0 && (entero.y > tam.y || (entero.x > tam.x && entero.y + barras.y > tam.y));
}

// A grid of the size `entero` cut to the room left of x = derecha and above y = abajo.
void AcotaA(wxGrid* grid, const wxSize& entero, int derecha, int abajo)
{
    const wxPoint origen = grid->GetPosition();
    const wxSize tam = Recorta(grid, entero, derecha - origen.x, abajo - origen.y);
    if (tam != grid->GetSize())
    {
        grid->SetSize(tam);
        // Fit may have switched the scroll bars off; the grid works them out again.
        grid->ForceRefresh();
    }
}
}  // namespace

// --- the record -----------------------------------------------------------------

struct Distribucion::Modelo
{
    std::map<const wxWindow*, wxRect> r;
    std::map<const wxWindow*, bool> visible;
    std::map<const wxGrid*, wxSize> contenido;
    std::map<const wxGrid*, int> ancho;   // the most a grid's window may take, bars included
};

Distribucion::Distribucion(wxWindow* dialogo) : dialogo(dialogo), cliente(dialogo->GetClientSize())
{
    wxPoint fin(0, 0);
    for (wxWindow* w : dialogo->GetChildren())
    {
        if (w->IsTopLevel())
            continue;
        orden.push_back(w);
        rects[w] = w->GetRect();
        if (w->IsShown())
            fin = wxPoint(std::max(fin.x, w->GetRect().GetRight() + 1), std::max(fin.y, w->GetRect().GetBottom() + 1));
        if (auto* g = dynamic_cast<wxGrid*>(w))
        {
            Grid d{g, {}, g->GetRowLabelSize(), {}, {}};
            for (int c = 0; c < g->GetNumberCols(); ++c)
                d.columnas.push_back(g->GetColSize(c));
            grids.push_back(d);
        }
    }
    margen = wxSize(std::max(0, cliente.x - fin.x), std::max(0, cliente.y - fin.y));
    TamanoFijo(dialogo, cliente);
    Registro()[dialogo] = this;
}

Distribucion::~Distribucion()
{
    auto it = Registro().find(dialogo);
    if (it != Registro().end() && it->second == this)
        Registro().erase(it);
}

Distribucion* Distribucion::De(const wxWindow* ventana)
{
    for (const wxWindow* w = ventana; w; w = w->GetParent())
    {
        auto it = Registro().find(w);
        if (it != Registro().end())
            return it->second;
        if (w->IsTopLevel())
            break;
    }
    return nullptr;
}

Distribucion::Grid* Distribucion::Busca(const wxGrid* grid)
{
    for (Grid& g : grids)
        if (g.grid == grid)
            return &g;
    return nullptr;
}

const Distribucion::Grid* Distribucion::Busca(const wxGrid* grid) const
{
    for (const Grid& g : grids)
        if (g.grid == grid)
            return &g;
    return nullptr;
}

const std::vector<int>& Distribucion::ColumnasIniciales(const wxGrid* grid) const
{
    static const std::vector<int> ninguna;
    const Grid* g = Busca(grid);
    return g ? g->columnas : ninguna;
}

int Distribucion::EtiquetaInicial(const wxGrid* grid) const
{
    const Grid* g = Busca(grid);
    return g ? g->etiquetaFila : 0;
}

int Distribucion::ColumnaNueva(const wxGrid* grid) const
{
    const Grid* g = Busca(grid);
    return g && g->nuevasComoUltima && !g->columnas.empty() ? g->columnas.back() : 0;
}

// --- the dialog's facts ----------------------------------------------------------

Distribucion& Distribucion::Empujan(std::vector<wxWindow*> empujan, std::vector<wxWindow*> siguen)
{
    empujes.push_back({std::move(empujan), std::move(siguen)});
    return *this;
}

Distribucion& Distribucion::TopeDerecho(wxGrid* grid, std::vector<wxWindow*> antes)
{
    if (Grid* g = Busca(grid))
        g->topeDerecho = std::move(antes);
    return *this;
}

Distribucion& Distribucion::TopeInferior(wxGrid* grid, std::vector<wxWindow*> debajo)
{
    if (Grid* g = Busca(grid))
        g->topeInferior = std::move(debajo);
    return *this;
}

Distribucion& Distribucion::AltoFijo(wxGrid* grid)
{
    if (Grid* g = Busca(grid))
        g->altoFijo = true;
    return *this;
}

Distribucion& Distribucion::Emblema(wxWindow* emblema, wxGrid* grid, wxWindow* antes)
{
    emblemas.push_back({emblema, grid, antes});
    return *this;
}

Distribucion& Distribucion::ColumnasNuevasComoLaUltima(wxGrid* grid)
{
    if (Grid* g = Busca(grid))
        g->nuevasComoUltima = true;
    return *this;
}

Distribucion& Distribucion::Pareja(wxGrid* izquierda, wxGrid* derecha)
{
    if (Grid* g = Busca(izquierda))
        g->pareja = derecha;
    return *this;
}

// --- placing --------------------------------------------------------------------

void Distribucion::Coloca(Modelo& m) const
{
    // Whatever moves starts from where it opened, so that a smaller table gives
    // its room back.
    for (const Empuje& e : empujes)
        for (const wxWindow* s : e.siguen)
            m.r[s].SetPosition(rects.at(s).GetPosition());
    auto visible = [&m](const wxWindow* w) { return w && m.visible[w]; };
    auto EsEmblema = [this](const wxWindow* w) {
        return std::any_of(emblemas.begin(), emblemas.end(), [w](const Emblema_& e) { return e.emblema == w; });
    };

    // The dialog's foot: the opening layout's with the controls shown now, which
    // may stand lower than any shown at opening.
    int pie = cliente.y;
    for (const wxWindow* w : orden)
        if (visible(w))
            pie = std::max(pie, rects.at(w).GetBottom() + 1 + margen.y);

    // A grid's room follows its neighbours, which follow the grids before them:
    // a few rounds settle any chain the dialogs have.
    for (int vuelta = 0; vuelta < 3; ++vuelta)
    {
        for (int paso = 0; paso < 2; ++paso)
            for (const Grid& g : grids)
            {
                // a pair's follower after the grid it follows
                if (!visible(g.grid) || (g.pareja != nullptr) != (paso == 1))
                    continue;
                wxRect& r = m.r[g.grid];
                const wxSize entero = m.contenido[g.grid];
                int derecha = r.x + m.ancho[g.grid];
                for (const wxWindow* t : g.topeDerecho)
                    if (visible(t))
                        derecha = std::min(derecha, m.r[t].x - kHueco);
                const wxRect inicio = rects.at(g.grid);
                int abajo = std::max(pie - kHueco, inicio.GetBottom() + 1);
                if (g.altoFijo)
                    abajo = inicio.GetBottom() + 1;
                else if (!g.topeInferior.empty())
                {
                    for (const wxWindow* t : g.topeInferior)
                        if (visible(t))
                            abajo = std::min(abajo, m.r[t].y - kHueco);
                }
                else
                    for (const wxWindow* w : orden)
                    {
                        // a picture gives way rather than bound a grid
                        if (w == g.grid || !visible(w) || m.r[w].IsEmpty() || EsEmblema(w))
                            continue;
                        const wxRect o = m.r[w];
                        const bool banda = Solapan(o.y, o.GetBottom(), r.y, r.y + inicio.height - 1);
                        const bool columna = Solapan(o.x, o.GetRight(), r.x, r.x + std::min(entero.x, derecha - r.x) - 1);
                        if (columna && o.y > r.y && !(banda && o.x > r.x))
                            abajo = std::min(abajo, o.y - kHueco);
                    }
                wxSize tam;
                if (g.pareja)
                {
                    // as many rows as the partner's cells show, with no bar of its own
                    const wxRect p = m.r[g.pareja];
                    const wxSize pe = m.contenido[g.pareja];
                    const wxSize barras = GruesoBarras(g.pareja);
                    const int barraH = pe.x + (pe.y > p.height ? barras.x : 0) > p.width ? barras.y : 0;
                    const wxSize borde = g.grid->GetWindowBorderSize();
                    int celdas = p.height - g.pareja->GetColLabelSize() - g.pareja->GetWindowBorderSize().y - barraH;
                    // at its size already, its cells' window tells the room its bars really take
                    if (p.GetSize() == g.pareja->GetSize())
                        celdas = g.pareja->GetGridWindow()->GetSize().y;
                    tam = wxSize(std::min(entero.x, derecha - r.x),
                                 std::min(entero.y, g.grid->GetColLabelSize() + std::max(0, celdas) + borde.y));
                    tam.x = std::max(tam.x, inicio.width);
                }
                else
                {
                    tam = Recorta(g.grid, entero, derecha - r.x, abajo - r.y);
                    tam.IncTo(inicio.GetSize());
                    if (g.altoFijo)
                        tam.y = inicio.height;
                }
                r.SetSize(tam);
            }

        for (const Empuje& e : empujes)
        {
            int mueve = 0;
            for (const wxWindow* s : e.siguen)
                for (const wxWindow* p : e.empujan)
                {
                    if (s == p || !visible(s) || !visible(p))
                        continue;
                    const wxRect a = m.r[p], b = m.r[s], a0 = rects.at(p), b0 = rects.at(s);
                    // one that opened over the other's last pixels stands beside it
                    const int hueco = std::max(0, b0.x - (a0.GetRight() + 1));
                    if (b0.x <= a0.x || !Solapan(a.y, a.GetBottom(), b.y, b.GetBottom()))
                        continue;
                    mueve = std::max(mueve, a.GetRight() + 1 + std::min(hueco, kHueco) - b0.x);
                }
            for (const wxWindow* s : e.siguen)
                m.r[s].SetPosition(rects.at(s).GetPosition() + wxPoint(mueve, 0));
        }
    }

    for (const Emblema_& e : emblemas)
    {
        wxRect emblema(rects.at(e.emblema).GetPosition(), m.r[e.emblema].GetSize());
        const wxRect grid = m.r[e.grid];
        if (visible(e.grid) && wxRect(grid).Inflate(kHueco).Intersects(emblema))
            emblema.x = grid.GetRight() + 1 + kHueco;
        m.r[e.emblema] = emblema;
        m.visible[e.emblema] = !visible(e.antes) || emblema.GetRight() + 1 + kHueco <= m.r[e.antes].x;
    }
}

int Distribucion::AnchoDe(const Modelo& m) const
{
    int fin = 0;
    for (const wxWindow* w : orden)
        if (m.visible.at(w))
            fin = std::max(fin, m.r.at(w).GetRight() + 1);
    return fin + margen.x;
}

int Distribucion::AnchoMaximo() const
{
    const int d = wxDisplay::GetFromWindow(dialogo);
    const wxRect pantalla = wxDisplay(d == wxNOT_FOUND ? 0u : static_cast<unsigned>(d)).GetClientArea();
    const int marco = dialogo->GetSize().x - dialogo->GetClientSize().x;
    // the opening layout, with the controls shown now, is never cut
    int fin = 0;
    for (const wxWindow* w : orden)
        if (w->IsShown())
            fin = std::max(fin, rects.at(w).GetRight() + 1);
    return std::max(pantalla.width - std::max(0, marco), fin + margen.x);
}

void Distribucion::Ajusta(std::initializer_list<wxGrid*> medidos)
{
    Ajusta(std::vector<wxGrid*>(medidos));
}

void Distribucion::Ajusta(const std::vector<wxGrid*>& medidos)
{
    for (wxGrid* g : medidos)
        AjustaColumnasATextos(g);

    Modelo m;
    for (const wxWindow* w : orden)
    {
        m.r[w] = w->GetRect();
        m.visible[w] = w->IsShown();
    }
    for (const Emblema_& e : emblemas)
        m.visible[e.emblema] = true;
    for (const Grid& g : grids)
    {
        m.contenido[g.grid] = Contenido(g.grid);
        m.ancho[g.grid] = kSinLimite;
    }
    Coloca(m);

    // Past the screen, the grids that grew give back what they took, the
    // rightmost first, never below their opening width: they scroll instead.
    const int maximo = AnchoMaximo();
    for (std::size_t vuelta = 0; vuelta <= grids.size() && AnchoDe(m) > maximo; ++vuelta)
    {
        std::vector<const Grid*> porDerecha;
        for (const Grid& g : grids)
            if (m.visible[g.grid])
                porDerecha.push_back(&g);
        std::stable_sort(porDerecha.begin(), porDerecha.end(), [&m](const Grid* a, const Grid* b) {
            return m.r[a->grid].GetRight() > m.r[b->grid].GetRight();
        });
        bool cambia = false;
        for (const Grid* g : porDerecha)
        {
            const int exceso = AnchoDe(m) - maximo;
            if (exceso <= 0)
                break;
            // The opening width showed the opening columns whole: the bar that
            // the grid shows when cut to it stands beside them, not over them.
            const int ahora = m.r[g->grid].width, inicial = rects.at(g->grid).width;
            const wxSize cortado(inicial, m.r[g->grid].height);
            const int minimo =
                inicial + (ConBarraVertical(g->grid, m.contenido[g->grid], cortado) ? GruesoBarras(g->grid).x : 0);
            if (ahora <= minimo)
                continue;
            Modelo prueba = m;
            prueba.ancho[g->grid] = std::max(minimo, ahora - exceso);
            Coloca(prueba);
            if (AnchoDe(prueba) < AnchoDe(m))
            {
                m = std::move(prueba);
                cambia = true;
            }
        }
        if (!cambia)
            break;
    }

    for (wxWindow* w : orden)
    {
        const wxRect r = m.r[w];
        if (auto* g = dynamic_cast<wxGrid*>(w))
        {
            if (r.GetSize() != w->GetSize())
            {
                w->SetSize(r.GetSize());
                // Fit may have switched the scroll bars off; the grid works them out again.
                g->ForceRefresh();
            }
            // Scrolled sideways, a row still reads with its first cell (x beside f(x)).
            const Grid* propio = Busca(g);
            const bool cortado = m.contenido[g].x > r.width && g->GetNumberCols() > 1 && propio && !propio->pareja;
            const int congeladas = cortado ? 1 : 0;
            if (g->GetNumberFrozenCols() != congeladas)
                g->FreezeTo(0, congeladas);
        }
        if (r.GetPosition() != w->GetPosition())
            w->Move(r.GetPosition());
    }
    for (const Emblema_& e : emblemas)
        e.emblema->Show(m.visible[e.emblema]);

    int alto = 0;
    for (const wxWindow* w : orden)
        if (w->IsShown())
            alto = std::max(alto, m.r[w].GetBottom() + 1);
    const wxSize nuevo(AnchoDe(m), alto + margen.y);
    if (nuevo == dialogo->GetClientSize())
        return;
    TamanoFijo(dialogo, nuevo);
    dialogo->SetClientSize(nuevo);
    if (!dialogo->IsShown())
        return;
    // Grown past the screen's edge, it comes back onto the screen as far as it can.
    const int d = wxDisplay::GetFromWindow(dialogo);
    const wxRect pantalla = wxDisplay(d == wxNOT_FOUND ? 0u : static_cast<unsigned>(d)).GetClientArea();
    const wxRect marco = dialogo->GetRect();
    if (marco.GetRight() > pantalla.GetRight())
    {
        const int x = std::max(pantalla.x, pantalla.GetRight() + 1 - marco.width);
        if (x < marco.x)
            dialogo->Move(x, marco.y);
    }
}

// --- columns ----------------------------------------------------------------------

void AnotaCreacion(wxGrid* grid)
{
    auto* a = new AnchosDeCreacion;
    a->columna = grid->GetDefaultColSize();
    a->etiquetaFila = grid->GetRowLabelSize();
    grid->SetClientObject(a);
}

void AjustaColumnasATextos(wxGrid* grid)
{
    const Distribucion* d = Distribucion::De(grid);
    const std::vector<int> ninguna;
    const std::vector<int>& iniciales = d ? d->ColumnasIniciales(grid) : ninguna;
    int columna = grid->GetDefaultColSize();
    int etiquetaInicial = d ? d->EtiquetaInicial(grid) : 0;
    if (auto* a = dynamic_cast<AnchosDeCreacion*>(grid->GetClientObject()))
    {
        columna = a->columna;
        if (!d)
            etiquetaInicial = a->etiquetaFila;
    }

    const int filas = grid->GetNumberRows(), columnas = grid->GetNumberCols();
    grid->BeginBatch();
    wxClientDC dcCeldas(grid->GetGridWindow());
    dcCeldas.SetFont(grid->GetDefaultCellFont());
    wxClientDC dcEtiquetas(grid->GetGridColLabelWindow());
    dcEtiquetas.SetFont(grid->GetLabelFont());
    MedidaTextos celdas(dcCeldas);
    for (int c = 0; c < columnas; ++c)
    {
        celdas.Reinicia();
        for (int r = 0; r < filas; ++r)
            celdas.Agrega(grid->GetCellValue(r, c));
        const int minimo = c < static_cast<int>(iniciales.size()) ? iniciales[static_cast<std::size_t>(c)]
                                                                   : std::max(columna, d ? d->ColumnaNueva(grid) : 0);
        const int titulo = dcEtiquetas.GetTextExtent(grid->GetColLabelValue(c)).x + kMargenCelda;
        const int texto = celdas.Mayor() > 0 ? celdas.Mayor() + kMargenCelda : 0;
        const int ancho = std::max({minimo, titulo, texto});
        if (grid->GetColSize(c) != ancho)
            grid->SetColSize(c, ancho);
    }

    // Row labels: the widest is among the longest, which come last in a long table.
    int etiqueta = 0;
    std::size_t largo = 0;
    for (int r = 0; r < filas; ++r)
    {
        const wxString e = grid->GetRowLabelValue(r);
        if (e.length() <= largo && r != filas - 1)
            continue;
        largo = std::max(largo, e.length());
        etiqueta = std::max(etiqueta, dcEtiquetas.GetTextExtent(e).x);
    }
    const int etiquetas = std::max(etiquetaInicial, etiqueta > 0 ? etiqueta + kMargenCelda : 0);
    if (grid->GetRowLabelSize() != etiquetas)
        grid->SetRowLabelSize(etiquetas);
    grid->EndBatch();
}

void AjustaGridACeldas(wxGrid* grid, int derecha, int abajo)
{
    AcotaA(grid, Contenido(grid), derecha, abajo);
}

void AlInicio(wxGrid* grid)
{
    if (grid->GetNumberRows() > 0 && grid->GetNumberCols() > 0)
        grid->SetGridCursor(0, 0);
    grid->Scroll(0, 0);
}

void AjustaEtiqueta(wxStaticText* etiqueta)
{
    // Until the dialog is shown GTK still measures the label in its old font,
    // so a bold or larger label would be clipped: the text's own extent in the
    // new font is the floor (plus the pixel GTK's rounding adds).
    etiqueta->InvalidateBestSize();
    wxSize tam = etiqueta->GetBestSize();
    wxSize texto(0, 0);
    for (const wxString& linea : wxSplit(etiqueta->GetLabelText(), wxT('\n'), wxT('\0')))
    {
        const wxSize t = etiqueta->GetTextExtent(linea);
        texto.x = std::max(texto.x, t.x + 1);
        texto.y += t.y;
    }
    tam.IncTo(texto);
    etiqueta->SetSize(tam);
}

void AjustaDialogo(wxWindow* dialogo)
{
    dialogo->InvalidateBestSize();
    dialogo->Fit();
    // Fit sets the outer size. Before the first show the window manager's frame
    // is not known yet and counts as nothing, and once it is known GTK keeps the
    // outer size, which cuts the frame off the client area (the bottom row of
    // controls). Asking for the client size itself survives that.
    dialogo->SetClientSize(dialogo->GetClientSize());
}
