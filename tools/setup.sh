#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks for building and testing the suite.
# Idempotent: packages already present are skipped.
set -euo pipefail
pkgs=(cmake g++ make libgtest-dev libwxgtk3.2-dev xvfb xauth x11-apps netpbm openbox
      fonts-crosextra-carlito fonts-liberation2 clang libclang-rt-14-dev
      libbenchmark-dev libmuparser-dev libglib2.0-dev libfontconfig-dev pkg-config x11-utils
      xdotool imagemagick xclip)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
