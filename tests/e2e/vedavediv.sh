# VEDAVEDIV through the real toolkit.  Points are the client positions of the
# controls (centre of each), from the dialog's layout.
TITULO="Bisección"
FUNCION="247 38" X1="52 97" X2="124 97" EMP="190 97" CALCULAR="548 41" RAIZ="252 440"
ANALIZAR="85 419" NUEVOS="482 425" CERRAR="590 423"
DESDE="633 41" HASTA="694 41" INCREMENTO="755 41" TABULAR="817 41" BUSCAR="744 295"
MENOS="740 334" MAS="775 334" B_X1="696 398" B_X2="798 398" B_NUM="786 461" CUENTA="926 442"
OTRO="744 259" ERROR_LBL="364 56"
EVAL_X="740 112" EVALUAR="739 149" RESULTADO="752 217"
# Iteration grid: 25-pixel row labels and titles, 75-pixel columns.

CELDA1="52 154"

# Inside the root field, the first row's Xm cell and the count of brackets,
# clear of their borders.
RAIZ_DENTRO="197 430 110 20" XM_DENTRO="270 146 62 16" CUENTA_DENTRO="886 432 80 20"

# The tabulation grid's corner. Its row labels are 45 pixels wide, its
# columns 100, its rows and titles 25 high.
TABLA_X=853 TABLA_Y=9

# The tabulation grid's first row has text in both cells: the table the
# handler wrote is on the screen, in the layout it left (the window grown
# with it).
primera_fila_tabulada() {
  origen
  [ "$(celdas $((TABLA_X + 2)) 40 $((cw - 1)) 51 | awk '$3 > 0' | wc -l)" -ge 2 ]
}
# The centre of the tabulation grid's cell (row $1, column $2) on the screen.
celda_tabla() { echo $((TABLA_X + 45 + 100 * $2 + 50)) $((TABLA_Y + 25 + 25 * $1 + 12)); }

biseccion() {
  clic $FUNCION; escribe 'x^2-2'
  clic $X1; escribe 1
  clic $X2; escribe 2
  clic $EMP; escribe 0.001
  clic $CALCULAR
  espera_iteraciones
}
# Waits for the iteration table and the root that "Calcular" writes, the
# table drawn whole.
espera_iteraciones() {
  espera "the iteration table drawn" al_dia con_texto $XM_DENTRO
  espera "text in the root field" al_dia con_texto $RAIZ_DENTRO
  quieto "$trabajo/iteraciones.png" 15 117 625 280
}

# x^2-2 tabulated on [-2, 2] by 0.25, 17 rows.
tabula_x2_2() {
  clic $FUNCION; teclas ctrl+a; escribe 'x^2-2'
  clic $ANALIZAR
  clic $DESDE; escribe -2
  clic $HASTA; escribe 2
  clic $INCREMENTO; escribe 0.25
  clic $TABULAR
  espera "the table drawn" primera_fila_tabulada
}

# "Buscar Raices" on the table as it stands: $1 brackets found.
busca() {
  clic $BUSCAR
  espera "the count of brackets" con_texto $CUENTA_DENTRO
  compara "$1" "$(lee_campo $CUENTA)" "brackets found"
}

# x^2-2 tabulated on [-2, 2] by 0.25 and searched: two brackets.
busca_corchetes() {
  tabula_x2_2
  busca 2
}

# The bracket the browser shows: number $1, ends $2 and $3. The spin's
# handler writes the three fields: the number is waited for, then all read.
corchete() {
  espera "bracket $1 shown" campo_es "$1" $B_NUM
  compara "$1" "$(lee_campo $B_NUM)" "bracket number"
  compara "$2" "$(lee_campo $B_X1)" "bracket $1 left end"
  compara "$3" "$(lee_campo $B_X2)" "bracket $1 right end"
}
campo_es() { [ "$(lee_campo "$2" "$3")" = "$1" ]; }

# Openbox's default theme cuts the caption "Información" ("Inf...ón") in a
# title bar narrower than 195 pixels (measured).
TITULO_ENTERO=195

