#!/usr/bin/env bash
# Runs every benchmark program of a build configured with -DBUILD_BENCHMARKS=ON
# once, each benchmark for a token time, to show that it still runs to its end:
# an abort, a non-zero exit or a benchmark's reported error fails the run. The
# times are thrown away (a build for tests, on a busy machine, says nothing about
# speed). The dialog and start-up programs need a display.
#   bash tools/bench-smoke.sh [BUILD_DIR]    (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
bench="${1:-build}/bench"

programas=(evaluar_bench arranque_minimo)
for p in sumarea vedavediv polidif cardipol ecusis; do
  programas+=("dialogos_bench_$p" "arranque_$p")
done

salida=$(mktemp -d)
trap 'rm -rf "$salida"' EXIT

fallos=0
for programa in "${programas[@]}"; do
  exe="$bench/$programa"
  if [ ! -x "$exe" ]; then
    echo "bench-smoke: $programa: not built in $bench" >&2
    fallos=$((fallos + 1))
    continue
  fi
  if [[ "$programa" == arranque_* ]]; then
    # Start-up programs are timed as whole processes: one start is the token run.
    if "$exe"; then
      echo "bench-smoke: $programa: started and quit"
    else
      echo "bench-smoke: $programa: exit $?" >&2
      fallos=$((fallos + 1))
    fi
    continue
  fi
  json="$salida/$programa.json"
  # SkipWithError leaves the exit code at 0: the errors are read from the JSON.
  rc=0
  # JSON on stdout also keeps the library's context lines off stderr, which is
  # left to the program's own complaints.
  "$exe" --benchmark_min_time=0.01 --benchmark_format=json >"$json" || rc=$?
  corridos=$(grep -c '^ *"name":' "$json" 2>/dev/null || true)
  errores=$(grep -c '"error_occurred": true' "$json" 2>/dev/null || true)
  if [ "$rc" -ne 0 ] || [ "${corridos:-0}" -eq 0 ] || [ "${errores:-0}" -ne 0 ]; then
    echo "bench-smoke: $programa: exit $rc, ${corridos:-0} benchmarks, ${errores:-0} with an error" >&2
    awk -F'": ' '/^ *"name":/ {n = $2} /"error_message":/ {sub(/,$/, "", n); sub(/,$/, "", $2); print "  " n ": " $2}' "$json" >&2 2>/dev/null || true
    fallos=$((fallos + 1))
  else
    echo "bench-smoke: $programa: $corridos benchmarks ran, none with an error"
  fi
done

if [ "$fallos" -ne 0 ]; then
  echo "bench-smoke: $fallos of ${#programas[@]} benchmark programs failed" >&2
  exit 1
fi
echo "bench-smoke: all ${#programas[@]} benchmark programs ran to their end"
