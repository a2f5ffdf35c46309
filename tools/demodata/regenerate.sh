#!/usr/bin/env bash
# Rewrites the shipped demonstration data and images in data/; the output is the same on every
# run, so a clean tree stays clean. The wheel tables in data/ are not touched.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target zelvora_demodata
"$build/tools/demodata/zelvora_demodata" data
python3 tools/images/make_images.py data
for size in 16 22 24 32 48 64 128 256; do
  python3 tools/images/make_images.py --icon "app/icons/zelvora-$size.png" "$size"
done
