# Ecusis through the real toolkit.  Points are the client positions of the
# controls (centre of each); a grid point lies in the grid's first cell.
TITULO="Descomposición LU"
ORDEN="839 14" ORDENES="753 15" CALCULAR="112 16" NUEVOS="213 16" BAD="518 16" ERROR_LBL="400 10"
A_PT="42 69" B_PT="685 70" LU_PT="42 327" C_PT="685 327" X_PT="828 327"

# The grids have grown past order 2 (A shows its third row's label), or are
# back at order 2.
filas_crecidas() { con_texto 12 100 14 12; }
filas_de_orden2() { sin_texto 12 100 14 12; }

# "Orden", then the order $1 (3..10), once the grids have grown to it.
orden() {
  clic $ORDEN
  elige $ORDENES $(($1 - 3))
  espera "the grids of order $1" filas_crecidas
}
orden3() { orden 3; }

# "Calcular", then waits until x's first cell shows the solution.
calcula() {
  clic $CALCULAR
  espera "the solution written" con_texto 823 318 35 13
}

# The order 3 example system typed in: A = [[2, 1, 1], [4, 3, 3], [8, 7, 9]], b = [4, 10, 24].
sistema_ejemplo() {
  paso "A = [[2, 1, 1], [4, 3, 3], [8, 7, 9]], b = [4, 10, 24]"
  orden3
  columna $A_PT 0 2 4 8
  columna $A_PT 1 1 3 7
  columna $A_PT 2 1 3 9
  columna $B_PT 0 4 10 24
}

caso_ejemplo() {
  sistema_ejemplo
  calcula
  local i
  for i in 0 1 2; do compara 1.00000000 "$(lee_celda $X_PT $i 0)" "x[$((i + 1))]"; done
  compara 4.000000 "$(lee_celda $C_PT 0 0)" "c[1]"
  compara 2.000000 "$(lee_celda $C_PT 2 0)" "c[3]"
  compara 2.0000 "$(lee_celda $LU_PT 1 0)" "L[2][1]"
  compara 2.0000 "$(lee_celda $LU_PT 2 2)" "U[3][3]"
}

# A typed with Tab between cells, row after row; Tab at its last cell leaves
# for b.
caso_rejilla() {
  orden3
  a_celda $A_PT 0 0
  local v
  for v in 2 1 1 4 3 3 8 7 9; do escribe $v; teclas Tab; done
  for v in 4 10 24; do escribe $v; teclas Return; done
  compara 2 "$(lee_celda $A_PT 0 0)" "A[1][1]"
  compara 1 "$(lee_celda $A_PT 0 2)" "A[1][3]"
  compara 4 "$(lee_celda $A_PT 1 0)" "A[2][1]"
  compara 9 "$(lee_celda $A_PT 2 2)" "A[3][3]"
  compara 24 "$(lee_celda $B_PT 2 0)" "b[3]"
  calcula
  compara 1.00000000 "$(lee_celda $X_PT 2 0)" "x[3]"
}

# The solution grid inside the window, each number whole.
caso_solucion() {
  caso_ejemplo
  origen
  quieto "$trabajo/solucion.png" 780 290 $((cw - 780)) 100
  ultima_celda_entera 780 317 $cw 331
}

caso_colores() {
  espera "the disabled \"Error en:\" in grey" sin_color 374 0 72 26 maroon
  echo "ok   disabled \"Error en:\" is grey"
  clic $CALCULAR
  acepta_caja Error
  espera "the enabled \"Error en:\" in maroon" con_color 374 0 72 26 maroon
  echo "ok   enabled \"Error en:\" is maroon"
}

# A value still in its cell editor counts when "Calcular" is clicked, both
# where the cell was empty and where it replaces an earlier value.
caso_editor() {
  columna $A_PT 0 2 1
  columna $A_PT 1 1 3
  a_celda $B_PT 0 0
  escribe 3; teclas Return; escribe 4
  calcula
  compara 1.00000000 "$(lee_celda $X_PT 1 0)" "x[2] with b[2] left in its editor"
  a_celda $A_PT 0 0
  escribe 4
  recorta_ahora "$trabajo/x1.png" 823 318 35 13
  clic $CALCULAR
  espera "the new solution written" distinto_ahora "$trabajo/x1.png" 823 318 35 13
  compara 0.45454545 "$(lee_celda $X_PT 0 0)" "x[1] with A[1][1] replaced in its editor"
}

