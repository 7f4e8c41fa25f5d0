# Polidif through the real toolkit.  Points are the client positions of the
# controls (centre of each); a grid point lies in its first cell.
TITULO=Polidif
PUNTOS="114 71" DIFERENCIAS="180 72" POLINOMIO="273 72" TEXTO="366 39"
AJUSTE="853 68" X_PT="38 146" Y_PT="138 146" I_PT="812 150"
X_EVAL="176 367" EVALUAR="303 367" RESULTADO="498 367" OTRO="303 409"
ERROR_LBL="600 371" BAD="717 369"
TAB_POL="531 72" DESDE="909 43" HASTA="983 43" INCREMENTO="1054 42" TABULAR="1125 42"
TABLA_X=891 TABLA_Y=64 T_PT="986 101"
MAS_PUNTOS="50 72" NUEVO_POL="390 72" MAS_AJUSTE="827 39" NUEVOS="714 415"

# --- what the handlers draw, waited for before it is used
# The label of the third row of the x grid: the point grids have grown.
tres_filas() { con_texto 5 183 20 16; }
# The label of the third row of the fit table.
tres_filas_ajuste() { con_texto 781 187 18 16; }
# The first row of the y grid shows y and its first difference (the band
# starts in the y grid's row labels).
diferencias_escritas() { [ "$(celdas 106 138 770 151 | awk '$3 > 0' | wc -l)" -ge 2 ]; }
# The polynomial's field and the result's field hold a text, or none.
polinomio_escrito() { con_texto 14 28 400 22; }
polinomio_vacio() { sin_texto 14 28 400 22; }
resultado_escrito() { con_texto 437 356 122 22; }
resultado_vacio() { sin_texto 437 356 122 22; }
# "Tabular Polinomio" has shown the tabulation block: the window has grown.
bloque_visible() { origen; ((cw > TABLA_X + 100)); }

# Centre of the cell in row $1 of the x grid, of the y grid (its first
# column), of the fit table; of the cell (row $1, column $2) of the
# tabulation grid while it has its 14 rows.
celda_x() { echo 38 $((144 + 23 * $1)); }
celda_y() { echo 138 $((144 + 23 * $1)); }
celda_i() { echo 812 $((149 + 23 * $1)); }
celda_t() { echo $((986 + 100 * $2)) $((101 + 25 * $1)); }

caso_ejemplo() {
  paso "(1, 1), (2, 4), (3, 9)"
  elige $PUNTOS 0
  espera "three points" tres_filas
  columna $X_PT 0 1 2 3
  columna $Y_PT 0 1 4 9
  clic $DIFERENCIAS
  espera "the differences" diferencias_escritas
  compara 3.0000000 "$(lee_celda $Y_PT 0 1)" "first difference 1"
  compara 5.0000000 "$(lee_celda $Y_PT 1 1)" "first difference 2"
  compara 1.0000000 "$(lee_celda $Y_PT 0 2)" "second difference"
  paso "polynomial through points 1, 2, 3"
  elige $AJUSTE 0
  espera "three fit rows" tres_filas_ajuste
  columna $I_PT 0 1 2 3
  clic $POLINOMIO
  espera "the polynomial" polinomio_escrito
  compara '1.0000*x^2+0.0000' "$(lee_campo $TEXTO)" "polynomial"
  paso "evaluated at 2.5"
  clic $X_EVAL; escribe 2.5
  clic $EVALUAR
  espera "P(2.5)" resultado_escrito
  compara 6.2500000 "$(lee_campo $RESULTADO)" "P(2.5)"
}

tres_puntos() {
  elige $PUNTOS 0
  espera "three points" tres_filas
  columna $X_PT 0 1 2 3
  columna $Y_PT 0 1 4 9
  clic $DIFERENCIAS
  espera "the differences" diferencias_escritas
  elige $AJUSTE 0
  espera "three fit rows" tres_filas_ajuste
  columna $I_PT 0 1 2 3
  clic $POLINOMIO
  espera "the polynomial" polinomio_escrito
}

# From the x to evaluate at, Tab reaches "Evaluar".
caso_tab() {
  tres_puntos
  clic $X_EVAL; escribe 2.5
  teclas Tab Return
  espera "P(2.5)" resultado_escrito
  compara 6.2500000 "$(lee_campo $RESULTADO)" "P(2.5) after Tab to Evaluar"
}

