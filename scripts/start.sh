#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in the user's data folder.
# The folder is made from the shipped data/ on the first run and never overwritten
# afterwards, so the draws and games the user adds are kept across runs and updates.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/deps.sh
scripts/build.sh
build=${BUILD_DIR:-build}
program="$root/$build/app/zelvora"
if [ ! -x "$program" ]; then
  echo "== the program is not built yet (no main window in this version): build finished, nothing to start"
  exit 0
fi
datadir=${ZELVORA_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/zelvora}
mkdir -p "$datadir"
copied=0
for f in "$root"/data/*; do
  [ -f "$f" ] || continue
  name=$(basename "$f")
  if [ ! -e "$datadir/$name" ]; then cp "$f" "$datadir/$name"; copied=$((copied + 1)); fi
done
echo "== data folder $datadir ($copied shipped files added, the user's own files kept)"
echo "== starting Zelvora"
cd "$datadir"
exec "$program"
