#!/usr/bin/env python3
"""The values of the interpolating polynomials that the Polidif and Cardipol
tests expect, in exact rational arithmetic on the same doubles.

Each value is the polynomial through the given double points, evaluated at a
double t without rounding (Fraction), then rounded to the decimals a program
shows, as "%*.*f" writes an exact number: half to even, and a minus sign for
any negative value, also one that rounds to 0.

    python3 tests/comun/valores_interpolacion.py

prints the rows pasted into the case tables of
tests/divided-differences/DiferenciasDivididas_valor_test.cpp and
tests/basis-interpolation/PolinomiosCardinales_valor_test.cpp, the census
values of tests/comun/Censo.h that both programs' dialog tests use, and the
values of Polidif's run through points 3 to 6 in PolidifDlg_evaluacion_test.cpp.
"""

from fractions import Fraction
import math


def lee_como_el_evaluador(texto):
    """The double the shared evaluator reads for a plain decimal text: the
    whole part and the fraction digits accumulated in doubles, then
    fraccion / denominador + entero."""
    entero, fraccion, denominador, parte_entera = 0.0, 0.0, 1.0, True
    for c in texto:
        if c == ".":
            parte_entera = False
        elif parte_entera:
            entero = entero * 10.0 + (ord(c) - 48.0)
        else:
            denominador = denominador * 10.0
            fraccion = fraccion * 10.0 + (ord(c) - 48.0)
    return fraccion / denominador + entero


def valor_exacto(xs, ys, t):
    """The interpolating polynomial through (xs[i], ys[i]) at t, exactly."""
    X = [Fraction(v) for v in xs]
    Y = [Fraction(v) for v in ys]
    T = Fraction(t)
    v = Fraction(0)
    for i in range(len(X)):
        l = Fraction(1)
        for j in range(len(X)):
            if j != i:
                l *= (T - X[j]) / (X[i] - X[j])
        v += Y[i] * l
    return v


def texto(v, decimales):
    """v as "%.*f" writes it; a tie in the last decimal is refused, since then
    the shown digit would depend on the last bit of the computed double."""
    escala = Fraction(10) ** decimales
    q = abs(v) * escala
    n = math.floor(q)
    resto = q - n
    assert resto != Fraction(1, 2), f"a tie at {decimales} decimals: {v}"
    if resto > Fraction(1, 2):
        n += 1
    digitos = str(n).rjust(decimales + 1, "0")
    cuerpo = digitos[:-decimales] + "." + digitos[-decimales:]
    return ("-" if v < 0 else "") + cuerpo


def numero(v):
    """A double as a C++ literal that reads back as the same double."""
    r = repr(float(v))
    return r if ("." in r or "e" in r or "inf" in r) else r + ".0"


CENSO_X = [1900.0 + 10 * k for k in range(10)]
CENSO_Y_TEXTO = ["76.0", "92.0", "105.7", "122.8", "131.7", "150.7", "179.3", "203.3", "226.5", "249.6"]
CENSO_Y = [lee_como_el_evaluador(t) for t in CENSO_Y_TEXTO]
# the evaluator reads each ordinate as the nearest double, as a C++ literal is read
assert CENSO_Y == [float(t) for t in CENSO_Y_TEXTO]

LOG1_X = [float(k) for k in range(1, 11)]
LOG1_Y = [math.log(x) for x in LOG1_X]
LOG100_X = [float(100 + 10 * k) for k in range(10)]
LOG100_Y = [math.log(x) for x in LOG100_X]


def casos():
    """(name, xs, ys, [(t text, t)]) for the method tables."""
    censo_t = [(str(int(x)), x) for x in CENSO_X] + [("1955", 1955.0), ("1945", 1945.0)]
    return [
        ("censo", CENSO_X, CENSO_Y, censo_t),
        ("censo, puntos 3 a 6", CENSO_X[2:6], CENSO_Y[2:6],
         [("1920", 1920.0), ("1935", 1935.0), ("1950", 1950.0), ("1955", 1955.0)]),
        ("log de 1 a 10", LOG1_X, LOG1_Y, [("3/2", 1.5), ("11/2", 5.5), ("19/2", 9.5)]),
        ("log de 100 a 190", LOG100_X, LOG100_Y,
         [(str(100 + 10 * k + 5), 100.0 + 10 * k + 5) for k in range(9)] + [("190", 190.0)]),
        ("1 + x^2", [0.0, 1.0, 2.0], [1.0, 2.0, 5.0], [("2", 2.0), ("1/2", 0.5)]),
        ("x^2 + x + 1", [0.0, 1.0, 2.0], [1.0, 3.0, 7.0], [("2", 2.0), ("3/2", 1.5)]),
    ]


def main():
    print("// points")
    for nombre, xs, ys, _ in casos():
        print(f"// {nombre}: x = {{{', '.join(numero(x) for x in xs)}}}")
        print(f"//   y = {{{', '.join(numero(y) for y in ys)}}}")
    print()
    print("// Polidif method rows: t, 7 decimals")
    for nombre, xs, ys, ts in casos():
        print(f"// {nombre}")
        for tt, t in ts:
            print(f'{{"{tt}", {numero(t)}, "{texto(valor_exacto(xs, ys, t), 7)}"}},')
    print()
    print("// Cardipol method rows: t, 10 decimals (field), 7 decimals (table)")
    for nombre, xs, ys, ts in casos():
        print(f"// {nombre}")
        for tt, t in ts:
            v = valor_exacto(xs, ys, t)
            print(f'{{"{tt}", {numero(t)}, "{texto(v, 10)}", "{texto(v, 7)}"}},')
    print()
    print("// census dialog cases: x, 7 decimals, 10 decimals, every 5 from 1900 to 1990")
    for k in range(19):
        t = 1900.0 + 5 * k
        v = valor_exacto(CENSO_X, CENSO_Y, t)
        print(f'{{"{t:.4f}", "{texto(v, 7)}", "{texto(v, 10)}"}},')
    print()
    print("// census, points 3 to 6, at 1935 and 1990, 7 decimals")
    for t in (1935.0, 1990.0):
        print(f'"{texto(valor_exacto(CENSO_X[2:6], CENSO_Y[2:6], t), 7)}"')


if __name__ == "__main__":
    main()
