#!/usr/bin/env bash
# Configures and builds the project in build/ (or the folder given as $BUILD_DIR): the targets
# named as arguments, or everything.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
echo "== configuring in $build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
echo "== building${*:+ $*}"
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