# Tab at the end of a row goes on to the next row's first cell, and from
# the last x on to the y column beside it.
caso_rejilla() {
  elige $PUNTOS 0
  espera "three points" tres_filas
  a_celda $X_PT 0 0
  escribe 1; teclas Tab; escribe 2; teclas Tab; escribe 3; teclas Tab
  local v
  for v in 1 4 9; do escribe $v; teclas Return; done
  compara 1 "$(lee_celda $X_PT 0 0)" "x of point 1"
  compara 2 "$(lee_celda $X_PT 1 0)" "x of point 2"
  compara 3 "$(lee_celda $X_PT 2 0)" "x of point 3"
  compara 9 "$(lee_celda $Y_PT 2 0)" "y of point 3"
  clic $DIFERENCIAS
  espera "the differences" diferencias_escritas
  compara 1.0000000 "$(lee_celda $Y_PT 0 2)" "second difference"
}

# Coloured buttons and captions grey while disabled, coloured once enabled.
caso_colores() {
  espera "the disabled \"Nuevos Datos\" in grey" sin_color 652 402 124 26 red
  espera "the disabled \"Polinomio\" in grey" sin_color 230 59 86 27 blue
  espera "the disabled \"Error en:\" in grey" sin_color 570 352 70 26 red
  echo "ok   disabled captions are grey"
  elige $PUNTOS 0
  espera "three points" tres_filas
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
  espera "the differences" diferencias_escritas
  compara 3.0000000 "$(lee_celda $Y_PT 0 1)" "first difference with y2 left in its editor"
}

# Differences with two digits before the point show whole in their cells.
caso_diferencias_enteras() {
  paso "(1, 1), (2, 4), (3, 90)"
  elige $PUNTOS 0
  espera "three points" tres_filas
  columna $X_PT 0 1 2 3
  columna $Y_PT 0 1 4 90
  clic $DIFERENCIAS
  espera "the differences" diferencias_escritas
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
  espera "three points" tres_filas
  columna $X_PT 0 0 1 2
  columna $Y_PT 0 1 2 5
  clic $DIFERENCIAS
  espera "the differences" diferencias_escritas
  elige $AJUSTE 0
  espera "three fit rows" tres_filas_ajuste
  columna $I_PT 0 1 2 3
  clic $POLINOMIO
  espera "the polynomial" polinomio_escrito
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
  espera "the tabulation block" bloque_visible
  clic $DESDE; escribe 0
  clic $HASTA; escribe 1
  clic $INCREMENTO; escribe 0.0001
  clic $TABULAR
  espera "the table drawn" primera_fila_tabulada
  quieto "$trabajo/rejilla.png" $TABLA_X $TABLA_Y $((cw - TABLA_X)) 375
  clic $((TABLA_X + 120)) 101; teclas Escape   # the first row's x
  local titulos
  titulos=$(banda_sin_barra $TABLA_X $TABLA_Y 25 95 106) || exit 1
  quieto "$trabajo/titulos.png" $titulos
  paso "the end of the table"
  local cuerpo="${titulos% *} 365"   # the grid's rows, short of the scroll bar
  teclas ctrl+End
  antes_de_editar $cuerpo
  teclas F2
  compara 2.0000000 "$(copia_foco)" "f(x) in the last row"
  cierra_editor $cuerpo
  teclas Left F2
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
# The y grid's labels start at x FILAS_IZQ; both label columns are
# FILAS_ANCHO wide.
FILAS_Y0=135 FILAS_Y1=330 FILAS_IZQ=0 FILAS_ANCHO=0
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
  FILAS_IZQ=$izq FILAS_ANCHO=$ancho
  echo "ok   $1: the x and y grids show the same rows"
}
filas_iguales() {
  captura "$trabajo/ahora.png"
  recorta "$trabajo/ahora.png" 3 $FILAS_Y0 "$2" $((FILAS_Y1 - FILAS_Y0)) "$trabajo/filas_x.png"
  recorta "$trabajo/ahora.png" "$1" $FILAS_Y0 "$2" $((FILAS_Y1 - FILAS_Y0)) "$trabajo/filas_y.png"
  [ "$(compare -metric AE "$trabajo/filas_x.png" "$trabajo/filas_y.png" null: 2>&1)" = 0 ]
}

# Three turns of the wheel ($3: 4 up, 5 down) over client point ($1, $2),
# and the wait until the row labels of the grid there (from client x $4) have
# scrolled: labels only, as the pointer's move shows GTK's scroll bars over
# the grids' edges.
rueda() {
  local filas="$4 $FILAS_Y0 $FILAS_ANCHO $((FILAS_Y1 - FILAS_Y0))"
  recorta_ahora "$trabajo/rejillas.png" $filas
  xdotool mousemove $((cx + $1)) $((cy + $2)) click "$3" click "$3" click "$3"
  espera "the grid at ($1, $2) to scroll" cambiadas "$trabajo/rejillas.png" $filas
}
cambiadas() { ! igual_ahora "$@"; }