# Tab from A's last cell starts b at its first cell, wherever b's cursor was
# left; Shift+Tab from b's first cell enters A at its last cell.
caso_tab_entrada() {
  orden 4
  a_celda $B_PT 1 0
  escribe 8; teclas Return
  a_celda $B_PT 1 0
  a_celda $A_PT 0 0
  local v
  for v in $(seq 1 16); do escribe $v; teclas Tab; done
  escribe 7; teclas Return
  compara 7 "$(lee_celda $B_PT 0 0)" "b[1] after Tab from A[4][4]"
  compara 8 "$(lee_celda $B_PT 1 0)" "b[2], where b's cursor was left"
  a_celda $A_PT 1 1
  a_celda $B_PT 0 0
  teclas shift+Tab
  escribe 5; teclas Return
  compara 5 "$(lee_celda $A_PT 3 3)" "A[4][4] after Shift+Tab from b[1]"
  compara 6 "$(lee_celda $A_PT 1 1)" "A[2][2]"
}

# The cells of a grid row in the band y0..y1 that start right of x $1, as
# "left right" per cell; a grid's border is 25 pixels (its row labels) left
# of its first cell.
celdas_desde() { celdas 0 "$2" $((cw - 1)) "$3" | awk -v x="$1" '$1 >= x {print $1, $2}'; }

# A tiny first pivot gives L, U and c numbers near 10^12: A shows the pivot as
# typed, and c and x stand side by side, their cells and row labels whole.
# Then at order 10 the ten empty columns of L/U leave c its place.
caso_sin_solapes() {
  paso "A = [[1e-12, 1], [1, 1]], b = [1, 2]"
  columna $A_PT 0 0.000000000001 1
  columna $A_PT 1 1 1
  columna $B_PT 0 1 2
  clic $CALCULAR
  espera "c[1] written" con_texto 680 318 50 14
  quieto "$trabajo/resultados.png" 0 0 1000 370
  origen
  celdas_enteras 0 59 $((cw - 1)) 73
  local y
  for y in 317 337; do
    celdas_enteras 0 $y $((cw - 1)) $((y + 14))
    ultima_celda_entera 0 $y $cw $((y + 14))
  done
  local c x
  read -r c x < <(celdas_desde 600 337 351 | awk '{print $1}' | paste -sd' ')
  [ -n "$x" ] || falla "the c and x grids are not both seen in the band of their second row"
  paso "c's row labels"
  ultima_etiqueta_entera $((c - 25)) 315 355
  paso "x's row labels"
  ultima_etiqueta_entera $((x - 25)) 315 355
  compara 1000000000000.0000 "$(lee_celda $LU_PT 1 0)" "L[2][1]"
  compara -999999999998.000000 "$(lee_celda $C_PT 1 0)" "c[2]"

  paso "order 10"
  clic $ORDEN
  elige $ORDENES 7
  espera "the grids of order 10" con_texto 224 538 120 18
  quieto "$trabajo/orden10.png" 0 290 1000 240
  origen
  read -r c x < <(celdas_desde 600 317 331 | awk '{print $1}' | tail -n 2 | paste -sd' ')
  [ -n "$x" ] || falla "the c and x grids are not both seen at order 10"
  paso "c's row labels at order 10, beside L/U"
  ultima_etiqueta_entera $((c - 25)) 315 515
  paso "x's row labels at order 10"
  ultima_etiqueta_entera $((x - 25)) 315 515
}

