#!/usr/bin/env bash
# Installs what is missing, builds the suite and opens one program
# (Sumarea, VEDAVEDIV, Polidif, Cardipol or Ecusis; Sumarea by default).
set -euo pipefail
cd "$(dirname "$0")/.."
programa=${1:-Sumarea}
case "$programa" in
  Sumarea) dir=integration ;;
  VEDAVEDIV) dir=bisection ;;
  Polidif) dir=divided-differences ;;
  Cardipol) dir=basis-interpolation ;;
  Ecusis) dir=lu ;;
  *) echo "unknown program: $programa (Sumarea, VEDAVEDIV, Polidif, Cardipol, Ecusis)" >&2; exit 2 ;;
esac
bash tools/setup.sh run
# Opening a program needs neither GoogleTest nor the tests.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build -j"$(nproc)" --target "$programa"
if [ -z "${DISPLAY:-}" ]; then
  echo "no display: set DISPLAY to open $programa on your desktop" >&2
  exit 1
fi
exec "build/$dir/$programa"
