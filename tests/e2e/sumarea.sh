# Sumarea through the real toolkit.  Points are the client positions of the
# dialog's controls (centre of each control).
TITULO=Sumarea
FUNCION="100 50" DESDE="38 103" HASTA="106 103" INCREMENTO="174 103" N="249 104"
TABULAR="323 103" MODIFICAR="434 104" MODO_N="25 162"
TRAPECIO="49 194" SIMPSON13="50 318" SIMPSON38="336 192"
FUNCION_MODO="610 14" PUNTOS_MODO="590 43" PREPARAR="673 70" MODIFICAR_TABLA="673 102"
T_Y0="204 197" T_YN="205 228" T_S="206 257" T_RES="206 287"
S_Y0="205 320" S_YN="205 353" S_S4="205 384" S_S2="205 416" S_RES="205 449"

caso_ejemplo() {
  paso "x^2 on [0, 1] by 0.25"
  clic $FUNCION; escribe 'x^2'
  clic $DESDE; escribe 0
  clic $HASTA; escribe 1
  clic $INCREMENTO; escribe 0.25
  clic $TABULAR
  espera_tabla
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

# The function, the three parameters, the step mode and "Tabular" in reading order.
caso_tab() {
  clic $FUNCION; escribe 'x^2'
  teclas Tab; escribe 0
  teclas Tab; escribe 1
  teclas Tab; escribe 0.25
  compara 'x^2' "$(lee_campo $FUNCION)" "function"
  compara 0 "$(lee_campo $DESDE)" "Desde"
  compara 1 "$(lee_campo $HASTA)" "Hasta"
  compara 0.25 "$(lee_campo $INCREMENTO)" "Incremento"
  # The step-mode pair is one stop between Incremento and "Tabular".
  clic $INCREMENTO; teclas End Tab Tab Return
  espera_tabla
  clic $TRAPECIO
  compara 0.343750000 "$(lee_campo $T_RES)" "trapezoid result after Tab to Tabular"
}

# A window of 838 x 570 opened in the middle of the 1280 x 1024 screen.
caso_centrada() {
  local l r t b ox oy ow oh
  IFS=', ' read -r l r t b <<<"$(xprop -id "$ventana" _NET_FRAME_EXTENTS | sed 's/.*= *//')"
  ox=$((cx - l)) oy=$((cy - t)) ow=$((cw + l + r)) oh=$((ch + t + b))
  echo "window at ($ox, $oy), $ow x $oh"
  local dx=$((ox + ow / 2 - 640)) dy=$((oy + oh / 2 - 512))
  ((dx * dx <= 256 && dy * dy <= 256)) || falla "the window's centre is ($dx, $dy) away from the screen's"
  echo "ok   centred within ($dx, $dy)"
}

ERROR_RECT="128 2 38 26"
caso_colores() {
  espera "the disabled \"Error:\" in grey" sin_color $ERROR_RECT red
  echo "ok   disabled \"Error:\" is grey"
  clic $FUNCION; escribe 'señ(x)'
  clic $DESDE; escribe 0; clic $HASTA; escribe 1; clic $INCREMENTO; escribe 0.25
  clic $TABULAR
  acepta_caja Error
  espera "the enabled \"Error:\" in red" con_color $ERROR_RECT red
  echo "ok   enabled \"Error:\" is red"
}

caso_explicacion() {
  clic $FUNCION; escribe 'señ(x)'
  clic $DESDE; escribe 0; clic $HASTA; escribe 1; clic $INCREMENTO; escribe 0.25
  clic $TABULAR
  acepta_caja Error
  local t
  t=$(muestra_inicio 168 1 361 30)
  case $t in 17.*) echo "ok   the explanation \"$t\" shows its start" ;;
    *) falla "the explanation field holds \"$t\"" ;; esac
}

