# VEDAVEDIV through the real toolkit.  Points are the client positions of the
# controls (centre of each), from the dialog's layout.
TITULO="Bisección"
FUNCION="247 38" X1="52 97" X2="124 97" EMP="190 97" CALCULAR="548 41" RAIZ="252 440"
ANALIZAR="85 419" NUEVOS="482 425" CERRAR="590 423"
DESDE="633 41" HASTA="694 41" INCREMENTO="755 41" TABULAR="817 41" BUSCAR="744 295"
MENOS="740 334" MAS="775 334" B_X1="696 398" B_X2="798 398" B_NUM="786 461" CUENTA="926 442"
OTRO="744 259" ERROR_LBL="364 56"
# Iteration grid: 25-pixel row labels and titles, 75-pixel columns.

CELDA1="52 154"

biseccion() {
  clic $FUNCION; escribe 'x^2-2'
  clic $X1; escribe 1
  clic $X2; escribe 2
  clic $EMP; escribe 0.001
  clic $CALCULAR
}

# x^2-2 tabulated on [-2, 2] by 0.25 and searched: two brackets.
busca_corchetes() {
  clic $FUNCION; teclas ctrl+a; escribe 'x^2-2'
  clic $ANALIZAR
  clic $DESDE; escribe -2
  clic $HASTA; escribe 2
  clic $INCREMENTO; escribe 0.25
  clic $TABULAR
  clic $BUSCAR
  compara 2 "$(lee_campo $CUENTA)" "brackets found"
}

corchete() {
  compara "$1" "$(lee_campo $B_NUM)" "bracket number"
  compara "$2" "$(lee_campo $B_X1)" "bracket $1 left end"
  compara "$3" "$(lee_campo $B_X2)" "bracket $1 right end"
}

# One box titled Información with text $1, answered once; afterwards the
# dialog takes input again (a field is read) and no box is left.
una_caja() {
  compara "$1" "$(texto_caja "Información")" "box text"
  acepta_caja "Información"
  compara "$2" "$(lee_campo $B_NUM)" "bracket number after the box"
  hay_ventana "Información" && falla "the box \"$1\" came back"
  echo "ok   the box \"$1\" was shown once"
}

caso_ejemplo() {
  paso "x^2-2 on [1, 2], EMP 0.001"
  biseccion
  compara 0 "$(lee_celda $CELDA1 0 0)" "row 1 iteration"
  compara 1.500000 "$(lee_celda $CELDA1 0 3)" "row 1 Xm"
  compara 0.250000 "$(lee_celda $CELDA1 0 5)" "row 1 f(Xm)"
  compara 1.500000000 "$(lee_celda $CELDA1 0 7)" "row 1 error"
  compara 1.250000 "$(lee_celda $CELDA1 1 3)" "row 2 Xm"
  compara 0.000976562 "$(lee_celda $CELDA1 9 7)" "row 10 error"
  compara 1.41503906250 "$(lee_campo $RAIZ)" "root"
  paso "bracket stepping"
  busca_corchetes
  clic $MAS; corchete 1 -1.5000 -1.2500
  clic $MAS; corchete 2 1.2500 1.5000
  clic $MENOS; corchete 1 -1.5000 -1.2500
}

caso_ultima() {
  busca_corchetes
  clic $MAS; clic $MAS; corchete 2 1.2500 1.5000
  paso "past the last bracket"
  clic $MAS
  una_caja "Última Raíz" 2
  corchete 2 1.2500 1.5000
}

caso_primera() {
  busca_corchetes
  clic $MAS; corchete 1 -1.5000 -1.2500
  paso "before the first bracket"
  clic $MENOS
  una_caja "Primera Raíz" 1
  corchete 1 -1.5000 -1.2500
  clic $MAS; corchete 2 1.2500 1.5000
}

# The function and the three parameters in reading order, then "Calcular".
caso_tab() {
  clic $FUNCION; escribe 'x^2-2'
  teclas Tab; escribe 1
  teclas Tab; escribe 2
  teclas Tab; escribe 0.001
  compara 'x^2-2' "$(lee_campo $FUNCION)" "function"
  compara 1 "$(lee_campo $X1)" "X1"
  compara 2 "$(lee_campo $X2)" "X2"
  compara 0.001 "$(lee_campo $EMP)" "EMP"
  clic $EMP; teclas End Tab Return
  compara 1.41503906250 "$(lee_campo $RAIZ)" "root after Tab to Calcular"
}

ERROR_RECT="362 52 130 26" OTRO_RECT="701 246 86 26"
caso_colores() {
  espera "the disabled \"Error de sintaxis:\" in grey" sin_color $ERROR_RECT red
  echo "ok   disabled \"Error de sintaxis:\" is grey"
  clic $ANALIZAR
  espera "the disabled \"Otro Valor\" in grey" sin_color $OTRO_RECT blue
  echo "ok   disabled \"Otro Valor\" is grey"
  clic $FUNCION; escribe 'x^2-2'
  clic 740 112; escribe 3
  clic 739 149
  compara 7.0000000000 "$(lee_campo 752 217)" "f(3)"
  espera "the enabled \"Otro Valor\" in blue" con_color $OTRO_RECT blue
  echo "ok   enabled \"Otro Valor\" is blue"
  clic $FUNCION; teclas ctrl+a; escribe '2x'
  clic $X1; escribe 1
  clic $X2; escribe 2
  clic $EMP; escribe 0.001
  clic $CALCULAR
  acepta_caja Error
  espera "the enabled \"Error de sintaxis:\" in red" con_color $ERROR_RECT red
  echo "ok   enabled \"Error de sintaxis:\" is red"
}

