#!/usr/bin/env bash
# Checks the layering of the libraries that the build declares. The layers are listed lowest
# first in the top CMakeLists.txt (zelvora_layers); desktop/ and app/ stand above them. Each
# folder may include its own headers and those of the libraries its CMakeLists.txt names
# (zelvora_<folder>) and no others; a layer names only lower layers, the highest first (the order
# they are linked in); only desktop/ and app/ include Qt. Prints every fault and fails on any.
set -euo pipefail
cd "$(dirname "$0")/.."

read -r -a layers <<<"$(sed -n 's/^set(zelvora_layers \(.*\))$/\1/p' CMakeLists.txt)"
if [ ${#layers[@]} -eq 0 ]; then
  echo "check-layers: no set(zelvora_layers ...) in CMakeLists.txt" >&2
  exit 1
fi
folders=("${layers[@]}" desktop app)
rank() {
  local i
  for i in "${!folders[@]}"; do
    if [ "${folders[$i]}" = "$1" ]; then
      echo "$i"
      return
    fi
  done
  echo -1
}

faults=0
fault() {
  echo "$1" >&2
  faults=$((faults + 1))
}

for folder in "${folders[@]}"; do
  own=$(rank "$folder")
  # The libraries the folder's CMakeLists.txt names, in the order it names them.
  declared=()
  for name in $(grep -v '^ *#' "$folder/CMakeLists.txt" | grep -o 'zelvora_[a-z]*' || true); do
    other=${name#zelvora_}
    [ "$other" = "$folder" ] && continue
    [ "$(rank "$other")" -lt 0 ] && continue
    declared+=("$other")
  done
  last=$own
  for other in "${declared[@]}"; do
    r=$(rank "$other")
    if [ "$r" -ge "$own" ]; then
      fault "$folder/CMakeLists.txt: $folder declares $other, which is not below it"
    elif [ "$r" -gt "$last" ]; then
      fault "$folder/CMakeLists.txt: $other is named after a lower layer (name the highest first)"
    fi
    last=$r
  done
  while IFS=: read -r file line text; do
    target=$(sed -n 's/^#include "\([a-z]*\)\/.*/\1/p' <<<"$text")
    [ -z "$target" ] || [ "$target" = "$folder" ] && continue
    if [ "$(rank "$target")" -lt 0 ]; then
      fault "$file:$line: $folder includes $target/, which is no library of the program"
      continue
    fi
    ok=0
    for other in "${declared[@]}"; do [ "$other" = "$target" ] && ok=1; done
    [ $ok -eq 1 ] || fault "$file:$line: $folder includes $target/, which its CMakeLists.txt does not name"
  done < <(grep -n '^#include "[a-z]*/' "$folder"/*.h "$folder"/*.cpp 2>/dev/null || true)
  if [ "$folder" != desktop ] && [ "$folder" != app ]; then
    while IFS=: read -r file line text; do
      fault "$file:$line: only desktop/ and app/ include Qt"
    done < <(grep -n '^#include <Q' "$folder"/*.h "$folder"/*.cpp 2>/dev/null || true)
  fi
done

if [ $faults -gt 0 ]; then
  echo "check-layers: $faults fault(s)" >&2
  exit 1
fi
echo "check-layers: ${#folders[@]} folders keep their layers"