# f(x) of 100 and more in the table: the whole number shows in its cell.
caso_tabla_legible() {
  clic $FUNCION; escribe 'x+100'
  clic $DESDE; escribe 0; clic $HASTA; escribe 1; clic $INCREMENTO; escribe 0.25
  clic $TABULAR
  espera_tabla
  compara 100.000000000 "$(lee_celda 613 157 0 1)" "f(0)"
  ultima_celda_entera 578 148 $cw 166
}

# The screenshot tool with a box open: the box's face is drawn, not black.
caso_captura() {
  clic $TABULAR
  local id
  id=$(espera_caja "Información")
  local bx by bw bh
  bx=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $NF}')
  by=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $NF}')
  bw=$(xwininfo -id "$id" | awk '/^ *Width:/ {print $NF}')
  bh=$(xwininfo -id "$id" | awk '/^ *Height:/ {print $NF}')
  bash "$raiz/tools/screenshot.sh" --screen "$trabajo/herramienta.png" >/dev/null || falla "the screenshot tool failed"
  local media
  media=$(convert "$trabajo/herramienta.png" -crop "${bw}x${bh}+${bx}+${by}" +repage -colorspace Gray -format '%[fx:mean]' info:)
  awk -v m="$media" 'BEGIN {exit !(m > 0.5)}' || falla "the box is drawn dark (mean $media)"
  echo "ok   the box is drawn (mean brightness $media)"
  compara "Inserte una función" "$(texto_caja "Información")" "box text"
}

# In the n mode the derived Incremento 0.3333 shows whole in its field.
caso_incremento_legible() {
  clic $MODO_N
  clic $FUNCION; escribe 'x^2'
  clic $DESDE; escribe 0
  clic $HASTA; escribe 1
  clic $N; escribe 3
  clic $TABULAR
  compara 3 "$(lee_campo $N)" "n"
  campo_entero 144 96 110
}

# The grid's first row has text in two cells (x and f(x)): the table a
# handler wrote is on the screen, in the layout it left.
primera_fila_escrita() {
  [ "$(celdas $((578 + 2)) 152 $((cw - 1)) 163 | awk '$3 > 0' | wc -l)" -ge "${1:-2}" ]
}
# Waits for the table to be drawn and to settle, the window grown with it: a
# window still growing shows the grid anew, so its width is read again until
# the grid settles at the width read.  $1: the cells with text the first row
# shows whole (2; 1 where f(x) runs past the window, to scroll to).
espera_tabla() {
  espera "the table drawn" primera_fila_escrita "${1:-2}"
  local ancho=-1 vueltas=0
  while ((ancho != cw)); do
    ((vueltas++ < E2E_ESPERA)) || falla "the window kept changing its width"
    ancho=$cw
    quieto "$trabajo/rejilla.png" 578 120 $((cw - 578)) 375
    origen
  done
}

# The largest n, 100000, shows whole in its field, and in the table of its
# 100001 rows the last row's number shows whole beside its cells.
caso_n_entero() {
  clic $MODO_N
  clic $FUNCION; escribe x
  clic $DESDE; escribe 0
  clic $HASTA; escribe 1
  clic $N; escribe 100000
  compara 100000 "$(muestra_todo 213 89 60 30)" "n"
  campo_entero 213 96 110
  clic $TABULAR
  espera_tabla
  paso "the last row of the table"
  a_celda 690 157 0 1   # in the x column however wide the labels are
  teclas ctrl+End F2
  compara 1.000000000 "$(copia_foco)" "f(x) in the last row"
  teclas Escape
  quieto "$trabajo/rejilla.png" 578 120 238 375
  # above the bottom few rows of pixels, where GTK draws its overlay scroll bar
  ultima_etiqueta_entera 578 146 489
}

