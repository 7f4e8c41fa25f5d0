# Shared helpers of the end-to-end cases: a private X server with a window
# manager, the program under test, real X input through xdotool, and readings
# taken from the screen (clipboard, screenshots, window properties).
# Sourced by run.sh; every helper fails the case through `falla`.

E2E_ESPERA=${E2E_ESPERA:-60}   # bound of every wait for a window or a box
xvfb_pid="" wm_pid="" prog_pid="" trabajo="" ventana=""
cx=0 cy=0                      # client origin of the program's window on the screen

falla() {
  echo "FALLO: $*" >&2
  if [ -n "$trabajo" ] && [ -n "${DISPLAY:-}" ]; then
    import -window root "$trabajo/fallo.png" 2>/dev/null &&
      cp "$trabajo/fallo.png" "${E2E_SALIDA:-/tmp}/e2e-fallo-$$.png" 2>/dev/null &&
      echo "pantalla: ${E2E_SALIDA:-/tmp}/e2e-fallo-$$.png" >&2
  fi
  exit 1
}

paso() { echo "-- $*"; }

para() {
  local pid=$1 i
  [ -n "$pid" ] || return 0
  kill -TERM "$pid" 2>/dev/null || return 0
  for i in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}

termina() {
  para "$prog_pid"; para "$wm_pid"; para "$xvfb_pid"
  [ -n "$trabajo" ] && rm -rf "$trabajo"
}

