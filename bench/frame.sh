#!/usr/bin/env bash
# The windowed game's frame time: the Release game under a virtual X server at WxH (default
# 1280x720), playing both sides by itself (--demo) for a fixed number of frames, pinned to one
# core, once with SDL's OpenGL renderer and once with its software renderer. Prints the game's
# own frame timing (mean and 95th percentile in ms, the frames after the first two) and the
# process's CPU time per frame (start-up included), which other load on the machine disturbs less.
#   bench/frame.sh [path/to/throwdown]   FRAMES=N (default 600), CPU=N (default 2), SIZE=WxH,
#                                        RENDERERS="opengl software"
set -euo pipefail
BIN=${1:-build/release/app/throwdown}
FRAMES=${FRAMES:-600}
CPU=${CPU:-2}
SIZE=${SIZE:-1280x720}
RENDERERS=${RENDERERS:-opengl software}
[[ -x "$BIN" ]] || { echo "frame bench: no executable at $BIN; build it first (see bench/README.md)" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "frame bench: xvfb-run is missing (scripts/install-deps.sh)" >&2; exit 2; }
# Builds from before the --window option open 1280x720 on their own.
SIZE_ARGS=(--window "$SIZE")
if ! "$BIN" --help 2>&1 | grep -q -- --window; then
  [[ "$SIZE" == 1280x720 ]] || { echo "frame bench: $BIN has no --window option" >&2; exit 2; }
  SIZE_ARGS=()
fi
# Builds from before the window took a seed play a fixed duel of their own.
SEED_ARGS=(--seed 1)
"$BIN" --help 2>&1 | grep -q 'from the clock' || SEED_ARGS=()
LOG=$(mktemp)
DATA=$(mktemp -d)
trap 'rm -rf "$LOG" "$DATA"' EXIT
for renderer in $RENDERERS; do
  rm -rf "${DATA:?}"/*
  set +e
  # Mesa's GL runs on the same core as the game (one llvmpipe thread), so builds compare fairly.
  env -u SDL_VIDEODRIVER THROWDOWN_DATA_DIR="$DATA" THROWDOWN_LOG=info ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy \
    SDL_RENDER_DRIVER="$renderer" SDL_RENDER_VSYNC=0 LP_NUM_THREADS=0 vblank_mode=0 \
    timeout 600 xvfb-run -a -s "-screen 0 ${SIZE}x24" /usr/bin/time -f "%U %S" -o "$DATA/cpu" taskset -c "$CPU" "$BIN" --demo "${SEED_ARGS[@]}" --frames "$FRAMES" \
    "${SIZE_ARGS[@]}" >"$LOG" 2>&1
  rc=$?
  set -e
  line=$(sed -n 's/.*Frame time: \(.*\)/\1/p' "$LOG" | tail -n 1)
  if [[ $rc -ne 0 || -z "$line" ]]; then
    tail -n 20 "$LOG" >&2
    echo "frame bench: the $renderer run failed (exit $rc)" >&2
    exit 1
  fi
  cpu=$(awk -v n="$FRAMES" '{printf "%.2f", ($1 + $2) * 1000 / n}' "$DATA/cpu")
  echo "$renderer $SIZE: $line, cpu $cpu ms per frame"
done
