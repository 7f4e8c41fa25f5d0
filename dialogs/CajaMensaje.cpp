#include "CajaMensaje.h"

#include <wx/msgdlg.h>

#include <gtk/gtk.h>

#include "Foco.h"

CajaMensaje::CajaMensaje(wxWindow* padre, const wxString& mensaje, const wxString& titulo,
                         long estilo)
    : padre(padre), mensaje(mensaje), titulo(titulo), estilo(estilo)
{
}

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

int CajaMensaje::ShowModal()
{
    CajaMostrada(this);
    // The box is the toolkit's own, made in ShowModal: it is widened as GTK shows it.
    static const gulong gancho =
        g_signal_add_emission_hook(g_signal_lookup("show", GTK_TYPE_WIDGET), 0, AnchoParaElTitulo, nullptr, nullptr);
    (void)gancho;
    wxMessageDialog caja(padre, mensaje, titulo, estilo);
    return caja.ShowModal();
}

CajaMensaje* CajasMensaje::Nueva(wxWindow* padre, const wxString& mensaje, const wxString& titulo, long estilo)
{
    return &cajas.emplace_back(padre, mensaje, titulo, estilo);
}
