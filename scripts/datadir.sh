#!/usr/bin/env bash
# Prepares the user's data folder and prints its path on standard output.
# The folder is $ZELVORA_DATA_DIR, else $XDG_DATA_HOME/zelvora, else ~/.local/share/zelvora.
# Every shipped file of data/ that the folder lacks is copied in (through a temporary name, so an
# interrupted copy never leaves a half file that later runs would keep); a file the folder already
# has is never overwritten, so the draws the user adds, the games the user saves and the studies
# are kept across runs and updates.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
datadir=${ZELVORA_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/zelvora}
mkdir -p "$datadir"
copied=0
for f in "$root"/data/*; do
  [ -f "$f" ] || continue
  name=$(basename "$f")
  case "$name" in *.md) continue ;; esac
  if [ ! -e "$datadir/$name" ]; then
    cp "$f" "$datadir/.$name.part"
    mv "$datadir/.$name.part" "$datadir/$name"
    copied=$((copied + 1))
  fi
done
echo "== data folder $datadir ($copied shipped files added, the user's own files kept)" >&2
echo "$datadir"
