#!/usr/bin/env bash
# Start-up and memory of the game: wall time from a cold start until the duel scene's first frame
# has been drawn offscreen (and the process has exited), and the peak resident size, over a few
# runs of the Release build. The peak during whole matches is bench/match.sh's.
#   bench/startup.sh [path/to/throwdown]
set -euo pipefail
BIN=${1:-build/release/app/throwdown}
RUNS=${RUNS:-5}
if [[ ! -x "$BIN" ]]; then
  echo "no executable at $BIN; build it first:" >&2
  echo "  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release && cmake --build build/release --target throwdown" >&2
  exit 2
fi
export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=dummy THROWDOWN_LOG=error
THROWDOWN_DATA_DIR=$(mktemp -d)
export THROWDOWN_DATA_DIR
trap 'rm -rf "$THROWDOWN_DATA_DIR"' EXIT
for ((i = 1; i <= RUNS; ++i)); do
  /usr/bin/time -f "run $i: %e s wall, %M KiB peak resident" "$BIN" --headless --frames 1
done
