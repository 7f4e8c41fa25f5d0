# Cardipol through the real toolkit.  Points are the client positions of the
# controls (centre of each); the table point lies in its first cell.
TITULO="Interpolación de Cardipol"
MAS_PUNTOS="73 31" PUNTOS="64 66" TABLA="224 62" CALCULAR="498 31" TEXTO="292 346"
X_EVAL="506 94" EVALUAR="505 133" RESULTADO="508 198" BAD="421 383" ERROR_LBL="309 390"
TAB_POLINOMIO="504 284" DESDE="601 43" HASTA="673 43" INCREMENTO="741 41" TABULAR="813 39"
REJILLA_X=593 REJILLA_Y=64   # the tabulation grid's top-left corner
DECIMALES="82 278" NUEVOS_DATOS="378 425"
REJ_CELDA="668 101"          # in the tabulation grid's first cell

tres_puntos() {
  clic $MAS_PUNTOS
  elige $PUNTOS 0
}

# A box answered, then the dialog has the focus again before keys go to it.
# A box that never comes fails the case here, not in a reading of it.
cierra_caja() {
  espera "a box \"$1\"" hay_ventana "$1"
  acepta_caja "$1"
  espera "the focus back on the dialog" activa_es "$ventana"
}

# (0, 1), (1, 3): P(x) = 2x + 1, and the tabulation block open.
recta_y_bloque() {
  columna $TABLA 0 0 1
  columna $TABLA 1 1 3
  clic $CALCULAR
  compara '2.0000*x^1+1.0000' "$(lee_campo $TEXTO)" "polynomial"
  clic $TAB_POLINOMIO
  espera "the tabulation block" bloque_abierto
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
  # The choice hands the focus to the table, whose framed current cell would
  # read as two cell edges: the cursor goes to the last row first.
  teclas ctrl+End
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
  cierra_caja Error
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

# The points (0, -10^6) and (1, -2 10^6), their polynomial, and the
# tabulation block open with Desde 0, Hasta 1 and the increment $1.
recta_en_bloque() {
  columna $TABLA 0 0 1
  columna $TABLA 1 -1000000 -2000000
  clic $CALCULAR
  compara '-1000000.0000*x^1-1000000.0000' "$(lee_campo $TEXTO)" "polynomial"
  clic $TAB_POLINOMIO
  espera "the tabulation block" bloque_abierto
  clic $DESDE; escribe 0
  clic $HASTA; escribe 1
  clic $INCREMENTO; escribe "$1"
}

# 10,001 rows of -10^6 (x + 1) from 0 to 1 by 0.0001: once the table is drawn,
# ctrl+End in it shows the last row's label 10001, its x and its f(x) whole,
# and the column titles stay where they were (no sideways scroll).
caso_tabla_larga() {
  recta_en_bloque 0.0001
  clic $TABULAR
  paso "the table drawn"
  # the first x, 0.0000, whatever the width of the row labels before it
  espera "the first row of the table" con_texto $((REJILLA_X + 67)) $((REJILLA_Y + 28)) 40 18
  espera "the dialog's size to settle" tamano_quieto
  local ancho=$((cw - REJILLA_X))
  quieto "$trabajo/tabla.png" $REJILLA_X $REJILLA_Y $ancho 380
  # the grid's rows, short of the scroll bar
  local cuerpo
  cuerpo=$(banda_sin_barra $REJILLA_X $REJILLA_Y 370 $((REJILLA_Y + 30)) $((REJILLA_Y + 44))) || exit 1
  clic $((REJILLA_X + 87)) $((REJILLA_Y + 37)); teclas Escape
  captura "$trabajo/antes.png"
  paso "ctrl+End: the last row"
  teclas ctrl+End
  antes_de_editar $cuerpo
  teclas F2
  compara -1999999.9999999 "$(copia_foco)" "f(x) in the last row"
  cierra_editor $cuerpo
  teclas Left
  antes_de_editar $cuerpo
  teclas F2
  compara 1.0000 "$(copia_foco)" "x in the last row"
  cierra_editor $cuerpo
  teclas Right
  quieto "$trabajo/tabla.png" $REJILLA_X $REJILLA_Y $ancho 380
  # above the bottom few rows of pixels, where GTK draws its overlay scroll bar
  ultima_etiqueta_entera $REJILLA_X $((REJILLA_Y + 26)) $((REJILLA_Y + 374))
  # The current cell is the last row's f(x): its frame bounds the row and the
  # last column (GTK's overlay scroll bar comes and goes to the right of it).
  local y0 y1 x0 x1
  read -r y0 y1 x0 x1 <<<"$(marco_del_cursor $REJILLA_X $((REJILLA_Y + 26)) $ancho 348)"
  ((y0 >= 0 && y1 - y0 > 10 && x1 - x0 > 50)) ||
    falla "the current cell shows no whole frame (rows $y0..$y1, columns $x0..$x1): the cell is cut"
  # the frame, drawn inside the cell, would hide the room after the text
  teclas Left
  quieto "$trabajo/tabla.png" $REJILLA_X $REJILLA_Y $((x1 + 1 - REJILLA_X)) 380
  local titulos
  titulos=$(banda_sin_barra $REJILLA_X $REJILLA_Y 25 $((y0 + 3)) $((y1 - 3))) || exit 1
  recorta "$trabajo/antes.png" $titulos "$trabajo/titulos.png"
  igual_ahora "$trabajo/titulos.png" $titulos ||
    falla "the column titles moved: the table scrolled sideways"
  echo "ok   the column titles stay where they were"
  celdas_enteras $REJILLA_X $((y0 + 3)) $((x1 + 1)) $((y1 - 3))
}
bloque_abierto() { origen; ((cw >= 783 + 60)); }
tamano_quieto() { local antes="$cw $ch"; sleep 0.5; origen; [ "$cw $ch" = "$antes" ]; }
# The black frame of a grid's current cell within client x y w h: its top
# and bottom rows of pixels (black across the cell), then its left and right
# columns (black from top to bottom).
marco_del_cursor() {
  pixeles - "$@" | awk '$3 + $4 + $5 < 60 {n++; px[n] = $1; py[n] = $2; f[$2]++}
    END {t = b = l = r = -1
      for (y in f) if (f[y] >= 50) { if (t < 0 || y + 0 < t) t = y + 0; if (y + 0 > b) b = y + 0 }
      for (i = 1; i <= n; i++) if (py[i] >= t && py[i] <= b) c[px[i]]++
      for (x in c) if (c[x] >= b - t - 1) { if (l < 0 || x + 0 < l) l = x + 0; if (x + 0 > r) r = x + 0 }
      print t, b, l, r}'
}

# Tab from the control before a grid starts at its first cell, Shift+Tab from
# the one after it at its last, wherever its cursor was left.
caso_tab_rejilla() {
  paso "the points: Tab from \"Mas puntos\""
  a_celda $TABLA 1 1
  clic $NUEVOS_DATOS
  enfoca $MAS_PUNTOS
  teclas Tab   # past the disabled choice
  escribe 5; teclas Return
  compara 5 "$(lee_celda $TABLA 0 0)" "x1 typed after Tab"
  paso "the points: Shift+Tab from \"Calcular\""
  a_celda $TABLA 0 1
  clic $CALCULAR
  cierra_caja Error
  enfoca $CALCULAR
  teclas shift+Tab
  escribe 7; teclas Return
  compara 7 "$(lee_celda $TABLA 1 1)" "y2 typed after Shift+Tab"
  compara 5 "$(lee_celda $TABLA 0 0)" "x1 kept"

  paso "the table: Tab from \"Tabular\""
  clic $NUEVOS_DATOS
  recta_y_bloque
  clic $DESDE; escribe 0
  clic $HASTA; escribe 1
  clic $INCREMENTO; escribe 0.5
  clic $TABULAR
  espera "the table drawn" con_texto $((REJILLA_X + 67)) $((REJILLA_Y + 28)) 40 18
  a_celda $REJ_CELDA 2 0
  clic $TABULAR
  teclas Tab
  escribe 9; teclas Return
  compara 9 "$(lee_celda $REJ_CELDA 0 0)" "the first cell typed after Tab"
  compara 1.0000 "$(lee_celda $REJ_CELDA 2 0)" "the cell clicked before, kept"
  paso "the table: Shift+Tab from \"Mas puntos\", round from the end"
  a_celda $REJ_CELDA 1 0
  # Shift+Tab from the first point cell leaves for "Mas puntos"
  a_celda $TABLA 0 0
  teclas shift+Tab shift+Tab
  escribe 8; teclas Return
  compara 8 "$(lee_celda $REJ_CELDA 13 1)" "the last cell typed after Shift+Tab"
  compara 0.5000 "$(lee_celda $REJ_CELDA 1 0)" "the cell clicked before, kept"
}

# "1<newline>2" pasted into a point cell and into the x to evaluate: both keep
# 1, which the polynomial and its value show was read.
caso_pega_linea() {
  printf '1\n2' | xclip -i -selection clipboard
  espera "the clipboard" clip_es $'1\n2'
  columna $TABLA 0 0
  a_celda $TABLA 1 0
  teclas F2; pega 216 81 40 12; teclas Return
  compara 1 "$(lee_celda $TABLA 1 0)" "x2 pasted"
  columna $TABLA 1 1 3
  clic $CALCULAR
  compara '2.0000*x^1+1.0000' "$(lee_campo $TEXTO)" "polynomial through (0, 1) and (1, 3)"
  printf '1\n2' | xclip -i -selection clipboard
  espera "the clipboard" clip_es $'1\n2'
  clic $X_EVAL
  pega 456 82 100 24
  compara 1 "$(copia_foco)" "the x pasted"
  clic $EVALUAR
  compara 3.0000000000 "$(lee_campo $RESULTADO)" "P(1)"
}

# Delete empties a block chosen with the mouse and one chosen with the
# keyboard, Backspace a single cell; "Calcular" then lists the empty cells.
caso_borra_bloque() {
  clic $MAS_PUNTOS
  elige $PUNTOS 1
  columna $TABLA 0 11 22 33 44
  columna $TABLA 1 55 66 77 88
  paso "click and shift+click from (1,1) to (2,2), Delete"
  local c2
  espera "the second column of the point table" segunda_columna
  a_celda $TABLA 0 0
  xdotool keydown shift; clic $c2 87; xdotool keyup shift
  teclas Delete
  paso "shift+Down from (3,2) to (4,2), Delete"
  a_celda $TABLA 2 1
  teclas shift+Down Delete
  paso "Backspace on (3,1)"
  a_celda $TABLA 2 0
  teclas BackSpace
  clic $CALCULAR
  cierra_caja Error
  # listed column by column
  compara "(1,1) (2,1) (3,1) (1,2) (2,2) (3,2) (4,2) " "$(lee_campo $BAD)" "the empty cells"
  compara 44 "$(lee_celda $TABLA 3 0)" "x4 kept"
}

# c2: the centre of the point table's second column, from the edges the
# screen shows on row 1.
segunda_columna() {
  c2=$(celdas 189 52 414 72 | awk '$2 - $1 >= 20 {n++; if (n == 2) print int(($1 + $2) / 2)}')
  [ -n "$c2" ]
}

# After each step the focus waits where the user goes on: the keys typed next
# land in the table or field that step leads to, and Space presses the step
# after it; the program keeps running.
caso_foco_botones() {
  paso "\"Mas puntos\": the number of points, where Down picks 3"
  clic $MAS_PUNTOS
  teclas Down
  paso "the number of points: x1, typed down the x column"
  local v
  for v in 0 1 2; do escribe $v; teclas Return; done
  compara 2 "$(lee_celda $TABLA 2 0)" "x3 typed after the choice"
  columna $TABLA 1 1 3 7
  paso "\"Calcular\": the x to evaluate"
  clic $CALCULAR
  escribe 1.5
  clic $EVALUAR
  paso "\"Evaluar\": Space on \"Otro Valor\", then the x"
  teclas space
  escribe 2
  clic $EVALUAR
  compara 7.0000000000 "$(lee_campo $RESULTADO)" "P(2)"
  paso "the decimal choice with a point emptied: the cell the list names"
  a_celda $TABLA 0 0
  teclas Delete
  elige $DECIMALES 2
  cierra_caja Error
  escribe 0; teclas Return
  clic $CALCULAR
  compara '1.000*x^2+1.000*x^1+1.000' "$(lee_campo $TEXTO)" "polynomial with x1 typed again"
  kill -0 "$prog_pid" 2>/dev/null || falla "the program ended"
  echo "ok   the program runs on"
}

# A filled increment refused says why; an empty one still asks for it. A
# refused table leaves the grid empty.
caso_rechazos() {
  recta_y_bloque
  clic $DESDE; escribe 0
  clic $HASTA; escribe 1
  clic $INCREMENTO; escribe 0.5
  clic $TABULAR
  espera "the table drawn" con_texto $((REJILLA_X + 67)) $((REJILLA_Y + 28)) 40 18
  local inc texto
  for inc in 0 -1 0.000001 ''; do
    case $inc in
      0 | -1) texto="El incremento debe ser mayor que 0." ;;
      0.000001) texto="La tabla tendría más de 100000 filas. Use un incremento mayor." ;;
      '') texto="Inserte el parámetro incremento" ;;
    esac
    clic $INCREMENTO; teclas ctrl+a BackSpace
    [ -z "$inc" ] || escribe "$inc"
    clic $TABULAR
    espera "a box \"Información\"" hay_ventana Información
    compara "$texto" "$(texto_caja Información)" "the box for the increment \"$inc\""
    cierra_caja Información
  done
  # the first x cell, inside its lines
  espera "the refused table cleared" sin_texto $((REJILLA_X + 30)) $((REJILLA_Y + 28)) 60 18
  echo "ok   the table is empty"
}