# Ten points typed in, x first: the x and y grids show the same rows after
# the tenth x and after the tenth y, and as the wheel scrolls either.
# Reading a cell or its editor waits for the keys before it.
caso_puntos_juntos() {
  paso "ten points"
  elige $PUNTOS 7
  espera "the point grids grown" tres_filas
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
  rueda 300 250 4 $FILAS_IZQ
  mismas_filas "the wheel up over the y grid"
  rueda 50 250 5 3
  mismas_filas "the wheel down over the x grid"
}

# --- the grids, the focus, pastes and refusals

# Presses the mouse on the button at client point ($1, $2) and lets it go on
# an empty spot of the dialog: the button takes the focus and is not pressed.
# The keys typed next wait until the window manager has handed the button on.
enfoca() {
  local x=$((cx + $1)) y=$((cy + $2))
  [ "$(xdotool getmouselocation 2>/dev/null | awk '{print $1, $2}')" = "x:$x y:$y" ] ||
    xdotool mousemove --sync $x $y
  xdotool mousedown 1 mousemove --sync $((cx + 600)) $((cy + 250)) mouseup 1
  gestor_al_dia
  sincroniza
}

# The list of a choice is open with its left edge near client x $1.
lista_en() {
  local id info x
  for id in $(xwininfo -root -children 2>/dev/null | grep -o '^ *0x[0-9a-fA-F]*'); do
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    grep -q 'IsViewable' <<<"$info" && grep -q 'Override Redirect State: yes' <<<"$info" || continue
    (($(awk '/^ *Height:/ {print $NF}' <<<"$info") > 40)) || continue
    x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    ((x - cx > $1 - 40 && x - cx < $1 + 40)) && return 0
  done
  return 1
}
# Space opens the list of the choice at client x $1: that choice has the
# focus. Escape closes the list, choosing nothing.
lista_de() {
  teclas space
  espera "the list of the choice at x $1" lista_en "$1"
  teclas Escape
  espera "the list to close" sin_menu
  echo "ok   the focus on the choice at x $1"
}

# Tab from the control before each grid starts at its first cell, Shift+Tab
# from the control after it at its last, whichever cell was clicked before:
# the x grid, the y grid (a subclass of the toolkit's grid), the fit table and
# the tabulation grid.
caso_tab_rejilla() {
  tres_puntos
  clic $TAB_POL
  espera "the tabulation block" bloque_visible

  paso "tabulation grid: Tab from \"Tabular\", (7, 2) clicked before"
  clic $(celda_t 6 1); teclas Escape
  enfoca $TABULAR
  teclas Tab; escribe 9; teclas Return
  compara 9 "$(celda_exacta $T_PT 0 0)" "tabulation (1, 1) after Tab"
  compara "" "$(celda_exacta $T_PT 6 1)" "tabulation (7, 2)"
  paso "tabulation grid: Shift+Tab from the polynomial, the first control; (7, 2) clicked before"
  clic $(celda_t 6 1); teclas Escape
  clic $TEXTO; teclas shift+Tab; escribe 8; teclas Return
  compara 8 "$(celda_exacta $T_PT 13 1)" "tabulation (14, 2) after Shift+Tab"
  compara "" "$(celda_exacta $T_PT 6 1)" "tabulation (7, 2)"

  paso "fit table: Tab from the y grid's last cell; i2 clicked before"
  clic $(celda_i 1); teclas Escape
  a_celda $Y_PT 2 2
  teclas Tab; escribe 3; teclas Return
  compara 3 "$(celda_exacta $I_PT 0 0)" "i1 after Tab"
  compara 2 "$(celda_exacta $I_PT 1 0)" "i2"
  paso "fit table: Shift+Tab from the x to evaluate; i1 clicked before"
  clic $(celda_i 0); teclas Escape
  clic $X_EVAL; teclas shift+Tab; escribe 7; teclas Return
  compara 7 "$(celda_exacta $I_PT 2 0)" "i3 after Shift+Tab"
  compara 3 "$(celda_exacta $I_PT 0 0)" "i1"

  paso "y grid: Tab from the x grid's last cell; y2 clicked before"
  clic $(celda_y 1); teclas Escape
  a_celda $X_PT 2 0
  teclas Tab; escribe 5; teclas Return
  compara 5 "$(celda_exacta $Y_PT 0 0)" "y1 after Tab"
  compara 4 "$(celda_exacta $Y_PT 1 0)" "y2"
  paso "y grid: Shift+Tab from the fit table's first cell; y2 clicked before"
  clic $(celda_y 1); teclas Escape
  a_celda $I_PT 0 0
  teclas shift+Tab; escribe 6; teclas Return
  compara 6 "$(celda_exacta $Y_PT 2 2)" "the y grid's last cell after Shift+Tab"
  compara 4 "$(celda_exacta $Y_PT 1 0)" "y2"

  paso "x grid: Tab from the fit table's \"Más puntos\" (its choice is closed); x2 clicked before"
  clic $(celda_x 1); teclas Escape
  enfoca $MAS_AJUSTE
  teclas Tab; escribe 8; teclas Return
  compara 8 "$(celda_exacta $X_PT 0 0)" "x1 after Tab"
  compara 2 "$(celda_exacta $X_PT 1 0)" "x2"
  paso "x grid: Shift+Tab from the y grid's first cell; x2 clicked before"
  clic $(celda_x 1); teclas Escape
  a_celda $Y_PT 0 0
  teclas shift+Tab; escribe 4; teclas Return
  compara 4 "$(celda_exacta $X_PT 2 0)" "x3 after Shift+Tab"
  compara 2 "$(celda_exacta $X_PT 1 0)" "x2"
}

