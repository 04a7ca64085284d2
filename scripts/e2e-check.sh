#!/usr/bin/env bash
# The game played end to end in its real window under a virtual X server by the scripted player
# (scripts/e2e/play.py): every script of scripts/e2e/scripts/ in landscape, and again in portrait.
# Pictures of every screen and popup the scripts pass land in OUT (default build/e2e).
#   scripts/e2e-check.sh [path/to/throwdown] [OUT]
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=${1:-build/release/app/throwdown}
OUT=${2:-build/e2e}
[[ -x "$BIN" ]] || { echo "e2e check: no executable at $BIN" >&2; exit 2; }
for tool in xvfb-run xdotool python3; do
  command -v "$tool" >/dev/null || { echo "e2e check: $tool is missing (scripts/install-deps.sh)" >&2; exit 2; }
done
mkdir -p "$OUT"
status=0
for window in 1280x720 720x1280; do
  timeout 1500 xvfb-run -a -s "-screen 0 1400x1400x24" \
    python3 scripts/e2e/play.py --bin "$BIN" --out "$OUT" --window "$window" scripts/e2e/scripts/*.play || status=1
done
echo "e2e check: pictures in $OUT/*/shots/"
exit $status