# A table of 10001 rows: at its end the last row's label, x and f(x) show
# whole side by side, and going there scrolls no column out of sight (the
# column titles stay where they were).
caso_tabla_larga() {
  clic $MODO_N
  clic $FUNCION; escribe 'x^2'
  clic $DESDE; escribe 0
  clic $HASTA; escribe 1
  clic $N; escribe 10000
  clic $TABULAR
  espera_tabla
  clic 690 157; teclas Escape
  local titulos
  titulos=$(banda_sin_barra 578 120 25 152 163) || exit 1
  quieto "$trabajo/titulos.png" $titulos
  paso "the end of the table"
  teclas ctrl+End F2
  compara 1.000000000 "$(copia_foco)" "f(x) in the last row"
  teclas Escape
  quieto "$trabajo/rejilla.png" 578 120 $((cw - 578)) 375
  espera "the column titles where they were" igual_ahora "$trabajo/titulos.png" $titulos
  echo "ok   the column titles did not move"
  local r abajo
  r=$(ultima_etiqueta_entera 578 146 494) || exit 1
  echo "$r"
  abajo=$(sed -n 's/.*ending at y \([0-9]*\) .*/\1/p' <<<"$r")
  [ -n "$abajo" ] || falla "no last row found"
  celdas_enteras 578 $((abajo - 9)) $((cw - 1)) $((abajo - 1))
  # x and f(x), each closed by its grid line inside the window
  local vistas
  vistas=$(celdas 578 $((abajo - 9)) $((cw - 1)) $((abajo - 1)) | awk -v fin=$((cw - 1)) '$3 > 0 && $2 < fin' | wc -l)
  ((vistas == 2)) || falla "the last row shows $vistas whole cells with text, not x and f(x)"
  echo "ok   x and f(x) of the last row end inside the window"
  teclas Left F2
  compara 1.00000 "$(copia_foco)" "x in the last row"
  teclas Escape
}

# --- the table of points, the focus, pastes and refusals

# Client point in the middle of the cell (row $1, column $2) while the table
# has its 14 rows: labels 25 wide, the x column 100, the f(x) column more.
celda() { echo $((578 + 26 + 100 * $2 + 50)) $((120 + 26 + 25 * $1 + 12)); }
# The exact text of the cell (row $1, column $2).
texto_celda() { celda_exacta $(celda 0 0) "$1" "$2"; }

# The first row shows some text (the x column "Preparar Tabla" writes).
primera_x_escrita() {
  [ "$(celdas $((578 + 2)) 152 $((cw - 1)) 163 | awk '$3 > 0' | wc -l)" -ge 1 ]
}
sin_tabla() { ! primera_x_escrita; }
espera_puntos() { espera "the x column drawn" primera_x_escrita; }

# Points on [0, $1] by 0.5, prepared: the x column drawn.
prepara_puntos() {
  clic $PUNTOS_MODO
  clic $DESDE; teclas ctrl+a; escribe 0
  clic $HASTA; teclas ctrl+a; escribe "$1"
  clic $INCREMENTO; teclas ctrl+a; escribe 0.5
  clic $PREPARAR
  espera_puntos
}

# Tab from the control before the table starts at its first cell, Shift+Tab
# from "Salir" after it at its last, whichever cell was clicked before; in the
# function mode and in the table of points.
caso_tab_rejilla() {
  paso "function mode: Tab from \"Insertar una función\", B7 clicked before"
  clic $(celda 6 1); teclas Escape
  clic $FUNCION_MODO
  teclas Tab; escribe 9; teclas Return
  compara 9 "$(texto_celda 0 0)" "A1 after Tab"
  compara "" "$(texto_celda 6 1)" "B7"
  paso "function mode: Shift+Tab from \"Salir\", B7 clicked before"
  clic $(celda 6 1); teclas Escape
  clic $FUNCION; teclas shift+Tab   # round to "Salir", the last control
  teclas shift+Tab; escribe 8; teclas Return
  compara 8 "$(texto_celda 13 1)" "B14 after Shift+Tab"
  compara "" "$(texto_celda 6 1)" "B7"

  paso "points: Tab from \"Modificar Tabla\", B2 clicked before"
  prepara_puntos 1
  clic $(celda 1 1); teclas Escape
  enfoca $MODIFICAR_TABLA
  teclas Tab; escribe 7; teclas Return
  compara 7 "$(texto_celda 0 0)" "A1 after Tab"
  compara "" "$(texto_celda 1 1)" "B2"
  paso "points: Shift+Tab from \"Salir\", B2 clicked before"
  clic $(celda 1 1); teclas Escape
  clic $DESDE; teclas shift+Tab   # round to "Salir"
  teclas shift+Tab; escribe 6; teclas Return
  compara 6 "$(texto_celda 13 1)" "B14 after Shift+Tab"
  compara "" "$(texto_celda 1 1)" "B2"
}

