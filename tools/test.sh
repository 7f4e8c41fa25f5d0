#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the unit and
# dialog tests (under Xvfb when there is no display), the evaluator tests and
# random walks through every dialog with AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short fuzz run of the evaluator.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)

enpantalla() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; fi
}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
enpantalla ctest --test-dir build --output-on-failure -j"$jobs"

# The toolkit's own libraries are not instrumented and keep caches for the
# life of the process, so leak reports would be theirs, not ours.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON
cmake --build build-asan -j"$jobs" --target mono_tests
ASAN_OPTIONS=detect_leaks=0 enpantalla ctest --test-dir build-asan -R '^Mono\.' --output-on-failure -j"$jobs"

bash tools/fuzz.sh "${FUZZ_SECONDS:-60}"
