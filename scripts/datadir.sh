#!/usr/bin/env bash
# Prepares the user's data folder and prints its path on standard output.
# The folder is $ZELVORA_DATA_DIR, else $XDG_DATA_HOME/zelvora, else ~/.local/share/zelvora.
# Every shipped file of data/ that the folder lacks is copied in. A file the folder already has
# is kept as it is, so the draws the user adds, the games the user saves, the studies and any
# results the user put in place stay across runs and updates; only the program's own read-only
# files (the wheel tables, the help texts and the pictures), which the user never changes, follow
# an update of the program. Every copy goes through a temporary name, so an interrupted copy never
# leaves a half file that later runs would keep.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
datadir=${ZELVORA_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/zelvora}
mkdir -p "$datadir"
copied=0
updated=0
for f in "$root"/data/*; do
  [ -f "$f" ] || continue
  name=$(basename "$f")
  case "$name" in *.md) continue ;; esac
  target="$datadir/$name"
  if [ -e "$target" ]; then
    case "$name" in
      bol*.dat | *.txt | *.png) cmp -s "$f" "$target" && continue ;;
      *) continue ;;
    esac
    updated=$((updated + 1))
  else
    copied=$((copied + 1))
  fi
  cp "$f" "$datadir/.$name.part"
  mv "$datadir/.$name.part" "$target"
done
echo "== data folder $datadir ($copied shipped files added, $updated program files updated, the user's own files kept)" >&2
echo "$datadir"
