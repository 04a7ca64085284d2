#!/usr/bin/env bash
# The real window path under a virtual X server: the game opens its window, plays both sides by
# itself (--demo) for a number of frames and quits. Passes when it exits with 0 and its log shows
# that it presented every frame in a window and that nothing was made on demand during shutdown.
#   scripts/window-check.sh [path/to/throwdown]      FRAMES=N to change the 300 frames
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=${1:-build/release/app/throwdown}
FRAMES=${FRAMES:-300}
[[ -x "$BIN" ]] || { echo "window check: no executable at $BIN" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "window check: xvfb-run is missing (scripts/install-deps.sh)" >&2; exit 2; }
LOG=$(mktemp)
DATA=$(mktemp -d)
trap 'rm -rf "$LOG" "$DATA"' EXIT
set +e
env -u SDL_VIDEODRIVER THROWDOWN_DATA_DIR="$DATA" THROWDOWN_LOG=info ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy \
  timeout 300 xvfb-run -a -s "-screen 0 1280x800x24" "$BIN" --demo --frames "$FRAMES" >"$LOG" 2>&1
rc=$?
set -e
fail() { tail -n 40 "$LOG" >&2; echo "window check: $1" >&2; exit 1; }
[[ $rc -eq 0 ]] || fail "the game exited with $rc"
grep -q "No window could be opened" "$LOG" && fail "no window was opened"
presented=$(sed -n 's/.*Presented \([0-9][0-9]*\) frames.*/\1/p' "$LOG" | tail -n 1)
[[ -n "$presented" ]] || fail "the log names no presented frames"
[[ "$presented" -ge "$FRAMES" ]] || fail "only $presented of $FRAMES frames were presented"
# Nothing is made on demand while the scene is torn down after the loop.
sed -n '/Presented [0-9][0-9]* frames/,$p' "$LOG" | grep -q "Create singleton" && fail "a singleton was created during shutdown"
echo "window check: $presented frames presented in a window, clean exit"