# "Otro Valor" leaves the focus in the x field: the next x typed lands there,
# and Enter after it opens no list.
OTRO_VALOR="503 238"
caso_sigue() {
  columna $TABLA 0 0 1
  columna $TABLA 1 1 3
  clic $CALCULAR
  compara '2.0000*x^1+1.0000' "$(lee_campo $TEXTO)" "polynomial"
  clic $X_EVAL; escribe 1
  clic $EVALUAR
  clic $OTRO_VALOR
  escribe 2; teclas Return
  # a list would be up by the time the field is read
  sincroniza
  hay_menu && falla "a list opened"
  echo "ok   no list"
  compara 2 "$(lee_campo $X_EVAL)" "the x typed after \"Otro Valor\""
}

# --- the room a table takes

# The window moved by $1 pixels sideways, as a user drags it: the client
# origin read again once the manager has moved it (it places the frame, a
# few pixels off the request).
mueve_ventana() {
  local antes=$cx
  xdotool windowmove --relative "$ventana" "$1" 0
  espera "the window moved by $1" movida $((antes + $1))
}
movida() { origen; (((cx - $1) * (cx - $1) <= 400)); }

# A long typed point reads whole once "Calcular" has read it: its column
# widens (past the table's room the table scrolls sideways to it).
caso_punto_largo() {
  local largo='1/(1+25*(-7/9)^2)'
  columna $TABLA 0 "$largo" 1
  columna $TABLA 1 1 3
  clic $CALCULAR
  [ -n "$(lee_campo $TEXTO)" ] || falla "no polynomial"
  # row 1 of the point table, short of the controls on its right
  quieto "$trabajo/fila.png" 189 52 250 20
  local x
  x=$(celdas 189 52 440 72 | head -n 1)
  [ -n "$x" ] || falla "no cell seen in row 1 of the point table"
  read -r izq der tinta ult <<<"$x"
  ((tinta > 0 && ult < der - 2)) || falla "x1 is cut: its cell $izq..$der has ink up to $ult"
  echo "ok   x1 reads whole in its cell $izq..$der (ink up to $ult)"
  compara "$largo" "$(lee_celda $TABLA 0 0)" "x1 as typed"
}