# One box titled Información with text $1, answered once; afterwards the
# dialog takes input again (a field is read) and no box is left. A short text
# does not make the box too narrow for its caption.
una_caja() {
  local ancho
  ancho=$(ancho_caja "Información")
  ((ancho >= TITULO_ENTERO)) || falla "the box \"$1\" is $ancho pixels wide: its caption is cut"
  echo "ok   the box is $ancho pixels wide"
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
  espera_iteraciones
  compara 1.41503906250 "$(lee_campo $RAIZ)" "root after Tab to Calcular"
}

ERROR_RECT="362 52 130 26" OTRO_RECT="701 246 86 26" RESULTADO_DENTRO="692 207 120 20"
caso_colores() {
  espera "the disabled \"Error de sintaxis:\" in grey" sin_color $ERROR_RECT red
  echo "ok   disabled \"Error de sintaxis:\" is grey"
  clic $ANALIZAR
  espera "the disabled \"Otro Valor\" in grey" sin_color $OTRO_RECT blue
  echo "ok   disabled \"Otro Valor\" is grey"
  clic $FUNCION; escribe 'x^2-2'
  clic $EVAL_X; escribe 3
  clic $EVALUAR
  espera "the result written" con_texto $RESULTADO_DENTRO
  compara 7.0000000000 "$(lee_campo $RESULTADO)" "f(3)"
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
  espera "the table drawn" primera_fila_tabulada
  busca 13
  local i
  for ((i = 0; i < 10; i++)); do clic $MAS; done
  espera "bracket 10 shown" campo_es 10 $B_NUM
  compara 10 "$(muestra_todo 771 446 30 30)" "bracket number, shown whole"
}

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
  local titulos
  titulos=$(banda_sin_barra $TABLA_X $TABLA_Y 25 40 51) || exit 1
  quieto "$trabajo/titulos.png" $titulos
  paso "the end of the table"
  local cuerpo="${titulos% *} 370"   # the grid's rows, short of the scroll bar
  teclas ctrl+End
  antes_de_editar $cuerpo
  teclas F2
  compara 1.000000000 "$(copia_foco)" "f(x) in the last row"
  cierra_editor $cuerpo
  teclas Left F2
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
  celdas_enteras $TABLA_X $((abajo - 9)) $cw $((abajo - 1))
  ultima_celda_entera $TABLA_X $((abajo - 9)) $cw $((abajo - 1))
}

# The root -20 of x+20 on [-30, -10] shows its minus sign: the root field as
# the program left it shows its start; the first row's cells show whole.
caso_raiz_negativa() {
  clic $FUNCION; escribe 'x+20'
  clic $X1; escribe -30
  clic $X2; escribe -10
  clic $EMP; escribe 0.001
  clic $CALCULAR
  espera_iteraciones
  local raiz
  raiz=$(muestra_inicio 192 425 120 30) || exit 1
  compara -20.00000000000 "$raiz" "root, shown from its start"
  [ "${raiz:0:1}" = - ] || falla "the root does not start with its sign"
  origen
  celdas_enteras 15 148 $((cw - 1)) 158
}

# The tabulation grid's cell (row $1, column $2) shows no text.
celda_tabla_vacia() {
  local x y
  read -r x y <<<"$(celda_tabla "$1" "$2")"
  sin_texto $((x - 44)) $((y - 7)) 88 14
}
# A click on the iteration grid's cell (row $1, column $2), left unedited.
clic_iteraciones() { clic $((40 + 75 * $2 + 37)) $((154 + 25 * $1)); teclas Escape; }

