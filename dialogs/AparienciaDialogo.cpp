#include "AparienciaDialogo.h"

#include <algorithm>
#include <map>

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

wxFont FuenteNormal(int puntos)
{
    return Fuente(puntos, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
}

wxFont FuenteCursiva(int puntos)
{
    return Fuente(puntos, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL);
}

wxFont FuenteCursivaNegrita()
{
    return Fuente(11, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD);
}

wxFont FuenteSeminegrita(wxFontStyle estilo)
{
    return Fuente(11, wxFONTFAMILY_SWISS, estilo, wxFONTWEIGHT_BOLD, false, wxT("Segoe UI Semibold"));
}

wxFont FuenteLigera()
{
    return Fuente(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, wxT("Segoe UI Light"));
}

wxFont FuenteCredito(wxFontStyle estilo)
{
    return Fuente(11, wxFONTFAMILY_SWISS, estilo, wxFONTWEIGHT_BOLD, false, wxT("Calibri"));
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

void AjustaDialogo(wxWindow* dialogo, const wxSize& minimo)
{
    dialogo->InvalidateBestSize();
    const wxSize ajustado = dialogo->GetBestSize() - dialogo->GetSize() + dialogo->GetClientSize();
    const wxSize cliente(std::max(minimo.x, ajustado.x), std::max(minimo.y, ajustado.y));
    if (cliente != dialogo->GetClientSize())
        dialogo->SetClientSize(cliente);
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
