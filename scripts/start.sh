#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in the user's data folder.
# The folder is made from the shipped data/ on the first run (scripts/datadir.sh); later runs
# refresh only the program's own read-only files there, so the draws, games and studies the
# user adds are kept across runs and updates.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/deps.sh
scripts/build.sh
build=${BUILD_DIR:-build}
program="$root/$build/app/zelvora"
datadir=$(scripts/datadir.sh)
if [ ! -x "$program" ]; then
  echo "== the program is not built yet (no main window in this version): build finished, nothing to start"
  exit 0
fi
echo "== starting Zelvora"
cd "$datadir"
exec "$program"