# Tab from the control before each grid starts at its first cell, Shift+Tab
# from the control after it at its last, whichever cell was clicked before:
# the typed values land there, and "Buscar Raices" reads them there.
caso_tab_rejilla() {
  paso "the iteration grid: Tab from \"Calcular\""
  clic_iteraciones 4 3
  clic $EMP; teclas Tab Tab
  escribe 5; teclas Return
  compara 5 "$(lee_celda $CELDA1 0 0)" "the first cell after Tab"
  paso "the iteration grid: Shift+Tab from \"Analizar raíces\""
  clic_iteraciones 2 1
  clic $ANALIZAR
  espera "the analysis panel" hay_panel
  enfoca $ANALIZAR
  teclas shift+Tab
  escribe 6; teclas Return
  compara 6 "$(lee_celda $CELDA1 9 7)" "the last cell after Shift+Tab"
  compara 5 "$(lee_celda $CELDA1 0 0)" "the first cell kept"

  paso "the tabulation grid: Tab from Desde through Hasta, Incremento and \"Tabular\""
  tabula_x2_2
  clic $(celda_tabla 8 1); teclas Escape
  clic $DESDE; teclas Tab Tab Tab Tab
  # x of the first row as it was, and f(x) of the opposite sign
  escribe -2; teclas Tab; escribe -1; teclas Return
  busca 3
  clic $MAS; corchete 1 -2.0000 -1.7500
  paso "the tabulation grid: Shift+Tab from \"Evaluar para x=\""
  clic $(celda_tabla 5 0); teclas Escape
  clic $EVAL_X; teclas shift+Tab
  escribe -1; teclas Return
  busca 4
  clic $MAS; clic $MAS; clic $MAS; clic $MAS; corchete 4 1.7500 2.0000
  a_celda $(celda_tabla 0 0) 16 1
  compara -1 "$(lee_celda_aqui)" "f(x) in the last row"
}
# The label "Desde" shows: the panel is on the screen.
hay_panel() { con_texto 611 3 30 14; }

# A paste of two lines keeps the first: in a one-line field and in a cell
# editor the text held and read is the first line.
caso_pega_linea() {
  paso "\"Evaluar para x=\""
  clic $FUNCION; escribe 'x^2-2'
  clic $ANALIZAR
  espera "the analysis panel" hay_panel
  al_portapapeles $'1\n2'
  clic $EVAL_X; pega 678 100 124 24
  compara 1 "$(copia_foco)" "the field after the paste"
  clic $EVALUAR
  espera "the result written" con_texto $RESULTADO_DENTRO
  compara -1.0000000000 "$(lee_campo $RESULTADO)" "f at the pasted x"
  paso "f(x) of the table's first row"
  tabula_x2_2
  al_portapapeles $'-1\n2'
  a_celda $(celda_tabla 0 0) 0 1
  local x y
  read -r x y <<<"$(celda_tabla 0 1)"
  teclas F2 ctrl+a; pega $((x - 44)) $((y - 7)) 88 14; teclas Return
  compara -1 "$(lee_celda $(celda_tabla 0 0) 0 1)" "the cell after the paste"
  busca 3
  clic $MAS; corchete 1 -2.0000 -1.7500
}

# Delete empties the selected block of cells, chosen with the arrows or with
# the mouse, and Backspace a cell that is not being edited: the cells show
# nothing, and "Buscar Raices" skips them.
caso_borra_bloque() {
  tabula_x2_2
  paso "Delete on f(x) of rows 3 to 5, chosen with Shift+Down"
  clic $(celda_tabla 2 1); teclas Escape shift+Down shift+Down Delete
  paso "Delete on rows 7 and 8, chosen with Shift+click"
  clic $(celda_tabla 6 0); teclas Escape
  xdotool keydown shift; clic $(celda_tabla 7 1); xdotool keyup shift
  teclas Delete
  paso "Backspace on f(x) of row 15"
  a_celda $(celda_tabla 0 0) 14 1
  teclas BackSpace
  # back at the top, the cursor out of the blocks and no selection shown
  teclas ctrl+Home
  local r c
  for r in 2 3 4; do
    espera "f(x) of row $((r + 1)) empty" celda_tabla_vacia $r 1
  done
  for r in 6 7; do
    for c in 0 1; do espera "row $((r + 1)), column $((c + 1)) empty" celda_tabla_vacia $r $c; done
  done
  echo "ok   the blocks show no text"
  celda_tabla_vacia 5 1 && falla "f(x) of row 6, out of the blocks, shows no text"
  # rows 3 to 5 and 15 no longer counted: the brackets close around them
  busca 2
  clic $MAS; corchete 1 -1.7500 -0.7500
  clic $MAS; corchete 2 1.2500 1.7500
}

