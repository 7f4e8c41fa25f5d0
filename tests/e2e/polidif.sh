# Polidif through the real toolkit.  Points are the client positions of the
# controls (centre of each); a grid point lies in its first cell.
TITULO=Polidif
PUNTOS="114 71" DIFERENCIAS="180 72" POLINOMIO="273 72" TEXTO="366 39"
AJUSTE="853 68" X_PT="38 146" Y_PT="138 146" I_PT="812 150"
X_EVAL="176 367" EVALUAR="303 367" RESULTADO="498 367" OTRO="303 409"
ERROR_LBL="600 371" BAD="717 369"
TAB_POL="531 72" DESDE="909 43" HASTA="983 43" INCREMENTO="1054 42" TABULAR="1125 42"
TABLA_X=891 TABLA_Y=64

caso_ejemplo() {
  paso "(1, 1), (2, 4), (3, 9)"
  elige $PUNTOS 0
  columna $X_PT 0 1 2 3
  columna $Y_PT 0 1 4 9
  clic $DIFERENCIAS
  compara 3.0000000 "$(lee_celda $Y_PT 0 1)" "first difference 1"
  compara 5.0000000 "$(lee_celda $Y_PT 1 1)" "first difference 2"
  compara 1.0000000 "$(lee_celda $Y_PT 0 2)" "second difference"
  paso "polynomial through points 1, 2, 3"
  elige $AJUSTE 0
  columna $I_PT 0 1 2 3
  clic $POLINOMIO
  compara '1.0000*x^2+0.0000' "$(lee_campo $TEXTO)" "polynomial"
  paso "evaluated at 2.5"
  clic $X_EVAL; escribe 2.5
  clic $EVALUAR
  compara 6.2500000 "$(lee_campo $RESULTADO)" "P(2.5)"
}

tres_puntos() {
  elige $PUNTOS 0
  columna $X_PT 0 1 2 3
  columna $Y_PT 0 1 4 9
  clic $DIFERENCIAS
  elige $AJUSTE 0
  columna $I_PT 0 1 2 3
  clic $POLINOMIO
}

# From the x to evaluate at, Tab reaches "Evaluar".
caso_tab() {
  tres_puntos
  clic $X_EVAL; escribe 2.5
  teclas Tab Return
  compara 6.2500000 "$(lee_campo $RESULTADO)" "P(2.5) after Tab to Evaluar"
}

# Tab at the end of a row goes on to the next row's first cell, and from
# the last x on to the y column beside it.
caso_rejilla() {
  elige $PUNTOS 0
  a_celda $X_PT 0 0
  escribe 1; teclas Tab; escribe 2; teclas Tab; escribe 3; teclas Tab
  local v
  for v in 1 4 9; do escribe $v; teclas Return; done
  compara 1 "$(lee_celda $X_PT 0 0)" "x of point 1"
  compara 2 "$(lee_celda $X_PT 1 0)" "x of point 2"
  compara 3 "$(lee_celda $X_PT 2 0)" "x of point 3"
  compara 9 "$(lee_celda $Y_PT 2 0)" "y of point 3"
  clic $DIFERENCIAS
  compara 1.0000000 "$(lee_celda $Y_PT 0 2)" "second difference"
}

# Coloured buttons and captions grey while disabled, coloured once enabled.
caso_colores() {
  espera "the disabled \"Nuevos Datos\" in grey" sin_color 652 402 124 26 red
  espera "the disabled \"Polinomio\" in grey" sin_color 230 59 86 27 blue
  espera "the disabled \"Error en:\" in grey" sin_color 570 352 70 26 red
  echo "ok   disabled captions are grey"
  elige $PUNTOS 0
  columna $X_PT 0 1 2 3
  columna $Y_PT 0 1 4 2x
  clic $DIFERENCIAS
  acepta_caja Información
  espera "the enabled \"Error en:\" in red" con_color 570 352 70 26 red
  echo "ok   enabled \"Error en:\" is red"
  a_celda $Y_PT 2 0; escribe 9; teclas Return
  clic $DIFERENCIAS
  espera "the enabled \"Nuevos Datos\" in red" con_color 652 402 124 26 red
  espera "the enabled \"Polinomio\" in blue" con_color 230 59 86 27 blue
  echo "ok   enabled \"Nuevos Datos\" is red, \"Polinomio\" blue"
}

