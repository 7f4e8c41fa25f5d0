#include "Lecturas.h"

#include <climits>
#include <cstdlib>

namespace
{
bool EsBlanco(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool EsDigito(char c)
{
    return c >= '0' && c <= '9';
}

// The text without its leading and trailing blanks.
std::string SinBlancos(const std::string& texto)
{
    std::size_t inicio = 0, fin = texto.size();
    while (inicio < fin && EsBlanco(texto[inicio]))
        ++inicio;
    while (fin > inicio && EsBlanco(texto[fin - 1]))
        --fin;
    return texto.substr(inicio, fin - inicio);
}

// Past an optional sign at i.
void SaltaSigno(const std::string& t, std::size_t& i)
{
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
}

// Past the digits that start at i; true when there was at least one.
bool SaltaDigitos(const std::string& t, std::size_t& i)
{
    const std::size_t inicio = i;
    while (i < t.size() && EsDigito(t[i]))
        ++i;
    return i > inicio;
}
}  // namespace

int LeeEntero(const std::string& texto)
{
    std::size_t i = 0;
    const std::size_t n = texto.size();
    while (i < n && EsBlanco(texto[i]))
        ++i;
    bool negativo = false;
    if (i < n && (texto[i] == '+' || texto[i] == '-'))
    {
        negativo = texto[i] == '-';
        ++i;
    }
    // Past the int range the value stops growing, so any number of digits is safe.
    long long valor = 0;
    for (; i < n && EsDigito(texto[i]); ++i)
    {
        if (valor <= static_cast<long long>(INT_MAX) + 1)
            valor = valor * 10 + (texto[i] - '0');
    }
    if (negativo)
        valor = -valor;
    if (valor > INT_MAX)
        return INT_MAX;
    if (valor < INT_MIN)
        return INT_MIN;
    return static_cast<int>(valor);
}

double LeeDecimal(const std::string& texto)
{
    return std::strtod(texto.c_str(), nullptr);
}

std::optional<double> NumeroDecimal(const std::string& texto)
{
    const std::string t = SinBlancos(texto);
    std::size_t i = 0;
    SaltaSigno(t, i);
    bool digitos = SaltaDigitos(t, i);
    if (i < t.size() && t[i] == '.')
    {
        ++i;
        digitos = SaltaDigitos(t, i) || digitos;
    }
    if (!digitos)
        return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E'))
    {
        ++i;
        SaltaSigno(t, i);
        if (!SaltaDigitos(t, i))
            return std::nullopt;
    }
    if (i != t.size())
        return std::nullopt;
    // The text is now one that strtod reads whole, and in the C locale with a point.
    return std::strtod(t.c_str(), nullptr);
}

std::optional<int> NumeroEntero(const std::string& texto)
{
    const std::string t = SinBlancos(texto);
    std::size_t i = 0;
    SaltaSigno(t, i);
    if (!SaltaDigitos(t, i) || i != t.size())
        return std::nullopt;
    return LeeEntero(t);
}
