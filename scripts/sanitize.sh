#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer, float-to-integer
# overflow included (Debug at -O1, no benchmarks) in build-sanitize/ (or $BUILD_DIR) and runs
# every test there. A memory error, an undefined behaviour or a leak fails the test that met it;
# the only leaks excused are those the system's font library makes on its own
# (scripts/lsan.supp). Arguments go to ctest (scripts/sanitize.sh -R Form28 runs the tests of
# that name only).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BUILD_DIR:-build-sanitize}
jobs=${JOBS:-$(nproc)}
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
start=$SECONDS
echo "== configuring the sanitizer build in $build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZELVORA_SANITIZE=ON -DZELVORA_BENCH=OFF >/dev/null
echo "== building with the sanitizers"
cmake --build "$build" -j"$jobs"
echo "== sanitizer build took $((SECONDS - start)) s"
start=$SECONDS
echo "== running every test under the sanitizers"
status=0
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs" "$@") || status=$?
echo "== sanitizer suite took $((SECONDS - start)) s"
exit $status