# A paste of two lines keeps the first: in Hasta and in an ordinate's cell
# editor the text held, and the one the rules read, is "1".
caso_pega_linea() {
  paso "Hasta"
  al_portapapeles $'1\n2'
  clic $HASTA; pega 79 91 54 24
  compara 1 "$(copia_foco)" "Hasta after the paste"
  clic $FUNCION; escribe x
  clic $DESDE; escribe 0
  clic $INCREMENTO; escribe 0.25
  clic $TABULAR
  espera_tabla
  clic $TRAPECIO
  compara 0.500000000 "$(lee_campo $T_RES)" "the integral of x from 0 to the pasted Hasta"
  paso "the ordinate in B1"
  prepara_puntos 1
  al_portapapeles $'1\n2'
  a_celda $(celda 0 0) 0 1
  local x y
  read -r x y <<<"$(celda 0 1)"
  teclas F2 ctrl+a; pega $((x - 45)) $((y - 6)) 90 12; teclas Return
  escribe 1; teclas Return; escribe 1; teclas Return
  compara 1 "$(texto_celda 0 1)" "B1 after the paste"
  clic $TRAPECIO
  compara 1.000000000 "$(lee_campo $T_Y0)" "y[0], read from B1"
  compara 1.000000000 "$(lee_campo $T_RES)" "the trapezoid over 1, 1, 1"
}

# Delete empties the selected block of cells, chosen with the mouse or with
# the arrows, and Backspace a cell that is not being edited; the cells out of
# the blocks keep their text.
caso_borra_bloque() {
  prepara_puntos 1.5
  columna $(celda 0 0) 1 4 5 6 7
  paso "Delete on A1:B2, chosen with Shift+click"
  clic $(celda 0 0); teclas Escape
  xdotool keydown shift; clic $(celda 1 1); xdotool keyup shift
  teclas Delete
  paso "Delete on A3:B3, chosen with Shift+Right"
  clic $(celda 2 0); teclas Escape shift+Right Delete
  paso "Backspace on B6, holding 75 and not being edited"
  a_celda $(celda 0 0) 5 1
  escribe 75; teclas Return Up BackSpace
  local rc
  for rc in "0 0" "0 1" "1 0" "1 1" "2 0" "2 1" "5 1"; do
    compara "" "$(texto_celda $rc)" "cell ($rc)"
  done
  compara 1.50000 "$(texto_celda 3 0)" "A4, out of the blocks"
  compara 7 "$(texto_celda 3 1)" "B4, out of the blocks"
}

# After each step the focus waits where the user goes on: the keys typed next
# land in the field that step leads to, and Space presses the step after it.
caso_foco_botones() {
  paso "at start: the function"
  escribe 'x^2'
  compara 'x^2' "$(lee_campo $FUNCION)" "the function typed at start"
  clic $DESDE; escribe 0; clic $HASTA; escribe 1; clic $INCREMENTO; escribe 0.3
  paso "\"Tabular\" refused with Hasta missed: Incremento"
  clic $TABULAR
  acepta_caja Atención
  espera "the focus back on the dialog" activa_es "$ventana"
  teclas ctrl+a; escribe 0.25
  paso "\"Modificar Parámetros\": the function"
  clic $MODIFICAR
  compara 'x^2' "$(copia_foco)" "the focused field: the function"
  paso "\"Tabular\": Space on \"Trapecio\""
  clic $TABULAR
  espera_tabla
  teclas space
  compara 0.343750000 "$(lee_campo $T_RES)" "trapezoid result"
  paso "\"Modificar Tabla\": Desde"
  prepara_puntos 1
  clic $MODIFICAR_TABLA
  espera "the table emptied" sin_tabla
  compara 0 "$(copia_foco)" "the focused field: Desde"
  hay_ventana "$TITULO" || falla "the program's window is gone"
}