# A value still in its cell editor counts when "Diferencias" is clicked.
caso_editor() {
  columna $X_PT 0 1 2
  a_celda $Y_PT 0 0
  escribe 1; teclas Return; escribe 4
  clic $DIFERENCIAS
  compara 3.0000000 "$(lee_celda $Y_PT 0 1)" "first difference with y2 left in its editor"
}

# Differences with two digits before the point show whole in their cells.
caso_diferencias_enteras() {
  paso "(1, 1), (2, 4), (3, 90)"
  elige $PUNTOS 0
  columna $X_PT 0 1 2 3
  columna $Y_PT 0 1 4 90
  clic $DIFERENCIAS
  compara 86.0000000 "$(lee_celda $Y_PT 1 1)" "first difference 2"
  compara 41.5000000 "$(lee_celda $Y_PT 0 2)" "second difference"
  teclas Down Down Left Left   # the cursor's frame out of the rows read
  celdas_enteras 103 140 770 153
  celdas_enteras 103 165 770 178
}

# The points (0, 1), (1, 2), (2, 5), their differences and the polynomial
# 1 + x^2 through all three.
uno_mas_x_cuadrado() {
  elige $PUNTOS 0
  columna $X_PT 0 0 1 2
  columna $Y_PT 0 1 2 5
  clic $DIFERENCIAS
  elige $AJUSTE 0
  columna $I_PT 0 1 2 3
  clic $POLINOMIO
}

# The tabulation grid shows its first row of x and f(x): what the handler
# wrote is on the screen, in the layout it left (the window grown with it).
primera_fila_tabulada() {
  origen
  [ "$(celdas $((TABLA_X + 2)) 95 $((cw - 1)) 106 | awk '$3 > 0' | wc -l)" -ge 2 ]
}

# A table of 10001 rows: at its end the last row's label, x and f(x) show
# whole side by side, and going there scrolls no column out of sight (the
# column titles stay where they were).
caso_tabla_larga() {
  uno_mas_x_cuadrado
  clic $TAB_POL
  clic $DESDE; escribe 0
  clic $HASTA; escribe 1
  clic $INCREMENTO; escribe 0.0001
  clic $TABULAR
  espera "the table drawn" primera_fila_tabulada
  quieto "$trabajo/rejilla.png" $TABLA_X $TABLA_Y $((cw - TABLA_X)) 375
  clic $((TABLA_X + 120)) 101; teclas Escape   # the first row's x
  # the titles over the labels and columns, short of GTK's scroll bar on their right
  local fin
  fin=$(celdas $((TABLA_X + 2)) 95 $((cw - 1)) 106 | tail -n 1 | awk '{print $2}')
  local titulos="$TABLA_X $TABLA_Y $((fin - TABLA_X)) 25"
  quieto "$trabajo/titulos.png" $titulos
  paso "the end of the table"
  teclas ctrl+End F2
  compara 2.0000000 "$(copia_foco)" "f(x) in the last row"
  teclas Escape Left F2
  compara 1.0000 "$(copia_foco)" "x in the last row"
  teclas Escape
  quieto "$trabajo/rejilla.png" $TABLA_X $TABLA_Y $((cw - TABLA_X)) 375
  espera "the column titles where they were" igual_ahora "$trabajo/titulos.png" $titulos
  echo "ok   the column titles did not move"
  local r abajo
  r=$(ultima_etiqueta_entera $TABLA_X 90 438) || exit 1
  echo "$r"
  abajo=$(sed -n 's/.*ending at y \([0-9]*\) .*/\1/p' <<<"$r")
  [ -n "$abajo" ] || falla "no last row found"
  celdas_enteras $TABLA_X $((abajo - 9)) $((cw - 1)) $((abajo - 1))
  # x and f(x), each closed by its grid line inside the window
  local vistas
  vistas=$(celdas $TABLA_X $((abajo - 9)) $((cw - 1)) $((abajo - 1)) | awk -v fin=$((cw - 1)) '$3 > 0 && $2 < fin' | wc -l)
  ((vistas == 2)) || falla "the last row shows $vistas whole cells with text, not x and f(x)"
  echo "ok   x and f(x) of the last row end inside the window"
}

