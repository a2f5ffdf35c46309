#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build still lacks; with --tests, also what the
# tests use from outside the program: a print service with a PDF queue (the printing test runs a
# scheduler of its own), the checker of the desktop's menu entry, and a Brazilian locale (pt_BR.UTF-8),
# so the tests can show that numbers keep "." as their decimal point whatever the user's settings.
set -euo pipefail
packages=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev libgl1-mesa-dev fonts-liberation poppler-utils)
if [ "${1:-}" = "--tests" ]; then
  # coinor-cbc: the wheel builder's integer programs and their tests
  # fonts-wine: the original font of the windows, which the width table of their captions is checked against
  packages+=(cups printer-driver-cups-pdf libqt6printsupport6 desktop-file-utils coinor-cbc locales fonts-wine)
fi
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# Generates pt_BR.UTF-8 where it is not there yet (the locales package must be installed).
brazilian_locale() {
  [ "${1:-}" = "--tests" ] || return 0
  locale -a 2>/dev/null | grep -qi '^pt_BR\.utf-\?8$' && return 0
  echo "== generating the pt_BR.UTF-8 locale"
  if ! grep -q '^pt_BR.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo "pt_BR.UTF-8 UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${sudo_cmd[@]}" locale-gen
}
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "== every package the build needs is installed"
else
  echo "== installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi
brazilian_locale "${1:-}"
