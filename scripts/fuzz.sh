#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang, libFuzzer and the sanitizers in build-fuzz/ (or
# $BUILD_DIR) and runs each for $FUZZ_SECONDS seconds (20) on its seed corpus fuzz/corpus/<name>/,
# $FUZZ_JOBS at a time. The seed corpus is only read: what a run learns goes to
# <build>/fuzz-runs/<name>/corpus/. A crash, a leak, a slow input (over 10 s) or a run that uses
# too much memory fails the script, which leaves the input in <build>/fuzz-runs/<name>/findings/
# and prints its path, its bytes in base64 and how to replay it. Give target names to run only
# those.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-20}
jobs=${FUZZ_JOBS:-$(nproc)}
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

start=$SECONDS
echo "== configuring the fuzz build in $build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DZELVORA_FUZZ=ON \
  -DZELVORA_TESTS=OFF -DZELVORA_BENCH=OFF -DZELVORA_DESKTOP=OFF >/dev/null
echo "== building the fuzz targets"
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target fuzz_targets
echo "== fuzz build took $((SECONDS - start)) s"

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for corpus in fuzz/corpus/*/; do names+=("$(basename "$corpus")"); done
  # Every target built has a seed corpus, so none is left out of the runs.
  for program in "$build"/fuzz/fuzz_*; do
    name=${program##*/fuzz_}
    [ -d "fuzz/corpus/$name" ] || { echo "== fuzz_$name has no seed corpus fuzz/corpus/$name/"; exit 1; }
  done
fi

# One run; its log goes to <run>/log, its verdict to <run>/verdict.
run_one() {
  local name=$1 program="$root/$build/fuzz/fuzz_$1" run="$root/$build/fuzz-runs/$1"
  rm -rf "$run"
  mkdir -p "$run/corpus" "$run/findings"
  local t0=$SECONDS status=0
  timeout $((seconds + 120)) "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=8192 -print_final_stats=1 -artifact_prefix="$run/findings/" \
    "$run/corpus" "$root/fuzz/corpus/$name" >"$run/log" 2>&1 || status=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/log" | tail -1)
  if [ "$status" -eq 0 ] && [ -z "$(ls -A "$run/findings")" ]; then
    echo "== fuzz_$name: ${runs:-?} inputs in $((SECONDS - t0)) s, nothing found" >"$run/verdict"
  else
    echo "== fuzz_$name FAILED (exit $status) after $((SECONDS - t0)) s" >"$run/verdict"
  fi
}

running=0
for name in "${names[@]}"; do
  [ -x "$build/fuzz/fuzz_$name" ] || { echo "== no fuzz target fuzz_$name"; exit 1; }
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

failed=0
for name in "${names[@]}"; do
  run="$build/fuzz-runs/$name"
  cat "$run/verdict"
  case "$(cat "$run/verdict")" in *FAILED*) ;; *) continue ;; esac
  failed=1
  tail -60 "$run/log"
  for input in "$run"/findings/*; do
    [ -f "$input" ] || continue
    echo "== the input is kept in $root/$input ($(stat -c %s "$input") bytes); replay it with"
    echo "   $root/$build/fuzz/fuzz_$name $root/$input"
    echo "== its bytes in base64:"
    head -c 65536 "$input" | base64
  done
  echo "== the whole log: $root/$run/log"
done
echo "== fuzzing took $((SECONDS - start)) s in all"
exit $failed
