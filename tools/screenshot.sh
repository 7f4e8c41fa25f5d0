#!/usr/bin/env bash
# Usage: tools/screenshot.sh PROGRAM OUT.png [SECONDS]
#        tools/screenshot.sh --screen OUT.png
#
# Runs PROGRAM on a private X server (1280x1024x24) with openbox as window
# manager, waits until its window is mapped (at most SCREENSHOT_TIMEOUT
# seconds, default 15), lets it draw for SECONDS more (default 1), saves the
# whole screen as OUT.png and closes everything it started.  With --screen it
# only saves the screen of $DISPLAY as it stands (message boxes included).
# The picture is taken from outside the program: an in-process screen copy
# gives stale pixels.
# Exits 0 with the PNG written; non-zero when the program's window never
# appears, the program dies first, or a tool is missing.
set -u

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 PROGRAM OUT.png [SECONDS]" >&2
  exit 2
fi
prog=$1
out=$2
settle=${3:-1}
limit=${SCREENSHOT_TIMEOUT:-15}

die() { echo "screenshot: $*" >&2; exit 1; }

# xwd reads GTK's message boxes as black rectangles; import composes what
# the user sees.
capture() {
  command -v import >/dev/null || die "import is missing (tools/setup.sh installs imagemagick)"
  local tmp="$1.tmp.png"
  timeout 20 import -window root "$tmp" 2>/dev/null || { rm -f "$tmp"; die "could not read the screen"; }
  mv -f "$tmp" "$1" || die "cannot write $1"
  echo "$1"
}

if [ "${1:-}" = --screen ]; then
  [ $# -eq 2 ] || { echo "usage: $0 --screen OUT.png" >&2; exit 2; }
  [ -n "${DISPLAY:-}" ] || die "no DISPLAY to capture"
  capture "$2"
  exit
fi

case $settle in ''|*[!0-9.]*) die "SECONDS must be a number: $settle" ;; esac
case $limit in ''|*[!0-9]*) die "SCREENSHOT_TIMEOUT must be whole seconds: $limit" ;; esac
for tool in Xvfb import timeout; do
  command -v "$tool" >/dev/null || die "$tool is missing (tools/setup.sh installs it)"
done
if [[ $prog != */* ]]; then
  command -v "$prog" >/dev/null || die "no such program: $prog"
elif [ ! -x "$prog" ]; then
  die "not an executable file: $prog"
fi

work=$(mktemp -d) || die "cannot make a temporary folder"
xvfb_pid="" wm_pid="" prog_pid=""

# Ends one process we started: politely, then firmly after a second.
stop() {
  local pid=$1 i
  [ -n "$pid" ] || return 0
  kill -TERM "$pid" 2>/dev/null || return 0
  for i in 1 2 3 4 5 6 7 8 9 10; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}

cleanup() {
  stop "$prog_pid"
  stop "$wm_pid"
  stop "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# Xvfb picks a free display itself and writes its number once it accepts
# clients, so parallel runs never race for the same display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for ((i = 0; i < 100; i++)); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; die "Xvfb did not start"; }
  sleep 0.1
done
[ -s "$work/display" ] || die "Xvfb gave no display within 10 s"
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY

# The window manager: real title bars and borders.
if command -v openbox >/dev/null; then
  openbox >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  if command -v xprop >/dev/null; then
    for ((i = 0; i < 50; i++)); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.1
    done
  else
    sleep 1
  fi
else
  echo "screenshot: openbox is missing; the picture has no window frames" >&2
fi

"$prog" >"$work/program.log" 2>&1 </dev/null &
prog_pid=$!

# Is a window of the program on the screen?  With a window manager the
# managed client list says so; each listed window must also be viewable.
mapped() {
  local ids id
  if [ -n "$wm_pid" ] && command -v xprop >/dev/null && command -v xwininfo >/dev/null; then
    ids=$(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-fA-F]*')
    for id in $ids; do
      xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
    done
    return 1
  elif command -v xwininfo >/dev/null; then
    # No window manager: a viewable top-level window with a title.
    for id in $(xwininfo -root -children 2>/dev/null | grep -o '^ *0x[0-9a-fA-F]* "[^"]' | grep -o '0x[0-9a-fA-F]*'); do
      xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
    done
    return 1
  fi
  return 2   # cannot tell
}

deadline=$((SECONDS + limit))
seen=no
while ((SECONDS < deadline)); do
  if ! kill -0 "$prog_pid" 2>/dev/null; then
    wait "$prog_pid"
    rc=$?
    prog_pid=""
    tail -n 20 "$work/program.log" >&2
    die "$prog ended (status $rc) before its window appeared"
  fi
  mapped
  case $? in
    0) seen=yes; break ;;
    2) sleep 3; seen=maybe; break ;;   # no way to look: a bounded wait instead
  esac
  sleep 0.2
done
if [ "$seen" = no ]; then
  tail -n 20 "$work/program.log" >&2
  die "no window of $prog appeared within $limit s"
fi

sleep "$settle"
kill -0 "$prog_pid" 2>/dev/null || die "$prog ended before the picture was taken"

capture "$out"
