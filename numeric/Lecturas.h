#ifndef LECTURAS_H
#define LECTURAS_H

// The plain readers of numbers typed in fields and cells, as the C library's
// atoi and atof read them, without their undefined overflow.

#include <optional>
#include <string>

// Leading blanks (those of the C locale), an optional sign, the digits; no
// digits gives 0. A number beyond the int range reads as INT_MAX or INT_MIN.
int LeeEntero(const std::string& texto);

// The longest leading decimal number of the text (what atof reads), 0 when
// the text does not start like a number.
double LeeDecimal(const std::string& texto);

// A field that takes one plain number, read whole: blanks, an optional sign,
// digits with at most one point (at least one digit), an optional exponent (e
// or E, an optional sign, digits), blanks. Any other text is none, never its
// first digits.
std::optional<double> NumeroDecimal(const std::string& texto);

// One whole number, read whole: blanks, an optional sign, digits, blanks. Past
// the int range it reads as INT_MAX or INT_MIN; any other text is none.
std::optional<int> NumeroEntero(const std::string& texto);

#endif
