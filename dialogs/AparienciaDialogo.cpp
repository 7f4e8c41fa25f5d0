#include "AparienciaDialogo.h"

#include <map>

#include <fontconfig/fontconfig.h>

#include <wx/choice.h>
#include <wx/settings.h>

#include "Gtk.h"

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

// --- GTK's look -----------------------------------------------------------------

namespace
{
const char* const kNombreGris = "metodos-gris-inactivo";
const char* const kNombreEleccion = "metodos-eleccion-estrecha";

// One style sheet for the whole screen; a control takes its rules by its name.
void EstiloGtk(wxWindow* control, const char* nombre)
{
    static const wxString hoja = [] {
        const wxString gris =
            wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT).GetAsString(wxC2S_CSS_SYNTAX);
        return wxString::Format(
            "#%s button { padding: 0px 1px; min-width: 0px; min-height: 0px; }\n"
            "#%s arrow { min-width: 10px; min-height: 10px; }\n"
            "#%s box, #%s cellview { padding: 0px; margin: 0px; }\n"
            "#%s:disabled, #%s:disabled label, #%s:disabled cellview { color: %s; }\n",
            kNombreEleccion, kNombreEleccion, kNombreEleccion, kNombreEleccion, kNombreGris,
            kNombreGris, kNombreEleccion, gris);
    }();
    EstiloConNombre(control, nombre, hoja.utf8_str());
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
