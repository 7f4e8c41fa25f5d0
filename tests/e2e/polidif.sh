# Polidif through the real toolkit.  Points are the client positions of the
# controls (centre of each); a grid point lies in its first cell.
TITULO=Polidif
PUNTOS="114 71" DIFERENCIAS="180 72" POLINOMIO="273 72" TEXTO="366 39"
AJUSTE="853 68" X_PT="38 146" Y_PT="138 146" I_PT="812 150"
X_EVAL="176 367" EVALUAR="303 367" RESULTADO="498 367" OTRO="303 409"
ERROR_LBL="600 371" BAD="717 369"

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
