#!/usr/bin/env bash
# Fuzzes the evaluator for SECONDS (default 60) with WORKERS processes (default 1).
# Exits non-zero on any finding; the failing inputs are kept in build-fuzz/hallazgos/.
set -euo pipefail
segundos="${1:-60}"
trabajadores="${2:-1}"
cd "$(dirname "$0")/.."

cmake -S . -B build-fuzz -DEVALUAR_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target evaluar_fuzz -j3

corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
cp tests/fuzz/corpus/* "$corpus/"
hallazgos="build-fuzz/hallazgos"
rm -rf "$hallazgos"
mkdir -p "$hallazgos"

opciones=(-max_total_time="$segundos" -dict=tests/fuzz/evaluar.dict -max_len=8192 -timeout=10
          -rss_limit_mb=2048 -artifact_prefix="$hallazgos/" -print_final_stats=1)
if [ "$trabajadores" -gt 1 ]; then
  opciones+=(-fork="$trabajadores" -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0)
fi

estado=0
./build-fuzz/tests/fuzz/evaluar_fuzz "${opciones[@]}" "$corpus" || estado=$?
if [ "$estado" -ne 0 ] || [ -n "$(ls -A "$hallazgos")" ]; then
  echo "fuzz: finding(s) in $hallazgos:" >&2
  ls -l "$hallazgos" >&2
  exit 1
fi
echo "fuzz: no finding in ${segundos} s"
