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
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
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
  # A caret that never blinks keeps screenshots of a field repeatable.
  export XDG_CONFIG_HOME="$trabajo/config"
  mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
  printf '[Settings]\ngtk-cursor-blink=false\n' >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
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
  local que=$1 i
  shift
  for ((i = 0; i < E2E_ESPERA * 5; i++)); do
    "$@" && return 0
    [ -n "$prog_pid" ] && ! kill -0 "$prog_pid" 2>/dev/null && falla "the program ended while waiting for $que"
    sleep 0.2
  done
  falla "waited $E2E_ESPERA s for $que"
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

# --- input: client coordinates of the Parts, turned into screen coordinates
clic() { xdotool mousemove --sync $((cx + $1)) $((cy + $2)) click 1; sincroniza; }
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
# Answers the box $1 with Enter (its OK button has the focus) and waits
# until it is gone.
acepta_caja() {
  local id
  id=$(espera_caja "$1")
  xdotool windowactivate "$id" 2>/dev/null
  espera "the focus on the box \"$1\"" activa_es "$id"
  xdotool key --clearmodifiers Return
  espera "the box \"$1\" to close" sin_ventana_id "$id"
}
sin_ventana_id() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# Text of the box $1 as shown: its label is selectable, so Tab to it and copy.
texto_caja() {
  local id
  id=$(espera_caja "$1")
  xdotool windowactivate "$id" 2>/dev/null
  espera "the focus on the box \"$1\"" activa_es "$id"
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
clip_no_es() { [ "$(xclip -o -selection clipboard 2>/dev/null)" != "$1" ]; }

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