# A paste of two lines keeps the first: in x1's cell editor and in the x to
# evaluate the text held, and the one read, is "1" (not "12").
caso_pega_linea() {
  paso "x1 pasted, then the points (x1, 1), (2, 4), (3, 9)"
  elige $PUNTOS 0
  espera "three points" tres_filas
  al_portapapeles $'1\n2'
  a_celda $X_PT 0 0
  teclas F2 ctrl+a; pega 28 138 20 12; teclas Return
  escribe 2; teclas Return; escribe 3; teclas Return
  columna $Y_PT 0 1 4 9
  compara 1 "$(celda_exacta $X_PT 0 0)" "x1 after the paste"
  clic $DIFERENCIAS
  espera "the differences" diferencias_escritas
  compara 3.0000000 "$(lee_celda $Y_PT 0 1)" "the first difference, from x1 = 1"
  paso "the x to evaluate pasted"
  elige $AJUSTE 0
  espera "three fit rows" tres_filas_ajuste
  columna $I_PT 0 1 2 3
  clic $POLINOMIO
  espera "the polynomial" polinomio_escrito
  al_portapapeles $'1\n2'
  clic $X_EVAL; pega 134 355 84 24
  compara 1 "$(copia_foco)" "the x to evaluate after the paste"
  clic $EVALUAR
  espera "P(x)" resultado_escrito
  compara 1.0000000 "$(lee_campo $RESULTADO)" "P at the pasted x"
}

# Delete empties the selected block of cells, chosen with the mouse or with
# the arrows, and Backspace a cell that is not being edited; the cells out
# of the blocks keep their text.
caso_borra_bloque() {
  elige $PUNTOS 0
  espera "three points" tres_filas
  columna $X_PT 0 1 2 3
  columna $Y_PT 0 11 12 22
  paso "Delete on y1:y2, chosen with a click and a Shift+click"
  clic $(celda_y 0); teclas Escape
  xdotool keydown shift; clic $(celda_y 1); xdotool keyup shift
  teclas Delete
  paso "Delete on x1:x2, chosen with Shift+Down"
  clic $(celda_x 0); teclas Escape shift+Down Delete
  paso "Backspace on y3, holding 22 and not being edited"
  clic $(celda_y 2); teclas Escape BackSpace
  compara "" "$(celda_exacta $Y_PT 0 0)" "y1"
  compara "" "$(celda_exacta $Y_PT 1 0)" "y2"
  compara "" "$(celda_exacta $Y_PT 2 0)" "y3"
  compara "" "$(celda_exacta $X_PT 0 0)" "x1"
  compara "" "$(celda_exacta $X_PT 1 0)" "x2"
  compara 3 "$(celda_exacta $X_PT 2 0)" "x3, out of the blocks"
}

