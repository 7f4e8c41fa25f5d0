# Cardipol through the real toolkit.  Points are the client positions of the
# controls (centre of each); the table point lies in its first cell.
TITULO="Interpolación de Cardipol"
MAS_PUNTOS="73 31" PUNTOS="64 66" TABLA="224 62" CALCULAR="498 31" TEXTO="292 346"
X_EVAL="506 94" EVALUAR="505 133" RESULTADO="508 198" BAD="421 383" ERROR_LBL="309 390"

tres_puntos() {
  clic $MAS_PUNTOS
  elige $PUNTOS 0
}

caso_ejemplo() {
  paso "(0, 1), (1, 3), (2, 7)"
  tres_puntos
  columna $TABLA 0 0 1 2
  columna $TABLA 1 1 3 7
  compara 3 "$(lee_celda $TABLA 1 1)" "y of point 2"
  clic $CALCULAR
  compara '1.0000*x^2+1.0000*x^1+1.0000' "$(lee_campo $TEXTO)" "polynomial"
  paso "evaluated at 1.5"
  clic $X_EVAL; escribe 1.5
  clic $EVALUAR
  compara 4.7500000000 "$(lee_campo $RESULTADO)" "P(1.5)"
}

# Both columns of the point table side by side once the number is chosen,
# and after typing into y.
caso_columnas() {
  tres_puntos
  dos_columnas "the chosen table"
  columna $TABLA 0 0 1 2
  columna $TABLA 1 1 3 7
  dos_columnas "the filled table"
  local n
  n=$(celdas 189 52 $cw 72 | awk '$3 > 0' | wc -l)
  ((n >= 2)) || falla "only $n cell of row 1 shows its text"
  echo "ok   x and y of row 1 both show"
}
# Both columns get the same width, so a column cut by the grid's edge or
# scrolled out of view shows narrower than the other one.
dos_columnas() {
  local c
  c=$(celdas 189 52 $cw 72 | awk '$2 - $1 >= 20 {w[++n] = $2 - $1}
    END {print n + 0, w[1] + 0, w[2] + 0}')
  read -r n w1 w2 <<<"$c"
  ((n >= 2 && (w1 - w2) * (w1 - w2) <= 4)) || falla "$1 shows $n column(s) of cells, $w1 and $w2 pixels wide"
  echo "ok   $1 shows x and y whole ($w1 and $w2 pixels)"
}

# The points typed with Tab between cells, row after row; Tab from the x to
# evaluate at reaches "Evaluar".
caso_rejilla() {
  tres_puntos
  a_celda $TABLA 0 0
  local v
  for v in 0 1 1 3 2 7; do escribe $v; teclas Tab; done
  compara 1 "$(lee_celda $TABLA 1 0)" "x of point 2"
  compara 7 "$(lee_celda $TABLA 2 1)" "y of point 3"
  clic $CALCULAR
  compara '1.0000*x^2+1.0000*x^1+1.0000' "$(lee_campo $TEXTO)" "polynomial"
  clic $X_EVAL; escribe 1.5
  teclas Tab Return
  compara 4.7500000000 "$(lee_campo $RESULTADO)" "P(1.5) after Tab to Evaluar"
}

# The list of bad cells shows its first cells.
caso_explicacion() {
  tres_puntos
  clic $CALCULAR
  acepta_caja Error
  local t
  t=$(muestra_inicio 346 368 150 30)
  case $t in "(1,1) "*) echo "ok   the list \"$t\" shows its start" ;;
    *) falla "the list of bad cells holds \"$t\"" ;; esac
}

# A value still in its cell editor counts when "Calcular" is clicked, both
# where the cell was empty and where it replaces an earlier value.
caso_editor() {
  tres_puntos
  columna $TABLA 0 0 1 2
  a_celda $TABLA 0 1
  escribe 1; teclas Return; escribe 3; teclas Return; escribe 7
  clic $CALCULAR
  compara '1.0000*x^2+1.0000*x^1+1.0000' "$(lee_campo $TEXTO)" "polynomial with y3 left in its editor"
  a_celda $TABLA 0 1
  escribe 5
  clic $CALCULAR
  compara '3.0000*x^2-5.0000*x^1+5.0000' "$(lee_campo $TEXTO)" "polynomial with y1 replaced in its editor"
}