# "Evaluar" hands the focus to "Otro Valor", never to the editable result:
# Space there empties the result and the next x is typed where the last one was.
caso_foco_botones() {
  clic $FUNCION; escribe 'x^2-2'
  clic $ANALIZAR
  espera "the analysis panel" hay_panel
  clic $EVAL_X; escribe 3
  teclas Tab space
  espera "the result written" con_texto $RESULTADO_DENTRO
  paso "after \"Evaluar\": Space on \"Otro Valor\""
  teclas space
  espera "the result emptied" sin_texto $RESULTADO_DENTRO
  paso "after \"Otro Valor\": the x"
  escribe 2
  compara 2 "$(copia_foco)" "the focused field: x"
  teclas Tab space
  espera "the result written" con_texto $RESULTADO_DENTRO
  compara 2.0000000000 "$(lee_campo $RESULTADO)" "f(2) after Tab to \"Evaluar\" and Space"
  hay_ventana "$TITULO" || falla "the program's window is gone"
}

# Refusals of filled fields, each box saying why.
caso_rechazos() {
  paso "EMP -0.1"
  clic $FUNCION; escribe 'x^2-2'
  clic $X1; escribe 1
  clic $X2; escribe 2
  clic $EMP; escribe -0.1
  clic $CALCULAR
  una_caja_sola "EMP no puede ser negativo."
  espera "an empty root field" sin_texto $RAIZ_DENTRO
  clic $ANALIZAR
  espera "the analysis panel" hay_panel
  clic $DESDE; escribe 0
  clic $HASTA; escribe 1
  local inc
  for inc in 0 -0.5; do
    paso "Incremento $inc"
    clic $INCREMENTO; teclas ctrl+a; escribe $inc
    clic $TABULAR
    una_caja_sola "El incremento debe ser mayor que 0."
  done
  paso "Incremento 0.000001: 1000001 rows"
  clic $INCREMENTO; teclas ctrl+a; escribe 0.000001
  clic $TABULAR
  una_caja_sola "La tabla tendría más de 100000 filas. Use un incremento mayor."
  espera "an empty table" celda_tabla_vacia 0 0
}
# One box titled Información with text $1, answered; none after it.
una_caja_sola() {
  compara "$1" "$(texto_caja "Información")" "box text"
  acepta_caja "Información"
  hay_ventana "Información" && falla "another box after \"$1\""
  hay_ventana "Error" && falla "an error box after \"$1\""
  echo "ok   the box \"$1\" alone"
}

# An end that is not a finite number is refused with its own box: no row and
# no root "inf".
caso_extremo_infinito() {
  paso "x on [0-1, 10^400]"
  clic $FUNCION; escribe 'x'
  clic $X1; escribe '0-1'
  clic $X2; escribe '10^400'
  clic $EMP; escribe 0
  clic $CALCULAR
  una_caja_sola "X1 y X2 deben ser números finitos."
  espera "an empty root field" sin_texto $RAIZ_DENTRO
  espera "an empty first row" sin_texto $XM_DENTRO
}