# Tab into each grid from the control before it starts at its first cell,
# Shift+Tab from the control after it at its last cell, wherever the grid's
# cursor was left: from a button (GTK's own focus chain) and from a grid.
caso_tab_rejilla() {
  orden 4
  paso "Shift+Tab from \"Calcular\" into b, b's cursor left on b[3]"
  a_celda $B_PT 1 0
  escribe 8; teclas Return
  clic $NUEVOS
  espera "b[2] emptied" sin_texto 680 81 35 13
  enfoca $CALCULAR
  teclas shift+Tab
  escribe 5; teclas Return
  compara 5 "$(celda_exacta $B_PT 3 0)" "b[4]"
  compara "" "$(celda_exacta $B_PT 2 0)" "b[3]"
  paso "Tab from \"Orden\" into L/U, its cursor left on L/U[3][3]"
  a_celda $LU_PT 2 2
  clic $NUEVOS
  enfoca $ORDEN
  teclas Tab   # the choice is disabled
  escribe 7; teclas Return
  compara 7 "$(celda_exacta $LU_PT 0 0)" "L/U[1][1]"
  compara "" "$(celda_exacta $LU_PT 2 2)" "L/U[3][3]"

  paso "from grid to grid, each grid's cursor left elsewhere"
  # grid whose cursor is left, at row and column; grid left from, at its
  # first or last cell; the key
  local pasos=(
    "$B_PT 2 0|$A_PT 3 3|Tab|1"
    "$A_PT 2 2|$X_PT 3 0|Tab|2"
    "$C_PT 2 0|$LU_PT 3 3|Tab|3"
    "$X_PT 2 0|$C_PT 3 0|Tab|4"
    "$A_PT 1 1|$B_PT 0 0|shift+Tab|6"
    "$X_PT 1 0|$A_PT 0 0|shift+Tab|7"
    "$LU_PT 1 1|$C_PT 0 0|shift+Tab|8"
    "$C_PT 1 0|$X_PT 0 0|shift+Tab|9"
  )
  local p cursor desde tecla v
  for p in "${pasos[@]}"; do
    IFS='|' read -r cursor desde tecla v <<<"$p"
    a_celda $cursor
    a_celda $desde
    teclas $tecla
    escribe $v; teclas Return
  done
  compara 1 "$(celda_exacta $B_PT 0 0)" "b[1] after Tab from A[4][4]"
  compara 2 "$(celda_exacta $A_PT 0 0)" "A[1][1] after Tab from x[4]"
  compara 3 "$(celda_exacta $C_PT 0 0)" "c[1] after Tab from L/U[4][4]"
  compara 4 "$(celda_exacta $X_PT 0 0)" "x[1] after Tab from c[4]"
  compara 6 "$(celda_exacta $A_PT 3 3)" "A[4][4] after Shift+Tab from b[1]"
  compara 7 "$(celda_exacta $X_PT 3 0)" "x[4] after Shift+Tab from A[1][1]"
  compara 8 "$(celda_exacta $LU_PT 3 3)" "L/U[4][4] after Shift+Tab from c[1]"
  compara 9 "$(celda_exacta $C_PT 3 0)" "c[4] after Shift+Tab from x[1]"
}

# Two lines pasted into A[1][1]'s editor keep the first, whose tab reads as
# a blank does (dropped): U[1][1] = A[1][1] = 12.  The list of bad cells keeps
# the first line of a paste too.
caso_pega_linea() {
  paso "\"1<Tab>2<newline>3<Tab>4\" pasted into A[1][1]"
  al_portapapeles "$(printf '1\t2\n3\t4')"
  a_celda $A_PT 0 0
  teclas F2 ctrl+v
  # GTK asks the clipboard's owner for the text: Enter only once it is in
  espera "the paste in A[1][1]'s editor" con_texto 37 61 45 10
  teclas Return
  escribe 0; teclas Return
  columna $A_PT 1 0 1
  columna $B_PT 0 1 1
  compara "$(printf '1\t2')" "$(celda_exacta $A_PT 0 0)" "A[1][1]"
  calcula
  compara 12.0000 "$(lee_celda $LU_PT 0 0)" "U[1][1]"

  paso "\"1<newline>2\" pasted over the list of bad cells"
  clic $NUEVOS
  clic $CALCULAR
  acepta_caja Error
  al_portapapeles "$(printf '1\n2')"
  clic $BAD
  teclas ctrl+a Delete
  espera "the list of bad cells emptied" sin_texto 447 6 140 19
  teclas ctrl+v
  espera "the paste in the list" con_texto 447 6 140 19
  compara 1 "$(copia_foco)" "the list of bad cells"
}

# Delete empties a block selected with shift+arrows or with shift+click, and
# Backspace the current cell, none of them being edited.
caso_borra_bloque() {
  orden3
  a_celda $A_PT 0 0
  local v
  for v in 1 2 3 4 5 6 7 8; do escribe $v; teclas Tab; done
  escribe 9; teclas Return
  # A's second column, seen before any cell is selected (a selected cell is not white)
  local izq der c2
  read -r izq der _ < <(celdas 0 63 400 75 | sed -n 2p)
  [ -n "$der" ] || falla "no second column seen in A"
  c2=$(((izq + der) / 2))
  paso "shift+Down shift+Right from A[1][1], Delete"
  a_celda $A_PT 0 0
  teclas shift+Down shift+Right Delete
  paso "A[3][1], shift+click on A[3][2], Delete"
  a_celda $A_PT 2 0
  xdotool mousemove --sync $((cx + c2)) $((cy + 106)) keydown shift click 1 keyup shift
  sincroniza
  teclas Delete
  paso "Backspace on A[1][3]"
  a_celda $A_PT 0 2
  teclas BackSpace
  local r c
  local quedan=("" "" "" "" "" 6 "" "" 9)
  for r in 0 1 2; do
    for c in 0 1 2; do
      compara "${quedan[r * 3 + c]}" "$(celda_exacta $A_PT $r $c)" "A[$((r + 1))][$((c + 1))]"
    done
  done
}

