#!/usr/bin/env bash
# Usage: run.sh CASES.sh CASE EXECUTABLE
# Runs one end-to-end case: its own X server and window manager, the real
# executable, real X input.  Exits non-zero when the case fails.
set -u
aqui=$(cd "$(dirname "$0")" && pwd)
raiz=$(cd "$aqui/../.." && pwd)
source "$aqui/lib.sh"
source "$aqui/$1"
programa=$3
declare -F "caso_$2" >/dev/null || { echo "no case $2 in $1" >&2; exit 1; }
inicia_pantalla
inicia_programa "$programa" "$TITULO"
"caso_$2"
echo "PASA $1 $2"
