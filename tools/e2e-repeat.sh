#!/usr/bin/env bash
# Usage: bash tools/e2e-repeat.sh [N] [BUILD_DIR]
# Runs every end-to-end case of an existing build (build/ by default) N times
# (10 by default), as the test command does: the whole set in each round, at
# most 4 cases at once, no retries.  Prints the passes of each case and exits
# non-zero when any case failed any run.  Each round's output is kept in
# BUILD_DIR/e2e-repeat/, a failing case's last screen in BUILD_DIR/tests/e2e/.
set -uo pipefail
cd "$(dirname "$0")/.."
n=${1:-10}
build=${2:-build}
[[ $n =~ ^[1-9][0-9]*$ ]] || { echo "N must be a whole number of runs, not \"$n\"" >&2; exit 2; }
[ -f "$build/CTestTestfile.cmake" ] || { echo "no test build in $build (build it with BUILD_TESTING=ON)" >&2; exit 2; }
jobs=$(nproc)
jobs=$((jobs < 4 ? jobs : 4))

casos=$(ctest --test-dir "$build" -N -L e2e | sed -n 's/^ *Test *#[0-9]*: *//p')
[ -n "$casos" ] || { echo "no end-to-end cases in $build" >&2; exit 2; }
registro="$build/e2e-repeat"
rm -rf "$registro" && mkdir -p "$registro"

declare -A pasa
for c in $casos; do pasa[$c]=0; done
for ((r = 1; r <= n; r++)); do
  ctest --test-dir "$build" -L e2e -j"$jobs" --output-on-failure >"$registro/vuelta-$r.log" 2>&1
  # only a case that ctest reports as passed counts as a pass
  k=0
  for c in $(sed -n 's/^.*Test *#[0-9]*: \([^ ]*\) \.*  *Passed .*/\1/p' "$registro/vuelta-$r.log"); do
    [ -n "${pasa[$c]+x}" ] && pasa[$c]=$((pasa[$c] + 1)) && ((k++))
  done
  echo "round $r of $n: $k of $(wc -w <<<"$casos") passed ($registro/vuelta-$r.log)"
done

ancho=$(for c in $casos; do echo ${#c}; done | sort -n | tail -n 1)
fallos=0
printf '%-*s  %s\n' "$ancho" case passes
for c in $casos; do
  printf '%-*s  %s/%s\n' "$ancho" "$c" "${pasa[$c]}" "$n"
  ((pasa[$c] == n)) || ((fallos++))
done
((fallos == 0)) || { echo "$fallos case(s) failed at least one run" >&2; exit 1; }
echo "every case passed $n of $n runs"