# The row labels of the tabulation grid's first 13 rows.
ETIQUETAS="$((REJILLA_X + 2)) $((REJILLA_Y + 27)) 20 325"

# The tabulation shown again after "Mas puntos" starts at its first row, even
# when it was left scrolled down.
caso_tabla_al_inicio() {
  recta_y_bloque
  clic $DESDE; escribe 0
  clic $HASTA; escribe 3
  clic $INCREMENTO; escribe 0.1
  clic $TABULAR
  espera "the table drawn" con_texto $((REJILLA_X + 67)) $((REJILLA_Y + 28)) 40 18
  quieto "$trabajo/etiquetas.png" $ETIQUETAS
  paso "ctrl+End in the table of 31 rows"
  # a click on a cell other than the current one opens no editor
  clic 668 126; teclas ctrl+End
  espera "the table scrolled down" distinto_ahora "$trabajo/etiquetas.png" $ETIQUETAS
  paso "\"Mas puntos\", the points again, the block again"
  clic $MAS_PUNTOS
  recta_y_bloque
  quieto "$trabajo/ahora-etiquetas.png" $ETIQUETAS
  compare -metric AE "$trabajo/etiquetas.png" "$trabajo/ahora-etiquetas.png" null: 2>/dev/null ||
    falla "the table shown again does not start at row 1"
  echo "ok   the table shown again starts at row 1"
}

