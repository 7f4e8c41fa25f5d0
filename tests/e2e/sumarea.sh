# Sumarea through the real toolkit.  Points are the client positions of the
# dialog's controls (centre of each control).
TITULO=Sumarea
FUNCION="100 50" DESDE="38 103" HASTA="106 103" INCREMENTO="174 103" N="249 104"
TABULAR="323 103" MODIFICAR="434 104" MODO_N="25 162"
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
  [ "$(celdas $((578 + 2)) 152 $((cw - 1)) 163 | awk '$3 > 0' | wc -l)" -ge 2 ]
}
# Waits for the table to be drawn and to settle, the window grown with it.
espera_tabla() {
  espera "the table drawn" primera_fila_escrita
  origen
  quieto "$trabajo/rejilla.png" 578 120 $((cw - 578)) 375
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
  # the titles over the labels and columns: GTK draws its scroll bar on their right
  local fin
  fin=$(celdas 580 152 $((cw - 1)) 163 | tail -n 1 | awk '{print $2}')
  quieto "$trabajo/titulos.png" 578 120 $((fin - 577)) 25
  paso "the end of the table"
  teclas ctrl+End F2
  compara 1.000000000 "$(copia_foco)" "f(x) in the last row"
  teclas Escape
  quieto "$trabajo/rejilla.png" 578 120 $((cw - 578)) 375
  espera "the column titles where they were" igual_ahora "$trabajo/titulos.png" 578 120 $((fin - 577)) 25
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
