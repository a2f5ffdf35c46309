#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build still lacks; with --tests, also what the
# tests use from outside the program: a print service with a PDF queue (the printing test runs a
# scheduler of its own) and the checker of the desktop's menu entry.
set -euo pipefail
packages=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev libgl1-mesa-dev fonts-liberation poppler-utils)
if [ "${1:-}" = "--tests" ]; then
  # coinor-cbc: the wheel builder's integer programs and their tests
  packages+=(cups printer-driver-cups-pdf libqt6printsupport6 desktop-file-utils coinor-cbc)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "== every package the build needs is installed"
  exit 0
fi
echo "== installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