# Tabulated with the window 400 px to the right, partly off the screen, then
# moved back: x and f(x) of the table read whole, the room taken wherever
# the window stood.
caso_tabla_movida() {
  recta_en_bloque 0.25
  # 200 px past the screen's left edge: moved 400 px right, the grid's first
  # cells and "Tabular" show, and the grid's room up to the screen's edge is
  # short of the table
  mueve_ventana $((-200 - cx))
  local x0=$cx
  paso "moved 400 px right, \"Tabular\", moved back"
  mueve_ventana 400
  clic $TABULAR
  espera "the table drawn" con_texto $((REJILLA_X + 67)) $((REJILLA_Y + 28)) 40 18
  espera "the dialog's size to settle" tamano_quieto
  mueve_ventana $((x0 - cx))
  # rows 1 and 5 (the widest f(x))
  local fila y
  for fila in 0 4; do
    y=$((REJILLA_Y + 25 + 25 * fila))
    quieto "$trabajo/fila.png" $REJILLA_X $((y + 3)) $((cw - REJILLA_X)) 18
    celdas_enteras $REJILLA_X $((y + 5)) $cw $((y + 19))
    (($(celdas $REJILLA_X $((y + 5)) $cw $((y + 19)) | awk '$3 > 0' | wc -l) == 2)) ||
      falla "x and f(x) of row $((fila + 1)) do not both show"
  done
  compara -2000000.0000000 "$(lee_celda $REJ_CELDA 4 1)" "f(x) in row 5"
}

# At start the focus waits in the point table's first cell, its cursor shown:
# 1 and Enter typed at once land there.
caso_inicio_teclado() {
  espera "the cursor in the first cell" con_cursor 214 50 100 25
  echo "ok   the first cell shows the cursor"
  escribe 1; teclas Return
  compara 1 "$(celda_exacta $TABLA 0 0)" "x of point 1"
}
