#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no test, no benchmark) and starts it. The
# program makes the user's data folder its current folder, preparing it from the shipped data/
# on the first run; later runs refresh only the program's own read-only files there, so the
# draws, games and studies the user adds are kept across runs and updates.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
# Without a display there is nothing to show the windows on: say so before any build.
# A platform that draws into memory or onto the console needs no display; every other (xcb,
# wayland, or none named) needs one.
case "${QT_QPA_PLATFORM:-}" in
  offscreen* | minimal* | vnc* | eglfs* | linuxfb*) needs_display=no ;;
  *) needs_display=yes ;;
esac
if [ "$needs_display" = yes ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "== no display to show the program on (neither DISPLAY nor WAYLAND_DISPLAY is set):" >&2
  echo "   start it from a desktop session, or set QT_QPA_PLATFORM=offscreen to run it without windows" >&2
  exit 1
fi
scripts/deps.sh
scripts/build.sh zelvora
build=${BUILD_DIR:-build}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
echo "== starting Zelvora"
exec "$build/app/zelvora" "$@"
