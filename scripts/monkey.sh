#!/usr/bin/env bash
# The monkey test by hand: seeded random user actions over every window of the program, in the
# sanitizer build (build-sanitize/, or $BUILD_DIR), which it builds first.
#   scripts/monkey.sh <seconds> <seed>...
# Each seed is one run of its own that spends <seconds> over all the windows, $MONKEY_JOBS (3)
# runs at a time. A failure prints the seed, the window, the last 20 actions and the command that
# replays it; the script then fails. Without seeds, seed 1.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BUILD_DIR:-build-sanitize}
seconds=${1:?usage: scripts/monkey.sh <seconds> <seed>...}
shift
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1)
jobs=${MONKEY_JOBS:-3}
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== building the monkey in $build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZELVORA_SANITIZE=ON -DZELVORA_BENCH=OFF >/dev/null
cmake --build "$build" -j"${JOBS:-4}" --target zelvora_monkey >/dev/null
logs=$(mktemp -d)
start=$SECONDS
running=0
for seed in "${seeds[@]}"; do
  (QT_QPA_PLATFORM=offscreen "$root/$build/tests/monkey/zelvora_monkey" --seconds "$seconds" \
     --seeds "$seed" >"$logs/$seed.log" 2>&1; echo $? >"$logs/$seed.status") &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

failed=0
actions=0
for seed in "${seeds[@]}"; do
  status=$(cat "$logs/$seed.status")
  summary=$(grep '^== monkey:' "$logs/$seed.log" || true)
  n=$(sed -n 's/^== monkey: \([0-9]*\) actions.*/\1/p' "$logs/$seed.log")
  actions=$((actions + ${n:-0}))
  if [ "$status" -eq 0 ]; then
    echo "== seed $seed: ${summary#== monkey: }"
  else
    failed=1
    echo "== seed $seed FAILED (exit $status):"
    tail -80 "$logs/$seed.log"
  fi
done
echo "== monkey: $actions actions in all, ${#seeds[@]} seed(s), $((SECONDS - start)) s"
rm -rf "$logs"
exit $failed
