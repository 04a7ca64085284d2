#!/usr/bin/env bash
# Whole headless computer-vs-computer matches on one core: the game's own summary (game seconds per
# wall second) and the peak resident size of the process, from the Release build.
#   bench/match.sh [path/to/throwdown]     CPU=N (the core, default 2), MATCHES=N (default 10), SEED=S
set -euo pipefail
BIN=${1:-build/release/app/throwdown}
CPU=${CPU:-2}
MATCHES=${MATCHES:-10}
SEED=${SEED:-1}
if [[ ! -x "$BIN" ]]; then
  echo "no executable at $BIN; build it first (see bench/README.md)" >&2
  exit 2
fi
export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy THROWDOWN_LOG=error
THROWDOWN_DATA_DIR=$(mktemp -d)
export THROWDOWN_DATA_DIR
trap 'rm -rf "$THROWDOWN_DATA_DIR"' EXIT
/usr/bin/time -f "%e s wall, %M KiB peak resident" taskset -c "$CPU" "$BIN" --headless --matches "$MATCHES" --seed "$SEED" |
  grep '^summary'
