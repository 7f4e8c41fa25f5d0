#include "Gtk.h"

#include <wx/gdicmn.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#ifdef __WXGTK3__
#include <gtk/gtk.h>
#endif

bool TabPulsado(bool& atras)
{
#ifdef __WXGTK3__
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
#else
    wxUnusedVar(atras);
    return false;
#endif
}

void TruncaLineas(wxTextCtrl* campo)
{
#ifdef __WXGTK3__
    GtkWidget* w = campo->GetConnectWidget();
    if (w && GTK_IS_ENTRY(w))
        g_object_set(G_OBJECT(w), "truncate-multiline", TRUE, nullptr);
#else
    wxUnusedVar(campo);
#endif
}

#ifdef __WXGTK3__
namespace
{
// One style sheet for the whole screen; a control takes its rules by its name.
bool PonHojaDeEstilo(const char* hoja)
{
    GdkScreen* pantalla = gdk_screen_get_default();
    wxCHECK_MSG(pantalla, false, "no default screen for the style sheet");
    GtkCssProvider* proveedor = gtk_css_provider_new();
    GError* error = nullptr;
    const bool cargada = gtk_css_provider_load_from_data(proveedor, hoja, -1, &error);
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
}  // namespace
#endif

void EstiloConNombre(wxWindow* control, const char* nombre, const char* hoja)
{
#ifdef __WXGTK3__
    static const bool hojaPuesta = PonHojaDeEstilo(hoja);
    GtkWidget* widget = control->GetHandle();
    wxCHECK_RET(widget, "a control without its GTK widget cannot take the style");
    if (hojaPuesta)
        gtk_widget_set_name(widget, nombre);
#else
    wxUnusedVar(control);
    wxUnusedVar(nombre);
    wxUnusedVar(hoja);
#endif
}

// GTK keeps a window the user cannot resize within its monitor, whatever size
// is asked for: a layout wider than a small screen would be cut, its right-hand
// controls out of reach. A window whose least and greatest sizes are both the
// size asked for keeps it, and the user still cannot resize it.
void TamanoFijo(wxWindow* dialogo, const wxSize& cliente)
{
#ifdef __WXGTK3__
    auto* ventana = GTK_WINDOW(dialogo->GetHandle());
    if (!ventana || dialogo->HasFlag(wxRESIZE_BORDER))
        return;
    if (!gtk_window_get_resizable(ventana))
        gtk_window_set_resizable(ventana, TRUE);
    GdkGeometry g{};
    g.min_width = g.max_width = cliente.x;
    g.min_height = g.max_height = cliente.y;
    gtk_window_set_geometry_hints(ventana, nullptr, &g, static_cast<GdkWindowHints>(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
#else
    wxUnusedVar(dialogo);
    wxUnusedVar(cliente);
#endif
}

void BarrasClasicas(wxWindow* ventana)
{
#ifdef __WXGTK3__
    GtkWidget* w = ventana->GetHandle();
    if (w && GTK_IS_SCROLLED_WINDOW(w))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(w), FALSE);
#else
    wxUnusedVar(ventana);
#endif
}

wxSize GruesoBarras(wxWindow* ventana)
{
#ifdef __WXGTK3__
    GtkWidget* w = ventana->GetHandle();
    // An overlay bar's own size changes as it fades in and out: the room kept
    // for it to lie in is the toolkit's bar width.
    if (w && GTK_IS_SCROLLED_WINDOW(w) && !gtk_scrolled_window_get_overlay_scrolling(GTK_SCROLLED_WINDOW(w)))
    {
        auto* sw = GTK_SCROLLED_WINDOW(w);
        GtkPolicyType horizontal = GTK_POLICY_AUTOMATIC, vertical = GTK_POLICY_AUTOMATIC;
        gtk_scrolled_window_get_policy(sw, &horizontal, &vertical);
        // as the toolkit takes it from the client area: the bar's natural size
        auto grueso = [](GtkWidget* barra, GtkPolicyType politica, bool ancho) {
            if (!barra || politica == GTK_POLICY_NEVER)
                return 0;
            GtkRequisition natural{};
            gtk_widget_get_preferred_size(barra, nullptr, &natural);
            return ancho ? natural.width : natural.height;
        };
        return wxSize(grueso(gtk_scrolled_window_get_vscrollbar(sw), vertical, true),
                      grueso(gtk_scrolled_window_get_hscrollbar(sw), horizontal, false));
    }
#endif
    return wxSize(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, ventana),
                  wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, ventana));
}

#ifdef __WXGTK3__
namespace
{
// The window manager draws a box's caption in its title bar beside the icon and
// three buttons, and cuts it ("Inf...ón") when a short message leaves the box
// narrow. Openbox's default theme needs 195 pixels for "Información", 78 wide
// in the box's font, 17 high: the caption, in bold, and seven lines' height
// for the rest of the bar.
gboolean AnchoParaElTitulo(GSignalInvocationHint*, guint, const GValue* valores, gpointer)
{
    GObject* objeto = static_cast<GObject*>(g_value_get_object(&valores[0]));
    if (!GTK_IS_MESSAGE_DIALOG(objeto))
        return TRUE;
    GtkWidget* caja = GTK_WIDGET(objeto);
    const gchar* titulo = gtk_window_get_title(GTK_WINDOW(caja));
    if (!titulo || !*titulo)
        return TRUE;
    PangoLayout* texto = gtk_widget_create_pango_layout(caja, titulo);
    PangoAttrList* negrita = pango_attr_list_new();
    pango_attr_list_insert(negrita, pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    pango_layout_set_attributes(texto, negrita);
    pango_attr_list_unref(negrita);
    int ancho = 0, alto = 0;
    pango_layout_get_pixel_size(texto, &ancho, &alto);
    g_object_unref(texto);
    gint pedido = -1;
    gtk_widget_get_size_request(caja, &pedido, nullptr);
    const int necesario = ancho + 7 * alto;
    if (pedido < necesario)
        gtk_widget_set_size_request(caja, necesario, -1);
    return TRUE;
}
}  // namespace
#endif

void CajasAnchasParaSuTitulo()
{
#ifdef __WXGTK3__
    // The box is the toolkit's own, made in ShowModal: it is widened as GTK shows it.
    static const gulong gancho =
        g_signal_add_emission_hook(g_signal_lookup("show", GTK_TYPE_WIDGET), 0, AnchoParaElTitulo, nullptr, nullptr);
    (void)gancho;
#endif
}