# Bisection at its edges: an end that is the root, an end where f is not a
# number, an infinite end, ends whose sum overflows.
caso_extremos() {
  paso "x^2-4 on [2, 3]: the end 2 is the root"
  clic $FUNCION; escribe 'x^2-4'
  clic $X1; escribe 2
  clic $X2; escribe 3
  clic $EMP; escribe 0.001
  clic $CALCULAR
  espera_iteraciones
  compara 2.00000000000 "$(lee_campo $RAIZ)" "root"
  origen
  (($(celdas 15 146 $((cw - 1)) 161 | awk '$3 > 0' | wc -l) >= 7)) || falla "the first row shows no values"
  (($(celdas 15 171 $((cw - 1)) 186 | awk '$3 > 0' | wc -l) == 0)) || falla "a second row was written"
  echo "ok   one row written"

  paso "sqr(x)-1 on [-1, 4]: f(-1) is not a number"
  clic $FUNCION; teclas ctrl+a; escribe 'sqr(x)-1'
  clic $X1; teclas ctrl+a; escribe -1
  clic $X2; teclas ctrl+a; escribe 4
  clic $CALCULAR
  una_caja_sola "f(X1) o f(X2) no es un número. Elija otro intervalo."
  espera "an empty root field" sin_texto $RAIZ_DENTRO

  paso "1/x on [0, 2]: f(0) is infinite, of the sign of f(2)"
  clic $FUNCION; teclas ctrl+a; escribe '1/x'
  clic $X1; teclas ctrl+a; escribe 0
  clic $X2; teclas ctrl+a; escribe 2
  clic $CALCULAR
  una_caja_sola "f(X1) y f(X2) tienen el mismo signo. Elija otro intervalo."
  espera "an empty root field" sin_texto $RAIZ_DENTRO

  paso "x-15*10^307 on [10^308, 17*10^307]: the sum of the ends overflows"
  clic $FUNCION; teclas ctrl+a; escribe 'x-15*10^307'
  clic $X1; teclas ctrl+a; escribe '10^308'
  clic $X2; teclas ctrl+a; escribe '17*10^307'
  clic $CALCULAR
  espera_iteraciones
  local raiz
  raiz=$(lee_campo $RAIZ)
  [[ "$raiz" =~ ^1[45][0-9]{307}\.[0-9]{11}$ ]] || falla "root: want a number near 1.5*10^308, got \"$raiz\""
  echo "ok   root = ${raiz:0:12}... (${#raiz} characters)"
}

# --- the room follows the values and the screen, never where the window stands

# X1 typed -1.1000 and left with Tab shows its minus sign: the field as Tab
# left it is the field shown from its start.
caso_signo_x1() {
  clic $X1; escribe -1.1000
  teclas Tab
  local x1
  x1=$(muestra_inicio 22 82 60 30) || exit 1
  compara -1.1000 "$x1" "X1, shown from its start"
}

# Desde $1, Hasta $2, Incremento $3 typed over what the fields hold, then "Tabular".
tabula_de() {
  clic $DESDE; teclas ctrl+a; escribe "$1"
  clic $HASTA; teclas ctrl+a; escribe "$2"
  clic $INCREMENTO; teclas ctrl+a; escribe "$3"
  clic $TABULAR
}

# A new table starts at its first row: after Ctrl+End in a table of 100,000
# rows, a table of 31 shows the rows it showed when tabulated first.
caso_tabla_al_inicio() {
  clic $FUNCION; escribe 'x^2'
  clic $ANALIZAR
  espera "the analysis panel" hay_panel
  tabula_de 0 30 1
  espera "the table drawn" primera_fila_tabulada
  local arriba
  arriba=$(banda_sin_barra $TABLA_X $TABLA_Y 150 40 51) || exit 1
  quieto "$trabajo/arriba.png" $arriba
  paso "the end of a table of 100,000 rows"
  tabula_de 1 100000 1
  espera "the long table drawn" distinto_ahora "$trabajo/arriba.png" $arriba
  origen
  local titulos
  titulos=$(banda_sin_barra $TABLA_X $TABLA_Y 25 40 51) || exit 1
  local cuerpo="${titulos% *} 370"
  clic $(celda_tabla 0 0); teclas Escape ctrl+End
  antes_de_editar $cuerpo
  teclas F2
  compara 10000000000.000000000 "$(copia_foco)" "f(x) in the last row"
  cierra_editor $cuerpo
  paso "a table of 31 rows"
  tabula_de 0 30 1
  origen
  espera "the table of 31 rows from its first row" igual_ahora "$trabajo/arriba.png" $arriba
  echo "ok   the table of 31 rows shows its first rows"
}

# Moves the window so that its client area's left edge is at screen x $1,
# its top where it is, and waits until the server has it there: the window
# manager places the frame, whose edges it names.
mueve_a() {
  local y=$cy izq arriba
  read -r izq _ arriba _ <<<"$(xprop -id "$ventana" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  xdotool windowmove "$ventana" $(($1 - izq)) $((y - arriba))
  espera "the window at x $1" en_x "$1" "$y"
}
en_x() { origen; [ "$cx" = "$1" ] && [ "$cy" = "$2" ]; }