# The row labels of the x grid (its left border at client x 3) and of the y
# grid beside it, wherever that begins, from the first row down to the y
# grid's horizontal bar: the same pictures when both show the same rows.
FILAS_Y0=135 FILAS_Y1=330
mismas_filas() {
  local borde izq ancho
  borde=$(pixeles - 3 140 1 1 | awk '{print $3, $4, $5}')
  # the y grid's left border: the first column of the x grid's border colour
  # past the x grid's own column
  izq=$(pixeles - 60 140 200 1 | awk -v b="$borde" '($3 " " $4 " " $5) == b {print $1; exit}')
  [ -n "$izq" ] || falla "no y grid seen beside the x grid"
  ancho=$(pixeles - 3 140 60 1 | awk '$3 == 255 && $4 == 255 && $5 == 255 {print $1 - 3; exit}')
  [ -n "$ancho" ] || falla "no row labels seen in the x grid"
  quieto "$trabajo/filas.png" 3 $FILAS_Y0 $((izq + ancho - 3)) $((FILAS_Y1 - FILAS_Y0))
  espera "$1: the same row labels in the x grid (x 3) and the y grid (x $izq)" \
    filas_iguales "$izq" "$ancho"
  echo "ok   $1: the x and y grids show the same rows"
}
filas_iguales() {
  captura "$trabajo/ahora.png"
  recorta "$trabajo/ahora.png" 3 $FILAS_Y0 "$2" $((FILAS_Y1 - FILAS_Y0)) "$trabajo/filas_x.png"
  recorta "$trabajo/ahora.png" "$1" $FILAS_Y0 "$2" $((FILAS_Y1 - FILAS_Y0)) "$trabajo/filas_y.png"
  [ "$(compare -metric AE "$trabajo/filas_x.png" "$trabajo/filas_y.png" null: 2>&1)" = 0 ]
}

# Three turns of the wheel ($3: 4 up, 5 down) over client point ($1, $2),
# and the wait until the point grids have scrolled.
rueda() {
  recorta_ahora "$trabajo/rejillas.png" 3 109 700 240
  xdotool mousemove $((cx + $1)) $((cy + $2)) click "$3" click "$3" click "$3"
  espera "the point grids to scroll" cambiadas "$trabajo/rejillas.png" 3 109 700 240
}
cambiadas() { ! igual_ahora "$@"; }

# Ten points typed in, x first: the x and y grids show the same rows after
# the tenth x and after the tenth y, and as the wheel scrolls either.
# Reading a cell or its editor waits for the keys before it.
caso_puntos_juntos() {
  paso "ten points"
  elige $PUNTOS 7
  a_celda $X_PT 0 0
  local v
  for v in 1 2 3 4 5 6 7 8 9 10; do escribe $v; teclas Return; done
  compara 10 "$(lee_celda_aqui)" "the tenth x"
  mismas_filas "after the tenth x"
  clic $Y_PT; teclas Escape ctrl+Home
  escribe 1
  compara 1 "$(copia_foco)" "the first y, in its editor"
  mismas_filas "back at the first y"
  teclas Return
  for v in 4 9 16 25 36 49 64 81 100; do escribe $v; teclas Return; done
  compara 100 "$(lee_celda_aqui)" "the tenth y"
  mismas_filas "after the tenth y"
  paso "the wheel over each grid"
  rueda 300 250 4
  mismas_filas "the wheel up over the y grid"
  rueda 50 250 5
  mismas_filas "the wheel down over the x grid"
}

# The text of the grid's current cell, through its editor.
lee_celda_aqui() {
  local t
  teclas F2
  t=$(copia_foco)
  teclas Escape
  echo "$t"
}