# After each step the focus waits where the user goes on: the keys typed next
# land in the table or field that step leads to, and Space presses the step
# after it; the program keeps running.
caso_foco_botones() {
  paso "three points: x1, typed down the x column"
  elige $PUNTOS 0
  espera "three points" tres_filas
  local v
  for v in 0 1 2; do escribe $v; teclas Return; done
  compara 2 "$(celda_exacta $X_PT 2 0)" "x3"
  columna $Y_PT 0 1 2 5
  paso "\"Diferencias\": the fit table's first cell"
  clic $DIFERENCIAS
  espera "the differences" diferencias_escritas
  escribe 1; teclas Return; escribe 2; teclas Return
  compara 1 "$(celda_exacta $I_PT 0 0)" "i1"
  compara 0 "$(celda_exacta $X_PT 0 0)" "x1, kept"
  paso "\"Polinomio\": the x to interpolate"
  clic $POLINOMIO
  espera "the polynomial" polinomio_escrito
  escribe 3
  clic $EVALUAR
  espera "P(3)" resultado_escrito
  paso "\"Evaluar\": Space on \"Otro Valor\""
  teclas space
  espera "the result emptied" resultado_vacio
  paso "\"Nuevo Polinomio\": the fit table's first cell"
  clic $NUEVO_POL
  espera "the polynomial emptied" polinomio_vacio
  escribe 2; teclas Return
  compara 2 "$(celda_exacta $I_PT 0 0)" "i1, typed after \"Nuevo Polinomio\""
  paso "\"Nuevos Datos\": x1"
  clic $NUEVOS
  escribe 7; teclas Return
  compara 7 "$(celda_exacta $X_PT 0 0)" "x1, typed after \"Nuevos Datos\""
  paso "\"Mas puntos\": the number of points' choice"
  clic $MAS_PUNTOS
  lista_de 97
  hay_ventana "$TITULO" || falla "the program's window is gone"
}

# One box titled Información with text $1, answered; none after it.
una_caja_sola() {
  compara "$1" "$(texto_caja Información)" "box text"
  acepta_caja Información
  hay_ventana Información && falla "another box after \"$1\""
  echo "ok   the box \"$1\" alone"
}

# An Incremento of 1/0 is no number to step by: the box says so, not that
# the table would be too long.
caso_incremento_infinito() {
  uno_mas_x_cuadrado
  clic $TAB_POL
  espera "the tabulation block" bloque_visible
  clic $DESDE; escribe 0
  clic $HASTA; escribe 1
  clic $INCREMENTO; escribe '1/0'
  clic $TABULAR
  una_caja_sola "Desde, Hasta e Incremento deben ser números finitos."
}

# A filled increment that cannot build the table gets a box that says why;
# an empty one keeps the box it always had.
caso_rechazos() {
  uno_mas_x_cuadrado
  clic $TAB_POL
  espera "the tabulation block" bloque_visible
  clic $DESDE; escribe 0
  clic $HASTA; escribe 1
  local v
  for v in 0 -0.5; do
    paso "Incremento $v"
    clic $INCREMENTO; teclas ctrl+a; escribe "$v"
    clic $TABULAR
    una_caja_sola "El incremento debe ser mayor que 0."
  done
  paso "Incremento 0.000001 on [0, 1]: 1000001 rows"
  clic $INCREMENTO; teclas ctrl+a; escribe 0.000001
  clic $TABULAR
  una_caja_sola "La tabla tendría más de 100000 filas. Use un incremento mayor."
  paso "Incremento empty"
  clic $INCREMENTO; teclas ctrl+a BackSpace
  clic $TABULAR
  una_caja_sola "Inserte el parámetro Incremento"
  paso "Incremento 0.25: the table"
  clic $INCREMENTO; escribe 0.25
  clic $TABULAR
  espera "the table drawn" primera_fila_tabulada
  compara 1.0625000 "$(lee_celda $((TABLA_X + 150)) 101 1 1)" "P(0.25)"
}

# "Otro Valor" leaves the focus in the x field: the next x typed lands there,
# and Enter after it leaves the points and the polynomial alone.
caso_sigue() {
  uno_mas_x_cuadrado
  clic $X_EVAL; escribe 2
  clic $EVALUAR
  espera "P(2)" resultado_escrito
  clic $OTRO
  espera "the result emptied" resultado_vacio
  escribe 3; teclas Return
  compara 3 "$(lee_campo $X_EVAL)" "the x typed after \"Otro Valor\""
  compara 2 "$(celda_exacta $X_PT 2 0)" "x3, kept"
  compara 5 "$(celda_exacta $Y_PT 2 0)" "y3, kept"
  compara '1.0000*x^2+1.0000' "$(lee_campo $TEXTO)" "the polynomial, kept"
}