# The error column with 9 decimals, and a bracket number of two digits.
caso_legible() {
  biseccion
  compara 0.000976562 "$(lee_celda $CELDA1 9 7)" "row 10 error"
  ultima_celda_entera 15 370 $cw 388
  paso "thirteen brackets of sen(x) on [0, 40]"
  clic $FUNCION; teclas ctrl+a; escribe 'sen(x)'
  clic $ANALIZAR
  clic $DESDE; escribe 0
  clic $HASTA; escribe 40
  clic $INCREMENTO; escribe 0.5
  clic $TABULAR
  clic $BUSCAR
  compara 13 "$(lee_campo $CUENTA)" "brackets found"
  local i
  for ((i = 0; i < 10; i++)); do clic $MAS; done
  compara 10 "$(muestra_todo 771 446 30 30)" "bracket number, shown whole"
}

# Inside the root field and the first row's Xm cell, clear of their borders.
RAIZ_DENTRO="197 430 110 20" XM_DENTRO="270 146 62 16"
mismo_signo() {
  clic $CALCULAR
  compara "f(X1) y f(X2) tienen el mismo signo. Elija otro intervalo." "$(texto_caja "Información")" "box text"
  acepta_caja "Información"
  hay_ventana "Información" && falla "the box came back"
  espera "an empty root field" sin_texto $RAIZ_DENTRO
  echo "ok   the root field is empty"
  espera "an empty first row" sin_texto $XM_DENTRO
  echo "ok   the first row is empty"
}

# f negative at both ends: refused with a box, no root; also after a run
# that wrote one.
caso_mismo_signo() {
  paso "x-5 on [0, 1]"
  clic $FUNCION; escribe 'x-5'
  clic $X1; escribe 0
  clic $X2; escribe 1
  clic $EMP; escribe 0.001
  mismo_signo
  paso "x-5 on [0, 6], then [0, 1] again"
  clic $X2; teclas ctrl+a; escribe 6
  clic $CALCULAR
  # the rectangles read as empty above do show text when there is some
  espera "text in the root field" con_texto $RAIZ_DENTRO
  espera "text in the first row" con_texto $XM_DENTRO
  compara 5.00024414062 "$(lee_campo $RAIZ)" "root"
  clic $X2; teclas ctrl+a; escribe 1
  mismo_signo
}

# The tabulation grid's corner. Right of its columns the grid keeps a strip
# of 15 pixels for its vertical scroll bar, where GTK's overlay bar comes and
# goes: readings of the columns stop short of it.
TABLA_X=853 TABLA_Y=9 BARRA=15

# The tabulation grid's first row has text in both cells: the table the
# handler wrote is on the screen, in the layout it left (the window grown
# with it).
primera_fila_tabulada() {
  origen
  [ "$(celdas $((TABLA_X + 2)) 40 $((cw - 1)) 51 | awk '$3 > 0' | wc -l)" -ge 2 ]
}

# A table of 10001 rows: at its end the last row's label, x and f(x) show
# whole side by side, and going there scrolls no column out of sight (the
# column titles stay where they were).
caso_tabla_larga() {
  clic $FUNCION; escribe 'x^2'
  clic $ANALIZAR
  clic $DESDE; escribe 0
  clic $HASTA; escribe 1
  clic $INCREMENTO; escribe 0.0001
  clic $TABULAR
  espera "the table drawn" primera_fila_tabulada
  quieto "$trabajo/rejilla.png" $TABLA_X $TABLA_Y $((cw - TABLA_X)) 380
  clic 1050 46; teclas Escape   # the first row's f(x)
  local titulos="$TABLA_X $TABLA_Y $((cw - TABLA_X - BARRA)) 25"
  quieto "$trabajo/titulos.png" $titulos
  paso "the end of the table"
  teclas ctrl+End F2
  compara 1.000000000 "$(copia_foco)" "f(x) in the last row"
  teclas Escape Left F2
  compara 1.00000 "$(copia_foco)" "x in the last row"
  teclas Escape
  quieto "$trabajo/rejilla.png" $TABLA_X $TABLA_Y $((cw - TABLA_X)) 380
  espera "the column titles where they were" igual_ahora "$trabajo/titulos.png" $titulos
  echo "ok   the column titles did not move"
  local r abajo
  r=$(ultima_etiqueta_entera $TABLA_X 35 384) || exit 1
  echo "$r"
  abajo=$(sed -n 's/.*ending at y \([0-9]*\) .*/\1/p' <<<"$r")
  [ -n "$abajo" ] || falla "no last row found"
  celdas_enteras $TABLA_X $((abajo - 9)) $((cw - BARRA)) $((abajo - 1))
  ultima_celda_entera $TABLA_X $((abajo - 9)) $((cw - BARRA)) $((abajo - 1))
}

# The root -20 of x+20 on [-30, -10] shows its minus sign: the root field as
# the program left it shows its start; the first row's cells show whole.
caso_raiz_negativa() {
  clic $FUNCION; escribe 'x+20'
  clic $X1; escribe -30
  clic $X2; escribe -10
  clic $EMP; escribe 0.001
  clic $CALCULAR
  espera "text in the root field" con_texto $RAIZ_DENTRO
  local raiz
  raiz=$(muestra_inicio 192 425 120 30) || exit 1
  compara -20.00000000000 "$raiz" "root, shown from its start"
  [ "${raiz:0:1}" = - ] || falla "the root does not start with its sign"
  origen
  celdas_enteras 15 148 $((cw - 1)) 158
}
