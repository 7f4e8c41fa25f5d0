#ifndef CENSO_H
#define CENSO_H

// The census table of the interpolation programs' dialog tests: ten points
// near 2000, where the powers of x cancel away every digit of an expanded sum.
// The values come from tests/comun/valores_interpolacion.py: the polynomial
// through the doubles the evaluator reads, exactly, rounded to the shown decimals.

#include <utility>

namespace prueba
{
// x and y as the user types them.
inline const std::pair<const char*, const char*> kCenso[10] = {
    {"1900", "76.0"},  {"1910", "92.0"},  {"1920", "105.7"}, {"1930", "122.8"}, {"1940", "131.7"},
    {"1950", "150.7"}, {"1960", "179.3"}, {"1970", "203.3"}, {"1980", "226.5"}, {"1990", "249.6"},
};

struct ValorCenso
{
    const char* x;        // with the table's 4 decimals
    const char* siete;    // P(x) with 7 decimals
    const char* diez;     // and with 10
};

// From 1900 to 1990 by 5: the points and the midpoints between them.
inline const ValorCenso kValoresCenso[19] = {
    {"1900.0000", "76.0000000", "76.0000000000"},   {"1905.0000", "94.6654770", "94.6654769897"},
    {"1910.0000", "92.0000000", "92.0000000000"},   {"1915.0000", "95.7026749", "95.7026748657"},
    {"1920.0000", "105.7000000", "105.7000000000"}, {"1925.0000", "115.8789841", "115.8789840698"},
    {"1930.0000", "122.8000000", "122.8000000000"}, {"1935.0000", "127.1085648", "127.1085647583"},
    {"1940.0000", "131.7000000", "131.7000000000"}, {"1945.0000", "139.2692490", "139.2692489624"},
    {"1950.0000", "150.7000000", "150.7000000000"}, {"1955.0000", "164.8126968", "164.8126968384"},
    {"1960.0000", "179.3000000", "179.3000000000"}, {"1965.0000", "192.2308029", "192.2308029175"},
    {"1970.0000", "203.3000000", "203.3000000000"}, {"1975.0000", "214.0408524", "214.0408523560"},
    {"1980.0000", "226.5000000", "226.5000000000"}, {"1985.0000", "240.4019272", "240.4019271851"},
    {"1990.0000", "249.6000000", "249.6000000000"},
};
} // namespace prueba

#endif
