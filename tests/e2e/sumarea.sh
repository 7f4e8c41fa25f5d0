# Sumarea through the real toolkit.  Points are the client positions of the
# dialog's controls (centre of each control).
TITULO=Sumarea
FUNCION="100 50" DESDE="38 103" HASTA="106 103" INCREMENTO="174 103" N="243 104"
TABULAR="310 103" MODIFICAR="421 104" MODO_N="25 162"
TRAPECIO="49 194" SIMPSON13="50 318"
T_Y0="204 197" T_YN="205 228" T_S="206 257" T_RES="206 287"
S_Y0="205 320" S_YN="205 353" S_S4="205 384" S_S2="205 416" S_RES="205 449"

caso_ejemplo() {
  paso "x^2 on [0, 1] by 0.25"
  clic $FUNCION; escribe 'x^2'
  clic $DESDE; escribe 0
  clic $HASTA; escribe 1
  clic $INCREMENTO; escribe 0.25
  clic $TABULAR
  clic $TRAPECIO
  compara 0.000000000 "$(lee_campo $T_Y0)" "trapezoid y[0]"
  compara 1.000000000 "$(lee_campo $T_YN)" "trapezoid y[n]"
  compara 0.875000000 "$(lee_campo $T_S)" "trapezoid sum"
  compara 0.343750000 "$(lee_campo $T_RES)" "trapezoid result"
  clic $SIMPSON13
  compara 0.000000000 "$(lee_campo $S_Y0)" "Simpson 1/3 y[0]"
  compara 1.000000000 "$(lee_campo $S_YN)" "Simpson 1/3 y[n]"
  compara 0.625000000 "$(lee_campo $S_S4)" "Simpson 1/3 odd sum"
  compara 0.250000000 "$(lee_campo $S_S2)" "Simpson 1/3 even sum"
  compara 0.333333333 "$(lee_campo $S_RES)" "Simpson 1/3 result"
}
