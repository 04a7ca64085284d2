#!/usr/bin/env bash
# The game played end to end in its real window under a virtual X server by the scripted player
# (scripts/e2e/play.py): every script of scripts/e2e/scripts/ in landscape, and again in portrait,
# each run on an X server of its own, JOBS (default 4) at a time.
# Pictures of every screen and popup the scripts pass land in OUT (default build/e2e).
#   scripts/e2e-check.sh [path/to/throwdown] [OUT]
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=${1:-build/release/app/throwdown}
OUT=${2:-build/e2e}
JOBS=${JOBS:-4}
[[ -x "$BIN" ]] || { echo "e2e check: no executable at $BIN" >&2; exit 2; }
for tool in xvfb-run xdotool python3; do
  command -v "$tool" >/dev/null || { echo "e2e check: $tool is missing (scripts/install-deps.sh)" >&2; exit 2; }
done
mkdir -p "$OUT/logs"
runs=()
for window in 1280x720 720x1280; do
  for script in scripts/e2e/scripts/*.play; do runs+=("$window $script"); done
done
status=0
names=()
for run in "${runs[@]}"; do
  read -r window script <<<"$run"
  while (( $(jobs -rp | wc -l) >= JOBS )); do wait -n || true; done
  name="$(basename "$script" .play)-$window"
  rm -f "$OUT/logs/$name.rc"
  ( rc=0
    timeout 900 xvfb-run -a -s "-screen 0 1400x1400x24" \
      python3 scripts/e2e/play.py --bin "$BIN" --out "$OUT" --window "$window" "$script" \
      >"$OUT/logs/$name.txt" 2>&1 || rc=$?
    echo "$rc" >"$OUT/logs/$name.rc" ) &
  names+=("$name")
  sleep 3  # xvfb-run -a picks a free display number; started together, two could pick the same
done
wait
for name in "${names[@]}"; do
  if [[ "$(cat "$OUT/logs/$name.rc" 2>/dev/null)" == 0 ]]; then
    echo "ok   $name"
  else
    status=1
    echo "FAIL $name:"
    sed 's/^/  /' "$OUT/logs/$name.txt"
  fi
done
echo "e2e check: pictures in $OUT/*/shots/"
exit $status
