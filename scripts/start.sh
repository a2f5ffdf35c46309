#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no test, no benchmark) and starts it. The
# program makes the user's data folder its current folder, preparing it from the shipped data/
# on the first run; later runs refresh only the program's own read-only files there, so the
# draws, games and studies the user adds are kept across runs and updates.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
# Without a display there is nothing to show the windows on: say so before any build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "== no display to show the program on (neither DISPLAY nor WAYLAND_DISPLAY is set):" >&2
  echo "   start it from a desktop session, or set QT_QPA_PLATFORM=offscreen to run it without windows" >&2
  exit 1
fi
scripts/deps.sh
scripts/build.sh zelvora
build=${BUILD_DIR:-build}
echo "== starting Zelvora"
exec "$root/$build/app/zelvora" "$@"