# Tabulated while the window stood 400 pixels off the screen's right edge and
# moved back, the table reads a tabulated x beside its f(x), each whole: on a
# screen narrower than the panel's layout once the window is moved left to
# show its right edge.
caso_tabla_movida() {
  clic $FUNCION; escribe 'x^2'
  clic $ANALIZAR
  espera "the analysis panel" hay_panel
  origen
  local sitio=$cx pantalla
  pantalla=$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1]}')
  paso "\"Tabular\" with the window past the screen's right edge"
  # as far as keeps "Tabular" on the screen
  mueve_a $((pantalla - 860))
  clic $DESDE; escribe 0
  clic $HASTA; escribe 5
  clic $INCREMENTO; escribe 1
  clic $TABULAR
  # the handler has run where the click found the window: the move comes after it
  paso "back, and its right edge on the screen"
  mueve_a "$sitio"
  ((cx + cw <= pantalla)) || mueve_a $((pantalla - cw))
  espera "the table drawn" primera_fila_tabulada
  local fila
  read -r _ fila <<<"$(celda_tabla 5 0)"
  quieto "$trabajo/fila.png" $TABLA_X $((fila - 7)) $((pantalla - cx - TABLA_X)) 14
  local vistas
  vistas=$(celdas $TABLA_X $((fila - 7)) $((pantalla - cx - 1)) $((fila + 6)) | awk '$3 > 0' | wc -l)
  ((vistas >= 2)) || falla "row 6 shows $vistas cells with text on the screen, not x and f(x)"
  celdas_enteras $TABLA_X $((fila - 7)) $((pantalla - cx - 1)) $((fila + 6))
  compara 5.00000 "$(lee_celda $(celda_tabla 0 0) 5 0)" "x in row 6"
  compara 25.000000000 "$(lee_celda $(celda_tabla 0 0) 5 1)" "f(x) in row 6"
}

# --- a grid that holds more than it shows says so, and no bar covers a cell

# Row 1's error cell, the iteration grid's eighth, shows its whole text ($1
# names the pointer's place), and right of it stands the grid's vertical bar:
# its slider, a grey darker than its trough, beside the cell.
error_entero() {
  origen
  quieto "$trabajo/fila1.png" 15 146 $((cw - 15)) 16
  local izq der tinta ult barra
  read -r izq der tinta ult <<<"$(celdas 15 146 $((cw - 1)) 161 | sed -n 8p)"
  [ -n "$der" ] || falla "$1: no error cell seen in row 1"
  ((tinta > 0 && ult < der - 2)) || falla "$1: the error cell $izq..$der is cut (ink up to $ult)"
  barra=$(pixeles - $((der + 1)) 146 $BARRA 16 |
    awk '$3 > 60 && $3 < 180 && ($3 - $4)^2 < 100 && ($3 - $5)^2 < 100' | wc -l)
  ((barra > 40)) || falla "$1: no scroll bar seen right of the error column ($barra pixels of its slider)"
  echo "ok   $1: the error cell $izq..$der shows its whole text (ink up to $ult), the bar beside it"
  barra_x=$((der + BARRA / 2))
}

# A run of 14 rows, more than the iteration grid shows, beside the analysis
# panel: the error column reads whole with the pointer away from the grid and
# with it on the grid's bar, which shows at rest beside the column.
caso_error_entero() {
  clic $ANALIZAR
  espera "the analysis panel" hay_panel
  clic $FUNCION; escribe 'x^2-2'
  clic $X1; escribe 1
  clic $X2; escribe 2
  clic $EMP; escribe 0.0001
  clic $CALCULAR
  espera_iteraciones
  xdotool mousemove --sync 0 0
  error_entero "at rest"
  xdotool mousemove --sync $((cx + barra_x)) $((cy + 200))
  error_entero "the pointer on the bar"
  compara 1.500000000 "$(lee_celda $CELDA1 0 7)" "row 1 error"
  compara 0.000061035 "$(lee_celda $CELDA1 13 7)" "row 14 error"
}