# Xvfb chooses a free display itself (-displayfd), so cases run in parallel.
inicia_pantalla() {
  trabajo=$(mktemp -d) || falla "no temporary folder"
  trap termina EXIT
  trap 'exit 130' INT TERM HUP
  Xvfb -displayfd 3 -screen 0 "${E2E_PANTALLA:-1280x1024}x24" -nolisten tcp -noreset \
    3>"$trabajo/display" >"$trabajo/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local i
  for ((i = 0; i < E2E_ESPERA * 10; i++)); do
    [ -s "$trabajo/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || falla "Xvfb ended: $(cat "$trabajo/xvfb.log")"
    sleep 0.1
  done
  [ -s "$trabajo/display" ] || falla "Xvfb gave no display"
  export DISPLAY=":$(head -n 1 "$trabajo/display")"
  unset WAYLAND_DISPLAY
  # An invisible caret keeps pictures of a field the same wherever the caret is.
  export XDG_CONFIG_HOME="$trabajo/config"
  mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
  # Without animations GTK puts a widget straight into its new state (a
  # button's focus or highlight, a scroll bar shown or hidden) instead of
  # fading to it: the states a user sees are the same, with no pictures between.
  printf '[Settings]\ngtk-cursor-blink=false\ngtk-enable-animations=false\n' \
    >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
  printf '* { caret-color: transparent; }\n' >"$XDG_CONFIG_HOME/gtk-3.0/gtk.css"
  openbox >"$trabajo/openbox.log" 2>&1 &
  wm_pid=$!
  for ((i = 0; i < E2E_ESPERA * 10; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm_pid" 2>/dev/null || falla "openbox ended: $(cat "$trabajo/openbox.log")"
    sleep 0.1
  done
  falla "openbox did not start"
}

# Polls COMMAND until it succeeds, at most E2E_ESPERA seconds.
espera() {
  local que=$1 fin=$((SECONDS + E2E_ESPERA))
  shift
  while :; do
    "$@" && return 0
    [ -n "$prog_pid" ] && ! kill -0 "$prog_pid" 2>/dev/null && falla "the program ended while waiting for $que"
    ((SECONDS < fin)) || falla "waited $E2E_ESPERA s for $que"
    sleep 0.2
  done
}

# Prints the ids of the viewable managed windows whose title is exactly $1.
ventanas_titulo() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-fA-F]*'); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] || continue
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$id"
  done
}
hay_ventana() { [ -n "$(ventanas_titulo "$1")" ]; }
activa_es() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$(($1))" ]; }

# Starts the program and waits until its window titled $2 is mapped and has
# the focus; records its client origin.
inicia_programa() {
  local prog=$1 titulo=$2
  "$prog" >"$trabajo/programa.log" 2>&1 </dev/null &
  prog_pid=$!
  espera "the window \"$titulo\"" hay_ventana "$titulo"
  ventana=$(ventanas_titulo "$titulo" | head -n 1)
  xdotool windowactivate "$ventana" 2>/dev/null
  espera "the focus on \"$titulo\"" activa_es "$ventana"
  origen
}

# Client-area origin and size of the program's window, from the server.
origen() {
  local info
  info=$(xwininfo -id "$ventana") || falla "no window $ventana"
  cx=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  cy=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  cw=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
  ch=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
}

# Moves the program's window by ($1, $2) pixels, as a user drags it (partly
# off the screen too), and waits until the server has it there.
mueve_ventana() {
  local x=$((cx + $1)) y=$((cy + $2)) izq arriba
  # the manager's frame: windowmove places it, not the client area
  read -r izq _ arriba _ < <(xprop -id "$ventana" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ,)
  xdotool windowmove "$ventana" $((x - izq)) $((y - arriba))
  espera "the window moved to ($x, $y)" ventana_en $x $y
}
ventana_en() { origen; ((cx == $1 && cy == $2)); }
# Runs a check where the window stands now: a dialog grown past the screen's
# edge comes back onto the screen by itself.
al_dia() { origen; "$@"; }

# --- input: the dialogs' client positions, turned into screen coordinates
# A click reaches the program through the window manager, which takes the
# button first (to focus and raise the window) and hands it on after; keys go
# straight to the program.  On a busy machine the keys typed after a click
# could overtake it and land in the field left before.  The manager answers
# requests in order: once it has answered one sent after the click, it has
# handed the click on, ahead of any key typed next.
gestor_al_dia() {
  local n fin=$((SECONDS + E2E_ESPERA))
  n=$(xprop -root _NET_NUMBER_OF_DESKTOPS | awk '{print $NF}')
  n=$((n == 4 ? 5 : 4))
  xdotool set_num_desktops $n
  until [ "$(xprop -root _NET_NUMBER_OF_DESKTOPS | awk '{print $NF}')" = $n ]; do
    ((SECONDS < fin)) || falla "waited $E2E_ESPERA s for the window manager"
    sleep 0.02
  done
}
# mousemove --sync waits for the pointer to move, which it never does when it
# is there already.
clic() {
  local x=$((cx + $1)) y=$((cy + $2))
  if [ "$(xdotool getmouselocation 2>/dev/null | awk '{print $1, $2}')" = "x:$x y:$y" ]; then
    xdotool click 1
  else
    xdotool mousemove --sync $x $y click 1
  fi
  gestor_al_dia
  sincroniza
}

# Presses the mouse on the button at client point ($1, $2) and lets it go away
# from the button: the button takes the focus and is not pressed.
enfoca() {
  xdotool mousemove --sync $((cx + $1)) $((cy + $2)) mousedown 1
  xdotool mousemove --sync $((cx + $1 + 90)) $((cy + $2)) mouseup 1
  gestor_al_dia
  sincroniza
}

teclas() { xdotool key --clearmodifiers --delay 30 "$@"; sincroniza; }
escribe() { xdotool type --clearmodifiers --delay 30 -- "$1"; sincroniza; }

# Input is queued in order with the X server; a short pause lets the
# program's event loop take it before the next reading is polled for.
sincroniza() { xdotool sleep 0.05; }

# --- boxes
# Waits for a box titled $1 and prints its window id.
espera_caja() {
  espera "a box \"$1\"" hay_ventana "$1"
  ventanas_titulo "$1" | head -n 1
}
# Waits for the box $1, gives it the focus and prints its window id.
caja_activa() {
  local id
  id=$(espera_caja "$1")
  # a wait that failed in the subshell leaves no id; xwininfo -id "" would wait for a click
  [ -n "$id" ] || falla "no box \"$1\""
  xdotool windowactivate "$id" 2>/dev/null
  espera "the focus on the box \"$1\"" activa_es "$id"
  echo "$id"
}
# Answers the box $1 with Enter (its OK button has the focus) and waits
# until it is gone.
acepta_caja() {
  local id
  id=$(caja_activa "$1")
  [ -n "$id" ] || falla "no box \"$1\""
  xdotool key --clearmodifiers Return
  espera "the box \"$1\" to close" sin_ventana_id "$id"
}
# The width of the box $1 on the screen, its window manager's frame left out.
ancho_caja() {
  local id
  id=$(espera_caja "$1")
  [ -n "$id" ] || falla "no box \"$1\""
  xwininfo -id "$id" | awk '/Width:/ {print $2}'
}
sin_ventana_id() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# Text of the box $1 as shown: its label is selectable, so Tab to it and copy.
texto_caja() {
  caja_activa "$1" >/dev/null
  xdotool key --clearmodifiers Tab
  copia_foco
}

# --- reading fields through the clipboard
# Copies the focused field's whole text (ctrl+a ctrl+c, as a user would) and
# prints it.  A marker put on the clipboard first tells a copy that never
# happened (a disabled field) from an empty one.
copia_foco() {
  local marca="<sin-copia-$RANDOM>"
  printf '%s' "$marca" | xclip -i -selection clipboard >/dev/null 2>&1
  espera "the clipboard" clip_es "$marca"
  xdotool key --clearmodifiers ctrl+a ctrl+c
  espera "a copy of the focused field" clip_no_es "$marca"
  xclip -o -selection clipboard 2>/dev/null
}
clip_es() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
# A busy owner can fail to answer xclip, which then prints nothing: only an
# answer counts as a copy.
clip_no_es() { local t; t=$(xclip -o -selection clipboard 2>/dev/null) && [ "$t" != "$1" ]; }

# Text of the one-line field at client point ($1, $2).
lee_campo() { clic "$1" "$2"; copia_foco; }

# --- screenshots
captura() { import -window root "$1" 2>/dev/null || falla "no screenshot"; }
# Crops the client rectangle x y w h of screenshot $1 into $6.
recorta() { convert "$1" -crop "${4}x${5}+$((cx + $2))+$((cy + $3))" +repage "$6" || falla "cannot crop $1"; }

compara() {
  # $1 want, $2 got, $3 what
  [ "$1" = "$2" ] || falla "$3: want \"$1\", got \"$2\""
  echo "ok   $3 = \"$2\""
}

# --- choices: GTK pops up a list (an override-redirect window) with the
# first item under the pointer; Down k times and Return picks item k.
hay_menu() {
  local id info
  for id in $(xwininfo -root -children 2>/dev/null | grep -o '^ *0x[0-9a-fA-F]*'); do
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    grep -q 'IsViewable' <<<"$info" && grep -q 'Override Redirect State: yes' <<<"$info" &&
      (($(awk '/^ *Height:/ {print $NF}' <<<"$info") > 40)) && return 0
  done
  return 1
}
elige() {
  local x=$1 y=$2 k=$3 i
  clic "$x" "$y"
  espera "the list of the choice at ($x, $y)" hay_menu
  for ((i = 0; i < k; i++)); do teclas Down; done
  teclas Return
  espera "the list to close" sin_menu
}
sin_menu() { ! hay_menu; }

# --- grids: a click in the first cell at client point ($1, $2) (Escape
# leaves the editor that a click on the current cell opens), arrows to
# cell (row $3, column $4); a cell is read through its editor (F2), copied
# and left with Escape, so the text is exact and nothing changes.
a_celda() {
  local i
  clic "$1" "$2"
  teclas Escape ctrl+Home
  local k=()
  for ((i = 0; i < $3; i++)); do k+=(Down); done
  for ((i = 0; i < $4; i++)); do k+=(Right); done
  [ ${#k[@]} -eq 0 ] || teclas "${k[@]}"
}
lee_celda() {
  local t
  a_celda "$@"
  teclas F2
  t=$(copia_foco)
  teclas Escape
  echo "$t"
}
# Types the values $4... into column $3 from the top down, Enter after each.
columna() {
  local x=$1 y=$2 c=$3 v
  shift 3
  a_celda "$x" "$y" 0 "$c"
  for v in "$@"; do escribe "$v"; teclas Return; done
}

# --- pixels
# Prints "x y r g b" (client coordinates, 0-255) for each pixel of the client
# rectangle x y w h of screenshot $1 (a fresh one when $1 is -).
pixeles() {
  local img=$1
  [ "$img" = - ] && { img="$trabajo/p.png"; captura "$img"; }
  convert "$img" -crop "${4}x${5}+$((cx + $2))+$((cy + $3))" +repage -depth 8 txt:- |
    awk -v x0="$2" -v y0="$3" -F'[ ,:()]+' '/^[0-9]/ {print $1 + x0, $2 + y0, $3, $4, $5}'
}
# Counts the pixels of the client rectangle x y w h whose colour is clearly
# $5: red, blue or maroon (dark red), as set on a label or button text.
cuenta_color() {
  pixeles - "$1" "$2" "$3" "$4" | awk -v c="$5" '
    c == "red"    && $3 > 170 && $4 < 90 && $5 < 90 {n++}
    c == "maroon" && $3 > 90 && $3 - $4 > 50 && $3 - $5 > 50 {n++}
    c == "blue"   && $5 > 150 && $3 < 90 && $4 < 90 {n++}
    END {print n + 0}'
}
# Counts the colours of the client rectangle x y w h on a fresh screenshot.
cuenta_colores() {
  pixeles - "$1" "$2" "$3" "$4" | awk '!(($3 "," $4 "," $5) in v) {v[$3 "," $4 "," $5]; n++} END {print n + 0}'
}
# The rectangle, inside a field or a cell, shows no text: one colour only.
sin_texto() { [ "$(cuenta_colores "$@")" -eq 1 ]; }
con_texto() { [ "$(cuenta_colores "$@")" -gt 1 ]; }
# No pixel of the rectangle has colour $5 (a greyed text), or more than a few.
sin_color() { [ "$(cuenta_color "$@")" -eq 0 ]; }
con_color() { [ "$(cuenta_color "$@")" -gt 20 ]; }

# A grid that scrolls keeps a strip BARRA pixels wide right of its last
# column (below its last row when it scrolls sideways) for its scroll bar,
# which shows there at rest and lightens under the pointer: whatever a case
# reads or compares next to a grid's right or bottom edge stops short of that
# strip.
BARRA=15

# The cells of a grid row as the screen shows them, along the band y0..y1
# (inside one row) from x0 to x1: a cell is a run of pixel columns with white
# in them between two columns of one colour over the whole band (grid lines,
# labels, the dialog's background).  Prints "left right ink last" per cell:
# the number of pixel columns with text in it and the rightmost of them.
# A run no wider than the scroll bar's strip is that strip, or a piece of it
# beside the bar, never a cell: every column is wider.
celdas() {
  pixeles "${5:--}" "$1" "$2" $(($3 - $1)) $(($4 - $2)) | awk -v x0="$1" -v x1="$3" -v barra="$BARRA" '
    { k = $1; v = $3 "," $4 "," $5
      if (!(k in primero)) primero[k] = v
      else if (primero[k] != v) distinto[k] = 1
      if (v == "255,255,255") blanco[k] = 1 }
    END {
      izq = -1
      for (x = x0; x <= x1; x++) {
        fin = x == x1 || (!(x in distinto) && primero[x] != "255,255,255")
        if (fin) {
          if (izq >= 0 && w > 0 && x - izq - 1 > barra) print izq + 1, x, n, u
          izq = x; n = 0; w = 0; u = -1
        } else {
          if (x in blanco) w = 1
          if (x in distinto) { n++; u = x }
        }
      }
    }'
}

# The field at client rectangle x y w h shows the start of its text: its
# picture as the program left it equals the one after a click and Home.
# Then prints the field's text.
muestra_inicio() {
  local x=$1 y=$2 w=$3 h=$4
  quieto "$trabajo/antes.png" $((x + 3)) $((y + 3)) $((w - 6)) $((h - 6))
  clic $((x + w / 2)) $((y + h / 2)); teclas Home
  espera "the field at ($x, $y) to show its start" igual_ahora "$trabajo/antes.png" $((x + 3)) $((y + 3)) $((w - 6)) $((h - 6))
  copia_foco
}
# The field at client rectangle x y w h shows its whole text: the same
# picture with the caret at Home and at End (the caret is invisible).
muestra_todo() {
  local x=$1 y=$2 w=$3 h=$4
  clic $((x + w / 2)) $((y + h / 2)); teclas End
  quieto "$trabajo/fin.png" $((x + 3)) $((y + 3)) $((w - 6)) $((h - 6))
  teclas Home
  espera "the field at ($x, $y) to show all its text" igual_ahora "$trabajo/fin.png" $((x + 3)) $((y + 3)) $((w - 6)) $((h - 6))
  copia_foco
}
# Waits until the region has stopped changing (a busy program may still be
# drawing what it has just written) and keeps it in $1.
quieto() {
  recorta_ahora "$1" "$2" "$3" "$4" "$5"
  espera "the region at ($2, $3) to settle" sin_cambio "$@"
}
sin_cambio() {
  sleep 0.5
  igual_ahora "$@" && return 0
  cp "$trabajo/otra.png" "$1"
  return 1
}
recorta_ahora() { captura "$trabajo/ahora.png"; recorta "$trabajo/ahora.png" "$2" "$3" "$4" "$5" "$1"; }
igual_ahora() {
  recorta_ahora "$trabajo/otra.png" "$2" "$3" "$4" "$5"
  [ "$(compare -metric AE "$1" "$trabajo/otra.png" null: 2>&1)" = 0 ]
}
# The band of a grid from client point ($1, $2), $3 high, across its columns
# to the line that closes the last one, short of the scroll bar's strip: its
# titles (the top of the grid and their height) or a band of its cells.  The
# columns are found along the band $4..$5 inside one row of cells.  Prints
# "x y w h" for quieto and igual_ahora.
banda_sin_barra() {
  local fin
  fin=$(celdas "$1" "$4" $((cw - 1)) "$5" | tail -n 1 | awk '{print $2}')
  [ -n "$fin" ] || falla "no grid columns seen in the band $4..$5 from x $1"
  echo "$1 $2 $((fin + 1 - $1)) $3"
}

# Escape closes a cell's editor, but on a busy machine GTK can still hand the
# next key to the editor on its way out.  antes_de_editar pictures the grid
# (x y w h, clear of its scroll bar's strip) before F2; cierra_editor presses
# Escape and waits until the grid shows that picture again.
antes_de_editar() { quieto "$trabajo/sin_editor.png" "$@"; }
cierra_editor() {
  teclas Escape
  espera "the cell editor to close" igual_ahora "$trabajo/sin_editor.png" "$@"
}

# The last cell of a grid row (band y0..y1 from x0 to x1) lies inside the
# window and its text is not cut at the cell's right edge.
ultima_celda_entera() {
  local c
  c=$(celdas "$@" | tail -n 1)
  [ -n "$c" ] || falla "no grid cells seen in the band $2..$4"
  read -r izq der tinta ult <<<"$c"
  ((der < $3)) || falla "the grid runs past the window's edge (its last cell ends at $der of $3)"
  ((tinta > 0 && ult < der - 2)) || falla "the text of the cell $izq..$der is cut at its edge (ink up to $ult)"
  echo "ok   the cell $izq..$der shows its whole text (ink up to $ult)"
}

# The one-line field whose left border is at client x $1 (band y $2..$3)
# shows its whole text, also when it is disabled: the text ends before the
# field's right padding, which matches the left one (the gap from the
# border to the first ink).  The field's right border is the next column
# of the left border's colour after the text.
texto_entero() {
  local x0=$1 y0=$2 y1=$3 r
  r=$(pixeles - $((x0 - 2)) "$y0" 400 $((y1 - y0)) | awk -v x0="$x0" '
    { k = $1; v = $3 "," $4 "," $5
      if (!(k in primero)) primero[k] = v
      else if (primero[k] != v) distinto[k] = 1 }
    END {
      borde = primero[x0]; pri = -1; ult = -1; der = -1
      for (x = x0 + 1; x < x0 + 398; x++) {
        if (x in distinto) { if (pri < 0) pri = x; ult = x }
        else if (pri >= 0 && primero[x] == borde) { der = x; break }
      }
      print pri, ult, der, (pri < 0 || der < 0) ? "?" : (ult < der - (pri - x0)) ? "si" : "no"
    }')
  read -r pri ult der cabe <<<"$r"
  echo "the field at x $x0 has ink from $pri to $ult and its right border at $der" >"$trabajo/campo"
  [ "$cabe" = si ]
}
campo_entero() {
  local fin=$((SECONDS + E2E_ESPERA))
  until texto_entero "$@"; do
    ((SECONDS < fin)) || falla "$(cat "$trabajo/campo"): its text is cut"
    sleep 0.2
  done
  echo "ok   $(cat "$trabajo/campo")"
}
# Every cell with text in a grid row (band y0..y1 from x0 to x1) shows it
# whole: its ink stops short of the cell's right edge.
celdas_enteras() {
  local izq der tinta ult vistas=0
  while read -r izq der tinta ult; do
    ((tinta > 0)) || continue
    ((ult < der - 2)) || falla "the text of the cell $izq..$der is cut at its edge (ink up to $ult)"
    ((vistas++))
  done < <(celdas "$@")
  ((vistas > 0)) || falla "no text seen in the cells of the band $2..$4"
  echo "ok   the $vistas cells with text in the band $2..$4 show it whole"
}

# The lowest row label of the grid whose left border is at client x $1, seen
# from y $2 to $3, shows its number whole.  The label is centred, and a number
# wider than its column is clipped one pixel inside the column's face on the
# left and right at its face's end (the column's two lines follow), so whole
# ink keeps two pixels clear of both.  The column ends where the white cells
# begin; ink is anything darker than the label's face and lines.
ultima_etiqueta_entera() {
  local x0=$1 y0=$2 y1=$3 r
  r=$(pixeles - "$x0" "$y0" 200 $((y1 - y0)) | awk -v x0="$x0" '
    $3 == 255 && $4 == 255 && $5 == 255 { if (!(der > 0) || $1 < der) der = $1; next }
    $3 + $4 + $5 < 560 { n++; tx[n] = $1; ty[n] = $2 }
    END {
      abajo = -1; pri = -1; ult = -1
      for (i = 1; i <= n; i++) if (tx[i] > x0 && tx[i] < der && ty[i] > abajo) abajo = ty[i]
      for (i = 1; i <= n; i++) {
        if (tx[i] <= x0 || tx[i] >= der || ty[i] < abajo - 14) continue
        if (pri < 0 || tx[i] < pri) pri = tx[i]
        if (tx[i] > ult) ult = tx[i]
      }
      print der + 0, abajo, pri, ult
    }')
  read -r der abajo pri ult <<<"$r"
  ((pri > 0 && der > 0)) || falla "no row label seen at x $x0 between y $y0 and $y1"
  ((pri - x0 - 1 >= 2 && der - 3 - ult >= 2)) ||
    falla "the row label ending at y $abajo is cut: ink from $pri to $ult in the column $x0..$der"
  echo "ok   the row label ending at y $abajo shows whole: ink from $pri to $ult in the column $x0..$der"
}

# The grid's cell at client rectangle x y w h (its lines included) shows the
# cursor, the dark frame of the cell that typing goes to (an empty cell
# without it shows no dark pixel).
con_cursor() { (($(pixeles - "$@" | awk '$3 + $4 + $5 < 150' | wc -l) > $3 + $4)); }

# --- shared by the cases of every program
# Puts the text $1 on the clipboard, as another program would.
al_portapapeles() {
  printf '%s' "$1" | xclip -i -selection clipboard >/dev/null 2>&1
  espera "the clipboard" clip_es "$1"
}
# Pastes into the focused field or cell editor whose inside is the client
# rectangle x y w h, and waits until the paste shows there, as a user would:
# GTK asks the clipboard's owner for the text, and a key typed before the
# answer comes acts on the field without it.
pega() {
  quieto "$trabajo/antes-pega.png" "$@"
  teclas ctrl+v
  espera "the paste at ($1, $2)" distinto_ahora "$trabajo/antes-pega.png" "$@"
}
distinto_ahora() { ! igual_ahora "$@"; }

# The exact text of the cell (row $3, column $4) of the grid whose first cell
# is at client point ($1, $2), an empty one included (which gives no copy): a
# mark typed at the end of the editor's text is copied with it, then the edit
# is dropped with Escape.
celda_exacta() {
  local t
  a_celda "$@"
  teclas F2 End
  escribe '#'
  t=$(copia_foco)
  teclas Escape
  [ "${t: -1}" = '#' ] || falla "no mark read back from the cell ($3, $4): \"$t\""
  printf '%s\n' "${t%#}"
}

# The current cell's text, read through its editor and left with Escape.
lee_celda_aqui() {
  local t
  teclas F2
  t=$(copia_foco)
  teclas Escape
  echo "$t"
}
