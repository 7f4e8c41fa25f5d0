#include "AspectoDialogo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include <fontconfig/fontconfig.h>

#include <wx/arrstr.h>
#include <wx/choice.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#ifdef __WXGTK3__
#include <gtk/gtk.h>
#endif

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

#ifdef __WXGTK3__
// One style sheet for the whole screen; a control takes its rules by its name.
bool PonHojaDeEstilo()
{
    GdkScreen* pantalla = gdk_screen_get_default();
    wxCHECK_MSG(pantalla, false, "no default screen for the style sheet");
    const wxString gris =
        wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT).GetAsString(wxC2S_CSS_SYNTAX);
    const wxString hoja = wxString::Format(
        "#%s button { padding: 0px 1px; min-width: 0px; min-height: 0px; }\n"
        "#%s arrow { min-width: 10px; min-height: 10px; }\n"
        "#%s box, #%s cellview { padding: 0px; margin: 0px; }\n"
        "#%s:disabled, #%s:disabled label, #%s:disabled cellview { color: %s; }\n",
        kNombreEleccion, kNombreEleccion, kNombreEleccion, kNombreEleccion, kNombreGris,
        kNombreGris, kNombreEleccion, gris);
    const wxScopedCharBuffer texto = hoja.utf8_str();
    GtkCssProvider* proveedor = gtk_css_provider_new();
    GError* error = nullptr;
    const bool cargada =
        gtk_css_provider_load_from_data(proveedor, texto.data(), static_cast<gssize>(texto.length()), &error);
    if (cargada)
        // Above the toolkit's per-control colours.
        gtk_style_context_add_provider_for_screen(pantalla, GTK_STYLE_PROVIDER(proveedor),
                                                  GTK_STYLE_PROVIDER_PRIORITY_USER);
    else
        wxFAIL_MSG(wxString::Format("style sheet refused: %s", error ? error->message : "no reason given"));
    if (error)
        g_error_free(error);
    // The screen holds its own reference.
    g_object_unref(proveedor);
    return cargada;
}
#endif

void EstiloGtk(wxWindow* control, const char* nombre)
{
#ifdef __WXGTK3__
    static const bool hojaPuesta = PonHojaDeEstilo();
    GtkWidget* widget = control->GetHandle();
    wxCHECK_RET(widget, "a control without its GTK widget cannot take the style");
    if (hojaPuesta)
        gtk_widget_set_name(widget, nombre);
#else
    wxUnusedVar(control);
    wxUnusedVar(nombre);
#endif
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