# One box titled Información with text $1, answered; none after it.
una_caja_sola() {
  compara "$1" "$(texto_caja "Información")" "box text"
  acepta_caja "Información"
  hay_ventana "Información" && falla "another box after \"$1\""
  hay_ventana "Atención" && falla "the gap's box after \"$1\""
  echo "ok   the box \"$1\" alone"
}

# Refusals of filled fields, each box saying why; Desde above Hasta keeps the
# box it always had.
caso_rechazos() {
  clic $FUNCION; escribe x
  clic $DESDE; escribe 0
  clic $HASTA; escribe 1
  local v
  for v in 0 -0.5; do
    paso "Incremento $v"
    clic $INCREMENTO; teclas ctrl+a; escribe "$v"
    clic $TABULAR
    una_caja_sola "El incremento debe ser mayor que 0."
    clic $MODIFICAR
  done
  paso "Incremento 0.000001 on [0, 1]: 1000001 rows"
  clic $INCREMENTO; teclas ctrl+a; escribe 0.000001
  clic $TABULAR
  una_caja_sola "La tabla tendría más de 100001 filas. Use un incremento mayor."
  clic $MODIFICAR
  paso "Desde above Hasta"
  clic $DESDE; teclas ctrl+a; escribe 2
  clic $INCREMENTO; teclas ctrl+a; escribe 0.25
  clic $TABULAR
  compara "No se ha alcanzado límite superior. Verifique Incremento." "$(texto_caja "Atención")" "box text"
  acepta_caja "Atención"
  clic $MODIFICAR
  clic $DESDE; teclas ctrl+a; escribe 0

  clic $MODO_N
  paso "n 100001"
  clic $N; teclas ctrl+a; escribe 100001
  clic $TABULAR
  una_caja_sola "n no puede ser mayor que 100000."
  clic $MODIFICAR
  paso "n 0"
  clic $N; teclas ctrl+a; escribe 0
  clic $TABULAR
  una_caja_sola "n debe ser un número mayor o igual que 1."
  clic $MODIFICAR
  for v in abc 2*5 10.5; do
    paso "n $v"
    clic $N; teclas ctrl+a; escribe "$v"
    clic $TABULAR
    una_caja_sola "n debe ser un número entero, por ejemplo 100."
    clic $MODIFICAR
  done
  paso "the rules with an n they cannot use"
  clic $N; teclas ctrl+a; escribe 6
  clic $TABULAR
  espera_tabla
  clic $N; teclas ctrl+a; escribe 5
  clic $SIMPSON13
  una_caja_sola "Simpson 1/3 necesita un n par."
  clic $N; teclas ctrl+a; escribe 4
  clic $SIMPSON38
  una_caja_sola "Simpson 3/8 necesita un n múltiplo de 3."

  paso "points, Incremento 0"
  clic $PUNTOS_MODO
  clic $INCREMENTO; teclas ctrl+a; escribe 0
  clic $PREPARAR
  una_caja_sola "El incremento debe ser mayor que 0."
}

# "Preparar Tabla" leaves the focus in the first ordinate's cell: the value
# typed lands there, and Enter after it keeps the table.
caso_sigue() {
  clic $PUNTOS_MODO
  clic $DESDE; escribe 0
  clic $HASTA; escribe 1
  clic $INCREMENTO; escribe 0.5
  clic $PREPARAR
  espera_puntos
  escribe 2.1; teclas Return
  compara 2.1 "$(texto_celda 0 1)" "B1, typed after \"Preparar Tabla\""
  compara 0.00000 "$(texto_celda 0 0)" "A1, kept"
  compara 1.00000 "$(texto_celda 2 0)" "A3, kept"
}

