# Ecusis through the real toolkit.  Points are the client positions of the
# controls (centre of each); a grid point lies in the grid's first cell.
TITULO="Descomposición LU"
ORDEN="839 14" ORDENES="753 15" CALCULAR="112 16" NUEVOS="213 16" BAD="518 16" ERROR_LBL="400 10"
A_PT="42 69" B_PT="685 70" LU_PT="42 327" C_PT="685 327" X_PT="828 327"

orden3() {
  clic $ORDEN
  elige $ORDENES 0
}

caso_ejemplo() {
  paso "A = [[2, 1, 1], [4, 3, 3], [8, 7, 9]], b = [4, 10, 24]"
  orden3
  columna $A_PT 0 2 4 8
  columna $A_PT 1 1 3 7
  columna $A_PT 2 1 3 9
  columna $B_PT 0 4 10 24
  clic $CALCULAR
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
  clic $CALCULAR
  compara 1.00000000 "$(lee_celda $X_PT 2 0)" "x[3]"
}

# The solution grid inside the window, each number whole.
caso_solucion() {
  caso_ejemplo
  origen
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
  clic $CALCULAR
  compara 1.00000000 "$(lee_celda $X_PT 1 0)" "x[2] with b[2] left in its editor"
  a_celda $A_PT 0 0
  escribe 4
  clic $CALCULAR
  compara 0.45454545 "$(lee_celda $X_PT 0 0)" "x[1] with A[1][1] replaced in its editor"
}

# Tab from A's last cell starts b at its first cell, wherever b's cursor was
# left; Shift+Tab from b's first cell enters A at its last cell.
caso_tab_entrada() {
  clic $ORDEN
  elige $ORDENES 1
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
