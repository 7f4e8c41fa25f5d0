#include "Lecturas.h"

#include <climits>
#include <cstdlib>

int LeeEntero(const std::string& texto)
{
    std::size_t i = 0;
    const std::size_t n = texto.size();
    while (i < n && (texto[i] == ' ' || (texto[i] >= '\t' && texto[i] <= '\r')))
        ++i;
    bool negativo = false;
    if (i < n && (texto[i] == '+' || texto[i] == '-'))
    {
        negativo = texto[i] == '-';
        ++i;
    }
    // Past the int range the value stops growing, so any number of digits is safe.
    long long valor = 0;
    for (; i < n && texto[i] >= '0' && texto[i] <= '9'; ++i)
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