# After each step the focus waits where the user goes on: the keys typed next
# land in A's first cell at start, after the order choice and after "Nuevos
# Datos"; never in L/U.
caso_foco_botones() {
  paso "at start: A's first cell"
  escribe 5; teclas Return
  compara 5 "$(celda_exacta $A_PT 0 0)" "A[1][1] typed at start"
  paso "\"Orden\", then Down: order 3 and A's first cell"
  clic $ORDEN
  teclas Down
  espera "the grids of order 3" filas_crecidas
  escribe 7; teclas Return
  compara 7 "$(celda_exacta $A_PT 0 0)" "A[1][1] typed after the order"
  compara "" "$(celda_exacta $LU_PT 0 0)" "L/U[1][1]"
  paso "\"Nuevos Datos\": A's first cell"
  clic $NUEVOS
  escribe 8; teclas Return
  compara 8 "$(celda_exacta $A_PT 0 0)" "A[1][1] typed after \"Nuevos Datos\""
  kill -0 "$prog_pid" 2>/dev/null || falla "the program ended"
  echo "ok   the program runs on"
}

# "Orden" leaves the focus on the order choice it has just opened: an arrow
# key there picks the next order, and the system grows to 3 x 3.
caso_sigue() {
  clic $ORDEN
  teclas Down
  espera "the grids of order 3" filas_crecidas
  echo "ok   order 3 from the keyboard"
}

# Moves the window's client area to x $1, as a user drags it, and waits
# until the server has it there.
pon_ventana() {
  xdotool windowmove "$ventana" $(($1 - borde_x)) $((cy - borde_y))
  espera "the window at x $1" ventana_en "$1"
}
ventana_en() { origen; [ "$cx" = "$1" ]; }
u_escrita() { origen; con_texto 37 318 45 13; }
# What the window manager adds left of and above the client area, which a
# move of the window counts from.
mide_borde() {
  local info
  info=$(xwininfo -id "$ventana") || falla "no window $ventana"
  borde_x=$(awk '/Relative upper-left X/ {print $NF}' <<<"$info")
  borde_y=$(awk '/Relative upper-left Y/ {print $NF}' <<<"$info")
}

# The cells with text in a grid row (band y0..y1 across the window): as many
# as $3, each whole.
fila_entera() {
  celdas_enteras 0 "$1" $((cw - 1)) "$2"
  local n
  n=$(celdas 0 "$1" $((cw - 1)) "$2" | awk '$3 > 0' | wc -l)
  ((n == $3)) || falla "$3 cells with text wanted in the band $1..$2, $n seen"
  echo "ok   $n cells with text in the band $1..$2"
}

# "Calcular" with the window moved 400 pixels right, partly past the screen's
# edge, then moved back: A, L/U, c and x are as wide as their numbers.
caso_movido() {
  sistema_ejemplo
  mide_borde
  local x0=$cx
  paso "\"Calcular\" with the window moved 400 px right"
  pon_ventana $((x0 + 400))
  clic $CALCULAR
  # a dialog grown past the screen's edge comes back onto it
  espera "U's first row written" u_escrita
  pon_ventana $x0
  quieto "$trabajo/resultados.png" 0 290 $((cw - BARRA)) 60
  paso "A and b, first row"
  fila_entera 59 73 4
  paso "L/U, c and x, first row"
  fila_entera 317 331 5
  ultima_celda_entera 0 317 $cw 331
  compara 1.00000000 "$(lee_celda $X_PT 0 0)" "x[1]"
  compara 2.0000 "$(lee_celda $LU_PT 0 0)" "U[1][1]"
}

# A huge coefficient: U[1][1] = 10^25 shows all its digits and decimals, and
# the grids beside L/U stand clear of it.
caso_enorme() {
  paso "A = [[10^25, 1], [1, 1]], b = [1, 2]"
  columna $A_PT 0 10^25 1
  columna $A_PT 1 1 1
  columna $B_PT 0 1 2
  calcula
  origen
  quieto "$trabajo/resultados.png" 0 290 $((cw - BARRA)) 60
  paso "L/U, c and x, first row"
  fila_entera 317 331 4
  ultima_celda_entera 0 317 $cw 331
  compara 10000000000000000905969664.0000 "$(lee_celda $LU_PT 0 0)" "U[1][1]"
}