# Choosing "Insertar una función" while it is chosen changes nothing: the n
# typed again after "Modificar Parámetros" (which empties it) is the n used.
caso_reeleccion() {
  clic $FUNCION; escribe 'x^2'
  clic $DESDE; escribe 0
  clic $HASTA; escribe 1
  clic $MODO_N
  clic $N; escribe 4
  clic $TABULAR
  espera_tabla
  clic $MODIFICAR
  clic $FUNCION_MODO
  clic $N; escribe 5
  clic $TABULAR
  espera_tabla
  compara 5 "$(lee_campo $N)" "n"
  compara 1.00000 "$(texto_celda 5 0)" "x of the sixth row"
  compara "" "$(texto_celda 6 0)" "the seventh row"
}

# --- room that follows the content, never the window's position

# Moved 400 px right, partly off a small screen, before "Tabular" and back
# after it: x and f(x) of the first row read whole inside the window, as they
# do in place.
caso_movida() {
  clic $FUNCION; escribe 'x^2'
  clic $DESDE; escribe 0; clic $HASTA; escribe 5; clic $INCREMENTO; escribe 1
  mueve_ventana 400 0
  clic $TABULAR
  mueve_ventana -400 0
  espera_tabla
  compara 25.000000000 "$(lee_celda 613 157 5 1)" "f(5)"
  local vistas
  vistas=$(celdas 578 152 $((cw - 1)) 163 | awk -v fin=$((cw - 1)) '$3 > 0 && $2 < fin' | wc -l)
  ((vistas == 2)) || falla "the first row shows $vistas whole cells with text, not x and f(x)"
  celdas_enteras 578 152 $((cw - 1)) 163
  ultima_celda_entera 578 152 $((cw - 1)) 163
}

# exp(60) has 27 digits before its 9 decimals: no column cap cuts them, and
# where the screen is too narrow for the whole column the cursor moved right
# scrolls the grid to the last decimals, x still beside them.
caso_exp60() {
  clic $FUNCION; escribe 'exp(x)'
  clic $DESDE; escribe 60; clic $HASTA; escribe 62; clic $INCREMENTO; escribe 1
  clic $TABULAR
  espera_tabla 1
  a_celda 613 157 0 0
  teclas Right F2
  local t
  t=$(copia_foco)
  teclas Escape
  [ ${#t} -eq 37 ] && [ "${t: -10}" = ".000000000" ] || falla "f(60) reads \"$t\", not 27 digits and 9 decimals"
  echo "ok   f(60) is $t"
  # the second row, clear of the cursor's frame: x stays beside its f(x)
  quieto "$trabajo/rejilla.png" 578 120 $((cw - 578)) 100
  # A screen a few pixels too narrow for the grid leaves it scrolling
  # sideways, and its bar below the rows says so: f(x) is read scrolled to
  # its end, x still beside it.
  if barra_de_la_tabla; then
    echo "ok   the table scrolls sideways, its bar shown"
    xdotool mousemove --sync $((cx + 800)) $((cy + 300)) click --repeat 20 7
    xdotool mousemove --sync 0 0
    quieto "$trabajo/rejilla.png" 578 120 $((cw - 578)) 100
  fi
  ultima_celda_entera 578 177 $((cw - 1)) 188
  local vistas
  vistas=$(celdas 578 177 $((cw - 1)) 188 | awk '$3 > 0' | wc -l)
  ((vistas == 2)) || falla "the second row shows $vistas cells with text, not x and f(x)"
  celdas_enteras 578 177 $((cw - 1)) 188
}
# The slider of the table's horizontal bar, a grey darker than its trough,
# in the band above the table's foot.
barra_de_la_tabla() {
  (($(pixeles - 600 480 300 15 | awk '$3 > 60 && $3 < 180 && ($3 - $4)^2 < 100 && ($3 - $5)^2 < 100' | wc -l) > 300))
}
