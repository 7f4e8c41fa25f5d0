/*
 * Turns wxString text into UTF-8 byte copies, decodes Windows-1252 bytes, and writes numbers as
 * fixed-point text. EscribeNumero formats with std::to_chars into a stack buffer, or a heap one
 * for large precisions. FormatoNumero wraps it, and TextoPolinomio joins FormatoNumero and
 * FormatoEntero into a polynomial's text.
 */
#include "Textos.h"

#include <charconv>
#include <cmath>

#include <wx/strconv.h>

std::vector<char> CopiaTexto(const wxString& texto)
{
    const wxScopedCharBuffer utf8 = texto.utf8_str();
    std::vector<char> copia(utf8.data(), utf8.data() + utf8.length());
    // The closing NUL makes data() a C string even for an empty text.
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
    // At precision 7 this is 320 bytes and the stack buffer serves. From precision 88 (401 bytes)
    // the heap vector is used instead.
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
    // Pads on the left to width 3, using the two spare places: 5 at precision 0 is "5" and becomes
    // "  5", while "-5" gets one space.
    while (r.ptr - inicio < 3)
        *--inicio = ' ';
    destino = wxString::FromAscii(inicio, static_cast<std::size_t>(r.ptr - inicio));
}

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

wxString TextoPolinomio(const std::vector<double>& c, int n, int decimales)
{
    if (c.empty())
        return wxString();
    if (n >= static_cast<int>(c.size()))
        n = static_cast<int>(c.size()) - 1;
    wxString texto;
    for (int k = n; k >= 1; --k)
    {
        // The negated test skips NaN coefficients as well as tiny ones.
        if (!(std::fabs(c[k]) > 1e-07))
            continue;
        texto += FormatoNumero(c[k], decimales) + wxT("*x^");
        texto += FormatoEntero(k);
        // Looks ahead to the next term that will be written: the next coefficient above 1e-07, or
        // else c[0]. It adds "+" only when that term is not negative, since a negative one brings
        // its own minus. For example, c = {-1, 0, 2} at 2 decimals gives "2.00*x^2-1.00".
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
