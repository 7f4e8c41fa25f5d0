#include "ProcedimientosDialogo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>

#include <dlfcn.h>

#include <fontconfig/fontconfig.h>

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/strconv.h>
#include <wx/textctrl.h>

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

namespace
{
// The normalised text: "(" + the alphabet characters + ")".
std::vector<char> Normaliza(Evaluar& ev, const wxString& texto)
{
    std::vector<char> copia = CopiaTexto(texto);
    std::vector<char> normal(std::strlen(copia.data()) + 3);
    ev.TransformaExpresion(normal.data(), copia.data());
    return normal;
}
}  // namespace

int VerificaSintaxis(Evaluar& ev, const wxString& texto)
{
    std::vector<char> normal = Normaliza(ev, texto);
    return ev.EvaluaSintaxis(normal.data());
}

wxString MensajeSintaxis(Evaluar& ev, int codigo)
{
    char mensaje[84];
    ev.MensajeSintaxis(codigo, mensaje);
    return TextoDesde1252(mensaje);
}

bool CompilaExpresion(Evaluar& ev, const wxString& texto)
{
    std::vector<char> normal = Normaliza(ev, texto);
    std::vector<char> reescrito(6 * std::strlen(normal.data()) + 1);
    if (ev.ArreglaNegativos(reescrito.data(), normal.data()) == -1)
        return false;
    ev.Analizar(reescrito.data());
    return true;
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

// --- number texts -------------------------------------------------------------

namespace
{
// An ASCII text as a wxString, widened as it is: no trip through the C locale.
wxString DesdeAscii(const char* texto, size_t n)
{
    wchar_t corto[400];
    if (n <= sizeof corto / sizeof corto[0])
    {
        std::copy(texto, texto + n, corto);
        return wxString(corto, n);
    }
    std::vector<wchar_t> largo(texto, texto + n);
    return wxString(largo.data(), n);
}

template <typename... Args>
wxString Formatea(const char* formato, Args... args)
{
    // 1 + 309 + 1 + 20 digits and the terminator fit; longer texts get their own buffer.
    char corto[400];
    int n = std::snprintf(corto, sizeof corto, formato, args...);
    if (n < 0)
        return wxString();
    if (static_cast<size_t>(n) < sizeof corto)
        return DesdeAscii(corto, static_cast<size_t>(n));
    std::vector<char> largo(static_cast<size_t>(n) + 1);
    std::snprintf(largo.data(), largo.size(), formato, args...);
    return DesdeAscii(largo.data(), static_cast<size_t>(n));
}
}  // namespace

namespace
{
// "%.*f" of the values a table meets (|v| below 2^64, at most 19 decimals), with
// 128-bit integers: |v| = M / 2^k exactly, the decimals are R * 10^p / 2^k
// rounded to nearest, ties to even, as printf rounds. Returns the length, or 0
// outside that range.
size_t FijoExacto(double valor, int precision, char* texto)
{
    if (precision < 0 || precision > 19)
        return 0;
    int e = 0;
    const double m = std::frexp(std::fabs(valor), &e);            // |v| = m * 2^e, m in [0.5, 1)
    const uint64_t M = static_cast<uint64_t>(std::ldexp(m, 53));  // exact: 53 bits
    const int k = 53 - e;                                         // |v| = M / 2^k
    if (k < -10)
        return 0;
    uint64_t entero = 0;
    uint64_t decimales = 0;
    uint64_t potencia = 1;
    for (int i = 0; i < precision; ++i)
        potencia *= 10;
    if (k <= 0)
        entero = M << -k;
    else if (k < 118)
    {
        const uint64_t resto = k < 64 ? M & ((uint64_t(1) << k) - 1) : M;
        entero = k < 64 ? M >> k : 0;
        using u128 = unsigned __int128;
        const u128 escalado = u128(resto) * potencia;  // below 2^53 * 10^19 < 2^117
        u128 cociente = escalado >> k;
        const u128 sobra = escalado - (cociente << k);
        const u128 mitad = u128(1) << (k - 1);
        // A tie goes to the even last digit: the last decimal, or the units without decimals.
        const bool impar = precision > 0 ? (cociente & 1) != 0 : (entero & 1) != 0;
        if (sobra > mitad || (sobra == mitad && impar))
            ++cociente;
        decimales = static_cast<uint64_t>(cociente);
        if (decimales == potencia)
        {
            decimales = 0;
            ++entero;
        }
    }
    // k >= 118: |v| * 10^19 < 2^116 / 2^118, far below one half: every digit is 0.

    char* p = texto;
    if (std::signbit(valor))
        *p++ = '-';
    p = std::to_chars(p, p + 20, entero).ptr;
    if (precision > 0)
    {
        *p++ = '.';
        for (int i = precision - 1; i >= 0; --i)
        {
            p[i] = static_cast<char>('0' + decimales % 10);
            decimales /= 10;
        }
        p += precision;
    }
    return static_cast<size_t>(p - texto);
}
}  // namespace

namespace
{
// FormatoNumero into a text that keeps its buffer from one number to the next.
void EscribeNumero(wxString& destino, double valor, int precision)
{
    // printf's multi-precision digits cost more than the rest of a table row: the
    // same correctly rounded digits (ties to even) come from integer arithmetic, or
    // from to_chars beyond its range; the width 3 pads on the left.
    if (std::isfinite(valor) && precision >= 0 && precision <= 20)
    {
        char texto[400];
        size_t n = FijoExacto(valor, precision, texto);
        if (n == 0)
        {
            const std::to_chars_result r =
                std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed, precision);
            if (r.ec == std::errc())
                n = static_cast<size_t>(r.ptr - texto);
        }
        if (n != 0)
        {
            wchar_t ancho[400];
            size_t relleno = n < 3 ? 3 - n : 0;
            std::fill(ancho, ancho + relleno, L' ');
            std::copy(texto, texto + n, ancho + relleno);
            destino.assign(ancho, relleno + n);
            return;
        }
    }
    destino = Formatea("%*.*f", 3, precision, valor);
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
    return DesdeAscii(texto, static_cast<size_t>(r.ptr - texto));
}

// --- tabulation ---------------------------------------------------------------

bool IncrementoAceptable(double desde, double hasta, double incremento, int maxFilas)
{
    if (!std::isfinite(desde) || !std::isfinite(hasta) || !std::isfinite(incremento))
        return false;
    if (!(incremento > 0.0) || !(desde + incremento > desde))
        return false;
    return (hasta - desde) / incremento + 1.0 <= maxFilas;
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

ResultadoTabla TabularFuncion(wxGrid* grid, double desde, double hasta, double incremento,
                              const std::function<double(double)>& f, const OpcionesTabla& op)
{
    ResultadoTabla r;
    if (!IncrementoAceptable(desde, hasta, incremento, op.maxFilas))
        return r;
    r.hecha = true;

    // The values first: the grid then grows once to the rows they need instead of
    // one notified insert per row past the 14th.
    struct Punto
    {
        double x;
        double v;
    };
    std::vector<Punto> puntos;
    const double estimadas =
        std::clamp((hasta - desde) / incremento + 2.0, 1.0, static_cast<double>(std::max(op.maxFilas, 1)));
    puntos.reserve(static_cast<size_t>(estimadas));
    double x = desde;
    for (;;)
    {
        puntos.push_back({x, f(x)});
        const double siguiente = x + incremento;
        // Near a power of two the sum can stop moving x even though the first step moved it.
        if (!(siguiente > x) || puntos.size() >= static_cast<size_t>(op.maxFilas))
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
    return r;
}

// --- grids --------------------------------------------------------------------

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
        texto += Formatea("%*.*f*x^", 3, decimales, c[k]);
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
    texto += Formatea("%*.*f", 3, decimales, c[0]);
    return texto;
}

void TextoPolinomio(wxTextCtrl* campo, const std::vector<double>& c, int n, int decimales)
{
    campo->AppendText(TextoPolinomio(c, n, decimales));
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

// --- message boxes ------------------------------------------------------------

CajaMensaje::CajaMensaje(wxWindow* padre, const wxString& mensaje, const wxString& titulo,
                         long estilo)
    : padre(padre), mensaje(mensaje), titulo(titulo), estilo(estilo)
{
}

int CajaMensaje::ShowModal()
{
    wxMessageDialog caja(padre, mensaje, titulo, estilo);
    return caja.ShowModal();
}

// --- fonts --------------------------------------------------------------------

namespace
{
// The file fontconfig picks for a family name.
wxString ArchivoDeFuente(const wxString& familia)
{
    wxString archivo;
    FcPattern* patron = FcNameParse(reinterpret_cast<const FcChar8*>(
        static_cast<const char*>(familia.utf8_str())));
    if (!patron)
        return archivo;
    FcConfigSubstitute(nullptr, patron, FcMatchPattern);
    FcDefaultSubstitute(patron);
    FcResult resultado;
    if (FcPattern* elegida = FcFontMatch(nullptr, patron, &resultado))
    {
        FcChar8* ruta = nullptr;
        if (FcPatternGetString(elegida, FC_FILE, 0, &ruta) == FcResultMatch)
            archivo = wxString::FromUTF8(reinterpret_cast<const char*>(ruta));
        FcPatternDestroy(elegida);
    }
    FcPatternDestroy(patron);
    return archivo;
}

// A face is missing when fontconfig can only give the generic default for it; a
// metric twin ("Calibri" -> Carlito, "Arial" -> Liberation Sans) counts as present.
// One fontconfig match costs milliseconds and every dialog asks for the same few
// faces: each is looked up once per process.
bool CaraDisponible(const wxString& cara)
{
    static const wxString porDefecto = ArchivoDeFuente(wxT("sans-serif"));
    static std::map<wxString, bool> vistas;
    const auto vista = vistas.find(cara);
    if (vista != vistas.end())
        return vista->second;
    const bool disponible = ArchivoDeFuente(cara) != porDefecto;
    vistas.emplace(cara, disponible);
    return disponible;
}
}  // namespace

wxFont Fuente(int puntos, wxFontFamily familia, wxFontStyle estilo, wxFontWeight peso,
              bool subrayado, const wxString& cara)
{
    // Arial is its own fallback: no need to ask whether it is there.
    const bool propia = cara.empty() || cara == wxT("Arial") || CaraDisponible(cara);
    const wxString elegida = propia ? cara : wxString(wxT("Arial"));
    return wxFont(puntos, familia, estilo, peso, subrayado, elegida);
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

// --- pictures -----------------------------------------------------------------

namespace
{
int DigitoHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The toolkit's XPM reader converts every pixel's key to a string through the C
// locale: for the 150 x 150 emblem that is most of a dialog's start-up. The XPMs
// of this suite (one or two characters a pixel, "#RRGGBB" colours and "None") are
// read here into the same image (None as the toolkit's mask colour 0, 0, 1);
// anything else is left to the toolkit.
bool LeeXpm(const char* const* xpm, wxImage& imagen)
{
    unsigned ancho = 0, alto = 0, colores = 0, cpp = 0;
    if (!xpm || !xpm[0] || std::sscanf(xpm[0], "%u %u %u %u", &ancho, &alto, &colores, &cpp) != 4)
        return false;
    if (cpp < 1 || cpp > 2 || ancho == 0 || alto == 0 || ancho > 4096 || alto > 4096 || colores == 0 ||
        colores > (cpp == 1 ? 256u : 65536u))
        return false;
    struct Color
    {
        bool definido = false;
        bool ninguno = false;
        unsigned char rgb[3] = {0, 0, 0};
    };
    std::vector<Color> tabla(cpp == 1 ? 256 : 65536);
    auto clave = [cpp](const char* p) {
        return cpp == 1 ? unsigned(static_cast<unsigned char>(p[0]))
                        : unsigned(static_cast<unsigned char>(p[0])) << 8 | static_cast<unsigned char>(p[1]);
    };
    bool mascara = false;
    for (unsigned i = 0; i < colores; ++i)
    {
        const char* linea = xpm[1 + i];
        if (!linea || std::strlen(linea) < cpp)
            return false;
        Color& c = tabla[clave(linea)];
        const char* p = linea + cpp;
        if (c.definido || (*p != ' ' && *p != '\t'))
            return false;
        while (*p == ' ' || *p == '\t')
            ++p;
        if (*p++ != 'c' || (*p != ' ' && *p != '\t'))
            return false;
        while (*p == ' ' || *p == '\t')
            ++p;
        if (std::strcmp(p, "None") == 0)
            c.ninguno = mascara = true;
        else if (p[0] == '#' && std::strlen(p) == 7)
        {
            for (int k = 0; k < 3; ++k)
            {
                const int alto4 = DigitoHex(p[1 + 2 * k]), bajo4 = DigitoHex(p[2 + 2 * k]);
                if (alto4 < 0 || bajo4 < 0)
                    return false;
                c.rgb[k] = static_cast<unsigned char>(alto4 * 16 + bajo4);
            }
            // A real colour equal to the mask colour: the toolkit knows what to do.
            if (c.rgb[0] == 0 && c.rgb[1] == 0 && c.rgb[2] == 1)
                return false;
        }
        else
            return false;
        c.definido = true;
    }
    imagen.Create(static_cast<int>(ancho), static_cast<int>(alto), false);
    unsigned char* datos = imagen.GetData();
    for (unsigned y = 0; y < alto; ++y)
    {
        const char* linea = xpm[1 + colores + y];
        if (!linea || std::strlen(linea) < size_t(ancho) * cpp)
            return false;
        for (unsigned x = 0; x < ancho; ++x, datos += 3)
        {
            const Color& c = tabla[clave(linea + size_t(x) * cpp)];
            if (!c.definido)
                return false;
            datos[0] = c.ninguno ? 0 : c.rgb[0];
            datos[1] = c.ninguno ? 0 : c.rgb[1];
            datos[2] = c.ninguno ? 1 : c.rgb[2];
        }
    }
    if (mascara)
        imagen.SetMaskColour(0, 0, 1);
    return true;
}
}  // namespace

wxImage ImagenXpm(const char* const* xpm)
{
    wxImage imagen;
    if (!LeeXpm(xpm, imagen))
        imagen = wxImage(xpm);
    return imagen;
}

wxBitmap MapaXpm(const char* const* xpm)
{
    return wxBitmap(ImagenXpm(xpm));
}

wxIcon IconoXpm(const char* const* xpm)
{
    wxIcon icono;
    icono.CopyFromBitmap(MapaXpm(xpm));
    return icono;
}

// --- GTK's look -----------------------------------------------------------------

namespace
{
const char* const kNombreGris = "metodos-gris-inactivo";
const char* const kNombreEleccion = "metodos-eleccion-estrecha";

// Names the control for one style sheet on the screen, put there once. The few
// GTK calls are looked up in the running process, which the toolkit has linked
// against GTK, so the build needs no GTK headers; without them the controls keep
// the toolkit's own look.
void EstiloGtk(wxWindow* control, const char* nombre)
{
    using NuevaHoja = void* (*)();
    using CargaHoja = int (*)(void*, const char*, long, void*);
    using Pantalla = void* (*)();
    using AnadeHoja = void (*)(void*, void*, unsigned);
    using PonNombre = void (*)(void*, const char*);
    const unsigned kPrioridadUsuario = 800;  // above the toolkit's per-control colours

    static const bool hojaPuesta = [] {
        auto nueva = reinterpret_cast<NuevaHoja>(dlsym(RTLD_DEFAULT, "gtk_css_provider_new"));
        auto carga = reinterpret_cast<CargaHoja>(dlsym(RTLD_DEFAULT, "gtk_css_provider_load_from_data"));
        auto pantalla = reinterpret_cast<Pantalla>(dlsym(RTLD_DEFAULT, "gdk_screen_get_default"));
        auto anade = reinterpret_cast<AnadeHoja>(
            dlsym(RTLD_DEFAULT, "gtk_style_context_add_provider_for_screen"));
        if (!nueva || !carga || !pantalla || !anade || !pantalla())
            return false;
        const wxString gris =
            wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT).GetAsString(wxC2S_CSS_SYNTAX);
        const wxString hoja = wxString::Format(
            "#%s button { padding: 0px 1px; min-width: 0px; min-height: 0px; }\n"
            "#%s arrow { min-width: 10px; min-height: 10px; }\n"
            "#%s box, #%s cellview { padding: 0px; margin: 0px; }\n"
            "#%s:disabled, #%s:disabled label, #%s:disabled cellview { color: %s; }\n",
            kNombreEleccion, kNombreEleccion, kNombreEleccion, kNombreEleccion, kNombreGris,
            kNombreGris, kNombreEleccion, gris);
        void* proveedor = nueva();
        const wxScopedCharBuffer texto = hoja.utf8_str();
        if (!proveedor || !carga(proveedor, texto.data(), static_cast<long>(texto.length()), nullptr))
            return false;
        anade(pantalla(), proveedor, kPrioridadUsuario);
        return true;
    }();

    auto ponNombre = reinterpret_cast<PonNombre>(dlsym(RTLD_DEFAULT, "gtk_widget_set_name"));
    if (hojaPuesta && ponNombre && control->GetHandle())
        ponNombre(control->GetHandle(), nombre);
}
}  // namespace

void GrisCuandoInactivo(wxWindow* control)
{
    EstiloGtk(control, kNombreGris);
}

void EleccionEstrecha(wxChoice* eleccion)
{
    EstiloGtk(eleccion, kNombreEleccion);
}
