#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test twice: built
# plainly, and built with AddressSanitizer and UndefinedBehaviorSanitizer (the
# dialog tests under Xvfb when there is no display; the end-to-end cases of the
# real programs in the plain build only); every benchmark program once, for a
# token time, to show that it still runs; then a short fuzz run of the
# evaluator. No test is retried: a test that needs a second try fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh run test bench
jobs=$(nproc)

# -noreset: the server outlives its last client, so a test that connects just
# as another one leaves still finds a display.
enpantalla() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"; fi
}

# The benchmarks are built here too: their token run below needs no build of its own.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DBUILD_BENCHMARKS=ON
cmake --build build -j"$jobs"
enpantalla ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs" -LE e2e
# The end-to-end cases bring their own X servers and drive the real programs
# through real input: run after the rest, fewer at once, so that what they
# wait for on screen is not starved by a full machine.
ctest --test-dir build --output-on-failure --no-tests=error -j"$(( jobs < 4 ? jobs : 4 ))" -L e2e
# Benchmarks run by hand too seldom to show that one stopped running: each runs
# once here, briefly; an abort or a reported error fails, the times are dropped.
enpantalla bash tools/bench-smoke.sh build

# The toolkit's own libraries are not instrumented and keep caches for the
# life of the process, so leak reports would be theirs, not ours.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DSANITIZE=ON
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  enpantalla ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$jobs" -LE e2e

bash tools/fuzz.sh "${FUZZ_SECONDS:-60}"
