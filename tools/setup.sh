#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks for the given purposes:
#   run    build the programs and open them (the default)
#   test   also build and run every test: GoogleTest, X server, window manager,
#          input and screen tools, clang for the fuzzer
#   bench  also build the benchmarks
# Idempotent: packages already present are skipped.
set -euo pipefail

run=(cmake g++ make pkg-config libwxgtk3.2-dev libgtk-3-dev libfontconfig-dev
     fonts-crosextra-carlito fonts-liberation2)
test=(libgtest-dev libglib2.0-dev xvfb xauth x11-utils openbox xdotool imagemagick xclip
      clang libclang-rt-14-dev)
bench=(libbenchmark-dev libmuparser-dev)

[ $# -gt 0 ] || set -- run
pkgs=("${run[@]}")
for proposito in "$@"; do
  case "$proposito" in
    run) ;;
    test) pkgs+=("${test[@]}") ;;
    bench) pkgs+=("${bench[@]}") ;;
    *) echo "unknown purpose: $proposito (run, test, bench)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "missing packages: ${missing[*]}" >&2
      echo "install them as root with:" >&2
      echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  # env carries the setting past sudo, which drops the caller's environment.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
