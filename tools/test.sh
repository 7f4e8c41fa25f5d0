#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the unit and
# dialog tests (under Xvfb when there is no display), the evaluator tests with
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
if [ -n "${DISPLAY:-}" ]; then
  ctest --test-dir build --output-on-failure -j"$jobs"
else
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build --output-on-failure -j"$jobs"
fi
bash tools/fuzz.sh "${FUZZ_SECONDS:-60}"
