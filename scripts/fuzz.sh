#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (clang, with the address and undefined-behaviour
# sanitizers) in build/fuzz and runs each for a bounded time on its committed corpus, several at
# once. Fails when any target finds a crash, a hang or a broken property; the input is kept in
# build/fuzz/artifacts/.
#
#   scripts/fuzz.sh                  every target, 30 s each
#   scripts/fuzz.sh -t 600 json csv  two targets, 10 minutes each
#   scripts/fuzz.sh -j 2             at most two targets at a time (default: half the cores, at most 4)
#   BUILD_JOBS=4 scripts/fuzz.sh     a build of at most four compile jobs (default: all cores)
#
# New inputs a run finds go to build/fuzz/corpus/<target>/, so later runs start from them; copy
# the interesting ones to fuzz/corpus/<target>/ to keep them.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=30
jobs=$(( $(nproc) / 2 ))
((jobs < 1)) && jobs=1
((jobs > 4)) && jobs=4
while getopts "t:j:" opt; do
  case $opt in
    t) seconds=$OPTARG ;;
    j) jobs=$OPTARG ;;
    *) echo "usage: $0 [-t seconds] [-j parallel] [target...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

THROWDOWN_FUZZ=1 ./scripts/install-deps.sh
BUILD=build/fuzz
cmake -S . -B "$BUILD" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTHROWDOWN_FUZZ=ON \
  -DTHROWDOWN_TESTS=OFF -DTHROWDOWN_BENCH=OFF >/dev/null
targets=("$@")
if ((${#targets[@]} == 0)); then
  for src in fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
cmake --build "$BUILD" -j"${BUILD_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}" >/dev/null

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
mkdir -p "$BUILD/artifacts" "$BUILD/logs"

run() {
  local name=$1
  local dict=()
  [[ -f fuzz/$name.dict ]] && dict=(-dict="fuzz/$name.dict")
  mkdir -p "$BUILD/corpus/$name"
  # The sound decoder must never trust a header's length: one allocation past the largest clip it
  # keeps (about 58 MB) is a fault.
  local limits=()
  [[ $name == audioclip ]] && limits=(-malloc_limit_mb=96)
  # A slow input (over 10 s) counts as a hang; memory is bounded too.
  if "$BUILD/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      "${limits[@]}" "${dict[@]}" -artifact_prefix="$BUILD/artifacts/$name-" "$BUILD/corpus/$name" "fuzz/corpus/$name" \
      >"$BUILD/logs/$name.log" 2>&1; then
    echo "fuzz_$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$BUILD/logs/$name.log" |
      grep -o '[0-9]*$') inputs, no fault"
  else
    echo "fuzz_$name: FAULT (log $BUILD/logs/$name.log)"
    grep -E "ERROR|SUMMARY|property broken|Test unit written" "$BUILD/logs/$name.log" | head -5 | sed 's/^/  /'
    return 1
  fi
}

failed=0
running=0
for name in "${targets[@]}"; do
  if ((running >= jobs)); then
    wait -n || failed=1
    running=$((running - 1))
  fi
  run "$name" &
  running=$((running + 1))
done
while ((running > 0)); do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