# --- the room the dialog takes, whatever the screen and the window's place

# The client area's size on the screen, as "w h".
tamano() { origen; echo "$cw $ch"; }
# The window's frame, dragged by its title bar $1 pixels sideways, as a user
# moves it; the client origin follows.
arrastra() {
  local x=$((cx + 200)) y=$((cy - 8)) antes=$cx
  xdotool mousemove --sync $x $y mousedown 1
  local i paso=$(($1 / 10))
  for ((i = 1; i <= 10; i++)); do xdotool mousemove --sync $((x + paso * i)) $y; done
  xdotool mouseup 1
  gestor_al_dia
  espera "the window moved by $1" movida "$antes"
}
movida() { origen; ((cx != $1)); }

# On a screen narrower than the tabulation block, the dialog keeps the whole
# block: "Tabular" and Incremento lie inside it, a user moves the window to
# reach them, and "Tabular" tabulates.
caso_tabular_alcanzable() {
  uno_mas_x_cuadrado
  clic $TAB_POL
  espera "the tabulation block" bloque_visible
  local dentro=$((${TABULAR% *} + 30)) incremento=$((${INCREMENTO% *} + 30))
  ((cw >= dentro)) || falla "the dialog is $cw wide: \"Tabular\" (to x $dentro) lies beyond its right edge"
  ((cw >= incremento)) || falla "the dialog is $cw wide: Incremento (to x $incremento) lies beyond its right edge"
  echo "ok   \"Tabular\" and Incremento lie inside the dialog ($cw wide)"
  local tam pantalla
  tam=$(tamano)
  pantalla=$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1]}')
  if ((cx + dentro > pantalla)); then
    paso "the window moved left until \"Tabular\" is on the screen"
    arrastra $((pantalla - 20 - cx - dentro))
    ((cx + dentro < pantalla)) || falla "\"Tabular\" still off the screen (client x $cx)"
    compara "$tam" "$(tamano)" "the client size after the move"
  fi
  clic $DESDE; escribe 0
  clic $HASTA; escribe 1
  clic $INCREMENTO; escribe 0.25
  clic $TABULAR
  espera "the table drawn" primera_fila_tabulada
  compara 1.0625000 "$(lee_celda $((TABLA_X + 150)) 101 1 1)" "P(0.25)"
}

# "Nuevos Datos" shows the point grids from their first row, however far
# down they were scrolled: the x grid's row labels as they first showed.
caso_nuevos_datos_arriba() {
  elige $PUNTOS 7
  espera "ten points" tres_filas
  local etiquetas="5 136 18 190"
  quieto "$trabajo/arriba.png" $etiquetas
  a_celda $X_PT 0 0
  local v
  for v in 1 2 3 4 5 6 7 8 9 10; do escribe $v; teclas Return; done
  columna $Y_PT 0 1 4 9 16 25 36 49 64 81 100
  clic $DIFERENCIAS
  espera "the differences" diferencias_escritas
  paso "the point grids scrolled to their last row"
  a_celda $Y_PT 0 0
  teclas ctrl+End
  espera "the x grid scrolled down" distinto_ahora "$trabajo/arriba.png" $etiquetas
  clic $NUEVOS
  espera "the x grid's first rows after \"Nuevos Datos\"" igual_ahora "$trabajo/arriba.png" $etiquetas
  echo "ok   row 1 at the top after \"Nuevos Datos\""
  compara "" "$(celda_exacta $X_PT 0 0)" "x1, emptied"
}

# A first difference of 10^25 shows all its 26 digits and decimals in its cell.
caso_diferencia_grande() {
  elige $PUNTOS 0
  espera "three points" tres_filas
  columna $X_PT 0 0 1 2
  columna $Y_PT 0 0 '10^25' 0
  clic $DIFERENCIAS
  espera "the differences" diferencias_escritas
  compara 10000000000000000905969664.0000000 "$(lee_celda $Y_PT 0 1)" "first difference 1"
  teclas Down Down Left   # the cursor's frame out of the row read
  origen
  celdas_enteras 103 140 770 153
}

# At start the focus waits in the x grid's first cell, its cursor shown: 1
# and Enter typed at once land there.
caso_inicio_teclado() {
  espera "the cursor in the first cell" con_cursor 28 134 75 25
  echo "ok   the first cell shows the cursor"
  escribe 1; teclas Return
  compara 1 "$(celda_exacta $X_PT 0 0)" "x of point 1"
}
